/*
 * Tests the trainer's lane graphics and window helpers: the four lane and strip images, clearing
 * and drawing into them with clamping, the picture store, the paint boxes showing one lane, the
 * three-panel status bar, the task clock, key mapping, sorting the name fields and handing the
 * controls back after a run. The lane tests fill everything black first, so each clearing shows
 * exactly which rows turned white. The clock fixture installs a test time source in SetUp and
 * resets it with nullptr in TearDown. Hauptfenster parents every control to one widget, so
 * bedienung() can hand out raw pointers that the widget frees.
 */
#include "trainer/gui/bahnen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "platform/gui/schriften.h"
#include "platform/kern/uhr.h"
#include "trainer/kern/antwort_eingabe.h"
#include "trainer/gui/bildspeicher.h"
#include "trainer/gui/laufsteuerung.h"

namespace {

using trainer::bahnsatz;

// qRgb sets alpha to 255, which matches what pixel() returns for the RGB32 images compared here.
const QRgb weiss = qRgb(255, 255, 255);

// True when every pixel of `r` in `bild` is `farbe`.
bool einfarbig(const QImage& bild, const QRect& r, QRgb farbe) {
  // QRect's bottom and right are inclusive, so {0, 0, 286, 100} covers rows 0 to 99.
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (bild.pixel(x, y) != farbe) return false;
  return true;
}

void alles_schwarz(bahnsatz& satz) {
  // Blackens both images of all four players, so a clearing shows up as white against black.
  for (int n = 1; n <= 4; ++n) {
    satz.bahn(n).fill(Qt::black);
    satz.streifen(n).fill(Qt::black);
  }
}

// --- the lane set ------------------------------------------------------------------------------

TEST(Bahnsatz, FourWhiteLanesInTheLanesFormat) {
  const bahnsatz satz(trainer::bahn_ausgabe_kfx());
  EXPECT_EQ(satz.bahnhoehe(), 469);
  for (int n = 1; n <= 4; ++n) {
    for (const QImage* b : {&satz.bahn(n), &satz.streifen(n)}) {
      EXPECT_EQ(b->format(), QImage::Format_RGB32);
      // 3780 dots per metre is 96 dots per inch.
      EXPECT_EQ(b->dotsPerMeterX(), 3780);
      EXPECT_EQ(b->dotsPerMeterY(), 3780);
      EXPECT_TRUE(einfarbig(*b, b->rect(), weiss));
    }
    EXPECT_EQ(satz.bahn(n).size(), QSize(286, 469));
    EXPECT_EQ(satz.streifen(n).size(), QSize(65, 469));
  }
  // Numbers outside 1..4 mean player 1.
  for (int n : {0, 5, -3}) {
    // Addresses are compared, so an out-of-range number must return the very same images as player
    // 1.
    EXPECT_EQ(&satz.bahn(n), &satz.bahn(1));
    EXPECT_EQ(&satz.streifen(n), &satz.streifen(1));
  }
}

TEST(Bahnsatz, ClearingOneLaneKeepsItsFloorAndTheOthers) {
  bahnsatz satz(trainer::bahn_ausgabe_kfx());
  alles_schwarz(satz);
  // Clears the top 100 rows of lane 2 and its strip, from row 0 down.
  satz.bahn_loeschen(2, 100);
  EXPECT_TRUE(einfarbig(satz.bahn(2), {0, 0, 286, 100}, weiss));
  EXPECT_TRUE(einfarbig(satz.streifen(2), {0, 0, 65, 100}, weiss));
  // Rows 100 to 468, the remaining 369 of the 469, stay black.
  EXPECT_TRUE(einfarbig(satz.bahn(2), {0, 100, 286, 369}, qRgb(0, 0, 0)));
  EXPECT_TRUE(einfarbig(satz.streifen(2), {0, 100, 65, 369}, qRgb(0, 0, 0)));
  for (int n : {1, 3, 4}) {
    EXPECT_TRUE(einfarbig(satz.bahn(n), satz.bahn(n).rect(), qRgb(0, 0, 0))) << n;
    EXPECT_TRUE(einfarbig(satz.streifen(n), satz.streifen(n).rect(), qRgb(0, 0, 0))) << n;
  }
}

TEST(Bahnsatz, ANumberOutside1To4ClearsAllEight) {
  // Unlike the lookups, which map these numbers to player 1, clearing with them whitens all four
  // lanes and strips.
  for (int n : {0, 5, -1}) {
    bahnsatz satz(trainer::bahn_ausgabe_kfx());
    alles_schwarz(satz);
    satz.bahn_loeschen(n, 469);
    for (int i = 1; i <= 4; ++i) {
      EXPECT_TRUE(einfarbig(satz.bahn(i), satz.bahn(i).rect(), weiss)) << n << " " << i;
      EXPECT_TRUE(einfarbig(satz.streifen(i), satz.streifen(i).rect(), weiss)) << n << " " << i;
    }
  }
}

TEST(Bahnsatz, HeightsBeyondTheLaneAreClamped) {
  bahnsatz satz(trainer::bahn_ausgabe_kfx());
  alles_schwarz(satz);
  // A negative height clears nothing; one beyond 469 clears the whole lane, so the height is
  // clamped to 0..469.
  satz.bahn_loeschen(1, -50);
  EXPECT_TRUE(einfarbig(satz.bahn(1), satz.bahn(1).rect(), qRgb(0, 0, 0)));
  satz.bahn_loeschen(1, 100000);
  EXPECT_TRUE(einfarbig(satz.bahn(1), satz.bahn(1).rect(), weiss));
  // Drawing far outside does not crash either.
  const trainer::bildspeicher bilder;
  // Coordinates near the limit of int must be clipped away so nothing is drawn; the lane stays
  // white from the clearing before.
  satz.ziegel_legen(1, bilder.Image1, bilder.Image2, 2'000'000'000);
  satz.bild_verknuepfen(1, bilder.Image3, {-2'000'000'000, 5});
  satz.text_zeichnen(1, {-5, 2'000'000'000}, "12", "Tahoma", 16, Qt::black);
  EXPECT_TRUE(einfarbig(satz.bahn(1), satz.bahn(1).rect(), weiss));
  EXPECT_TRUE(einfarbig(satz.streifen(1), satz.streifen(1).rect(), weiss));
}

TEST(Bahnsatz, BricksAreCopiedAtTheFloorAndPicturesAnded) {
  bahnsatz satz(trainer::bahn_ausgabe_kfx());
  const trainer::bildspeicher bilder;
  ASSERT_EQ(bilder.Image1.size(), QSize(286, 41));
  ASSERT_EQ(bilder.Image2.size(), QSize(65, 41));
  // Top row of the brick row; its 41 rows reach down to row 389.
  const int boden = 349;
  satz.ziegel_legen(2, bilder.Image1, bilder.Image2, boden);
  // A plain copy: the lane holds the brick row exactly, the strip the side brick.
  EXPECT_EQ(satz.bahn(2).copy(0, boden, 286, 41),
            bilder.Image1.copy().convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(satz.streifen(2).copy(0, boden, 65, 41), bilder.Image2);
  // Everything above the brick row stays white.
  EXPECT_TRUE(einfarbig(satz.bahn(2), {0, 0, 286, boden}, weiss));
  EXPECT_TRUE(einfarbig(satz.bahn(1), satz.bahn(1).rect(), weiss));

  // AND: under the picture's white the bricks stay; elsewhere each pixel is the bitwise
  // AND of picture and brick.
  const QImage vorher = satz.bahn(2).copy();
  // With the 105-row picture at row 359, it reaches row 463 and lies mostly over the white lane
  // below the bricks.
  const QPoint ort(20, boden + 10);
  satz.bild_verknuepfen(2, bilder.Image3, ort);
  const QImage& b = bilder.Image3;
  int weisse = 0, dunkle = 0;
  for (int y = 0; y < b.height(); ++y) {
    for (int x = 0; x < b.width(); ++x) {
      const QPoint p = ort + QPoint(x, y);
      // Picture pixels that fall outside the lane are skipped.
      if (!satz.bahn(2).rect().contains(p)) continue;
      // The lane pixel is the AND of both colours, with alpha forced to fully opaque.
      const QRgb erwartet = (vorher.pixel(p) & b.pixel(x, y)) | 0xFF000000u;
      ASSERT_EQ(satz.bahn(2).pixel(p), erwartet) << x << "," << y;
      // AND with white leaves the lane pixel unchanged.
      if (b.pixel(x, y) == weiss) {
        ++weisse;
        ASSERT_EQ(satz.bahn(2).pixel(p), vorher.pixel(p));
      } else {
        ++dunkle;
      }
    }
  }
  // Both kinds of pixel must occur often, or the check above would prove little.
  EXPECT_GT(weisse, 100);
  EXPECT_GT(dunkle, 100);
}

TEST(Bahnsatz, TextStandsBelowAndRightOfItsPosition) {
  schriften_einrichten();
  bahnsatz satz(trainer::bahn_ausgabe_kfx());
  const QPoint ort(10, 60);
  // The text is given as bytes and drawn in the colour passed.
  satz.text_zeichnen(1, ort,
                     "8\xB7"
                     "8",
                     "Tahoma", 16, QColor(0, 0, 128));
  const QImage& b = satz.bahn(1);
  // Nothing above or left of the text cell's corner ...
  EXPECT_TRUE(einfarbig(b, {0, 0, 286, ort.y()}, weiss));
  EXPECT_TRUE(einfarbig(b, {0, 0, ort.x(), 469}, weiss));
  // ... and the glyphs within the first line's height below it (16 pt at 96 dpi is
  // about 21 pixels: a baseline at y would put them above).
  int unterster = -1, oberster = 1000;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x)
      if (b.pixel(x, y) != weiss) {
        unterster = std::max(unterster, y);
        oberster = std::min(oberster, y);
      }
  EXPECT_GE(oberster, ort.y());
  EXPECT_LE(unterster, ort.y() + 30);
  EXPECT_GT(unterster, ort.y() + 10);
  // The colour is the one given.
  bool blau = false;
  // Searches the first 60 columns of the 30 rows below the position for at least one pixel of
  // exactly the given colour.
  for (int x = 0; x < 60 && !blau; ++x)
    for (int y = ort.y(); y < ort.y() + 30 && !blau; ++y) blau = b.pixel(x, y) == qRgb(0, 0, 128);
  EXPECT_TRUE(blau);
}

TEST(Bildspeicher, TheTrainersSetHasItsSizes) {
  // Default-built store: each picture gets a fixed size.
  const kfx::TForm12 speicher;
  EXPECT_EQ(speicher.Image1.size(), QSize(286, 41));
  EXPECT_EQ(speicher.Image2.size(), QSize(65, 41));
  EXPECT_EQ(speicher.Image3.size(), QSize(97, 105));
  EXPECT_EQ(speicher.Image5.size(), QSize(113, 120));
  EXPECT_EQ(speicher.Image4.size(), QSize(92, 87));
  for (const QImage* b : {&speicher.Image3, &speicher.Image4, &speicher.Image5}) {
    EXPECT_EQ(b->format(), QImage::Format_RGB32);
    // The pictures stand on white: their corners are white.
    EXPECT_EQ(b->pixel(0, 0), weiss);
    EXPECT_EQ(b->pixel(b->width() - 1, 0), weiss);
  }
}

TEST(Bildspeicher, AnotherEditionsSizesAndAMissingPicture) {
  // Starts from the stock picture set and changes one size and one path.
  trainer::bildsatz satz = trainer::bildsatz_kfx();
  satz.ziegelreihe.groesse = {397, 61};
  satz.bild_1.pfad = ":/gibt/es/nicht.png";
  const trainer::bildspeicher speicher(satz);
  EXPECT_EQ(speicher.Image1.size(), QSize(397, 61));
  EXPECT_EQ(speicher.Image3.size(), QSize(97, 105));
  // A picture that cannot be loaded still gets its set size, filled white.
  EXPECT_TRUE(einfarbig(speicher.Image3, speicher.Image3.rect(), weiss));
}

// --- the paint boxes -----------------------------------------------------------------------------

TEST(Bahnanzeige, ShowsTheAskedLaneOnceThenPlayerOne) {
  QWidget fenster;
  fenster.resize(476, 504);
  bahnsatz satz(trainer::bahn_ausgabe_kfx());
  trainer::bahn_anzeige anzeige(&fenster, satz, trainer::bahn_ausgabe_kfx());
  // Box positions come from bahn_ausgabe_kfx: the lane at x 120 and the strip at x 405, both 469
  // high.
  EXPECT_EQ(anzeige.PaintBox1->geometry(), QRect(120, 8, 286, 469));
  EXPECT_EQ(anzeige.PaintBox2->geometry(), QRect(405, 8, 65, 469));
  fenster.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));

  satz.bahn(3).fill(Qt::red);
  satz.streifen(3).fill(Qt::blue);
  // Points both boxes at lane 3's images.
  anzeige.bahn_zeigen(3);
  EXPECT_EQ(anzeige.PaintBox1->gezeigt(), &satz.bahn(3));
  EXPECT_EQ(anzeige.PaintBox2->gezeigt(), &satz.streifen(3));

  // A paint the window system asks for shows player 1.
  const QImage bild = anzeige.PaintBox1->grab().toImage();
  EXPECT_EQ(anzeige.PaintBox1->gezeigt(), &satz.bahn(1));
  EXPECT_EQ(bild.pixel(100, 100), weiss);

  anzeige.bahn_zeigen(7);  // counts as 1
  EXPECT_EQ(anzeige.PaintBox1->gezeigt(), &satz.bahn(1));
}

// --- status bar, clock and keys -----------------------------------------------------------------

TEST(Fussleiste, PanelsAtTheirPlacesAndTexts) {
  // Panel widths from fuss_breiten_kfx: 120, 200, and the last panel takes the rest.
  trainer::fuss_leiste fuss(nullptr, trainer::fuss_breiten_kfx());
  fuss.resize(476, 19);
  EXPECT_EQ(fuss.height(), 19);
  EXPECT_EQ(fuss.panel_rechteck(0), QRect(0, 0, 120, 19));
  EXPECT_EQ(fuss.panel_rechteck(1), QRect(120, 0, 200, 19));
  // 476 - 320 leaves 156.
  EXPECT_EQ(fuss.panel_rechteck(2), QRect(320, 0, 156, 19));  // the last runs to the edge
  EXPECT_EQ(fuss.panel_bei(0), 0);
  // x 120 already belongs to panel 1: each panel covers its left edge up to the next panel's left
  // edge minus one.
  EXPECT_EQ(fuss.panel_bei(120), 1);
  EXPECT_EQ(fuss.panel_bei(320), 2);
  EXPECT_EQ(fuss.panel_bei(470), 2);
  fuss.panel_setzen(1, "Gesamtzeit f\xFCr Udo");
  // Index 5 is out of range: setting it does nothing, and reading it returns an empty text.
  fuss.panel_setzen(5, "nirgends");
  EXPECT_EQ(fuss.panel_text(1), "Gesamtzeit f\xFCr Udo");
  EXPECT_EQ(fuss.panel_text(5), "");

  // Training mode empties panels 0 and 1 and writes "Training" into panel 2.
  trainer::fuss_fuer_modus(fuss, true);
  EXPECT_EQ(fuss.panel_text(0), "");
  EXPECT_EQ(fuss.panel_text(1), "");
  EXPECT_EQ(fuss.panel_text(2), "Training");
  fuss.panel_setzen(1, "3/4  (75%)");
  // With its own texts and the last argument false, panel 1 keeps the rate that is already shown.
  trainer::fuss_fuer_modus(fuss, true, {"ZEIT:  ", "GESAMTZEIT:  ", "TRAINING"}, false);
  EXPECT_EQ(fuss.panel_text(1), "3/4  (75%)");  // the children's edition keeps the rate
  EXPECT_EQ(fuss.panel_text(2), "TRAINING");
  // Normal mode restores the labels and empties panel 2.
  trainer::fuss_fuer_modus(fuss, false);
  EXPECT_EQ(fuss.panel_text(0), "Zeit:  ");
  EXPECT_EQ(fuss.panel_text(1), "Gesamtzeit:  ");
  EXPECT_EQ(fuss.panel_text(2), "");
}

// The longest texts the runs and the name fields put into the panels: each panel is as
// wide as its text needs, the last one takes what is left.
TEST(Fussleiste, LongTextsWidenTheirPanels) {
  // One set with a long name, one with the widest rate text.
  for (const std::vector<std::string>& texte : std::vector<std::vector<std::string>>{
           {"Zeit:  59:59,9", "Gesamtzeit f\xFCr \xC4ltestes-\xDC" "berlanges-:  59:59,9", "Runde  99"},
           {"Zeit:  00:01,0", "9999/9999  (100%)", "Training"}}) {
    trainer::fuss_leiste fuss(nullptr, trainer::fuss_breiten_kfx());
    fuss.resize(476, 19);
    for (int i = 0; i < 3; ++i) fuss.panel_setzen(i, texte[static_cast<std::size_t>(i)]);
    const QFontMetrics fm(fuss.font());
    int links = 0;
    for (int i = 0; i < 3; ++i) {
      const QRect r = fuss.panel_rechteck(i);
      EXPECT_EQ(r.left(), links) << i;
      // Each panel is at least its set width, or the text's advance plus 6 pixels when that is
      // wider.
      EXPECT_GE(r.width(), std::max(trainer::fuss_breiten_kfx()[static_cast<std::size_t>(i)],
                                    fm.horizontalAdvance(QString::fromLatin1(
                                        texte[static_cast<std::size_t>(i)].c_str())) + 6))
          << texte[static_cast<std::size_t>(i)];
      // Panels adjoin, with no gap between them.
      links = r.right() + 1;
    }
    EXPECT_EQ(links, 476);  // the last panel ends at the edge
  }
}

TEST(Fussleiste, ClickAndPointerAreReported) {
  trainer::fuss_leiste fuss(nullptr, trainer::fuss_breiten_kfx());
  fuss.resize(476, 19);
  fuss.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fuss));
  QSignalSpy klick(&fuss, &trainer::fuss_leiste::geklickt);
  // The point (150, 9) lies in panel 1; only the left click counts.
  QTest::mouseClick(&fuss, Qt::LeftButton, {}, {150, 9});
  QTest::mouseClick(&fuss, Qt::RightButton, {}, {150, 9});
  EXPECT_EQ(klick.count(), 1);
}

class Aufgabenuhr : public ::testing::Test {
 protected:
  // Installs the test clock, so vorstellen moves time forward and Timer1Timer can be called
  // directly instead of waiting for the timer.
  void SetUp() override { uhr::quelle_setzen(&test_uhr); }
  void TearDown() override { uhr::quelle_setzen(nullptr); }
  uhr::test_uhr test_uhr{0, false, 5000};
};

TEST_F(Aufgabenuhr, AlwaysRunningAndCatchingUpAfterAStall) {
  trainer::lauf_zustand z;
  trainer::fuss_leiste fuss(nullptr, trainer::fuss_breiten_kfx());
  trainer::aufgaben_uhr uhr(z, &fuss);
  EXPECT_TRUE(uhr.Timer1->isActive());
  EXPECT_EQ(uhr.Timer1->interval(), 100);

  // 100 ms makes one unit, so aufgabenzeit counts tenths of a second; it counts even while
  // uhr_laeuft is false.
  test_uhr.vorstellen(100);
  uhr.Timer1Timer();
  EXPECT_EQ(z.aufgabenzeit, 1);
  EXPECT_EQ(fuss.panel_text(0), "");  // the clock counts but is not shown

  z.uhr_laeuft = true;
  // 100 + 350 = 450 ms gives 4 whole tenths: one call catches up on the whole elapsed time, not
  // just one tick.
  test_uhr.vorstellen(350);  // the GUI thread was blocked
  uhr.Timer1Timer();
  EXPECT_EQ(z.aufgabenzeit, 4);
  // The format is minutes:seconds,tenths.
  EXPECT_EQ(z.zeit_text_aufgabe, "00:00,4");
  EXPECT_EQ(fuss.panel_text(0), "Zeit: 00:00,4");
  // With no time passed, a second call adds nothing.
  uhr.Timer1Timer();  // fired again without time passing
  EXPECT_EQ(z.aufgabenzeit, 4);
}

TEST_F(Aufgabenuhr, TheChildrensEditionWritesCapitals) {
  trainer::lauf_zustand z;
  z.uhr_laeuft = true;
  trainer::fuss_leiste fuss(nullptr, {120, 200, 250});
  // zeit_vorsilbe_kinder swaps the label for capitals.
  trainer::aufgaben_uhr uhr(z, &fuss, trainer::zeit_vorsilbe_kinder);
  test_uhr.vorstellen(100);
  uhr.Timer1Timer();
  EXPECT_EQ(fuss.panel_text(0), "ZEIT: 00:00,1");
}

TEST(Tastenzeichen, KeysBecomeFilterCharacters) {
  auto zeichen = [](int key, const QString& text) {
    // Builds a key press carrying the text the key would type; tasten_zeichen returns an optional
    // character.
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
    return trainer::tasten_zeichen(e);
  };
  EXPECT_EQ(zeichen(Qt::Key_Backspace, "\b"), trainer::taste_zurueck);
  EXPECT_EQ(zeichen(Qt::Key_Return, "\r"), trainer::taste_enter);
  EXPECT_EQ(zeichen(Qt::Key_Enter, "\r"), trainer::taste_enter);
  EXPECT_EQ(zeichen(Qt::Key_Comma, ","), ',');
  EXPECT_EQ(zeichen(Qt::Key_Space, " "), ' ');
  // A non-ASCII key's two-byte UTF-8 text comes back as a single byte.
  EXPECT_EQ(zeichen(Qt::Key_Adiaeresis, QString::fromUtf8("\xC3\xA4")), '\xE4');
  // Keys that type no text give no character.
  EXPECT_EQ(zeichen(Qt::Key_Left, ""), std::nullopt);
  EXPECT_EQ(zeichen(Qt::Key_Shift, ""), std::nullopt);
}

// --- reading the names and giving the controls back ---------------------------------------------

struct Hauptfenster {
  // Owns every control below as its child, so all of them are freed with it.
  QWidget fenster;
  QGroupBox* gruppe = new QGroupBox(&fenster);
  std::array<QLineEdit*, 4> namen{new QLineEdit(gruppe), new QLineEdit(gruppe),
                                  new QLineEdit(gruppe), new QLineEdit(gruppe)};
  QPushButton* training = new QPushButton(&fenster);
  QPushButton* stop = new QPushButton(&fenster);
  QPushButton* rechner = new QPushButton(&fenster);
  QPushButton* start = new QPushButton(&fenster);
  QPushButton* ende = new QPushButton(&fenster);
  trainer::fuss_leiste* fuss = new trainer::fuss_leiste(&fenster, trainer::fuss_breiten_kfx());

  trainer::hauptfenster_bedienung bedienung() {
    // Pointers are passed in the order hauptfenster_bedienung takes them.
    return {gruppe, namen, training, stop, rechner, start, ende, fuss};
  }
};

TEST(Sportlernamen, FieldsAreSortedInPlace) {
  Hauptfenster h;
  h.namen[0]->setText("Udo");
  h.namen[2]->setText(QString::fromUtf8("\xC3\x84rger"));
  h.namen[3]->setText("Ali");
  std::array<std::string, 4> namen;
  // Returns the number of filled fields (3), with the names sorted and the empty one last.
  EXPECT_EQ(trainer::sportler_einlesen(h.bedienung(), namen), 3);
  // The name with the non-ASCII first letter sorts after the ASCII names.
  EXPECT_EQ(namen, (std::array<std::string, 4>{"Ali", "Udo", "\xC4rger", ""}));
  // The sorted order is written back into the fields themselves.
  EXPECT_EQ(h.namen[0]->text(), "Ali");
  EXPECT_EQ(h.namen[2]->text(), QString::fromUtf8("\xC3\x84rger"));
  EXPECT_EQ(h.namen[3]->text(), "");
}

TEST(Bedienung, GivesEverythingBackAfterARun) {
  Hauptfenster h;
  QWidget einstellung_a, einstellung_b;
  for (QWidget* w :
       std::initializer_list<QWidget*>{h.gruppe, h.training, h.stop, h.rechner, h.start, h.ende,
                                       &einstellung_a, &einstellung_b})
    w->setEnabled(false);
  // Colours one field green, so the reset to white can be seen.
  trainer::feldfarbe_setzen(h.namen[1], Qt::green);
  trainer::lauf_zustand z;
  z.bedienung_frei = false;
  z.uhr_laeuft = true;
  z.lauf_aktiv = true;
  z.bereit = false;

  // Enables the group, every button and the extra widgets; the last argument false writes the
  // normal status bar labels.
  trainer::bedienung_freigeben(z, h.bedienung(), {&einstellung_a, &einstellung_b}, false);
  for (QWidget* w :
       std::initializer_list<QWidget*>{h.gruppe, h.training, h.stop, h.rechner, h.start, h.ende,
                                       &einstellung_a, &einstellung_b})
    EXPECT_TRUE(w->isEnabled());
  for (QLineEdit* feld : h.namen) EXPECT_EQ(feld->palette().color(QPalette::Base), Qt::white);
  EXPECT_TRUE(z.bedienung_frei);
  // The clock and the run are stopped, and bedienung_frei is set.
  EXPECT_FALSE(z.uhr_laeuft);
  EXPECT_FALSE(z.lauf_aktiv);
  EXPECT_FALSE(z.bereit);  // the run sets it itself
  EXPECT_EQ(h.fuss->panel_text(0), "Zeit:  ");
  EXPECT_EQ(h.fuss->panel_text(1), "Gesamtzeit:  ");

  // With the last argument true, panel 2 shows "Training".
  trainer::bedienung_freigeben(z, h.bedienung(), {}, true);
  EXPECT_EQ(h.fuss->panel_text(2), "Training");
  // A record with gaps is fine.
  trainer::bedienung_freigeben(z, {}, {nullptr}, true);
}

}  // namespace
