// Fuzz target for the calculator's term-history files (`kalkulixo.pti`, "*.hke"). Besides
// the sanitizers it checks what the history lists rely on and aborts when one breaks:
//   - a failed read leaves no entry behind;
//   - no list holds "", "0" or an entry twice, and no entry exceeds 64 KiB;
//   - the lists written as a file and read back are the same lists.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "calculator/kalkulixo_zustand.h"
#include "platform/kern/zeilen_datei.h"

namespace {

void pruefen(bool bedingung) {
  if (!bedingung) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  if (groesse > 1024 * 1024) return 0;
  using namespace kalkulixo;
  zeilen_leser quelle = zeilen_leser::text(
      std::string_view(reinterpret_cast<const char*>(daten), groesse), zeilen_lesart);
  termlisten neu;
  const bool gelesen = history_datei_lesen(quelle, neu);
  for (const termliste& liste : neu) {
    pruefen(gelesen || liste.empty());
    const std::set<std::string> einmal(liste.begin(), liste.end());
    pruefen(einmal.size() == liste.size());
    for (const std::string& t : liste)
      pruefen(!t.empty() && t != "0" && t.size() <= zeile_standardlaenge);
  }
  if (!gelesen) return 0;

  zustand().listen = neu;
  const std::string text = history_text();
  zeilen_leser zurueck = zeilen_leser::text(text, zeilen_lesart);
  termlisten wieder;
  pruefen(history_datei_lesen(zurueck, wieder));
  pruefen(wieder == neu);
  zustand().listen = termlisten{};
  return 0;
}
