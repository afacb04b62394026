// The cell store on its own, without a canvas: a cell whose copies wait goes only after its
// owner was asked to make them, and one whose copies are made goes without asking; a
// cell found again is the one made before, and its copy is the picture it was made from.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPen>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "geometry/objects/zellenspeicher.h"

namespace zirko {
namespace {

QPen stift4(const void*) {
  QPen p(Qt::black);
  p.setWidth(4);
  p.setCapStyle(Qt::RoundCap);
  p.setJoinStyle(Qt::RoundJoin);
  return p;
}

zellenspeicher::symbollage symbol(int breite) {
  zellenspeicher::symbollage s;
  s.breite = breite;
  s.hoehe = breite;
  s.stift_breite = 4;
  s.stift_farbe = 0x000000;
  s.pinsel_farbe = 0xFFFFFF;
  s.stift = stift4;
  return s;
}

struct besitzer {
  zellenspeicher speicher;
  std::vector<int> gefragt;  // how many cells the store held each time it asked
};

TEST(Zellenspeicher, WartendeKopienWerdenVorDemGehenIhrerZelleGemacht) {
  besitzer b;
  b.speicher.abwarten_setzen(
      [](void* daten) {
        besitzer& e = *static_cast<besitzer*>(daten);
        e.gefragt.push_back(static_cast<int>(e.speicher.zellen()));
        e.speicher.kopien_erledigt();
      },
      &b);
  zellenspeicher::textzelle* erste = b.speicher.symbolzelle_holen(symbol(10));
  ASSERT_NE(erste, nullptr);
  EXPECT_EQ(b.speicher.symbolzelle_holen(symbol(10)), erste);
  EXPECT_EQ(b.speicher.symbolzellen_gemacht(), 1u);
  // Room for the first cell and a little more: each new cell drives the oldest out.
  b.speicher.grenze_setzen(b.speicher.bytes() + b.speicher.bytes() / 2);

  // Its copy is handed on: the next cell has the owner make it before the first goes.
  b.speicher.vormerken(*erste);
  ASSERT_NE(b.speicher.symbolzelle_holen(symbol(12)), nullptr);
  EXPECT_EQ(b.gefragt, std::vector<int>{1});
  EXPECT_EQ(b.speicher.zellen(), 1u);

  // Marked before the copies were made, a cell waits no more once they are.
  zellenspeicher::textzelle* zweite = b.speicher.symbolzelle_holen(symbol(12));
  b.speicher.vormerken(*zweite);
  b.speicher.kopien_erledigt();
  ASSERT_NE(b.speicher.symbolzelle_holen(symbol(14)), nullptr);
  EXPECT_EQ(b.gefragt, std::vector<int>{1});
  EXPECT_EQ(b.speicher.zellen(), 1u);
  EXPECT_EQ(b.speicher.symbolzellen_gemacht(), 3u);
}

TEST(Zellenspeicher, KopieZeigtDasSymbolMitSeinemRand) {
  zellenspeicher s;
  const zellenspeicher::textzelle* z = s.symbolzelle_holen(symbol(10));
  ASSERT_NE(z, nullptr);
  // The pen's half width and a pixel more around the box, on a ground of zeros.
  const int breite = 40;
  std::vector<std::uint32_t> pixel(static_cast<std::size_t>(breite * breite), 0);
  // The box's corner at (10, 10): the copy takes the cell's.
  zellenspeicher::kopieren({pixel.data(), breite, breite, breite, 0}, 10 + z->links, 10 + z->oben,
                           *z);
  const auto bei = [&](int x, int y) { return pixel[static_cast<std::size_t>(y * breite + x)]; };
  EXPECT_EQ(bei(15, 15), 0xFFFFFFFFu);  // the brush inside
  EXPECT_EQ(bei(10, 15), 0xFF000000u);  // the pen on the box's left edge
  EXPECT_EQ(bei(5, 5), 0u);             // outside the cell
  EXPECT_EQ(z->links, -4);
  EXPECT_EQ(z->breite, 10 + 2 * 4 + 1);
}

// A font as the canvas applies it, and what a cell is made with in it.
struct schrift_fuer_zellen {
  zellenspeicher::schrift_angaben angaben;
  QFont schrift;
  QFontMetrics metrik;
  QImage bild{600, 200, QImage::Format_RGB32};
  schrift_fuer_zellen(const char* name, int pixel, bool fett, bool kursiv)
      : angaben{name, pixel, 0x000080, fett, kursiv, false},
        schrift(QString::fromLatin1(name)),
        metrik(schrift) {
    bild.setDotsPerMeterX(zellenspeicher::punkte_pro_meter);
    bild.setDotsPerMeterY(zellenspeicher::punkte_pro_meter);
    schrift.setPixelSize(pixel);
    schrift.setBold(fett);
    schrift.setItalic(kursiv);
    schrift.setStyleStrategy(QFont::NoAntialias);
    metrik = QFontMetrics(schrift, &bild);
  }
  zellenspeicher::textlage lage(std::uint64_t nummer) {
    zellenspeicher::textlage l;
    l.angaben = &angaben;
    l.schrift = &schrift;
    l.metrik = &metrik;
    l.schrift_nummer = nummer;
    l.zeilenhoehe = metrik.height();
    l.oberlaenge = metrik.ascent();
    l.bild = &bild;
    return l;
  }
};

// The labels a drawing shows: names with digits, primes and indices, umlauts, values with
// units and signs, and texts with spaces at either end, in Windows-1252.
const std::vector<std::string>& beschriftungen() {
  static const std::vector<std::string> texte = {
      "A", "P1", "P01", "g_1", "A'", "B''", "AB'", "Q\xB4", "\xC4", "\xD6l", "\xFC" "ber",
      "Stra\xDF" "e", "M_{12}", "s = 4,25 cm", "\xE1 = 37,5\xB0", "r\xB2", "x\xB3+1", "15 \xB5m",
      "(3|-2)", "P(1,5|2)", "AVTo", "LT yY Wa", "fi fl ff ffi", " P ", "x  ", "T.,;:!?",
      "Wj\xE4g", "1234567890", "Kreis k1", "h_c", "0,5", "~#@&%*"};
  return texte;
}

// Both cells set from glyph images, with the same glyphs at the same places and the same
// size.
void gleich_gelegt(const zellenspeicher::textzelle* a, const zellenspeicher::textzelle* b) {
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(a->gesetzt);
  ASSERT_TRUE(b->gesetzt);
  EXPECT_EQ(std::tie(a->breite, a->hoehe, a->links, a->oben),
            std::tie(b->breite, b->hoehe, b->links, b->oben));
  ASSERT_EQ(a->glyphen.size(), b->glyphen.size());
  for (std::size_t i = 0; i < a->glyphen.size(); ++i) {
    EXPECT_EQ(a->glyphen[i].x, b->glyphen[i].x) << "glyph " << i;
    EXPECT_EQ(a->glyphen[i].y, b->glyphen[i].y) << "glyph " << i;
    EXPECT_EQ(a->glyphen[i].bild->laeufe, b->glyphen[i].bild->laeufe) << "glyph " << i;
  }
}

// Placed by the font's advances and kerning, a label's glyphs lie where the layout puts
// them, with the same images and the same width, in every font whose layout checks out,
// at sizes where the font's own kerning rounds otherwise than the layout (16 px). A text
// with a character the table lacks is laid out, also in such a font. A font with ligatures
// of small letters (DejaVu Sans: "fi", "ff") fails the check of the pairs of small letters:
// a label with two of them side by side is laid out, every other label is placed.
TEST(Zellenspeicher, VorschubLegtDieGlyphenWieDerSatz) {
  struct fall {
    const char* name;
    bool kleine_paare;  // whether the pairs of small letters check out
  };
  const auto klein = [](char c) {
    return (c >= 'a' && c <= 'z') || c == '\xDF' || c == '\xE4' || c == '\xF6' || c == '\xFC';
  };
  std::uint64_t nummer = 0;
  for (const fall f : {fall{"Liberation Sans", true}, fall{"Liberation Serif", true},
                       fall{"Nimbus Sans", true}, fall{"DejaVu Sans Mono", true},
                       fall{"DejaVu Sans", false}})
    for (const int pixel : {11, 16, 27, 60})
      for (int stil = 0; stil < 4; ++stil) {
        const std::string wo = std::string(f.name) + " " + std::to_string(pixel) + "px style " +
                               std::to_string(stil);
        schrift_fuer_zellen s(f.name, pixel, stil % 2 == 1, stil >= 2);
        zellenspeicher schnell, satz;
        satz.vorschubsatz_setzen(false);
        ++nummer;
        std::uint64_t gelegt = 0;  // texts to be laid out
        for (const std::string& text : beschriftungen()) {
          SCOPED_TRACE(wo + " \"" + text + "\"");
          const bool ausserhalb = text.find_first_of("\xB4\xE1") != std::string::npos;
          bool kleines_paar = false;
          for (std::size_t i = 0; i + 1 < text.size(); ++i)
            kleines_paar = kleines_paar || (klein(text[i]) && klein(text[i + 1]));
          gelegt += ausserhalb || (kleines_paar && !f.kleine_paare);
          const zellenspeicher::textzelle* a = schnell.textzelle_holen(text, s.lage(nummer));
          const zellenspeicher::textzelle* b = satz.textzelle_holen(text, s.lage(nummer));
          gleich_gelegt(a, b);
        }
        EXPECT_EQ(satz.zellen_vorgeschoben(), 0u) << wo;
        EXPECT_EQ(schnell.zellen_vorgeschoben(), schnell.zellen_gesetzt() - gelegt) << wo;
      }
}

// The first label of a font checks only the characters it holds, each laid out alone, and
// the pairs of groups its neighbours form (capitals, small letters, digits, the rest), and a
// label that spans several of them is placed as the layout places it, its checks made on the
// spot. The font is new to each store, so every label pays for its own checks.
TEST(Zellenspeicher, ErstesEtikettPrueftNurSeineZeichenUndGruppen) {
  struct fall {
    const char* text;
    std::uint64_t pruefungen;  // its characters alone, then pairs of groups
  };
  const fall faelle[] = {
      {"A", 1},
      {"AB", 2 + 1},
      {"P1", 2 + 1},
      {"P12", 3 + 2},
      {"\xC4\xD6\xDC", 3 + 1},
      {"Wj\xE4g", 4 + 2},
      {"r\xB2", 2 + 1},
      {"M_{12}", 6 + 4},        // capital-sign, sign-sign, sign-digit, digit-digit
      {"s = 4,25 cm", 9 + 5},   // small-sign, sign-sign, sign-digit, digit-digit, small-small
      {"P(1,5|2)", 8 + 2},      // capital-sign, sign-digit
      {"a1B2c3;", 7 + 3},       // small-digit, capital-digit, digit-sign
  };
  std::uint64_t nummer = 0;
  for (const char* name : {"Liberation Sans", "Liberation Serif"})
    for (const int pixel : {11, 16})
      for (const fall& f : faelle) {
        SCOPED_TRACE(std::string(name) + " " + std::to_string(pixel) + "px \"" + f.text + "\"");
        schrift_fuer_zellen s(name, pixel, false, false);
        zellenspeicher schnell, satz;
        satz.vorschubsatz_setzen(false);
        ++nummer;
        gleich_gelegt(schnell.textzelle_holen(f.text, s.lage(nummer)),
                      satz.textzelle_holen(f.text, s.lage(nummer)));
        EXPECT_EQ(schnell.zellen_vorgeschoben(), 1u);
        EXPECT_EQ(schnell.tafelteile_geprueft(), f.pruefungen);
        EXPECT_EQ(satz.tafelteile_geprueft(), 0u);
      }
}
}  // namespace
}  // namespace zirko
