/*
 * Gives the settings state and the code that fills it. `einstellungen()` hands out the bound
 * document's state, or else a function-local one. `startwerte_setzen` and `standardwerte` walk the
 * one settings table, visiting each variant row generically and writing its start or built-in
 * value through the row's accessor and, where present, its twin. `objektfarben_zuruecksetzen`
 * expands the object-kinds macro to reach each kind's record. `nutzer_hinweistext` builds the
 * caption suffix from the two notes.
 */
#include "geometry/einstellungen/einstellungen.h"

#include <variant>

#include "geometry/einstellungen/einstellungs_tabelle.h"

namespace zirko {

namespace {
// While null, `einstellungen()` falls back to `eigene()`.
einstellungen_zustand* gebunden = nullptr;

einstellungen_zustand& eigene() {
  static einstellungen_zustand zustand;
  return zustand;
}
}  // namespace

einstellungen_zustand& einstellungen() { return gebunden != nullptr ? *gebunden : eigene(); }

void detail::einstellungen_binden(einstellungen_zustand* z) { gebunden = z; }

void startwerte_setzen(einstellungen_zustand& z) {
  // Clearing first means rows without a start value end up zeroed rather than keeping earlier
  // contents.
  z = einstellungen_zustand{};
  const bildschirm_mass schirm;  // no start value depends on the screen
  for (const auto& zeile : einstellungs_tabelle()) {
    std::visit(
        [&](const auto& e) {
          // A row without a start value keeps the zero from the reset above.
          if (!e.start.vorhanden()) return;
          const auto wert = e.start.wert(z, schirm);
          e.zugriff(z) = wert;
          // A current colour starts like its saved one.
          if (e.zwilling) e.zwilling(z) = wert;
        },
        zeile);
  }
}

void startwerte_setzen() { startwerte_setzen(einstellungen()); }

void standardwerte(einstellungen_zustand& z, bildschirm_mass schirm) {
  for (const auto& zeile : einstellungs_tabelle()) {
    std::visit(
        [&](const auto& e) {
          if (!e.eingebaut.vorhanden()) return;
          const auto wert = e.eingebaut.wert(z, schirm);
          // Every row kind is listed. Only the hatch colour differs: it writes its twin and never
          // its accessor.
          switch (e.sonder) {
            case sonderzeile::schraffur_farbe:
              // Only the current hatch colour has a built-in; the saved one keeps its value.
              e.zwilling(z) = wert;
              return;
            case sonderzeile::keine:
            case sonderzeile::fenster_hoehe:
            case sonderzeile::fenster_breite:
            case sonderzeile::szenenordner:
            case sonderzeile::szenenname:
            case sonderzeile::bildname:
            case sonderzeile::punkt_text:
              break;
          }
          e.zugriff(z) = wert;
          if (e.zwilling) e.zwilling(z) = wert;
        },
        zeile);
  }
}

void standardwerte(bildschirm_mass schirm) { standardwerte(einstellungen(), schirm); }

void objektfarben_zuruecksetzen(einstellungen_zustand& z) {
  // The boxes' records keep frame, background and font colours, none of them `farbe`.
  const auto zuruecksetzen = [](auto& satz) {
    // Only records that have both `farbe` and `farbe_standard` pass the `requires` test; for the
    // others the call compiles to nothing.
    if constexpr (requires { satz.farbe = satz.farbe_standard; }) satz.farbe = satz.farbe_standard;
  };
// Of the kinds table's columns only `feld` is used, giving one `zuruecksetzen` call per object
// kind.
#define ZIRKO_FARBE(klasse, liste, buchstabe, zeichen, code, wert, letzte, rang, rechner, \
                    entfernen, suchen, typ, feld, ...)                                 \
  zuruecksetzen(z.feld);
  ZIRKO_OBJEKTARTEN(ZIRKO_FARBE)
#undef ZIRKO_FARBE
}

std::string nutzer_hinweistext(const einstellungen_zustand& z) {
  const std::string& a = z.nutzerhinweis1;
  const std::string& b = z.nutzerhinweis2;
  if (!a.empty() && !b.empty()) return " (" + a + ", " + b + ")";
  // With `a` = "X" and `b` empty this returns " (X)".
  if (!a.empty()) return " (" + a + ")";
  if (!b.empty()) return " (" + b + ")";
  return {};
}

std::string nutzer_hinweistext() { return nutzer_hinweistext(einstellungen()); }

}  // namespace zirko
