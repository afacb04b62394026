#include "geometry/files/szenendatei.h"

#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/kern/zahlformat.h"
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/files/szenen_felder.h"
#include "geometry/files/szenen_zeilen.h"
#include "geometry/objects/dokument.h"
#include "geometry/objects/konstruktion.h"
#include "geometry/objects/objekt_suche.h"
#include "geometry/objects/objektarten.h"
#include "platform/kern/datei_sicher.h"
#include "platform/kern/klang.h"
#include "platform/kern/zeilen_datei.h"

namespace zirko {

// --- Tokenizer and number forms ------------------------------------------------------------

std::vector<std::string> zeile_zerlegen(std::string_view zeile, std::size_t anzahl,
                                        std::size_t breite) {
  std::vector<std::string> t(anzahl);
  std::size_t k = 0;
  std::size_t i = 0;
  // A leading separator ends an empty first token; after that a run of separators ends
  // the token before it once.
  if (i < zeile.size() && (zeile[i] == '|' || zeile[i] == '\r')) ++k;
  while (k < anzahl && i < zeile.size()) {
    while (i < zeile.size() && (zeile[i] == '|' || zeile[i] == '\r')) ++i;
    if (i >= zeile.size()) break;
    const std::size_t anfang = i;
    while (i < zeile.size() && zeile[i] != '|' && zeile[i] != '\r') ++i;
    t[k].assign(zeile.substr(anfang, std::min(i - anfang, breite)));
    if (i < zeile.size()) ++k;  // the token ends at a separator
  }
  return t;
}

bool real_lesen(std::string_view text, double& v) {
  long double w = 0;
  if (!zahl_umwandeln(text, w)) return false;
  const double d = static_cast<double>(w);
  if (!std::isfinite(d)) return false;
  v = d;
  return true;
}

namespace {

std::string nicht_endlich(double v) {
  if (std::isnan(v)) return "NAN";
  return v > 0 ? "INF" : "-INF";
}

std::string zeichen(double v, std::chars_format format, int genauigkeit, bool mit_genauigkeit) {
  std::array<char, 64> puffer{};
  const auto [ende, fehler] =
      mit_genauigkeit
          ? std::to_chars(puffer.data(), puffer.data() + puffer.size(), v, format, genauigkeit)
          : std::to_chars(puffer.data(), puffer.data() + puffer.size(), v);
  if (fehler != std::errc{}) return {};
  return std::string(puffer.data(), ende);
}

bool liest_zurueck(const std::string& text, double v) {
  double zurueck = 0;
  return real_lesen(text, zurueck) && zurueck == v;
}

}  // namespace

std::string real_als_text(double v, std::size_t breite) {
  if (!std::isfinite(v)) return nicht_endlich(v);
  if (v == 0) v = 0;  // no "-0"
  std::string text = fix(v, 1, 6);
  // The fixed form keeps its six decimals as long as it fits; the exponent form that the
  // formatter falls back to for huge values would lose digits.
  if (text.size() <= breite && text.find('E') == std::string::npos) return text;
  text = zeichen(v, std::chars_format::general, 0, false);  // shortest round trip
  if (liest_zurueck(text, v)) return text;
  return zeichen(v, std::chars_format::general, 17, true);
}

std::string real_voll_als_text(double v) {
  if (!std::isfinite(v)) return nicht_endlich(v);
  if (v == 0) v = 0;
  const std::string s = zeichen(std::fabs(v), std::chars_format::scientific, 14, true);
  const std::size_t e = s.find('e');
  if (e == std::string::npos) return s;
  const int exponent = std::atoi(s.c_str() + e + 1);
  std::string aus(1, std::signbit(v) ? '-' : ' ');
  aus.append(s, 0, e);
  aus += 'E';
  aus += exponent < 0 ? '-' : '+';
  const std::string ziffern = std::to_string(std::abs(exponent));
  if (ziffern.size() < 4) aus.append(4 - ziffern.size(), '0');
  aus += ziffern;
  return aus;
}

bool ganz_lesen(std::string_view text, std::int64_t& v) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  if (i == text.size()) return false;
  for (std::size_t j = i; j < text.size(); ++j)
    if (text[j] < '0' || text[j] > '9') return false;
  // Digits only: the suite's converter reads them exactly below 2^64.
  long double w = 0;
  if (!zahl_umwandeln(text, w)) return false;
  if (w < static_cast<long double>(std::numeric_limits<std::int64_t>::min()) ||
      w > static_cast<long double>(std::numeric_limits<std::int64_t>::max()))
    return false;
  v = static_cast<std::int64_t>(w);
  return true;
}

namespace szenen_detail {

std::string text_feld(std::string_view text) {
  if (text.empty()) return "?";
  std::string t(text);
  for (char& c : t) {
    if (c == '|') c = '\xA6';  // the broken bar: looks alike, separates nothing
    if (c == '\r' || c == '\n') c = ' ';
  }
  return t;
}

std::string ganz_text(std::int64_t v) { return std::to_string(v); }

void feld_anhaengen(std::string& zeile, std::string_view text, std::size_t breite) {
  zeile += text.substr(0, breite);
  zeile += '|';
}

bool ganz_token(std::string_view token, std::int64_t min, std::int64_t max, std::int64_t& v) {
  std::int64_t w = 0;
  if (!ganz_lesen(token, w) || w < min || w > max) return false;
  v = w;
  return true;
}

}  // namespace szenen_detail

int punktindex_suchen(std::string_view name) {
  // Through the name index: the writer asks once per end point, and a scan of the whole
  // point list each time made saving a large scene quadratic.
  return static_cast<int>(punkt_position(name));
}

// --- The record rows ------------------------------------------------------------------------
// The families' rows joined in file-format order: points, lines and circles, then texts,
// curves, displays and the lines at an angle. A kind gets into files by its row in its
// family's file; nothing here names a kind.

void satz_anhaengen(std::string& text, std::string_view etikett, const std::string& zeile) {
  zeile_anhaengen(text, etikett);
  // The record itself may hold no CR or LF (the writers replace them); written as it is.
  text += zeile;
  text += "\r\n";
}

namespace {

struct satzarten_tabelle {
  std::vector<satzart_zeile> zeilen;
  std::vector<szenen_etikett> etiketten;  // the tags of `zeilen`, in their order
  // The position in `zeilen` of each kind's row, by its row in the kind table.
  std::array<std::size_t, anzahl_listen> zeile_der_liste{};
};

// Built on first use, from the families' constant rows: nothing here is read during static
// initialisation.
const satzarten_tabelle& tabelle() {
  static const satzarten_tabelle t = [] {
    satzarten_tabelle t;
    for (const auto familie : {punkte_saetze, linien_saetze, texte_kurven_saetze})
      for (const satzart_zeile& a : familie()) t.zeilen.push_back(a);
    constexpr std::size_t keine = anzahl_listen;
    t.zeile_der_liste.fill(keine);
    for (std::size_t i = 0; i < t.zeilen.size(); ++i) {
      const satzart_zeile& a = t.zeilen[i];
      t.etiketten.push_back(a.etikett);
      assert(a.liste < anzahl_listen && t.zeile_der_liste[a.liste] == keine &&
             "every object kind has one record tag only");
      t.zeile_der_liste[a.liste] = i;
    }
    assert(t.zeilen.size() == anzahl_listen && "every object kind has a record tag");
    return t;
  }();
  return t;
}

}  // namespace

std::span<const satzart_zeile> satzarten() { return tabelle().zeilen; }

const satzart_zeile* satzart_suchen(std::string_view etikett) {
  for (const satzart_zeile& a : tabelle().zeilen)
    if (a.etikett.etikett == etikett) return &a;
  return nullptr;
}

std::span<const szenen_etikett> szenen_etiketten() { return tabelle().etiketten; }

const szenen_etikett* szenen_etikett_suchen(std::string_view zeile) {
  for (const szenen_etikett& e : tabelle().etiketten)
    if (e.etikett == zeile) return &e;
  return nullptr;
}

// --- Writing -------------------------------------------------------------------------------

namespace {

std::string szene_zusammenstellen(const konstruktion_zustand& k) {
  std::string text;
  zeile_anhaengen(text, szene_kennung);
  if (k.aktionsliste.empty()) return text;
  const satzarten_tabelle& t = tabelle();
  schreib_lauf lauf{k, text, {}, {}, 0};
  for (const std::int32_t code : k.aktionsliste) {
    // 0, 22, 28 and unknown codes name no kind: nothing is written for them.
    if (const objektart_beschreibung* b = objektart_zu_code(code)) {
      const satzart_zeile& a = t.zeilen[t.zeile_der_liste[b->nummer]];
      a.schreiben(lauf, a, code);
    }
  }
  return text;
}

}  // namespace

bool szene_als_text(std::string& text, bool werkzeug_wartet) {
  if (werkzeug_wartet) return false;
  try {
    text = szene_zusammenstellen(konstruktion());
  } catch (const std::bad_alloc&) {
    klang::meldungston();
    return false;
  }
  return true;
}

bool szene_schreiben(const std::string& datei, bool werkzeug_wartet) {
  std::string text;
  if (!szene_als_text(text, werkzeug_wartet)) return false;
  return datei_sicher_schreiben(datei, text);
}

// --- Reading -------------------------------------------------------------------------------

namespace {

std::optional<std::uint64_t> lesefehler_seam;

// What a read gathered besides the objects, per row of the table; applied only when the
// whole read succeeded.
struct lese_ergebnis {
  std::vector<std::size_t> gelesen;     // records
  std::vector<std::size_t> fehlerhaft;  // records read with a fault
};

// With `mit_seam` the test seam's read failure is taken (and so used up) by this read.
zeilen_optionen lese_optionen(bool mit_seam = true) {
  zeilen_optionen o;
  // Lines are kept whole (a record's separators may come in long runs); the size bound
  // of the source bounds them.
  o.hoechstlaenge = static_cast<std::size_t>(szene_hoechstgroesse);
  o.hoechstgroesse = szene_hoechstgroesse;
  if (mit_seam) o.lesefehler_nach = std::exchange(lesefehler_seam, std::nullopt);
  return o;
}

// How far a read came: nothing taken, all of it, or the objects before the line where it
// stopped.
enum class lese_stand { nichts, ganz, teilweise };

// A line that no writer makes: the zero bytes a damaged disk or a crash leaves in a file.
bool beschaedigt(std::string_view zeile) { return zeile.find('\0') != std::string_view::npos; }

// Reads the lines of `leser` into the current document; `zeilen` counts the lines read.
lese_stand zeilen_einlesen(zeilen_leser& leser, lese_ergebnis& ergebnis, std::size_t& zeilen) {
  std::string zeile;
  zeilen = 0;
  if (!leser.naechste(zeile) || zeile.substr(0, szene_kennung_anfang.size()) !=
                                    szene_kennung_anfang) {
    leser.schliessen();
    return lese_stand::nichts;
  }
  zeilen = 1;
  const satzarten_tabelle& t = tabelle();
  ergebnis.gelesen.assign(t.zeilen.size(), 0);
  ergebnis.fehlerhaft.assign(t.zeilen.size(), 0);
  std::optional<std::size_t> art;  // no current kind before the first tag
  std::size_t objekte = 0;
  while (leser.naechste(zeile)) {
    if (beschaedigt(zeile)) {
      leser.schliessen();
      return lese_stand::teilweise;
    }
    ++zeilen;
    if (const szenen_etikett* e = szenen_etikett_suchen(zeile)) {
      art = static_cast<std::size_t>(e - t.etiketten.data());
      continue;
    }
    if (!art) continue;     // stray line before the first tag
    if (zeile.empty()) continue;  // an empty record makes no object
    if (++objekte > szene_hoechstobjekte) return lese_stand::nichts;
    const satzart_zeile& a = t.zeilen[*art];
    ++ergebnis.gelesen[*art];
    if (a.hoechstzahl > 0 && ergebnis.gelesen[*art] > a.hoechstzahl) return lese_stand::nichts;
    const lese_ausgang ausgang = a.lesen(a, zeile);
    if (ausgang == lese_ausgang::misslungen) return lese_stand::nichts;
    if (ausgang == lese_ausgang::fehlerhaft) ++ergebnis.fehlerhaft[*art];
  }
  // A read error after the first line: what came before it is taken.
  return leser.schliessen() ? lese_stand::ganz : lese_stand::teilweise;
}

// The records look their parents up and register through the accessors, so `ziel` is the
// current document while they are read.
lese_stand einlesen(zeilen_leser& leser, geometrie_dokument& ziel, lese_ergebnis& ergebnis,
                    std::size_t& zeilen) {
  const dokument_umschaltung umschaltung(ziel);
  try {
    return zeilen_einlesen(leser, ergebnis, zeilen);
  } catch (const std::bad_alloc&) {
    klang::meldungston();
    return lese_stand::nichts;
  }
}

// The objects of the point family's kinds in the current construction.
std::size_t punkte_zaehlen() {
  std::size_t n = 0;
  for (const satzart_zeile& a : punkte_saetze()) n += objektarten()[a.liste].anzahl();
  return n;
}

szenen_lesung lesen_und_uebernehmen(zeilen_leser& leser, bool loeschen) {
  // The staging document. On success its construction is handed over: with `loeschen` it
  // replaces the current one (whose objects end up in `neu` and go with it), without it is
  // appended. Its settings and view are copies and go with it.
  geometrie_dokument neu;
  lese_ergebnis ergebnis;
  std::size_t bis_zeile = 0;
  const lese_stand stand = einlesen(leser, neu, ergebnis, bis_zeile);
  if (stand == lese_stand::nichts) return {};
  try {
    dokument().uebernehmen(neu, loeschen);
  } catch (const std::bad_alloc&) {
    // Appending ran out of memory: the current construction keeps what it had.
    klang::meldungston();
    return {};
  }

  einstellungen_zustand& e = einstellungen();
  const std::span<const satzart_zeile> zeilen = satzarten();
  for (std::size_t i = 0; i < zeilen.size(); ++i)
    if (ergebnis.gelesen[i] > 0 && zeilen[i].nach_der_lesung) zeilen[i].nach_der_lesung(e);
  e.punktbuchstabe = e.punktbuchstaben ? static_cast<std::int32_t>(1 + punkte_zaehlen()) : 1;
  szenen_lesung lesung;
  lesung.gelesen = true;
  lesung.vollstaendig = stand == lese_stand::ganz;
  lesung.bis_zeile = bis_zeile;
  lesung.rueckgaengig = !konstruktion().aktionsliste.empty();
  for (std::size_t i = 0; i < zeilen.size(); ++i)
    if (ergebnis.fehlerhaft[i] > 0 && zeilen[i].hinweis)
      lesung.hinweis += zeilen[i].hinweis(ergebnis.fehlerhaft[i]);
  return lesung;
}

}  // namespace

bool szene_einlesen(std::string_view bytes, geometrie_dokument& ziel) {
  zeilen_leser leser = zeilen_leser::text(bytes, lese_optionen());
  lese_ergebnis ergebnis;
  std::size_t zeilen = 0;
  return einlesen(leser, ziel, ergebnis, zeilen) == lese_stand::ganz;
}

bool szene_pruefen(const std::string& datei) {
  const klang::ohne_piepen still;
  zeilen_leser leser = zeilen_leser::datei(datei, lese_optionen(false));
  geometrie_dokument probe;
  lese_ergebnis ergebnis;
  std::size_t zeilen = 0;
  return einlesen(leser, probe, ergebnis, zeilen) == lese_stand::ganz;
}

szenen_lesung szene_lesen(const std::string& datei, bool loeschen) {
  zeilen_leser leser = zeilen_leser::datei(datei, lese_optionen());
  return lesen_und_uebernehmen(leser, loeschen);
}

szenen_lesung szene_aus_text(std::string_view bytes, bool loeschen) {
  zeilen_leser leser = zeilen_leser::text(bytes, lese_optionen());
  return lesen_und_uebernehmen(leser, loeschen);
}

void szene_lesefehler_einspielen(std::optional<std::uint64_t> nach_bytes) {
  lesefehler_seam = nach_bytes;
}

}  // namespace zirko
