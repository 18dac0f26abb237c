/*
 * Checks the help texts that helpText returns for each topic index, in Windows-1252 with CR LF
 * line ends. The local helpers turn that stored form back into UTF-8 and LF text, so the tests can
 * compare it with the UTF-8 literals and with helpTextSource. Five things are pinned down: each
 * topic's fixed first line, some text after that line, an exact round trip through the code page,
 * a line limit of 85 characters, and an empty text for an index outside 0 to kHelpTopicCount - 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "core/HelpTexts.h"
#include "text/Cp1252.h"

using namespace turnova;

namespace {

// Takes everything before the first CR LF, or the whole string if there is none (find gives npos
// and substr keeps the rest), and converts it to UTF-8 so it can be compared with the literals
// below.
std::string firstLine(const std::string& cp1252) {
  return text::cp1252ToUtf8(cp1252.substr(0, cp1252.find("\r\n")));
}

// Inserts a CR before every LF, so "a\nb" becomes "a\r\nb"; this builds the form the stored texts
// are expected to have from the LF-only source.
std::string withCrLf(std::string_view lf) {
  std::string out;
  for (const char c : lf) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace

// The buttons and the error messages find their topic by these first lines.
TEST(HelpTexts, TopicsStartWithTheirFixedFirstLine) {
  const std::pair<HelpTopic, const char*> cases[] = {
      {HelpTopic::Indstillinger, "Herfra starter planlægning af et stævne."},
      {HelpTopic::Bane, "Her styres, om baner skal tælles opad eller nedad."},
      {HelpTopic::Pulje, "Her besluttes den tilsigtede puljestørrelse; individuelt for hver \"Række\"."},
      {HelpTopic::FordelingsKey,
       "Her bestemmes, om de udprintede skemaer skal indeholde en \"Fordelingsnøgle\"."},
      {HelpTopic::Antal, "Her ses det samlede antal deltagere, puljer og baner."},
      {HelpTopic::StaevneType, "Her vælges hvilken \"Stævne type\", der er tale om."},
      {HelpTopic::Rediger,
       "Når tekst-filen er fejlfrit indlæst, skiftes automatisk til fanen \"Deltagerliste\""},
      {HelpTopic::EditWindow, "Specielle redigeringsfunktioner:"},
      {HelpTopic::EmptyFieldError, "Fejlbeskrivelse:"},
      {HelpTopic::UnplacedEntriesError, "Fejlbeskrivelse:"},
      {HelpTopic::Print, "Udprint skema(er):"},
      {HelpTopic::CheckIn, "Udprint Check-in liste:"},
      {HelpTopic::WinnerList, "Udprint Vinder liste:"},
      {HelpTopic::QuickIntro, "Hurtig introduktion:"},
      {HelpTopic::PrintSize, "Her vælges størrelse af det fysisk udprintede skema."},
      {HelpTopic::PrintStaevne, "Udprint Stævne."},
      {HelpTopic::HoldFordeling, "Fordeling af hold efter fordelingsnøgle"},
      {HelpTopic::ExportImport, "Overfør navne og points til et finalestævne:"},
      {HelpTopic::HoldIndlKampe, "Større puljer af typen Holdturnering kan kræve at der afvikles"},
      {HelpTopic::MoveEntry,
       "Normale flytningen kan nemmest foretages med den traditionelle \"Træk og slip\" metode."},
      {HelpTopic::MovePool, "Her kan en hel pulje flyttes."},
      {HelpTopic::TilmeldingEdit, "Redigér tilmeldingsliste:"},
      {HelpTopic::FixedBaneText, "Indsæt fast tekst i alle 'Bane-nummer' felter."},
      {HelpTopic::KampNrPoints, "Hjælp til indtastning af resultat på basis af \"Kampnumre\":"},
      {HelpTopic::CheckKampResult, "Test at alle kamp-resultater er ok indtastet."},
  };
  // Each pair is checked on its own, and the topic number in the failure message shows which one
  // differs.
  for (const auto& [topic, line] : cases) {
    EXPECT_EQ(firstLine(helpText(topic)), line) << "topic " << static_cast<int>(topic);
  }
}

TEST(HelpTexts, EveryTopicExplainsMoreThanItsFirstLine) {
  for (int topic = 0; topic < kHelpTopicCount; ++topic) {
    const std::string& text = helpText(topic);
    const auto end = text.find("\r\n");
    ASSERT_NE(end, std::string::npos) << "topic " << topic;
    EXPECT_FALSE(firstLine(text).empty()) << "topic " << topic;
    // The search starts at the first CR LF, so it only succeeds if something other than spaces and
    // line breaks follows the first line.
    EXPECT_NE(text.find_first_not_of(" \r\n", end), std::string::npos) << "topic " << topic;
  }
}

// A character the code page lacks would turn into '?' and a lone line feed would
// break the window's lines: the text shown must be the text written, in CR LF.
TEST(HelpTexts, EveryTextSurvivesTheConversionToWindows1252) {
  for (int topic = 0; topic < kHelpTopicCount; ++topic) {
    const std::string shown = text::cp1252ToUtf8(helpText(topic));
    // Converting back and comparing with the CR LF form of the source catches a character that the
    // code page lost as well as a line that ends in a bare LF.
    EXPECT_EQ(shown, withCrLf(helpTextSource(topic))) << "topic " << topic;
  }
}

// Short lines read well in the information window; the longest is a fixed first
// line of 85 characters.
TEST(HelpTexts, LinesFitTheInformationWindow) {
  for (int topic = 0; topic < kHelpTopicCount; ++topic) {
    const std::string& text = helpText(topic);
    std::size_t start = 0;
    // The loop uses <= so that an empty piece after a final CR LF is measured too; for "ab\r\n"
    // (size 4) the pieces are 0..2 (length 2) and then 4..4 (length 0), after which start is 6 and
    // the loop stops.
    while (start <= text.size()) {
      // min turns npos into text.size(), so the last line without CR LF ends at the end of the
      // text.
      const auto end = std::min(text.find("\r\n", start), text.size());
      EXPECT_LE(end - start, 85u) << "topic " << topic << ": " << firstLine(text.substr(start));
      // Skips the two bytes of CR LF; after the last piece end is text.size(), so start goes past
      // size and the loop ends.
      start = end + 2;
    }
  }
}

TEST(HelpTexts, AnIndexOutsideTheTopicsGivesAnEmptyText) {
  EXPECT_EQ(helpText(-1), "");
  // kHelpTopicCount is one past the last valid index, so it must fall outside, while
  // kHelpTopicCount - 1 must still give a text.
  EXPECT_EQ(helpText(kHelpTopicCount), "");
  EXPECT_FALSE(helpText(kHelpTopicCount - 1).empty());
}
