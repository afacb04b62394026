/*
 * Exercises the list editors built from listen_arten rows: each lists the objects of one kind,
 * shows one object's attributes in a panel and its parents in combos. The Listen fixture registers
 * one object of each kind through rein and swaps every listen_dienste service for a recorder, so
 * redraws, help calls, shown menus and main-window commands become counts and lists that tests
 * compare; each redraw also recomputes all objects. Two parameterised suites walk tables of the 22
 * editor rows, checking titles, first rows, one panel value, combo offers and context menu
 * priming. The other tests drive single editors through clicks, keys, activation and dialogs.
 * Tests that show a window call zeigen first, because the editor's activation reset runs then and
 * would clear a selection made before it.
 */
#include "geometry/dialogs/listen_editor.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/dialogs/koordinaten_dialog.h"
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/mainwindow/arten/arten_intern.h"
#include "geometry/mainwindow/zeichnung/zeichenflaeche.h"
#include "geometry/mainwindow/zeiger/zustand.h"
#include "geometry/objects/kreis.h"
#include "geometry/objects/kurve.h"
#include "geometry/objects/konstruktion.h"
#include "geometry/objects/laengenelement.h"
#include "geometry/objects/lotfusspunkt.h"
#include "geometry/objects/lotgerade.h"
#include "geometry/objects/lotstrecke.h"
#include "geometry/objects/mittelpunkt.h"
#include "geometry/objects/mittelsenkrechte.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/parallele.h"
#include "geometry/objects/punkt.h"
#include "geometry/objects/schnittpunkt.h"
#include "geometry/objects/senkrechte.h"
#include "geometry/objects/spiegelpunkt.h"
#include "geometry/objects/strecke.h"
#include "geometry/objects/textelement.h"
#include "geometry/objects/winkelelement.h"
#include "geometry/objects/winkelgerade.h"
#include "geometry/objects/winkelhalbierende1.h"
#include "geometry/objects/winkelhalbierende2.h"
#include "geometry/objects/winkelstrahl.h"
#include "platform/gui/qt_hilfen.h"
#include "platform/kern/klang.h"
#include "platform/kern/text_1252.h"
#include "platform/kern/warten.h"

namespace zirko {
namespace {

// Every item name the editors prime; each fake menu carries all of them.
const char* const menuepunkte[] = {"rm_ppko_ausgeben",
                                   "rm_pphi_ausgeben",
                                   "rm_ppna_ausgeben",
                                   "rm_pp_sichtbar",
                                   "rm_pp_aktiv",
                                   "rm_pp_fixiert",
                                   "rm_pp_gebunden",
                                   "rm_pp_linie",
                                   "rm_pko_ausgeben",
                                   "rm_phi_ausgeben",
                                   "rm_pna_ausgeben",
                                   "rm_sichtbar",
                                   "rm_aktiv",
                                   "rm_splko_ausgeben",
                                   "rm_splhi_ausgeben",
                                   "rm_splna_ausgeben",
                                   "rm_spl_sichtbar",
                                   "rm_spl_aktiv",
                                   "rm_vl_sichtbar",
                                   "rm_sna_ausgeben",
                                   "rm_ssichtbar",
                                   "rm_saktiv",
                                   "rm_sfest",
                                   "rm_slaenge",
                                   "rm_wna_ausgeben",
                                   "rm_wsichtbar",
                                   "rm_waktiv",
                                   "rm_pana_ausgeben",
                                   "rm_pasichtbar",
                                   "rm_paaktiv",
                                   "rmpafestabstand_setzen",
                                   "paAbstand_angeben",
                                   "rm_kna_ausgeben",
                                   "rm_ksichtbar",
                                   "rm_kaktiv",
                                   "rmkfestkreis_setzen",
                                   "rmkradius_angeben",
                                   "rm_tetransparent",
                                   "rm_rl_anzeigen",
                                   "rm_vl_anzeigen",
                                   "rm_tena_anzeigen",
                                   "rm_tesichtbar",
                                   "rm_kuna_ausgeben",
                                   "rm_kusichtbar",
                                   "rm_kuaktiv",
                                   "rm_witransparent",
                                   "rm_rlwi_anzeigen",
                                   "rm_vlwi_anzeigen",
                                   "rm_wina_anzeigen",
                                   "rm_wisichtbar",
                                   "rm_laRahmenradius",
                                   "rm_rlla_anzeigen",
                                   "rm_vlla_anzeigen",
                                   "rm_lana_anzeigen",
                                   "rm_lasichtbar",
                                   "rm_latransparent",
                                   "rm_wisna_ausgeben",
                                   "rm_wissichtbar",
                                   "rm_wisaktiv"};

// Registers an object of kind T and returns a reference to it; the reference is taken before
// eintragen sees the pointer, since afterwards o need not own the object any more. Both branches
// wrap the call in EXPECT_TRUE, so a refused registration fails the test while the reference is
// still returned.
template <class T>
T& rein(std::unique_ptr<T> o) {
  T& r = *o;
  // Chosen at compile time: a kind whose eintragen takes the pointer alone uses that form, any
  // other is registered under the first kind number from objektart_angaben<T>.
  if constexpr (requires { T::eintragen(o); })
    EXPECT_TRUE(T::eintragen(o));
  else
    EXPECT_TRUE(T::eintragen(o, objektart_angaben<T>::erste_art));
  return r;
}

// The row of the list editor of class `klasse`, which every editor here is made from.
const listen_art& zeile_von(std::string_view klasse) {
  // Linear search by class name; the first matching row wins.
  for (const listen_art& a : listen_arten())
    if (a.klasse == klasse) return a;
  // Throwing instead of returning nothing makes a mistyped class in a table stop that test with a
  // message naming the class.
  throw std::out_of_range("no list editor row for " + std::string(klasse));
}

// One object of every kind, recomputed; menus, redraws, commands and the coordinate dialog
// recorded.
class Listen : public ::testing::Test {
 protected:
  // Fake context menus by name, created on first request and owned here, so QAction pointers a
  // test holds stay valid until the fixture ends.
  std::map<std::string, std::unique_ptr<QMenu>> menues;
  // Each menue_zeigen call in order, with the menu and the screen point; nothing pops up, so no
  // test blocks on an open menu.
  std::vector<std::pair<QMenu*, QPoint>> gezeigt;
  // Number of neuzeichnen calls; tests compare it before and after an action to tell whether that
  // action redrew.
  int neuzeichnungen = 0;
  // Names of the main-window commands the editors asked for, in call order.
  std::vector<std::string> befehle;
  // Number of help requests, raised by F1 in the list.
  int hilfen = 0;

  // Runs before each test: waits shrink to a hundredth, settings return to their start values and
  // the construction and main window state are emptied, so no object or selection leaks in from an
  // earlier test.
  void SetUp() override {
    warten_zeitfaktor_setzen(0.01);
    startwerte_setzen();
    konstruktion().zuruecksetzen();
    hauptzustand() = hauptfenster_zustand{};
    listen_editor_dienste& d = listen_dienste();
    // The services are cleared first, so any service not set below stays empty instead of keeping
    // one from before.
    d = {};
    // The redraw also recomputes every object, so values read after a change (M01 moving when its
    // parent changes) come from the new geometry.
    d.neuzeichnen = [this] {
      ++neuzeichnungen;
      alle_neu_berechnen();
    };
    d.hilfe = [this] { ++hilfen; };
    // Menus come from the fixture's fakes, keyed by the name the editor asks for.
    d.menue = [this](std::string_view name) { return menue(std::string(name)); };
    d.menue_zeigen = [this](QMenu& m, QPoint p) { gezeigt.emplace_back(&m, p); };
    d.rm_form_setzen = [this] { befehle.push_back("rm_form_setzen"); };
    d.rm_farbe_setzen = [this] { befehle.push_back("rm_farbe_setzen"); };
    d.rmsform_setzen = [this] { befehle.push_back("rmsform_setzen"); };
    d.rmsfarbe_setzen = [this] { befehle.push_back("rmsfarbe_setzen"); };
    // Selection requests reach the real listen_auswahl_setzen, so editor code that moves the
    // selection through the services acts as in the program.
    d.auswahl_setzen = [](std::string_view klasse, std::int32_t zeile) {
      listen_auswahl_setzen(klasse, zeile);
    };
  }
  // The services are emptied first because their lambdas capture this, which must not be called
  // once the fixture is gone; the wait factor returns to 1.0 for code outside the fixture.
  void TearDown() override {
    listen_dienste() = {};
    konstruktion().zuruecksetzen();
    hauptzustand() = hauptfenster_zustand{};
    warten_zeitfaktor_setzen(1.0);
  }

  // Returns the fake menu of that name, creating it on first use: operator[] inserts an empty
  // pointer for a new name, which the null check then fills.
  QMenu* menue(const std::string& name) {
    auto& m = menues[name];
    if (!m) {
      m = std::make_unique<QMenu>();
      m->setObjectName(QString::fromStdString(name));
      // Every fake menu gets one action per entry of menuepunkte, text and object name both set to
      // the entry, so findChild finds any item an editor primes, whichever menu it uses.
      for (const char* p : menuepunkte) m->addAction(QString::fromLatin1(p))->setObjectName(p);
    }
    return m.get();
  }
  // Looks the action up by object name in the named menu; a name missing from menuepunkte gives
  // nullptr.
  QAction* punkt(const std::string& menue_name, const char* name) {
    return menue(menue_name)->findChild<QAction*>(name);
  }

  // Registers a free point at (x, y) with the given style code; with the default 115 the point
  // editor shows voll as "ja", as P01 does in PunktDoppelklicksVollAktivGebunden.
  static TPunkt& punkt_neu(const char* name, double x, double y, std::int32_t stil = 115) {
    return rein(std::make_unique<TPunkt>(stil, x, y, 0x0000FF, false, false, name));
  }
  // Builds a two-parent object from the parents' names, then names it and makes it visible before
  // registering it.
  template <class T>
  static T& linie(const char* name, const char* a, const char* b) {
    auto o = std::make_unique<T>(a, b);
    o->setze_name(name);
    o->setze_sichtbar(true);
    return rein(std::move(o));
  }

  // P01 (1, 2) labelled A, P02 (4, 2), P03 (4, 6) and one object of every other kind.
  void alle_arten() {
    // P01 gets the name P01 and the label A, which is why the point editor's first row reads "P01
    // A" while the other kinds show their name twice.
    punkt_neu("P01", 1, 2).setze_name("P01", "A");
    punkt_neu("P02", 4, 2);
    punkt_neu("P03", 4, 6);
    // M01 is the midpoint of P01 (1, 2) and P02 (4, 2), so (2.5, 2), the value the midpoint row of
    // the arten table expects.
    auto m = std::make_unique<TMittelpunkt>("P01", "P02", 115, 0, false, false, "M01");
    m->setze_sichtbar(true);
    rein(std::move(m));
    linie<TStrecke>("s01", "P01", "P02");
    linie<TStrahl>("h01", "P01", "P03");
    linie<TGerade>("g01", "P02", "P03");
    // L01 is given only l01 through setze_lot, an object registered further down; its point and
    // line parents stay unset.
    auto l = std::make_unique<TLotfusspunkt>();
    l->setze_name("L01", "L01");
    l->setze_lot("l01");
    rein(std::move(l));
    // S01 meets s01 (y = 2) and g01 (x = 4) at (4, 2), the schnittpunkt row's "4 / 2".
    auto s = std::make_unique<TSchnittpunkt>();
    s->setze_name("S01", "S01");
    s->setze_linie1("s01");
    s->setze_linie2("g01");
    rein(std::move(s));
    // Q01 mirrors P03 through P01.
    auto q = std::make_unique<TSpiegelpunkt>();
    q->setze_name("Q01", "Q01");
    q->setze_punkt("P03");
    q->setze_spiegelzentrum("P01");
    rein(std::move(q));
    linie<TMittelsenkrechte>("m01", "P01", "P02");
    linie<TLotStrecke>("l01", "P03", "s01");
    linie<TLotgerade>("o01", "P03", "s01");
    linie<TWinkelhalbierende1>("v01", "s01", "h01");
    linie<TWinkelhalbierende2>("w01", "s01", "h01");
    linie<TSenkrechte>("n01", "P03", "s01");
    linie<TParallele>("p01", "P03", "s01");
    // k01 has centre P01 and passes through P02, so its radius is 3.
    linie<TKreis>("k01", "P01", "P02");
    auto t = std::make_unique<TTextelement>("P01");
    t->setze_name("T01");
    t->setze_rahmenbreite(80);
    rein(std::move(t));
    auto k = std::make_unique<TKurve>();
    k->setze_name("K01");
    k->setze_von(-10);
    k->setze_bis(10);
    // 20 / 600 is 0.0333..., which the curve editor shows rounded as 0.0333.
    k->setze_schrittweite(20.0 / 600.0);
    k->setze_kurvenart(objektart_implizite_kurve);
    rein(std::move(k));
    auto w = std::make_unique<TWinkelelement>();
    w->setze_name("W01");
    w->setze_linie1("s01");
    w->setze_linie2("h01");
    w->setze_rahmenradius(12);
    rein(std::move(w));
    auto d = std::make_unique<TLaengenelement>();
    d->setze_name("D01");
    d->setze_punkt1("P01");
    d->setze_punkt2("P02");
    rein(std::move(d));
    // pi / 6 and pi / 4 radians appear in the editors as 30 and 45 degrees.
    linie<TWinkelstrahl>("e01", "P01", "s01").setze_winkel(std::numbers::pi / 6);
    linie<TWinkelgerade>("f01", "P01", "s01").setze_winkel(std::numbers::pi / 4);
    // One recomputation after every registration, so an object made before its parent (L01 before
    // l01) is computed with all parents present.
    alle_neu_berechnen();
  }

  // Converts a label's text to a 1252 string; a missing label yields "<fehlt>", so a wrong field
  // name fails the comparison instead of dereferencing null.
  static std::string text(const QLabel* l) { return l ? nach_1252(l->text()) : "<fehlt>"; }
  // Title of the attribute frame, which reads "Attribute von" alone until a row is selected.
  static std::string titel(const listen_editor& e) { return nach_1252(e.rahmen->title()); }
  // Combo entries in display order, so comparisons also check the sort.
  static std::vector<std::string> eintraege(const QComboBox* c) {
    std::vector<std::string> v;
    for (int i = 0; i < c->count(); ++i) v.push_back(nach_1252(c->itemText(i)));
    return v;
  }
  // setCurrentRow runs the same row-change path as a click; row -1 clears the selection.
  static void waehlen(listen_editor& e, int zeile) { e.liste->setCurrentRow(zeile); }
  // Shown and activated: the activation's reset has run.
  static void zeigen(listen_editor& e) {
    // Activation only after show, since the window needs a handle to take the focus.
    e.show();
    e.activateWindow();
    // A tool window counts as active with its parent; wait for the focus itself.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == e.windowHandle(); }));
  }
  // ASSERT_NE only leaves this helper, but it still records the failure, so a missing widget fails
  // the test without a null dereference.
  static void doppelklick(QWidget* w) {
    ASSERT_NE(w, nullptr);
    QTest::mouseDClick(w, Qt::LeftButton);
  }
  // Captions are stored in the order of the description's fields, so the index of the field with
  // that value name picks its caption; nullptr when the editor has no such field.
  static QLabel* caption(listen_editor& e, std::string_view wertname) {
    for (std::size_t i = 0; i < e.beschreibung().felder.size(); ++i)
      if (e.beschreibung().felder[i].wertname == wertname) return e.captions[i];
    return nullptr;
  }
};

// Names offered where points are asked for after alle_arten: three free points and four derived
// ones.
const std::vector<std::string> punktnamen{"L01", "M01", "P01", "P02", "P03", "Q01", "S01"};
// The line objects of alle_arten, one per line kind.
const std::vector<std::string> liniennamen{"e01", "f01", "g01", "h01", "l01", "m01",
                                           "n01", "o01", "p01", "s01", "v01", "w01"};
// Points and lines together, ordered by name without regard to case; here L01 comes before l01.
const std::vector<std::string> punkte_und_linien{"e01", "f01", "g01", "h01", "L01", "l01", "M01",
                                                 "m01", "n01", "o01", "P01", "p01", "P02", "P03",
                                                 "Q01", "S01", "s01", "v01", "w01"};
// Points, lines and the curve K01; the circle k01 is not among them.
const std::vector<std::string> spiegelzentren{"e01", "f01", "g01", "h01", "K01", "L01", "l01",
                                              "M01", "m01", "n01", "o01", "P01", "p01", "P02",
                                              "P03", "Q01", "S01", "s01", "v01", "w01"};

// --- The 22 tables ---------------------------------------------------------------------------

struct menue_erwartung {
  // One primed menu item, found by this object name, with the caption, check state and enabled
  // state the editor must leave on it.
  const char* punkt;
  const char* caption;  // nullptr: not checked
  int haken;            // -1: not checked
  int frei;             // -1: not checked
};

// One row of the 22-editor table: the class, the expected first row, window title, plural for the
// list tooltip, window tooltip, one panel value after selecting row 0, a combo whose entries must
// equal *quellen, the context menu and the items it must prime.
struct art_fall {
  const char* klasse;
  const char* zeile;
  const char* caption;
  const char* plural;
  const char* form_hinweis;
  const char* wertname;
  const char* wert;
  int combo;  // -1: no combos to check
  const std::vector<std::string>* quellen;
  const char* menue;
  // Index into hauptzustand().auswahl that opening the menu must set to row 0.
  std::size_t auswahl;
  std::vector<menue_erwartung> menue_werte;
};

// Lets googletest print a case by its class name instead of the struct's raw bytes.
void PrintTo(const art_fall& f, std::ostream* os) { *os << f.klasse; }

// Values follow from alle_arten: the midpoint (2.5, 2), s01 of length 3, k01 of radius 3, T01's
// width 80; the segment s01, with two free ends, gets an enabled but unchecked fixed-length item,
// while the ray h01's stays disabled.
const art_fall arten[] = {
    {"TForm15",
     "P01  A",
     "Punkte bearbeiten",
     "Punkte",
     "Liste der Punkte zum Bearbeiten",
     "s_koordinaten",
     "1 / 2",
     -1,
     nullptr,
     "pp_kontext_menu",
     listennummer_punkt_liste,
     {{"rm_pp_sichtbar", "Punkt s&ichtbar", 1, -1},
      {"rm_pp_gebunden", nullptr, 0, -1},
      {"rm_pp_linie", "binden an Linienobjekt", -1, -1}}},
    {"TForm16",
     "M01  M01",
     "Mittelpunkte bearbeiten",
     "Mittelpunkte",
     "Liste der Mittelpunkte zum Bearbeiten",
     "s_koordinaten",
     "2.5 / 2",
     0,
     &punktnamen,
     "p_kontext_menu",
     listennummer_mittelpunkt_liste,
     {{"rm_sichtbar", "Punkt s&ichtbar", 1, -1}, {"rm_pko_ausgeben", nullptr, 0, -1}}},
    {"TForm17",
     "L01  L01",
     "Lotfusspunkte bearbeiten",
     "Lotfusspunkte",
     "Liste der Lotfusspunkte zum Bearbeiten",
     "s_groesse",
     "2",
     -1,
     nullptr,
     "p_kontext_menu",
     listennummer_lotfusspunkt_liste,
     {{"rm_aktiv", "Punkt ak&tiv", 1, -1}}},
    {"TForm18",
     "S01  S01",
     "Schnittpunkte bearbeiten",
     "Schnittpunkte",
     "Liste der Schnittpunkte zum Bearbeiten",
     "s_koordinaten",
     "4 / 2",
     1,
     &liniennamen,
     "p_kontext_menu",
     listennummer_schnittpunkt_liste,
     {{"rm_sichtbar", nullptr, 1, -1}}},
    {"TForm19",
     "Q01  Q01",
     "Spiegelpunkte bearbeiten",
     "Spiegelpunkte",
     "Liste der Spiegelpunkte zum Bearbeiten",
     "s_zentrum",
     "P01",
     1,
     &spiegelzentren,
     "spl_kontext_menu",
     listennummer_spiegelpunkt_liste,
     {{"rm_spl_sichtbar", nullptr, 1, -1}, {"rm_vl_sichtbar", nullptr, 0, -1}}},
    {"TForm20",
     "s01  s01",
     "Strecken bearbeiten",
     "Strecken",
     "Liste der Strecken zum Bearbeiten",
     "s_laenge",
     "3",
     0,
     &punktnamen,
     "s_kontext_menu",
     listennummer_strecken_liste,
     {{"rm_ssichtbar", "Strecke s&ichtbar", 1, -1},
      {"rm_saktiv", "Strecke ak&tiv", 1, -1},
      {"rm_sfest", "feste &L\xE4nge", 0, 1},
      {"rm_slaenge", nullptr, -1, 0}}},
    {"TForm21",
     "h01  h01",
     "Strahlen bearbeiten",
     "Strahlen",
     "Liste der Strahlen zum Bearbeiten",
     "s_koordinaten2",
     "4 / 6",
     1,
     &punktnamen,
     "s_kontext_menu",
     listennummer_strahl_liste,
     {{"rm_ssichtbar", "Strahl s&ichtbar", 1, -1}, {"rm_sfest", nullptr, 0, 0}}},
    {"TForm22",
     "g01  g01",
     "Geraden bearbeiten",
     "Geraden",
     "Liste der Geraden zum Bearbeiten",
     "s_koordinaten1",
     "4 / 2",
     0,
     &punktnamen,
     "s_kontext_menu",
     listennummer_geraden_liste,
     {{"rm_ssichtbar", "Gerade s&ichtbar", 1, -1}}},
    {"TForm23",
     "m01  m01",
     "Mittelsenkrechten bearbeiten",
     "Mittelsenkrechten",
     "Liste der Mittelsenkrechten zum Bearbeiten",
     "s_koordinaten1",
     "2.5 / 2",
     0,
     &punktnamen,
     "s_kontext_menu",
     listennummer_mittelsenkrechten_liste,
     {{"rm_saktiv", "Mittelsenkrechte ak&tiv", 1, -1}}},
    {"TForm24",
     "l01  l01",
     "Lotstrecken bearbeiten",
     "Lotstrecken",
     "Liste der Lotstrecken zum Bearbeiten",
     "s_koordinaten1",
     "4 / 6",
     1,
     &liniennamen,
     "s_kontext_menu",
     listennummer_lotstrecken_liste,
     {{"rm_ssichtbar", "Lotstrecke s&ichtbar", 1, -1}}},
    {"TForm25",
     "o01  o01",
     "Lotgeraden bearbeiten",
     "Lotgeraden",
     "Liste der Lotgeraden zum Bearbeiten",
     "s_koordinaten2",
     "4 / 2",
     0,
     &punktnamen,
     "s_kontext_menu",
     listennummer_lotgeraden_liste,
     {{"rm_saktiv", "Lotgerade ak&tiv", 1, -1}}},
    {"TForm26",
     "v01  v01",
     "Winkelhalbierende bearbeiten",
     "Winkelhalbierenden",
     "Liste der Winkelhalbierenden (Strahlen) zum Bearbeiten",
     "s_form",
     "1",
     0,
     &liniennamen,
     "w_kontext_menu",
     listennummer_winkelhalbierende1_liste,
     {{"rm_wsichtbar", "Winkelhalbierende s&ichtbar", 1, -1}}},
    {"TForm27",
     "w01  w01",
     "Winkelhalbierende bearbeiten",
     "Winkelhalbierenden",
     "Liste der Winkelhalbierenden (Geraden) zum Bearbeiten",
     "s_aktiv",
     "ja",
     1,
     &liniennamen,
     "w_kontext_menu",
     listennummer_winkelhalbierende2_liste,
     {{"rm_waktiv", "Winkelhalbierende ak&tiv", 1, -1}}},
    {"TForm28",
     "n01  n01",
     "Senkrechte bearbeiten",
     "Senkrechten",
     "Liste der Senkrechten zum Bearbeiten",
     "s_koordinaten1",
     "4 / 6",
     1,
     &liniennamen,
     "s_kontext_menu",
     listennummer_senkrechten_liste,
     {{"rm_ssichtbar", "Senkrechte s&ichtbar", 1, -1}}},
    {"TForm29",
     "p01  p01",
     "Parallelen bearbeiten",
     "Parallelen",
     "Liste der Parallelen zum Bearbeiten",
     "s_fest",
     "nein",
     0,
     &punktnamen,
     "pa_kontext_menu",
     listennummer_parallelen_liste,
     {{"rm_pasichtbar", "Parallele s&ichtbar", 1, -1},
      {"rmpafestabstand_setzen", "fester Abstan&d", 0, -1},
      {"paAbstand_angeben", nullptr, -1, 0}}},
    {"TForm30",
     "k01  k01",
     "Kreise bearbeiten",
     "Kreise",
     "Liste der Kreise zum Bearbeiten",
     "s_radius",
     "3",
     1,
     &punktnamen,
     "k_kontext_menu",
     listennummer_kreis_liste,
     {{"rm_ksichtbar", "Kreis s&ichtbar", 1, -1},
      {"rmkfestkreis_setzen", "fester Ra&dius", 0, -1},
      {"rmkradius_angeben", nullptr, -1, 0}}},
    {"TForm31",
     "T01  T01",
     "Textelemente bearbeiten",
     "Textelemente",
     "Liste der Textelemente zum Bearbeiten",
     "s_breite",
     "80",
     0,
     &punkte_und_linien,
     "te_kontext_menu",
     listennummer_textelement_liste,
     {{"rm_tetransparent", nullptr, 0, -1}}},
    {"TForm34",
     "K01  K01",
     "Kurven bearbeiten",
     "Kurven",
     "Liste der Kurven zum Bearbeiten",
     "s_sw",
     "0.0333",
     -1,
     nullptr,
     "ku_kontext_menu",
     listennummer_kurven_liste,
     {{"rm_kuaktiv", nullptr, 1, -1}}},
    {"TForm35",
     "W01  W01",
     "Winkelanzeigen bearbeiten",
     "Winkelanzeigen",
     "Liste der Winkelanzeigen zum Bearbeiten",
     "s_radius",
     "12",
     1,
     &liniennamen,
     "wi_kontext_menu",
     listennummer_winkelanzeige_liste,
     {{"rm_witransparent", nullptr, 0, -1}}},
    {"TForm36",
     "D01  D01",
     "L\xE4ngenanzeigen bearbeiten",
     "L\xE4ngenanzeigen",
     "Liste der L\xE4ngenanzeigen zum Bearbeiten",
     "s_transparent",
     "nein",
     0,
     &punktnamen,
     "la_kontext_menu",
     listennummer_laengenanzeige_liste,
     {{"rm_laRahmenradius", "&Rahmenradius (D01)", -1, -1}}},
    {"TForm37",
     "e01  e01",
     "Winkelstrahlen bearbeiten",
     "Winkelstrahlen",
     "Liste der Winkelstrahlen zum Bearbeiten",
     "s_winkel",
     "30",
     1,
     &liniennamen,
     "wis_kontext_menu",
     listennummer_winkelstrahl_liste,
     {{"rm_wissichtbar", "Winkelstrahl s&ichtbar", 1, -1}}},
    {"TForm38",
     "f01  f01",
     "Winkelgeraden bearbeiten",
     "Winkelgeraden",
     "Liste der Winkelgeraden zum Bearbeiten",
     "s_winkel",
     "45",
     0,
     &punktnamen,
     "wis_kontext_menu",
     listennummer_winkelgeraden_liste,
     {{"rm_wisaktiv", "Winkelgerade ak&tiv", 1, -1}}},
};

// Runs the Listen fixture once per row of arten.
class JedeArt : public Listen, public ::testing::WithParamInterface<art_fall> {};

TEST_P(JedeArt, ZeileFelderCombosUndMenue) {
  const art_fall& f = GetParam();
  // Each case builds the whole drawing, so every combo's offer is compared against objects of all
  // kinds at once.
  alle_arten();
  auto e = std::make_unique<listen_editor>(zeile_von(f.klasse));
  EXPECT_EQ(e->klasse(), f.klasse);
  EXPECT_EQ(nach_1252(e->windowTitle()), f.caption);
  EXPECT_EQ(nach_1252(e->toolTip()), f.form_hinweis);
  // The list tooltip is built from the plural, e.g. "Liste der dargestellten Strecken zum
  // Bearbeiten" for TForm20.
  EXPECT_EQ(nach_1252(e->liste->toolTip()),
            std::string("Liste der dargestellten ") + f.plural + " zum Bearbeiten");

  // zeigen first, since activation clears the selection and the panel; aktualisieren then fills
  // the rows.
  zeigen(*e);
  e->aktualisieren();
  ASSERT_GE(e->liste->count(), 1);
  EXPECT_EQ(nach_1252(e->liste->item(0)->text()), f.zeile);
  EXPECT_EQ(titel(*e), "Attribute von");

  waehlen(*e, 0);
  // The first three characters of the row are the object's name, e.g. "s01" from "s01  s01".
  EXPECT_EQ(titel(*e), "Attribute von " + std::string(f.zeile).substr(0, 3));
  EXPECT_EQ(text(e->wert_label(f.wertname)), f.wert);
  if (f.combo >= 0) {
    ASSERT_GT(e->combos.size(), static_cast<std::size_t>(f.combo));
    EXPECT_EQ(eintraege(e->combos[static_cast<std::size_t>(f.combo)]), *f.quellen);
    // Only the first combo's enabled state is checked, whichever combo f.combo names; a selected
    // row enables the combos.
    EXPECT_TRUE(e->combos[0]->isEnabled());
  }

  // Every entry the table primes starts in the opposite state.
  for (const menue_erwartung& m : f.menue_werte) {
    QAction* a = punkt(f.menue, m.punkt);
    a->setCheckable(true);
    // Each primed item starts in the opposite check state (haken 1 starts unchecked, 0 and -1
    // start checked) and enabled state, with text "alt", so a passing check shows the editor wrote
    // that state.
    a->setChecked(m.haken != 1);
    a->setEnabled(m.frei != 1);
    a->setText(QStringLiteral("alt"));
  }
  // Set to -1 so that reading 0 afterwards shows the button put the selected row there.
  hauptzustand().auswahl[f.auswahl] = -1;
  // The button opens the context menu through menue_zeigen, which the fixture only records.
  e->bearbeiten_knopf->click();
  ASSERT_EQ(gezeigt.size(), 1u);
  EXPECT_EQ(gezeigt[0].first, menue(f.menue));
  EXPECT_EQ(hauptzustand().auswahl[f.auswahl], 0);
  for (const menue_erwartung& m : f.menue_werte) {
    SCOPED_TRACE(m.punkt);
    QAction* a = punkt(f.menue, m.punkt);
    if (m.caption) {
      EXPECT_EQ(nach_1252(a->text()), m.caption);
    }
    if (m.haken >= 0) {
      EXPECT_EQ(a->isChecked(), m.haken == 1);
    }
    if (m.frei >= 0) {
      EXPECT_EQ(a->isEnabled(), m.frei == 1);
    }
  }
  EXPECT_EQ(neuzeichnungen, 0);  // clicks and the menu never redraw
}

// Each instance is named after its class, so a failure names the editor, e.g.
// Alle22/JedeArt.ZeileFelderCombosUndMenue/TForm20.
INSTANTIATE_TEST_SUITE_P(Alle22, JedeArt, ::testing::ValuesIn(arten),
                         [](const auto& info) { return std::string(info.param.klasse); });

// Every editor's parent combos: one per parent of its kind, in pick order, each offering
// exactly the objects of the parent's shapes and showing the selected object's parent.
struct combo_erwartung {
  // Caption text from the editor's description, trailing space included where the table has one.
  const char* caption;
  // Object name of the combo widget.
  const char* name;
  const std::vector<std::string>* angebot;  // nullptr: the combo stays empty
  // Text the combo shows for row 0's object.
  const char* wert;
};

// The expected combos of one editor, in order; empty for the point and curve editors.
struct eltern_fall {
  const char* klasse;
  std::vector<combo_erwartung> combos;
};

void PrintTo(const eltern_fall& f, std::ostream* os) { *os << f.klasse; }

const std::vector<std::string> kreisnamen{"k01"};

// The foot-point editor's combos are expected empty although alle_arten made L01;
// LotfusspunktCombosBleibenLeerUndGesperrt checks that they also stay disabled.
const eltern_fall elternfaelle[] = {
    {fenstername<TPunkt>, {}},
    {fenstername<TMittelpunkt>,
     {{"1. Punkt: ", "s_punkt1", &punktnamen, "P01"},
      {"2. Punkt:", "s_punkt2", &punktnamen, "P02"}}},
    {fenstername<TLotfusspunkt>,
     {{"Punkt: ", "s_punkt", nullptr, ""}, {"Linie:", "s_linie", nullptr, ""}}},
    {fenstername<TSchnittpunkt>,
     {{"1. Linie: ", "s_linie1", &liniennamen, "s01"},
      {"2. Linie:", "s_linie2", &liniennamen, "g01"}}},
    {fenstername<TSpiegelpunkt>,
     {{"Punkt: ", "s_punkt", &punktnamen, "P03"},
      {"Spiegelzentrum:", "s_spiegelzentrum", &spiegelzentren, "P01"}}},
    {fenstername<TStrecke>,
     {{"1. Punkt: ", "s_punkt1", &punktnamen, "P01"},
      {"2. Punkt:", "s_punkt2", &punktnamen, "P02"}}},
    {fenstername<TStrahl>,
     {{"1. Punkt: ", "s_punkt1", &punktnamen, "P01"},
      {"2. Punkt:", "s_punkt2", &punktnamen, "P03"}}},
    {fenstername<TGerade>,
     {{"1. Punkt: ", "s_punkt1", &punktnamen, "P02"},
      {"2. Punkt:", "s_punkt2", &punktnamen, "P03"}}},
    {fenstername<TMittelsenkrechte>,
     {{"1. Punkt: ", "s_punkt1", &punktnamen, "P01"},
      {"2. Punkt:", "s_punkt2", &punktnamen, "P02"}}},
    {fenstername<TLotStrecke>,
     {{"Punkt: ", "s_punkt", &punktnamen, "P03"}, {"Linie:", "s_linie", &liniennamen, "s01"}}},
    {fenstername<TLotgerade>,
     {{"Punkt: ", "s_punkt", &punktnamen, "P03"}, {"Linie:", "s_linie", &liniennamen, "s01"}}},
    {fenstername<TWinkelhalbierende1>,
     {{"1. Linie: ", "s_linie1", &liniennamen, "s01"},
      {"2. Linie:", "s_linie2", &liniennamen, "h01"}}},
    {fenstername<TWinkelhalbierende2>,
     {{"1. Linie: ", "s_linie1", &liniennamen, "s01"},
      {"2. Linie:", "s_linie2", &liniennamen, "h01"}}},
    {fenstername<TSenkrechte>,
     {{"Punkt: ", "s_punkt", &punktnamen, "P03"}, {"Linie:", "s_linie", &liniennamen, "s01"}}},
    {fenstername<TParallele>,
     {{"Punkt: ", "s_punkt", &punktnamen, "P03"}, {"Linie:", "s_linie", &liniennamen, "s01"}}},
    {fenstername<TKreis>,
     {{"Mittelpunkt: ", "s_punkt1", &punktnamen, "P01"},
      {"Kreispunkt:", "s_punkt2", &punktnamen, "P02"}}},
    {fenstername<TTextelement>,
     {{"beschriftetes Element: ", "s_linie", &punkte_und_linien, "P01"}}},
    {fenstername<TKurve>, {}},
    {fenstername<TWinkelelement>,
     {{"1. Linie:", "s_linie1", &liniennamen, "s01"},
      {"2. Linie:", "s_linie2", &liniennamen, "h01"}}},
    {fenstername<TLaengenelement>,
     {{"1. Punkt: ", "s_punkt1", &punktnamen, "P01"},
      {"2. Punkt:", "s_punkt2", &punktnamen, "P02"}}},
    {fenstername<TWinkelstrahl>,
     {{"Punkt: ", "s_punkt", &punktnamen, "P01"}, {"Linie:", "s_linie", &liniennamen, "s01"}}},
    {fenstername<TWinkelgerade>,
     {{"Punkt: ", "s_punkt", &punktnamen, "P01"}, {"Linie:", "s_linie", &liniennamen, "s01"}}},
};

class JedeArtEltern : public Listen, public ::testing::WithParamInterface<eltern_fall> {};

TEST_P(JedeArtEltern, EinComboJeElternteilMitGenauDenObjektenSeinerGestalt) {
  const eltern_fall& f = GetParam();
  alle_arten();
  auto e = std::make_unique<listen_editor>(zeile_von(f.klasse));
  zeigen(*e);
  e->aktualisieren();
  waehlen(*e, 0);
  // Both counts must match, so every combo widget has a description entry at the same index.
  ASSERT_EQ(e->combos.size(), f.combos.size());
  ASSERT_EQ(e->beschreibung().combos.size(), f.combos.size());
  for (std::size_t i = 0; i < f.combos.size(); ++i) {
    const combo_erwartung& c = f.combos[i];
    SCOPED_TRACE(c.name);
    EXPECT_EQ(e->beschreibung().combos[i].caption, c.caption);
    EXPECT_EQ(e->combos[i]->objectName().toStdString(), c.name);
    // A null offer stands for an empty combo.
    EXPECT_EQ(eintraege(e->combos[i]), c.angebot ? *c.angebot : std::vector<std::string>{});
    EXPECT_EQ(nach_1252(e->combos[i]->currentText()), c.wert);
  }
}

INSTANTIATE_TEST_SUITE_P(Alle22, JedeArtEltern, ::testing::ValuesIn(elternfaelle),
                         [](const auto& info) { return std::string(info.param.klasse); });

// The frame and the style dialogs find a kind's row by its list number: each list has one
// row, made for its own kind, and a kind offers names exactly when it is a parents' source.
TEST(ListenArten, JedeListeHatDieZeileIhrerArt) {
  const std::span<const listen_art> zeilen = listen_arten();
  const std::span<const objektart_beschreibung> arten = objektarten();
  // The two spans run in parallel, row i belonging to kind i, so their lengths must agree.
  ASSERT_EQ(zeilen.size(), arten.size());
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    SCOPED_TRACE(arten[i].klasse);
    // Row i carries list number i, which is how a list number finds its row by index.
    EXPECT_EQ(zeilen[i].liste, i);
    EXPECT_EQ(zeilen[i].art, arten[i].erste_art);
    // Comparing two booleans expresses "exactly when": no source means no name list, and a source
    // always comes with one.
    EXPECT_EQ(zeilen[i].quelle == quelle_keine, zeilen[i].namen == nullptr);
  }
}

// A kind's objects are offered where its shape is asked for: the source of its row follows
// the shape its pointer row picks it as, and every shape that can be a parent has kinds in
// a source.
TEST(ListenArten, QuelleFolgtDerGestalt) {
  std::set<unsigned> quellen;
  for (const listen_art& a : listen_arten()) {
    SCOPED_TRACE(objektarten()[a.liste].klasse);
    // The shape comes from the pointer row with the same list number.
    const schritte::gestalt form = schritte::zeigerart_von(a.liste).form;
    const combo_quelle erwartet = form == schritte::gestalt_punkt   ? quelle_punkte
                                  : form == schritte::gestalt_linie ? quelle_linien
                                  : form == schritte::gestalt_kreis ? quelle_kreise
                                  : form == schritte::gestalt_kurve ? quelle_kurven
                                                                    : quelle_keine;
    EXPECT_EQ(a.quelle, erwartet);
    quellen.insert(a.quelle);
  }
  // All five source values occur, so every shape that can be a parent is supplied by at least one
  // kind.
  EXPECT_EQ(quellen, (std::set<unsigned>{quelle_keine, quelle_punkte, quelle_linien,
                                         quelle_kreise, quelle_kurven}));
}

// Each family file of the window brings the editor rows of exactly the kinds whose pointer
// rows it holds, so that everything of a kind sits in one file.
TEST(ListenArten, JedeFamilieBringtDieZeilenIhrerZeigerarten) {
  // Each family function is called to get its fensterfamilie.
  for (const auto familie : {arten::punkte, arten::punkt_linie, arten::linienpaare}) {
    const arten::fensterfamilie f = familie();
    std::set<std::size_t> zeiger, listen;
    for (const schritte::zeigerart& r : f.zeiger.arten) zeiger.insert(r.listennummer);
    // insert returns false for a list number seen before, so a family may bring each list's row
    // only once.
    for (const listen_art& a : f.listen) EXPECT_TRUE(listen.insert(a.liste).second);
    EXPECT_FALSE(listen.empty());
    // The list numbers of the family's editor rows equal those of its pointer rows, no more and no
    // fewer.
    EXPECT_EQ(listen, zeiger);
  }
}

// --- The frame -------------------------------------------------------------------------------

// A combo of each source offers exactly the objects of that shape: the circle's editor with
// its two combos asking for circles, then for points and curves.
editor_beschreibung kreise_als_eltern() {
  // Copies the circle editor's description and overrides where its combos take names from; quellen
  // is a bit set, so the second combo combines points and curves.
  editor_beschreibung b = zeile_von("TForm30").beschreibung();
  b.combos[0].quellen = quelle_kreise;
  b.combos[1].quellen = quelle_punkte | quelle_kurven;
  return b;
}

TEST_F(Listen, JedeQuelleBietetGenauDieObjekteIhrerGestalt) {
  alle_arten();
  listen_art zeile = zeile_von("TForm30");
  // The row's description function is replaced, so the editor gets the changed combos while
  // everything else stays the circle editor's.
  zeile.beschreibung = kreise_als_eltern;
  listen_editor e(zeile);
  zeigen(e);
  e.aktualisieren();
  waehlen(e, 0);
  ASSERT_EQ(e.combos.size(), 2u);
  // k01 is the only circle in alle_arten.
  EXPECT_EQ(eintraege(e.combos[0]), std::vector<std::string>{"k01"});
  std::vector<std::string> punkte_und_kurven = punktnamen;
  punkte_und_kurven.push_back("K01");
  // The expected order compares lower-case names: K01 sorts first (k before l), then L01, M01,
  // P01, P02, P03, Q01, S01.
  std::ranges::sort(punkte_und_kurven, {}, [](const std::string& n) {
    std::string k = n;
    for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return k;
  });
  EXPECT_EQ(eintraege(e.combos[1]), punkte_und_kurven);
}

TEST_F(Listen, LeereListeZeigtNichtsUndHandlerTunNichts) {
  // No objects are registered, so the midpoint editor has no rows; the handlers are called
  // directly with nothing selected and must neither show a menu nor redraw.
  listen_editor e(zeile_von("TForm16"));
  e.aktualisieren();
  EXPECT_EQ(e.liste->count(), 0);
  EXPECT_EQ(titel(e), "Attribute von");
  for (QComboBox* c : e.combos) EXPECT_FALSE(c->isEnabled());
  e.listeClick();
  e.element_bearbeiten();
  e.eigenschaft_aendern(5);
  EXPECT_TRUE(gezeigt.empty());
  EXPECT_EQ(neuzeichnungen, 0);
}

TEST_F(Listen, ZeilenfarbenUndBandBis300) {
  // Three points give three rows 13 pixels high (the last check), so y 1, 14 and 27 fall in rows
  // 0, 1 and 2.
  punkt_neu("P01", 0, 0);
  punkt_neu("P02", 0, 0);
  punkt_neu("P03", 0, 0);
  listen_editor e(zeile_von("TForm15"));
  e.show();  // showing fills the rows
  waehlen(e, 2);
  // Expected fills: row 0 the even-row colour, row 1 white, the selected row 2 orange.
  const QColor gerade(220, 230, 231), orange(249, 123, 70);
  // One list narrower than 300 pixels and one wider, so the band's end at x 300 is checked from
  // both sides.
  for (int breite : {150, 420}) {
    SCOPED_TRACE(breite);
    e.liste->setFixedSize(breite, 80);
    e.resize(breite + 250, 300);
    // Shown again after resizing, so the new sizes take effect before the grab.
    e.show();
    const QImage bild = e.liste->viewport()->grab().toImage();
    // Right-most pixel checked: the list's last column when narrower than 300, else column 299,
    // the last inside the band.
    const int rand = std::min(bild.width(), 300) - 1;
    for (int x : {3, rand}) {
      EXPECT_EQ(bild.pixelColor(x, 1), gerade) << x;
      EXPECT_EQ(bild.pixelColor(x, 14), QColor(Qt::white)) << x;
      EXPECT_EQ(bild.pixelColor(x, 27), orange) << x;
    }
    if (bild.width() > 305) {
      // Beyond the band the list's own background shows.
      EXPECT_NE(bild.pixelColor(305, 1), gerade);
      EXPECT_NE(bild.pixelColor(305, 27), orange);
    }
  }
  EXPECT_EQ(e.liste->sizeHintForRow(0), 13);
}

TEST_F(Listen, TippenImComboHaengtUmUndLeerenNimmtDenGemerktenNamen) {
  alle_arten();
  listen_editor e(zeile_von("TForm16"));
  zeigen(e);
  e.aktualisieren();
  waehlen(e, 0);
  // The second combo holds the midpoint's second parent.
  QLineEdit* feld = e.combos[1]->lineEdit();
  ASSERT_EQ(feld->text(), QStringLiteral("P02"));
  // name2_gemerkt is the name held when the row was selected, the one emptying the field falls
  // back to.
  EXPECT_EQ(e.name2_gemerkt(), "P02");
  const TMittelpunkt& m = *konstruktion().mittelpunkt_liste[0];

  feld->selectAll();
  // Each key is a change of its own: after "P0" the parent names no object, so the midpoint is
  // undefined.
  QTest::keyClicks(feld, "P0");
  EXPECT_EQ(m.punkt2(), "P0");
  EXPECT_FALSE(m.definiert());
  QTest::keyClicks(feld, "3");
  EXPECT_EQ(m.punkt2(), "P03");
  EXPECT_TRUE(m.definiert());
  // With P01 (1, 2) and P03 (4, 6) the midpoint's y is (2 + 6) / 2 = 4.
  EXPECT_DOUBLE_EQ(m.y(), 4);
  // Three keys, three redraws: P, 0 and 3.
  EXPECT_EQ(neuzeichnungen, 3);

  feld->selectAll();
  // Emptying the field takes the remembered P02 back instead of leaving no parent; y returns to 2
  // with one more redraw.
  QTest::keyClick(feld, Qt::Key_Backspace);
  EXPECT_EQ(m.punkt2(), "P02");
  EXPECT_DOUBLE_EQ(m.y(), 2);
  EXPECT_EQ(neuzeichnungen, 4);

  // A choice from the list counts; the editor's own filling does not.
  const int p03 = e.combos[0]->findText(QStringLiteral("P03"));
  e.combos[0]->setCurrentIndex(p03);
  // setCurrentIndex alone does not emit activated, so the user's choice is imitated by emitting
  // it.
  emit e.combos[0]->activated(p03);
  EXPECT_EQ(m.punkt1(), "P03");
  const int vorher = neuzeichnungen;
  // Refilling the rows and reselecting set the combos' text without counting as a change, so
  // nothing redraws.
  e.aktualisieren();
  waehlen(e, 0);
  EXPECT_EQ(neuzeichnungen, vorher);
}

TEST_F(Listen, RechterDruckNurOhneZusatztasteUndFuerDieGewaehlteZeile) {
  alle_arten();
  listen_editor e(zeile_von("TForm15"));
  e.move(40, 50);
  zeigen(e);
  e.aktualisieren();
  QWidget* vp = e.liste->viewport();
  // The press lands in row 2 (2 * 13 + 5 = 31) while row 0 is selected later; the menu follows the
  // selected row, not the clicked one.
  const QPoint zeile2(20, 2 * 13 + 5);

  QTest::mousePress(vp, Qt::RightButton, Qt::NoModifier, zeile2);
  QTest::mouseRelease(vp, Qt::RightButton, Qt::NoModifier, zeile2);
  // With no row selected the right button does nothing.
  EXPECT_TRUE(gezeigt.empty()) << "no selection";

  waehlen(e, 0);
  QTest::mousePress(vp, Qt::RightButton, Qt::ShiftModifier, zeile2);
  QTest::mouseRelease(vp, Qt::RightButton, Qt::ShiftModifier, zeile2);
  EXPECT_TRUE(gezeigt.empty()) << "with Shift";

  QTest::mousePress(vp, Qt::RightButton, Qt::NoModifier, zeile2);
  QTest::mouseRelease(vp, Qt::RightButton, Qt::NoModifier, zeile2);
  ASSERT_EQ(gezeigt.size(), 1u);
  // The right click did not move the selection to row 2.
  EXPECT_EQ(e.liste->currentRow(), 0);
  EXPECT_EQ(hauptzustand().auswahl[listennummer_punkt_liste], 0);
  const QRect r = e.frameGeometry();
  // The menu opens 10 pixels right of the editor's frame and 60 below its top.
  EXPECT_EQ(gezeigt[0].second, QPoint(r.left() + r.width() + 10, r.top() + 60));

  // The mirror point editor opens its menu at (50, 40).
  listen_editor q(zeile_von("TForm19"));
  q.aktualisieren();
  waehlen(q, 0);
  q.element_bearbeiten();
  const QRect rq = q.frameGeometry();
  EXPECT_EQ(gezeigt.back().second, QPoint(rq.left() + rq.width() + 50, rq.top() + 40));
}

TEST_F(Listen, TastenEnterEscUndF1) {
  alle_arten();
  listen_editor e(zeile_von("TForm15"));
  zeigen(e);
  e.aktualisieren();
  waehlen(e, 1);
  // Return on row 1 opens the menu and puts row 1 into the point list's selection slot.
  QTest::keyClick(e.liste, Qt::Key_Return);
  ASSERT_EQ(gezeigt.size(), 1u);
  EXPECT_EQ(hauptzustand().auswahl[listennummer_punkt_liste], 1);
  QTest::keyClick(e.liste, Qt::Key_F1);
  EXPECT_EQ(hilfen, 1);
  QTest::keyClick(e.liste, Qt::Key_Escape);
  // Escape hides the editor.
  EXPECT_FALSE(e.isVisible());
}

TEST_F(Listen, ZeilenwaechterNachRueckgaengigOderLoeschen) {
  alle_arten();
  listen_editor e(zeile_von("TForm16"));
  zeigen(e);
  e.aktualisieren();
  waehlen(e, 0);
  QLineEdit* feld = e.combos[0]->lineEdit();
  ASSERT_TRUE(feld->isEnabled());

  // The drawing is cleared while the editor stays enabled and still shows the row.
  konstruktion().listen_leeren();
  // A single key in the combo finds the row's object gone: no redraw, and the editor refills to an
  // empty list.
  QTest::keyClicks(feld, "P");
  EXPECT_EQ(neuzeichnungen, 0);
  EXPECT_EQ(e.liste->count(), 0);
  EXPECT_EQ(titel(e), "Attribute von");

  // The same for the other handlers that take the selected row.
  alle_arten();
  e.aktualisieren();
  waehlen(e, 0);
  // Only the midpoint list is emptied, the one this editor shows.
  konstruktion().mittelpunkt_liste.clear();
  e.eigenschaft_aendern(5);
  e.element_bearbeiten();
  // combo_geaendert(1) is called directly while the row's object is gone.
  e.combo_geaendert(1);
  EXPECT_TRUE(gezeigt.empty());
  EXPECT_EQ(neuzeichnungen, 0);
  EXPECT_EQ(e.liste->count(), 0);
}

TEST_F(Listen, AktivierungLeertAuffrischenBehaeltDasPanel) {
  alle_arten();
  listen_editor e(zeile_von("TForm20"));
  e.aktualisieren();
  waehlen(e, 0);
  e.aktualisieren();  // a refresh from outside
  // An outside refresh drops the row selection but keeps the panel: s01's title, its length 3 and
  // the enabled combos.
  EXPECT_TRUE(e.liste->selectedItems().isEmpty());
  EXPECT_EQ(titel(e), "Attribute von s01");
  EXPECT_EQ(text(e.wert_label("s_laenge")), "3");
  EXPECT_TRUE(e.combos[0]->isEnabled());

  waehlen(e, 0);
  e.aktiv();  // back from the drawing
  EXPECT_TRUE(e.liste->selectedItems().isEmpty());
  // Activation clears the title, the value labels and the combos' text and disables the combos,
  // but keeps their entries (the seven point names).
  EXPECT_EQ(titel(e), "Attribute von");
  EXPECT_EQ(text(e.wert_label("s_laenge")), "");
  EXPECT_FALSE(e.combos[0]->isEnabled());
  EXPECT_EQ(e.combos[0]->currentText(), QString());
  EXPECT_EQ(e.combos[0]->count(), static_cast<int>(punktnamen.size()));
}

TEST_F(Listen, EchteAktivierungUndEigenerDialog) {
  alle_arten();
  listen_editor e(zeile_von("TForm20"));
  QWidget anderes;
  // A second top-level window, used later to take the focus away from the editor.
  anderes.show();
  zeigen(e);
  waehlen(e, 0);
  ASSERT_EQ(titel(e), "Attribute von s01");

  // The style dialog opened from the editor's own double-click does not reset it.
  bool dialog_aktiv = false;
  listen_dienste().rmsform_setzen = [&] {
    QDialog d(&e);
    // Polls every 5 ms, about 200 times at most, until the dialog holds the focus; dialog_aktiv is
    // true only if that happened before the count ran out, and accept ends exec either way.
    std::function<void(int)> warten_bis_aktiv = [&](int versuche) {
      if (QGuiApplication::focusWindow() == d.windowHandle() || versuche == 0) {
        dialog_aktiv = versuche > 0;
        d.accept();
        return;
      }
      // The timer is parented to the dialog, so a pending poll dies with it; versuche is captured
      // by value because each poll counts down its own copy.
      QTimer::singleShot(5, &d, [&, versuche] { warten_bis_aktiv(versuche - 1); });
    };
    // Started from the event loop exec runs, so the first poll sees the dialog already shown.
    QTimer::singleShot(0, &d, [&] { warten_bis_aktiv(200); });
    d.exec();
  };
  // Double-clicking the s_form caption of the segment editor calls rmsform_setzen, which opens the
  // dialog over the editor.
  doppelklick(caption(e, "s_form"));
  ASSERT_TRUE(dialog_aktiv);
  // The offscreen platform gives the activation back only when asked.
  emit qGuiApp->focusWindowChanged(nullptr);
  // Coming back from the editor's own dialog keeps s01 selected and its slot at row 0.
  zeigen(e);
  EXPECT_EQ(titel(e), "Attribute von s01");
  EXPECT_EQ(hauptzustand().auswahl[listennummer_strecken_liste], 0);

  // Work in another window of the program (a click there), then back: reset. Its
  // activation alone may still be the focus passing by as the dialog closed.
  anderes.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&anderes));
  // The click is what counts as work there; returning to the editor afterwards resets its panel.
  QTest::mouseClick(&anderes, Qt::LeftButton);
  zeigen(e);
  EXPECT_EQ(titel(e), "Attribute von");
}

// --- Double-clicks --------------------------------------------------------------------------

TEST_F(Listen, PunktDoppelklicksVollAktivGebunden) {
  alle_arten();
  // P04 at (2, 5) with style 3, given g01 as its carrier but not yet bound.
  TPunkt& frei = punkt_neu("P04", 2, 5, 3);
  frei.setze_gebunden_an("g01");
  listen_editor e(zeile_von("TForm15"));
  zeigen(e);
  e.aktualisieren();
  waehlen(e, 0);
  EXPECT_EQ(text(e.wert_label("s_form")), "5");
  EXPECT_EQ(text(e.wert_label("s_groesse")), "2");
  EXPECT_EQ(text(e.wert_label("s_voll")), "ja");

  doppelklick(e.wert_label("s_voll"));
  // Rows run in name order, so row 0 is P01, whose style 115 shows voll; the double-click turns it
  // into 15.
  const TPunkt& p = *konstruktion().punkt_liste[0];
  EXPECT_EQ(p.stil(), 15);
  EXPECT_EQ(text(e.wert_label("s_voll")), "nein");
  EXPECT_EQ(neuzeichnungen, 1);
  EXPECT_EQ(hauptzustand().auswahl[listennummer_punkt_liste], -1) << "flags leave the selection";

  doppelklick(caption(e, "s_aktiv"));
  // Switching aktiv off also hides the point, and both labels show it.
  EXPECT_FALSE(p.aktiv());
  EXPECT_FALSE(p.sichtbar());
  EXPECT_EQ(text(e.wert_label("s_aktiv")), "nein");
  EXPECT_EQ(text(e.wert_label("s_sichtbar")), "nein");

  // "Farbe:" is a caption-only target, through the main window's command.
  doppelklick(e.wert("farbe_bild"));
  // The value label itself does nothing on a double-click.
  EXPECT_TRUE(befehle.empty());
  doppelklick(caption(e, "farbe_bild"));
  EXPECT_EQ(befehle, std::vector<std::string>{"rm_farbe_setzen"});
  // A command, unlike a flag, puts the row into the selection slot first.
  EXPECT_EQ(hauptzustand().auswahl[listennummer_punkt_liste], 0);

  // Row 3 is P04.
  waehlen(e, 3);
  doppelklick(e.wert_label("s_gebunden"));
  EXPECT_TRUE(frei.gebunden());
  // Binding moves P04 onto g01, the line x = 4 through P02 (4, 2) and P03 (4, 6): x becomes 4, y
  // stays 5.
  EXPECT_DOUBLE_EQ(frei.x(), 4);
  EXPECT_EQ(text(e.wert_label("s_koordinaten")), "4 / 5");
  EXPECT_EQ(text(e.wert_label("s_gebunden_an")), "g01");
}

// Every point kind's "voll:" flips the fill of its own object's style code, both ways.
TEST_F(Listen, VollSchaltetJedePunktartUm) {
  alle_arten();
  konstruktion_zustand& k = konstruktion();
  // Doubles the fill flip: the first double-click changes the style by 100, the second restores
  // it.
  const auto voll = [](listen_editor& e, const auto& liste) {
    zeigen(e);
    e.aktualisieren();
    waehlen(e, 0);
    const std::int32_t vorher = liste[0]->stil();
    doppelklick(e.wert_label("s_voll"));
    // A style whose hundreds digit is 1 loses 100, any other gains it: 115 becomes 15, and 15
    // would become 115.
    EXPECT_EQ(liste[0]->stil(), vorher / 100 == 1 ? vorher - 100 : vorher + 100) << e.klasse();
    doppelklick(e.wert_label("s_voll"));
    EXPECT_EQ(liste[0]->stil(), vorher) << e.klasse();
  };
  listen_editor punkte(zeile_von("TForm15"));
  voll(punkte, k.punkt_liste);
  listen_editor mittelpunkte(zeile_von("TForm16"));
  voll(mittelpunkte, k.mittelpunkt_liste);
  listen_editor lotfusspunkte(zeile_von("TForm17"));
  voll(lotfusspunkte, k.lotfusspunkt_liste);
  listen_editor schnittpunkte(zeile_von("TForm18"));
  voll(schnittpunkte, k.schnittpunkt_liste);
  listen_editor spiegelpunkte(zeile_von("TForm19"));
  voll(spiegelpunkte, k.spiegelpunkt_liste);
}

TEST_F(Listen, EigenschaftAendernSetztDieAuswahlFuerJedenCode) {
  alle_arten();
  listen_editor e(zeile_von("TForm19"));
  e.aktualisieren();
  waehlen(e, 0);
  const TSpiegelpunkt& q = *konstruktion().spiegelpunkt_liste[0];
  // Code 13 on the mirror point sets verbindungslinie_sichtbar and records row 0 as selected.
  e.eigenschaft_aendern(13);
  EXPECT_TRUE(q.verbindungslinie_sichtbar());
  EXPECT_EQ(hauptzustand().auswahl[listennummer_spiegelpunkt_liste], 0);
  EXPECT_EQ(text(e.wert_label("s_vsichtbar")), "ja");
  e.eigenschaft_aendern(10);
  e.eigenschaft_aendern(12);
  e.eigenschaft_aendern(1);
  // Codes 10, 12 and 1 call rmsform_setzen, rmsfarbe_setzen and rm_form_setzen, in that order.
  EXPECT_EQ(befehle,
            (std::vector<std::string>{"rmsform_setzen", "rmsfarbe_setzen", "rm_form_setzen"}));
  const int vorher = neuzeichnungen;
  e.eigenschaft_aendern(99);  // only the panel and the redraw
  EXPECT_EQ(neuzeichnungen, vorher + 1);

  // Only the segment editor of the line editors takes double-clicks.
  listen_editor s(zeile_von("TForm20"));
  s.aktualisieren();
  waehlen(s, 0);
  // Code 6 on the segment editor makes s01's label visible.
  s.eigenschaft_aendern(6);
  EXPECT_TRUE(konstruktion().strecken_liste[0]->beschriftung_sichtbar());
  listen_editor h(zeile_von("TForm21"));
  zeigen(h);
  h.aktualisieren();
  waehlen(h, 0);
  // On the ray editor the same caption's double-click leaves h01's label hidden.
  doppelklick(caption(h, "s_schrift"));
  EXPECT_FALSE(konstruktion().strahl_liste[0]->beschriftung_sichtbar());
}

TEST_F(Listen, KoordinatendialogOkUndAbbruch) {
  alle_arten();
  // P04 at (2, 2), bound to s01, the segment from P01 (1, 2) to P02 (4, 2).
  TPunkt& gebunden = punkt_neu("P04", 2, 2, 3);
  gebunden.setze_gebunden_an("s01");
  gebunden.setze_gebunden(true);
  TForm10 d;
  // The editor gets this TForm10, so the timers below can fill and close it.
  listen_dienste().koordinaten_dialog = [&d] { return &d; };
  // With the pointer fixed at (100, 80), the dialog is expected 30 pixels to its right.
  zeiger_position_setzen(QPoint(100, 80));
  listen_editor e(zeile_von("TForm15"));
  zeigen(e);
  e.aktualisieren();

  waehlen(e, 2);
  // Queued for the dialog's modal loop: enters -3 and 1.5 and confirms.
  QTimer::singleShot(0, &d, [&d] {
    d.s_x->setText(QStringLiteral("-3"));
    d.s_y->setText(QStringLiteral("1.5"));
    d.ok_click();
  });
  doppelklick(e.wert_label("s_koordinaten"));
  const TPunkt& p = *konstruktion().punkt_liste[2];
  EXPECT_DOUBLE_EQ(p.x(), -3);
  EXPECT_DOUBLE_EQ(p.y(), 1.5);
  EXPECT_EQ(text(e.wert_label("s_koordinaten")), "-3 / 1.5");
  // Opening the dialog from the point editor sets dialog_objektart to 1 in the settings.
  EXPECT_EQ(einstellungen().dialog_objektart, 1);
  EXPECT_EQ(hauptzustand().auswahl[listennummer_punkt_liste], 2);
  EXPECT_EQ(d.pos(), QPoint(130, 80));
  EXPECT_EQ(neuzeichnungen, 1);

  // Cancelled: the bound point, pushed off its carrier meanwhile, is put back onto it.
  gebunden.setze_y(7);
  waehlen(e, 3);
  // ende closes the dialog as a cancel.
  QTimer::singleShot(0, &d, [&d] { d.ende(); });
  doppelklick(e.wert_label("s_koordinaten"));
  // Cancelling puts P04 back onto s01 at (2, 2), and still redraws once.
  EXPECT_DOUBLE_EQ(gebunden.x(), 2);
  EXPECT_DOUBLE_EQ(gebunden.y(), 2);
  EXPECT_EQ(neuzeichnungen, 2);
  // Clears the fixed pointer position so later tests use the real one.
  zeiger_position_setzen(std::nullopt);
}

// --- Members' own behaviour ------------------------------------------------------------------

TEST_F(Listen, LotfusspunktCombosBleibenLeerUndGesperrt) {
  alle_arten();
  listen_editor e(zeile_von("TForm17"));
  e.aktualisieren();
  waehlen(e, 0);
  // The foot-point editor's combos stay empty and disabled even with L01 selected.
  for (QComboBox* c : e.combos) {
    EXPECT_FALSE(c->isEnabled());
    EXPECT_EQ(c->count(), 0);
    EXPECT_EQ(c->currentText(), QString());
  }
  // A change on such a combo does nothing.
  e.combo_geaendert(0);
  EXPECT_EQ(neuzeichnungen, 0);
}

TEST_F(Listen, StreckenLaengeUndWinkel) {
  // Second end points for a segment from the origin: (3, 0) gives length 3 at 0 degrees, (1, 1)
  // gives sqrt 2 shown as 1.4142 at 45, (0, 2) gives 2 at 90.
  const struct {
    double x2, y2;
    const char* laenge;
    const char* winkel;
  } faelle[] = {{3, 0, "3", "0\xB0"}, {1, 1, "1.4142", "45\xB0"}, {0, 2, "2", "90\xB0"}};
  punkt_neu("P01", 0, 0);
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.winkel);
    // Each case starts from an empty construction with its own P01, P02 and s01.
    konstruktion().zuruecksetzen();
    punkt_neu("P01", 0, 0);
    punkt_neu("P02", f.x2, f.y2);
    linie<TStrecke>("s01", "P01", "P02").berechnen();
    listen_editor e(zeile_von("TForm20"));
    e.aktualisieren();
    waehlen(e, 0);
    EXPECT_EQ(text(e.wert_label("s_laenge")), f.laenge);
    EXPECT_EQ(text(e.wert_label("s_winkel")), f.winkel);
  }
}

TEST_F(Listen, FesteLaengeNurMitFreiemEndpunktUndGeteiltesMenue) {
  alle_arten();
  // s02 joins M01 and S01, both derived points.
  linie<TStrecke>("s02", "M01", "S01");
  // s03 joins M01 and the free point P03 and has fixed length 2.5.
  TStrecke& fest = linie<TStrecke>("s03", "M01", "P03");
  fest.setze_feste_laenge(true);
  fest.setze_laenge(2.5);
  listen_editor e(zeile_von("TForm20"));
  e.aktualisieren();
  const std::string m = "s_kontext_menu";

  // Row 1 is s02; rm_sfest is primed checked, so the editor must clear it.
  waehlen(e, 1);
  punkt(m, "rm_sfest")->setChecked(true);
  e.element_bearbeiten();
  // Without a free end the fixed-length item is disabled and unchecked, and the length entry is
  // disabled too.
  EXPECT_FALSE(punkt(m, "rm_sfest")->isEnabled());
  EXPECT_FALSE(punkt(m, "rm_sfest")->isChecked());
  EXPECT_FALSE(punkt(m, "rm_slaenge")->isEnabled());

  waehlen(e, 2);
  e.element_bearbeiten();
  EXPECT_TRUE(punkt(m, "rm_sfest")->isEnabled());
  EXPECT_TRUE(punkt(m, "rm_sfest")->isChecked());
  // A fixed length adds its value to the item's caption.
  EXPECT_EQ(nach_1252(punkt(m, "rm_sfest")->text()), "feste &L\xE4nge (2.5)");
  EXPECT_TRUE(punkt(m, "rm_slaenge")->isEnabled());

  // The ray editor after the line editor: its own kind word and no fixed length.
  listen_editor g(zeile_von("TForm22"));
  g.aktualisieren();
  waehlen(g, 0);
  g.element_bearbeiten();
  listen_editor h(zeile_von("TForm21"));
  h.aktualisieren();
  waehlen(h, 0);
  // The ray editor shares s_kontext_menu with the line editor just used, so it must rewrite the
  // captions and turn fixed length off again.
  h.element_bearbeiten();
  EXPECT_EQ(nach_1252(punkt(m, "rm_ssichtbar")->text()), "Strahl s&ichtbar");
  EXPECT_EQ(nach_1252(punkt(m, "rm_saktiv")->text()), "Strahl ak&tiv");
  EXPECT_FALSE(punkt(m, "rm_sfest")->isEnabled());
}

TEST_F(Listen, KurvenSpurpunktUndAktivierung) {
  alle_arten();
  auto k = std::make_unique<TKurve>();
  k->setze_name("K02");
  // K02 gets P03 through setze_spurpunkt and the kind objektart_spurkurve.
  k->setze_spurpunkt("P03");
  k->setze_kurvenart(objektart_spurkurve);
  rein(std::move(k));
  listen_editor e(zeile_von("TForm34"));
  e.aktualisieren();
  // The curve editor has no combos and no group box for them.
  EXPECT_TRUE(e.combos.empty());
  EXPECT_EQ(e.GroupBox1, nullptr);
  QLabel* gezogen_von = e.findChild<QLabel*>("s_gezogen_von");
  ASSERT_NE(gezogen_von, nullptr);

  // Row 1 is K02: the s_gezogen_von label is enabled and s_gezogen names P03.
  waehlen(e, 1);
  EXPECT_TRUE(gezogen_von->isEnabled());
  EXPECT_EQ(text(e.wert_label("s_gezogen")), "P03");
  // Row 0 is K01, the implicit curve from -10 to 10: the label is disabled and s_gezogen empty.
  waehlen(e, 0);
  EXPECT_FALSE(gezogen_von->isEnabled());
  EXPECT_EQ(text(e.wert_label("s_gezogen")), "");
  EXPECT_EQ(text(e.wert_label("s_von_x")), "-10");
  EXPECT_EQ(text(e.wert_label("s_bis_x")), "10");

  // Activation rebuilds the rows only; the reset leaves the label's state.
  e.aktiv();
  EXPECT_TRUE(e.liste->selectedItems().isEmpty());
  // Here title and step value survive activation, unlike the segment editor in
  // AktivierungLeertAuffrischenBehaeltDasPanel.
  EXPECT_EQ(titel(e), "Attribute von K01");
  EXPECT_EQ(text(e.wert_label("s_sw")), "0.0333");
  // FormShow does reset: the panel empties and the label is disabled.
  e.FormShow();
  EXPECT_FALSE(gezogen_von->isEnabled());
  EXPECT_EQ(text(e.wert_label("s_sw")), "");
}

TEST_F(Listen, KreisMitFestemRadiusUndSeinReset) {
  alle_arten();
  TKreis& k = *konstruktion().kreis_liste[0];
  // k01 now has fixed radius 2 instead of the 3 its parents give.
  k.setze_fester_radius(true);
  k.setze_radius(2);
  listen_editor e(zeile_von("TForm30"));
  e.aktualisieren();
  waehlen(e, 0);
  EXPECT_EQ(text(e.wert_label("s_fest")), "ja");
  e.element_bearbeiten();
  const std::string m = "k_kontext_menu";
  // The fixed radius is appended to the item's caption.
  EXPECT_EQ(nach_1252(punkt(m, "rmkfestkreis_setzen")->text()), "fester Ra&dius (2)");
  EXPECT_TRUE(punkt(m, "rmkfestkreis_setzen")->isChecked());
  EXPECT_TRUE(punkt(m, "rmkradius_angeben")->isEnabled());

  // FormShow keeps radius and fixed flag on the panel here, but empties style and combo text and
  // sets the colour swatch back to the button colour.
  e.FormShow();
  EXPECT_EQ(text(e.wert_label("s_radius")), "2");
  EXPECT_EQ(text(e.wert_label("s_fest")), "ja");
  EXPECT_EQ(text(e.wert_label("s_form")), "");
  EXPECT_EQ(e.combos[0]->currentText(), QString());
  EXPECT_EQ(e.wert("farbe_bild")->palette().color(QPalette::Window),
            e.palette().color(QPalette::Button));
}

TEST_F(Listen, TextelementNeuVerankernDurchTippen) {
  alle_arten();
  listen_editor e(zeile_von("TForm31"));
  zeigen(e);
  e.aktualisieren();
  waehlen(e, 0);
  ASSERT_EQ(e.combos.size(), 1u);
  EXPECT_EQ(e.combos[0]->currentText(), QStringLiteral("P01"));
  QLineEdit* feld = e.combos[0]->lineEdit();
  feld->selectAll();
  // Three keys give three changes and three redraws; the last, s01, anchors the text element to
  // the segment.
  QTest::keyClicks(feld, "s01");
  EXPECT_EQ(konstruktion().textelement_liste[0]->element(), "s01");
  EXPECT_EQ(neuzeichnungen, 3);
  // The remembered first name stays P01, the anchor when the row was selected.
  EXPECT_EQ(e.name1_gemerkt(), "P01");
}

// The tools never make a segment, ray, line or bisector from one point twice; neither do
// their editors: such a change beeps and the combo shows the parent the object kept, while
// every accepted change shows the object's new values at once.
TEST_F(Listen, EinPunktZweimalWirdAbgelehntUndDasPanelZeigtDieEchtenWerte) {
  const struct {
    const char* klasse;
    // Readers of the current parents of the first object of each kind.
    std::string (*punkt1)();
    std::string (*punkt2)();
    const char* erster;  // the parents at the start
    const char* zweiter;
    const char* dritter;  // a point that is neither
  } faelle[] = {
      {"TForm20", [] { return konstruktion().strecken_liste[0]->punkt1(); },
       [] { return konstruktion().strecken_liste[0]->punkt2(); }, "P01", "P02", "P03"},
      {"TForm21", [] { return konstruktion().strahl_liste[0]->punkt1(); },
       [] { return konstruktion().strahl_liste[0]->punkt2(); }, "P01", "P03", "P02"},
      {"TForm22", [] { return konstruktion().geraden_liste[0]->punkt1(); },
       [] { return konstruktion().geraden_liste[0]->punkt2(); }, "P02", "P03", "P01"},
      {"TForm23", [] { return konstruktion().mittelsenkrechten_liste[0]->punkt1(); },
       [] { return konstruktion().mittelsenkrechten_liste[0]->punkt2(); }, "P01", "P02", "P03"},
  };
  // Sounds go to the recording until the end of the test.
  klang::aufnahme klaenge;
  klang::senke_setzen(&klaenge);
  // Counts played sounds; each refusal beeps once.
  const auto piepse = [&] {
    return std::count_if(
        klaenge.protokoll.begin(), klaenge.protokoll.end(),
        [](const klang::aufnahme::eintrag& e) { return e.was == klang::aufnahme::art::abspielen; });
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.klasse);
    // Each editor starts from a fresh drawing, so changes from the previous case do not carry
    // over.
    konstruktion().zuruecksetzen();
    alle_arten();
    klaenge.protokoll.clear();
    listen_editor e(zeile_von(f.klasse));
    zeigen(e);
    e.aktualisieren();
    waehlen(e, 0);
    const std::string panel = text(e.wert_label("s_koordinaten1"));
    QComboBox* erster = e.combos[0];
    QComboBox* zweiter = e.combos[1];

    // Chosen from the drop-down: refused, nothing redrawn, the panel as it was.
    const int vorher = neuzeichnungen;
    const int i = erster->findText(QString::fromLatin1(f.zweiter));
    erster->setCurrentIndex(i);
    // Choosing the second parent in the first combo would join one point to itself, so the object
    // keeps its parent, the combo shows it again and nothing redraws.
    emit erster->activated(i);
    EXPECT_EQ(f.punkt1(), f.erster);
    EXPECT_EQ(erster->currentText(), QString::fromLatin1(f.erster));
    EXPECT_EQ(piepse(), 1);
    EXPECT_EQ(neuzeichnungen, vorher);
    EXPECT_EQ(text(e.wert_label("s_koordinaten1")), panel);

    // Typed: the partial name is taken, the last key that names the other end is not.
    QLineEdit* feld = zweiter->lineEdit();
    feld->end(false);
    // Backspace at the end shortens e.g. P02 to P0, which is taken as the new name.
    QTest::keyClick(feld, Qt::Key_Backspace);
    EXPECT_EQ(f.punkt2(), std::string(f.zweiter).substr(0, 2));
    // Typing the rest of the first parent (1 for the segment's P01) would name the first end, so
    // that key is refused with a beep and the field stays P0.
    QTest::keyClicks(feld, std::string(f.erster).substr(2).c_str());
    EXPECT_EQ(f.punkt2(), std::string(f.zweiter).substr(0, 2));
    EXPECT_EQ(feld->text(), QString::fromLatin1(f.zweiter).left(2));
    EXPECT_EQ(piepse(), 2);

    // An accepted change shows the new end at once, also after a refresh from outside,
    // which leaves no row selected while the combos still act on the object.
    e.aktualisieren();
    feld->selectAll();
    QTest::keyClicks(feld, f.dritter);
    EXPECT_EQ(f.punkt2(), f.dritter);
    const std::string neu =
        text(e.wert_label("s_koordinaten1")) + "|" + text(e.wert_label("s_koordinaten2"));
    // Deselecting and reselecting must show the same values the panel showed right after the
    // change.
    waehlen(e, -1);
    waehlen(e, 0);
    EXPECT_EQ(text(e.wert_label("s_koordinaten1")) + "|" + text(e.wert_label("s_koordinaten2")),
              neu);

    // Emptying the first combo takes its remembered name back, unless the second end now
    // names that point.
    erster->lineEdit()->selectAll();
    // The first end takes the old second point and the second end the old first, so the ends are
    // swapped.
    QTest::keyClicks(erster->lineEdit(), f.zweiter);
    EXPECT_EQ(f.punkt1(), f.zweiter);
    zweiter->lineEdit()->selectAll();
    QTest::keyClicks(zweiter->lineEdit(), f.erster);
    EXPECT_EQ(f.punkt2(), f.erster);
    const auto piepse_vorher = piepse();
    erster->lineEdit()->selectAll();
    // Emptying the first combo would take the remembered name, which the second end now holds, so
    // it is refused with a beep and the first end stays.
    QTest::keyClick(erster->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(f.punkt1(), f.zweiter);
    EXPECT_EQ(erster->currentText(), QString::fromLatin1(f.zweiter));
    EXPECT_EQ(piepse(), piepse_vorher + 1);
  }
  // The recording is detached before it goes out of scope.
  klang::senke_setzen(nullptr);
}

}  // namespace
}  // namespace zirko
