/*
 * Tests the triangle dialog TForm41 and its wiring into the main window. It covers typing vertex
 * coordinates, computing the measures with berechnen, building the triangle and its derived
 * constructions into the shared construction, colour choice with the right mouse button, printing,
 * and opening from the menu. The fixture builds the dialog on a dreieck_wirt whose callbacks only
 * count calls or record the names passed. It resets the shared dreieck_zustand in both SetUp and
 * TearDown, so names and flags from one test cannot reach the next. Colour, print and message
 * dialogs are answered by dialog_antworten::skript and hinweis_aufnahme, so nothing waits for a
 * user.
 */
#include "geometry/dialogs/dreieck_fenster.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <string>
#include <vector>

#include "common/kern/hinweis.h"
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/files/szenendatei.h"
#include "geometry/mainwindow/anschluss/dialog_anschluss.h"
#include "geometry/mainwindow/anschluss/oeffnen.h"
#include "geometry/mainwindow/fenster/layout.h"
#include "geometry/mainwindow/zeichnung/zeichnung_drucken.h"
#include "geometry/mainwindow/zeiger/zustand.h"
#include "geometry/objects/dokument.h"
#include "geometry/objects/konstruktion.h"
#include "geometry/objects/kreis.h"
#include "geometry/objects/lotfusspunkt.h"
#include "geometry/objects/lotstrecke.h"
#include "geometry/objects/mittelpunkt.h"
#include "geometry/objects/mittelsenkrechte.h"
#include "geometry/objects/schnittpunkt.h"
#include "geometry/objects/winkelhalbierende2.h"
#include "platform/gui/dialog_antworten.h"
#include "platform/kern/text_1252.h"
#include "platform/kern/warten.h"
#include "tests/geometry/mainwindow/fenster/hauptfenster_hilfen.h"
#include "tests/geometry/objects/konstruktion_hilfen.h"

namespace zirko {
namespace {

// Converts through nach_1252, so expectations can spell non-ASCII characters as single bytes such
// as \xB0.
std::string text(const QLineEdit* f) { return nach_1252(f->text()); }
std::string text(const QLabel* l) { return nach_1252(l->text()); }

class Dreieck : public test::Konstruktion {
 protected:
  void SetUp() override {
    test::Konstruktion::SetUp();
    // Restores the default settings for a default screen measure before every test; the wait
    // factor is set to 0.01.
    standardwerte(bildschirm_mass{});
    warten_zeitfaktor_setzen(0.01);
    dreieck_zustand() = {};
    wirt.punktform_edit = [this] { ++punktformen; };
    wirt.konstruktion.listenfenster_aktualisieren = [this](std::string_view k) {
      listen.emplace_back(k);
    };
    wirt.konstruktion.bild_verkleinern = [this] { ++verkleinerungen; };
    wirt.konstruktion.rueck_knopf_ein = [this] { ++rueck_freigaben; };
    // The dialog is built only after every callback is set, and it has no parent.
    f = std::make_unique<TForm41>(nullptr, wirt);
  }
  void TearDown() override {
    f.reset();
    dreieck_zustand() = {};
    warten_zeitfaktor_setzen(1);
    test::Konstruktion::TearDown();
  }
  void zeigen() {
    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
  }
  // Fills the six fields in the order p1x, p1y, p2x, p2y, p3x, p3y. At most six values may be
  // passed.
  void eingeben(std::initializer_list<const char*> werte) {
    const std::array<QLineEdit*, 6> felder = f->felder();
    std::size_t i = 0;
    for (const char* w : werte) felder[i++]->setText(QString::fromLatin1(w));
  }
  // The 3-4-5 triangle built with "&Z".
  void dreieck_345() {
    // A(0,0), B(4,0) and C(0,3) give a right angle at A and sides a = 5, b = 3, c = 4.
    eingeben({"0", "0", "4", "0", "0", "3"});
    f->dreieck_zeichnen();
  }
  // Returns the action codes appended since index i, so a test checks only what one construction
  // added.
  static std::vector<std::int32_t> codes_ab(std::size_t i) {
    const auto& h = konstruktion().aktionsliste;
    return {h.begin() + static_cast<std::ptrdiff_t>(i), h.end()};
  }

  dreieck_wirt wirt;
  std::unique_ptr<TForm41> f;
  std::vector<std::string> listen;
  int punktformen = 0;
  int verkleinerungen = 0;
  int rueck_freigaben = 0;
};

// --- Fields, computation, keys, lifecycle -----------------------------------------------------

TEST_F(Dreieck, RechnenZeigtDieWerte) {
  hinweis_aufnahme meldungen;
  eingeben({"0", "0", "4", "0", "0", "3"});
  // Centroid ((0+4+0)/3, (0+0+3)/3) = (1.3333/1). Circumradius a/2 = 2.5. Area 4·3/2 = 6. The
  // incircle has centre (1,1) and radius 1, so it touches b (x = 0) at (0/1) and c (y = 0) at
  // (1/0).
  EXPECT_TRUE(f->berechnen());
  EXPECT_EQ(text(f->s_a), "5");
  EXPECT_EQ(text(f->s_alpha), "90\xB0");
  EXPECT_EQ(text(f->s_schwerpunkt), "(1.3333/1)");
  EXPECT_EQ(text(f->s_umkr), "2.5");
  EXPECT_EQ(text(f->s_flaeche), "6");
  EXPECT_EQ(nach_1252(f->inkreis_gruppe->toolTip()),
            "Koordinaten des Schnittpunktes der Winkelhalbierenden\n"
            "Ber\xFChrpunkt auf a: (1.6/1.8)\nBer\xFChrpunkt auf b: (0/1)\n"
            "Ber\xFChrpunkt auf c: (1/0)");
  // A successful computation also stores the vertices; B is (4,0).
  EXPECT_EQ(einstellungen().dreieck_b, (TVektor{4, 0, 0}));
  EXPECT_TRUE(meldungen.protokoll.empty());

  // Degenerate: no message, the undefined measures empty.
  eingeben({"1", "1", "1", "1", "1", "1"});
  // All three vertices coincide: sides come out 0, and measures with no defined value stay empty,
  // without a message.
  EXPECT_TRUE(f->berechnen());
  EXPECT_EQ(text(f->s_a), "0");
  EXPECT_EQ(text(f->s_hoehensp), "");
  EXPECT_EQ(text(f->s_umkr), "");
  EXPECT_TRUE(meldungen.protokoll.empty());
}

// Leaving a field checks its term; computing writes the tidied value back; a failed field
// brings the message, stores 1 and leaves the results alone.
TEST_F(Dreieck, FelderUndFehler) {
  struct fall {
    const char* eingabe;
    const char* verlassen;
  };
  // pruefe writes the tidied value with a comma ("1/4" becomes "0,25") and empties the field when
  // the term fails ("2*", "10^101").
  const fall faelle[] = {{"2*3", "6"}, {"1/4", "0,25"}, {"2*", ""}, {"10^101", ""},
                         {"x+1", "2"}, {"0.1+0.2", "0,3"}};
  for (const fall& z : faelle) {
    f->s_p2y->setText(QString::fromLatin1(z.eingabe));
    f->pruefe(f->s_p2y);
    EXPECT_EQ(text(f->s_p2y), z.verlassen) << z.eingabe;
  }

  hinweis_aufnahme meldungen;
  eingeben({"0", "0", "4", "0", "0,25", "3"});
  ASSERT_TRUE(f->berechnen());
  // berechnen writes the value back with a point, unlike pruefe.
  EXPECT_EQ(text(f->s_p3x), "0.25");
  const std::string seite_a = text(f->s_a);

  eingeben({"0", "", "4", "0", "0", "3"});
  // The empty p1y fails. The settings store 1 for it, the field keeps its empty text and side a
  // keeps the earlier result.
  EXPECT_FALSE(f->berechnen());
  ASSERT_EQ(meldungen.protokoll.size(), 1u);
  const hinweis_anfrage m = meldungen.protokoll[0];
  EXPECT_EQ(m, (hinweis_anfrage{1, "", "Fehler bei den Punktkoordinaten!", "", "Eingabefehler", 1,
                                1, true}));
  EXPECT_EQ(einstellungen().dreieck_a, (TVektor{0, 1, 0}));
  EXPECT_EQ(text(f->s_a), seite_a);
  EXPECT_EQ(text(f->s_p1y), "");  // a failed field is left as it is
}

TEST_F(Dreieck, Tasten) {
  zeigen();
  eingeben({"0", "0", "4", "0", "0", "3"});
  f->s_p1x->setFocus();

  // Return and Down both go to the next field, Up goes back, and F1 leaves the focus where it is.
  QTest::keyClick(f->s_p1x, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), f->s_p1y);
  QTest::keyClick(f->s_p1y, Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), f->s_p2x);
  QTest::keyClick(f->s_p2x, Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), f->s_p1y);
  QTest::keyClick(f->s_p1y, Qt::Key_F1);
  EXPECT_EQ(QApplication::focusWidget(), f->s_p1y);

  f->s_p1y->clear();
  QTest::keyClicks(f->s_p1y, "0,5");
  // A typed comma arrives as a point.
  EXPECT_EQ(text(f->s_p1y), "0.5");
  f->s_p1y->setText(QString(40, QLatin1Char('1')).left(29));
  QTest::keyClicks(f->s_p1y, "23");
  // The field holds 30 characters: 29 plus "23" keeps only the "2".
  EXPECT_EQ(f->s_p1y->text().size(), 30);
  f->s_p1y->setText("0");

  QTest::keyClick(f->s_p1y, Qt::Key_PageDown);
  // PageDown computes, so side c shows |AB| = 4.
  EXPECT_EQ(text(f->s_c), "4");
  QTest::keyClick(f->s_p1y, Qt::Key_Escape);
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(punktformen, 0);
  f->pform_knopf->click();
  EXPECT_EQ(punktformen, 1);
}

TEST_F(Dreieck, ZeigenAktivierenVerlassen) {
  einstellungen().dreieck_a = {1.5, -2, 0};
  einstellungen().dreieck_punkte_fixieren = false;
  dreieck_zustand().alles_zeichnen = true;
  f->s_a->setText("7");
  // Showing disables the build buttons until a triangle exists, clears alles_zeichnen and clears
  // the result fields.
  zeigen();
  for (QPushButton* k : f->bau_knoepfe) EXPECT_FALSE(k->isEnabled());
  EXPECT_FALSE(dreieck_zustand().alles_zeichnen);
  EXPECT_EQ(nach_1252(f->umk_zeichnen_knopf->toolTip()),
            "Umkreis darstellen\nrechte Maustaste zum Farbe \xC4ndern\n"
            "mittlere Maustaste zum alles Zeichnen");
  EXPECT_EQ(nach_1252(f->sb_zeichnen_knopf->toolTip()),
            "Seitenhalbierende auf b darstellen\nrechte Maustaste zum \xC4ndern der Streckenfarbe");
  EXPECT_EQ(text(f->s_a), "");
  EXPECT_EQ(QApplication::focusWidget(), f->s_p1x);
  // Activation filled the fields from the settings.
  EXPECT_EQ(text(f->s_p1x), "1.5");
  EXPECT_EQ(text(f->s_p1y), "-2");
  EXPECT_FALSE(f->fixier_knopf->isChecked());

  // An invalid field: emptied when left; stored as 1 without a message when the window
  // is left; shown as 1 when it comes back.
  hinweis_aufnahme meldungen;
  f->s_p1y->setText("2*");
  f->pruefe(f->s_p1y);
  EXPECT_EQ(text(f->s_p1y), "");
  f->fixier_knopf->setChecked(true);
  // inaktiv stores the emptied field as 1 without a message, and stores the fix button's state.
  f->inaktiv();
  EXPECT_EQ(einstellungen().dreieck_a, (TVektor{1.5, 1, 0}));
  EXPECT_TRUE(einstellungen().dreieck_punkte_fixieren);
  f->aktiv();
  EXPECT_EQ(text(f->s_p1y), "1");
  EXPECT_TRUE(meldungen.protokoll.empty());
}

// --- Constructions ---------------------------------------------------------------------------

TEST_F(Dreieck, DreieckZweimal) {
  // Two triangles: the first has its points fixed, the second does not and hides coordinates. Each
  // one appends three codes 1 and then three codes 5.
  einstellungen().punkt_vorgaben.autofarbe = false;
  f->fixier_knopf->setChecked(true);
  f->koord_knopf->setChecked(false);
  dreieck_345();
  eingeben({"1", "1", "5", "1", "3", "4"});
  f->fixier_knopf->setChecked(false);
  f->dreieck_zeichnen();

  const konstruktion_zustand& k = konstruktion();
  ASSERT_EQ(k.punkt_liste.size(), 6u);
  ASSERT_EQ(k.strecken_liste.size(), 6u);
  EXPECT_EQ(k.aktionsliste, (std::vector<std::int32_t>{1, 1, 1, 5, 5, 5, 1, 1, 1, 5, 5, 5}));
  EXPECT_EQ(k.punkt_liste[0]->name(), "P01");
  EXPECT_TRUE(k.punkt_liste[0]->fixiert());
  EXPECT_FALSE(k.punkt_liste[3]->fixiert());
  EXPECT_FALSE(k.punkt_liste[3]->koordinaten_sichtbar());
  EXPECT_EQ(k.punkt_liste[5]->x(), 3);
  EXPECT_EQ(k.punkt_liste[5]->y(), 4);
  // The sides in the order c, b, a.
  EXPECT_EQ(k.strecken_liste[3]->punkt1(), "P04");
  EXPECT_EQ(k.strecken_liste[3]->punkt2(), "P05");
  EXPECT_EQ(k.strecken_liste[4]->punkt2(), "P06");
  EXPECT_EQ(k.strecken_liste[5]->punkt1(), "P05");
  // Side a of the second triangle runs from P05(5,1) to P06(3,4): √(2² + 3²) = √13.
  EXPECT_DOUBLE_EQ(k.strecken_liste[5]->laenge(), std::sqrt(13.0));
  const dreieck_konstruktion_zustand& z = dreieck_zustand();
  // dreieck_zustand keeps only the names of the last triangle.
  EXPECT_EQ(z.name_a + z.name_b + z.name_c, "P04P05P06");
  EXPECT_EQ(z.name_seite_c + z.name_seite_b + z.name_seite_a, "s04s05s06");
  for (QPushButton* b : f->bau_knoepfe) EXPECT_TRUE(b->isEnabled());
  // Each triangle refreshes TForm15 and TForm20 once, enables undo once and calls bild_verkleinern
  // once.
  EXPECT_EQ(listen, (std::vector<std::string>{"TForm15", "TForm20", "TForm15", "TForm20"}));
  EXPECT_EQ(rueck_freigaben, 2);
  EXPECT_EQ(verkleinerungen, 2);
}

TEST_F(Dreieck, DreieckNachFehlerMitEinsUndEinerZufallsfarbe) {
  hinweis_aufnahme meldungen;
  einstellungen().punkt_vorgaben.autofarbe = true;
  // The empty p2y brings one message. The triangle is still built, with B at y 1.
  eingeben({"0", "0", "4", "", "0", "3"});
  f->dreieck_zeichnen();
  EXPECT_EQ(meldungen.protokoll.size(), 1u);
  const auto& p = konstruktion().punkt_liste;
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[1]->y(), 1);
  // With autofarbe on, all three points still share one colour, and it is written into
  // punkt_vorgaben.farbe.
  EXPECT_EQ(p[0]->farbe(), p[1]->farbe());
  EXPECT_EQ(p[0]->farbe(), p[2]->farbe());
  EXPECT_EQ(p[0]->farbe(), einstellungen().punkt_vorgaben.farbe);
}

TEST_F(Dreieck, UmkreisLinksUndMitte) {
  zeigen();
  dreieck_345();
  const std::size_t vorher = konstruktion().aktionsliste.size();
  listen.clear();
  // A left click adds two hidden perpendicular bisectors, their visible intersection and the
  // circle. The centre (2, 1.5) is the midpoint of the hypotenuse BC, and the radius is 2.5.
  QTest::mouseClick(f->umk_zeichnen_knopf, Qt::LeftButton);
  const konstruktion_zustand& k = konstruktion();
  ASSERT_EQ(k.mittelsenkrechten_liste.size(), 2u);
  EXPECT_FALSE(k.mittelsenkrechten_liste[0]->sichtbar());
  EXPECT_FALSE(k.mittelsenkrechten_liste[1]->sichtbar());
  ASSERT_EQ(k.schnittpunkt_liste.size(), 1u);
  EXPECT_TRUE(k.schnittpunkt_liste[0]->sichtbar());
  EXPECT_EQ(k.schnittpunkt_liste[0]->schnittart(), 33);
  ASSERT_EQ(k.kreis_liste.size(), 1u);
  const TKreis& kreis = *k.kreis_liste[0];
  EXPECT_TRUE(kreis.sichtbar());
  EXPECT_DOUBLE_EQ(kreis.x1(), 2);
  EXPECT_DOUBLE_EQ(kreis.y1(), 1.5);
  EXPECT_DOUBLE_EQ(kreis.radius(), 2.5);
  EXPECT_EQ(codes_ab(vorher), (std::vector<std::int32_t>{objektart_mittelsenkrechte,
                                                         objektart_mittelsenkrechte,
                                                         objektart_schnittpunkt, objektart_kreis}));
  EXPECT_EQ(listen, (std::vector<std::string>{"TForm23", "TForm18", "TForm30"}));

  // The middle button shows the helpers, for this construction only.
  QTest::mousePress(f->umk_zeichnen_knopf, Qt::MiddleButton);
  QTest::mouseRelease(f->umk_zeichnen_knopf, Qt::MiddleButton);
  ASSERT_EQ(k.mittelsenkrechten_liste.size(), 4u);
  EXPECT_TRUE(k.mittelsenkrechten_liste[2]->sichtbar());
  EXPECT_TRUE(k.mittelsenkrechten_liste[3]->sichtbar());
  EXPECT_EQ(k.kreis_liste.size(), 2u);
  EXPECT_FALSE(dreieck_zustand().alles_zeichnen);

  // The medians and altitudes do nothing on the middle button.
  const std::size_t anzahl = k.aktionsliste.size();
  QTest::mousePress(f->sa_zeichnen_knopf, Qt::MiddleButton);
  QTest::mouseRelease(f->sa_zeichnen_knopf, Qt::MiddleButton);
  EXPECT_EQ(k.aktionsliste.size(), anzahl);

  // Undo takes circle, intersection point and bisectors back, the last one first.
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(letzten_schritt_zuruecknehmen());
  EXPECT_EQ(k.aktionsliste.size(), vorher);
  EXPECT_TRUE(k.kreis_liste.empty());
  EXPECT_TRUE(k.schnittpunkt_liste.empty());
  EXPECT_TRUE(k.mittelsenkrechten_liste.empty());
}

TEST_F(Dreieck, InkreisStimmtMitDerRechnungUeberein) {
  dreieck_345();
  listen.clear();
  // For 3-4-5 the inradius is (3 + 4 − 5)/2 = 1 at (1,1). The circle passes through the hidden
  // foot of the hidden perpendicular segment.
  f->bau_maustaste(dreieck_bau::inkreis, Qt::LeftButton);
  const konstruktion_zustand& k = konstruktion();
  ASSERT_EQ(k.winkelhalbierende2_liste.size(), 2u);
  EXPECT_FALSE(k.winkelhalbierende2_liste[0]->nebenwinkel());
  EXPECT_TRUE(k.winkelhalbierende2_liste[1]->nebenwinkel());
  // The second angle bisector uses the side stored in name_seite_a and is marked nebenwinkel.
  EXPECT_EQ(k.winkelhalbierende2_liste[1]->linie1(), dreieck_zustand().name_seite_a);
  EXPECT_FALSE(k.winkelhalbierende2_liste[0]->sichtbar());
  ASSERT_EQ(k.lotstrecken_liste.size(), 1u);
  EXPECT_EQ(k.lotstrecken_liste[0]->basisart(), 3);
  EXPECT_FALSE(k.lotstrecken_liste[0]->sichtbar());
  ASSERT_EQ(k.lotfusspunkt_liste.size(), 1u);
  EXPECT_FALSE(k.lotfusspunkt_liste[0]->sichtbar());
  EXPECT_EQ(k.lotstrecken_liste[0]->fusspunkt(), k.lotfusspunkt_liste[0]->name());
  ASSERT_EQ(k.kreis_liste.size(), 1u);
  const TKreis& kreis = *k.kreis_liste[0];
  EXPECT_EQ(kreis.punkt2(), k.lotfusspunkt_liste[0]->name());
  EXPECT_NEAR(kreis.x1(), 1, 1e-12);
  EXPECT_NEAR(kreis.y1(), 1, 1e-12);
  EXPECT_NEAR(kreis.radius(), 1, 1e-12);
  EXPECT_EQ(listen, (std::vector<std::string>{"TForm27", "TForm18", "TForm24", "TForm17", "TForm30"}));
}

TEST_F(Dreieck, SchwerpunktUndSeitenhalbierende) {
  dreieck_345();
  const std::size_t vorher = konstruktion().aktionsliste.size();
  listen.clear();
  // Two hidden midpoints and two hidden medians meet at the visible centroid (4/3, 1).
  f->bau_maustaste(dreieck_bau::schwerpunkt, Qt::LeftButton);
  const konstruktion_zustand& k = konstruktion();
  ASSERT_EQ(k.mittelpunkt_liste.size(), 2u);
  EXPECT_FALSE(k.mittelpunkt_liste[0]->sichtbar());
  EXPECT_FALSE(k.mittelpunkt_liste[1]->sichtbar());
  ASSERT_EQ(k.strecken_liste.size(), 5u);
  EXPECT_FALSE(k.strecken_liste[3]->sichtbar());
  EXPECT_FALSE(k.strecken_liste[4]->sichtbar());
  ASSERT_EQ(k.schnittpunkt_liste.size(), 1u);
  const TSchnittpunkt& s = *k.schnittpunkt_liste[0];
  EXPECT_TRUE(s.sichtbar());
  EXPECT_EQ(s.schnittart(), 11);
  EXPECT_NEAR(s.x(), 4.0 / 3, 1e-12);
  EXPECT_NEAR(s.y(), 1, 1e-12);
  EXPECT_EQ(codes_ab(vorher), (std::vector<std::int32_t>{objektart_mittelpunkt, 5,
                                                         objektart_mittelpunkt, 5,
                                                         objektart_schnittpunkt}));
  EXPECT_EQ(listen, (std::vector<std::string>{"TForm20", "TForm16", "TForm20", "TForm18"}));

  // The median on a runs from A(0,0) to the midpoint (2, 1.5) of BC, which gives length 2.5.
  f->bau_maustaste(dreieck_bau::sa, Qt::LeftButton);
  ASSERT_EQ(k.mittelpunkt_liste.size(), 3u);
  EXPECT_TRUE(k.mittelpunkt_liste[2]->sichtbar());
  EXPECT_EQ(dreieck_zustand().name_ma, k.mittelpunkt_liste[2]->name());
  EXPECT_DOUBLE_EQ(k.mittelpunkt_liste[2]->x(), 2);
  ASSERT_EQ(k.strecken_liste.size(), 6u);
  EXPECT_TRUE(k.strecken_liste[5]->sichtbar());
  EXPECT_EQ(k.strecken_liste[5]->punkt1(), dreieck_zustand().name_a);
  EXPECT_DOUBLE_EQ(k.strecken_liste[5]->laenge(), 2.5);
}

// The colour chosen with the right button holds while the window keeps the focus.
TEST_F(Dreieck, FarbeMitDerRechtenTaste) {
  // The colour picked with the right button is used for the next build. inaktiv then puts the old
  // default colour back.
  zeigen();
  dreieck_345();
  const farbwert vorher = einstellungen().schnittpunkt_vorgaben.farbe;
  einstellungen().schnittpunkt_vorgaben.autofarbe = false;
  f->aktiv();
  {
    dialog_antworten::skript s;
    s.farbe_waehlen(0x123456);
    QTest::mousePress(f->hsp_zeichnen_knopf, Qt::RightButton);
    QTest::mouseRelease(f->hsp_zeichnen_knopf, Qt::RightButton);
    // The colour dialog is opened with the current default colour.
    EXPECT_EQ(s.farb_fragen, (std::vector<std::uint32_t>{vorher}));
  }
  EXPECT_TRUE(konstruktion().schnittpunkt_liste.empty());  // the right button builds nothing
  QTest::mouseClick(f->hsp_zeichnen_knopf, Qt::LeftButton);
  const konstruktion_zustand& k = konstruktion();
  ASSERT_EQ(k.schnittpunkt_liste.size(), 1u);
  EXPECT_EQ(k.schnittpunkt_liste[0]->farbe(), 0x123456u);
  // The orthocentre of a triangle with a right angle at A is A itself, (0,0).
  EXPECT_NEAR(k.schnittpunkt_liste[0]->x(), 0, 1e-12);
  EXPECT_NEAR(k.schnittpunkt_liste[0]->y(), 0, 1e-12);
  EXPECT_TRUE(k.schnittpunkt_liste[0]->definiert());
  EXPECT_EQ(k.lotstrecken_liste.size(), 2u);
  EXPECT_EQ(k.lotfusspunkt_liste.size(), 2u);
  EXPECT_FALSE(k.lotstrecken_liste[0]->sichtbar());

  f->inaktiv();
  EXPECT_EQ(einstellungen().schnittpunkt_vorgaben.farbe, vorher);

  // A cancelled dialog changes nothing.
  f->aktiv();
  dialog_antworten::skript s;
  // With the dialog cancelled, the segment default colour still equals the colour the triangle
  // state holds.
  s.farbe_abbrechen();
  f->bau_maustaste(dreieck_bau::sa, Qt::RightButton);
  EXPECT_EQ(einstellungen().strecken_vorgaben.farbe, dreieck_zustand().strecken_farbe);
}

TEST_F(Dreieck, HoeheImStumpfwinkligenDreieck) {
  // A(0,0), B(4,0), C(5,2): the foot of the altitude from C on line AB is (5,0), beyond B. That
  // segment is undefined but visible, while the one for hb is defined.
  eingeben({"0", "0", "4", "0", "5", "2"});
  f->dreieck_zeichnen();
  f->bau_maustaste(dreieck_bau::hc, Qt::LeftButton);
  f->bau_maustaste(dreieck_bau::hb, Qt::LeftButton);
  const konstruktion_zustand& k = konstruktion();
  ASSERT_EQ(k.lotstrecken_liste.size(), 2u);
  EXPECT_FALSE(k.lotstrecken_liste[0]->definiert());  // its foot lies beyond B
  EXPECT_TRUE(k.lotstrecken_liste[0]->sichtbar());
  EXPECT_TRUE(k.lotstrecken_liste[1]->definiert());
  ASSERT_EQ(k.lotfusspunkt_liste.size(), 2u);
  EXPECT_FALSE(k.lotfusspunkt_liste[1]->fixiert());
  EXPECT_EQ(k.lotstrecken_liste[1]->fusspunkt(), k.lotfusspunkt_liste[1]->name());
}

// Every construction saves with the scene and comes back from it.
TEST_F(Dreieck, AlleKonstruktionenInDerSzene) {
  // Clicking every build button and then writing the scene to text and reading it back must give
  // the same action list, with both circles present.
  zeigen();
  dreieck_345();
  for (QPushButton* b : f->bau_knoepfe) QTest::mouseClick(b, Qt::LeftButton);
  const std::size_t objekte = konstruktion().aktionsliste.size();
  std::string szene;
  ASSERT_TRUE(szene_als_text(szene));
  geometrie_dokument neu;
  ASSERT_TRUE(szene_einlesen(szene, neu));
  EXPECT_EQ(neu.konstruktion.aktionsliste, konstruktion().aktionsliste);
  EXPECT_EQ(neu.konstruktion.kreis_liste.size(), 2u);
  // Undo runs until nothing is left, which takes the whole action list, over 30 objects, back to
  // empty.
  while (letzten_schritt_zuruecknehmen()) {
  }
  EXPECT_TRUE(konstruktion().aktionsliste.empty());
  EXPECT_GT(objekte, 30u);
}

TEST_F(Dreieck, Drucken) {
  QTemporaryDir ordner;
  const std::string pdf = ordner.filePath("dreieck.pdf").toStdString();
  zeigen();
  {
    dialog_antworten::skript s;
    // A cancelled print writes no file.
    s.abbrechen();
    f->Formdrucken();
  }
  EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
  hinweis_aufnahme meldungen;
  dialog_antworten::skript s;
  s.drucken(pdf);
  f->Formdrucken();
  EXPECT_GT(QFile(QString::fromStdString(pdf)).size(), 0);
  EXPECT_TRUE(meldungen.protokoll.empty());
  EXPECT_TRUE(f->isVisible());

  // A print that cannot be made says so.
  s.drucken(ordner.filePath("fehlt/dreieck.pdf").toStdString());
  // The target directory does not exist, so the print fails with the caption "Druckfehler", and no
  // print is left running.
  f->Formdrucken();
  ASSERT_EQ(meldungen.protokoll.size(), 1u);
  EXPECT_EQ(meldungen.protokoll[0].caption, "Druckfehler");
  EXPECT_FALSE(druck_laeuft());
}

// --- Wired into the main window --------------------------------------------------------------

class DreieckImHauptfenster : public test::Hauptfenster {};

TEST_F(DreieckImHauptfenster, OeffnerUndRueckgaengig) {
  // Uses the real main window: dreieck_fenster_erzeugen registers the dialog as TForm41, and
  // oeffner_anschliessen connects the menu entry.
  TForm1& form = fenster_mit_ini();
  dreieck_fenster_erzeugen(form);
  int aktualisiert = 0;
  auto* punktliste = new QWidget(&form, Qt::Tool);
  // TForm15 is registered with a counter, so the test can see the list refresh that drawing
  // causes.
  form.fenster_eintragen("TForm15", punktliste, [&aktualisiert] { ++aktualisiert; });
  oeffner_anschliessen(form);
  auto* d = dynamic_cast<TForm41*>(form.fenster("TForm41"));
  ASSERT_NE(d, nullptr);
  QAction* oeffner = form.menuepunkt("Dreiecksdaten1");
  ASSERT_NE(oeffner, nullptr);
  oeffner->trigger();
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(d->parentWidget(), &form);  // above the main window as its transient
  EXPECT_FALSE(d->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(d->isModal());
  // Moving the dialog must be recorded as its offset from the main window in the dialog offsets.
  d->move(form.x() + 11, form.y() + 13);
  QCoreApplication::processEvents();
  ASSERT_GE(dialog_zeile("TForm41"), 0);
  EXPECT_EQ(dialog_versatz()[dialog_zeile("TForm41")],
            (dialog_versatz_werte{d->x() - form.x(), d->y() - form.y()}));
  punktliste->show();
  form.rueckgaengig_freigeben(false);
  // Drawing with undo disabled must enable the undo button again.
  d->dreieck_zeichnen();
  EXPECT_EQ(konstruktion().punkt_liste.size(), 3u);
  EXPECT_TRUE(form.rueck_knopf->isEnabled());
  EXPECT_GE(aktualisiert, 1);
  // A second trigger of the same menu entry hides the dialog.
  oeffner->trigger();
  EXPECT_FALSE(d->isVisible());
  // This fixture does not reset the triangle state, so the test resets it itself.
  dreieck_zustand() = {};
}

}  // namespace
}  // namespace zirko
