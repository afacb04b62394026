#pragma once
// A span rasteriser for the shapes the canvas strokes most: wide lines with round caps
// (capsules) and circles drawn with a wide pen (rings), written straight into a 32-bit
// bitmap. Coverage is binary, as the canvas draws without antialiasing: a pixel is set
// when its centre (x + 0.5, y + 0.5) lies in the shape. That is the rule the painter
// follows for aliased fills, so the result matches its stroke of the same pen up to the
// painter's curve flattening along the outline.
//
// Each row of a shape is one or two runs of pixels, filled with plain stores; nothing is
// allocated. Shapes are clipped to the bitmap; coordinates must be finite (the canvas
// clips lines to the bitmap plus its margin before they come here).
#include <cstddef>
#include <cstdint>

#include "geometry/objects/pixelkerne.h"
#include "platform/kern/grosse_seiten.h"

namespace zirko {

struct spanziel {
  std::uint32_t* pixel = nullptr;  // first pixel of the top row
  std::ptrdiff_t zeilenlaenge = 0;  // pixels from one row to the next
  int breite = 0;
  int hoehe = 0;
  // Only rows erste_zeile .. hoehe-1 and columns erste_spalte .. breite-1 are written: a
  // band or a rectangle of the bitmap, with shapes still given in whole-bitmap coordinates,
  // so every pixel comes out as when drawn in one go.
  int erste_zeile = 0;
  int erste_spalte = 0;
};

// The `pixel` of a target whose memory is a small buffer standing for the bitmap's rows from
// `oben` and columns from `links`, `zeilenlaenge` pixels a row: shapes given in whole-bitmap
// coordinates then land in the buffer. Computed as an address, because the pointer lies
// before the buffer and is only ever used at the rows and columns the buffer stands for.
inline std::uint32_t* puffer_als_bitmap(std::uint32_t* puffer, int oben, int links,
                                        std::ptrdiff_t zeilenlaenge) {
  const std::uintptr_t versatz =
      (static_cast<std::uintptr_t>(oben) * static_cast<std::uintptr_t>(zeilenlaenge) +
       static_cast<std::uintptr_t>(links)) *
      sizeof(std::uint32_t);
  return reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uintptr_t>(puffer) - versatz);
}

// A thread's buffer for the rows of a drawing job (a band of a whole redraw, a strip of a
// partial one), kept for the thread's life and mapped by itself. Taken from the heap, such
// a buffer lands wherever malloc's state at the time puts it: above malloc's threshold for
// mapping large blocks it gets a mapping of its own, below it a place in the thread's
// arena, and the threshold itself moves when the program frees a large block. Filling and
// reducing the band buffers cost about half as much again in the first case, so a change
// far away (a picture freed at start) made every hub drag slower; a mapping of its own
// keeps the buffers alike whatever the heap did before. Its contents are undefined.
class zeichenpuffer {
 public:
  // At least `pixel` pixels; what was in them is lost when the buffer has to grow.
  std::uint32_t* mindestens(std::size_t pixel);

 private:
  grosse_seiten seiten_;
};

namespace detail {
// Test seam: while set, every row of a capsule is computed on its own (the pixels are the
// same; a test compares both ways).
inline bool kapsel_ohne_schnellweg = false;
}  // namespace detail

// The set of pixels whose centre lies within `radius` of the segment (x1, y1)-(x2, y2).
// (Each of the shapes below writes only the target's rows and columns.)
void kapsel_fuellen(const spanziel& ziel, double x1, double y1, double x2, double y2,
                    double radius, std::uint32_t wert);

// What a capsule's rows are computed from and does not depend on the target: worked out
// once for a capsule drawn in many bands, where it cost as much as a band's few rows.
struct kapselform {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, radius = 0;
  double dx = 0, dy = 0, laenge = 0, r2 = 0;
  // Row centres between which only the bound across the segment counts.
  double frei_von = 0, frei_bis = 0;
  // Rows schnell_von .. schnell_bis follow `linear` (its `breite` is the target's).
  bool schnell = false;
  int schnell_von = 1, schnell_bis = 0;
  linearer_lauf linear;
  // Rows taken two at a time across the segment, with `quer`.
  bool paarweise = false;
  querschranke quer;
};
kapselform kapsel_vorbereiten(double x1, double y1, double x2, double y2, double radius);
// The same pixels as `kapsel_fuellen` with the form's arguments.
void kapsel_fuellen(const spanziel& ziel, const kapselform& form, std::uint32_t wert);

// A capsule drawn in many targets (a line across several rectangles of a redraw): its ends
// and radius are `form.x1` .. `form.radius`, and the rest of the form is worked out at the
// first target the capsule reaches and kept for the others. The same pixels as
// `kapsel_fuellen`.
struct gemerkte_kapsel {
  kapselform form;
  bool vorbereitet = false;
};
gemerkte_kapsel kapsel_merken(double x1, double y1, double x2, double y2, double radius);
void kapsel_fuellen(const spanziel& ziel, gemerkte_kapsel& kapsel, std::uint32_t wert);

// Columns x0 .. x1-1 of rows y0 .. y1-1.
void kasten_fuellen(const spanziel& ziel, int x0, int y0, int x1, int y1, std::uint32_t wert);

// The set of pixels whose centre lies at a distance between `radius - halbe_breite` and
// `radius + halbe_breite` from (mx, my); a full disk when the inner bound is not positive.
void ring_fuellen(const spanziel& ziel, double mx, double my, double radius, double halbe_breite,
                  std::uint32_t wert);

}  // namespace zirko
