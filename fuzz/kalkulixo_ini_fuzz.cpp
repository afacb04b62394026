// Fuzz target for the calculator's settings file `kalkulixo.ini`. Besides the sanitizers
// it checks what the main window relies on and aborts when one breaks:
//   - every term and memory is 1 to 80 characters long;
//   - the window's size and place lie in the ranges the reader promises;
//   - the history file name is never empty;
//   - writing the state and reading it back settles after one round.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calculator/kalkulixo_zustand.h"
#include "platform/kern/zeilen_datei.h"

namespace {

void pruefen(bool bedingung) {
  if (!bedingung) std::abort();
}

const kalkulixo::bildschirm_mass schirm{1024, 768};

void lesen(std::string_view text) {
  zeilen_leser quelle = zeilen_leser::text(text, kalkulixo::zeilen_lesart);
  pruefen(kalkulixo::einstellungen_lesen(quelle, schirm));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  if (groesse > 1024 * 1024) return 0;
  using namespace kalkulixo;
  lesen(std::string_view(reinterpret_cast<const char*>(daten), groesse));

  const programmzustand& z = zustand();
  for (std::size_t r = 0; r < zeilen_anzahl; ++r) {
    pruefen(!z.termtext[r].empty() && z.termtext[r].size() <= text_hoechstlaenge);
    pruefen(!z.speichertext[r].empty() && z.speichertext[r].size() <= text_hoechstlaenge);
  }
  pruefen(z.fenster_breite > 400 && z.fenster_breite < schirm.breite - 40);
  pruefen(z.fenster_hoehe > 200 && z.fenster_hoehe < 300);
  pruefen(z.fenster_links >= 0 && z.fenster_links <= schirm.breite - z.fenster_breite);
  pruefen(z.fenster_oben >= 0 && z.fenster_oben <= schirm.hoehe - z.fenster_hoehe);
  pruefen(!z.history_dateiname.empty());

  // The first round may drop line breaks; after it the text stays as it is.
  lesen(einstellungen_text());
  const std::string zweimal = einstellungen_text();
  lesen(zweimal);
  pruefen(einstellungen_text() == zweimal);
  return 0;
}
