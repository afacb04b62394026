// The cell store on its own, without a canvas: a cell whose copies wait goes only after its
// owner was asked to make them, and one whose copies are made goes without asking; a
// cell found again is the one made before, and its copy is the picture it was made from.
#include <gtest/gtest.h>

#include <QPen>

#include <cstdint>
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

}  // namespace
}  // namespace zirko
