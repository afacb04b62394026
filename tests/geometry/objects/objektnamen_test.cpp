/*
 * Checks how new object names are made. Each kind of object has its own letter and a number at
 * least two digits long, taken from how many objects its list already holds. Point kinds also fill
 * a second string: the same name when letters are off, or the next letter from
 * `einstellungen().punktbuchstabe` when letters are on. All point kinds share that letter counter,
 * and the counter switches letters off by itself once it passes Y, calling the hook set with
 * `punktbuchstaben_abschaltung_einsetzen` once.
 */
#include "geometry/objects/objektnamen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "geometry/objects/konstruktion.h"
#include "geometry/objects/kreis.h"
#include "geometry/objects/kurve.h"
#include "geometry/objects/laengenelement.h"
#include "geometry/objects/lotfusspunkt.h"
#include "geometry/objects/lotgerade.h"
#include "geometry/objects/lotstrecke.h"
#include "geometry/objects/mittelpunkt.h"
#include "geometry/objects/mittelsenkrechte.h"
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
#include "konstruktion_hilfen.h"

namespace zirko {
namespace {

using Namen = test::Konstruktion;

// On an empty construction every generator starts at 01, and with letters off the second string of
// a point kind is its name. Case matters: "s01" is a segment and "S01" an intersection point,
// "m01" a perpendicular bisector and "M01" a midpoint.
TEST_F(Namen, ErsteNamenJederArtMitBuchstabeUndZweiStellen) {
  std::string n, b;
  neuer_punktname(n, b);
  EXPECT_EQ(n, "P01");
  EXPECT_EQ(b, "P01");
  neuer_mittelpunktname(n, b);
  EXPECT_EQ(n, "M01");
  neuer_lotfusspunktname(n, b);
  EXPECT_EQ(n, "L01");
  neuer_schnittpunktname(n, b);
  EXPECT_EQ(n, "S01");
  neuer_spiegelpunktname(n, b);
  EXPECT_EQ(n, "Q01");
  const std::string erwartet[] = {"s01", "h01", "g01", "m01", "l01", "o01", "v01", "w01", "n01",
                                  "p01", "k01", "T01", "W01", "D01", "K01", "e01", "f01"};
  const std::string erhalten[] = {
      neuer_streckenname(),         neuer_strahlname(),           neuer_geradenname(),
      neuer_mittelsenkrechtenname(), neuer_lotstreckenname(),     neuer_lotgeradenname(),
      neuer_winkelhalbierende1name(), neuer_winkelhalbierende2name(), neuer_senkrechtenname(),
      neuer_parallelenname(),        neuer_kreisname(),            neuer_textname(),
      neuer_winkelanzeigename(),     neuer_laengenanzeigename(),   neuer_kurvenname(),
      neuer_winkelstrahlname(),      neuer_winkelgeradenname()};
  // The two arrays are paired by index, and the index is printed with a failure so a wrong
  // generator can be found.
  for (std::size_t i = 0; i < std::size(erwartet); ++i) EXPECT_EQ(erhalten[i], erwartet[i]) << i;
}

// `objektname` zero-pads below 10 and does not stop at two digits: 8 gives P09, 98 gives P99 and
// 99 gives P100. The list count therefore becomes the number plus one.
TEST_F(Namen, NummerFolgtDerAnzahlDerListe) {
  EXPECT_EQ(objektname('P', 8), "P09");
  EXPECT_EQ(objektname('P', 9), "P10");
  EXPECT_EQ(objektname('P', 98), "P99");
  EXPECT_EQ(objektname('P', 99), "P100");
  // The count, not the highest name in use: a list holding only "P07" gives P02.
  punkt("P07", 0, 0);
  std::string n, b;
  neuer_punktname(n, b);
  EXPECT_EQ(n, "P02");
  // The segment list counts on its own, so one segment, whatever its name, makes the next segment
  // name s02.
  linie("s05", "P07", "P07");
  EXPECT_EQ(neuer_streckenname(), "s02");
}

// With letters on, the second string takes the letter and the name stays a plain numbered name.
// Segment and circle names draw no letter, so midpoint and intersection get B and C and the shared
// counter ends at 4 after three point names.
TEST_F(Namen, BuchstabenTeilenSichDenZaehlerUndSparenLinienAus) {
  einstellungen().punktbuchstaben = true;
  einstellungen().punktbuchstabe = 1;
  std::string n, b;
  neuer_punktname(n, b);
  EXPECT_EQ(b, "A");
  EXPECT_EQ(n, "P01");
  (void)neuer_streckenname();
  (void)neuer_kreisname();
  neuer_mittelpunktname(n, b);
  EXPECT_EQ(b, "B");
  EXPECT_EQ(n, "M01");
  neuer_schnittpunktname(n, b);
  EXPECT_EQ(b, "C");
  EXPECT_EQ(einstellungen().punktbuchstabe, 4);
}

// Counter 25 still yields Y and moves on to 26. The next point name then gets no letter: it falls
// back to the plain name Q01, turns letters off and calls the hook exactly once.
TEST_F(Namen, NachYSchaltenSichDieBuchstabenSelbstAb) {
  int meldungen = 0;
  punktbuchstaben_abschaltung_einsetzen([&] { ++meldungen; });
  einstellungen().punktbuchstaben = true;
  einstellungen().punktbuchstabe = 25;
  std::string n, b;
  neuer_punktname(n, b);
  EXPECT_EQ(b, "Y");
  EXPECT_EQ(einstellungen().punktbuchstabe, 26);
  EXPECT_EQ(meldungen, 0);
  neuer_spiegelpunktname(n, b);
  EXPECT_EQ(b, "Q01");
  EXPECT_FALSE(einstellungen().punktbuchstaben);
  EXPECT_EQ(meldungen, 1);
  // Off now: plain names, no further message.
  neuer_punktname(n, b);
  EXPECT_EQ(b, "P01");
  EXPECT_EQ(meldungen, 1);
  // Removes the hook, because the lambda captures the local `meldungen` by reference and would be
  // left dangling after this test.
  punktbuchstaben_abschaltung_einsetzen(nullptr);
}

}  // namespace
}  // namespace zirko
