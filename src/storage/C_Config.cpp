/*
 * Works out where the program reads and writes, and keeps the remembered file names in
 * Turnova.ini. standardConfigLocation builds a ConfigLocation from the environment. Load then
 * picks the program folder when a probe file can be written there and the user's folders
 * otherwise, and reads the keys. Save writes the same five keys back and needs Load to have set
 * configFile. The logo lookup searches the folders Load set, in a fixed order.
 */
#include "storage/C_Config.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "core/Settings.h"
#include "platform/FileRead.h"
#include "platform/Utf8Path.h"
#include "text/TextUtil.h"

namespace turnova {
namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
// The wide environment: the narrow one holds the ANSI code page, and a user
// folder named with letters outside it would be lost.
fs::path environmentPath(const wchar_t* name) {
  // An unset and an empty variable both give an empty path, which the callers treat as missing.
  const wchar_t* value = _wgetenv(name);
  return value != nullptr && *value != L'\0' ? fs::path(value) : fs::path();
}
#else
fs::path environmentPath(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? fs::path(value) : fs::path();
}
#endif

}  // namespace

ConfigLocation standardConfigLocation(const fs::path& programFolder) {
  ConfigLocation location;
  location.programFolder = programFolder;
#ifdef _WIN32
  const fs::path roaming = environmentPath(L"APPDATA");
  const fs::path local = environmentPath(L"LOCALAPPDATA");
  const fs::path home = environmentPath(L"USERPROFILE");
  // Each folder falls back to the one before: no APPDATA means the program folder, and no
  // LOCALAPPDATA means the config folder.
  location.userConfigFolder = roaming.empty() ? programFolder : roaming / "Turnova";
  location.userDataFolder = local.empty() ? location.userConfigFolder : local / "Turnova";
  location.documentsFolder = home.empty() ? fs::path() : home / "Documents";
#else
  const fs::path home = environmentPath("HOME");
  fs::path config = environmentPath("XDG_CONFIG_HOME");
  fs::path data = environmentPath("XDG_DATA_HOME");
  // The XDG variables win; without them the defaults under HOME are used, and with neither the
  // program folder ends the chain.
  if (config.empty() && !home.empty()) config = home / ".config";
  if (data.empty() && !home.empty()) data = home / ".local" / "share";
  location.userConfigFolder = config.empty() ? programFolder : config / "turnova";
  location.userDataFolder = data.empty() ? location.userConfigFolder : data / "turnova";
  std::error_code error;
  // Without a Documents folder the home folder itself is used; with no HOME at all this stays
  // empty.
  location.documentsFolder =
      !home.empty() && fs::is_directory(home / "Documents", error) ? home / "Documents" : home;
#endif
  return location;
}

fs::path shippedFolderOf(const fs::path& programFolder) {
  std::error_code error;
  // For /usr/bin this is /usr/bin/../share/turnova, normalized to /usr/share/turnova.
  const fs::path installed = (programFolder / ".." / "share" / "turnova").lexically_normal();
  return fs::is_directory(installed, error) ? installed : programFolder;
}

static bool hasHiddenPart(const fs::path& path) {
  for (const fs::path& part : path) {
    const std::string name = utf8Text(part);
    // A part longer than one character that starts with "." counts, but ".." does not, so
    // /home/u/.local/share/turnova is hidden and ./build is not.
    if (name.size() > 1 && name[0] == '.' && name != "..") return true;
  }
  return false;
}

bool isWritableFolder(const fs::path& folder) {
  std::error_code error;
  if (!fs::is_directory(folder, error)) return false;
  const fs::path probe = folder / ".turnova-write-test";
  {
    std::ofstream out(probe, std::ios::binary);
    if (!out) return false;
  }
  fs::remove(probe, error);
  return true;
}

std::string C_Config::value(const std::string& fileText, const std::string& key) {
  const std::string wanted = text::upperCase(key);
  for (const std::string& line : text::splitLines(fileText)) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    // The first matching line wins, and keys compare in upper case, so trmreadfilename matches
    // TrmReadFileName.
    if (text::upperCase(line.substr(0, equals)) == wanted) return text::trim(line.substr(equals + 1));
  }
  return std::string();
}

bool C_Config::Load(const ConfigLocation& location, Settings& settings) {
  if (location.empty()) return false;
  programFolder = location.programFolder;
  // An installed program cannot write beside itself; the user's folders take over.
  const bool besideProgram = isWritableFolder(programFolder);
  // When the program folder is writable, Turnova.ini, TempDir and LiveScoreDir all go there.
  const fs::path configFolder = besideProgram ? programFolder : location.userConfigFolder;
  const fs::path dataFolder = besideProgram ? programFolder : location.userDataFolder;
  // The printouts and the live score are opened in a browser, and a browser
  // packaged in a sandbox (snap) reads no hidden folder of the home folder:
  // the page would stay blank. So the pages go to a folder the organiser sees.
  ownFolder = dataFolder;
  // For example, a data folder of ~/.local/share/turnova with documents at ~/Documents gives
  // ownFolder ~/Documents/Turnova.
  if (hasHiddenPart(dataFolder) && !location.documentsFolder.empty())
    ownFolder = location.documentsFolder / "Turnova";
  configFile = configFolder / kFileName;
  tempFolder = ownFolder / "TempDir";
  liveScoreFolder = ownFolder / "LiveScoreDir";
  shippedFolder = location.shippedFolder.empty() ? programFolder : location.shippedFolder;

  std::error_code error;
  fs::create_directories(configFolder, error);
  fs::create_directories(tempFolder, error);

  const FileBytes file = readWholeFile(configFile);
  // The folders above stay set even without the file, so Save can create it later; only the names
  // are reset, and LogoFileName is left empty rather than set to kDefaultLogo.
  if (!file.ok()) {
    LogoFileName.clear();
    TrmReadFileName.clear();
    TrmWriteFileName.clear();
    TrmAlternativeFileName.clear();
    DataDirName = location.documentsFolder;
    settings.Edit_PrintSize = "85";
    return false;
  }
  const std::string& content = file.bytes;
  LogoFileName = value(content, "LogoFileName");
  if (LogoFileName.empty()) LogoFileName = kDefaultLogo;
  TrmReadFileName = pathFromText(value(content, "TrmReadFileName"));
  TrmAlternativeFileName = pathFromText(value(content, "TrmAlternativeFileName"));
  TrmWriteFileName = pathFromText(value(content, "TrmWriteFileName"));
  DataDirName = pathFromText(value(content, "DataDirName"));
  settings.ComboBox_Logo = LogoFileName;
  return true;
}

std::vector<fs::path> C_Config::logoFolders() const {
  std::vector<fs::path> folders;
  for (const fs::path& folder : {programFolder, ownFolder, shippedFolder}) {
    // Duplicates are dropped, keeping the first place: when ownFolder is the program folder, it
    // appears once, first.
    if (!folder.empty() && std::find(folders.begin(), folders.end(), folder) == folders.end())
      folders.push_back(folder);
  }
  return folders;
}

fs::path C_Config::findLogo(const std::string& name) const {
  if (name.empty()) return {};
  std::error_code error;
  for (const fs::path& folder : logoFolders()) {
    const fs::path file = folder / pathFromText(name);
    if (fs::is_regular_file(file, error)) return file;
  }
  return {};
}

WriteResult C_Config::Save() const {
  // Before Load, configFile is empty and a default WriteResult is returned without touching the
  // disk.
  if (configFile.empty()) return {};
  const std::string text = "LogoFileName=" + LogoFileName + "\r\n" +
                           "TrmReadFileName=" + pathText(TrmReadFileName) + "\r\n" +
                           "TrmAlternativeFileName=" + pathText(TrmAlternativeFileName) + "\r\n" +
                           "TrmWriteFileName=" + pathText(TrmWriteFileName) + "\r\n" +
                           "DataDirName=" + pathText(DataDirName) + "\r\n";
  return writeFileAtomic(configFile, text);
}

}  // namespace turnova
