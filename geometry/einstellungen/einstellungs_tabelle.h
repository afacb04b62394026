#pragma once
// The one table that describes every value of the settings state: how to reach it, its
// start value, its built-in default and, when it is saved, its line in the settings file
// with the line's form, width, accepted range, default and writer format. Start values,
// built-ins, reading and writing are loops over this table; the few lines that need more
// than their form carry a `sonderzeile` tag that the loops handle in one switch each.
//
// Rows that have a line appear in ascending line order, and every built-in or line default
// that is computed from other values comes after the rows it reads.
#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "geometry/einstellungen/einstellungen.h"

namespace zirko {

enum class zeilenform : std::uint8_t {
  keine,     // not saved
  flag,      // "EIN" / "AUS", the first 3 characters
  ganzzahl,  // decimal, the first `breite` characters, within [min, max]
  farbe,     // signed decimal of the 32-bit value, the first 9 characters, any value
  reell,     // fixed point with `stellen` decimals, the first `breite` characters
  text,      // unchanged; the first `breite` characters when `breite` > 0
  name,      // an object name: a text of at most 5 characters
  vektor,    // vektor_als_text / vektor_aus_text
};

enum class sonderzeile : std::uint8_t {
  keine,
  fenster_hoehe,    // accepted up to the screen height; also sets fenster_hoehe_geladen;
                    // written from the main window's client area
  fenster_breite,   // the same with the width
  szenenordner,     // one trailing "/" or "\" is dropped
  szenenname,       // ".psd" is appended unless the name ends in it (any case)
  bildname,         // only the file name after the last folder separator is kept
  schraffur_farbe,  // the built-in goes to the twin only, and the twin is written
  punkt_text,       // kept as text when it reads as a real from -1500 to 1500, else "1.0"
};

// --- The length of the settings file --------------------------------------------------
// The file holds its lines up to the table's highest line, and that line follows from the
// table: the highest line written by hand (the user interface's colours close today's
// file) or the last line of a kind's record (objektarten_tabelle.h), whichever is later.
// A kind added with a record of its own takes the lines after the end, so a file of an
// older build still reads line for line.
inline constexpr int letzte_feste_zeile = 261;

// The colours of a regular line record: start value, built-in and line default.
struct linien_farben {
  farbwert start;
  farbwert eingebaut;
  farbwert zeile;
};

// Why a kind's record has no stored lines from its row: they are written by hand in
// einstellungs_tabelle.cpp, below `letzte_feste_zeile`.
enum eigene_zeilen {
  rahmen_und_lage,   // text element and displays: frame and placement around the box lines
  verbindungslinie,  // the mirror point: its connecting line follows the point's lines
};

// The last line of the record `Satz` a row's record column gives; 0 for a record written
// by hand. Each form counts the lines its namesake in einstellungs_tabelle.cpp writes.
template <class Satz>
struct satz_ende {
  static constexpr int punkt_satz(int zeile, std::int32_t, std::int32_t, farbwert, bool) {
    return zeile + 5;
  }
  static constexpr int linien_satz(int zeile, linien_farben, bool = false, bool = false) {
    return zeile + (requires(Satz s) { s.winkel_sichtbar; } ? 5 : 4);
  }
  static constexpr int von_hand(eigene_zeilen) { return 0; }
};

#define ZIRKO_SATZ_ENDE(klasse, liste, buchstabe, zeichen, code, wert, letzte, rang, rechner, \
                        entfernen, suchen, typ, feld, zeilen, ...)                            \
  , satz_ende<typ>::zeilen
inline constexpr int einstellungs_zeilenzahl =
    std::max({letzte_feste_zeile ZIRKO_OBJEKTARTEN(ZIRKO_SATZ_ENDE)});
#undef ZIRKO_SATZ_ENDE

template <class T>
using einstellungs_zugriff = T& (*)(einstellungen_zustand&);
template <class T>
using wert_rechnung = T (*)(const einstellungen_zustand&, const bildschirm_mass&);

// A value of one layer: none, a literal, or computed from the state and the screen.
template <class T>
class vorgabe {
 public:
  vorgabe() = default;
  vorgabe(T wert) : v_(std::in_place_index<1>, std::move(wert)) {}
  vorgabe(const char* text) requires std::is_same_v<T, std::string>
      : v_(std::in_place_index<1>, std::string(text)) {}
  vorgabe(wert_rechnung<T> rechnung) : v_(std::in_place_index<2>, rechnung) {}

  bool vorhanden() const { return v_.index() != 0; }
  // Only for a present value.
  T wert(const einstellungen_zustand& z, const bildschirm_mass& schirm) const {
    if (v_.index() == 2) return std::get<2>(v_)(z, schirm);
    return std::get<1>(v_);
  }

 private:
  std::variant<std::monostate, T, wert_rechnung<T>> v_;
};

template <class T>
struct einstellung {
  einstellungs_zugriff<T> zugriff = nullptr;
  vorgabe<T> start;
  vorgabe<T> eingebaut;

  int zeile = 0;  // 2 to einstellungs_zeilenzahl; 0: not saved
  zeilenform form = zeilenform::keine;
  int breite = 0;  // characters the reader takes; 0: the whole line
  double min = 0;  // accepted range of integers and reals, both ends included
  double max = 0;
  bool max_ausgeschlossen = false;  // the upper end is not accepted
  vorgabe<T> zeilenvorgabe;         // for a missing, empty or rejected line; none: empty is taken
  int stellen = 0;                  // decimals a real is written with
  int mindestbreite = 0;            // a real is padded with blanks to this width

  einstellungs_zugriff<T> zwilling = nullptr;  // current twin of a saved colour
  sonderzeile sonder = sonderzeile::keine;
  // On the upper bound of a world-window pair: the line of the lower bound. A pair that
  // is not increasing after reading gives both bounds their line defaults.
  int paar_zeile = 0;
};

using einstellungs_zeile =
    std::variant<einstellung<bool>, einstellung<std::int32_t>, einstellung<farbwert>,
                 einstellung<double>, einstellung<std::string>, einstellung<TVektor>>;

const std::vector<einstellungs_zeile>& einstellungs_tabelle();

// The row of a settings line from 2 to `einstellungs_zeilenzahl`; nullptr for any other
// number.
const einstellungs_zeile* einstellungs_zeile_zu(int zeile);

inline int zeilennummer(const einstellungs_zeile& r) {
  return std::visit([](const auto& e) { return e.zeile; }, r);
}

// The two notes an empty line 2 or 3 gives.
inline constexpr const char* notiz_vorgabe1 = "Mathematik";
inline constexpr const char* notiz_vorgabe2 = "Schule";

}  // namespace zirko
