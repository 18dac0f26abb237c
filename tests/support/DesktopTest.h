#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ScriptedDesktop.h"
#include "core/Application.h"

namespace turnova::test {

// A fixture with an activated application on a scripted desktop. It fails a
// test that left a scripted answer unused or met a question it had no answer for.
class DesktopTest : public ::testing::Test {
 protected:
  DesktopTest() { app.mainWindow.FormActivate(); }
  void TearDown() override {
    for (const std::string& problem : desktop.problems()) ADD_FAILURE() << problem;
  }

  ScriptedDesktop desktop;
  Application app{desktop};
};

// A folder of its own for each test, removed afterwards.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes `bytes` as they stand to a file in the folder and returns its path.
  std::filesystem::path write(const std::string& name, const std::string& bytes) const;

 private:
  std::filesystem::path path_;
};

std::filesystem::path testData(const std::string& name);
// The bytes of a file, empty when it cannot be read.
std::string readFile(const std::filesystem::path& file);
std::filesystem::path example(const std::string& name);

// UTF-8 to the program's Windows-1252 and back, for assertions.
std::string cp(const std::string& utf8);
std::string utf8(const std::string& cp1252);

}  // namespace turnova::test
