#include "geometry/files/szenendatei.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/kern/zahlformat.h"
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/files/szenen_felder.h"
#include "geometry/files/szenen_zeilen.h"
#include "geometry/objects/dokument.h"
#include "geometry/objects/konstruktion.h"
#include "geometry/objects/kreis.h"
#include "geometry/objects/kurve.h"
#include "geometry/objects/laengenelement.h"
#include "geometry/objects/lotfusspunkt.h"
#include "geometry/objects/lotgerade.h"
#include "geometry/objects/lotstrecke.h"
#include "geometry/objects/mittelpunkt.h"
#include "geometry/objects/mittelsenkrechte.h"
#include "geometry/objects/objekt_suche.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/parallele.h"
#include "geometry/objects/punkt.h"
#include "geometry/objects/schnittpunkt.h"
#include "geometry/objects/senkrechte.h"
#include "geometry/objects/spiegelpunkt.h"
#include "geometry/objects/strecke.h"
#include "geometry/objects/textelement.h"
#include "geometry/objects/winkelelement.h"
#include "geometry/objects/winkelgerade.h"
#include "geometry/objects/winkelhalbierende1.h"
#include "geometry/objects/winkelhalbierende2.h"
#include "geometry/objects/winkelstrahl.h"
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

// --- The record kinds ----------------------------------------------------------------------
// One row per tag, in file-format order: the tag with its code and widths, the kind whose
// list it reads into and writes from, and that kind's two directions: how a record line
// becomes a registered object, and how the writer writes the object of a history entry.
// The reader and the writer go through these rows; a kind gets into files by its row.

namespace {

// Curves of the read whose term does not parse (or whose range is unusable): they are
// kept as stored, undrawn, and reported once after the read instead of once each.
std::size_t kurven_mit_fehler = 0;

void satz_anhaengen(std::string& text, std::string_view etikett, const std::string& zeile) {
  zeile_anhaengen(text, etikett);
  // The record itself may hold no CR or LF (the writers replace them); written as it is.
  text += zeile;
  text += "\r\n";
}

// What the writer carries along the history.
struct schreib_lauf {
  const konstruktion_zustand& k;
  std::string& text;
  // The next object of each list: the k-th history entry of a kind is the k-th object.
  std::array<std::size_t, anzahl_listen> naechstes{};
  // The free points written so far, by their own entry or as the end point of a line.
  std::vector<bool> geschrieben;
  // Where the next free point's entry starts looking.
  std::size_t suchstart = 0;
};

// The next object of a list for a history entry, or nullptr when the list has run out
// (the history and the lists are out of step; the entry is skipped).
template <class T>
const T* naechstes(schreib_lauf& l) {
  const auto& liste = l.k.*(objektart_angaben<T>::liste);
  const std::size_t i = l.naechstes[objektart_angaben<T>::nummer]++;
  return i < liste.size() ? liste[i].get() : nullptr;
}

// A free point made together with a line goes just before the line, once.
void endpunkt_schreiben(schreib_lauf& l, const std::string& name) {
  const int i = punktindex_suchen(name);
  if (i < 0) return;
  const auto j = static_cast<std::size_t>(i);
  if (l.geschrieben[j]) return;
  satz_anhaengen(l.text, "[Punkt]", punkt_als_zeile(*l.k.punkt_liste[j]));
  l.geschrieben[j] = true;
}

using satz_schreiber = void (*)(schreib_lauf& l, std::string_view etikett, std::int32_t code);
using satz_leser = bool (*)(std::string_view zeile, std::int32_t code);

template <class T, std::string (*als_zeile)(const T&)>
void satz_schreiben(schreib_lauf& l, std::string_view etikett, std::int32_t) {
  if (const T* o = naechstes<T>(l)) satz_anhaengen(l.text, etikett, als_zeile(*o));
}

// A free point's entry: the first point from `suchstart` on that no line has written.
void punkt_schreiben(schreib_lauf& l, std::string_view etikett, std::int32_t) {
  for (std::size_t i = l.suchstart; i < l.k.punkt_liste.size(); ++i) {
    if (l.geschrieben[i]) continue;
    satz_anhaengen(l.text, etikett, punkt_als_zeile(*l.k.punkt_liste[i]));
    l.geschrieben[i] = true;
    break;
  }
  ++l.suchstart;  // also when nothing was written
}

// A segment, ray or line, after the end points its code says were made with it.
template <class T, std::string (*als_zeile)(const T&)>
void linie_schreiben(schreib_lauf& l, std::string_view etikett, std::int32_t code) {
  const T* o = naechstes<T>(l);
  if (o == nullptr) return;
  const std::int32_t stufe = code - objektart_angaben<T>::erste_art;  // 0 both, 1 punkt2,
                                                                      // 2 punkt1, 3 none
  if (stufe == 0 || stufe == 2) endpunkt_schreiben(l, o->punkt1());
  if (stufe == 0 || stufe == 1) endpunkt_schreiben(l, o->punkt2());
  satz_anhaengen(l.text, etikett, als_zeile(*o));
}

// Trace curves are not kept: their vertices come from dragging.
void kurve_schreiben(schreib_lauf& l, std::string_view etikett, std::int32_t) {
  const TKurve* c = naechstes<TKurve>(l);
  if (c != nullptr && c->kurvenart() == objektart_implizite_kurve)
    satz_anhaengen(l.text, etikett, kurve_als_zeile(*c));
}

// Creates an object of the tag's class, registers it with the tag's code and fills it from
// the record. False only when registering failed (memory).
template <class T, bool (*aus_zeile)(std::string_view, T&), std::unique_ptr<T> (*neu)()>
bool satz_lesen(std::string_view zeile, std::int32_t code) {
  std::unique_ptr<T> o = neu();
  T* roh = o.get();
  if (!objekt_eintragen(o, code)) return false;
  aus_zeile(zeile, *roh);
  if constexpr (std::is_same_v<T, TKurve>) kurven_mit_fehler += !roh->abtasten(false);
  return true;
}

// The blank objects the records are read into.
template <class T>
std::unique_ptr<T> ohne_namen() {
  return std::make_unique<T>("", "");
}
template <class T>
std::unique_ptr<T> ohne_angaben() {
  return std::make_unique<T>();
}
std::unique_ptr<TPunkt> leerer_punkt() {
  return std::make_unique<TPunkt>(3, 0, 0, 0, false, false, "");
}
std::unique_ptr<TMittelpunkt> leerer_mittelpunkt() {
  return std::make_unique<TMittelpunkt>("", "", 3, 0, false, false, "");
}
std::unique_ptr<TTextelement> leerer_text() { return std::make_unique<TTextelement>(""); }

struct szenen_art {
  szenen_etikett etikett;
  std::size_t liste;  // the kind's row in the kind table
  satz_leser lesen;
  satz_schreiber schreiben;
};

template <class T>
constexpr szenen_art satzart(szenen_etikett etikett, satz_leser lesen, satz_schreiber schreiben) {
  return {etikett, objektart_angaben<T>::nummer, lesen, schreiben};
}

constexpr std::size_t schmal = schreibbreite_schmal;
constexpr std::size_t schmal_lesen = lesebreite_schmal;

// clang-format off
constexpr std::array arten = {
    satzart<TPunkt>({"[Punkt]", objektart_punkt, 24, schmal, schmal_lesen},
        satz_lesen<TPunkt, punkt_aus_zeile, leerer_punkt>, punkt_schreiben),
    satzart<TMittelpunkt>({"[Mittelpunkt]", objektart_mittelpunkt, 20, schmal, schmal_lesen},
        satz_lesen<TMittelpunkt, mittelpunkt_aus_zeile, leerer_mittelpunkt>,
        satz_schreiben<TMittelpunkt, mittelpunkt_als_zeile>),
    satzart<TLotfusspunkt>({"[Lotfusspunkt]", objektart_lotfusspunkt, 24, schmal, schmal_lesen},
        satz_lesen<TLotfusspunkt, lotfusspunkt_aus_zeile, ohne_angaben<TLotfusspunkt>>,
        satz_schreiben<TLotfusspunkt, lotfusspunkt_als_zeile>),
    satzart<TSchnittpunkt>({"[Schnittpunkt]", objektart_schnittpunkt, 26, schmal, schmal_lesen},
        satz_lesen<TSchnittpunkt, schnittpunkt_aus_zeile, ohne_angaben<TSchnittpunkt>>,
        satz_schreiben<TSchnittpunkt, schnittpunkt_als_zeile>),
    satzart<TSpiegelpunkt>({"[Spiegelpunkt]", objektart_spiegelpunkt, 29, schmal, schmal_lesen},
        satz_lesen<TSpiegelpunkt, spiegelpunkt_aus_zeile, ohne_angaben<TSpiegelpunkt>>,
        satz_schreiben<TSpiegelpunkt, spiegelpunkt_als_zeile>),
    satzart<TStrecke>({"[Strecke]", objektart_strecke_ohne_neue_punkte, 24, schmal, schmal_lesen},
        satz_lesen<TStrecke, strecke_aus_zeile, ohne_namen<TStrecke>>,
        linie_schreiben<TStrecke, strecke_als_zeile>),
    satzart<TStrahl>({"[Strahl]", objektart_strahl_ohne_neue_punkte, 24, schmal, schmal_lesen},
        satz_lesen<TStrahl, strahl_aus_zeile, ohne_namen<TStrahl>>,
        linie_schreiben<TStrahl, strahl_als_zeile>),
    satzart<TGerade>({"[Gerade]", objektart_gerade_ohne_neue_punkte, 24, schmal, schmal_lesen},
        satz_lesen<TGerade, gerade_aus_zeile, ohne_namen<TGerade>>,
        linie_schreiben<TGerade, gerade_als_zeile>),
    satzart<TMittelsenkrechte>(
        {"[Mittelsenkrechte]", objektart_mittelsenkrechte, 23, schmal, schmal_lesen},
        satz_lesen<TMittelsenkrechte, mittelsenkrechte_aus_zeile, ohne_namen<TMittelsenkrechte>>,
        satz_schreiben<TMittelsenkrechte, mittelsenkrechte_als_zeile>),
    satzart<TLotStrecke>({"[Lotstrecke]", objektart_lotstrecke, 24, schmal, schmal_lesen},
        satz_lesen<TLotStrecke, lotstrecke_aus_zeile, ohne_namen<TLotStrecke>>,
        satz_schreiben<TLotStrecke, lotstrecke_als_zeile>),
    satzart<TLotgerade>({"[Lotgerade]", objektart_lotgerade, 24, schmal, schmal_lesen},
        satz_lesen<TLotgerade, lotgerade_aus_zeile, ohne_namen<TLotgerade>>,
        satz_schreiben<TLotgerade, lotgerade_als_zeile>),
    satzart<TWinkelhalbierende1>(
        {"[Winkelhalbierende1]", objektart_winkelhalbierende1, 29, schmal, schmal_lesen},
        satz_lesen<TWinkelhalbierende1, winkelhalbierende1_aus_zeile,
                   ohne_namen<TWinkelhalbierende1>>,
        satz_schreiben<TWinkelhalbierende1, winkelhalbierende1_als_zeile>),
    satzart<TWinkelhalbierende2>(
        {"[Winkelhalbierende2]", objektart_winkelhalbierende2, 29, schmal, schmal_lesen},
        satz_lesen<TWinkelhalbierende2, winkelhalbierende2_aus_zeile,
                   ohne_namen<TWinkelhalbierende2>>,
        satz_schreiben<TWinkelhalbierende2, winkelhalbierende2_als_zeile>),
    satzart<TSenkrechte>({"[Senkrechte]", objektart_senkrechte, 22, schmal, schmal_lesen},
        satz_lesen<TSenkrechte, senkrechte_aus_zeile, ohne_namen<TSenkrechte>>,
        satz_schreiben<TSenkrechte, senkrechte_als_zeile>),
    satzart<TParallele>({"[Parallele]", objektart_parallele, 24, schmal, schmal_lesen},
        satz_lesen<TParallele, parallele_aus_zeile, ohne_namen<TParallele>>,
        satz_schreiben<TParallele, parallele_als_zeile>),
    satzart<TKreis>({"[Kreis]", objektart_kreis, 22, schmal, schmal_lesen},
        satz_lesen<TKreis, kreis_aus_zeile, ohne_namen<TKreis>>,
        satz_schreiben<TKreis, kreis_als_zeile>),
    satzart<TTextelement>({"[Text]", objektart_textelement, 35, breite_anzeige, breite_anzeige},
        satz_lesen<TTextelement, text_aus_zeile, leerer_text>,
        satz_schreiben<TTextelement, text_als_zeile>),
    satzart<TKurve>({"[Kurve]", objektart_implizite_kurve, 23, breite_kurve, breite_kurve},
        satz_lesen<TKurve, kurve_aus_zeile, ohne_angaben<TKurve>>, kurve_schreiben),
    satzart<TWinkelelement>(
        {"[Winkelanzeige]", objektart_winkelanzeige, 35, breite_anzeige, breite_anzeige},
        satz_lesen<TWinkelelement, winkelanzeige_aus_zeile, ohne_angaben<TWinkelelement>>,
        satz_schreiben<TWinkelelement, winkelanzeige_als_zeile>),
    satzart<TLaengenelement>(
        {"[Laengenanzeige]", objektart_laengenanzeige, 31, breite_anzeige, breite_anzeige},
        satz_lesen<TLaengenelement, laengenanzeige_aus_zeile, ohne_angaben<TLaengenelement>>,
        satz_schreiben<TLaengenelement, laengenanzeige_als_zeile>),
    satzart<TWinkelstrahl>({"[Winkelstrahl]", objektart_winkelstrahl, 26, schmal, schmal_lesen},
        satz_lesen<TWinkelstrahl, winkelstrahl_aus_zeile, ohne_namen<TWinkelstrahl>>,
        satz_schreiben<TWinkelstrahl, winkelstrahl_als_zeile>),
    satzart<TWinkelgerade>({"[Winkelgerade]", objektart_winkelgerade, 26, schmal, schmal_lesen},
        satz_lesen<TWinkelgerade, winkelgerade_aus_zeile, ohne_namen<TWinkelgerade>>,
        satz_schreiben<TWinkelgerade, winkelgerade_als_zeile>),
};
// clang-format on

constexpr std::array<szenen_etikett, arten.size()> etiketten = [] {
  std::array<szenen_etikett, arten.size()> e{};
  for (std::size_t i = 0; i < arten.size(); ++i) e[i] = arten[i].etikett;
  return e;
}();

// The row of each kind, by its row in the kind table.
constexpr std::array<const szenen_art*, anzahl_listen> art_der_liste = [] {
  std::array<const szenen_art*, anzahl_listen> a{};
  for (const szenen_art& s : arten) a[s.liste] = &s;
  return a;
}();

constexpr bool jede_art_einmal() {
  for (const szenen_art& s : arten)
    if (art_der_liste[s.liste] != &s) return false;
  for (const szenen_art* s : art_der_liste)
    if (s == nullptr) return false;
  return arten.size() == anzahl_listen;
}
static_assert(jede_art_einmal(), "every object kind has exactly one record tag");

}  // namespace

std::span<const szenen_etikett> szenen_etiketten() { return etiketten; }

const szenen_etikett* szenen_etikett_suchen(std::string_view zeile) {
  for (const szenen_etikett& e : etiketten)
    if (e.etikett == zeile) return &e;
  return nullptr;
}

// --- Writing -------------------------------------------------------------------------------

namespace {

std::string szene_zusammenstellen(const konstruktion_zustand& k) {
  std::string text;
  zeile_anhaengen(text, szene_kennung);
  if (k.aktionsliste.empty()) return text;
  schreib_lauf lauf{k, text, {}, std::vector<bool>(k.punkt_liste.size(), false), 0};
  for (const std::int32_t code : k.aktionsliste) {
    // 0, 22, 28 and unknown codes name no kind: nothing is written for them.
    if (const objektart_beschreibung* b = objektart_zu_code(code)) {
      const szenen_art& a = *art_der_liste[b->nummer];
      a.schreiben(lauf, a.etikett.etikett, code);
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

// What a read gathered besides the objects; applied only when the whole read succeeded.
struct lese_ergebnis {
  bool winkelgerade_gelesen = false;
};

zeilen_optionen lese_optionen() {
  zeilen_optionen o;
  // Lines are kept whole (a record's separators may come in long runs); the size bound
  // of the source bounds them.
  o.hoechstlaenge = static_cast<std::size_t>(szene_hoechstgroesse);
  o.hoechstgroesse = szene_hoechstgroesse;
  o.lesefehler_nach = std::exchange(lesefehler_seam, std::nullopt);
  return o;
}

// Reads the lines of `leser` into the current document.
bool zeilen_einlesen(zeilen_leser& leser, lese_ergebnis& ergebnis) {
  std::string zeile;
  if (!leser.naechste(zeile) || zeile.substr(0, szene_kennung_anfang.size()) !=
                                    szene_kennung_anfang) {
    leser.schliessen();
    return false;
  }
  std::optional<std::size_t> art;  // no current kind before the first tag
  std::size_t objekte = 0;
  std::size_t kurven = 0;
  while (leser.naechste(zeile)) {
    if (const szenen_etikett* e = szenen_etikett_suchen(zeile)) {
      art = static_cast<std::size_t>(e - etiketten.data());
      continue;
    }
    if (!art) continue;     // stray line before the first tag
    if (zeile.empty()) continue;  // an empty record makes no object
    if (++objekte > szene_hoechstobjekte) return false;
    const szenen_art& a = arten[*art];
    if (a.liste == listennummer_kurven_liste && ++kurven > szene_hoechstkurven) return false;
    if (!a.lesen(zeile, a.etikett.code)) return false;
    if (a.liste == listennummer_winkelgeraden_liste) ergebnis.winkelgerade_gelesen = true;
  }
  return leser.schliessen();
}

// The records look their parents up and register through the accessors, so `ziel` is the
// current document while they are read.
bool einlesen(zeilen_leser& leser, geometrie_dokument& ziel, lese_ergebnis& ergebnis) {
  const dokument_umschaltung umschaltung(ziel);
  kurven_mit_fehler = 0;
  try {
    return zeilen_einlesen(leser, ergebnis);
  } catch (const std::bad_alloc&) {
    klang::meldungston();
    return false;
  }
}

std::size_t punkte_zaehlen(const konstruktion_zustand& k) {
  return k.punkt_liste.size() + k.mittelpunkt_liste.size() + k.lotfusspunkt_liste.size() +
         k.schnittpunkt_liste.size() + k.spiegelpunkt_liste.size();
}

szenen_lesung lesen_und_uebernehmen(zeilen_leser& leser, bool loeschen) {
  // The staging document. On success its construction is handed over: with `loeschen` it
  // replaces the current one (whose objects end up in `neu` and go with it), without it is
  // appended. Its settings and view are copies and go with it.
  geometrie_dokument neu;
  lese_ergebnis ergebnis;
  if (!einlesen(leser, neu, ergebnis)) return {};
  try {
    dokument().uebernehmen(neu, loeschen);
  } catch (const std::bad_alloc&) {
    // Appending ran out of memory: the current construction keeps what it had.
    klang::meldungston();
    return {};
  }

  einstellungen_zustand& e = einstellungen();
  if (ergebnis.winkelgerade_gelesen) {
    e.dreieck_koordinaten_sichtbar = true;
    e.dreieck_hilfslinien_sichtbar = false;
  }
  const konstruktion_zustand& k = konstruktion();
  e.punktbuchstabe =
      e.punktbuchstaben ? static_cast<std::int32_t>(1 + punkte_zaehlen(k)) : 1;
  szenen_lesung lesung;
  lesung.gelesen = true;
  lesung.rueckgaengig = !k.aktionsliste.empty();
  if (kurven_mit_fehler > 0) {
    lesung.hinweis = kurven_mit_fehler == 1
                         ? " Eine Kurve mit fehlerhaftem Term wird nicht gezeichnet"
                         : " " + std::to_string(kurven_mit_fehler) +
                               " Kurven mit fehlerhaftem Term werden nicht gezeichnet";
  }
  return lesung;
}

}  // namespace

bool szene_einlesen(std::string_view bytes, geometrie_dokument& ziel) {
  zeilen_leser leser = zeilen_leser::text(bytes, lese_optionen());
  lese_ergebnis ergebnis;
  return einlesen(leser, ziel, ergebnis);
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
