#pragma once
// How the list editors' tables are written: `tabelle<T>` fills an `editor_beschreibung`
// and its typed access `listen_zugriff<T>` side by side, one call per field or combo, so
// that a kind's table is a few lines and every getter and setter is the kind's own.
// Shared field lists for the point kinds, the straight line kinds and the framed
// annotations keep the tables short, and `art_zeile` and its kin make a kind's row.
// For the kinds' family files (geometry/mainwindow/arten/), which include the headers of
// their own kinds, and for listen_editor.cpp, which joins the families' rows.
#include <cmath>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "geometry/dialogs/listen_editor.h"
#include "geometry/objects/grundformen_regeln.h"
#include "geometry/objects/konstruktion.h"

namespace zirko {

template <class T>
class listen_zugriff : public objekt_zugriff {
 public:
  std::vector<std::function<feldwert(const T&)>> lesen;            // per field
  std::vector<std::function<void(T&)>> schalten;                   // per field, may be empty
  std::vector<std::function<std::string(const T&)>> eltern_lesen;  // per combo
  std::vector<std::function<void(T&, std::string_view)>> eltern_schreiben;
  std::function<void(const T&, const menue_vorbereitung&)> menue;
  // The point style code (`tabelle::mit_stil`) and the position (`tabelle::mit_position`);
  // empty for a kind whose table does not state them.
  std::function<std::int32_t(const T&)> stil_lesen;
  std::function<void(T&, std::int32_t)> stil_schreiben;
  std::function<void(const T&, double&, double&)> position_lesen;
  std::function<void(T&, double, double)> position_schreiben;

  std::int32_t anzahl() const override {
    return static_cast<std::int32_t>((konstruktion().*(objektart_angaben<T>::liste)).size());
  }
  std::string name(std::int32_t z) const override { return o(z).name(); }
  std::string beschriftung(std::int32_t z) const override { return o(z).beschriftung(); }
  feldwert feld(std::int32_t z, std::size_t f) const override {
    return f < lesen.size() && lesen[f] ? lesen[f](o(z)) : feldwert{};
  }
  std::string eltern(std::int32_t z, std::size_t c) const override {
    return c < eltern_lesen.size() && eltern_lesen[c] ? eltern_lesen[c](o(z)) : std::string();
  }
  void eltern_setzen(std::int32_t z, std::size_t c, std::string_view n) override {
    if (c < eltern_schreiben.size() && eltern_schreiben[c]) eltern_schreiben[c](o(z), n);
  }
  void umschalten(std::int32_t z, std::size_t f) override {
    if (f < schalten.size() && schalten[f]) schalten[f](o(z));
  }
  std::int32_t stil(std::int32_t z) const override { return stil_lesen ? stil_lesen(o(z)) : 0; }
  void stil_setzen(std::int32_t z, std::int32_t s) override {
    if (stil_schreiben) stil_schreiben(o(z), s);
  }
  void position(std::int32_t z, double& x, double& y, std::string& text) const override {
    if (position_lesen) position_lesen(o(z), x, y);
    text = o(z).beschriftung();
  }
  void verschieben(std::int32_t z, double x, double y) override {
    if (position_schreiben) position_schreiben(o(z), x, y);
  }
  void menue_vorbereiten(std::int32_t z, const menue_vorbereitung& m) const override {
    if (menue) menue(o(z), m);
  }

 private:
  // Rows are the list's indices, as `anzahl` counts them.
  T& o(std::int32_t z) const {
    return *(konstruktion().*(objektart_angaben<T>::liste))[static_cast<std::size_t>(z)];
  }
};

template <class T>
class tabelle {
 public:
  explicit tabelle(editor_beschreibung& b) : b_(b), z_(std::make_shared<listen_zugriff<T>>()) {
    b_.art = objektart_angaben<T>::erste_art;
    b_.zugriff = z_;
  }

  // A text field; `lesen` gives the formatted value.
  tabelle& text(std::string caption, std::string wertname, std::string hinweis,
                std::function<std::string(const T&)> lesen) {
    b_.felder.push_back(
        feld(std::move(caption), std::move(wertname), std::move(hinweis), feldart::text));
    z_->lesen.push_back([lesen = std::move(lesen)](const T& o) { return feldwert{lesen(o), 0}; });
    z_->schalten.emplace_back();
    return *this;
  }
  // A ja/nein field; a double-click may toggle it through `setzen`.
  template <class G>
  tabelle& flag(std::string caption, std::string wertname, std::string hinweis, G lesen) {
    return text(std::move(caption), std::move(wertname), std::move(hinweis),
                [lesen](const T& o) { return listen_janein(lesen(o)); });
  }
  tabelle& farbe(std::string caption, std::string wertname, std::string hinweis, bool form,
                 std::function<farbwert(const T&)> lesen) {
    b_.felder.push_back(feld(std::move(caption), std::move(wertname), std::move(hinweis),
                             form ? feldart::farbe_form : feldart::farbe_panel));
    z_->lesen.push_back([lesen = std::move(lesen)](const T& o) { return feldwert{{}, lesen(o)}; });
    z_->schalten.emplace_back();
    return *this;
  }
  // The double-click of the field added last.
  tabelle& aktion(doppelklick a, std::int32_t code, std::function<void(T&)> schalten = {}) {
    b_.felder.back().aktion = a;
    b_.felder.back().code = code;
    z_->schalten.back() = std::move(schalten);
    return *this;
  }
  // The flag toggle of the field added last: `lesen` and `setzen` of the flag.
  template <class G, class S>
  tabelle& schalter(std::int32_t code, G lesen, S setzen, bool aktiv = true) {
    if (!aktiv) return *this;
    return aktion(doppelklick::umschalten, code,
                  [lesen, setzen](T& o) { (o.*setzen)(!(o.*lesen)()); });
  }
  tabelle& behalten() {
    b_.felder.back().behalten = true;
    return *this;
  }
  tabelle& trenner() {
    b_.felder.back().trenner_davor = true;
    return *this;
  }
  // The field shows a coordinate pair.
  tabelle& paar() {
    b_.felder.back().paar = true;
    return *this;
  }

  tabelle& combo(std::string caption, std::string name, unsigned quellen,
                 std::function<std::string(const T&)> lesen,
                 std::function<void(T&, std::string_view)> setzen) {
    b_.combos.push_back({std::move(caption), std::move(name), quellen});
    z_->eltern_lesen.push_back(std::move(lesen));
    z_->eltern_schreiben.push_back(std::move(setzen));
    return *this;
  }

  // The kind's point style code, which the "voll" double-click flips.
  tabelle& mit_stil() {
    z_->stil_lesen = [](const T& o) { return o.stil(); };
    z_->stil_schreiben = [](T& o, std::int32_t s) { o.setze_stil(s); };
    return *this;
  }
  // The kind's position, which the coordinate dialog shows and moves.
  tabelle& mit_position() {
    z_->position_lesen = [](const T& o, double& x, double& y) {
      x = o.x();
      y = o.y();
    };
    z_->position_schreiben = [](T& o, double x, double y) { o.verschieben(x, y); };
    return *this;
  }

  tabelle& menue(std::function<void(const T&, const menue_vorbereitung&)> m) {
    z_->menue = std::move(m);
    return *this;
  }

  editor_beschreibung& b() { return b_; }

 private:
  static feld_beschreibung feld(std::string caption, std::string wertname, std::string hinweis,
                                feldart art) {
    feld_beschreibung f;
    f.caption = std::move(caption);
    f.wertname = std::move(wertname);
    f.hinweis = std::move(hinweis);
    f.art = art;
    return f;
  }

  editor_beschreibung& b_;
  std::shared_ptr<listen_zugriff<T>> z_;
};

// The head of a kind's table.
inline editor_beschreibung grundlage(std::string caption, std::string plural, QSize groesse,
                                     std::string menue, int dx, int dy, std::string gruppe) {
  editor_beschreibung b;
  b.caption = std::move(caption);
  b.plural = std::move(plural);
  b.groesse = groesse;
  b.menue = std::move(menue);
  b.dx = dx;
  b.dy = dy;
  b.gruppe = std::move(gruppe);
  return b;
}

// --- Shared field lists -------------------------------------------------------------------

inline std::string ganz(std::int64_t v) { return std::to_string(v); }

// Position, marker, colour and the five flags of a point kind, with their double-click
// actions and codes 1..9 (`mit_aktionen`); `an_koordinaten` may give the position field
// its action (the coordinate dialog, for a kind that can be moved by it).
template <class T>
void punkt_felder(tabelle<T>& t, std::string koordinaten_wert, std::string koordinaten_hinweis,
                  std::string farb_name, std::string farb_hinweis, bool mit_aktionen,
                  std::type_identity_t<void (*)(tabelle<T>&)> an_koordinaten = nullptr) {
  t.text("Koordinaten:", std::move(koordinaten_wert), std::move(koordinaten_hinweis),
         [](const T& o) { return listen_paar(o.x(), o.y()); }).paar();
  if (an_koordinaten) an_koordinaten(t);
  t.mit_stil();
  t.text("Form:", "s_form", "aktuelle Punktform", [](const T& o) { return ganz(o.stil() % 10); });
  if (mit_aktionen) t.aktion(doppelklick::punktstil, 1);
  t.text(
      "Gr\xF6\xDF"
      "e:",
      "s_groesse",
      "aktuelle Punktgr\xF6\xDF"
      "e",
      [](const T& o) { return ganz((o.stil() % 100) / 10 + 1); });
  if (mit_aktionen) t.aktion(doppelklick::punktstil, 2);
  t.farbe("Farbe:", std::move(farb_name), std::move(farb_hinweis), true,
          [](const T& o) { return o.farbe(); });
  if (mit_aktionen) t.aktion(doppelklick::punktfarbe, 3);
  t.text("voll:", "s_voll", "Punktmarkierung wird ausgef\xFCllt dargestellt",
         [](const T& o) { return listen_janein(o.stil() / 100 == 1); });
  if (mit_aktionen) t.aktion(doppelklick::voll, 4);
  t.flag("sichtbar:", "s_sichtbar", "Punktmarkierung wird angezeigt", [](const T& o) {
     return o.sichtbar();
   }).schalter(5, &T::sichtbar, &T::setze_sichtbar, mit_aktionen);
  t.flag("aktiv:", "s_aktiv", "Punkt nimmt aktiv am Geschehen teil", [](const T& o) {
     return o.aktiv();
   }).schalter(6, &T::aktiv, &T::setze_aktiv, mit_aktionen);
  t.flag("Koordinaten:", "s_koord", "Punktkoordinatenwerte werden angezeigt", [](const T& o) {
     return o.koordinaten_sichtbar();
   }).schalter(7, &T::koordinaten_sichtbar, &T::setze_koordinaten_sichtbar, mit_aktionen);
  t.flag("Hilfslinien:", "s_hili", "achsenparallele Hilfslinien werden angezeigt", [](const T& o) {
     return o.hilfslinien_sichtbar();
   }).schalter(8, &T::hilfslinien_sichtbar, &T::setze_hilfslinien_sichtbar, mit_aktionen);
  t.flag("Beschriftung:", "s_schrift", "der Punkt ist beschriftet", [](const T& o) {
     return o.beschriftung_sichtbar();
   }).schalter(9, &T::beschriftung_sichtbar, &T::setze_beschriftung_sichtbar, mit_aktionen);
}

// The two coordinate pairs of a line kind.
template <class T>
void linien_koordinaten(tabelle<T>& t, std::string hinweis1, std::string hinweis2) {
  t.text("Koordinaten:", "s_koordinaten1", std::move(hinweis1),
         [](const T& o) { return listen_paar(o.x1(), o.y1()); }).paar();
  t.text("", "s_koordinaten2", std::move(hinweis2),
         [](const T& o) { return listen_paar(o.x2(), o.y2()); }).paar();
}

// Style, width, colour and the three flags of a line kind; the segment editor alone has
// the double-click actions (codes 1..6).
template <class T>
void linien_stil_felder(tabelle<T>& t, bool strecke, bool farbe_als_form = false,
                        std::string farb_hinweis = {}) {
  t.text("Form:", "s_form", "", [](const T& o) { return ganz(o.stil()); });
  if (strecke) t.aktion(doppelklick::linienstil, 1);
  t.text("Dicke:", "s_dicke", "", [](const T& o) { return ganz(o.breite()); });
  if (strecke) t.aktion(doppelklick::linienstil, 2);
  t.farbe("Farbe:", "farbe_bild", std::move(farb_hinweis), farbe_als_form,
          [](const T& o) { return o.farbe(); });
  if (strecke) t.aktion(doppelklick::linienfarbe, 3);
  t.flag("sichtbar:", "s_sichtbar", "", [](const T& o) {
     return o.sichtbar();
   }).schalter(4, &T::sichtbar, &T::setze_sichtbar, strecke);
  t.flag("aktiv:", "s_aktiv", "", [](const T& o) {
     return o.aktiv();
   }).schalter(5, &T::aktiv, &T::setze_aktiv, strecke);
  t.flag("Beschriftung:", "s_schrift", "", [](const T& o) {
     return o.beschriftung_sichtbar();
   }).schalter(6, &T::beschriftung_sichtbar, &T::setze_beschriftung_sichtbar, strecke);
}

// The coordinate pairs, style, width, colour and flags of a line kind without actions.
template <class T>
void linien_felder(tabelle<T>& t, std::string hinweis1, std::string hinweis2) {
  linien_koordinaten(t, std::move(hinweis1), std::move(hinweis2));
  linien_stil_felder(t, false);
}

// The panel of text boxes and displays: the corner, then the kind's size fields (width and
// height of a box, `rahmen_radius` of a display), then `rahmen_linie_felder`.
template <class T>
void rahmen_ecke(tabelle<T>& t) {
  t.text("Koordinaten:", "s_koordinaten", "Koordinaten der linken, oberen Ecke",
         [](const T& o) { return listen_paar(o.x(), o.y()); }).paar();
}

template <class T>
void rahmen_radius(tabelle<T>& t) {
  t.text("Radius:", "s_radius", "", [](const T& o) { return ganz(o.rahmenradius()); });
}

// Frame line and colours, and the five flags.
template <class T>
void rahmen_linie_felder(tabelle<T>& t, bool textelement) {
  t.text("Form:", "s_form", "Form der Rahmenlinie",
         [](const T& o) { return ganz(o.rahmenstil()); });
  t.text("Dicke:", "s_dicke", "Dicke der Rahmenlinie",
         [](const T& o) { return ganz(o.rahmenstrichbreite()); });
  t.farbe("R-Farbe:", "rfarbe_bild", "Rahmenfarbe", false,
          [](const T& o) { return o.rahmenfarbe(); });
  t.farbe("H-Farbe:", "hfarbe_bild", "Hintergrundfarbe", false,
          [](const T& o) { return o.hintergrundfarbe(); });
  t.flag("sichtbar:", "s_sichtbar", "", [](const T& o) { return o.sichtbar(); });
  // The text editor's caption is spelt as its users know it.
  t.flag(textelement ? "tarnsparent:" : "transparent:", "s_transparent", "",
         [](const T& o) { return o.transparent(); });
  t.flag("Beschriftung:", "s_schrift", "", [](const T& o) { return o.beschriftung_sichtbar(); });
  t.flag("Verbindungslinie:", "s_vlinie_zeigen", "",
         [](const T& o) { return o.verbindungslinie_sichtbar(); });
  t.flag("Rahmenlinie:", "s_rlinie_zeigen", "",
         [](const T& o) { return o.rahmenlinie_sichtbar(); });
}

// Combo helpers for the usual parent pairs.
template <class T>
std::function<std::string(const T&)> lies(const std::string& (T::*g)() const) {
  return [g](const T& o) { return (o.*g)(); };
}
template <class T, class K = T>
std::function<void(T&, std::string_view)> setze(void (K::*s)(std::string_view)) {
  return [s](T& o, std::string_view n) { (o.*s)(n); };
}

// --- The rows of the kinds ----------------------------------------------------------------

// A kind's editor window: its class name ("TForm" and a number) and the function
// describing it.
struct listen_fenster {
  std::string_view klasse;
  editor_beschreibung (*beschreibung)();
};

// The names of T's objects as the parent combos offer them.
template <class T>
void namen_von(std::vector<std::string>& n) {
  for (const auto& o : konstruktion().*(objektart_angaben<T>::liste))
    n.push_back(o->name().substr(0, name_laenge));
}

// The parent combos' source T's objects belong to, from its shape (its hover group in the
// kind table): a kind of a shape that can be a parent is offered wherever that shape is, so
// a new kind needs no source of its own.
template <class T>
constexpr combo_quelle quelle_von() {
  switch (zeigergruppe_von(stellen_von<T>.zeiger)) {
    case zeiger_punkte: return quelle_punkte;
    case zeiger_linien:
    case zeiger_winkellinien: return quelle_linien;
    case zeiger_kreise: return quelle_kreise;
    case zeiger_kurven: return quelle_kurven;
    default: return quelle_keine;  // text boxes and displays
  }
}

// The row of kind T: its list number and first code from the kind table, its editor
// window, the parent combos' source its objects belong to, and its menu's items that name
// their object.
template <class T>
constexpr listen_art art_zeile(listen_fenster fenster, std::span<const namens_punkt> namens = {}) {
  listen_art a;
  a.liste = objektart_angaben<T>::nummer;
  a.art = objektart_angaben<T>::erste_art;
  a.klasse = fenster.klasse;
  a.beschreibung = fenster.beschreibung;
  a.quelle = quelle_von<T>();
  if (a.quelle != quelle_keine) a.namen = namen_von<T>;
  a.namens_punkte = namens;
  return a;
}

// ... with its point record `feld` (the style dialogs' target of its code); `wort` is the
// point style dialog's word for the kind in place of "Punkt" (Windows-1252).
template <class T, auto feld>
constexpr listen_art punktart_zeile(listen_fenster fenster, const char* wort,
                                    std::span<const namens_punkt> namens = {}) {
  listen_art a = art_zeile<T>(fenster, namens);
  a.punktstil = {a.art,
                 [](einstellungen_zustand& z) {
                   auto& r = z.*feld;
                   return punktstil_ziel{&r.stil, &r.stil_gemerkt, &r.autofarbe};
                 },
                 wort};
  return a;
}

// ... with the line style target `ziel`: a line object among "all line objects", or a
// frame, which is none and has no auto colour; `mehrzahl` is the style dialog hints'
// plural (Windows-1252).
constexpr listen_art mit_linienstil(listen_art a, linienstil_ziel (*ziel)(einstellungen_zustand&),
                                    const char* mehrzahl, bool linienobjekt) {
  a.linienstil = {a.art, ziel, mehrzahl, linienobjekt, !linienobjekt, false};
  return a;
}

// ... with its line record `feld`.
template <class T, auto feld>
constexpr listen_art linienart_zeile(listen_fenster fenster, const char* mehrzahl,
                                     std::span<const namens_punkt> namens = {}) {
  return mit_linienstil(
      art_zeile<T>(fenster, namens),
      [](einstellungen_zustand& z) {
        auto& r = z.*feld;
        return linienstil_ziel{&r.stil, &r.stil_gemerkt, &r.breite, &r.breite_gemerkt,
                               &r.autofarbe};
      },
      mehrzahl, true);
}

// ... with the frame of its record `feld`.
template <class T, auto feld>
constexpr listen_art rahmenart_zeile(listen_fenster fenster, const char* mehrzahl,
                                     std::span<const namens_punkt> namens = {}) {
  return mit_linienstil(
      art_zeile<T>(fenster, namens),
      [](einstellungen_zustand& z) {
        auto& r = z.*feld;
        return linienstil_ziel{&r.rahmenstil, &r.rahmenstil_gemerkt, &r.rahmenstrichbreite,
                               &r.rahmenstrichbreite_gemerkt, nullptr};
      },
      mehrzahl, false);
}

}  // namespace zirko
