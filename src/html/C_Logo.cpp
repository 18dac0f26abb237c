/*
 * Keeps the chosen logo name in Settings and offers the GIF files of the given folders as the
 * combo box items. scanFolders rebuilds the items and then selects the current name. setAndSelect
 * only looks the name up once a scan has happened. selectionChanged copies the picked item into
 * the name.
 */
#include "html/C_Logo.h"

#include <algorithm>

#include "core/Settings.h"
#include "platform/Desktop.h"
#include "platform/Utf8Path.h"
#include "storage/AtomicWrite.h"
#include "text/Literal.h"
#include "text/TextUtil.h"

namespace turnova {
using namespace literals;

const std::string& C_Logo::name() const {
  return settings_.ComboBox_Logo;
}

void C_Logo::setName(const std::string& name) {
  settings_.ComboBox_Logo = name;
}

void C_Logo::scanFolders(const std::vector<std::filesystem::path>& folders) {
  std::vector<std::string>& items = ComboBox_Logo_Items;
  items.clear();
  // The index is cleared together with the items, so an old index never points into the new list.
  ComboBox_Logo_ItemIndex = -1;
  for (const std::filesystem::path& folder : folders) {
    std::error_code error;
    // With the error_code form, a folder that is missing or can't be read gives no entries instead
    // of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
      if (!entry.is_regular_file(error)) continue;
      const std::string name = pathText(entry.path().filename());
      // The extension is compared in upper case, so "Logo.Gif" is offered too.
      if (text::upperCase(utf8Text(entry.path().extension())) == ".GIF") items.push_back(name);
    }
  }
  // Directory listings come in no fixed order on every platform; a name in
  // two folders is one logo, the one found first.
  std::sort(items.begin(), items.end());
  // unique only removes neighbouring duplicates, so it relies on the sort just before it.
  items.erase(std::unique(items.begin(), items.end()), items.end());
  count_ = static_cast<int>(items.size());
  scanned_ = true;
  select();
}

void C_Logo::setAndSelect(const std::string& name) {
  setName(name);
  if (scanned_) select();
}

void C_Logo::select() {
  const std::vector<std::string>& items = ComboBox_Logo_Items;
  // The loop stays within both count_ and the current size of the items list.
  for (int i = 0; i < count_ && i < static_cast<int>(items.size()); ++i) {
    if (items[i] == name()) {
      ComboBox_Logo_ItemIndex = i;
      return;
    }
  }
  // When no item matches, the index keeps its value, which is -1 right after a scan.
  desktop_.messageBox("Logofilen \r\n'" + name() + "'\r\n er IKKE fundet!", std::string(), Buttons::Ok);
}

void C_Logo::selectionChanged(int index) {
  const std::vector<std::string>& items = ComboBox_Logo_Items;
  // An index outside the items, such as -1 for no selection, changes nothing.
  if (index < 0 || index >= static_cast<int>(items.size())) return;
  ComboBox_Logo_ItemIndex = index;
  setName(items[index]);
}

}  // namespace turnova
