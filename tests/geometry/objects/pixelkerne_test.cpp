// Every pixel kernel in each form this processor runs, on the same random shapes: the
// pixels (and the numbers the capsule kernels hand on) of each form against its plain
// twin's.
#include "geometry/objects/pixelkerne.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "geometry/objects/spanraster.h"

namespace zirko {
namespace {

using ergebnis = std::vector<std::uint64_t>;
using zufall = std::mt19937;

// Both bounds are inclusive, as with `std::uniform_int_distribution`.
int zahl(zufall& z, int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(z); }
double wert(zufall& z, double von, double bis) {
  return std::uniform_real_distribution<double>(von, bis)(z);
}

// Pixels are widened into the 64-bit result, so pixel kernels and the kernels that return doubles
// can be compared through one vector type.
void anhaengen(ergebnis& e, const std::vector<std::uint32_t>& pixel) {
  e.insert(e.end(), pixel.begin(), pixel.end());
}

// Runs of every length from every alignment, each kernel of runs on its own row.
ergebnis laeufe(zufall& z) {
  ergebnis e;
  // Each of the three run kernels gets a fresh row of its own. A start of at most 350 plus a
  // length of at most 340 ends by 690, so every run stays inside the 700 pixels. Every third run
  // is at most 12 long, which keeps short runs common.
  for (auto* fuellen : {&langen_lauf_fuellen, &kurzen_lauf_fuellen, &lauf_fuellen}) {
    std::vector<std::uint32_t> zeile(700, 0);
    for (int i = 0; i < 300; ++i) {
      const int anfang = zahl(z, 0, 350), laenge = zahl(z, 0, i % 3 == 0 ? 12 : 340);
      // The colour is drawn from the same generator, so the whole sequence of shapes stays the
      // same only as long as the kernels under test draw nothing from it.
      fuellen(zeile.data() + anfang, zeile.data() + anfang + laenge, z());
    }
    anhaengen(e, zeile);
  }
  return e;
}

ergebnis kaesten(zufall& z) {
  constexpr int breite = 160, hoehe = 40;
  std::vector<std::uint32_t> bild(breite * hoehe, 0);
  for (int i = 0; i < 200; ++i) {
    // `bis` may equal `von` and `zeilen` may be 0, so empty boxes are included. A column end of at
    // most 160 and a row count of at most `hoehe - oben` keep every box inside the bitmap.
    const int von = zahl(z, 0, breite - 1), bis = zahl(z, von, breite);
    const int oben = zahl(z, 0, hoehe - 1), zeilen = zahl(z, 0, hoehe - oben);
    kasten_zeilen_fuellen(bild.data() + oben * breite, breite, zeilen, von, bis, z());
  }
  ergebnis e;
  anhaengen(e, bild);
  return e;
}

// The linear rows of a capsule's body: the flags, and the columns of every row not flagged
// (a flagged row is computed on its own, whatever columns the kernel left for it).
ergebnis kapselzeilen(zufall& z) {
  ergebnis e;
  for (int i = 0; i < 3000; ++i) {
    linearer_lauf l;
    l.P = wert(z, -3000, 3000);
    // Every fifth slope is a multiple of 0.25 between -2 and 2, and every seventh width is a whole
    // number, so round values are mixed in with random ones.
    l.Q = i % 5 == 0 ? std::round(wert(z, -8, 8)) / 4 : wert(z, -40, 40);
    l.W = i % 7 == 0 ? std::round(wert(z, 1, 40)) : wert(z, 0.5, 300);
    l.breite = zahl(z, 64, 4000);
    const int n = zahl(z, 1, 8), y = zahl(z, -50, 3000);
    // 32 entries are enough for the largest case, 4 * 8 rows.
    int links[32], rechts[32];
    // The returned bitmask is part of the result. Columns are compared only for rows whose bit is
    // clear, because the kernel may leave anything in a flagged row.
    const unsigned einzeln = lineare_laeufe(l, y, n, links, rechts);
    e.push_back(einzeln);
    for (int k = 0; k < 4 * n; ++k)
      if (!(einzeln >> k & 1u)) e.push_back(static_cast<std::uint32_t>(links[k])), e.push_back(static_cast<std::uint32_t>(rechts[k]));
  }
  return e;
}

ergebnis querschranken(zufall& z) {
  ergebnis e;
  for (int i = 0; i < 3000; ++i) {
    const double x1 = wert(z, -500, 5000), y1 = wert(z, -500, 4000);
    const double dx = wert(z, -3000, 3000), dy = wert(z, -3000, 3000);
    const double laenge = std::hypot(dx, dy);
    // Zero-length and horizontal directions are skipped, so the last field of `querschranke` is
    // never zero.
    if (laenge == 0 || dy / laenge == 0) continue;
    const querschranke q{-x1 * dy, dx, laenge, wert(z, 0.5, 40), y1, dy / laenge};
    double erste[2], zweite[2];
    querschranken_paar(q, zahl(z, -100, 4000) + 0.5, erste, zweite);
    for (const double d : {erste[0], erste[1], zweite[0], zweite[1]})
      e.push_back(std::bit_cast<std::uint64_t>(d));
  }
  return e;
}

// Whole capsules (both kernels above in their place), some within a rectangle.
ergebnis kapseln(zufall& z) {
  constexpr int breite = 700, hoehe = 500;
  std::vector<std::uint32_t> bild(breite * hoehe, 0);
  for (int i = 0; i < 150; ++i) {
    spanziel ziel{bild.data(), breite, breite, hoehe, 0, 0};
    // Every fourth capsule is drawn into a random sub-rectangle. `hoehe` and `breite` act as end
    // bounds greater than the first row and column.
    if (i % 4 == 3) {
      ziel.erste_zeile = zahl(z, 0, hoehe / 2);
      ziel.erste_spalte = zahl(z, 0, breite / 2);
      ziel.hoehe = zahl(z, ziel.erste_zeile + 1, hoehe);
      ziel.breite = zahl(z, ziel.erste_spalte + 1, breite);
    }
    if (i % 4 == 1) {
      // A strip of at most 64 rows: a target that stays in the cache, drawn run by run.
      ziel.erste_zeile = zahl(z, 0, hoehe - 64);
      ziel.hoehe = ziel.erste_zeile + zahl(z, 1, 64);
      ziel.erste_spalte = zahl(z, 0, breite / 2);
      ziel.breite = zahl(z, ziel.erste_spalte + 1, breite);
    }
    // The ends range 50 pixels past every edge, so clipping is exercised. Colour i + 1 is never 0,
    // the background, and tells each capsule apart from the others.
    kapsel_fuellen(ziel, wert(z, -50, breite + 50), wert(z, -50, hoehe + 50),
                   wert(z, -50, breite + 50), wert(z, -50, hoehe + 50), wert(z, 0.5, 12),
                   static_cast<std::uint32_t>(i + 1));
  }
  ergebnis e;
  anhaengen(e, bild);
  return e;
}

// Glyph images of random runs, rows of up to four runs of 1 to 20 pixels.
ergebnis glyphzeilen(zufall& z) {
  constexpr int breite = 300, hoehe = 60;
  std::vector<std::uint32_t> bild(breite * hoehe, 0);
  for (int g = 0; g < 80; ++g) {
    const int zeilen = zahl(z, 1, 30);
    std::vector<glyphlauf> laeufe;
    // Prefix offsets: the runs of row r are `laeufe[anfang[r]]` up to `laeufe[anfang[r + 1]]`.
    std::vector<std::uint32_t> anfang = {0};
    for (int r = 0; r < zeilen; ++r) {
      int x = zahl(z, 0, 4);
      // A run starts before x = 60 and is at most 20 long, so a row ends before 80. With `gx` at
      // most `breite - 90` the glyph stays inside the row, and `gy` at most `hoehe - zeilen` keeps
      // its rows inside the bitmap.
      for (int k = zahl(z, 0, 4); k > 0 && x < 60; --k) {
        const int l = zahl(z, 1, 20);
        laeufe.push_back({r, x, x + l});
        x += l + zahl(z, 1, 6);
      }
      anfang.push_back(static_cast<std::uint32_t>(laeufe.size()));
    }
    const int gx = zahl(z, 0, breite - 90), gy = zahl(z, 0, hoehe - zeilen);
    glyphzeilen_fuellen(bild.data() + gy * breite + gx, breite, anfang.data(),
                        anfang.data() + zeilen, laeufe.data(), z());
  }
  ergebnis e;
  anhaengen(e, bild);
  return e;
}

ergebnis verkleinerung(zufall& z) {
  ergebnis e;
  for (int i = 0; i < 200; ++i) {
    const int breite = zahl(z, 1, 70);
    std::vector<std::uint32_t> quelle(4 * 4 * static_cast<std::size_t>(breite));
    // Random colours, and blocks of one colour (the sums' extremes).
    const std::uint32_t eine = z();
    for (std::uint32_t& p : quelle) p = i % 4 == 0 ? eine : (i % 4 == 1 ? 0xFFFFFFFFu : z());
    std::vector<std::uint32_t> ziel(static_cast<std::size_t>(breite), 0);
    const std::uint32_t* q = quelle.data();
    const std::size_t zeile = 4 * static_cast<std::size_t>(breite);
    // Four source rows, each `4 * breite` pixels wide, are reduced into `breite` target pixels.
    zeile_verkleinern(q, q + zeile, q + 2 * zeile, q + 3 * zeile, ziel.data(), breite);
    anhaengen(e, ziel);
  }
  return e;
}

// The erase from every alignment, short and long.
ergebnis loeschen(zufall& z) {
  // The 64 spare pixels cover the start offset of 0 to 63 plus a count of up to 4096. Odd passes
  // stay at 40 pixels or fewer.
  std::vector<std::uint32_t> puffer(4096 + 64, 0);
  for (int i = 0; i < 300; ++i) {
    const int anfang = zahl(z, 0, 63), anzahl = zahl(z, 0, i % 2 ? 40 : 4096);
    pixel_fuellen(puffer.data() + anfang, static_cast<std::size_t>(anzahl), z());
  }
  ergebnis e;
  anhaengen(e, puffer);
  return e;
}

// Lifts the kernel limit back to avx2 when the test ends, including when an ASSERT returns early.
struct kernbreite_zurueck {
  ~kernbreite_zurueck() { kernbreite_begrenzen(kernbreite::avx2); }
};

TEST(Pixelkerne, JedeFormGleichDemSchlichtenZwilling) {
  struct kern {
    const char* name;
    std::function<ergebnis(zufall&)> lauf;
  };
  const kern kerne[] = {
      {"runs", laeufe},
      {"boxes", kaesten},
      {"capsule rows", kapselzeilen},
      {"bounds across a capsule", querschranken},
      {"capsules", kapseln},
      {"glyph rows", glyphzeilen},
      {"reduction", verkleinerung},
      {"erase", loeschen},
  };
  const kernbreite_zurueck zurueck;
  std::vector<kernbreite> formen = {kernbreite::schlicht};
  // The plain form always runs. The sse2 and avx2 forms run only where the processor reports them.
  if (kernbreite_des_prozessors() >= kernbreite::sse2) formen.push_back(kernbreite::sse2);
  if (kernbreite_des_prozessors() >= kernbreite::avx2) formen.push_back(kernbreite::avx2);
  for (const kern& k : kerne) {
    std::vector<ergebnis> je_form;
    for (const kernbreite f : formen) {
      kernbreite_begrenzen(f);
      ASSERT_EQ(kernbreite_jetzt(), f);
      // Every form restarts from the same seed, so all forms draw identical shapes.
      zufall z(20261215);
      je_form.push_back(k.lauf(z));
    }
    // Without this check, two empty results would compare equal and the test would pass without
    // checking anything.
    ASSERT_FALSE(je_form[0].empty()) << k.name;
    for (std::size_t f = 1; f < je_form.size(); ++f) {
      ASSERT_EQ(je_form[f].size(), je_form[0].size()) << k.name << ", form " << f;
      std::size_t anders = 0;
      // Counts every difference instead of stopping at the first, so a failure reports how many
      // values differ.
      for (std::size_t i = 0; i < je_form[0].size(); ++i) anders += je_form[f][i] != je_form[0][i];
      EXPECT_EQ(anders, 0u) << k.name << ": form " << static_cast<int>(formen[f])
                            << " against the plain twin";
    }
  }
}

}  // namespace
}  // namespace zirko
