#pragma once
// The field tables behind the record lines (private to the scene files).
//
// Each kind has one table: a row per field, in record order, with the field's form, how
// the writer gets its value, how the reader stores it (a setter with its side effects, or
// the field itself) and the reader's range and default. The writer and the reader of a
// kind walk the same table, so they cannot disagree about the order.
//
// `szenen_feldzugriff` is the one friend of the pass key `szenen_schluessel`
// (objects/objekt_basis.h), which opens the keyed setters and getters of the object
// classes for the values they store as read (cached geometry, flags a recompute sets);
// its static functions build the tables.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/files/szenen_zeilen.h"

namespace zirko {

enum class feldform {
  text,       // "?" when empty; read unchanged
  zeilentext, // a text-box line: "?" when empty, and "?" reads as the empty line
  real,       // six decimals
  real_voll,  // full scientific form
  ganz,       // signed decimal, range and default
  farbe,      // signed decimal of the 32 bits; read as 64 bits, low 32 kept
  flag,       // "EIN" / "AUS"; read true only for "EIN"
  aus_fest,   // always written "AUS", read as a flag
};

// Longest round-trip text of a real.
inline constexpr std::size_t real_hoechstlaenge = 24;

// No range: any value that fits into 32 bits.
inline constexpr std::int64_t ohne_grenze_min = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int64_t ohne_grenze_max = std::numeric_limits<std::int32_t>::max();

template <class K>
struct feld {
  feldform form = feldform::text;
  std::string (*text_holen)(const K&) = nullptr;
  void (*text_setzen)(K&, std::string_view) = nullptr;
  double (*real_holen)(const K&) = nullptr;
  void (*real_setzen)(K&, double) = nullptr;
  std::int32_t (*ganz_holen)(const K&) = nullptr;
  void (*ganz_setzen)(K&, std::int32_t) = nullptr;
  farbwert (*farbe_holen)(const K&) = nullptr;
  void (*farbe_setzen)(K&, farbwert) = nullptr;
  bool (*flag_holen)(const K&) = nullptr;
  void (*flag_setzen)(K&, bool) = nullptr;
  double real_vorgabe = 1.0;
  std::int64_t min = ohne_grenze_min;
  std::int64_t max = ohne_grenze_max;
  std::int64_t ganz_vorgabe = 0;  // integers and colours
};

// --- Row makers -----------------------------------------------------------------------------
template <class K>
feld<K> f_text(std::string (*h)(const K&), void (*s)(K&, std::string_view)) {
  feld<K> f;
  f.form = feldform::text;
  f.text_holen = h;
  f.text_setzen = s;
  return f;
}
template <class K>
feld<K> f_zeile(std::string (*h)(const K&), void (*s)(K&, std::string_view)) {
  feld<K> f = f_text(h, s);
  f.form = feldform::zeilentext;
  return f;
}
template <class K>
feld<K> f_real(double (*h)(const K&), void (*s)(K&, double), double vorgabe) {
  feld<K> f;
  f.form = feldform::real;
  f.real_holen = h;
  f.real_setzen = s;
  f.real_vorgabe = vorgabe;
  return f;
}
template <class K>
feld<K> f_real_voll(double (*h)(const K&), void (*s)(K&, double), double vorgabe) {
  feld<K> f = f_real(h, s, vorgabe);
  f.form = feldform::real_voll;
  return f;
}
template <class K>
feld<K> f_ganz(std::int32_t (*h)(const K&), void (*s)(K&, std::int32_t), std::int64_t min,
               std::int64_t max, std::int64_t vorgabe) {
  feld<K> f;
  f.form = feldform::ganz;
  f.ganz_holen = h;
  f.ganz_setzen = s;
  f.min = min;
  f.max = max;
  f.ganz_vorgabe = vorgabe;
  return f;
}
template <class K>
feld<K> f_farbe(farbwert (*h)(const K&), void (*s)(K&, farbwert), farbwert vorgabe) {
  feld<K> f;
  f.form = feldform::farbe;
  f.farbe_holen = h;
  f.farbe_setzen = s;
  f.ganz_vorgabe = vorgabe;
  return f;
}
template <class K>
feld<K> f_flag(bool (*h)(const K&), void (*s)(K&, bool)) {
  feld<K> f;
  f.form = feldform::flag;
  f.flag_holen = h;
  f.flag_setzen = s;
  return f;
}
// Written "AUS" whatever the object holds; read through the setter like a flag.
template <class K>
feld<K> f_aus(void (*s)(K&, bool)) {
  feld<K> f;
  f.form = feldform::aus_fest;
  f.flag_setzen = s;
  return f;
}

// Shorthands for rows whose getter and setter follow the classes' naming.
#define SZ_HOL(name) [](const K& o) { return o.name(); }
#define SZ_SETZ(name) [](K& o, auto v) { o.setze_##name(v); }
// The value stored as read, past the setter's effects: the keyed `setze_<name>_gelesen`.
#define SZ_DIREKT(name) [](K& o, auto v) { o.setze_##name##_gelesen(v, szenen_schluessel{}); }

// --- Writing and reading by table ----------------------------------------------------------
namespace szenen_detail {
std::string text_feld(std::string_view text);
std::string ganz_text(std::int64_t v);
void feld_anhaengen(std::string& zeile, std::string_view text, std::size_t breite);
bool ganz_token(std::string_view token, std::int64_t min, std::int64_t max, std::int64_t& v);
}  // namespace szenen_detail

template <class K>
std::string zeile_schreiben(const K& o, std::span<const feld<K>> felder, std::size_t breite) {
  using namespace szenen_detail;
  std::string zeile;
  for (const feld<K>& f : felder) {
    switch (f.form) {
      case feldform::text:
      case feldform::zeilentext:
        feld_anhaengen(zeile, text_feld(f.text_holen(o)), breite);
        break;
      case feldform::real:
        // The round-trip form of a real too wide for the kind (at most 24 bytes) is not cut.
        feld_anhaengen(zeile, real_als_text(f.real_holen(o), breite),
                       breite > real_hoechstlaenge ? breite : real_hoechstlaenge);
        break;
      case feldform::real_voll:
        feld_anhaengen(zeile, real_voll_als_text(f.real_holen(o)), breite);
        break;
      case feldform::ganz:
        feld_anhaengen(zeile, ganz_text(f.ganz_holen(o)), breite);
        break;
      case feldform::farbe:
        feld_anhaengen(zeile, ganz_text(static_cast<std::int32_t>(f.farbe_holen(o))), breite);
        break;
      case feldform::flag:
        feld_anhaengen(zeile, f.flag_holen(o) ? "EIN" : "AUS", breite);
        break;
      case feldform::aus_fest:
        feld_anhaengen(zeile, "AUS", breite);
        break;
    }
  }
  return zeile;
}

template <class K>
bool zeile_lesen(std::string_view zeile, K& o, std::span<const feld<K>> felder,
                 std::size_t breite) {
  using namespace szenen_detail;
  if (zeile.empty()) return false;
  const std::vector<std::string> t = zeile_zerlegen(zeile, felder.size(), breite);
  for (std::size_t i = 0; i < felder.size(); ++i) {
    const feld<K>& f = felder[i];
    const std::string& token = t[i];
    switch (f.form) {
      case feldform::text:
        f.text_setzen(o, token);
        break;
      case feldform::zeilentext:
        f.text_setzen(o, token == "?" ? std::string_view() : std::string_view(token));
        break;
      case feldform::real:
      case feldform::real_voll: {
        double v = f.real_vorgabe;
        real_lesen(token, v);
        f.real_setzen(o, v);
        break;
      }
      case feldform::ganz: {
        std::int64_t v = 0;
        if (!ganz_token(token, f.min, f.max, v)) v = f.ganz_vorgabe;
        f.ganz_setzen(o, static_cast<std::int32_t>(v));
        break;
      }
      case feldform::farbe: {
        std::int64_t v = 0;
        if (!ganz_lesen(token, v)) v = f.ganz_vorgabe;
        f.farbe_setzen(o, static_cast<farbwert>(static_cast<std::uint64_t>(v)));
        break;
      }
      case feldform::flag:
      case feldform::aus_fest:
        f.flag_setzen(o, token == "EIN");
        break;
    }
  }
  return true;
}

// --- The tables ------------------------------------------------------------------------------
struct szenen_feldzugriff {
  static std::span<const feld<TPunkt>> punkt();
  static std::span<const feld<TMittelpunkt>> mittelpunkt();
  static std::span<const feld<TLotfusspunkt>> lotfusspunkt();
  static std::span<const feld<TSchnittpunkt>> schnittpunkt();
  static std::span<const feld<TSpiegelpunkt>> spiegelpunkt();
  // Segments, rays and lines share one table; so do the perpendicular segment and line,
  // the two angle bisectors, and the ray and line at an angle.
  static std::span<const feld<TStrecke>> strecke();
  static std::span<const feld<TMittelsenkrechte>> mittelsenkrechte();
  static std::span<const feld<TLotStrecke>> lotstrecke();
  static std::span<const feld<TWinkelhalbierende1>> winkelhalbierende();
  static std::span<const feld<TSenkrechte>> senkrechte();
  static std::span<const feld<TParallele>> parallele();
  static std::span<const feld<TKreis>> kreis();
  static std::span<const feld<TTextelement>> text();
  static std::span<const feld<TKurve>> kurve();
  static std::span<const feld<TWinkelelement>> winkelanzeige();
  static std::span<const feld<TLaengenelement>> laengenanzeige();
  static std::span<const feld<TWinkelstrahl>> winkelstrahl();
};

// Writer widths of the record kinds; the reader's token widths.
inline constexpr std::size_t schreibbreite_schmal = 20;
inline constexpr std::size_t lesebreite_schmal = 25;
inline constexpr std::size_t breite_anzeige = 60;
inline constexpr std::size_t breite_kurve = 100;

}  // namespace zirko
