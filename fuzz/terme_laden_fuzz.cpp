// Fuzz target for the term-history reader. Besides the sanitizers it checks and aborts
// when a contract breaks:
//   - a read from memory never fails; it only appends, each entry at most 200 bytes and
//     without CR or LF;
//   - the lists written and read again come back the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "geometry/files/termhistorie.h"

namespace {

void pruefen(bool bedingung) {
  if (!bedingung) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  using namespace zirko;
  const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
  term_listen listen = {term_liste{"alt"}, {}, {}, {}};
  pruefen(terme_aus_text(bytes, listen));
  pruefen(!listen[0].empty() && listen[0][0] == "alt");
  for (const term_liste& l : listen)
    for (const std::string& e : l)
      pruefen(e.size() <= term_eintrag_laenge && e.find_first_of("\r\n") == std::string::npos);

  term_listen zurueck;
  pruefen(terme_aus_text(terme_als_text(listen), zurueck));
  pruefen(zurueck == listen);
  return 0;
}
