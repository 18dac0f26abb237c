/*
 * Puts the program's file-name rules around the platform's file dialogs and copies whole files.
 * Each dialog request carries the title, the filter, a default extension taken from filter entry 1
 * and the start path. A chosen save name gets that entry's extension while keeping its folder. An
 * opened name is accepted as typed or with that extension. `copyWholeFile` reads through
 * `readWholeFile` and writes through `writeFileAtomic`, collecting error codes into a single
 * message.
 */
#include "storage/File_io.h"

#include "platform/Desktop.h"
#include "platform/FileRead.h"
#include "storage/AtomicWrite.h"
#include "text/Literal.h"
#include "text/TextUtil.h"

namespace turnova::File_io {
using namespace literals;
namespace fs = std::filesystem;

namespace {

bool isSeparator(char c) {
  return c == '\\' || c == '/';
}

std::size_t fileNameStart(const std::string& name) {
  // Both '\\' and '/' count as separators, so "a\\cup.trm" gives 2 and a name without either gives
  // 0.
  const std::size_t last = name.find_last_of("\\/");
  return last == std::string::npos ? 0 : last + 1;
}

// The extension the dialog's default-extension field wants: "trm".
std::string defaultExtension(const std::string& filter) {
  // "*.trm" gives "trm"; a pattern without a dot gives an empty extension.
  const std::string pattern = filterPattern(filter, 1);
  const std::size_t dot = pattern.rfind('.');
  return dot == std::string::npos ? std::string() : pattern.substr(dot + 1);
}

FileDialogRequest request(const DialogOptions& options) {
  return {options.title, options.filter, defaultExtension(options.filter), options.start};
}

std::optional<fs::path> completed(const std::optional<fs::path>& chosen, const DialogOptions& options) {
  // An empty path from the dialog counts as a cancel.
  if (!chosen || chosen->empty()) return std::nullopt;
  return pathFromText(completeExtension(pathText(*chosen), options.filter, 1, true));
}

}  // namespace

std::string filterPattern(const std::string& filter, int index) {
  // Entries are description|pattern pairs.
  std::size_t start = 0;
  // With description|pattern pairs, entry `index` begins after bar number 2*index-1. Index 1 skips
  // one bar, so "TRM filer (*.trm)|*.trm" gives "*.trm". When there are too few bars the result is
  // empty.
  for (int field = 0; field < 2 * index - 1; ++field) {
    start = filter.find('|', start);
    if (start == std::string::npos) return std::string();
    ++start;
  }
  const std::size_t end = filter.find('|', start);
  return text::trim(filter.substr(start, end == std::string::npos ? std::string::npos : end - start));
}

std::string completeExtension(const std::string& name, const std::string& filter, int filterIndex,
                              bool keepFolder) {
  const std::string pattern = filterPattern(filter, filterIndex);
  if (pattern == "*.*" || pattern.empty()) return name;
  // The '*' is dropped only when it is the first character.
  const std::string ext = pattern.substr(pattern.find('*') == 0 ? 1 : 0);  // ".trm"
  const std::size_t start = fileNameStart(name);
  const std::string folder = keepFolder ? name.substr(0, start) : std::string();
  std::string file = name.substr(start);
  // The dot is searched in the file name alone, so a dot in a folder name never counts as an
  // extension.
  const std::size_t dot = file.rfind('.');
  if (dot == std::string::npos) {
    file += ext;
  } else if (file.size() - dot - 1 != ext.size() - 1) {
    file += ext;
  }
  return folder + file;
}

std::string withTrailingSeparator(const std::string& folder) {
  if (!folder.empty() && isSeparator(folder.back())) return folder;
  return folder + static_cast<char>(fs::path::preferred_separator);
}

std::string withoutExtension(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  // A dot that lies before the file name's start belongs to a folder, so "a.b\\cup" is returned
  // unchanged.
  if (dot == std::string::npos || dot < fileNameStart(name)) return name;
  return name.substr(0, dot);
}

std::optional<fs::path> saveDialogFullPath(Desktop& desktop, const DialogOptions& options) {
  return completed(desktop.saveFileDialog(request(options)), options);
}

std::optional<fs::path> saveDialogAsking(Desktop& desktop, const DialogOptions& options) {
  const auto name = saveDialogFullPath(desktop, options);
  if (!name) return std::nullopt;
  std::error_code error;
  // If the existence check fails, the error makes it report false, so the file is saved without
  // the question.
  if (fs::exists(*name, error)) {
    if (desktop.messageBox("  Må filen overskrives ? "_cp, "Filen eksisterer! ", Buttons::OkCancel) !=
        Answer::Ok) {
      desktop.showMessage("  Der er IKKE skrevet til Filen!  ");
      return std::nullopt;
    }
  }
  return name;
}

std::optional<fs::path> readDialog(Desktop& desktop, const DialogOptions& options) {
  const auto chosen = desktop.openFileDialog(request(options));
  if (!chosen || chosen->empty()) return std::nullopt;
  std::error_code error;
  // The name as typed is tried first, and only a regular file is taken, so a folder with that name
  // is passed over.
  if (fs::is_regular_file(*chosen, error)) return chosen;
  const auto withExtension = completed(chosen, options);
  if (withExtension && fs::is_regular_file(*withExtension, error)) return withExtension;
  desktop.showMessage("Filen findes ikke!");
  return std::nullopt;
}

std::optional<fs::path> chooseFolder(Desktop& desktop, const std::string& title, const fs::path& start) {
  std::error_code error;
  // A start path that is not an existing folder is replaced by an empty path.
  const auto chosen = desktop.folderDialog(title, fs::is_directory(start, error) ? start : fs::path());
  if (!chosen || chosen->empty()) return std::nullopt;
  return chosen;
}

bool copyWholeFile(Desktop& desktop, const fs::path& source, const fs::path& target) {
  std::string problems;
  const FileBytes file = readWholeFile(source);
  switch (file.error) {
    case FileReadError::None: break;
    case FileReadError::ReadFailed: problems = " Size-rd"; break;
    default: problems = "O-rd";
  }
  // What was read of a file that broke off is still copied, as far as it goes.
  if (file.ok() || file.error == FileReadError::ReadFailed) {
    const WriteResult written = writeFileAtomic(target, file.bytes);
    if (!written) problems += written.failure == WriteFailure::Size ? " Size-wr" : "O-wr";
  }
  if (problems.empty()) return true;
  desktop.showMessage("Fejl ved Fil kopiering: " + problems);
  return false;
}

}  // namespace turnova::File_io
