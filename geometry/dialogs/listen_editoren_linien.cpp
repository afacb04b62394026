// The list editors of the angle bisectors.
#include "geometry/dialogs/listen_formen.h"
#include "geometry/dialogs/listen_tabelle.h"
#include "geometry/objects/winkelhalbierende1.h"
#include "geometry/objects/winkelhalbierende2.h"

namespace zirko {

namespace {

// Builds the list editor of bisector kind T; only the panel size and the form hint differ between
// the ray and line kinds.
template <class T>
editor_beschreibung winkelhalbierende(QSize groesse, std::string form_hinweis) {
  editor_beschreibung b = linien_grundlage("Winkelhalbierende bearbeiten", "Winkelhalbierenden",
                                           groesse, "w_kontext_menu", "Linienelemente");
  b.form_hinweis = std::move(form_hinweis);
  // t writes into b by reference and sets its kind and access object; each call below appends a
  // field or combo, so call order is panel order.
  tabelle<T> t(b);
  // Combo index 0 maps to linie1 and index 1 to linie2, in step with the access object's parent
  // getters and setters.
  t.combo("1. Linie: ", "s_linie1", quelle_linien, lies<T>(&T::linie1), setze<T>(&T::setze_linie1));
  t.combo("2. Linie:", "s_linie2", quelle_linien, lies<T>(&T::linie2), setze<T>(&T::setze_linie2));
  // Two coordinate pairs, then style, width, colour and three flags, with no double-click actions.
  linien_felder(t, punkt_1, punkt_2);
  t.menue([](const T& o, const menue_vorbereitung& m) {
    // Only the label check gets no caption; the visible and active entries also get captions that
    // name the kind.
    m.haken("rm_wna_ausgeben", o.beschriftung_sichtbar());
    m.text("rm_wsichtbar", "Winkelhalbierende s&ichtbar");
    m.haken("rm_wsichtbar", o.sichtbar());
    m.text("rm_waktiv", "Winkelhalbierende ak&tiv");
    m.haken("rm_waktiv", o.aktiv());
  });
  return b;
}

editor_beschreibung winkelhalbierende_strahlen() {
  return winkelhalbierende<TWinkelhalbierende1>(
      {298, 247}, "Liste der Winkelhalbierenden (Strahlen) zum Bearbeiten");
}
editor_beschreibung winkelhalbierende_geraden() {
  return winkelhalbierende<TWinkelhalbierende2>(
      {272, 220}, "Liste der Winkelhalbierenden (Geraden) zum Bearbeiten");
}

using E = einstellungen_zustand;
// The menu items that name their object, by menu.
constexpr namens_punkt w_namen[] = {{"rm_wNebenwinkel_setzen", "&Nebenwinkel ("}};
// Each straight line kind is a parent of the line source and has its line record.
constexpr listen_art zeilen[] = {
    linienart_zeile<TWinkelhalbierende1, &E::winkelhalbierende1_vorgaben>(
        {"TForm26", winkelhalbierende_strahlen}, quelle_linien, "Winkelhalbierenden/Strahl",
        w_namen),
    linienart_zeile<TWinkelhalbierende2, &E::winkelhalbierende2_vorgaben>(
        {"TForm27", winkelhalbierende_geraden}, quelle_linien, "Winkelhalbierenden/Gerade",
        w_namen),
};
}  // namespace

// The span views the static array, so it stays valid for the whole program.
std::span<const listen_art> linien_listen_arten() { return zeilen; }

}  // namespace zirko
