// The print size window and the print commands of the main window, made as the start-up
// makes them.
#include "geometry/dialogs/druckgroesse_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/mainwindow/anschluss/drucken.h"
#include "geometry/mainwindow/anschluss/oeffnen.h"
#include "geometry/mainwindow/anschluss/optionen.h"
#include "geometry/mainwindow/kontextmenue/kontextmenue.h"
#include "geometry/mainwindow/fenster/hauptfenster.h"
#include "geometry/mainwindow/fenster/layout.h"
#include "geometry/mainwindow/fenster/start.h"
#include "platform/gui/auf_ab_knopf.h"
#include "platform/gui/bildschirm.h"
#include "platform/gui/dialog_antworten.h"
#include "platform/kern/ordner.h"
#include "platform/gui/qt_hilfen.h"
#include "platform/kern/text_1252.h"
#include "platform/kern/warten.h"

namespace zirko {
namespace {

// Builds the main window and the print size dialog (TForm32) in a temporary folder, with a fixed
// pointer position, a fixed screen size and a wait factor of 0.05; d points to the dialog as the
// main window finds it by name.
class Druckgroesse : public ::testing::Test {
 protected:
  QTemporaryDir ordner;
  std::unique_ptr<TForm1> form;
  TForm32* d = nullptr;

  // The folder roots and start values are set before TForm1 is built, and bild_init gets "/INI="
  // with the temporary folder, so the settings are read from that folder. The main window must be
  // active before a test starts, because the tests open the dialog by activating it.
  void SetUp() override {
    warten_zeitfaktor_setzen(0.05);
    zeiger_position_setzen(QPoint(200, 150));
    bildschirm_groesse_setzen(QSize(400, 330));
    ordner_wurzeln_setzen(ordner.path().toStdString(), ordner.path().toStdString());
    startwerte_setzen();
    form = std::make_unique<TForm1>();
    ASSERT_TRUE(form->bild_init({"/INI=" + ordner.path().toStdString()}));
    druckgroesse_dialog_erzeugen(*form);
    oeffner_anschliessen(*form);
    optionen_anschliessen(*form, optionen_familien());
    druck_befehle_anschliessen(*form);
    d = dynamic_cast<TForm32*>(form->fenster("TForm32"));
    ASSERT_NE(d, nullptr);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  // The form is destroyed first, and only then are the drawing surface released and the global
  // overrides set back (empty roots, no screen or pointer override, factor 1.0), so the next test
  // starts from the defaults.
  void TearDown() override {
    form.reset();
    zeichenflaeche_freigeben();
    ordner_wurzeln_setzen("", "");
    bildschirm_groesse_setzen(std::nullopt);
    zeiger_position_setzen(std::nullopt);
    warten_zeitfaktor_setzen(1.0);
  }

  // Shows the widget if it is hidden, then waits until the application's focus window is this
  // widget's window handle; activating the dialog is what loads its fields from the settings.
  static void aktivieren(QWidget& w) {
    if (!w.isVisible()) w.show();
    w.activateWindow();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == w.windowHandle(); }));
  }
  // The window shown and active, its fields loaded from the settings.
  void oeffnen() { aktivieren(*d); }
  // Activating the main window deactivates the dialog, and activating the dialog again reloads its
  // fields, so any text typed but not taken over is lost.
  void verlassen_und_zurueck() {
    aktivieren(*form);
    aktivieren(*d);
  }
  // The field is cleared with Backspace and the text is typed key by key, so every character
  // passes the field's key filter, unlike setText. An empty text leaves the field empty.
  static void eintippen(QLineEdit* feld, const char* text) {
    feld->setFocus();
    feld->selectAll();
    QTest::keyClick(feld, Qt::Key_Backspace);
    QTest::keyClicks(feld, text);
  }
  // The text is converted to 1252 bytes so it can be compared with literals written as \xF6, \xDF
  // and \xE4.
  std::string menuetext() const {
    return nach_1252(form->menuepunkt("druck_groesse")->text());
  }
};

TEST_F(Druckgroesse, OkKlemmtUndSetztVorgaben) {
  struct fall {
    const char *faktor, *bild, *papier;
    std::int32_t prozent;
    double laenge_bild, laenge_papier;
  };
  // The values are clamped on taking over: the percentage to 10..100 and both lengths to 0.1..10;
  // empty fields give 100 and 1.0. For example "5" becomes 10, "150" becomes 100, "0.05" becomes
  // 0.1 and "12" becomes 10.
  const fall faelle[] = {
      {"5", "0.05", "12", 10, 0.1, 10},
      {"150", "12", "0.05", 100, 10, 0.1},
      {"", "", "", 100, 1.0, 1.0},
      {"55", "2.5", "0.5", 55, 2.5, 0.5},
  };
  for (const fall& f : faelle) {
    // The dialog is opened again in every round, because uebernehmen hides it.
    oeffnen();
    d->s_faktor->setText(f.faktor);
    d->s_bild_einheit->setText(f.bild);
    d->s_druck_einheit->setText(f.papier);
    d->uebernehmen();
    const einstellungen_zustand& e = einstellungen();
    EXPECT_EQ(e.druck_prozent, f.prozent) << f.faktor;
    EXPECT_DOUBLE_EQ(e.druck_laenge_bild, f.laenge_bild) << f.bild;
    EXPECT_DOUBLE_EQ(e.druck_laenge_papier, f.laenge_papier) << f.papier;
    EXPECT_FALSE(d->isVisible());
  }
}

// The flat "O&K" takes no focus: the emptied field is read as it stands (20). Enter first
// moves the focus on, the field left behind gets its design text back (30), and only then
// the values are taken over.
TEST_F(Druckgroesse, LeererObererRandKlickOderEnter) {
  oeffnen();
  eintippen(d->s_ob_rand, "");
  QTest::mouseClick(d->ok_knopf, Qt::LeftButton);
  EXPECT_EQ(einstellungen().druckrand_oben, 20);
  EXPECT_FALSE(d->isVisible());

  oeffnen();
  eintippen(d->s_ob_rand, "");
  QTest::keyClick(d->s_ob_rand, Qt::Key_Return);
  EXPECT_EQ(einstellungen().druckrand_oben, 30);
  EXPECT_FALSE(d->isVisible());

  // Neither button can take the focus, so clicking them does not make the edited field lose focus
  // and does not restore its design text.
  EXPECT_EQ(d->ok_knopf->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(d->abbruch_knopf->focusPolicy(), Qt::NoFocus);
}

TEST_F(Druckgroesse, MenuetextNachOk) {
  oeffnen();
  // Length mode sets druckmodus to 2, and the caption shows image length and paper length: "1"
  // becomes "1.0" and "2.5" stays "2.5", followed by "cm".
  QTest::mouseClick(d->laengen_knopf, Qt::LeftButton);
  d->s_bild_einheit->setText("1");
  d->s_druck_einheit->setText("2.5");
  d->uebernehmen();
  EXPECT_EQ(einstellungen().druckmodus, 2);
  EXPECT_EQ(menuetext(), "Druckgr\xF6\xDF" "e w\xE4hlen (1.0->2.5cm)");

  oeffnen();
  QTest::mouseClick(d->abs_knopf, Qt::LeftButton);
  d->s_faktor->setText("75");
  d->uebernehmen();
  EXPECT_EQ(einstellungen().druckmodus, 1);
  EXPECT_EQ(menuetext(), "Druckgr\xF6\xDF" "e w\xE4hlen (75%)");

  // "schli&eßen" reads nothing and leaves the caption.
  oeffnen();
  d->s_faktor->setText("30");
  // Cancelling keeps the 75 taken over in the round before; the 30 typed into the field is
  // dropped.
  QTest::mouseClick(d->abbruch_knopf, Qt::LeftButton);
  EXPECT_EQ(einstellungen().druck_prozent, 75);
  EXPECT_EQ(menuetext(), "Druckgr\xF6\xDF" "e w\xE4hlen (75%)");
}

TEST_F(Druckgroesse, AufAbUndFeldGehenGleich) {
  oeffnen();
  d->s_faktor->setText("98");
  // The up arrow stops at 100 (98, 99, 100, 100, 100), and the down arrow stops at 10 (12, 11, 10,
  // 10, 10).
  for (int i = 0; i < 4; ++i) QTest::mouseClick(d->knopf->hoch_pfeil(), Qt::LeftButton);
  EXPECT_EQ(d->s_faktor->text(), "100");
  d->s_faktor->setText("12");
  for (int i = 0; i < 4; ++i) QTest::mouseClick(d->knopf->runter_pfeil(), Qt::LeftButton);
  EXPECT_EQ(d->s_faktor->text(), "10");
  eintippen(d->s_faktor, "55");
  // Typing into the field moves the up/down button's position to the same value.
  EXPECT_EQ(d->knopf->position(), 55);
}

TEST_F(Druckgroesse, AktivierungLaedtDieEinstellungen) {
  einstellungen_zustand& e = einstellungen();
  e.druck_prozent = 3;
  e.druck_laenge_bild = 1;
  e.druck_laenge_papier = 40;
  e.druckmodus = 2;
  e.druckrand_links = -5;
  e.druckrand_oben = 130;
  // Values outside their ranges are clamped when the window opens: 3 becomes 10, 40 becomes 10.00,
  // -5 becomes 0 and 130 becomes 100. Lengths are shown with two decimals. Mode 2 enables the
  // length fields, disables the factor field, shows Image1 and puts the focus on the image field.
  oeffnen();
  EXPECT_EQ(d->s_faktor->text(), "10");
  EXPECT_EQ(d->knopf->position(), 10);
  EXPECT_EQ(d->s_bild_einheit->text(), "1.00");
  EXPECT_EQ(d->s_druck_einheit->text(), "10.00");
  EXPECT_TRUE(d->laengen_knopf->isChecked());
  EXPECT_TRUE(d->s_bild_einheit->isEnabled());
  EXPECT_FALSE(d->s_faktor->isEnabled());
  EXPECT_TRUE(d->Image1->isVisibleTo(d));
  EXPECT_FALSE(d->Image2->isVisibleTo(d));
  EXPECT_EQ(QApplication::focusWidget(), d->s_bild_einheit);
  EXPECT_EQ(d->s_li_rand->text(), "0");
  EXPECT_EQ(d->s_ob_rand->text(), "100");

  // Typed but not taken over: gone once the window has been left and entered again.
  eintippen(d->s_druck_einheit, "7");
  verlassen_und_zurueck();
  EXPECT_EQ(d->s_druck_einheit->text(), "10.00");
  d->close();
}

TEST_F(Druckgroesse, SchliessenKlemmtNochEinmal) {
  oeffnen();
  einstellungen_zustand& e = einstellungen();
  e.druck_prozent = 500;
  e.druck_laenge_bild = 0;
  e.druck_laenge_papier = 11;
  e.druckrand_links = 101;
  e.druckrand_oben = -1;
  // zurueck clamps the settings again even when they changed while the window was open: 500
  // becomes 100, 0 becomes 0.1, 11 becomes 10, 101 becomes 100 and -1 becomes 0.
  d->zurueck();
  EXPECT_EQ(e.druck_prozent, 100);
  EXPECT_DOUBLE_EQ(e.druck_laenge_bild, 0.1);
  EXPECT_DOUBLE_EQ(e.druck_laenge_papier, 10);
  EXPECT_EQ(e.druckrand_links, 100);
  EXPECT_EQ(e.druckrand_oben, 0);
}

TEST_F(Druckgroesse, FilterUndLaengen) {
  oeffnen();
  struct fall {
    QLineEdit* feld;
    const char* getippt;
    const char* ergebnis;
  };
  QTest::mouseClick(d->laengen_knopf, Qt::LeftButton);
  // The margin fields take digits only and refuse the point, so "7.5" becomes "75". The length
  // fields take one point and turn a comma into a point; they refuse '-' and letters, and their 6
  // characters include the point.
  const fall faelle[] = {
      {d->s_li_rand, "1a2,-34", "123"},        // digits only, 3 characters
      {d->s_ob_rand, "7.5", "75"},
      {d->s_bild_einheit, "1,25", "1.25"},     // a comma becomes a point
      {d->s_druck_einheit, "-2e,123456", "2.1234"},  // 6 characters, the point counted
  };
  for (const fall& f : faelle) {
    eintippen(f.feld, f.getippt);
    EXPECT_EQ(f.feld->text(), QString(f.ergebnis)) << f.getippt;
  }
  // Backspace passes.
  QTest::keyClick(d->s_druck_einheit, Qt::Key_Backspace);
  EXPECT_EQ(d->s_druck_einheit->text(), "2.123");

  // wandle_1 lets only digits and backspace through and returns 0 for every other character tried
  // here. wandle_2 maps both comma and point to a point.
  for (char16_t c : {u'\r', char16_t(0x1B), u'a', u'-', u',', char16_t(0x16)})
    EXPECT_EQ(TForm32::wandle_1(c), 0) << int(c);
  EXPECT_EQ(TForm32::wandle_1(u'7'), u'7');
  EXPECT_EQ(TForm32::wandle_1(u'\b'), u'\b');
  EXPECT_EQ(TForm32::wandle_2(u','), u'.');
  EXPECT_EQ(TForm32::wandle_2(u'.'), u'.');
  EXPECT_EQ(TForm32::wandle_2(u'-'), 0);
  EXPECT_EQ(TForm32::wandle_2(u'\r'), 0);
  d->close();
}

TEST_F(Druckgroesse, VerlassenesFeldBekommtSeinenEntwurfstext) {
  oeffnen();
  QTest::mouseClick(d->laengen_knopf, Qt::LeftButton);
  struct fall {
    QLineEdit* feld;
    const char* entwurf;
  };
  for (const fall& f : {fall{d->s_bild_einheit, "1.0"}, fall{d->s_druck_einheit, "1.0"},
                        fall{d->s_li_rand, "20"}, fall{d->s_ob_rand, "30"}}) {
    // Down moves the focus on, and the emptied field gets its design text back.
    eintippen(f.feld, "");
    QTest::keyClick(f.feld, Qt::Key_Down);
    EXPECT_NE(QApplication::focusWidget(), f.feld);
    EXPECT_EQ(f.feld->text(), QString(f.entwurf));
  }
  // A field that reads keeps its text; "." alone does not read.
  eintippen(d->s_bild_einheit, "2.");
  QTest::keyClick(d->s_bild_einheit, Qt::Key_Up);
  EXPECT_EQ(d->s_bild_einheit->text(), "2.");
  eintippen(d->s_bild_einheit, ".");
  QTest::keyClick(d->s_bild_einheit, Qt::Key_Down);
  EXPECT_EQ(d->s_bild_einheit->text(), "1.0");

  QTest::mouseClick(d->abs_knopf, Qt::LeftButton);
  eintippen(d->s_faktor, "");
  QTest::keyClick(d->s_faktor, Qt::Key_Down);
  EXPECT_EQ(d->s_faktor->text(), "100");

  // Esc leaves without reading.
  eintippen(d->s_faktor, "44");
  QTest::keyClick(d->s_faktor, Qt::Key_Escape);
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(einstellungen().druck_prozent, 100);
}

TEST_F(Druckgroesse, MenuepunktSchaltetUndVerschiebenMerktDenVersatz) {
  QAction* punkt = form->menuepunkt("druck_groesse");
  ASSERT_NE(punkt, nullptr);
  // The menu item toggles the dialog: the first trigger shows it, the second hides it.
  punkt->trigger();
  EXPECT_TRUE(d->isVisible());
  EXPECT_TRUE(d->windowFlags() & Qt::Tool);
  // Above the main window as its transient; not above every window, so that a window the
  // program brings to the front can come above it.
  EXPECT_EQ(d->parentWidget(), form.get());
  EXPECT_FALSE(d->windowFlags() & Qt::WindowStaysOnTopHint);
  d->move(form->x() + 7, form->y() + 9);
  // The move event must be handled before the offset is read; the offset is stored relative to the
  // main window in the row kept for "TForm32".
  QCoreApplication::processEvents();
  ASSERT_GE(dialog_zeile("TForm32"), 0);
  EXPECT_EQ(dialog_versatz()[dialog_zeile("TForm32")],
            (dialog_versatz_werte{d->x() - form->x(), d->y() - form->y()}));
  punkt->trigger();
  EXPECT_FALSE(d->isVisible());
}

TEST_F(Druckgroesse, DruckbefehleDesHauptfensters) {
  QAction* drucken = form->menuepunkt("drucken1");
  QAction* einrichten = form->menuepunkt("drucker_einstellungen");
  QAbstractButton* knopf = form->knopf("drucken_knopf");
  ASSERT_NE(drucken, nullptr);
  ASSERT_NE(einrichten, nullptr);
  ASSERT_NE(knopf, nullptr);
  EXPECT_EQ(nach_1252(drucken->text()), "d&rucken");
  EXPECT_EQ(nach_1252(knopf->toolTip()), "Grafikbereich drucken");

  const std::string pdf = ordner.filePath("zeichnung.pdf").toStdString();
  // The script answers the next dialogs in order: the first print goes to the PDF path, the second
  // print is cancelled, then page setup. fragen records each dialog that was asked.
  dialog_antworten::skript s;
  s.drucken(pdf).abbrechen().seite_einrichten();
  drucken->trigger();
  QFile f(QString::fromStdString(pdf));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.read(4).startsWith("%PDF"));
  EXPECT_EQ(form->fuss->text(0), " Status: ok");

  form->fuss->text_setzen(0, "x");
  QTest::mouseClick(knopf, Qt::LeftButton);  // cancelled
  // A cancelled print leaves the status text as it was.
  EXPECT_EQ(form->fuss->text(0), "x");

  einrichten->trigger();
  ASSERT_EQ(s.fragen.size(), 3u);
  EXPECT_EQ(s.fragen[0].was, dialog_antworten::art::drucken);
  EXPECT_EQ(s.fragen[1].was, dialog_antworten::art::drucken);
  EXPECT_EQ(s.fragen[2].was, dialog_antworten::art::seite);
}

}  // namespace
}  // namespace zirko
