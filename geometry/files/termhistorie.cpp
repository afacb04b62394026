#include "geometry/files/termhistorie.h"

#include "geometry/einstellungen/einstellungen.h"
#include "platform/kern/datei_sicher.h"
#include "platform/kern/zeilen_datei.h"

namespace zirko {

namespace {

constexpr std::array<std::string_view, 4> kopfzeilen = {"[term_1]", "[term_2]", "[term_3]",
                                                        "[term_4]"};
// The first line is read as a text of at most 40 characters and not looked at.
constexpr std::size_t kennung_laenge = 40;

zeilen_optionen lese_optionen() {
  zeilen_optionen o;
  o.hoechstlaenge = term_eintrag_laenge;
  o.hoechstgroesse = terme_hoechstgroesse;
  return o;
}

// Reads into fresh lists; the caller appends them only after a read without error, so a
// failing file never leaves entries that the next attempt would append again.
bool einlesen(zeilen_leser& leser, term_listen& listen) {
  term_listen neu;
  std::string zeile;
  leser.naechste(zeile, kennung_laenge);
  term_liste* aktuell = nullptr;  // lines before the first header are dropped
  while (leser.naechste(zeile)) {
    bool kopf = false;
    for (std::size_t i = 0; i < kopfzeilen.size(); ++i) {
      if (zeile == kopfzeilen[i]) {
        aktuell = &neu[i];
        kopf = true;
        break;
      }
    }
    if (kopf || aktuell == nullptr) continue;
    // A lone CR inside a line would be lost on writing; a blank keeps the entry's length.
    for (char& c : zeile)
      if (c == '\r') c = ' ';
    aktuell->push_back(zeile);
  }
  if (!leser.schliessen()) return false;
  for (std::size_t i = 0; i < listen.size(); ++i)
    listen[i].insert(listen[i].end(), std::make_move_iterator(neu[i].begin()),
                     std::make_move_iterator(neu[i].end()));
  return true;
}

}  // namespace

term_listen& term_historien() {
  static term_listen listen;
  return listen;
}

namespace {
struct beobachter {
  const void* besitzer = nullptr;
  std::function<void()> geaendert;
};
beobachter& historien_beobachter() {
  static beobachter b;
  return b;
}
}  // namespace

void term_historien_beobachten(const void* besitzer, std::function<void()> geaendert) {
  beobachter& b = historien_beobachter();
  if (geaendert) {
    b = {besitzer, std::move(geaendert)};
  } else if (b.besitzer == besitzer) {
    b = {};
  }
}

std::string terme_als_text(const term_listen& listen) {
  std::string text;
  zeile_anhaengen(text, "ZIRKO_V1.2");
  for (std::size_t i = 0; i < listen.size(); ++i) {
    zeile_anhaengen(text, kopfzeilen[i]);
    for (const std::string& eintrag : listen[i]) zeile_anhaengen(text, eintrag);
  }
  return text;
}

bool terme_speichern(const std::string& datei, const term_listen& listen) {
  return datei_sicher_schreiben(datei, terme_als_text(listen));
}

bool terme_speichern(const std::string& datei) {
  return terme_speichern(datei, term_historien());
}

bool terme_aus_text(std::string_view bytes, term_listen& listen) {
  zeilen_leser leser = zeilen_leser::text(bytes, lese_optionen());
  return einlesen(leser, listen);
}

bool terme_laden(const std::string& datei, term_listen& listen) {
  zeilen_leser leser = zeilen_leser::datei(datei, lese_optionen());
  return einlesen(leser, listen);
}

bool terme_laden(const std::string& datei) {
  if (!terme_laden(datei, term_historien())) return false;
  if (const std::function<void()> f = historien_beobachter().geaendert) f();
  return true;
}

}  // namespace zirko
