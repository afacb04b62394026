/*
 * These tests cover how the main window opens its tool windows and dialogs: the edit menu of list
 * editors, F1 toggling the help, a modal personalisation dialog on a right press of the toolbar,
 * the print size caption, the calculator button, dialog offsets stored after a move, the default
 * window size, the text tool dialog and letter labels for points. The fixture builds the main
 * window with this part's dialogs and registers plain widgets under the class names of the point
 * list, help and personalisation windows. It then wires the openers and options and waits until
 * the main window is active. Tests look windows up by class name through form->fenster and actions
 * through menuepunkt.
 */
#include "common/gui/kalkulo_fenster.h"
#include "geometry/dialogs/linienstil_dialog.h"
#include "geometry/dialogs/text_dialog.h"
#include "geometry/dialogs/wert_dialog.h"
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/mainwindow/anschluss/oeffnen.h"
#include "geometry/mainwindow/anschluss/optionen.h"
#include "geometry/mainwindow/kontextmenue/kontextmenue.h"
#include "geometry/mainwindow/fenster/hauptfenster.h"
#include "geometry/mainwindow/fenster/layout.h"
#include "geometry/objects/punkt.h"
#include "platform/kern/ordner.h"
#include "platform/gui/qt_hilfen.h"
#include "platform/kern/text_1252.h"
#include "platform/kern/warten.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace zirko {
namespace {

// A main window made as the start-up makes it, with the windows of this part and plain
// stand-ins for the windows other parts build.
class Oeffner : public ::testing::Test {
 protected:
  QTemporaryDir ordner;
  std::unique_ptr<TForm1> form;
  QWidget* punktliste = nullptr;
  QWidget* hilfe = nullptr;
  QDialog* personalisierung = nullptr;

  void SetUp() override {
    warten_zeitfaktor_setzen(0.05);
    // The pointer position is fixed at (200, 150) for the test; TearDown clears it again with
    // std::nullopt.
    zeiger_position_setzen(QPoint(200, 150));
    ordner_wurzeln_setzen(ordner.path().toStdString(), ordner.path().toStdString());
    startwerte_setzen();
    form = std::make_unique<TForm1>();
    ASSERT_TRUE(form->bild_init({"/INI=" + ordner.path().toStdString()}));
    // Each creator builds one dialog on the main window, and all of them are made before the
    // openers are wired below.
    for (auto* erzeugen : {punktstil_dialog_erzeugen, kalkulo_erzeugen, text_dialog_erzeugen,
                           beschriftung_dialog_erzeugen, linienstil_dialog_erzeugen,
                           koordinaten_dialog_erzeugen, wert_dialog_erzeugen,
                           textrahmen_dialog_erzeugen})
      erzeugen(*form);
    // Plain tool widgets are registered under the point list and help class names, so the openers
    // have a window to show and the tests can check its visibility.
    punktliste = new QWidget(form.get(), Qt::Tool);
    form->fenster_eintragen("TForm15", punktliste);
    hilfe = new QWidget(form.get(), Qt::Tool);
    form->fenster_eintragen("TForm90", hilfe);
    // A QDialog is registered under "TForm97" so that a test can check it is shown modally.
    personalisierung = new QDialog(form.get());
    form->fenster_eintragen("TForm97", personalisierung);
    oeffner_anschliessen(*form);
    optionen_anschliessen(*form, optionen_familien());
    form->show();
    form->activateWindow();
    // Key and focus tests need an active main window, so setup stops here if activation never
    // arrives.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  void TearDown() override {
    form.reset();
    zeiger_position_setzen(std::nullopt);
    warten_zeitfaktor_setzen(1.0);
  }

  template <class D>
  D* fenster(const char* klasse) {
    // This returns null when no window is registered under the class or when the window has
    // another type.
    return dynamic_cast<D*>(form->fenster(klasse));
  }
  static void aktivieren(QWidget& w) {
    if (!w.isVisible()) w.show();
    w.activateWindow();
    // This waits until the window system reports the widget's window as focused, because
    // activateWindow only requests activation.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == w.windowHandle(); }));
  }
};

TEST_F(Oeffner, ListEditorEndsTheToolThenShowsThenRaises) {
  auto& e = einstellungen();
  // The point tool is marked active to check that opening the list ends it.
  e.punkt_vorgaben.werkzeug_aktiv = true;
  QAction* a = form->menuepunkt("punkt_liste_zeigen");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->text(), "&Punkt-Liste");
  a->trigger();
  EXPECT_FALSE(e.punkt_vorgaben.werkzeug_aktiv);
  EXPECT_TRUE(punktliste->isVisible());
  a->trigger();  // open already: stays open
  EXPECT_TRUE(punktliste->isVisible());
  // The 22 items lie between undo and "lösc&hen".
  const QList<QAction*> b = form->bearbeiten_menu->actions();
  EXPECT_EQ(b.front(), form->rueckgaengig1);
  EXPECT_EQ(b.back(), form->loeschen1);
  int eintraege = 0;
  for (QAction* x : b)
    if (!x->isSeparator()) ++eintraege;
  // There are 24 items that are not separators: undo, the 22 list items and delete.
  EXPECT_EQ(eintraege, 24);
  // A window not built yet: the item does nothing.
  form->menuepunkt("KreisListe1Click")->trigger();
}

// "&Bearbeiten" top to bottom as the user sees it ("-" a separator), and the window each
// list item opens.
TEST_F(Oeffner, EditMenuListsTheEditorsInTheirOrder) {
  struct zeile {
    const char* name;
    const char* caption;  // Windows-1252
    const char* klasse;
  };
  const zeile erwartet[] = {
      {"rueckgaengig1", "&r\xFC" "ckg\xE4ngig", nullptr},
      {"punkt_liste_zeigen", "&Punkt-Liste", "TForm15"},
      {"mittelpunkt_liste_zeigen", "&Mittelpunkt-Liste", "TForm16"},
      {"schnittpunkt_liste_zeigen", "Sch&nittpunkt-Liste", "TForm18"},
      {"Lotfusspunkt_liste_zeigen", "&Lotfusspunkt-Liste", "TForm17"},
      {"SpiegelpunktListe1Click", "Spiegelp&unkt-Liste", "TForm19"},
      {"-", "", nullptr},
      {"StreckenListe1Click", "&Strecken-Liste", "TForm20"},
      {"StrahlListe1Click", "S&trahl-Liste", "TForm21"},
      {"GeradenListe1Click", "&Geraden-Liste", "TForm22"},
      {"MittelsenkrechtenListe1Click", "M&ittelsenkrechten-Liste", "TForm23"},
      {"LotstreckenListe1Click", "Lotstr&ecken-Liste", "TForm24"},
      {"LotgeradenListe1Click", "L&otgeraden-Liste", "TForm25"},
      {"WinkelhalbierendenListeStrahl1Click", "&Winkelhalbierenden-Liste (Strahl)", "TForm26"},
      {"WinkelhalbierendenListeGerade1Click", "Winkelhalbieren&den-Liste (Gerade)", "TForm27"},
      {"SenkrechtenListe1Click", "Senkre&chten-Liste", "TForm28"},
      {"ParallelenListe1Click", "P&arallelen-Liste", "TForm29"},
      {"KreisListe1Click", "&Kreis-Liste", "TForm30"},
      {"WinkelstrahlListe1Click", "Winkelstrahl-Liste", "TForm37"},
      {"WinkelgeradenListe1Click", "Winkelgeraden-Liste", "TForm38"},
      {"-", "", nullptr},
      {"KurvenListe1Click", "Kur&ven-Liste", "TForm34"},
      {"textelemente_edit", "Te&xtelemente-Liste", "TForm31"},
      {"winkelelemente_edit", "Winkelan&zeigen-Liste", "TForm35"},
      {"laengen_elemente_edit", "L\xE4ngenanzeigen-Liste", "TForm36"},
      {"loeschen1", "l\xF6sc&hen", nullptr},
  };
  std::vector<std::string> soll, ist;
  for (const zeile& z : erwartet)
    soll.push_back((QString::fromLatin1(z.name) + " " + aus_1252(z.caption)).toStdString());
  for (QAction* a : form->bearbeiten_menu->actions())
    ist.push_back(a->isSeparator() ? "- " : (a->objectName() + " " + a->text()).toStdString());
  EXPECT_EQ(ist, soll);

  // Each item shows its own window: a stand-in registered under the class.
  for (const zeile& z : erwartet) {
    // Undo and delete open no window, and separator rows have no item to trigger.
    if (!z.klasse) continue;
    SCOPED_TRACE(z.name);
    // A fresh widget is registered for each class, so its visibility shows that the item opened
    // the window of its own class.
    auto* w = new QWidget(form.get(), Qt::Tool);
    form->fenster_eintragen(z.klasse, w);
    form->menuepunkt(z.name)->trigger();
    EXPECT_TRUE(w->isVisible());
    w->close();
  }
}

TEST_F(Oeffner, F1InADialogTogglesTheHelp) {
  auto* d = fenster<TForm8>("TForm8");
  ASSERT_NE(d, nullptr);
  einstellungen().dialog_objektart = 2;
  aktivieren(*d);
  QTest::keyClick(d, Qt::Key_F1);
  EXPECT_TRUE(hilfe->isVisible());
  // The dialog is activated again so that the second F1 reaches it.
  aktivieren(*d);
  QTest::keyClick(d, Qt::Key_F1);
  EXPECT_FALSE(hilfe->isVisible());
  form->hilfe_befehl();  // the main window's F1
  EXPECT_TRUE(hilfe->isVisible());
}

TEST_F(Oeffner, RightPressOnTheToolBarShowsPersonalisationModally) {
  bool modal = false;
  // A left press at the same point must not open the personalisation dialog.
  QTest::mousePress(form->Panel2, Qt::LeftButton, {}, QPoint(400, 10));
  EXPECT_FALSE(personalisierung->isVisible());
  // The check runs from a zero-delay timer that fires while the right press below is being
  // handled, and it closes the dialog so that the press returns.
  QTimer::singleShot(0, [&] {
    modal = personalisierung->isVisible() && personalisierung->isModal();
    personalisierung->close();
  });
  QTest::mousePress(form->Panel2, Qt::RightButton, {}, QPoint(400, 10));
  EXPECT_TRUE(modal);
}

TEST_F(Oeffner, PrintSizeCaption) {
  auto& e = einstellungen();
  e.druckmodus = 1;
  // In mode 1 the caption shows the percentage, so 25 becomes "(25%)".
  e.druck_prozent = 25;
  druck_groesse_caption_setzen(*form);
  EXPECT_EQ(form->menuepunkt("druck_groesse")->text(), aus_1252("Druckgr\xF6\xDF" "e w\xE4hlen (25%)"));
  // In mode 2 the caption shows the picture and paper lengths with one decimal, so 1.0 and 2.0
  // give "(1.0->2.0cm)".
  e.druckmodus = 2;
  e.druck_laenge_bild = 1.0;
  e.druck_laenge_papier = 2.0;
  druck_groesse_caption_setzen(*form);
  EXPECT_EQ(form->menuepunkt("druck_groesse")->text(),
            aus_1252("Druckgr\xF6\xDF" "e w\xE4hlen (1.0->2.0cm)"));
}

TEST_F(Oeffner, CalculatorWindowWiring) {
  auto& e = einstellungen();
  auto* rechner = fenster<TForm4>("TForm4");
  QAbstractButton* knopf = form->knopf("rechnen_knopf");
  ASSERT_NE(rechner, nullptr);
  ASSERT_NE(knopf, nullptr);
  e.rechner_term = "2+3";
  // The button opens the calculator and stays checked while the calculator is shown.
  knopf->click();
  EXPECT_TRUE(rechner->isVisible());
  EXPECT_TRUE(knopf->isChecked());
  aktivieren(*rechner);
  EXPECT_EQ(rechner->term(), "2+3");  // taken from the kept term

  // The expected offset is read back from the real positions, because the window system may place
  // the window somewhere other than the requested +33, +44.
  rechner->move(form->x() + 33, form->y() + 44);
  // Processing events lets the move reach the code that records the offset in the row given by
  // dialog_zeile.
  QCoreApplication::processEvents();
  EXPECT_EQ(dialog_versatz()[dialog_zeile("TForm4")],
            (dialog_versatz_werte{rechner->x() - form->x(), rechner->y() - form->y()}));

  rechner->term_setzen("7*6");
  aktivieren(*form);  // deactivated: the button goes up, the term is kept
  EXPECT_FALSE(knopf->isChecked());
  EXPECT_EQ(e.rechner_term, "7*6");

  aktivieren(*rechner);
  // F1 pressed in the calculator's entry field also opens the help.
  QTest::keyClick(rechner->term_eingabe(), Qt::Key_F1);
  EXPECT_TRUE(hilfe->isVisible());

  knopf->click();  // visible: closes
  // With the calculator hidden, the next click opens it again, and the click after that closes it.
  knopf->click();
  EXPECT_TRUE(rechner->isVisible());
  knopf->click();
  EXPECT_FALSE(rechner->isVisible());
}

TEST_F(Oeffner, ValueDialogMovedStoresItsRow) {
  auto* d = fenster<TForm12>("TForm12");
  ASSERT_NE(d, nullptr);
  d->show();
  d->move(form->x() + 5, form->y() + 6);
  QCoreApplication::processEvents();
  EXPECT_EQ(dialog_versatz()[dialog_zeile("TForm12")],
            (dialog_versatz_werte{d->x() - form->x(), d->y() - form->y()}));
  // dialog_zeile gives a non-negative row for "TForm12", so the lookup above used a real row.
  EXPECT_GE(dialog_zeile("TForm12"), 0);
  d->close();
}

TEST_F(Oeffner, DefaultSizeIsTheOuterSize) {
  auto& e = einstellungen();
  // frameGeometry includes the window frame, so 1000 x 720 is checked as the outer size and not as
  // the client area.
  e.fenster_breite_standard = 1000;
  e.fenster_hoehe_standard = 720;
  form->menuepunkt("Standard_groesse")->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(form->frameGeometry().size(), QSize(1000, 720));
}

TEST_F(Oeffner, TextToolDialogAndLetterLabels) {
  auto* d = fenster<Tform6>("Tform6");
  ASSERT_NE(d, nullptr);
  bool modal_dort = false;
  // textdialog_zeigen shows the dialog modally; the timer checks its modality and its position at
  // (230, 150), then cancels it so that the call returns.
  QTimer::singleShot(0, [&] {
    modal_dort = d->isModal() && d->pos() == QPoint(230, 150);
    d->abbruch_knopf->click();
  });
  textdialog_zeigen(*form, 230, 150);
  EXPECT_TRUE(modal_dort);

  // The 26th lettered point switches the letters off and clears the item's mark.
  auto& e = einstellungen();
  QAction* a = form->menuepunkt("punkt_buchstaben_beschriftung");
  a->trigger();
  ASSERT_TRUE(e.punktbuchstaben);
  ASSERT_TRUE(a->isChecked());
  e.punktbuchstabe = 26;
  std::string name, beschriftung;
  neuer_punktname(name, beschriftung);
  // For this point the label is the name itself.
  EXPECT_EQ(beschriftung, name);
  EXPECT_FALSE(e.punktbuchstaben);
  EXPECT_FALSE(a->isChecked());
}

TEST_F(Oeffner, DataFolderItemStaysDisabled) {
  QAction* a = form->menuepunkt("Datenverzeichnis_aendern");
  ASSERT_NE(a, nullptr);
  // The data folder item exists but is disabled.
  EXPECT_FALSE(a->isEnabled());
}

}  // namespace
}  // namespace zirko
