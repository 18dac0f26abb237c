// What a club laptop meets: Danish letters in every folder and file name,
// saving over a tournament file that another program has open, files whose
// bytes are the same on every system, and an installed program whose folder
// takes no files. The cases run alike on Linux and on Windows.

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>

#include "DesktopTest.h"
#include "TrmFixture.h"
#include "html/C_Print_Skema.h"
#include "platform/Utf8Path.h"
#include "storage/AtomicWrite.h"
#include "storage/C_Config.h"

using namespace turnova;
using namespace turnova::test;
namespace fs = std::filesystem;

namespace {

// The file as another program keeps it open: reading it, and letting others
// read and write but not delete or rename it, as an editor or a virus scanner
// on Windows does. Elsewhere an open file never stops a rename.
class HeldOpen {
 public:
  explicit HeldOpen(const fs::path& file) {
#ifdef _WIN32
    handle_ = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ok_ = handle_ != INVALID_HANDLE_VALUE;
#else
    stream_.open(file, std::ios::binary);
    ok_ = stream_.is_open();
#endif
  }
  ~HeldOpen() {
#ifdef _WIN32
    if (ok_) CloseHandle(handle_);
#endif
  }
  HeldOpen(const HeldOpen&) = delete;
  HeldOpen& operator=(const HeldOpen&) = delete;
  bool ok() const {
    return ok_;
  }

 private:
#ifdef _WIN32
  HANDLE handle_ = INVALID_HANDLE_VALUE;
#else
  std::ifstream stream_;
#endif
  bool ok_ = false;
};

std::size_t filesIn(const fs::path& folder) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Every LF ends a line with one CR before it.
bool crLfLines(const std::string& bytes) {
  for (std::size_t i = bytes.find('\n'); i != std::string::npos; i = bytes.find('\n', i + 1)) {
    if (i == 0 || bytes[i - 1] != '\r' || (i >= 2 && bytes[i - 2] == '\r')) return false;
  }
  return bytes.find('\n') != std::string::npos;
}

// An environment variable set, through the wide environment on Windows, for
// as long as this lives.
class EnvironmentVariable {
 public:
  EnvironmentVariable(const char* name, const fs::path& value) : name_(utf8Path(name)) {
#ifdef _WIN32
    if (const wchar_t* old = _wgetenv(name_.c_str())) old_ = fs::path(old);
    _wputenv_s(name_.c_str(), value.c_str());
#else
    if (const char* old = std::getenv(name)) old_ = fs::path(old);
    setenv(name, value.c_str(), 1);
#endif
  }
  ~EnvironmentVariable() {
#ifdef _WIN32
    _wputenv_s(name_.c_str(), old_ ? old_->c_str() : L"");
#else
    if (old_) {
      setenv(name_.c_str(), old_->c_str(), 1);
    } else {
      unsetenv(name_.c_str());
    }
#endif
  }
  EnvironmentVariable(const EnvironmentVariable&) = delete;
  EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

 private:
  fs::path name_;
  std::optional<fs::path> old_;
};

class FilePaths : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const std::string& problem : desktop.problems()) ADD_FAILURE() << problem;
  }
  std::unique_ptr<Application> start(const fs::path& programFolder) {
    auto app = std::make_unique<Application>(desktop);
    app->configLocation = {programFolder, base.path() / "config", base.path() / "data",
                           base.path() / "Documents"};
    app->mainWindow.FormActivate();
    return app;
  }
  TempDir base;
  ScriptedDesktop desktop;
};

}  // namespace

// The program folder, the names file, the TRM file and the folder of the
// printouts all carry æ, ø and å; Turnova.ini remembers the names in
// Windows-1252 and the next start finds the file again by them.
TEST_F(FilePaths, DanishLettersInEveryFolderAndFileName) {
  const fs::path program = base.path() / u8"Program æøå";
  const fs::path tournaments = base.path() / u8"Stævner på Ærø";
  const fs::path printouts = base.path() / u8"Udskrifter Ålborg";
  for (const fs::path& folder : {program, tournaments, printouts}) fs::create_directories(folder);
  const fs::path names = tournaments / u8"Tilmeldte Søby.txt";
  fs::copy_file(example(exampleOf(StaevneFormat::Par)), names);
  const fs::path trm = tournaments / u8"Påskestævne Østerø.trm";

  auto app = start(program);
  EXPECT_EQ(app->config.configFile, program / "Turnova.ini");
  EXPECT_TRUE(fs::is_directory(program / "TempDir"));
  app->settingsController.RadioGroup_StaevneFormatClick(static_cast<int>(StaevneFormat::Par));
  app->settingsController.RadioGroup_PuljePreloadClick(0);
  ASSERT_TRUE(app->process.readNamesFileFrom(names));
  ASSERT_TRUE(app->process.poolsBuilt());

  desktop.chooseFile(tournaments / u8"Påskestævne Østerø");  // the dialog adds ".trm"
  ASSERT_TRUE(app->files.save(SaveMode::SaveAs));
  EXPECT_TRUE(fs::is_regular_file(trm));
  EXPECT_EQ(app->config.TrmWriteFileName, trm);

  app->config.tempFolder = printouts;
  app->htmlOutput.openPages = false;
  ASSERT_TRUE(app->printSkema.write(0, 1, printFlagsOfMode(0) & ~printflag::kCopyLogo));
  EXPECT_TRUE(fs::is_regular_file(printouts / "TempFileAll.html"));

  ASSERT_TRUE(app->mainWindow.FormCloseQuery());
  const std::string ini = readFile(program / "Turnova.ini");
  EXPECT_NE(ini.find("\r\nTrmWriteFileName=" + pathText(trm) + "\r\n"), std::string::npos) << ini;
  EXPECT_NE(pathText(trm).find(cp("Påskestævne Østerø.trm")), std::string::npos);

  auto next = start(program);
  EXPECT_EQ(next->config.TrmWriteFileName, trm);
  ASSERT_TRUE(next->files.load(next->config.TrmWriteFileName));
  EXPECT_EQ(next->deltager.rowCount(), app->deltager.rowCount());
  EXPECT_EQ(next->deltager.cell(2, Lc::SpillerA), app->deltager.cell(2, Lc::SpillerA));
}

// Saving over a tournament file replaces it in one step. When another
// program holds it open so that it may not be replaced (Windows), the save
// says so in Danish and the old file stays whole; no temporary file is left.
TEST_F(FilePaths, SavingOverAnOpenFileReplacesItOrLeavesItWhole) {
  const fs::path folder = base.path() / u8"Stævner";
  fs::create_directories(folder);
  const fs::path file = folder / u8"Pokal Ø.trm";
  ASSERT_TRUE(writeFileAtomic(file, "den gamle fil"));
  ASSERT_TRUE(writeFileAtomic(file, "den anden fil"));
  EXPECT_EQ(readFile(file), "den anden fil");

  HeldOpen reader(file);
  ASSERT_TRUE(reader.ok());
  const WriteResult result = writeFileAtomic(file, "den nye fil");
  if (result) {
    EXPECT_EQ(readFile(file), "den nye fil");
  } else {
    EXPECT_EQ(result.failure, WriteFailure::Create);
    EXPECT_EQ(utf8(result.reason), "filen er åben i et andet program");
    EXPECT_EQ(readFile(file), "den anden fil");
    reportWriteFailure(desktop, file, result);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "Filen \"" + utf8(pathText(file)) +
                                            "\" kunne ikke gemmes:\r\nfilen er åben i et andet program.");
    EXPECT_EQ(desktop.messages[0].caption, "Fejl ved skrivning af fil");
  }
#ifdef _WIN32
  EXPECT_FALSE(result) << "a file held open without FILE_SHARE_DELETE cannot be replaced on Windows";
#endif
  EXPECT_EQ(filesIn(folder), 1u);
}

// The files are written as bytes: CR LF where the format has it and nowhere
// a CR doubled by a text-mode stream, so a tournament saved again is the file
// kept beside it, byte for byte, on every system.
// TURNOVA_REGENERATE_HTML=1 writes the kept file anew.
TEST_F(FilePaths, FilesAreWrittenByteForByte) {
  auto app = start(base.path());
  const fs::path folder = testData("html") / "par";
  ASSERT_TRUE(app->files.load(folder / "input.trm"));
  const fs::path again = base.path() / "igen.trm";
  ASSERT_TRUE(app->trmWrite.write(again));
  const std::string written = readFile(again);
  EXPECT_TRUE(crLfLines(written));
  const fs::path expected = folder / "resaved.trm";
  if (std::getenv("TURNOVA_REGENERATE_HTML") != nullptr) {
    std::ofstream(expected, std::ios::binary) << written;
    GTEST_SKIP() << "wrote " << expected;
  }
  EXPECT_EQ(withoutTimeStamp(written), withoutTimeStamp(readFile(expected)));

  ASSERT_TRUE(app->mainWindow.FormCloseQuery());
  const std::string ini = readFile(base.path() / "Turnova.ini");
  EXPECT_EQ(ini.rfind("LogoFileName=", 0), 0u);
  EXPECT_TRUE(crLfLines(ini));
  EXPECT_EQ(ini.size() - ini.rfind("\r\n"), 2u);
}

// An installed program cannot write beside itself; Turnova.ini goes to the
// user's configuration folder and TempDir and LiveScoreDir to the user's
// data folder, found from the environment also when their names carry æøå.
TEST_F(FilePaths, ReadOnlyProgramFolderFallsBackToTheUsersFolders) {
  // A program folder that is a file takes no files, for the superuser too.
  const fs::path installed = base.write("turnova.exe", "");
  const fs::path home = base.path() / u8"Søren Ærbø";
#ifdef _WIN32
  const fs::path config = home / "AppData" / "Roaming";
  const fs::path data = home / "AppData" / "Local";
  EnvironmentVariable roaming("APPDATA", config), local("LOCALAPPDATA", data), profile("USERPROFILE", home);
  const fs::path expectedConfig = config / "Turnova";
  const fs::path expectedData = data / "Turnova";
#else
  const fs::path config = home / "konfiguration";
  const fs::path data = home / "data";
  EnvironmentVariable xdgConfig("XDG_CONFIG_HOME", config), xdgData("XDG_DATA_HOME", data);
  const fs::path expectedConfig = config / "turnova";
  const fs::path expectedData = data / "turnova";
#endif
  const ConfigLocation location = standardConfigLocation(installed);
  EXPECT_EQ(location.userConfigFolder, expectedConfig);
  EXPECT_EQ(location.userDataFolder, expectedData);

  C_Config configuration;
  Settings settings;
  EXPECT_FALSE(configuration.Load(location, settings));
  EXPECT_EQ(configuration.configFile, expectedConfig / "Turnova.ini");
  EXPECT_EQ(configuration.tempFolder, expectedData / "TempDir");
  EXPECT_EQ(configuration.liveScoreFolder, expectedData / "LiveScoreDir");
  EXPECT_TRUE(fs::is_directory(configuration.tempFolder));
  EXPECT_TRUE(configuration.Save());
  EXPECT_TRUE(fs::is_regular_file(expectedConfig / "Turnova.ini"));
  EXPECT_FALSE(isWritableFolder(installed));
}
