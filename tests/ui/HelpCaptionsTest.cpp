// The help tells the truth about the window: every control caption a help text
// quotes is the caption of a widget, and on the tab the text names.
//
// How the help quotes: a caption of a control, tab, group, window or menu item
// stands in double quotes, exactly as the window shows it ("Læs navne-text fil");
// `"X" på fanen "Y"` says X is on tab Y. Anything else - an example value, a
// text of a printout or a message - stands in single quotes or none. The first
// line of a topic is its fixed title and is not read.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <memory>

#include "ScriptedDesktop.h"
#include "core/Application.h"
#include "core/HelpTexts.h"
#include "ui/TForm_Main.h"

using namespace turnova;

namespace {

struct Quote {
  QString caption;
  QString tab;         // the tab the text names for it, or empty
  bool isTab = false;  // the text calls it a tab ("fanen "X"")
};

// A quote opens at a double quote that starts a word and closes at the first
// later double quote that ends a word and leaves the quotes between them
// paired, so a caption holding quotes ("Tilføj "Vinder Kupon"") is one quote.
QList<Quote> quotesOf(const QString& text) {
  QList<Quote> quotes;
  const auto endsWord = [&](qsizetype at) {
    return at + 1 >= text.size() || !text[at + 1].isLetterOrNumber();
  };
  qsizetype at = 0;
  while ((at = text.indexOf(u'"', at)) >= 0) {
    if (at > 0 && text[at - 1].isLetterOrNumber()) {
      ++at;
      continue;
    }
    qsizetype close = -1;
    int inner = 0;
    for (qsizetype i = at + 1; i < text.size() && text[i] != u'\n'; ++i) {
      if (text[i] != u'"') continue;
      if (endsWord(i) && inner % 2 == 0) {
        close = i;
        break;
      }
      ++inner;
    }
    if (close < 0) break;
    Quote quote;
    quote.caption = text.mid(at + 1, close - at - 1);
    quote.isTab = text.left(at).endsWith(QStringLiteral("fanen "));
    static const QRegularExpression onTab(QStringLiteral("^\\s+på\\s+fanen\\s+\"([^\"]+)\""));
    const QRegularExpressionMatch match = onTab.match(text.mid(close + 1));
    if (match.hasMatch()) quote.tab = match.captured(1);
    quotes.append(quote);
    at = close + 1;
  }
  return quotes;
}

// A caption as the help would write it in a sentence: no accelerator marks,
// and blanks at the ends, runs of blanks and a closing colon not counted
// (the group " Pulje størrelse: " is "Pulje størrelse").
QString plain(QString text) {
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(u'&');
  text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  text = text.simplified();
  if (text.endsWith(u':')) text.chop(1);
  return text.trimmed();
}

// Every caption a widget shows: buttons, check boxes, labels, group boxes,
// tab titles, combo box items, column headers, window titles and menu items.
QSet<QString> captionsOf(QWidget* widget) {
  QSet<QString> texts;
  const auto add = [&](const QString& text) {
    if (!plain(text).isEmpty()) texts.insert(plain(text));
  };
  const auto addOne = [&](QWidget* w) {
    if (auto* button = qobject_cast<QAbstractButton*>(w)) add(button->text());
    if (auto* label = qobject_cast<QLabel*>(w)) add(label->text());
    if (auto* group = qobject_cast<QGroupBox*>(w)) add(group->title());
    if (auto* tabs = qobject_cast<QTabWidget*>(w))
      for (int i = 0; i < tabs->count(); ++i) add(tabs->tabText(i));
    if (auto* combo = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < combo->count(); ++i) add(combo->itemText(i));
    if (auto* view = qobject_cast<QAbstractItemView*>(w); view != nullptr && view->model() != nullptr)
      for (int i = 0; i < view->model()->columnCount(); ++i)
        add(view->model()->headerData(i, Qt::Horizontal).toString());
    if (w->isWindow()) add(w->windowTitle());
    for (QAction* action : w->actions()) add(action->text());
  };
  addOne(widget);
  for (QWidget* w : widget->findChildren<QWidget*>()) addOne(w);
  for (QAction* action : widget->findChildren<QAction*>()) add(action->text());
  return texts;
}

}  // namespace

class HelpCaptionsTest : public QObject {
  Q_OBJECT

 private slots:
  void quotesAreReadAsTheHelpWritesThem() {
    const QList<Quote> quotes = quotesOf(QString::fromUtf8(
        "Klik \"Print\" på fanen \"Print\" og \"Indsæt ny tom linje (\"spillerpar\")\": ét par.\n"
        "Med \"Tilføj \"Vinder Kupon\"\" markeret; 'M1K5' og \"Hjælp\"'s tekst."));
    QCOMPARE(quotes.size(), 5);
    QCOMPARE(quotes[0].caption, QStringLiteral("Print"));
    QCOMPARE(quotes[0].tab, QStringLiteral("Print"));
    QVERIFY(quotes[1].isTab);
    QCOMPARE(quotes[2].caption, QString::fromUtf8("Indsæt ny tom linje (\"spillerpar\")"));
    QCOMPARE(quotes[2].tab, QString());
    QCOMPARE(quotes[3].caption, QString::fromUtf8("Tilføj \"Vinder Kupon\""));
    QCOMPARE(quotes[4].caption, QString::fromUtf8("Hjælp"));
  }

  void everyQuotedCaptionIsAControlOfTheWindow() {
    test::ScriptedDesktop desktop;
    Application app(desktop);
    ui::TForm_Main window(app, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    QVERIFY(tabs != nullptr);

    // The captions of a fresh window and of one with a tournament whose
    // registration was edited (the read button then reads "Gendan puljer")
    // and whose file series runs.
    QMap<QString, QSet<QString>> onTab;
    QSet<QString> anywhere;
    const auto collect = [&] {
      for (int i = 0; i < tabs->count(); ++i) onTab[plain(tabs->tabText(i))] += captionsOf(tabs->widget(i));
      anywhere += captionsOf(&window);
    };
    collect();
    desktop.chooseFile(std::filesystem::path(TURNOVA_EXAMPLES) / "par-utf8-bom.txt");
    window.findChild<QAbstractButton*>(QStringLiteral("Button_ReadTextFile"))->click();
    auto* grid = window.findChild<QAbstractItemView*>(QStringLiteral("StringGrid_Tilmelding"));
    tabs->setCurrentIndex(1);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(9, 1)).center());
    window.findChild<QAbstractButton*>(QStringLiteral("Button_EditRaekke"))->click();
    window.findChild<QAbstractButton*>(QStringLiteral("Button_RykRaekkeOp"))->click();
    // A running file series gives its window the other face.
    QTemporaryDir folder;
    desktop.chooseFile(std::filesystem::path(folder.path().toStdString()) / "Pokal");
    desktop.answer(Answer::Ok);  // "… er skrevet ok."
    window.findChild<QAbstractButton*>(QStringLiteral("Button_AutoIncr_TrmFile"))->click();
    window.findChild<QAbstractButton*>(QStringLiteral("Button_Continue"))->click();
    collect();
    QVERIFY(anywhere.contains(QStringLiteral("Gendan puljer")));
    QVERIFY(anywhere.contains(QStringLiteral("Skriv til næste Trm-fil")));
    // The buttons of the program's questions.
    for (const char* button : {"OK", "Annuller", "Ja", "Nej"}) anywhere.insert(QString::fromUtf8(button));

    QStringList wrong;
    for (int topic = 0; topic < kHelpTopicCount; ++topic) {
      const QString text = QString::fromUtf8(helpTextSource(topic));
      for (const Quote& quote : quotesOf(text.mid(text.indexOf(u'\n') + 1))) {
        const QString caption = plain(quote.caption);
        if (quote.isTab) {
          if (!onTab.contains(caption)) wrong << QStringLiteral("%1: fanen \"%2\"").arg(topic).arg(caption);
        } else if (!quote.tab.isEmpty()) {
          if (!onTab.value(plain(quote.tab)).contains(caption))
            wrong << QStringLiteral("%1: \"%2\" på fanen \"%3\"").arg(topic).arg(caption, quote.tab);
        } else if (!anywhere.contains(caption)) {
          wrong << QStringLiteral("%1: \"%2\"").arg(topic).arg(caption);
        }
      }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("\n") + wrong.join(u'\n')));
    for (const std::string& problem : desktop.problems()) QFAIL(problem.c_str());
  }
};

QTEST_MAIN(HelpCaptionsTest)
#include "HelpCaptionsTest.moc"
