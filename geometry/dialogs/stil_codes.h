#pragma once
// The style codes as the style dialogs split and build them. Pure functions.
//
// Point style code: 100 when the marker is filled, plus 10 x (size - 1), plus the shape
// 1 to 8. The dialogs show the shape as a list row (shape - 1; -1 is no row).
// Line form code: 1 solid, 2 dashed, 3 dotted, shown as the row (form - 1).
#include <cstdint>

// The kind codes the dialogs are opened with; `objektart_alle` makes them work on all
// point kinds or all line kinds.
#include "geometry/objects/konstruktion.h"

namespace zirko {

constexpr int punktstil_zeile(std::int32_t code) { return (code % 100) % 10 - 1; }
constexpr int punktstil_groesse(std::int32_t code) { return (code % 100) / 10 + 1; }
constexpr bool punktstil_gefuellt(std::int32_t code) { return code / 100 == 1; }

// `zeile` -1 (no row) gives the shape digit 0.
constexpr std::int32_t punktstil_code(int zeile, int groesse, bool gefuellt) {
  return zeile + 10 * (groesse - 1) + 1 + (gefuellt ? 100 : 0);
}

// What the point style dialog shows: a code of 0 or less as 1, above 128 as 127. 128
// (filled, size 3, "Dreieck, Spitze unten") is the dialog's own largest code and stays.
constexpr std::int32_t punktstil_anzeigbar(std::int32_t code) {
  if (code <= 0) return 1;
  if (code > 128) return 127;
  return code;
}

// The radio row of a line form: form - 1, brought into -1 (no row) to 2.
constexpr int linienform_zeile(std::int32_t form) {
  const std::int64_t zeile = static_cast<std::int64_t>(form) - 1;
  if (zeile < 0) return -1;
  if (zeile > 2) return 2;
  return static_cast<int>(zeile);
}

constexpr std::int32_t linienform_code(int zeile) { return zeile + 1; }

}  // namespace zirko
