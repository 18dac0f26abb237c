#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "storage/AtomicWrite.h"

namespace turnova {

struct Settings;

// Where the program lives and where it may write. The front end fills it:
// the program's own folder, and the user's folders for when that one is not
// writable (an installed program). Left empty, the configuration touches no disk.
struct ConfigLocation {
  std::filesystem::path programFolder;
  std::filesystem::path userConfigFolder;  // Turnova.ini when the program folder is read-only
  std::filesystem::path userDataFolder;    // TempDir and LiveScoreDir likewise
  std::filesystem::path documentsFolder;   // the first data folder
  // What comes with the program: the default logo and the example files.
  // Empty: the program folder.
  std::filesystem::path shippedFolder;

  bool empty() const { return programFolder.empty(); }
};

// Where an installed program finds what comes with it: ../share/turnova
// beside the folder of the program file (/usr/bin and /usr/share/turnova),
// or the program folder itself when there is no such folder (a build folder).
std::filesystem::path shippedFolderOf(const std::filesystem::path& programFolder);

// The user's folders by the platform's conventions, from the environment:
// %APPDATA%, %LOCALAPPDATA% and the documents folder on Windows, the XDG
// folders elsewhere. For front ends without a toolkit that knows them.
ConfigLocation standardConfigLocation(const std::filesystem::path& programFolder);

// The folders the program writes into and the file names the organiser used
// last, remembered between runs in Turnova.ini.
class C_Config {
 public:
  static constexpr const char* kFileName = "Turnova.ini";
  static constexpr const char* kDefaultLogo = "Logo2013NorvaSydvest.gif";

  std::string LogoFileName;  // as read at start; Windows-1252
  std::filesystem::path programFolder;
  std::filesystem::path configFile;
  std::filesystem::path tempFolder;       // TempDir
  std::filesystem::path liveScoreFolder;  // LiveScoreDir
  std::filesystem::path ownFolder;        // where the organiser puts a club's logo
  std::filesystem::path shippedFolder;    // the default logo and the examples
  std::filesystem::path TrmAlternativeFileName;
  std::filesystem::path TrmWriteFileName;
  std::filesystem::path TrmReadFileName;
  std::filesystem::path DataDirName;

  // At the first activation of the main window: the folders, the temporary
  // folder created, and the remembered names. Without Turnova.ini the names
  // are empty, the data folder is the documents folder and the print size 85.
  // Returns whether the file was there.
  bool Load(const ConfigLocation& location, Settings& settings);

  // The five key lines, written whole over the old file. Does nothing before Load.
  WriteResult Save() const;

  // The folders whose GIF files the logo list offers, in the order they are
  // searched: the program folder, the organiser's own folder when the program
  // cannot write beside itself, and what came with the program.
  std::vector<std::filesystem::path> logoFolders() const;
  // The logo file of that name in the first of the logo folders that has it;
  // empty when none has.
  std::filesystem::path findLogo(const std::string& name) const;

  // The value of a key in the text of a configuration file: after the first
  // "=" of the first line whose text before "=" is the key in any letter
  // case, trimmed; empty when no line has the key.
  static std::string value(const std::string& fileText, const std::string& key);
};

// Whether a file can be created in the folder (it is tried and removed).
bool isWritableFolder(const std::filesystem::path& folder);

}  // namespace turnova
