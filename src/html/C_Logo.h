#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace turnova {

class Desktop;
struct Settings;

// The logo picture of the schedule pages: a GIF file in the program's folder
// (or one that came with the program), chosen in ComboBox_Logo. The chosen name is Settings::ComboBox_Logo
// (the TRM file carries it); the offered names and the selection are the combo box fields of Settings.
class C_Logo {
 public:
  C_Logo(Settings& settings, Desktop& desktop) : settings_(settings), desktop_(desktop) {}

  // ComboBox_Logo's items (the GIF files of the program's folder) and the
  // selected item, -1 for none. Settings::ComboBox_Logo is the chosen name.
  std::vector<std::string> ComboBox_Logo_Items;
  int ComboBox_Logo_ItemIndex = -1;

  const std::string& name() const;
  // Sets the name without looking for the file.
  void setName(const std::string& name);
  int count() const { return count_; }

  // Offers every GIF file of the folders (".gif" in any letter case), each
  // name once, sorted by name, and selects the current name.
  void scanFolders(const std::vector<std::filesystem::path>& folders);
  void scanFolder(const std::filesystem::path& folder) { scanFolders({folder}); }
  // Sets the name and selects it; a name that is not offered is reported and
  // stays set. Before the folder was scanned there is nothing to look in, so
  // nothing is reported.
  void setAndSelect(const std::string& name);
  // The organiser picked item `index`.
  void selectionChanged(int index);

 private:
  void select();

  Settings& settings_;
  Desktop& desktop_;
  int count_ = 0;
  bool scanned_ = false;
};

}  // namespace turnova
