// Fuzz target for the best list files ("besten.dat", "bestenminis.dat"): reading, then
// entering a winner and writing. Besides the sanitizers it checks, and aborts when one
// breaks:
//   - a read from memory never fails and takes at most 20 entries of 1 to 100 bytes,
//     none beginning with a blank or a CR;
//   - the written list reads back entry for entry (line breaks inside an entry dropped);
//   - entering a winner keeps at most 20 entries and finds the new line in the list.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "trainer/kern/bestenliste.h"

namespace {

void pruefen(bool bedingung) {
  if (!bedingung) std::abort();
}

int lesen(trainer::TBestenliste& liste, const std::string& text) {
  std::istringstream ein(text);
  return trainer::bestenliste_lesen(liste, ein);
}

std::string ohne_umbrueche(const std::string& s) {
  std::string r;
  for (char c : s)
    if (c != '\r' && c != '\n') r.push_back(c);
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string text(reinterpret_cast<const char*>(daten), groesse);
  trainer::TBestenliste liste;
  const int anzahl = lesen(liste, text);
  pruefen(anzahl >= 0 && anzahl <= 20 && anzahl == liste.bestenzahl);
  for (int i = 0; i < anzahl; ++i) {
    const std::string& e = liste.eintraege[i];
    pruefen(!e.empty() && e.size() <= 100 && e[0] != ' ' && e[0] != '\r');
  }

  trainer::TBestenliste zurueck;
  lesen(zurueck, trainer::bestenliste_text(liste));
  // An entry's first byte is neither blank nor CR, so none vanishes on the way.
  pruefen(zurueck.bestenzahl == anzahl);
  for (int i = 0; i < anzahl; ++i)
    pruefen(zurueck.eintraege[i] == ohne_umbrueche(liste.eintraege[i]));

  // The input's first bytes also make the winner's name and time.
  std::array<trainer::besten_sportler, 4> sportler;
  sportler[0] = {text.substr(0, 30), static_cast<std::int32_t>(groesse), text.substr(0, 12)};
  sportler[1] = {"B", static_cast<std::int32_t>(groesse % 7), "00:00,1"};
  const trainer::besten_lauf lauf{3, 5, 10, groesse % 2 == 0};
  const std::string zeile = trainer::bestenzeile(sportler[trainer::besten_sieger(sportler)], lauf);
  bool gerufen = false;
  trainer::bestenliste_eintragen(liste, sportler, lauf, [&gerufen] { gerufen = true; });
  pruefen(gerufen);
  pruefen(liste.bestenzahl == (anzahl < 20 ? anzahl + 1 : 20));
  bool gefunden = false;
  for (int i = 0; i < liste.bestenzahl; ++i) gefunden = gefunden || liste.eintraege[i] == zeile;
  pruefen(gefunden);
  return 0;
}
