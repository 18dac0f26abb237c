#pragma once

#include <filesystem>

namespace turnova {

class C_Tilmelding;
class Desktop;
struct Settings;

// The workflow driver: reading the names file into the registration list
// and, from there, the steps of the organiser's day.
class C_Process {
 public:
  C_Process(Settings& settings, C_Tilmelding& tilmelding, Desktop& desktop);

  // Button_ReadTextFile: reads the names file, or rebuilds the pools when the
  // button says "Gendan puljer".
  bool Button_ReadTextFileClick();

  // Asks for the names file and reads it. Returns whether a file was read.
  bool readNamesFile();

  // Reads the given names file: the same checks and messages as above,
  // without the file dialog.
  bool readNamesFileFrom(const std::filesystem::path& path);

 private:
  void showTypeColumns();

  Settings& settings_;
  C_Tilmelding& tilmelding_;
  Desktop& desktop_;
};

}  // namespace turnova
