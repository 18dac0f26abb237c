#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace turnova {

class Desktop;

// The program's rules around the platform's file dialogs, and whole-file copy.
// Dialogs hand back full paths; a chosen file is used in the folder the user chose.
namespace File_io {

struct DialogOptions {
  std::string title;            // Windows-1252
  std::string filter;           // "TRM filer (*.trm)|*.trm"
  std::filesystem::path start;  // starting file name or folder
};

// Save dialog: the chosen name with its extension completed by the first
// filter; when that file exists, asks "  Må filen overskrives ? " and on
// Cancel says "  Der er IKKE skrevet til Filen!  ". Nothing on cancel.
std::optional<std::filesystem::path> saveDialogAsking(Desktop& desktop, const DialogOptions& options);
// The same without the overwrite question.
std::optional<std::filesystem::path> saveDialogFullPath(Desktop& desktop, const DialogOptions& options);
// Open dialog: the chosen file as typed when it exists, otherwise with the
// first filter's extension added; "Filen findes ikke!" when neither exists.
std::optional<std::filesystem::path> readDialog(Desktop& desktop, const DialogOptions& options);
// Folder dialog, starting in `start` when that folder exists.
std::optional<std::filesystem::path> chooseFolder(Desktop& desktop, const std::string& title,
                                                  const std::filesystem::path& start);

// The extension rule of the dialogs, on a name text: with the pattern "*.*"
// of the chosen filter entry (1-based) the name stays as it is; otherwise the
// folder goes unless `keepFolder`, a name without "." gets ".ext", and a name
// whose last "." is not followed by as many characters as "ext" has gets
// ".ext" once more: cup -> cup.trm, cup.txt stays, cup.2024 -> cup.2024.trm.
std::string completeExtension(const std::string& name, const std::string& filter, int filterIndex,
                              bool keepFolder);

// The pattern of filter entry `index` (1-based): "*.trm".
std::string filterPattern(const std::string& filter, int index);

std::string withTrailingSeparator(const std::string& folder);
// The name with everything from the last "." of its file name on removed.
std::string withoutExtension(const std::string& name);

// Copies the whole file over the target. Problems are shown as
// "Fejl ved Fil kopiering: " with the codes "O-rd", " Size-rd", "O-wr" and
// " Size-wr". Returns whether the copy was made.
bool copyWholeFile(Desktop& desktop, const std::filesystem::path& source,
                   const std::filesystem::path& target);

}  // namespace File_io
}  // namespace turnova
