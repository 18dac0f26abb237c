/*
 * ConsoleDesktop stands in for the window system without ever waiting: it writes messages to the
 * stream it is given, as "caption: text" or the text alone, with the Latin-1 byte E6 turned into
 * the UTF-8 pair C3 A6 and CRLF into LF. Its policy fixes every answer, Cancel or No when
 * declining and Ok or Yes when accepting; file dialogs return only a queued path, and singleShot
 * runs the callback at once.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/ConsoleDesktop.h"

using namespace turnova;

TEST(ConsoleDesktop, PrintsCaptionAndTextInUtf8AndAnswersByPolicy) {
  std::ostringstream err;
  ConsoleDesktop decline(err, ConsoleDesktop::Policy::Decline);
  EXPECT_EQ(decline.messageBox("Sl\xE6t?\r\nLinje 2", "Advarsel", Buttons::OkCancel), Answer::Cancel);
  EXPECT_EQ(decline.messageBox("Nej?", "", Buttons::YesNo), Answer::No);
  decline.showInformation("Hj\xE6lpetekst", "Tekst");
  EXPECT_EQ(err.str(), "Advarsel: Sl\xC3\xA6t?\nLinje 2\nNej?\nHj\xC3\xA6lpetekst: Tekst\n");

  ConsoleDesktop accept(err, ConsoleDesktop::Policy::Accept);
  EXPECT_EQ(accept.messageBox("?", "", Buttons::OkCancel), Answer::Ok);
  EXPECT_EQ(accept.messageBox("?", "", Buttons::YesNo), Answer::Yes);
}

TEST(ConsoleDesktop, NeverWaits) {
  std::ostringstream err;
  ConsoleDesktop desktop(err);
  EXPECT_FALSE(desktop.openFileDialog({}));
  desktop.queueOpenFile("navne.txt");
  EXPECT_EQ(desktop.openFileDialog({}), std::filesystem::path("navne.txt"));
  EXPECT_FALSE(desktop.saveFileDialog({}));
  EXPECT_FALSE(desktop.folderDialog("", {}));
  bool fired = false;
  desktop.singleShot(200, [&] { fired = true; });
  EXPECT_TRUE(fired);
}
