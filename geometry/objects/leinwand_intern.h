#pragma once
// What the canvas's files share (leinwand.cpp, leinwand_text.cpp, leinwand_protokoll.cpp,
// leinwand_baender.cpp): the clamps, the pens' dash patterns, a colour's QColor, the span
// target of a bitmap and a pen's reach.
#include <QColor>
#include <QImage>
#include <QList>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numbers>
#include <span>

#include "common/kern/farbwert.h"
#include "geometry/objects/koordinaten.h"
#include "geometry/objects/spanraster.h"
#include "geometry/objects/zellenspeicher.h"
#include "platform/gui/farben.h"

namespace zirko::leinwand_intern {
// Coordinates other than line ends are clamped to this before they reach QPainter.
inline constexpr int koordinaten_grenze = 1 << 20;
// Ellipses whose box reaches beyond this are drawn as polylines of their visible arcs.
inline constexpr double ellipsen_grenze = 4194304.0;  // 2^22
// Bitmap dots per metre for 96 dpi.
inline constexpr int punkte_pro_meter = zellenspeicher::punkte_pro_meter;

inline constexpr double pi = std::numbers::pi;

inline int begrenzt(int v) { return std::clamp(v, -koordinaten_grenze, koordinaten_grenze); }

inline QColor farbe(farbwert f) { return farbe_als_qcolor(f); }

// The screen look of the patterned pens in screen pixels (dash, gap, ...), as the
// system's cosmetic pens draw them.
inline std::span<const double> muster_fuer(int stiftstil) {
  static constexpr std::array<double, 2> strich = {18, 6};
  static constexpr std::array<double, 2> punkt = {3, 3};
  static constexpr std::array<double, 4> strichpunkt = {9, 6, 3, 6};
  static constexpr std::array<double, 6> strichpunktpunkt = {9, 3, 3, 3, 3, 3};
  switch (stiftstil) {
    case stiftstil_strich: return strich;
    case stiftstil_punkt: return punkt;
    case stiftstil_strichpunkt: return strichpunkt;
    case stiftstil_strichpunktpunkt: return strichpunktpunkt;
    default: return {};
  }
}

// The pattern in multiples of the pen width (what QPen wants). Each dash is shortened and
// each gap lengthened by the width, because the round caps add half a width at both ends
// of every dash; so the gaps stay open and the pattern keeps its bitmap-pixel length.
inline QList<qreal> strichmuster(int stiftstil, int breite, double& periode) {
  QList<qreal> muster;
  periode = 0;
  const auto basis = muster_fuer(stiftstil);
  for (std::size_t i = 0; i < basis.size(); ++i) {
    const double bildpunkte = basis[i] * ueberabtastung;
    const double laenge = i % 2 == 0 ? std::max(bildpunkte - breite, 1.0) : bildpunkte + breite;
    muster.append(laenge / breite);
    periode += laenge / breite;
  }
  return muster;
}

inline bool gemustert(int stiftstil) { return !muster_fuer(stiftstil).empty(); }

inline spanziel ziel_von(QImage& bild) {
  spanziel z;
  z.pixel = reinterpret_cast<std::uint32_t*>(bild.bits());
  z.zeilenlaenge = bild.bytesPerLine() / 4;
  z.breite = bild.width();
  z.hoehe = bild.height();
  return z;
}

// How far a pen's pixels can lie from its path: half its width, and a margin for the
// painter's rounding of odd widths, its curves and its caps.
inline double strichrand(int breite) { return breite / 2.0 + 3; }

}  // namespace zirko::leinwand_intern
