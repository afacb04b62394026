#pragma once
// World, drawing-bitmap and paint-box coordinates.
//
// The program computes in world coordinates (doubles, y upwards) and draws onto the
// drawing bitmap `zeichen_bitmap`, which has four times the screen resolution in each
// direction; the redraw reduces it 4:1 onto the screen bitmap and shows the visible part in
// the paint box at the scroll offsets. The world window lives in the settings
// (`einstellungen().welt_xmin` ... `welt_ymax`); the bitmap size and the scroll offsets
// live here, in the one view state `ansicht()`.
//
// Bitmap positions are clamped so that far, infinite or NaN coordinates still give
// defined integers: NaN gives 0, everything else is clamped to +-2^30 before it is cut
// toward zero. The origin is kept in 64 bits, because zooming in far from the world origin
// puts it beyond 32 bits; `ursprung_x()`/`ursprung_y()` give it saturated at +-2^30.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zirko {

// The drawing bitmap has this many pixels per screen pixel in each direction; user pen
// widths and font sizes are drawn this much larger.
inline constexpr int ueberabtastung = 4;

// Largest bitmap position handed out by `bild_x`/`bild_y` (and its negative).
inline constexpr std::int32_t bildpunkt_grenze = std::int32_t{1} << 30;

struct ansicht_zustand {
  // Set by `transformation_berechnen` from the world window.
  double welt_breite = 0;
  double welt_hoehe = 0;

  // Size of `zeichen_bitmap`, set at start-up and whenever the bitmap is made anew.
  std::int32_t zeichen_bitmap_breite = 0;
  std::int32_t zeichen_bitmap_hoehe = 0;

  // The drawing area in bitmap pixels: 0, width, 0, height.
  std::int32_t bild_links = 0;
  std::int32_t bild_rechts = 0;
  std::int32_t bild_oben = 0;
  std::int32_t bild_unten = 0;
  std::int32_t bild_breite = 0;
  std::int32_t bild_hoehe = 0;

  // Bitmap pixels per world unit; the two differ when the world window's aspect differs
  // from the bitmap's.
  double massstab_x = 1;
  double massstab_y = 1;

  // Bitmap column and row of the world origin (may lie far outside the bitmap).
  std::int64_t ursprung_x_voll = 0;
  std::int64_t ursprung_y_voll = 0;

  // Scroll offsets in screen pixels, kept by the redraw's output step: `scroll_x` is the
  // horizontal offset of the visible part, `scroll_y` the bitmap height minus its
  // vertical offset.
  std::int32_t scroll_x = 0;
  std::int32_t scroll_y = 0;

  // The origin for 32-bit readers (grid, axes), saturated at +-2^30.
  std::int32_t ursprung_x() const {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(ursprung_x_voll, -bildpunkt_grenze, bildpunkt_grenze));
  }
  std::int32_t ursprung_y() const {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(ursprung_y_voll, -bildpunkt_grenze, bildpunkt_grenze));
  }
};

namespace detail {
// Never null: the current document's view, or a state of its own in a program without one.
extern ansicht_zustand* ansicht_gebunden;
// The document layer points `ansicht()` at the current document's view; nullptr points it
// back at the state of its own.
void ansicht_binden(ansicht_zustand* a);
}  // namespace detail

// The view state of the current geometry document (geometry/objects/dokument.h). Tests
// reset it with `ansicht() = ansicht_zustand{}`. Global because every bitmap position of
// the drawing primitives is computed from it (inline: it is on the redraw's hot path).
inline ansicht_zustand& ansicht() { return *detail::ansicht_gebunden; }

// Recomputes the view from the world window (settings) and `zeichen_bitmap_breite`/
// `_hoehe`. The drawing area always follows the bitmap size; scales, origin and the
// world's width and height are kept as they were when the window's width or height is 0
// or not finite, or a scale would come out 0 or not finite.
void transformation_berechnen();

// A bitmap position computed in double, made a defined integer: NaN gives 0, the value
// is clamped to +-2^30 and cut toward zero.
inline std::int32_t bildpunkt_runden(double v) {
  if (std::isnan(v)) return 0;
  v = std::clamp(v, -static_cast<double>(bildpunkt_grenze), static_cast<double>(bildpunkt_grenze));
  return static_cast<std::int32_t>(v);
}

// Bitmap column of world x and bitmap row of world y (rows grow downwards).
inline std::int32_t bild_x(double x) {
  const ansicht_zustand& a = ansicht();
  return bildpunkt_runden(x * a.massstab_x + static_cast<double>(a.ursprung_x_voll));
}
inline std::int32_t bild_y(double y) {
  const ansicht_zustand& a = ansicht();
  return bildpunkt_runden(-y * a.massstab_y + static_cast<double>(a.ursprung_y_voll));
}

// The same positions without the clamp, for drawing lines whose far ends must keep their
// direction: cut toward zero, NaN stays NaN (nothing is drawn), an infinite value gives
// +-2^30 as `bild_x` does.
inline double bild_x_genau(double x) {
  const ansicht_zustand& a = ansicht();
  const double v = x * a.massstab_x + static_cast<double>(a.ursprung_x_voll);
  if (std::isinf(v)) return v > 0 ? bildpunkt_grenze : -bildpunkt_grenze;
  return std::trunc(v);
}
inline double bild_y_genau(double y) {
  const ansicht_zustand& a = ansicht();
  const double v = -y * a.massstab_y + static_cast<double>(a.ursprung_y_voll);
  if (std::isinf(v)) return v > 0 ? bildpunkt_grenze : -bildpunkt_grenze;
  return std::trunc(v);
}

// World x of paint-box column sx and world y of paint-box row sy. A paint-box pixel maps
// to the top-left sample of its 4 x 4 block, measured from the origin rounded toward zero
// to a multiple of 4.
double welt_x(std::int32_t sx);
double welt_y(std::int32_t sy);

// |welt_x(sx1) - welt_x(sx2)| and |welt_y(sy1) - welt_y(sy2)|.
double welt_dx(std::int32_t sx1, std::int32_t sx2);
double welt_dy(std::int32_t sy1, std::int32_t sy2);

// Bitmap position minus the scroll offsets, which are screen pixels: no unit conversion
// (the picture-region export relies on exactly this). Saturated to 32 bits.
std::int32_t schirm_x(double x);
std::int32_t schirm_y(double y);

}  // namespace zirko
