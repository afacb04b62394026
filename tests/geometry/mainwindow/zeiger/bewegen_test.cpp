// The pointer move's later steps on the state record with a recording window: the
// descriptions, the drags, the rubber line on a real bitmap, panning, autoscroll and the
// region read-out.
#include <QImage>
#include <QRandomGenerator>

#include <cstring>

#include "geometry/mainwindow/zeiger/bewegen.h"
#include "geometry/objects/leinwand.h"
#include "geometry/objects/textelement.h"
#include "tests/geometry/mainwindow/zeiger/maus_hilfen.h"

namespace zirko::test {
namespace {

// Window double for the move steps. The scroll setters clamp to 0..max as a scroll bar would, so a
// request past either end stops at the limit. Tooltip cancels, redraws and bitmap shrinks are
// counted. Each other call keeps only the last value it received. The scroll positions start at
// 100 on a 200 x 150 paint area.
struct aufnahme_fenster : bewegen_fenster {
  int hor = 100, vert = 100, hor_max = 1000, vert_max = 1000;
  int breite = 200, hoehe = 150;
  std::string hinweis;
  int abgebrochen = 0;
  int neugezeichnet = 0;
  int verkleinert = 0;
  std::string feld1, fuss;
  // -1 until the step sets a pointer, so a test can tell that no pointer call was made.
  std::int32_t paintbox = -1, bildschirm = -1;
  std::optional<QRect> rahmen;

  int hor_position() const override { return hor; }
  void hor_setzen(int p) override { hor = std::clamp(p, 0, hor_max); }
  int vert_position() const override { return vert; }
  void vert_setzen(int p) override { vert = std::clamp(p, 0, vert_max); }
  int malflaeche_breite() const override { return breite; }
  int malflaeche_hoehe() const override { return hoehe; }
  void hinweistext(const std::string& t) override { hinweis = t; }
  void hinweis_abbrechen() override { ++abgebrochen; }
  // Only panel 1 is kept. The steps under test write their texts there, and other panels are
  // ignored.
  void statusfeld(int panel, std::string_view t) override {
    if (panel == 1) feld1 = t;
  }
  void fuss_anzeige(std::string_view t) override { fuss = t; }
  void paintbox_zeiger(std::int32_t n) override { paintbox = n; }
  void bildschirm_zeiger(std::int32_t n) override { bildschirm = n; }
  void neuzeichnen() override { ++neugezeichnet; }
  void bild_verkleinern() override { ++verkleinert; }
  void rahmen_zeigen(std::optional<QRect> r) override { rahmen = r; }
};

class Bewegen : public Maus {
 protected:
  void SetUp() override {
    Maus::SetUp();
    // The move state is a shared record. Resetting it keeps a test from inheriting the last
    // object's tooltip, the rubber-line flag or a focus identity.
    bewegenzustand() = bewegen_zustand{};
    // These hooks route the move handler's later steps to the step functions with this fixture's
    // window f. A maus_bewegen call through the environment u then reaches both recorders.
    maus_erweiterungen& e = mauserweiterungen();
    e.bereich_rechteck = [this](std::int32_t x, std::int32_t y) { bereich_rechteck(f, x, y); };
    e.ziehen_oder_gummilinie = [this](std::int32_t x, std::int32_t y) {
      ziehen_oder_gummilinie(f, x, y);
    };
    // The description step ignores the pointer position and reads the selections from the state
    // record.
    e.beschreibung = [this](std::int32_t, std::int32_t) { beschreibung_zeigen(f); };
    e.keine_beschreibung = [this] { keine_beschreibung(f); };
    e.verschieben_schritt = [this](std::int32_t x, std::int32_t y) {
      verschieben_schritt(f, x, y);
    };
  }
  void TearDown() override {
    // The hooks, the canvas bitmap and the move state are all shared. They are cleared before the
    // base teardown so the next test starts with no hooks and no pointer into this fixture's
    // image.
    mauserweiterungen() = maus_erweiterungen{};
    // The canvas holds the address of the member bild, so it is detached before the fixture and
    // its image go away.
    zeichen_leinwand().bitmap_setzen(nullptr);
    bewegenzustand() = bewegen_zustand{};
    Maus::TearDown();
  }
  // A random RGB32 bitmap on the canvas, 1000 x 1000 bitmap pixels.
  QImage& zufallsbild() {
    // 1000 x 1000 covers every bitmap pixel the tests touch, because bitmap coordinates are four
    // times the paint-box ones.
    bild = QImage(1000, 1000, QImage::Format_RGB32);
    auto* g = QRandomGenerator::global();
    // RGB32 is 4 bytes per pixel, so a scanline holds exactly width() 32-bit words to fill with
    // random values.
    for (int y = 0; y < bild.height(); ++y)
      g->fillRange(reinterpret_cast<quint32*>(bild.scanLine(y)), bild.width());
    // The top byte of an RGB32 pixel must be 0xFF. Forcing it makes the random data valid pixels
    // while keeping the colour bits random.
    for (int y = 0; y < bild.height(); ++y) {
      auto* z = reinterpret_cast<quint32*>(bild.scanLine(y));
      for (int x = 0; x < bild.width(); ++x) z[x] |= 0xFF000000u;
    }
    // The canvas now draws into bild itself, not into a copy. This is why the tests compare bild
    // against copies taken before drawing.
    zeichen_leinwand().bitmap_setzen(&bild);
    return bild;
  }
  // Compares whole rows with memcmp, padding included. It expects both images to share size and
  // format, which holds here because both come from the same random image.
  static bool gleich(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y)
      if (std::memcmp(a.constScanLine(y), b.constScanLine(y), a.bytesPerLine()) != 0) return false;
    return true;
  }

  aufnahme_fenster f;
  QImage bild;
};

// Shortcut that describes entry i of a list, by default the first.
std::string beschreibung_von(std::size_t liste, int i = 0) { return objekt_beschreibung(liste, i); }

TEST_F(Bewegen, PunktTexteNachBindungUndZahlenformat) {
  kreis("k01", 10);
  linie("s01", "P90", "P91");
  // A point bound to a circle names its carrier, but the test expects no TV ratio for it.
  gebundener_punkt("P01", "k01", 10, 0);
  TPunkt& p2 = gebundener_punkt("P02", "s01", 0, 0);
  // A point on a segment also shows its ratio with three decimals, so 0.25 is shown as TV=0.250.
  p2.setze_teilverhaeltnis(0.25);
  // The large x coordinate is expected as 1234567.89 and y as 2.5. A fixed point adds its own line
  // to the description.
  TPunkt& p3 = punkt("P03", 1234567.891, 2.5);
  p3.setze_fixiert(true);
  // -0.0004 is expected as a plain 0, with no sign or decimals. An active trace names its curve.
  TPunkt& p4 = punkt("P04", 3, -0.0004);
  p4.setze_spur(true);
  p4.setze_spurkurve("K01");

  const std::string k01 = beschreibung_von(listennummer_punkt_liste, 0);
  EXPECT_NE(k01.find("\r gebunden an k01"), std::string::npos) << k01;
  EXPECT_EQ(k01.find(" TV="), std::string::npos);
  const std::string s01 = beschreibung_von(listennummer_punkt_liste, 1);
  EXPECT_NE(s01.find("\r gebunden an s01\r TV=0.250"), std::string::npos) << s01;
  EXPECT_EQ(beschreibung_von(listennummer_punkt_liste, 2),
            " Punkt (P03) P03(1234567.89/2.5)\r fixiert");
  EXPECT_EQ(beschreibung_von(listennummer_punkt_liste, 3),
            " Punkt (P04) P04(3/0)\r Spur aktiv (K01)");
  // An index past the end of the list gives an empty description, not an error.
  EXPECT_EQ(beschreibung_von(listennummer_punkt_liste, 9), "");
  // zahl_n keeps 12345.678 whole but shows -123456789.5 without its fraction. zahl_r always shows
  // three decimals.
  EXPECT_EQ(zahl_n(12345.678), "12345.678");
  EXPECT_EQ(zahl_n(-123456789.5), "-123456789");
  EXPECT_EQ(zahl_r(2.5), "2.500");
}

TEST_F(Bewegen, LinienKurvenUndLaengengrenze) {
  punkt("P01", 0, 0);
  punkt("P02", 3, 3);
  feste_strecke("s01", "P01", "P02");
  // From (0,0) to (3,3) the length is 3 x sqrt 2, which is 4.243, at 45 units of angle. The
  // description must start with this text.
  const std::string text = beschreibung_von(listennummer_strecken_liste);
  EXPECT_EQ(text.rfind(" Strecke (s01) s01  [P01,P02]\r \xDF=45\xB0  l=4.243\r Geradengleichung: ", 0), 0u)
      << text;
  // The fixed-length marker is the last 12 bytes of the segment's description.
  EXPECT_EQ(text.substr(text.size() - 12), "\rfeste L\xE4nge");

  spurkurve("K01", "P01");
  auto k = std::make_unique<TKurve>();
  k->setze_name("K02");
  k->setze_kurvenart(objektart_implizite_kurve);
  // The term is 90 + 1 + 90 = 181 characters, longer than a description may get.
  k->setze_term_ohne_abtastung(std::string(90, 'x') + "+" + std::string(90, 'y'));
  eintragen(std::move(k), objektart_implizite_kurve);
  EXPECT_NE(beschreibung_von(listennummer_kurven_liste, 0).find("\r gezogen von P01"),
            std::string::npos);
  const std::string implizit = beschreibung_von(listennummer_kurven_liste, 1);
  // The whole description is cut to 150 bytes, prefix included.
  EXPECT_EQ(implizit.size(), 150u);
  EXPECT_EQ(implizit.rfind(" Kurve (K02) K02: 0=xxx", 0), 0u) << implizit;

  // The focus identity is 100 x index + kind code. For example, curve index 1 gives 100 + 30 =
  // 130, segment index 3 gives 300 + 2 = 302, and angle line index 0 gives 0 + 34 = 34.
  EXPECT_EQ(fokus_kennung(listennummer_kurven_liste, 1), 130);
  EXPECT_EQ(fokus_kennung(listennummer_strecken_liste, 3), 302);
  EXPECT_EQ(fokus_kennung(listennummer_winkelgeraden_liste, 0), 34);
}

// When several selections are set (a list window may add one to the hover's), the
// description goes to the first kind in hover order; its identity carries the kind code.
TEST_F(Bewegen, BeschreibungNimmtDieErsteAuswahlInHoverReihenfolge) {
  // Each row pairs a selection list with the kind code its identity carries. The rows are listed
  // in hover order.
  struct fall {
    std::size_t auswahl;
    std::int32_t kennung;
  } reihe[] = {
      {listennummer_punkt_liste, 1},
      {listennummer_mittelpunkt_liste, 15},
      {listennummer_lotfusspunkt_liste, 17},
      {listennummer_schnittpunkt_liste, 19},
      {listennummer_spiegelpunkt_liste, 27},
      {listennummer_strecken_liste, 2},
      {listennummer_strahl_liste, 6},
      {listennummer_geraden_liste, 10},
      {listennummer_mittelsenkrechten_liste, 14},
      {listennummer_lotstrecken_liste, 16},
      {listennummer_lotgeraden_liste, 18},
      {listennummer_winkelhalbierende1_liste, 20},
      {listennummer_winkelhalbierende2_liste, 21},
      {listennummer_senkrechten_liste, 23},
      {listennummer_parallelen_liste, 24},
      {listennummer_kreis_liste, 25},
      {listennummer_kurven_liste, 30},
      {listennummer_textelement_liste, 26},
      {listennummer_winkelanzeige_liste, 31},
      {listennummer_laengenanzeige_liste, 32},
      {listennummer_winkelstrahl_liste, 33},
      {listennummer_winkelgeraden_liste, 34},
  };
  // Every kind is selected at index 2, so each identity below is 200 + the kind's code.
  for (const fall& f : reihe) z().auswahl[f.auswahl] = 2;
  for (const fall& f : reihe) {
    SCOPED_TRACE(f.kennung);
    // The loop variable shadows the member f, so the fixture's window is named as this->f.
    beschreibung_zeigen(this->f);
    EXPECT_EQ(bewegenzustand().fokus_kennung, 200 + f.kennung);
    // Clearing the kind just described makes the next row's kind the first set one.
    z().auswahl[f.auswahl] = -1;
  }
}

TEST_F(Bewegen, HoverWaehltDenPunktVorDerStreckeUndZeigtDenText) {
  ppunkt("P01", 10, 10);
  ppunkt("P02", 60, 10);
  linie("s01", "P01", "P02");
  // P01 lies at paint-box (10,10). The hover stops at the first hit, so the point is selected and
  // the segment under the same pixel is not.
  maus_bewegen(u, 10, 10);
  EXPECT_EQ(z().auswahl[listennummer_punkt_liste], 0);
  EXPECT_EQ(z().auswahl[listennummer_strecken_liste], -1);
  EXPECT_EQ(f.hinweis.rfind(" Punkt (P01)", 0), 0u);
  EXPECT_EQ(f.feld1, f.hinweis);
  // P01 is index 0 of the point list, kind code 1, so the identity is 0 x 100 + 1 = 1.
  EXPECT_EQ(bewegenzustand().fokus_kennung, 1);
  EXPECT_EQ(f.abgebrochen, 1);

  // Within the same object the tooltip stays; another object restarts it.
  maus_bewegen(u, 11, 10);
  EXPECT_EQ(f.abgebrochen, 1);
  maus_bewegen(u, 60, 10);
  // P02 is point index 1, so 100 + 1 = 101, and the changed object cancels the tooltip a second
  // time.
  EXPECT_EQ(bewegenzustand().fokus_kennung, 101);
  EXPECT_EQ(f.abgebrochen, 2);

  // A pending prompt keeps panel 1, as it stands now (a pick may have moved it on while
  // the pointer stayed on an object); the tooltip still describes.
  e().eingabehinweis = " 1. Punkt der Strecke festlegen";
  // Emptying panel 1 first shows that the move writes it again, and with the prompt rather than
  // the description.
  f.feld1.clear();
  maus_bewegen(u, 10, 10);
  EXPECT_EQ(f.feld1, e().eingabehinweis);
  EXPECT_EQ(f.hinweis.rfind(" Punkt (P01)", 0), 0u);
}

TEST_F(Bewegen, LinienwerkzeugSiehtNurPunktePunktwerkzeugNichts) {
  ppunkt("P01", 10, 10);
  ppunkt("P02", 60, 10);
  linie("s01", "P01", "P02");
  an(e().strecken_vorgaben.werkzeug_aktiv);
  e().eingabehinweis = " 1. Punkt der Strecke festlegen";
  // (35,10) is the middle of s01, which the segment tool does not take, so nothing is selected and
  // no tooltip text is set.
  maus_bewegen(u, 35, 10);
  EXPECT_EQ(z().auswahl[listennummer_strecken_liste], -1);
  EXPECT_EQ(f.hinweis, "");
  // The prompt goes to the environment u, not the step window f.
  EXPECT_EQ(u.feld1, e().eingabehinweis);
  EXPECT_EQ(f.abgebrochen, 1);

  e().strecken_vorgaben.werkzeug_aktiv = false;
  an(e().punkt_vorgaben.werkzeug_aktiv);
  maus_bewegen(u, 10, 10);
  EXPECT_EQ(z().auswahl[listennummer_punkt_liste], -1);
  EXPECT_EQ(f.hinweis, "");
  // With the point tool on, nothing under the pointer is selected, and the pointer shape is that
  // tool's own.
  EXPECT_EQ(u.paintbox, zeiger_punktwerkzeug);
}

TEST_F(Bewegen, GummilinieHinterlaesstNurDieLetzteLinie) {
  const QImage original = zufallsbild().copy();
  an(e().strecken_vorgaben.werkzeug_aktiv);
  e().strecken_vorgaben.farbe = 0x3366CC;
  z().linke_taste = true;
  z().erste_bewegung = true;
  z().ausschnitt_x1 = 40;
  z().ausschnitt_y1 = 400;
  // Each drag first removes the previous rubber line and then draws the new one, which shrinks the
  // bitmap once per call. The last end is (50,60).
  for (int x : {30, 120, 50}) ziehen_oder_gummilinie(f, x, 60);
  EXPECT_TRUE(bewegenzustand().gummilinie_gezeichnet);
  EXPECT_EQ(f.verkleinert, 3);

  // The same line drawn once on the original gives the same bytes: every earlier line
  // was taken away exactly.
  QImage erwartet = original.copy();
  // The expected image gets the one final line. The start (40,400) is used as given, and the end
  // is paint-box (50,60) times 4, so (200,240). Width 4, solid, not XOR. Afterwards the canvas
  // goes back to bild.
  zeichen_leinwand().bitmap_setzen(&erwartet);
  zeichen_leinwand().stift_setzen(0x3366CC, 4, stiftstil_durchgezogen, stiftmodus::nicht_xor);
  zeichen_leinwand().linie(40, 400, 200, 240);
  zeichen_leinwand().bitmap_setzen(&bild);
  // The line must have changed the bitmap, or the equality below would prove nothing.
  EXPECT_FALSE(gleich(bild, original));
  EXPECT_TRUE(gleich(bild, erwartet));
}

TEST_F(Bewegen, VerschiebenErstAbVierPunktenUndOhneXorSpuren) {
  const QImage original = zufallsbild().copy();
  e().welt_xmin = -10;
  e().welt_xmax = 10;
  // A press with no tool and no object under it starts panning from paint-box (50,50).
  druecken(50, 50);
  ASSERT_TRUE(e().verschieben_aktiv);
  // Both moves are 3 pixels from the press point, one in x and one in y. That is below the
  // threshold, so there is no redraw and the world is unchanged.
  maus_bewegen(u, 53, 50);
  maus_bewegen(u, 50, 47);
  EXPECT_EQ(f.neugezeichnet, 0);
  EXPECT_EQ(e().welt_xmin, -10);
  EXPECT_EQ(f.fuss, "Koordinatensystem schieben aktiv");
  EXPECT_EQ(f.bildschirm, zeiger_verschieben);
  // 4 pixels in x reaches the threshold. The world shifts and the new position becomes the
  // reference for the next step.
  maus_bewegen(u, 54, 50);
  EXPECT_EQ(f.neugezeichnet, 1);
  EXPECT_DOUBLE_EQ(e().welt_xmin, -10 - 16);  // 4 pixels of 4 world units each
  EXPECT_EQ(z().ausschnitt_x1, 54);
  maus_hoch(u, 54, 50);
  EXPECT_FALSE(e().verschieben_aktiv);
  // After the release the bitmap equals the original, so panning left no XOR marks behind.
  EXPECT_TRUE(gleich(bild, original));
}

TEST_F(Bewegen, ZiehenBewegtDenPunktRolltUndEndetBeiVeraltetemIndex) {
  TPunkt& p = ppunkt("P01", 10, 10);
  druecken(10, 10);
  ASSERT_TRUE(z().zieht[listennummer_punkt_liste]);
  // The environment's pointer records are reset so any pointer call by the move itself would show.
  u.paintbox = u.bildschirm = -1;
  maus_bewegen(u, 20, 30);
  // The dragged point follows the pointer exactly: paint-box (20,30) is world (80, 880).
  EXPECT_DOUBLE_EQ(p.x(), wx(20));
  EXPECT_DOUBLE_EQ(p.y(), wy(30));
  EXPECT_EQ(konstruktion().gezogener_punktname, "P01");
  EXPECT_EQ(f.neugezeichnet, 1);
  EXPECT_EQ(f.paintbox, zeiger_ziehen);
  EXPECT_EQ(f.bildschirm, zeiger_ziehen);
  // Only the drag step shows a pointer: the move's usual one would flip the pointer to it
  // and back on every move.
  EXPECT_EQ(u.paintbox, -1);
  EXPECT_EQ(u.bildschirm, -1);
  EXPECT_EQ(z().auswahl[listennummer_punkt_liste], -1);  // no hover chain while dragging
  // Past the right edge of the 200-pixel width and above the top, the view scrolls right and up
  // from 100 each, with one redraw.
  maus_bewegen(u, 250, -5);  // beyond the right and top edges
  EXPECT_EQ(f.hor, 124);
  EXPECT_EQ(f.vert, 76);
  EXPECT_EQ(f.neugezeichnet, 2);

  // Emptying the list leaves the drag with a stale index. The next move must end the drag instead
  // of moving a point that is gone.
  konstruktion().punkt_liste.clear();
  maus_bewegen(u, 30, 30);
  EXPECT_FALSE(z().zieht[listennummer_punkt_liste]);
  EXPECT_EQ(f.neugezeichnet, 2);
  // The drag ended with its point gone: the usual pointer is back.
  EXPECT_EQ(u.paintbox, zeiger_normal);
  EXPECT_EQ(u.bildschirm, 0);
}

TEST_F(Bewegen, TextfeldWirdGezogen) {
  ppunkt("P01", 10, 10);
  auto t = std::make_unique<TTextelement>("P01");
  t->setze_name("T01");
  TTextelement& text = eintragen(std::move(t));
  // Selecting the text by hand makes the press start its drag, even though (40,40) is away from
  // the anchor.
  z().auswahl[listennummer_textelement_liste] = 0;
  maus_runter(u, maustaste::links, 40, 40);
  ASSERT_TRUE(z().zieht[listennummer_textelement_liste]);
  maus_bewegen(u, 70, 80);
  EXPECT_EQ(f.neugezeichnet, 1);
  // The text's position follows the pointer itself, not an offset from where the press was.
  EXPECT_DOUBLE_EQ(text.x(), wx(70));
  EXPECT_DOUBLE_EQ(text.y(), wy(80));
}

TEST_F(Bewegen, BereichsrechteckUndAnzeige) {
  // In region mode the press and move draw a frame in paint-box pixels instead of panning or
  // dragging.
  an(e().bildausschnitt_modus);
  maus_runter(u, maustaste::links, 10, 10);
  maus_bewegen(u, 30, 20);
  EXPECT_EQ(f.rahmen, QRect(QPoint(10, 10), QPoint(30, 20)));
  // 20 x 10 pixels at 4 world units each gives b = 80 and h = 40, so the ratio q = 80 / 40 = 2.
  EXPECT_EQ(f.feld1, " b=80.000   h=40.000   q=2.000  ");
  EXPECT_EQ(f.paintbox, zeiger_bildausschnitt);
  // A zero height shows the ratio as ./. instead of dividing by zero. The large width is expected
  // with one decimal.
  EXPECT_EQ(bereich_masse(123456.789, 0), " b=123456.7   h=0.000   q=./.  ");
}

}  // namespace
}  // namespace zirko::test
