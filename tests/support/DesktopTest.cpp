/*
 * Backs the test helpers. TempDir gives a folder under the system temp path that is removed with
 * its contents when the object dies. The other helpers read files through the platform reader,
 * build paths under the data folders fixed at build time, and convert between UTF-8 and
 * Windows-1252.
 */
#include "DesktopTest.h"

#include <fstream>
#include <random>

#include "platform/FileRead.h"
#include "text/Cp1252.h"

namespace turnova::test {

TempDir::TempDir() {
  std::random_device device;
  const auto base = std::filesystem::temp_directory_path();
  // Draws random names until one that does not exist yet turns up.
  do {
    path_ = base / ("turnova-test-" + std::to_string(device()));
  } while (std::filesystem::exists(path_));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // Removal errors are dropped into this code so the destructor cannot throw.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempDir::write(const std::string& name, const std::string& bytes) const {
  const auto file = path_ / name;
  std::ofstream out(file, std::ios::binary);
  out << bytes;
  return file;
}

std::string readFile(const std::filesystem::path& file) {
  return readWholeFile(file).bytes;
}

std::filesystem::path testData(const std::string& name) {
  return std::filesystem::path(TURNOVA_TEST_DATA) / name;
}

std::filesystem::path example(const std::string& name) {
  return std::filesystem::path(TURNOVA_EXAMPLES) / name;
}

std::string cp(const std::string& utf8Text) {
  return text::utf8ToCp1252(utf8Text);
}
std::string utf8(const std::string& cp1252) {
  return text::cp1252ToUtf8(cp1252);
}

}  // namespace turnova::test
