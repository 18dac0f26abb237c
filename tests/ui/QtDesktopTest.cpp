/*
 * Checks the Qt side of the desktop layer: list-style file filters turned into Qt filters, Danish
 * texts in Qt's own widgets, UTF-8 path conversion, message boxes and the information window. The
 * message-box test arms a zero-delay timer before each blocking messageBox call. The timer's
 * lambda then runs inside the box's modal loop, records the title, text and buttons into the
 * shared fields and presses the wanted button.
 */
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ui/DanishTranslation.h"
#include "ui/InfoTextWindow.h"
#include "ui/QtDesktop.h"
#include "ui/QtText.h"

using namespace turnova;

namespace {
// Decodes a UTF-8 literal so Danish letters compare correctly against QString results.
QString u(const char* utf8) {
  return QString::fromUtf8(utf8);
}
}  // namespace

class QtDesktopTest : public QObject {
  Q_OBJECT

  // Presses the button with `text` on the message box that opens next and
  // remembers what the box showed.
  void pressOnNextBox(const QString& text) {
    // A zero-delay single shot fires only once the event loop runs, which here is the modal loop
    // of the box that messageBox opens. If no QMessageBox is the active modal widget, nothing is
    // recorded or pressed.
    QTimer::singleShot(0, this, [this, text] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      shownTitle = box->windowTitle();
      shownText = box->text();
      shownButtons.clear();
      for (QAbstractButton* b : box->buttons()) shownButtons << b->text();
      for (QAbstractButton* b : box->buttons()) {
        if (b->text() == text) b->click();
      }
    });
  }
  // Each successful press overwrites these fields. If no box was found, they keep the values from
  // the previous press.
  QString shownTitle, shownText;
  QStringList shownButtons;

 private slots:
  void dialogFiltersBecomeQtFilters() {
    // Pipe-separated description|pattern pairs become Qt filters joined by ";;". A description
    // that already holds its pattern is kept as is, and "TRM filer|*.trm" gains " (*.trm)". An
    // empty input gives a null QString.
    QCOMPARE(ui::qtFileFilter("Text filer (*.txt)|*.txt|Alle filer (*.*)|*.*"),
             u("Text filer (*.txt);;Alle filer (*.*)"));
    QCOMPARE(ui::qtFileFilter("TRM filer|*.trm"), u("TRM filer (*.trm)"));
    QCOMPARE(ui::qtFileFilter(""), QString());
  }

  // Qt's own dialogs and menus speak Danish, whatever the machine's language.
  void qtTextsAreDanish() {
    // The widgets below are built after the install, so their texts come from the Danish
    // translation.
    QVERIFY(ui::installDanishTranslation(*qApp));
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    // Mnemonic '&' markers are removed so only the visible words are compared.
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), u("Annuller"));

    QFileDialog dialog;
    // The non-native dialog builds Qt's own widget tree, which is where the label named
    // fileNameLabel exists.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* fileNameLabel = dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
    QVERIFY(fileNameLabel != nullptr);
    QCOMPARE(fileNameLabel->text().remove(QLatin1Char('&')), u("Filnavn:"));

    QLineEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList actions;
    for (QAction* a : menu->actions()) {
      // The part before a tab is the action name; anything after it is the shortcut and is
      // dropped.
      if (!a->isSeparator()) actions << a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    }
    QCOMPARE(actions.first(), u("Fortryd"));
    QCOMPARE(actions.last(), u("Markér alt"));
    QCOMPARE(QLocale().language(), QLocale::Danish);
  }

  // A folder or file name with æøå keeps its letters both ways, whatever the
  // platform's narrow encoding.
  void pathsCrossAsUtf8() {
    const QString name = u("/tmp/Stævner/Årø Kroket.trm");
    const std::filesystem::path path = ui::pathFromQ(name);
    QCOMPARE(path.u8string(), std::u8string(u8"/tmp/Stævner/Årø Kroket.trm"));
    QCOMPARE(ui::pathToQ(path), name);
  }

  void messageBoxesHaveDanishButtonsAndGiveTheAnswer() {
    ui::QtDesktop desktop;
    pressOnNextBox(u("Annuller"));
    QCOMPARE(desktop.messageBox("Sl\xE6t?\r\nLinje 2", "Advarsel mod funktion! ", Buttons::OkCancel),
             Answer::Cancel);
    QCOMPARE(shownTitle, u("Advarsel mod funktion! "));
    QCOMPARE(shownText, u("Slæt?\nLinje 2"));
    QCOMPARE(shownButtons, (QStringList{u("OK"), u("Annuller")}));

    pressOnNextBox(u("Ja"));
    QCOMPARE(desktop.messageBox("?", "Gem", Buttons::YesNo), Answer::Yes);
    QCOMPARE(shownButtons, (QStringList{u("Ja"), u("Nej")}));

    pressOnNextBox(u("OK"));
    // An empty caption makes the box use the title "Turnova".
    QCOMPARE(desktop.messageBox("Besked", "", Buttons::Ok), Answer::Ok);
    QCOMPARE(shownTitle, u("Turnova"));
  }

  void informationGoesToTheInformationWindow() {
    QWidget parent;
    ui::QtDesktop desktop;
    // The parent window is set before showInformation, which then shows the text in the
    // InfoTextWindow rather than a message box.
    desktop.setParentWindow(&parent);
    desktop.showInformation("Hj\xE6lpetekst", "Linje 1\r\nLinje 2");
    ui::InfoTextWindow* info = desktop.infoWindow();
    QVERIFY(info->isVisible());
    QCOMPARE(info->windowTitle(), u("Hjælpetekst"));
    QCOMPARE(info->text(), u("Linje 1\nLinje 2"));
    // The window's own Button_Close hides it without destroying it, so isVisible can still be
    // asked.
    info->findChild<QPushButton*>(QStringLiteral("Button_Close"))->click();
    QVERIFY(!info->isVisible());
  }
};

QTEST_MAIN(QtDesktopTest)
#include "QtDesktopTest.moc"
