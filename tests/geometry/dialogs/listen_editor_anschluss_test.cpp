// The list editors in the running program: made by the start-up, opened from
// "&Bearbeiten", refreshed by the main window, their offsets stored, and the real context
// menus primed.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QApplication>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <string>
#include <vector>

#include "geometry/dialogs/dreieck_fenster.h"
#include "geometry/dialogs/druckgroesse_dialog.h"
#include "geometry/dialogs/listen_editor.h"
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/mainwindow/anschluss/dialog_anschluss.h"
#include "geometry/mainwindow/anschluss/oeffnen.h"
#include "geometry/mainwindow/fenster/layout.h"
#include "geometry/mainwindow/kontextmenue/kontextmenue.h"
#include "geometry/mainwindow/programm/programm.h"
#include "geometry/objects/spiegelpunkt.h"
#include "platform/kern/text_1252.h"
#include "tests/geometry/mainwindow/fenster/hauptfenster_hilfen.h"

namespace zirko::test {
namespace {

TEST_F(Hauptfenster, ListenEditorenImProgramm) {
  {
    programm p;
    TForm1* gestartet = gezeigt_starten(p);
    ASSERT_NE(gestartet, nullptr);
    TForm1& f = *gestartet;

    for (const char* k :
         {"TForm15", "TForm16", "TForm17", "TForm18", "TForm19", "TForm20", "TForm21", "TForm22",
          "TForm23", "TForm24", "TForm25", "TForm26", "TForm27", "TForm28", "TForm29", "TForm30",
          "TForm31", "TForm34", "TForm35", "TForm36", "TForm37", "TForm38"}) {
      auto* e = dynamic_cast<listen_editor*>(f.fenster(k));
      ASSERT_NE(e, nullptr) << k;
      EXPECT_EQ(e->klasse(), k);
      EXPECT_EQ(e->parentWidget(), &f);
    }
    const listen_editor_dienste& d = listen_dienste();
    EXPECT_TRUE(d.rm_form_setzen && d.rm_farbe_setzen && d.rmsform_setzen && d.rmsfarbe_setzen);

    punkt("P01", 1, 2);
    QAction* oeffnen = f.menuepunkt("punkt_liste_zeigen");
    ASSERT_NE(oeffnen, nullptr);
    oeffnen->trigger();
    auto* e = dynamic_cast<listen_editor*>(f.fenster("TForm15"));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->klasse(), "TForm15");
    ASSERT_TRUE(e->isVisible());
    // Filled by the showing itself, whether or not the window manager activates it.
    EXPECT_EQ(e->liste->count(), 1);
    // The window manager gives a new tool window the focus; the offscreen platform does
    // only when asked.
    e->activateWindow();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == e->windowHandle(); }));
    EXPECT_EQ(e->liste->count(), 1);

    punkt("P02", 3, 4);
    f.listenfenster_aktualisieren();
    EXPECT_EQ(e->liste->count(), 2);

    e->move(f.x() + 500, f.y() + 40);
    QApplication::processEvents();
    EXPECT_EQ(dialog_versatz()[static_cast<std::size_t>(dialog_zeile("TForm15"))],
              (dialog_versatz_werte{500, 40}));

    // "&B" primes and pops up the main window's own menu.
    konstruktion().punkt_liste[1]->setze_sichtbar(false);
    e->liste->setCurrentRow(1);
    e->bearbeiten_knopf->click();
    auto* menue = f.findChild<QMenu*>("pp_kontext_menu");
    ASSERT_NE(menue, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return menue->isVisible(); }));
    EXPECT_EQ(hauptzustand().auswahl[listennummer_punkt_liste], 1);
    QAction* sichtbar = menue->findChild<QAction*>("rm_pp_sichtbar");
    ASSERT_NE(sichtbar, nullptr);
    EXPECT_FALSE(sichtbar->isChecked());
    EXPECT_EQ(nach_1252(sichtbar->text()), "Punkt s&ichtbar");
    menue->close();
  }
  listen_dienste() = {};
}

// The start makes its windows group by group, one progress step after each group, and
// within a group in this order; the list editors take their places among the other
// windows. The main window's children keep the creation order, so the order shows there.
TEST_F(Hauptfenster, StartMachtDieFensterInIhrenGruppenUndIhrerFolge) {
  const std::vector<std::vector<std::string>> gruppen{
      {"TForm2", "TForm3", "TForm4"},
      {"Tform6", "TForm7", "TForm8"},
      {"TForm9", "TForm10", "TForm11"},
      {"TForm12", "TForm13", "TForm15"},
      {"TForm16", "TForm17", "TForm18"},
      {"TForm19", "TForm20", "TForm21"},
      {"TForm22", "TForm23", "TForm24"},
      {"TForm25", "TForm26", "TForm27"},
      {"TForm28", "TForm29", "TForm30"},
      {"TForm31", "TForm32", "TForm33"},
      {"TForm34", "TForm35", "TForm36"},
      {"TForm37", "TForm38", "TForm39"},
      {"Tform40", "TForm41", "TForm84", "TForm87"},
      {"TForm90", "TForm91"},
      {"TForm95"},
  };
  std::vector<std::string> alle;
  for (const auto& g : gruppen) alle.insert(alle.end(), g.begin(), g.end());
  alle.push_back("TForm97");

  programm p;
  // The windows made so far, by class name, in the order of the main window's children.
  const auto gemacht = [&] {
    std::vector<std::string> namen;
    for (QObject* kind : p.hauptfenster().children())
      for (const std::string& k : alle)
        if (p.hauptfenster().fenster(k) == kind) namen.push_back(k);
    return namen;
  };
  std::vector<std::vector<std::string>> nach_schritten;
  p.nach_schritt = [&](int) { nach_schritten.push_back(gemacht()); };
  ASSERT_TRUE(p.starten({"/INI=" + ini}));

  ASSERT_EQ(nach_schritten.size(), gruppen.size() + 1);
  std::vector<std::string> erwartet;
  EXPECT_EQ(nach_schritten[0], erwartet) << "the splash's own step comes before any group";
  for (std::size_t i = 0; i < gruppen.size(); ++i) {
    erwartet.insert(erwartet.end(), gruppen[i].begin(), gruppen[i].end());
    EXPECT_EQ(nach_schritten[i + 1], erwartet) << "after group " << i + 1;
  }
  erwartet.push_back("TForm97");
  EXPECT_EQ(gemacht(), erwartet);
}

// Made in one place, the editors come in the same order as in the start: by the number
// in their class names, not by their kinds' list numbers; each under its row's name.
TEST_F(Hauptfenster, AlleListenEditorenNachIhrerNummer) {
  TForm1& f = fenster_mit_ini();
  listen_editoren_erzeugen(f);
  std::vector<std::string> namen;
  for (QObject* kind : f.children())
    if (auto* e = qobject_cast<listen_editor*>(kind)) {
      namen.push_back(e->klasse());
      EXPECT_EQ(f.fenster(e->klasse()), e);
      EXPECT_EQ(e->objectName().toStdString(), e->klasse().substr(1));
    }
  EXPECT_EQ(namen, (std::vector<std::string>{
                       "TForm15", "TForm16", "TForm17", "TForm18", "TForm19", "TForm20",
                       "TForm21", "TForm22", "TForm23", "TForm24", "TForm25", "TForm26",
                       "TForm27", "TForm28", "TForm29", "TForm30", "TForm31", "TForm34",
                       "TForm35", "TForm36", "TForm37", "TForm38"}));
  listen_dienste() = {};
}

// A menu opened from an editor names the editor's object, never the one the main window
// last named in the same menu ("Form (k02)" while it acted on k03).
TEST_F(Hauptfenster, EditormenueNenntSeinObjekt) {
  programm p;
  TForm1* gestartet = gezeigt_starten(p);
  ASSERT_NE(gestartet, nullptr);
  TForm1& f = *gestartet;
  punkt("P01", 0, 0);
  punkt("P02", 1, 0);
  punkt("P03", 0, 1);
  linie("s01", "P01", "P02");
  linie("s02", "P01", "P03");
  kreis("k01", 1);
  kreis("k02", 2);
  spurkurve("K01", "P01");
  spurkurve("K02", "P02");
  struct fall {
    const char* klasse;
    std::size_t auswahl;
    const char* erster;
    const char* zweiter;
  };
  for (const fall& c : {fall{"TForm15", listennummer_punkt_liste, "P01", "P02"},
                        fall{"TForm20", listennummer_strecken_liste, "s01", "s02"},
                        fall{"TForm30", listennummer_kreis_liste, "k01", "k02"},
                        fall{"TForm34", listennummer_kurven_liste, "K01", "K02"}}) {
    SCOPED_TRACE(c.klasse);
    // The main window's right press on the first object primes the menu for it.
    auswahl_zuruecksetzen(hauptzustand());
    hauptzustand().auswahl[c.auswahl] = 0;
    QMenu* menue = kontextmenue_vorbereiten();
    ASSERT_NE(menue, nullptr);
    auto* e = dynamic_cast<listen_editor*>(f.fenster(c.klasse));
    ASSERT_NE(e, nullptr);
    listenfenster_zeigen(f, c.klasse);
    e->liste->setCurrentRow(1);
    e->bearbeiten_knopf->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menue->isVisible(); }));
    bool genannt = false;
    for (QAction* a : menue->actions()) {
      const std::string text = nach_1252(a->text());
      EXPECT_EQ(text.find(std::string("(") + c.erster), std::string::npos) << text;
      genannt = genannt || text.find(std::string("(") + c.zweiter + ")") != std::string::npos;
    }
    EXPECT_TRUE(genannt) << "no item names " << c.zweiter;
    menue->close();
    e->close();
  }
  listen_dienste() = {};
}

// A parent typed into an editor's combo shows at once what it changed: the editor's own
// panel and every other open editor show the values as a fresh click on their rows would,
// without a click. The editors' redraw left both as they were.
TEST_F(Hauptfenster, EinGetippterElternteilZeigtSichInAllenOffenenEditoren) {
  programm p;
  TForm1* gestartet = gezeigt_starten(p);
  ASSERT_NE(gestartet, nullptr);
  TForm1& f = *gestartet;
  punkt("P01", 0, 0);
  punkt("P02", 1, 0);
  punkt("P03", 0, 3);
  auto q = std::make_unique<TSpiegelpunkt>();
  q->setze_name("Q01", "Q01");
  q->setze_punkt("P01");
  q->setze_spiegelzentrum("P02");
  eintragen(std::move(q)).berechnen();
  linie("s01", "P01", "Q01");
  f.neuzeichnen();

  auto* spiegel = dynamic_cast<listen_editor*>(f.fenster("TForm19"));
  auto* strecken = dynamic_cast<listen_editor*>(f.fenster("TForm20"));
  ASSERT_TRUE(spiegel && strecken);
  const auto zeigen = [&](listen_editor& e) {
    listenfenster_zeigen(f, e.klasse());
    ASSERT_TRUE(e.isVisible());
    e.liste->setCurrentRow(0);
  };
  zeigen(*spiegel);
  zeigen(*strecken);
  // What an editor's panel shows now, and what it shows once its row is clicked again.
  const auto werte = [](const listen_editor& e) {
    std::vector<std::string> w;
    for (QWidget* l : e.werte)
      if (auto* t = qobject_cast<QLabel*>(l)) w.push_back(nach_1252(t->text()));
    return w;
  };
  const auto frisch = [&](listen_editor& e) {
    e.listeClick();
    return werte(e);
  };
  const auto tippen = [](listen_editor& e, std::size_t combo, const char* name) {
    QLineEdit* feld = e.combos[combo]->lineEdit();
    feld->setFocus();
    feld->selectAll();
    QTest::keyClicks(feld, name);
    QTest::keyClick(feld, Qt::Key_Tab);
  };

  const std::vector<std::string> strecke_vorher = werte(*strecken);
  tippen(*spiegel, 1, "P03");
  ASSERT_EQ(konstruktion().spiegelpunkt_liste[0]->spiegelzentrum(), "P03");
  const std::vector<std::string> spiegel_gezeigt = werte(*spiegel);
  const std::vector<std::string> strecke_gezeigt = werte(*strecken);
  EXPECT_EQ(nach_1252(spiegel->wert_label("s_zentrum")->text()), "P03");
  EXPECT_EQ(spiegel_gezeigt, frisch(*spiegel));
  EXPECT_NE(strecke_gezeigt, strecke_vorher) << "the segment's length did not change";
  EXPECT_EQ(strecke_gezeigt, frisch(*strecken));

  const std::vector<std::string> laenge_vorher{
      nach_1252(strecken->wert_label("s_laenge")->text()),
      nach_1252(strecken->wert_label("s_winkel")->text())};
  tippen(*strecken, 1, "P02");
  ASSERT_EQ(konstruktion().strecken_liste[0]->punkt2(), "P02");
  const std::vector<std::string> laenge_gezeigt{
      nach_1252(strecken->wert_label("s_laenge")->text()),
      nach_1252(strecken->wert_label("s_winkel")->text())};
  EXPECT_NE(laenge_gezeigt, laenge_vorher);
  EXPECT_EQ(werte(*strecken), frisch(*strecken));
  spiegel->close();
  strecken->close();
  listen_dienste() = {};
}

// The print-size and triangle windows are opened by a plain show as well; what they show
// comes from the settings at once, not only after a click into them.
TEST_F(Hauptfenster, WerkzeugfensterZeigenDieGespeichertenWerte) {
  programm p;
  TForm1* gestartet = gezeigt_starten(p);
  ASSERT_NE(gestartet, nullptr);
  TForm1& f = *gestartet;

  einstellungen_zustand& e = einstellungen();
  e.druckmodus = 2;
  e.druckrand_links = 15;
  e.druckrand_oben = 20;
  e.druck_laenge_bild = 1;
  e.druck_laenge_papier = 1;
  druck_groesse_setzen(f);
  auto* druck = dynamic_cast<TForm32*>(f.fenster("TForm32"));
  ASSERT_NE(druck, nullptr);
  ASSERT_TRUE(druck->isVisible());
  EXPECT_EQ(druck->s_li_rand->text(), "15");
  EXPECT_EQ(druck->s_ob_rand->text(), "20");
  EXPECT_EQ(druck->s_bild_einheit->text(), "1.00");
  EXPECT_TRUE(druck->laengen_knopf->isChecked());
  druck->close();

  e.dreieck_a = {2, 1, 0};
  e.dreieck_b = {7, -1.5, 0};
  e.dreieck_c = {3, 4, 0};
  e.dreieck_koordinaten_sichtbar = true;
  e.dreieck_punkte_fixieren = true;
  dreieck_berechnen(f);
  auto* dreieck = dynamic_cast<TForm41*>(f.fenster("TForm41"));
  ASSERT_NE(dreieck, nullptr);
  ASSERT_TRUE(dreieck->isVisible());
  EXPECT_EQ(dreieck->s_p2x->text(), "7");
  EXPECT_EQ(dreieck->s_p2y->text(), "-1.5");
  EXPECT_TRUE(dreieck->koord_knopf->isChecked());
  EXPECT_TRUE(dreieck->fixier_knopf->isChecked());
  dreieck->close();
}

}  // namespace
}  // namespace zirko::test
