#pragma once
// The field tables behind the record lines and the record rows' building blocks (private
// to the scene files).
//
// Each kind has one table: a row per field, in record order, with the field's form, how
// the writer gets its value, how the reader stores it (a setter with its side effects, or
// the field itself) and the reader's range and default. The writer and the reader of a
// kind walk the same table, so they cannot disagree about the order.
//
// `szenen_feldzugriff` is the one friend of the pass key `szenen_schluessel`
// (objects/objekt_basis.h), which opens the keyed setters and getters of the object
// classes for the values they store as read (cached geometry, flags a recompute sets). Its
// member `felder<K>()` is specialised for each kind in the kind's family file, next to the
// kind's record row; no other file needs it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/files/szenen_zeilen.h"
#include "geometry/objects/konstruktion.h"
#include "geometry/objects/objekt_basis.h"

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
constexpr feld<K> f_text(std::string (*h)(const K&), void (*s)(K&, std::string_view)) {
  feld<K> f;
  f.form = feldform::text;
  f.text_holen = h;
  f.text_setzen = s;
  return f;
}
template <class K>
constexpr feld<K> f_zeile(std::string (*h)(const K&), void (*s)(K&, std::string_view)) {
  feld<K> f = f_text(h, s);
  f.form = feldform::zeilentext;
  return f;
}
template <class K>
constexpr feld<K> f_real(double (*h)(const K&), void (*s)(K&, double), double vorgabe) {
  feld<K> f;
  f.form = feldform::real;
  f.real_holen = h;
  f.real_setzen = s;
  f.real_vorgabe = vorgabe;
  return f;
}
template <class K>
constexpr feld<K> f_real_voll(double (*h)(const K&), void (*s)(K&, double), double vorgabe) {
  feld<K> f = f_real(h, s, vorgabe);
  f.form = feldform::real_voll;
  return f;
}
template <class K>
constexpr feld<K> f_ganz(std::int32_t (*h)(const K&), void (*s)(K&, std::int32_t), std::int64_t min,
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
constexpr feld<K> f_farbe(farbwert (*h)(const K&), void (*s)(K&, farbwert), farbwert vorgabe) {
  feld<K> f;
  f.form = feldform::farbe;
  f.farbe_holen = h;
  f.farbe_setzen = s;
  f.ganz_vorgabe = vorgabe;
  return f;
}
template <class K>
constexpr feld<K> f_flag(bool (*h)(const K&), void (*s)(K&, bool)) {
  feld<K> f;
  f.form = feldform::flag;
  f.flag_holen = h;
  f.flag_setzen = s;
  return f;
}
// Written "AUS" whatever the object holds; read through the setter like a flag.
template <class K>
constexpr feld<K> f_aus(void (*s)(K&, bool)) {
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
  // The fields of kind K in record order, as an array; several classes share one (a ray is
  // written like a segment). Specialised in the family file of K.
  template <class K>
  static constexpr auto felder();
  // The same as the table the writer and reader walk.
  template <class K>
  static std::span<const feld<K>> tabelle() {
    static constexpr auto t = felder<K>();
    return t;
  }
  // How many fields a record of K has: the record row's count comes from here, so it
  // cannot differ from the table.
  template <class K>
  static constexpr int anzahl = static_cast<int>(std::tuple_size_v<decltype(felder<K>())>);
};

// A record kind's widths: the writer cuts every field text to `schreiben`, the reader keeps
// at most `lesen` bytes of a token. Most kinds are narrow; the wide ones say their own.
struct satzbreite {
  std::size_t schreiben;
  std::size_t lesen;
};
inline constexpr satzbreite satzbreite_schmal{20, 25};

// --- The record codec of a class T written with the table of K (T is K or derives from it)
template <class T, class K, satzbreite b>
std::string als_zeile(const objekt_basis& o) {
  return zeile_schreiben<K>(static_cast<const T&>(o), szenen_feldzugriff::tabelle<K>(),
                            b.schreiben);
}
template <class T, class K, satzbreite b>
bool aus_zeile(std::string_view zeile, objekt_basis& o) {
  return zeile_lesen<K>(zeile, static_cast<T&>(o), szenen_feldzugriff::tabelle<K>(), b.lesen);
}

// --- The container's steps -------------------------------------------------------------------

// What the writer carries along the history.
struct schreib_lauf {
  const konstruktion_zustand& k;
  std::string& text;
  // The next object of each list: the k-th history entry of a kind is the k-th object.
  std::array<std::size_t, anzahl_listen> naechstes{};
  // The free points written so far, by their own entry or as the end point of a line, and
  // where the next free point's entry starts looking (kept by the points' file).
  std::vector<bool> geschrieben;
  std::size_t suchstart = 0;
};

void satz_anhaengen(std::string& text, std::string_view etikett, const std::string& zeile);

// The free point `name`, written just before the line that was made with it, once.
void endpunkt_schreiben(schreib_lauf& l, const std::string& name);

// The next object of a list for a history entry, or nullptr when the list has run out
// (the history and the lists are out of step; the entry is skipped).
template <class T>
const T* naechstes(schreib_lauf& l) {
  const auto& liste = l.k.*(objektart_angaben<T>::liste);
  const std::size_t i = l.naechstes[objektart_angaben<T>::nummer]++;
  return i < liste.size() ? liste[i].get() : nullptr;
}

template <class T>
void satz_schreiben(schreib_lauf& l, const satzart_zeile& a, std::int32_t) {
  if (const T* o = naechstes<T>(l)) satz_anhaengen(l.text, a.etikett.etikett, a.als_zeile(*o));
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

// Creates a blank object, registers it with the tag's code and fills it from the record.
template <class T, std::unique_ptr<T> (*neu)() = ohne_namen<T>>
lese_ausgang satz_lesen(const satzart_zeile& a, std::string_view zeile) {
  std::unique_ptr<T> o = neu();
  T* roh = o.get();
  if (!objekt_eintragen(o, a.etikett.code)) return lese_ausgang::misslungen;
  a.aus_zeile(zeile, *roh);
  return lese_ausgang::gelesen;
}

// A kind's row: T's objects under `etikett`, written with the field table of K, whose
// length is the record's field count.
template <class T, class K = T, satzbreite b = satzbreite_schmal>
constexpr satzart_zeile satzart(std::string_view etikett, std::int32_t code,
                                satz_leser lesen = satz_lesen<T>,
                                satz_schreiber schreiben = satz_schreiben<T>) {
  return {{etikett, code, szenen_feldzugriff::anzahl<K>, b.schreiben, b.lesen},
          objektart_angaben<T>::nummer,
          als_zeile<T, K, b>,
          aus_zeile<T, K, b>,
          lesen,
          schreiben};
}

}  // namespace zirko
