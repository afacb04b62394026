#pragma once
// Which object lies under the pointer: one hit test per object list.
//
// Each test takes the pointer in drawing-bitmap pixels (a = 4 x (X + scroll_x),
// b = 4 x (Y + bild_hoehe - scroll_y) for a paint-box position X, Y) and returns the index
// of the first usable object of its list that lies close enough, or -1. Usable means
// `aktiv` and `definiert` (text boxes and displays: `sichtbar` and `definiert`); later
// objects are never looked at after a hit. Distances are computed in double, so objects far
// outside the bitmap and sizes read from scene files cannot overflow.
//
// On a hit a test also tells which paint-box cursor fits (`treffer_zeiger()`): 22 when the
// active tool can take the object, 26 when it cannot (or no pick is meant), 18 when the
// object can be dragged. The tests change no object.
#include <cstdint>

namespace zirko {

// Entries of the cursor table the hit tests choose from.
inline constexpr std::int32_t zeiger_nehmbar = 22;
inline constexpr std::int32_t zeiger_nicht_nehmbar = 26;
inline constexpr std::int32_t zeiger_ziehbar = 18;

// The paint-box cursor the last hit asked for; -1 when no test has hit since it was reset.
// The pointer-move handler resets it, runs the tests and then shows it.
std::int32_t& treffer_zeiger();

// Drawing-bitmap position of a paint-box position (the hit tests' a and b).
std::int32_t treffer_a(std::int32_t x);
std::int32_t treffer_b(std::int32_t y);

std::int32_t punkt_unter_maus(std::int32_t a, std::int32_t b);
std::int32_t mittelpunkt_unter_maus(std::int32_t a, std::int32_t b);
std::int32_t lotfusspunkt_unter_maus(std::int32_t a, std::int32_t b);
std::int32_t schnittpunkt_unter_maus(std::int32_t a, std::int32_t b);
std::int32_t spiegelpunkt_unter_maus(std::int32_t a, std::int32_t b);
std::int32_t strecke_unter_maus(std::int32_t a, std::int32_t b);
std::int32_t strahl_unter_maus(std::int32_t a, std::int32_t b);
std::int32_t gerade_unter_maus(std::int32_t a, std::int32_t b);
std::int32_t mittelsenkrechte_unter_maus(std::int32_t a, std::int32_t b);
std::int32_t lotstrecke_unter_maus(std::int32_t a, std::int32_t b);
std::int32_t lotgerade_unter_maus(std::int32_t a, std::int32_t b);
std::int32_t winkelhalbierende1_unter_maus(std::int32_t a, std::int32_t b);
std::int32_t winkelhalbierende2_unter_maus(std::int32_t a, std::int32_t b);
std::int32_t senkrechte_unter_maus(std::int32_t a, std::int32_t b);
std::int32_t parallele_unter_maus(std::int32_t a, std::int32_t b);
std::int32_t kreis_unter_maus(std::int32_t a, std::int32_t b);
std::int32_t kurve_unter_maus(std::int32_t a, std::int32_t b);
std::int32_t textelement_unter_maus(std::int32_t a, std::int32_t b);
std::int32_t winkelanzeige_unter_maus(std::int32_t a, std::int32_t b);
std::int32_t laengenanzeige_unter_maus(std::int32_t a, std::int32_t b);
std::int32_t winkelstrahl_unter_maus(std::int32_t a, std::int32_t b);
std::int32_t winkelgerade_unter_maus(std::int32_t a, std::int32_t b);

// --- The rules, for tests -----------------------------------------------------------------
// (c, d), (g, h), (l, m), (cx, cy), (px, py), (p, q) are bitmap positions.
bool punkt_nahe(double a, double b, double c, double d);
// The line through (g, h) and (l, m) by its vertical or horizontal distance.
bool linie_nahe(double a, double b, double g, double h, double l, double m);
// The bounding box of the two ends grown by 10.
bool in_streckenbox(double a, double b, double g, double h, double l, double m);
// The side of the ray's start it runs to, judged by x alone.
bool auf_strahlseite(double a, double g, double l);
// A circle of radius r (bitmap pixels) around (cx, cy) by four axis distances.
bool kreis_nahe(double a, double b, double cx, double cy, double r);

}  // namespace zirko
