// The geometry document: what a new one starts with, and what the accessors answer while
// another document is switched in.
#include "geometry/objects/dokument.h"
#include "geometry/objects/objektarten.h"

#include <gtest/gtest.h>

#include "konstruktion_hilfen.h"

namespace zirko {
namespace {

using Dokument = test::Konstruktion;

// A document made with the default constructor takes the current document's settings and view, but
// starts with no points and no actions.
TEST_F(Dokument, NeuesDokumentErbtEinstellungenUndAnsichtAberKeineObjekte) {
  punkt("P01", 1, 2);
  einstellungen().welt_xmax = 12.5;
  einstellungen().beschriftung_schriftgroesse = 77;
  ansicht().massstab_x = 4.25;
  ansicht().scroll_x = 9;

  const geometrie_dokument neu;
  EXPECT_EQ(neu.einstellungen.welt_xmax, 12.5);
  EXPECT_EQ(neu.einstellungen.beschriftung_schriftgroesse, 77);
  EXPECT_EQ(neu.ansicht.massstab_x, 4.25);
  EXPECT_EQ(neu.ansicht.scroll_x, 9);
  EXPECT_TRUE(neu.konstruktion.punkt_liste.empty());
  EXPECT_TRUE(neu.konstruktion.aktionsliste.empty());
  // Puts the current view back to a default state, since this test changed its scale and scroll.
  ansicht() = ansicht_zustand{};
}

TEST_F(Dokument, UmschaltungLenktAlleZugriffeUmUndStelltSieWiederHer) {
  geometrie_dokument& programm = dokument();
  punkt("P01", 1, 2);
  geometrie_dokument a;
  geometrie_dokument b;
  {
    // While the switch is in scope, every accessor answers for `a`.
    const dokument_umschaltung nach_a(a);
    EXPECT_EQ(&dokument(), &a);
    EXPECT_EQ(&konstruktion(), &a.konstruktion);
    EXPECT_EQ(&einstellungen(), &a.einstellungen);
    EXPECT_EQ(&ansicht(), &a.ansicht);
    punkt("P02", 3, 4);  // registered in a, looked up in a
    {
      const dokument_umschaltung nach_b(b);
      EXPECT_EQ(&ansicht(), &b.ansicht);
      // Object counts follow the switched-in document, so `b` has none.
      EXPECT_EQ(objektart_zu_code(objektart_punkt)->anzahl(), 0u);
    }
    EXPECT_EQ(&einstellungen(), &a.einstellungen) << "a nested switch puts back the outer one";
    // Leaving `b`'s scope restores `a`, which holds the one point P02.
    EXPECT_EQ(objektart_zu_code(objektart_punkt)->anzahl(), 1u);
  }
  // With both switches gone, the accessors reach the program's document again, which still holds
  // only P01.
  EXPECT_EQ(&dokument(), &programm);
  EXPECT_EQ(&einstellungen(), &programm.einstellungen);
  EXPECT_EQ(&ansicht(), &programm.ansicht);
  ASSERT_EQ(konstruktion().punkt_liste.size(), 1u);
  EXPECT_EQ(konstruktion().punkt_liste[0]->name(), "P01");
  ASSERT_EQ(a.konstruktion.punkt_liste.size(), 1u);
  EXPECT_EQ(a.konstruktion.punkt_liste[0]->name(), "P02");
}

TEST_F(Dokument, UebernehmenReichtNurDieKonstruktionWeiter) {
  punkt("P01", 1, 2);
  geometrie_dokument neu;
  {
    const dokument_umschaltung umschaltung(neu);
    punkt("P02", 3, 4);
    einstellungen().welt_xmax = 99;
  }
  // Read before taking over: `neu`'s own value of 99 must not come across.
  const double welt_xmax = einstellungen().welt_xmax;
  // With `true`, the constructions trade places: the current document gets P02 and `neu` gets P01.
  dokument().uebernehmen(neu, true);
  ASSERT_EQ(konstruktion().punkt_liste.size(), 1u);
  EXPECT_EQ(konstruktion().punkt_liste[0]->name(), "P02");
  EXPECT_EQ(neu.konstruktion.punkt_liste[0]->name(), "P01") << "the old objects go with neu";
  EXPECT_EQ(einstellungen().welt_xmax, welt_xmax);

  geometrie_dokument dazu;
  {
    const dokument_umschaltung umschaltung(dazu);
    punkt("P03", 5, 6);
  }
  // With `false`, `dazu`'s objects join the current ones: P02 plus P03 gives two points and two
  // actions.
  dokument().uebernehmen(dazu, false);
  EXPECT_EQ(konstruktion().punkt_liste.size(), 2u);
  EXPECT_EQ(konstruktion().aktionsliste.size(), 2u);
}

}  // namespace
}  // namespace zirko
