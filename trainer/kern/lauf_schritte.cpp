/*
 * Implements the steps both run loops share. The text helpers pad numbers and build the round
 * caption, the status text and the score. boden_erhoehen moves a lane's floor up by the rule's
 * step and lays bricks and pictures through the environment. rueckmeldung_abwarten pumps events
 * until the feedback closes, and lauf_abschliessen resets the run data and the lanes after a run.
 */
#include "trainer/kern/lauf_schritte.h"

#include <cmath>

namespace trainer {
namespace {

constexpr std::size_t caption_max = 60;
constexpr int bild_abstand = 10;  // a picture stands this far below the floor's top

}  // namespace

std::string rechtsbuendig(int zahl, int breite) {
  std::string text = std::to_string(zahl);
  // A number already as wide as breite or wider stays unpadded: 1234 with width 3 stays "1234".
  if (static_cast<int>(text.size()) < breite) text.insert(0, breite - text.size(), ' ');
  return text;
}

std::string runden_caption(int runde, const std::string& name, const std::string& mitte) {
  std::string caption = " " + rechtsbuendig(runde, 3) + mitte + name;
  // The cut counts bytes, which in Windows-1252 are characters.
  if (caption.size() > caption_max) caption.resize(caption_max);
  return caption;
}

std::string runden_status(int runde, const std::string& wort) {
  return wort + rechtsbuendig(runde, 3);
}

std::string trefferquote(int richtig, int gesamt) {
  std::string text = std::to_string(richtig) + "/" + std::to_string(gesamt);
  // Without any task the division is skipped, so no percentage appears.
  if (gesamt <= 0) return text;
  const long prozent = std::lround(100.0 * richtig / gesamt);
  return text + "  (" + std::to_string(prozent) + "%)";
}

boden_regel boden_regel_kfx() {
  boden_regel r;
  r.schritt = 40;
  r.bilder = {{{320, 350, 1, 20}, {240, 270, 2, 120}, {160, 190, 3, 30}}};
  return r;
}

int boden_erhoehen(lauf_umgebung& u, int r, int boden, const boden_regel& regel) {
  // At or below one step from the top the floor stays put, yet the bricks are laid again: with the
  // trainer rule, 469 becomes 429, but 40 stays 40.
  if (boden > regel.schritt) boden -= regel.schritt;
  u.ziegel_legen(r, boden);
  for (const boden_regel::bild_stelle& stelle : regel.bilder) {
    // Both band bounds are exclusive: with the trainer rule, new floor 349 lies in 320..350 and
    // gets picture 1 at (20, 359).
    if (stelle.ueber < boden && boden < stelle.unter)
      u.bild_verknuepfen(r, stelle.bild, stelle.x, boden + bild_abstand);
  }
  return boden;
}

bool rueckmeldung_abwarten(lauf_umgebung& u, const lauf_zustand& z) {
  while (u.rueckmeldung_sichtbar()) {
    u.pumpen();
    if (u.beenden_angefordert()) return false;
    if (z.abbruch_verlangt) {
      // Both windows are closed because either one may be the open one.
      u.rueckmeldung_schliessen(rueckmeldung_art::richtig);
      u.rueckmeldung_schliessen(rueckmeldung_art::falsch);
      return false;
    }
  }
  return true;
}

void lauf_abschliessen(lauf_umgebung& u, lauf_daten& d, bool training) {
  d.boeden_zuruecksetzen();
  u.bahn_loeschen(0, d.bahnhoehe);
  u.bahn_zeigen(1);
  u.bedienung_freigeben(training);
  d.zustand.bereit = true;
  d.runde = 0;
  d.spieler = 0;
}

}  // namespace trainer
