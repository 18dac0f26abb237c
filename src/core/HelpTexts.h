#pragma once

#include <string>
#include <string_view>

namespace turnova {

// Help topics of the information window, by index.
enum class HelpTopic : int {
  Indstillinger = 0,
  Bane = 1,
  Pulje = 2,
  FordelingsKey = 3,
  Antal = 4,
  StaevneType = 5,
  ReadTextFile = 6,
  Rediger = 7,
  EditWindow = 8,
  EmptyFieldError = 9,
  UnplacedEntriesError = 10,
  Print = 11,
  CheckIn = 12,
  WinnerList = 13,
  QuickIntro = 14,
  PrintSize = 15,
  PrintStaevne = 16,
  WinnerInformation = 17,
  HoldFordeling = 18,
  Mix = 19,
  ExportImport = 20,
  Random = 21,
  SkemaImport = 22,
  Logo = 23,
  HoldIndlKampe = 24,
  MoveEntry = 25,
  MovePool = 26,
  ShowResultColumn = 27,
  TilmeldingEdit = 28,
  KampNr = 29,
  FixedBaneText = 30,
  KampNrPoints = 31,
  SpillerKupon = 32,
  PuljeRokade = 33,
  CheckKampResult = 34,
  SameClub = 35,
  LiveScoreGeneral = 36,
  LiveScore1 = 37,
  LiveScore2 = 38,
  LiveScore3 = 39,
  LiveScore4 = 40,
  FinalePulje = 41,
  SingleHold = 42,
  AutoIncrement = 43,
  NyeRaekkenavne = 44,
};

constexpr int kHelpTopicCount = 45;

// The Windows-1252 text of a topic; empty for an index outside 0..44.
const std::string& helpText(HelpTopic topic);
const std::string& helpText(int topic);

class Desktop;
// Every "Hjælp" button: the topic in the information window.
void showHelp(Desktop& desktop, int topic);
inline void showHelp(Desktop& desktop, HelpTopic topic) {
  showHelp(desktop, static_cast<int>(topic));
}

// The text as written in the source (UTF-8, line feeds), for checking the conversion.
std::string_view helpTextSource(int topic);

}  // namespace turnova
