#pragma once
// Drawing of the annotation kinds: text boxes, curves, angle and length displays, and the
// arc and value of angle rays and angle lines. The sisters of zeichnen_grundformen.h, with
// its conventions: world coordinates in, drawn on `zeichen_leinwand()` in pixels of the
// 4x drawing bitmap, user widths and font sizes four times as large, fixed sizes in bitmap
// pixels, frame and curve styles as `stiftstil` codes (an unknown code draws solid),
// labels in the canvas's current face. The pixel-free rules (placement, text layout, value
// texts, chord filter, arc choice) live in anzeigen_regeln.h.
//
// Box and frame sizes are screen pixels, as the classes store them: a text box is
// 4 x `rahmenbreite` by 4 x `rahmenhoehe` bitmap pixels from its top-left corner (x, y); a
// display frame is the circle in the square of 8 x `rahmenradius` bitmap pixels from
// (x, y). Sizes from scene files may be absurd: they are drawn clamped. A box or frame
// whose corner is not finite is not drawn; non-finite coordinates never reach the painter.
//
// `text_zeichnen`, `winkelanzeige_zeichnen` and `laengenanzeige_zeichnen` give the canvas
// font its colour, size and style back when they finish; the others leave the canvas as
// they set it.
#include <cstdint>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/objects/aussehen.h"
#include "geometry/objects/kurvenpunkte.h"

namespace zirko {

// A text box of up to four lines (`text`, line 1 on top) and the line from the anchor
// (element_x, element_y) to the box point facing it (ecke_x, ecke_y). The pen of `a` is
// the frame's. A transparent box is outlined only with `rahmenlinie_sichtbar`; an opaque
// one is filled in `hintergrundfarbe` and outlined in the frame colour, or in white
// without the frame line. The label ("T01" when empty) sits above the box.
void text_zeichnen(const aussehen& a, const rahmen_aussehen& r, std::int32_t rahmenbreite,
                   std::int32_t rahmenhoehe, double x, double y, double element_x,
                   double element_y, double ecke_x, double ecke_y, const TTextzeilen& text);

// The chords between vertices 1 .. `anzahl` (at most 600) that `sehne_zeichnen` lets
// through, in list order; for an implicit curve (`kurvenart` 30) small background-filled
// circles at vertex 1 and vertex `anzahl`, whatever their flags. The label ("K01" when
// empty) is placed by vertex 1, also when the curve has no vertices. `erster_punkt` is
// accepted and not used.
void kurvenzug_zeichnen(const aussehen& a, const TKurvenpunkte& punkte,
                        const TKurvengueltig& gueltig, std::int32_t erster_punkt,
                        std::int32_t anzahl, std::int32_t kurvenart);

// The frame (the pen of `a`), the line from the attachment point to the vertex and
// `winkel` (radians, the value to show) in degrees; label "W01" when empty.
void winkelanzeige_zeichnen(const aussehen& a, const rahmen_aussehen& r,
                            std::int32_t rahmenradius, double x, double y, double scheitel_x,
                            double scheitel_y, double anschluss_x, double anschluss_y,
                            double winkel);

// The frame (the pen of `a`), a line from each attachment point to its measured point and
// `laenge`; label "D01" when empty.
void laengenanzeige_zeichnen(const aussehen& a, const rahmen_aussehen& r,
                             std::int32_t rahmenradius, double x, double y, double x1,
                             double y1, double x2, double y2, double anschluss1_x,
                             double anschluss1_y, double anschluss2_x, double anschluss2_y,
                             double laenge);

// The ray (`strahl_zeichnen`) from (x1, y1) through (x2, y2); with `winkel_sichtbar` a grey
// arc of radius 160 bitmap pixels around (x1, y1) between the ray and the reference line
// with midpoint (linienmitte_x, linienmitte_y) (`winkelbogen_waehlen`), and `winkel` in
// degrees beside the vertex. `richtungsumkehr` and `merker` are accepted and not used.
void winkelstrahl_zeichnen(const aussehen& a, bool richtungsumkehr, bool merker, double x1,
                           double y1, double x2, double y2, double linienmitte_x,
                           double linienmitte_y, double steigung, double achsenabschnitt,
                           double winkel, bool winkel_sichtbar);

// The same with the line (`gerade_zeichnen`) through both points.
void winkelgerade_zeichnen(const aussehen& a, double x1, double y1, double x2, double y2,
                           double linienmitte_x, double linienmitte_y, double steigung,
                           double achsenabschnitt, double winkel, bool winkel_sichtbar);

}  // namespace zirko
