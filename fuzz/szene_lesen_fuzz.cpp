// Fuzz target for the scene reader: the bytes are read into a staging construction, which
// then goes through the redraw's three recompute sweeps and the writer, as a loaded scene
// does. Besides the sanitizers it checks and aborts when a contract breaks:
//   - a file is accepted only when it begins with "ZIRKO";
//   - the history and the lists stay in step (the k-th code of a kind is the k-th object);
//   - the written scene begins with the magic line, every line ends in CR LF, every record
//     ends in "|", and it is accepted again with the same lists.
// Parent-name cycles, unranged integers and non-finite values must not trip anything on
// the way.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/kern/hinweis.h"
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/files/szenendatei.h"
#include "geometry/mainwindow/zeichnung/zeichenflaeche.h"
#include "geometry/objects/dokument.h"
#include "geometry/objects/konstruktion.h"
#include "geometry/objects/objektarten.h"

namespace {

using namespace zirko;

void pruefen(bool bedingung) {
  if (!bedingung) std::abort();
}

void im_schritt(const konstruktion_zustand& k) {
  for (const objektart_beschreibung& b : objektarten()) {
    std::size_t codes = 0;
    for (const std::int32_t c : k.aktionsliste)
      if (c >= b.erste_art && c <= b.letzte_art) ++codes;
    pruefen(codes == b.anzahl());
  }
}

void text_pruefen(const std::string& text) {
  pruefen(text.rfind("ZIRKO_V1.2\r\n", 0) == 0);
  std::size_t anfang = 0;
  while (anfang < text.size()) {
    const std::size_t ende = text.find("\r\n", anfang);
    pruefen(ende != std::string::npos);
    const std::string_view zeile(text.data() + anfang, ende - anfang);
    pruefen(zeile.find('\n') == std::string_view::npos);
    if (anfang > 0 && !szenen_etikett_suchen(zeile)) pruefen(!zeile.empty() && zeile.back() == '|');
    anfang = ende + 2;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  static const bool einmal = [] {
    startwerte_setzen();
    hinweis_ziel_setzen([](const hinweis_anfrage&) { return hinweis_keine; });
    return true;
  }();
  (void)einmal;
  const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);

  geometrie_dokument stufe;
  const bool gelesen = szene_einlesen(bytes, stufe);
  if (gelesen) pruefen(bytes.substr(0, 5) == "ZIRKO");
  if (!gelesen) return 0;

  std::string text;
  {
    const dokument_umschaltung umschaltung(stufe);
    im_schritt(stufe.konstruktion);
    alle_neu_berechnen();
    im_schritt(stufe.konstruktion);
    pruefen(szene_als_text(text));
  }
  text_pruefen(text);

  geometrie_dokument zweite;
  pruefen(szene_einlesen(text, zweite));
  const dokument_umschaltung umschaltung(zweite);
  im_schritt(zweite.konstruktion);
  // Every object comes back but the curves of kind 29, which are not written.
  for (const objektart_beschreibung& b : objektarten()) {
    if (b.kennbuchstabe == 'K') continue;
    dokument_umschaltung alt(stufe);
    const std::size_t vorher = b.anzahl();
    dokument_umschaltung neu(zweite);
    pruefen(b.anzahl() == vorher);
  }
  return 0;
}
