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
//
// Each kind's test is a column of its pointer row (konstruktion.h), written beside the
// kind's steps from the loop and the rules below.
#include <cstddef>
#include <cstdint>

#include "geometry/mainwindow/zeiger/konstruktion.h"
#include "geometry/mainwindow/zeiger/zustand.h"
#include "geometry/objects/koordinaten.h"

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

// The hit test of the kind with this list number.
std::int32_t unter_maus(std::size_t listennummer, std::int32_t x, std::int32_t y);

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
// Box of width w and height h (bitmap pixels) with its top-left corner at world (x, y).
bool in_box(double a, double b, double x, double y, double w, double h);

// --- What the kinds' tests are made of ---------------------------------------------------
namespace treffer {

using zeigerwahl = std::int32_t (*)();

// A tool that is on, or the binding mode, takes a straight line.
bool nimmt_linien();

std::int32_t zeiger_wenn(bool nehmbar);
// The cursors most kinds ask for: a point, a straight line, a straight line the
// perpendicular tool also takes, and a box to drag.
std::int32_t punkt_zeiger();
std::int32_t linien_zeiger();
std::int32_t linien_oder_senkrechte_zeiger();
std::int32_t zieh_zeiger();

template <class T>
bool aktiv_definiert(const T& o) {
  return o.aktiv() && o.definiert();
}
template <class T>
bool sichtbar_definiert(const T& o) {
  return o.sichtbar() && o.definiert();
}

// The loop every test shares: the first usable object that passes `nahe` wins and asks for
// the cursor `zeiger()`.
template <class T, class Brauchbar, class Nahe>
std::int32_t suchen(Brauchbar brauchbar_, Nahe nahe, zeigerwahl zeiger) {
  const auto& liste = konstruktion().*(objektart_angaben<T>::liste);
  for (std::size_t i = 0; i < liste.size(); ++i) {
    const T& o = *liste[i];
    if (!brauchbar_(o)) continue;
    if (!nahe(o)) continue;
    treffer_zeiger() = zeiger();
    return static_cast<std::int32_t>(i);
  }
  return -1;
}

template <class T>
std::int32_t punkt_suchen(double a, double b, zeigerwahl zeiger) {
  return suchen<T>(
      aktiv_definiert<T>,
      [&](const T& o) { return punkt_nahe(a, b, bild_x(o.x()), bild_y(o.y())); }, zeiger);
}

// How much of the line through its two points an object covers.
enum class linienregel { ganz, strecke, strahl };

template <class T>
std::int32_t linie_suchen(double a, double b, linienregel regel, zeigerwahl zeiger) {
  return suchen<T>(
      aktiv_definiert<T>,
      [&](const T& o) {
        const double g = bild_x(o.x1()), h = bild_y(o.y1());
        const double l = bild_x(o.x2()), m = bild_y(o.y2());
        if (!linie_nahe(a, b, g, h, l, m)) return false;
        if (regel == linienregel::strecke) return in_streckenbox(a, b, g, h, l, m);
        if (regel == linienregel::strahl) return auf_strahlseite(a, g, l);
        return true;
      },
      zeiger);
}

// The hit tests of the straight kinds, by their rule and cursor, as row columns.
template <class T, linienregel regel, zeigerwahl zeiger>
std::int32_t linie_unter_maus(std::int32_t a, std::int32_t b) {
  return linie_suchen<T>(a, b, regel, zeiger);
}
template <class T, zeigerwahl zeiger>
std::int32_t punkt_unter_maus(std::int32_t a, std::int32_t b) {
  return punkt_suchen<T>(a, b, zeiger);
}

// A display is hit on the square of eight times its frame radius (bitmap pixels) from its
// top-left corner, and is dragged.
template <class T>
std::int32_t anzeige_unter_maus(std::int32_t a, std::int32_t b) {
  return suchen<T>(
      sichtbar_definiert<T>,
      [&](const T& o) {
        const double seite = 8.0 * o.rahmenradius();
        return in_box(a, b, o.x(), o.y(), seite, seite);
      },
      zieh_zeiger);
}

}  // namespace treffer

}  // namespace zirko
