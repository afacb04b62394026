// The recompute of a drag step checks itself against the whole sweeps: a kind whose
// recompute reads another object without telling it is caught by the first drag that moves
// what it reads, and one that tells it passes.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "geometry/mainwindow/zeichnung/neuberechnung.h"
#include "geometry/objects/abhaengigkeiten.h"
#include "geometry/objects/konstruktion.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/punkt.h"
#include "tests/geometry/mainwindow/zeichnung/zeichenflaeche_hilfen.h"
#include "tests/support/lehrer_szene.h"

namespace zirko {
namespace {

// A test-only kind: each of its objects copies the x of the construction's first free
// point, which it reaches past the finders; whether it tells the read is the case's.
struct spion : objekt_basis {
  spion() : objekt_basis(art_vorgaben{.name = "X01"}) {}
  double x = 0;
};
std::vector<std::unique_ptr<spion>> spione;
bool meldet = false;

void spion_berechnen(std::size_t i) {
  const TPunkt& p = *konstruktion().punkt_liste.front();
  if (meldet) objekt_gelesen(p);
  spione[i]->x = p.x();
}

// Its row: the midpoint's, with the columns the redraw's recompute uses made its own.
objektart_beschreibung spion_zeile() {
  objektart_beschreibung b = objektart_zeile<TMittelpunkt>();
  b.klasse = "TSpion";
  b.anzahl_in = [](const konstruktion_zustand&) { return spione.size(); };
  b.objekt_in = [](const konstruktion_zustand&, std::size_t i) -> const objekt_basis* {
    return spione[i].get();
  };
  b.berechnen = [] {
    for (std::size_t i = 0; i < spione.size(); ++i) spion_berechnen(i);
  };
  b.eines_berechnen = spion_berechnen;
  b.zustand = [](const konstruktion_zustand&, std::size_t i, std::vector<std::byte>& aus) {
    const auto* x = reinterpret_cast<const std::byte*>(&spione[i]->x);
    aus.insert(aus.end(), x, x + sizeof(double));
  };
  b.abbild = [](const konstruktion_zustand&) -> std::shared_ptr<void> {
    auto kopie = std::make_shared<std::vector<double>>();
    for (const auto& s : spione) kopie->push_back(s->x);
    return kopie;
  };
  b.abbild_zurueck = [](konstruktion_zustand&, const void* abbild) {
    const auto& kopie = *static_cast<const std::vector<double>*>(abbild);
    for (std::size_t i = 0; i < kopie.size(); ++i) spione[i]->x = kopie[i];
  };
  return b;
}

std::vector<std::string> abweichungen;

class Selbstpruefung : public test::Zeichenflaeche {};

TEST_F(Selbstpruefung, EinUngemeldetesLesenFaelltBeimErstenZiehenAuf) {
  const objektart_beschreibung spion_art = spion_zeile();
  const objektart_beschreibung* const arten[] = {&objektart_zeile<TPunkt>(), &spion_art};
  const auto vorher = neuberechnung::bei_abweichung;
  neuberechnung::bei_abweichung = [](const std::string& t) { abweichungen.push_back(t); };
  for (const bool melden : {false, true}) {
    SCOPED_TRACE(melden ? "told" : "untold");
    meldet = melden;
    abweichungen.clear();
    konstruktion().zuruecksetzen();
    test::punkt_dazu(1, 1);
    spione.clear();
    spione.push_back(std::make_unique<spion>());
    {
      neuberechnung n(arten);
      n.anlegen();
      n.beginnen(true);
      n.sweeps();
      n.beenden();
      EXPECT_EQ(spione[0]->x, 1);
      konstruktion().punkt_liste.front()->verschieben(2, 1);
      n.beginnen(false);
      ASSERT_FALSE(n.alles());
      n.sweeps();
      n.beenden();
#ifndef NDEBUG
      EXPECT_EQ(n.selbstpruefungen(), 1u);
      if (melden) {
        EXPECT_TRUE(abweichungen.empty());
      } else {
        ASSERT_EQ(abweichungen.size(), 1u);
        EXPECT_NE(abweichungen[0].find("TSpion X01"), std::string::npos) << abweichungen[0];
      }
#endif
      // The step goes on with what its own sweeps gave.
      EXPECT_EQ(spione[0]->x, melden ? 2 : 1);
    }
  }
  neuberechnung::bei_abweichung = vorher;
  spione.clear();
}

}  // namespace
}  // namespace zirko
