// Turnova.ini, the folders the program writes into, and the file utilities.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "DesktopTest.h"
#include "storage/C_Config.h"
#include "storage/File_io.h"

using namespace turnova;
using namespace turnova::test;
namespace fs = std::filesystem;

namespace {

class Config : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const std::string& problem : desktop.problems()) ADD_FAILURE() << problem;
  }
  // An application started from the program folder, as the window starts it.
  std::unique_ptr<Application> start(const fs::path& argument = {}) {
    // The location lists the program folder, then the config, data and documents folders under the
    // user folder, and an empty last member; the three user folders need not exist beforehand.
    auto app = std::make_unique<Application>(desktop);
    app->configLocation = {
        program.path(), user.path() / "config", user.path() / "data", user.path() / "Documents", {}};
    // Activation is what loads Turnova.ini, creates the folders and, when given a path, opens that
    // tournament, so every check on the loaded values follows this call.
    app->mainWindow.FormActivate(argument);
    return app;
  }
  TempDir program;
  TempDir user;
  ScriptedDesktop desktop;
};

}  // namespace

// With no Turnova.ini yet the defaults apply: data in the Documents folder, print size 85, no
// logo, and TempDir and LiveScoreDir under the writable program folder.
TEST_F(Config, FirstRunUsesDefaultsAndLeavingWritesTheFile) {
  auto app = start();
  EXPECT_EQ(app->config.DataDirName, user.path() / "Documents");
  EXPECT_EQ(app->settings.Edit_PrintSize, "85");
  EXPECT_EQ(app->config.LogoFileName, "");
  EXPECT_TRUE(fs::is_directory(program.path() / "TempDir"));
  EXPECT_EQ(app->config.liveScoreFolder, program.path() / "LiveScoreDir");
  // Closing writes the five keys in a fixed order, CRLF-terminated, and writes a key even when its
  // value is empty.
  EXPECT_TRUE(app->mainWindow.FormCloseQuery());
  EXPECT_EQ(
      readFile(program.path() / "Turnova.ini"),
      "LogoFileName=\r\nTrmReadFileName=\r\nTrmAlternativeFileName=\r\nTrmWriteFileName=\r\nDataDirName=" +
          (user.path() / "Documents").string() + "\r\n");

  // A second start in the same folders reads the file just written, yet the expected logo and
  // print size differ from the first start's values, so the first-run path and the read path give
  // different values for these two settings.
  auto next = start();
  EXPECT_EQ(next->config.LogoFileName, "Logo2013NorvaSydvest.gif");
  EXPECT_EQ(next->settings.ComboBox_Logo, "Logo2013NorvaSydvest.gif");
  EXPECT_EQ(next->settings.Edit_PrintSize, "102");
}

// Keys match in any letter case and values are trimmed; the bare key without '=' is skipped, a
// value splits only at its first '=' so "/a=b.trm" stays whole, and a repeated key keeps its first
// value, so "/senere.trm" is ignored.
TEST_F(Config, KeysAreFoundInAnyCaseAndTheirValuesTrimmed) {
  program.write("Turnova.ini",
                cp("trmwritefilename=  /stævner/Cup.trm \r\nLOGOFILENAME=klub.gif\r\n"
                   "TrmReadFileName\r\nTrmReadFileName=/a=b.trm\r\nTrmReadFileName=/senere.trm\r\n"));
  auto app = start();
  EXPECT_EQ(app->config.TrmWriteFileName, fs::path(u8"/stævner/Cup.trm"));
  EXPECT_EQ(app->config.LogoFileName, "klub.gif");
  EXPECT_EQ(app->config.TrmReadFileName, "/a=b.trm");
  EXPECT_EQ(app->config.TrmAlternativeFileName, "");
  EXPECT_EQ(app->config.DataDirName, "");

  // Only TrmAlternativeFileName changes; the save must still write every key in its usual spelling
  // and order, drop the duplicate and bare lines, and keep the untouched values as read.
  app->config.TrmAlternativeFileName = "/usb/kopi.trm";
  EXPECT_TRUE(app->mainWindow.FormCloseQuery());
  EXPECT_EQ(readFile(program.path() / "Turnova.ini"),
            cp("LogoFileName=klub.gif\r\nTrmReadFileName=/a=b.trm\r\nTrmAlternativeFileName=/usb/kopi.trm\r\n"
               "TrmWriteFileName=/stævner/Cup.trm\r\nDataDirName=\r\n"));
}

// The program path here is a file, so nothing can be written beside it: Turnova.ini goes to the
// config folder and TempDir to the data folder, which is created, and saving there succeeds.
TEST_F(Config, ReadOnlyProgramFolderUsesTheUserFolders) {
  // A program folder that is a file can take no Turnova.ini either.
  const fs::path installed = program.write("turnova.exe", "");
  C_Config config;
  Settings settings;
  config.Load({installed, user.path() / "config", user.path() / "data", user.path() / "Documents", {}},
              settings);
  EXPECT_EQ(config.configFile, user.path() / "config" / "Turnova.ini");
  EXPECT_EQ(config.tempFolder, user.path() / "data" / "TempDir");
  EXPECT_TRUE(fs::is_directory(config.tempFolder));
  EXPECT_TRUE(config.Save());
  EXPECT_TRUE(fs::exists(user.path() / "config" / "Turnova.ini"));
}

// A browser in a sandbox (snap) cannot read a hidden folder of the home
// folder: the printouts and the live score go where the organiser sees them.
TEST_F(Config, PagesABrowserOpensAreNeverInAHiddenFolder) {
  // The data folder is hidden under .local/share, so the temp and live score folders move to
  // Documents/Turnova while the config file stays in the hidden config folder.
  const fs::path installed = program.write("turnova", "");
  const fs::path hidden = user.path() / ".local" / "share" / "turnova";
  C_Config config;
  Settings settings;
  config.Load({installed, user.path() / ".config" / "turnova", hidden, user.path() / "Documents", {}},
              settings);
  EXPECT_EQ(config.configFile, user.path() / ".config" / "turnova" / "Turnova.ini");
  EXPECT_EQ(config.tempFolder, user.path() / "Documents" / "Turnova" / "TempDir");
  EXPECT_EQ(config.liveScoreFolder, user.path() / "Documents" / "Turnova" / "LiveScoreDir");
  EXPECT_TRUE(fs::is_directory(config.tempFolder));
}

// shippedFolderOf gives the bin folder itself until a share/turnova folder exists two levels up
// beside it, and from then on gives that folder instead.
TEST_F(Config, ShippedFilesAreFoundBesideAnInstalledProgram) {
  fs::create_directories(program.path() / "usr" / "bin");
  EXPECT_EQ(shippedFolderOf(program.path() / "usr" / "bin"), program.path() / "usr" / "bin");
  fs::create_directories(program.path() / "usr" / "share" / "turnova");
  EXPECT_EQ(shippedFolderOf(program.path() / "usr" / "bin"), program.path() / "usr" / "share" / "turnova");
}

// Without a configLocation nothing is loaded or saved: configFile stays empty and closing still
// succeeds.
TEST_F(Config, WithoutALocationNothingTouchesTheDisk) {
  Application app(desktop);
  app.mainWindow.FormActivate();
  EXPECT_TRUE(app.config.configFile.empty());
  EXPECT_TRUE(app.mainWindow.FormCloseQuery());
}

TEST_F(Config, ProgramArgumentOpensThatTournament) {
  {
    Application maker(desktop);
    maker.mainWindow.FormActivate();
    maker.settings.Edit_StaevneNavn = "Pokal";
    ASSERT_TRUE(maker.trmWrite.write(user.path() / "pokal.trm"));
  }
  auto app = start(user.path() / "pokal.trm");
  EXPECT_EQ(app->settings.Edit_StaevneNavn, "Pokal");
  EXPECT_EQ(app->config.TrmReadFileName, user.path() / "pokal.trm");
  // A tournament opened from the argument locks the choice of tournament format.
  EXPECT_FALSE(app->window.enabled.RadioGroup_StaevneFormat);
}

TEST(FileIo, CompleteExtension) {
  // The filter holds pairs of description and pattern; index 1 picks "*.trm" and index 2 picks
  // "*.*".
  const std::string trm = "TRM filer (*.trm)|*.trm|Alle filer (*.*)|*.*";
  struct Case {
    const char* name;
    int index;
    bool keepFolder;
    const char* expected;
  };
  // ".txt" counts as an extension and is kept, while ".2024" does not, so ".trm" is appended;
  // without keepFolder the folder is dropped even with backslashes; a dot in a folder name such as
  // "a.b" is never taken as the extension; with the "*.*" pattern the name comes back unchanged,
  // folder included.
  const Case cases[] = {
      {"cup", 1, false, "cup.trm"},
      {"cup.trm", 1, false, "cup.trm"},
      {"cup.txt", 1, false, "cup.txt"},
      {"cup.2024", 1, false, "cup.2024.trm"},
      {"c:\\stævner\\cup", 1, false, "cup.trm"},
      {"/home/a.b/cup", 1, true, "/home/a.b/cup.trm"},
      {"/home/a.b/cup", 2, false, "/home/a.b/cup"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(File_io::completeExtension(cp(c.name), trm, c.index, c.keepFolder), cp(c.expected)) << c.name;
  }
  EXPECT_EQ(File_io::filterPattern(trm, 2), "*.*");
  // Only a dot in the last path element starts an extension, so "/a.b/Pokal" stays as it is.
  EXPECT_EQ(File_io::withoutExtension("/a.b/Pokal.trm"), "/a.b/Pokal");
  EXPECT_EQ(File_io::withoutExtension("/a.b/Pokal"), "/a.b/Pokal");
  // The system's own separator: "\\" on Windows; one already there stays.
  const std::string separator(1, static_cast<char>(fs::path::preferred_separator));
  // A separator is added only when none ends the path; a trailing backslash counts as one on every
  // system.
  EXPECT_EQ(File_io::withTrailingSeparator("/a"), "/a" + separator);
  EXPECT_EQ(File_io::withTrailingSeparator("/a/"), "/a/");
  EXPECT_EQ(File_io::withTrailingSeparator("c:\\a\\"), "c:\\a\\");
}

// A name that exists is taken as typed; "cup" does not exist but "cup.trm" does, so the extension
// of the chosen filter is added, and neither case shows a message.
TEST(FileIo, ReadDialogTakesANameAsTypedOrWithItsExtension) {
  TempDir dir;
  ScriptedDesktop desktop;
  dir.write("navne", "x");
  dir.write("cup.trm", "x");
  const File_io::DialogOptions options{"Læs", "TRM filer (*.trm)|*.trm|Alle filer (*.*)|*.*", {}};
  desktop.chooseFile(dir.path() / "navne");
  EXPECT_EQ(File_io::readDialog(desktop, options), dir.path() / "navne");
  desktop.chooseFile(dir.path() / "cup");
  EXPECT_EQ(File_io::readDialog(desktop, options), dir.path() / "cup.trm");
  EXPECT_TRUE(desktop.messages.empty());
}

TEST(FileIo, CopyWholeFile) {
  TempDir dir;
  ScriptedDesktop desktop;
  // Eight bytes including a NUL and a 0xFF byte prove the copy is byte-exact and not stopped by a
  // zero.
  const auto source = dir.write("logo.gif", std::string("GIF89a\0\xFF", 8));
  EXPECT_TRUE(File_io::copyWholeFile(desktop, source, dir.path() / "kopi.gif"));
  EXPECT_EQ(readFile(dir.path() / "kopi.gif"), std::string("GIF89a\0\xFF", 8));

  // A missing source reports "O-rd" and a missing target folder "O-wr", each with an empty
  // caption, and the failed copy leaves no target file.
  EXPECT_FALSE(File_io::copyWholeFile(desktop, dir.path() / "mangler.gif", dir.path() / "x.gif"));
  EXPECT_FALSE(File_io::copyWholeFile(desktop, source, dir.path() / "ingen" / "x.gif"));
  ASSERT_EQ(desktop.messages.size(), 2u);
  EXPECT_EQ(desktop.messages[0].text, "Fejl ved Fil kopiering: O-rd");
  EXPECT_EQ(desktop.messages[0].caption, "");
  EXPECT_EQ(desktop.messages[1].text, "Fejl ved Fil kopiering: O-wr");
  EXPECT_FALSE(fs::exists(dir.path() / "x.gif"));
}
