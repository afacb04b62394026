#include "geometry/files/szenendatei.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "common/zahlformat.h"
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
#include "platform/datei_sicher.h"
#include "platform/klang.h"
#include "platform/zeilen_datei.h"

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

// --- The tag table -------------------------------------------------------------------------

namespace {

constexpr std::array<szenen_etikett, 22> etiketten = {{
    {"[Punkt]", objektart_punkt, 24, schreibbreite_schmal, lesebreite_schmal},
    {"[Mittelpunkt]", objektart_mittelpunkt, 20, schreibbreite_schmal, lesebreite_schmal},
    {"[Lotfusspunkt]", objektart_lotfusspunkt, 24, schreibbreite_schmal, lesebreite_schmal},
    {"[Schnittpunkt]", objektart_schnittpunkt, 26, schreibbreite_schmal, lesebreite_schmal},
    {"[Spiegelpunkt]", objektart_spiegelpunkt, 29, schreibbreite_schmal, lesebreite_schmal},
    {"[Strecke]", objektart_strecke_ohne_neue_punkte, 24, schreibbreite_schmal,
     lesebreite_schmal},
    {"[Strahl]", objektart_strahl_ohne_neue_punkte, 24, schreibbreite_schmal, lesebreite_schmal},
    {"[Gerade]", objektart_gerade_ohne_neue_punkte, 24, schreibbreite_schmal, lesebreite_schmal},
    {"[Mittelsenkrechte]", objektart_mittelsenkrechte, 23, schreibbreite_schmal,
     lesebreite_schmal},
    {"[Lotstrecke]", objektart_lotstrecke, 24, schreibbreite_schmal, lesebreite_schmal},
    {"[Lotgerade]", objektart_lotgerade, 24, schreibbreite_schmal, lesebreite_schmal},
    {"[Winkelhalbierende1]", objektart_winkelhalbierende1, 29, schreibbreite_schmal,
     lesebreite_schmal},
    {"[Winkelhalbierende2]", objektart_winkelhalbierende2, 29, schreibbreite_schmal,
     lesebreite_schmal},
    {"[Senkrechte]", objektart_senkrechte, 22, schreibbreite_schmal, lesebreite_schmal},
    {"[Parallele]", objektart_parallele, 24, schreibbreite_schmal, lesebreite_schmal},
    {"[Kreis]", objektart_kreis, 22, schreibbreite_schmal, lesebreite_schmal},
    {"[Text]", objektart_textelement, 35, breite_anzeige, breite_anzeige},
    {"[Kurve]", objektart_implizite_kurve, 23, breite_kurve, breite_kurve},
    {"[Winkelanzeige]", objektart_winkelanzeige, 35, breite_anzeige, breite_anzeige},
    {"[Laengenanzeige]", objektart_laengenanzeige, 31, breite_anzeige, breite_anzeige},
    {"[Winkelstrahl]", objektart_winkelstrahl, 26, schreibbreite_schmal, lesebreite_schmal},
    {"[Winkelgerade]", objektart_winkelgerade, 26, schreibbreite_schmal, lesebreite_schmal},
}};

}  // namespace

std::span<const szenen_etikett> szenen_etiketten() { return etiketten; }

const szenen_etikett* szenen_etikett_suchen(std::string_view zeile) {
  for (const szenen_etikett& e : etiketten)
    if (e.etikett == zeile) return &e;
  return nullptr;
}

int punktindex_suchen(std::string_view name) {
  // Through the name index: the writer asks once per end point, and a scan of the whole
  // point list each time made saving a large scene quadratic.
  return static_cast<int>(punkt_position(name));
}

// --- Writing -------------------------------------------------------------------------------

namespace {

void satz_anhaengen(std::string& text, std::string_view etikett, const std::string& zeile) {
  zeile_anhaengen(text, etikett);
  // The record itself may hold no CR or LF (the writers replace them); written as it is.
  text += zeile;
  text += "\r\n";
}

// The next object of a list for a history entry, or nullptr when the list has run out
// (the history and the lists are out of step; the entry is skipped).
template <class T>
const T* naechstes(const std::vector<std::unique_ptr<T>>& liste, std::size_t& zaehler) {
  const std::size_t i = zaehler++;
  return i < liste.size() ? liste[i].get() : nullptr;
}

std::string szene_zusammenstellen(const konstruktion_zustand& k) {
  std::string text;
  zeile_anhaengen(text, szene_kennung);
  if (k.aktionsliste.empty()) return text;

  std::vector<bool> geschrieben(k.punkt_liste.size(), false);
  auto endpunkt = [&](const std::string& name) {
    const int i = punktindex_suchen(name);
    if (i < 0) return;
    const auto j = static_cast<std::size_t>(i);
    if (geschrieben[j]) return;
    satz_anhaengen(text, "[Punkt]", punkt_als_zeile(*k.punkt_liste[j]));
    geschrieben[j] = true;
  };

  std::size_t suchstart = 0;
  std::size_t strecken = 0, strahlen = 0, geraden = 0, mittelsenkrechten = 0, mittelpunkte = 0,
              lotstrecken = 0, lotfusspunkte = 0, lotgeraden = 0, schnittpunkte = 0,
              winkelhalbierende1 = 0, winkelhalbierende2 = 0, senkrechten = 0, parallelen = 0,
              kreise = 0, texte = 0, spiegelpunkte = 0, kurven = 0, winkelanzeigen = 0,
              laengenanzeigen = 0, winkelstrahlen = 0, winkelgeraden = 0;

  // A segment, ray or line with the end points made together with it, just before it.
  auto linie = [&](const TStrecke* l, std::int32_t erster_code, std::int32_t code,
                   std::string_view etikett) {
    if (l == nullptr) return;
    const std::int32_t stufe = code - erster_code;  // 0 both, 1 punkt2, 2 punkt1, 3 none
    if (stufe == 0 || stufe == 2) endpunkt(l->punkt1());
    if (stufe == 0 || stufe == 1) endpunkt(l->punkt2());
    satz_anhaengen(text, etikett, strecke_als_zeile(*l));
  };

  for (const std::int32_t code : k.aktionsliste) {
    switch (code) {
      case objektart_punkt: {
        for (std::size_t i = suchstart; i < k.punkt_liste.size(); ++i) {
          if (geschrieben[i]) continue;
          satz_anhaengen(text, "[Punkt]", punkt_als_zeile(*k.punkt_liste[i]));
          geschrieben[i] = true;
          break;
        }
        ++suchstart;  // also when nothing was written
        break;
      }
      case objektart_strecke:
      case objektart_strecke_neuer_punkt2:
      case objektart_strecke_neuer_punkt1:
      case objektart_strecke_ohne_neue_punkte:
        linie(naechstes(k.strecken_liste, strecken), objektart_strecke, code, "[Strecke]");
        break;
      case objektart_strahl:
      case objektart_strahl_neuer_punkt2:
      case objektart_strahl_neuer_punkt1:
      case objektart_strahl_ohne_neue_punkte:
        linie(naechstes(k.strahl_liste, strahlen), objektart_strahl, code, "[Strahl]");
        break;
      case objektart_gerade:
      case objektart_gerade_neuer_punkt2:
      case objektart_gerade_neuer_punkt1:
      case objektart_gerade_ohne_neue_punkte:
        linie(naechstes(k.geraden_liste, geraden), objektart_gerade, code, "[Gerade]");
        break;
#define SZ_SCHREIBEN(code_, liste, zaehler, etikett, schreiber)   \
  case code_:                                                     \
    if (const auto* o = naechstes(k.liste, zaehler)) satz_anhaengen(text, etikett, schreiber(*o)); \
    break;
      SZ_SCHREIBEN(objektart_mittelsenkrechte, mittelsenkrechten_liste, mittelsenkrechten,
                   "[Mittelsenkrechte]", mittelsenkrechte_als_zeile)
      SZ_SCHREIBEN(objektart_mittelpunkt, mittelpunkt_liste, mittelpunkte, "[Mittelpunkt]",
                   mittelpunkt_als_zeile)
      SZ_SCHREIBEN(objektart_lotstrecke, lotstrecken_liste, lotstrecken, "[Lotstrecke]",
                   lotstrecke_als_zeile)
      SZ_SCHREIBEN(objektart_lotfusspunkt, lotfusspunkt_liste, lotfusspunkte, "[Lotfusspunkt]",
                   lotfusspunkt_als_zeile)
      SZ_SCHREIBEN(objektart_lotgerade, lotgeraden_liste, lotgeraden, "[Lotgerade]",
                   lotgerade_als_zeile)
      SZ_SCHREIBEN(objektart_schnittpunkt, schnittpunkt_liste, schnittpunkte, "[Schnittpunkt]",
                   schnittpunkt_als_zeile)
      SZ_SCHREIBEN(objektart_winkelhalbierende1, winkelhalbierende1_liste, winkelhalbierende1,
                   "[Winkelhalbierende1]", winkelhalbierende1_als_zeile)
      SZ_SCHREIBEN(objektart_winkelhalbierende2, winkelhalbierende2_liste, winkelhalbierende2,
                   "[Winkelhalbierende2]", winkelhalbierende2_als_zeile)
      SZ_SCHREIBEN(objektart_senkrechte, senkrechten_liste, senkrechten, "[Senkrechte]",
                   senkrechte_als_zeile)
      SZ_SCHREIBEN(objektart_parallele, parallelen_liste, parallelen, "[Parallele]",
                   parallele_als_zeile)
      SZ_SCHREIBEN(objektart_kreis, kreis_liste, kreise, "[Kreis]", kreis_als_zeile)
      SZ_SCHREIBEN(objektart_textelement, textelement_liste, texte, "[Text]", text_als_zeile)
      SZ_SCHREIBEN(objektart_spiegelpunkt, spiegelpunkt_liste, spiegelpunkte, "[Spiegelpunkt]",
                   spiegelpunkt_als_zeile)
      SZ_SCHREIBEN(objektart_winkelanzeige, winkelanzeige_liste, winkelanzeigen,
                   "[Winkelanzeige]", winkelanzeige_als_zeile)
      SZ_SCHREIBEN(objektart_laengenanzeige, laengenanzeige_liste, laengenanzeigen,
                   "[Laengenanzeige]", laengenanzeige_als_zeile)
      SZ_SCHREIBEN(objektart_winkelstrahl, winkelstrahl_liste, winkelstrahlen, "[Winkelstrahl]",
                   winkelstrahl_als_zeile)
      SZ_SCHREIBEN(objektart_winkelgerade, winkelgeraden_liste, winkelgeraden, "[Winkelgerade]",
                   winkelgerade_als_zeile)
#undef SZ_SCHREIBEN
      case objektart_spurkurve:
      case objektart_implizite_kurve: {
        // Trace curves are not kept: their vertices come from dragging.
        const TKurve* c = naechstes(k.kurven_liste, kurven);
        if (c != nullptr && c->kurvenart() == objektart_implizite_kurve)
          satz_anhaengen(text, "[Kurve]", kurve_als_zeile(*c));
        break;
      }
      default:  // 0, 22, 28 and unknown codes
        break;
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
// Curves of the read whose term does not parse (or whose range is unusable): they are
// kept as stored, undrawn, and reported once after the read instead of once each.
std::size_t kurven_mit_fehler = 0;

// What a read gathered besides the objects; applied only when the whole read succeeded.
struct lese_ergebnis {
  bool winkelgerade_gelesen = false;
};

// Creates an object of the tag's class, registers it with the tag's code and fills it from
// the record. False only when registering failed (memory).
template <class T, class Neu>
bool satz_lesen(std::string_view zeile, std::int32_t code,
                bool (*lesen)(std::string_view, T&), Neu neu) {
  std::unique_ptr<T> o = neu();
  T* roh = o.get();
  if (!objekt_eintragen(o, code)) return false;
  lesen(zeile, *roh);
  if constexpr (std::is_same_v<T, TKurve>) kurven_mit_fehler += !roh->abtasten(false);
  return true;
}

bool datensatz(std::size_t art, std::string_view zeile) {
  const std::int32_t code = etiketten[art].code;
  switch (art) {
    case 0:
      return satz_lesen<TPunkt>(zeile, code, punkt_aus_zeile, [] {
        return std::make_unique<TPunkt>(3, 0, 0, 0, false, false, "");
      });
    case 1:
      return satz_lesen<TMittelpunkt>(zeile, code, mittelpunkt_aus_zeile, [] {
        return std::make_unique<TMittelpunkt>("", "", 3, 0, false, false, "");
      });
    case 2:
      return satz_lesen<TLotfusspunkt>(zeile, code, lotfusspunkt_aus_zeile,
                                       [] { return std::make_unique<TLotfusspunkt>(); });
    case 3:
      return satz_lesen<TSchnittpunkt>(zeile, code, schnittpunkt_aus_zeile,
                                       [] { return std::make_unique<TSchnittpunkt>(); });
    case 4:
      return satz_lesen<TSpiegelpunkt>(zeile, code, spiegelpunkt_aus_zeile,
                                       [] { return std::make_unique<TSpiegelpunkt>(); });
    case 5:
      return satz_lesen<TStrecke>(zeile, code, strecke_aus_zeile,
                                  [] { return std::make_unique<TStrecke>("", ""); });
    case 6:
      return satz_lesen<TStrahl>(zeile, code, strahl_aus_zeile,
                                 [] { return std::make_unique<TStrahl>("", ""); });
    case 7:
      return satz_lesen<TGerade>(zeile, code, gerade_aus_zeile,
                                 [] { return std::make_unique<TGerade>("", ""); });
    case 8:
      return satz_lesen<TMittelsenkrechte>(zeile, code, mittelsenkrechte_aus_zeile,
                                           [] { return std::make_unique<TMittelsenkrechte>("", ""); });
    case 9:
      return satz_lesen<TLotStrecke>(zeile, code, lotstrecke_aus_zeile,
                                     [] { return std::make_unique<TLotStrecke>("", ""); });
    case 10:
      return satz_lesen<TLotgerade>(zeile, code, lotgerade_aus_zeile,
                                    [] { return std::make_unique<TLotgerade>("", ""); });
    case 11:
      return satz_lesen<TWinkelhalbierende1>(
          zeile, code, winkelhalbierende1_aus_zeile,
          [] { return std::make_unique<TWinkelhalbierende1>("", ""); });
    case 12:
      return satz_lesen<TWinkelhalbierende2>(
          zeile, code, winkelhalbierende2_aus_zeile,
          [] { return std::make_unique<TWinkelhalbierende2>("", ""); });
    case 13:
      return satz_lesen<TSenkrechte>(zeile, code, senkrechte_aus_zeile,
                                     [] { return std::make_unique<TSenkrechte>("", ""); });
    case 14:
      return satz_lesen<TParallele>(zeile, code, parallele_aus_zeile,
                                    [] { return std::make_unique<TParallele>("", ""); });
    case 15:
      return satz_lesen<TKreis>(zeile, code, kreis_aus_zeile,
                                [] { return std::make_unique<TKreis>("", ""); });
    case 16:
      return satz_lesen<TTextelement>(zeile, code, text_aus_zeile,
                                      [] { return std::make_unique<TTextelement>(""); });
    case 17:
      return satz_lesen<TKurve>(zeile, code, kurve_aus_zeile,
                                [] { return std::make_unique<TKurve>(); });
    case 18:
      return satz_lesen<TWinkelelement>(zeile, code, winkelanzeige_aus_zeile,
                                        [] { return std::make_unique<TWinkelelement>(); });
    case 19:
      return satz_lesen<TLaengenelement>(zeile, code, laengenanzeige_aus_zeile,
                                         [] { return std::make_unique<TLaengenelement>(); });
    case 20:
      return satz_lesen<TWinkelstrahl>(zeile, code, winkelstrahl_aus_zeile,
                                       [] { return std::make_unique<TWinkelstrahl>("", ""); });
    default:
      return satz_lesen<TWinkelgerade>(zeile, code, winkelgerade_aus_zeile,
                                       [] { return std::make_unique<TWinkelgerade>("", ""); });
  }
}

constexpr std::size_t etikett_kurve = 17;
constexpr std::size_t etikett_winkelgerade = 21;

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
    if (*art == etikett_kurve && ++kurven > szene_hoechstkurven) return false;
    if (!datensatz(*art, zeile)) return false;
    if (*art == etikett_winkelgerade) ergebnis.winkelgerade_gelesen = true;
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
