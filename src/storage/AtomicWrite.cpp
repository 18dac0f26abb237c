#include "storage/AtomicWrite.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <system_error>

#include "platform/Desktop.h"
#include "text/Cp1252.h"
#include "text/Literal.h"

namespace turnova {
using namespace literals;

namespace {

std::string reasonText(std::error_code error) {
  const auto is = [&](std::errc e) { return error == std::make_error_condition(e); };
  if (is(std::errc::permission_denied) || is(std::errc::operation_not_permitted))
    return "der er ikke adgang til at skrive i mappen"_cp;
  if (is(std::errc::no_such_file_or_directory) || is(std::errc::not_a_directory)) return "mappen findes ikke";
  if (is(std::errc::no_space_on_device) || is(std::errc::file_too_large))
    return "der er ikke plads til filen på drevet"_cp;
  if (is(std::errc::read_only_file_system)) return "drevet er skrivebeskyttet";
  if (is(std::errc::is_a_directory)) return "navnet er en mappe";
  return "skrivefejl (" + text::utf8ToCp1252(error.message()) + ")";
}

std::error_code lastError(std::errc fallback) {
  return errno != 0 ? std::error_code(errno, std::generic_category()) : std::make_error_code(fallback);
}

std::filesystem::path temporaryBeside(const std::filesystem::path& target) {
  static std::atomic<unsigned> counter{0};
  const auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
  const std::string name = "." + target.filename().string() + ".tmp" + std::to_string(tick % 1000000007) +
                           "-" + std::to_string(counter++);
  return target.parent_path() / name;
}

}  // namespace

WriteResult writeFileAtomic(const std::filesystem::path& requested, std::string_view bytes) {
  namespace fs = std::filesystem;
  std::error_code error;
  // A link keeps pointing at the file it named.
  fs::path target = requested;
  if (fs::is_symlink(target, error)) target = fs::weakly_canonical(target, error);
  if (fs::is_directory(target, error))
    return {false, reasonText(std::make_error_code(std::errc::is_a_directory))};

  const fs::path temporary = temporaryBeside(target.empty() ? fs::path("unnamed") : target);
  errno = 0;
  std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
  if (!out) return {false, reasonText(lastError(std::errc::permission_denied))};
  errno = 0;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  const bool written = static_cast<bool>(out);
  std::error_code writeError = lastError(std::errc::io_error);
  out.close();
  if (!written || !out) {
    fs::remove(temporary, error);
    return {false, reasonText(writeError)};
  }

  // The new file gets the permissions of the one it replaces.
  const auto old = fs::status(target, error);
  if (!error && fs::exists(old)) fs::permissions(temporary, old.permissions(), error);

  fs::rename(temporary, target, error);
  if (error) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return {false, reasonText(error)};
  }
  return {};
}

void reportWriteFailure(Desktop& desktop, const std::filesystem::path& target, const WriteResult& result) {
  desktop.messageBox("Filen \"" + pathText(target) + "\" kunne ikke gemmes:\r\n" + result.reason + ".",
                     "Fejl ved skrivning af fil", Buttons::Ok);
}

std::string pathText(const std::filesystem::path& path) {
  const auto u8 = path.u8string();
  return text::utf8ToCp1252(std::string(u8.begin(), u8.end()));
}

std::filesystem::path pathFromText(const std::string& cp1252) {
  const std::string utf8 = text::cp1252ToUtf8(cp1252);
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace turnova
