#include "geometry/files/einstellungsdatei.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "common/kern/texthelfer.h"
#include "common/kern/zahlformat.h"
#include "geometry/einstellungen/einstellungs_tabelle.h"
#include "geometry/files/programm_helfer.h"
#include "platform/kern/datei_sicher.h"
#include "platform/kern/klang.h"
#include "platform/kern/zeilen_datei.h"

namespace zirko {
namespace {

std::function<klientflaeche()>& klientflaeche_geber() {
  static std::function<klientflaeche()> geber;
  return geber;
}

std::optional<std::size_t>& lesefehler_nach() {
  static std::optional<std::size_t> nach;
  return nach;
}

// --- Lines ---------------------------------------------------------------------------

// At most `ini_zeilenzahl` lines; nothing after them is looked at. False on any error (missing,
// unreadable, a failing close), with the lines read before it in `zeilen`.
bool zeilen_lesen(zeilen_leser& leser, std::vector<std::string>& zeilen) {
  std::string zeile;
  while (zeilen.size() < static_cast<std::size_t>(ini_zeilenzahl) && leser.naechste(zeile)) {
    zeilen.push_back(std::move(zeile));
  }
  return leser.schliessen();
}

zeilen_optionen ini_zeilen_optionen() {
  zeilen_optionen optionen;
  optionen.hoechstlaenge = ini_zeile_hoechstens;
  return optionen;
}

// --- Reading one line ----------------------------------------------------------------

// A signed decimal integer, optionally after blanks; nothing else.
bool ganzzahl_umwandeln(std::string_view t, std::int64_t& wert) {
  std::size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  bool negativ = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativ = t[i++] == '-';
  if (i == t.size()) return false;
  std::int64_t v = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return false;
    if (v > (std::numeric_limits<std::int64_t>::max() - 9) / 10) return false;
    v = v * 10 + (t[i] - '0');
  }
  wert = negativ ? -v : v;
  return true;
}

template <class T>
bool im_bereich(const einstellung<T>& e, double v, double max) {
  return v >= e.min && (e.max_ausgeschlossen ? v < max : v <= max);
}

// The value of the line by its form, or nothing when the line takes its default.
template <class T>
std::optional<T> form_lesen(const einstellung<T>& e, std::string_view roh,
                            const bildschirm_mass& schirm) {
  const std::string_view teil =
      e.breite > 0 ? roh.substr(0, static_cast<std::size_t>(e.breite)) : roh;
  if constexpr (std::is_same_v<T, bool>) {
    const std::string_view kopf = teil.substr(0, 3);
    if (kopf == "EIN") return true;
    if (kopf == "AUS") return false;
    return std::nullopt;
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    double max = e.max;
    if (e.sonder == sonderzeile::fenster_hoehe) max = schirm.hoehe;
    if (e.sonder == sonderzeile::fenster_breite) max = schirm.breite;
    std::int64_t v = 0;
    if (!ganzzahl_umwandeln(teil, v) || !im_bereich(e, static_cast<double>(v), max))
      return std::nullopt;
    return static_cast<std::int32_t>(v);
  } else if constexpr (std::is_same_v<T, farbwert>) {
    // Any value: the low 32 bits of what the (up to 9) characters give.
    std::int64_t v = 0;
    if (!ganzzahl_umwandeln(teil, v)) return std::nullopt;
    return static_cast<farbwert>(static_cast<std::uint64_t>(v));
  } else if constexpr (std::is_same_v<T, double>) {
    long double v = 0;
    if (!zahl_umwandeln(teil, v)) return std::nullopt;
    const double d = static_cast<double>(v);
    if (!std::isfinite(d) || !im_bereich(e, d, e.max)) return std::nullopt;
    return d;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (teil.empty() && e.zeilenvorgabe.vorhanden()) return std::nullopt;
    return std::string(teil);
  } else {
    static_assert(std::is_same_v<T, TVektor>);
    TVektor v;
    if (!vektor_aus_text(teil, v)) return std::nullopt;
    return v;
  }
}

bool endet_auf_psd(const std::string& name) {
  if (name.size() < 4) return false;
  std::string ende = name.substr(name.size() - 4);
  for (char& c : ende) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return ende == ".psd";
}

template <class T>
void zeile_lesen(const einstellung<T>& e, std::string_view roh, einstellungen_zustand& z,
                 const bildschirm_mass& schirm) {
  std::optional<T> gelesen = form_lesen(e, roh, schirm);
  T wert = gelesen ? std::move(*gelesen) : e.zeilenvorgabe.wert(z, schirm);

  if constexpr (std::is_same_v<T, std::string>) {
    switch (e.sonder) {
      case sonderzeile::szenenordner:
        backslash_entfernen(wert);
        // A lone separator leaves no folder at all: the default then, as for an empty line.
        if (wert.empty()) wert = e.zeilenvorgabe.wert(z, schirm);
        break;
      case sonderzeile::szenenname:
        if (!endet_auf_psd(wert)) wert += ".psd";
        break;
      case sonderzeile::bildname: {
        std::string name, endung;
        dateiname_zerlegen(wert, name, endung);
        wert = name.empty() ? e.zeilenvorgabe.wert(z, schirm) : name;
        break;
      }
      case sonderzeile::punkt_text: {
        // The text itself is kept, not the number it gives.
        long double v = 0;
        if (!zahl_umwandeln(wert, v) || !im_bereich(e, static_cast<double>(v), e.max)) {
          wert = e.zeilenvorgabe.wert(z, schirm);
        }
        break;
      }
      case sonderzeile::keine:
      case sonderzeile::fenster_hoehe:
      case sonderzeile::fenster_breite:
      case sonderzeile::schraffur_farbe:
        break;
    }
  }

  e.zugriff(z) = wert;
  if (e.zwilling) e.zwilling(z) = wert;

  if constexpr (std::is_same_v<T, std::int32_t>) {
    if (e.sonder == sonderzeile::fenster_hoehe) z.fenster_hoehe_geladen = wert;
    if (e.sonder == sonderzeile::fenster_breite) z.fenster_breite_geladen = wert;
  }
  if constexpr (std::is_same_v<T, double>) {
    // A world window whose bounds do not increase would map everything onto one line.
    if (e.paar_zeile != 0) {
      const auto& unten = std::get<einstellung<double>>(*einstellungs_zeile_zu(e.paar_zeile));
      if (!(unten.zugriff(z) < e.zugriff(z))) {
        unten.zugriff(z) = unten.zeilenvorgabe.wert(z, schirm);
        e.zugriff(z) = e.zeilenvorgabe.wert(z, schirm);
      }
    }
  }
}

// Applies lines 2 to `ini_zeilenzahl` of a file whose first line was accepted; a line beyond the
// end reads as empty.
void zeilen_anwenden(const std::vector<std::string>& zeilen, einstellungen_zustand& z,
                     const bildschirm_mass& schirm) {
  for (const auto& zeile : einstellungs_tabelle()) {
    std::visit(
        [&](const auto& e) {
          if (e.zeile == 0) return;
          const std::size_t index = static_cast<std::size_t>(e.zeile - 1);
          const std::string_view roh = index < zeilen.size() ? std::string_view(zeilen[index]) : "";
          zeile_lesen(e, roh, z, schirm);
        },
        zeile);
  }
  z.titelzusatz = nutzer_hinweistext(z);
}

bool kennung_passt(const std::vector<std::string>& zeilen) {
  return !zeilen.empty() && zeilen.front() == ini_kennung;
}

// --- Writing one line ----------------------------------------------------------------

template <class T>
std::string zeile_schreiben(const einstellung<T>& e, const einstellungen_zustand& z) {
  // The accessors take a mutable state; writing only reads through them.
  auto& zustand = const_cast<einstellungen_zustand&>(z);
  const bildschirm_mass schirm;
  T wert = e.sonder == sonderzeile::schraffur_farbe ? e.zwilling(zustand) : e.zugriff(zustand);

  if constexpr (std::is_same_v<T, bool>) {
    return wert ? "EIN" : "AUS";
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    const auto& geber = klientflaeche_geber();
    if (geber && e.sonder == sonderzeile::fenster_hoehe) wert = geber().hoehe;
    if (geber && e.sonder == sonderzeile::fenster_breite) wert = geber().breite;
    return std::to_string(wert);
  } else if constexpr (std::is_same_v<T, farbwert>) {
    // System colours (high byte 0xFF) come out negative: 0xFF000005 is -16777211.
    return std::to_string(static_cast<std::int32_t>(wert));
  } else if constexpr (std::is_same_v<T, double>) {
    if (!std::isfinite(wert)) wert = e.zeilenvorgabe.wert(z, schirm);
    return fix(wert, e.mindestbreite, e.stellen);
  } else if constexpr (std::is_same_v<T, std::string>) {
    // A line break inside a value would shift every later line.
    for (char& c : wert) {
      if (c == '\r' || c == '\n') c = ' ';
    }
    return wert;
  } else {
    static_assert(std::is_same_v<T, TVektor>);
    if (!std::isfinite(wert.x) || !std::isfinite(wert.y) || !std::isfinite(wert.z)) {
      wert = e.zeilenvorgabe.wert(z, schirm);
    }
    return vektor_als_text(wert);
  }
}

}  // namespace

bool ini_aus_text(std::string_view text, einstellungen_zustand& z, bildschirm_mass schirm) {
  standardwerte(z, schirm);
  zeilen_leser leser = zeilen_leser::text(text, ini_zeilen_optionen());
  std::vector<std::string> zeilen;
  zeilen_lesen(leser, zeilen);
  if (!kennung_passt(zeilen)) return false;
  zeilen_anwenden(zeilen, z, schirm);
  return true;
}

bool ini_laden(const std::string& dateiname, einstellungen_zustand& z, bildschirm_mass schirm) {
  standardwerte(z, schirm);
  zeilen_optionen optionen = ini_zeilen_optionen();
  if (const std::optional<std::size_t> nach = std::exchange(lesefehler_nach(), std::nullopt)) {
    optionen.lesefehler_nach = *nach;
  }
  zeilen_leser leser = zeilen_leser::datei(dateiname, optionen);
  std::vector<std::string> zeilen;
  const bool gelesen = zeilen_lesen(leser, zeilen);
  // An error before line 1 was complete leaves no line, so it is refused like a wrong
  // first line.
  if (!kennung_passt(zeilen)) {
    klang::meldungston();
    return false;
  }
  // An error later: nothing of the file is applied.
  if (!gelesen) return false;
  zeilen_anwenden(zeilen, z, schirm);
  return true;
}

bool ini_laden(const std::string& dateiname, bildschirm_mass schirm) {
  return ini_laden(dateiname, einstellungen(), schirm);
}

std::string ini_als_text(const einstellungen_zustand& z) {
  std::vector<std::string> zeilen(static_cast<std::size_t>(ini_zeilenzahl) + 1);
  zeilen[1] = ini_kennung;
  for (const auto& zeile : einstellungs_tabelle()) {
    std::visit(
        [&](const auto& e) {
          if (e.zeile != 0) zeilen[static_cast<std::size_t>(e.zeile)] = zeile_schreiben(e, z);
        },
        zeile);
  }
  std::string text;
  for (std::size_t i = 1; i < zeilen.size(); ++i) {
    text += zeilen[i];
    text += "\r\n";
  }
  return text;
}

bool ini_speichern(const std::string& dateiname, const einstellungen_zustand& z) {
  return datei_sicher_schreiben(dateiname, ini_als_text(z));
}

bool ini_speichern(const std::string& dateiname) {
  return ini_speichern(dateiname, einstellungen());
}

void klientflaeche_geber_setzen(std::function<klientflaeche()> geber) {
  klientflaeche_geber() = std::move(geber);
}

std::string vektor_als_text(const TVektor& v) {
  std::string text;
  for (const double teil : {v.x, v.y, v.z}) {
    if (!text.empty()) text += '|';
    // From 1e36 on the formatter writes an exponent form behind a sign blank; the blank
    // would read back as a separator and shift the vector components.
    std::string t = fix(teil, 1, 8);
    t.erase(0, t.find_first_not_of(' '));
    text += t.substr(0, 20);
  }
  return text.substr(0, 60);
}

bool vektor_aus_text(std::string_view text, TVektor& v) {
  if (text.empty()) {
    v = TVektor{};
    return false;
  }
  std::array<std::string, 3> teile;
  std::size_t nummer = 0;
  bool im_teil = true;
  for (const char c : text) {
    if (nummer >= teile.size()) break;
    if (c == ' ' || c == '|' || c == '\r') {
      if (im_teil) {
        ++nummer;
        im_teil = false;
      }
    } else {
      im_teil = true;
      if (teile[nummer].size() < 20) teile[nummer] += c;
    }
  }
  std::array<double, 3> werte{};
  for (std::size_t i = 0; i < teile.size(); ++i) {
    long double w = 0;
    const double d = zahl_umwandeln(teile[i], w) ? static_cast<double>(w) : 0.0;
    werte[i] = std::isfinite(d) ? d : 0.0;  // too large for a double: no number either
  }
  v = TVektor{werte[0], werte[1], werte[2]};
  return true;
}

void ini_lesefehler_einspielen(std::optional<std::size_t> nach_bytes) {
  lesefehler_nach() = nach_bytes;
}

}  // namespace zirko
