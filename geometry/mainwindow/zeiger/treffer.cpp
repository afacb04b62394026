#include "geometry/mainwindow/zeiger/treffer.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/mainwindow/zeiger/zustand.h"
#include "geometry/objects/konstruktion.h"
#include "geometry/objects/koordinaten.h"
#include "geometry/objects/kreis.h"
#include "geometry/objects/kurve.h"
#include "geometry/objects/laengenelement.h"
#include "geometry/objects/lotfusspunkt.h"
#include "geometry/objects/lotgerade.h"
#include "geometry/objects/lotstrecke.h"
#include "geometry/objects/mittelpunkt.h"
#include "geometry/objects/mittelsenkrechte.h"
#include "geometry/objects/parallele.h"
#include "geometry/objects/punkt.h"
#include "geometry/objects/schnittpunkt.h"
#include "geometry/objects/senkrechte.h"
#include "geometry/objects/spiegelpunkt.h"
#include "geometry/objects/strecke.h"
#include "geometry/objects/textelement.h"
#include "geometry/objects/winkelelement.h"
#include "geometry/objects/winkelgerade.h"
#include "geometry/objects/winkelhalbierende1.h"
#include "geometry/objects/winkelhalbierende2.h"
#include "geometry/objects/winkelstrahl.h"

namespace zirko {

namespace {

constexpr double punkt_abstand = 32;
constexpr double kurven_abstand = 48;
constexpr double box_zugabe = 10;
constexpr double kein_abstand = 1000000;

std::int32_t zeiger_speicher = -1;

bool eines_an(std::initializer_list<werkzeug> werkzeuge) {
  for (const werkzeug w : werkzeuge)
    if (werkzeug_flag(w)) return true;
  return false;
}

// The tools that can take a point ...
bool werkzeug_nimmt_punkte() {
  using enum werkzeug;
  return eines_an({strecke, strahl, gerade, mittelsenkrechte, mittelpunkt, lotstrecke, lotgerade,
                   parallele, kreis, spiegelpunkt, winkelstrahl, winkelgerade, text,
                   laengenanzeige});
}

// ... and those (with the binding mode) that can take a straight line.
bool werkzeug_nimmt_linien() {
  using enum werkzeug;
  return eines_an({lotstrecke, lotgerade, schnittpunkt, winkelhalbierende1, winkelhalbierende2,
                   parallele, winkelstrahl, winkelgerade, spiegelpunkt, text, winkelanzeige}) ||
         einstellungen().binden_modus;
}

bool winkelhalbierenden_werkzeug() {
  return eines_an({werkzeug::winkelhalbierende1, werkzeug::winkelhalbierende2});
}

std::int32_t zeiger_wenn(bool nehmbar) { return nehmbar ? zeiger_nehmbar : zeiger_nicht_nehmbar; }

// The loop every test shares: the first usable object that passes `nahe` wins and asks for
// the cursor `zeiger()`.
template <class T, class Brauchbar, class Nahe, class Zeiger>
std::int32_t suchen(Brauchbar brauchbar_, Nahe nahe, Zeiger zeiger) {
  const auto& liste = konstruktion().*(objektart_angaben<T>::liste);
  for (std::size_t i = 0; i < liste.size(); ++i) {
    const T& o = *liste[i];
    if (!brauchbar_(o)) continue;
    if (!nahe(o)) continue;
    zeiger_speicher = zeiger();
    return static_cast<std::int32_t>(i);
  }
  return -1;
}

template <class T>
bool aktiv_definiert(const T& o) {
  return o.aktiv() && o.definiert();
}
template <class T>
bool sichtbar_definiert(const T& o) {
  return o.sichtbar() && o.definiert();
}

template <class T, class Zeiger>
std::int32_t punkt_suchen(double a, double b, Zeiger zeiger) {
  return suchen<T>(aktiv_definiert<T>,
                   [&](const T& o) { return punkt_nahe(a, b, bild_x(o.x()), bild_y(o.y())); },
                   zeiger);
}

enum class linienregel { ganz, strecke, strahl };

template <class T, class Zeiger>
std::int32_t linie_suchen(double a, double b, linienregel regel, Zeiger zeiger) {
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

// Box of width w and height h (bitmap pixels) with its top-left corner at world (x, y).
bool in_box(double a, double b, double x, double y, double w, double h) {
  const double p = bild_x(x), q = bild_y(y);
  return p <= a && a <= p + w && q <= b && b <= q + h;
}

auto linien_zeiger = [] { return zeiger_wenn(werkzeug_nimmt_linien()); };
auto linien_oder_senkrechte_zeiger = [] {
  return zeiger_wenn(werkzeug_nimmt_linien() || werkzeug_flag(werkzeug::senkrechte));
};
auto punkt_zeiger = [] { return zeiger_wenn(werkzeug_nimmt_punkte()); };
auto zieh_zeiger = [] { return zeiger_ziehbar; };

}  // namespace

std::int32_t& treffer_zeiger() { return zeiger_speicher; }

std::int32_t treffer_a(std::int32_t x) {
  const std::int64_t v = std::int64_t{ueberabtastung} * (std::int64_t{x} + ansicht().scroll_x);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

std::int32_t treffer_b(std::int32_t y) {
  const ansicht_zustand& an = ansicht();
  const std::int64_t v =
      std::int64_t{ueberabtastung} * (std::int64_t{y} + an.bild_hoehe - an.scroll_y);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

// --- Rules ---------------------------------------------------------------------------------

bool punkt_nahe(double a, double b, double c, double d) {
  return std::hypot(a - c, b - d) <= punkt_abstand;
}

bool linie_nahe(double a, double b, double g, double h, double l, double m) {
  double dx = l - g, dy = m - h;
  if (dx == 0) dx = 1e-6;
  if (dy == 0) dy = 1e-6;
  const double senkrecht = std::fabs((a - g) * dy / dx + h - b);
  const double waagrecht = std::fabs((b - h) * dx / dy + g - a);
  return senkrecht <= punkt_abstand || waagrecht <= punkt_abstand;
}

bool in_streckenbox(double a, double b, double g, double h, double l, double m) {
  return std::fabs(a - (g + l) / 2) - std::fabs(l - g) / 2 <= box_zugabe &&
         std::fabs(b - (h + m) / 2) - std::fabs(m - h) / 2 <= box_zugabe;
}

bool auf_strahlseite(double a, double g, double l) { return g < l ? a >= g : a <= g; }

bool kreis_nahe(double a, double b, double cx, double cy, double r) {
  double oben = kein_abstand, unten = kein_abstand, rechts = kein_abstand, links = kein_abstand;
  const double e = r * r - (a - cx) * (a - cx);
  if (e >= 0) {
    oben = std::fabs(cy + std::sqrt(e) - b);
    unten = std::fabs(cy - std::sqrt(e) - b);
  }
  const double f = r * r - (b - cy) * (b - cy);
  if (f >= 0) {
    rechts = std::fabs(cx + std::sqrt(f) - a);
    links = std::fabs(cx - std::sqrt(f) - a);
  }
  return std::min({oben, unten, rechts, links}) <= punkt_abstand;
}

// --- The 22 tests ---------------------------------------------------------------------------

std::int32_t punkt_unter_maus(std::int32_t a, std::int32_t b) {
  // Free points left of or above the bitmap cannot be hit.
  return suchen<TPunkt>(
      aktiv_definiert<TPunkt>,
      [&](const TPunkt& o) {
        const double c = bild_x(o.x()), d = bild_y(o.y());
        return c >= 0 && d >= 0 && punkt_nahe(a, b, c, d);
      },
      [] {
        if (werkzeug_nimmt_punkte()) return zeiger_nehmbar;
        if (winkelhalbierenden_werkzeug() || zeichenaktion_aktiv()) return zeiger_nicht_nehmbar;
        return zeiger_ziehbar;
      });
}

std::int32_t mittelpunkt_unter_maus(std::int32_t a, std::int32_t b) {
  return punkt_suchen<TMittelpunkt>(a, b, punkt_zeiger);
}
std::int32_t schnittpunkt_unter_maus(std::int32_t a, std::int32_t b) {
  return punkt_suchen<TSchnittpunkt>(a, b, punkt_zeiger);
}
std::int32_t spiegelpunkt_unter_maus(std::int32_t a, std::int32_t b) {
  return punkt_suchen<TSpiegelpunkt>(a, b, punkt_zeiger);
}
std::int32_t lotfusspunkt_unter_maus(std::int32_t a, std::int32_t b) {
  return punkt_suchen<TLotfusspunkt>(
      a, b, [] { return zeiger_wenn(werkzeug_nimmt_punkte() || winkelhalbierenden_werkzeug()); });
}

std::int32_t strecke_unter_maus(std::int32_t a, std::int32_t b) {
  return linie_suchen<TStrecke>(a, b, linienregel::strecke, linien_zeiger);
}
std::int32_t strahl_unter_maus(std::int32_t a, std::int32_t b) {
  return linie_suchen<TStrahl>(a, b, linienregel::strahl, linien_zeiger);
}
std::int32_t gerade_unter_maus(std::int32_t a, std::int32_t b) {
  return linie_suchen<TGerade>(a, b, linienregel::ganz, linien_zeiger);
}
std::int32_t mittelsenkrechte_unter_maus(std::int32_t a, std::int32_t b) {
  return linie_suchen<TMittelsenkrechte>(a, b, linienregel::ganz, linien_zeiger);
}
std::int32_t lotstrecke_unter_maus(std::int32_t a, std::int32_t b) {
  return linie_suchen<TLotStrecke>(a, b, linienregel::strecke, linien_zeiger);
}
std::int32_t lotgerade_unter_maus(std::int32_t a, std::int32_t b) {
  return linie_suchen<TLotgerade>(a, b, linienregel::ganz, linien_zeiger);
}
std::int32_t winkelhalbierende1_unter_maus(std::int32_t a, std::int32_t b) {
  // Drawn as a ray, but hit along its whole line.
  return linie_suchen<TWinkelhalbierende1>(a, b, linienregel::ganz, linien_zeiger);
}
std::int32_t winkelhalbierende2_unter_maus(std::int32_t a, std::int32_t b) {
  return linie_suchen<TWinkelhalbierende2>(a, b, linienregel::ganz, linien_zeiger);
}
std::int32_t senkrechte_unter_maus(std::int32_t a, std::int32_t b) {
  return linie_suchen<TSenkrechte>(a, b, linienregel::ganz, linien_oder_senkrechte_zeiger);
}
std::int32_t parallele_unter_maus(std::int32_t a, std::int32_t b) {
  return linie_suchen<TParallele>(a, b, linienregel::ganz, linien_oder_senkrechte_zeiger);
}
std::int32_t winkelstrahl_unter_maus(std::int32_t a, std::int32_t b) {
  return linie_suchen<TWinkelstrahl>(a, b, linienregel::strahl, linien_oder_senkrechte_zeiger);
}
std::int32_t winkelgerade_unter_maus(std::int32_t a, std::int32_t b) {
  return linie_suchen<TWinkelgerade>(a, b, linienregel::ganz, linien_oder_senkrechte_zeiger);
}

std::int32_t kreis_unter_maus(std::int32_t a, std::int32_t b) {
  return suchen<TKreis>(
      aktiv_definiert<TKreis>,
      [&](const TKreis& o) {
        const double cx = bild_x(o.x1()), cy = bild_y(o.y1());
        double r;
        if (o.fester_radius()) {
          const ansicht_zustand& an = ansicht();
          r = (std::trunc(o.radius() * an.massstab_x + 0.5) +
               std::trunc(o.radius() * an.massstab_y + 0.5)) /
              2;
        } else {
          r = std::hypot(bild_x(o.x2()) - cx, bild_y(o.y2()) - cy);
        }
        return kreis_nahe(a, b, cx, cy, r);
      },
      [] {
        return zeiger_wenn(werkzeug_flag(werkzeug::schnittpunkt) || einstellungen().binden_modus);
      });
}

std::int32_t kurve_unter_maus(std::int32_t a, std::int32_t b) {
  return suchen<TKurve>(
      aktiv_definiert<TKurve>,
      [&](const TKurve& o) {
        // Every tenth vertex from the first, then the last; a stored count beyond the
        // array is read as the full array.
        const std::int32_t n = std::min(o.anzahl(), kurvenpunkte_max);
        if (n < 1) return false;
        const TKurvenpunkte& p = o.punkte();
        auto nahe = [&](std::int32_t k) {
          return std::hypot(a - bild_x(p.nr(k).x), b - bild_y(p.nr(k).y)) <= kurven_abstand;
        };
        for (std::int32_t k = 1; k <= n; k += 10)
          if (nahe(k)) return true;
        return nahe(n);
      },
      [] {
        return zeiger_wenn(eines_an({werkzeug::schnittpunkt, werkzeug::spiegelpunkt}) ||
                           einstellungen().binden_modus);
      });
}

std::int32_t textelement_unter_maus(std::int32_t a, std::int32_t b) {
  return suchen<TTextelement>(
      sichtbar_definiert<TTextelement>,
      [&](const TTextelement& o) {
        return in_box(a, b, o.x(), o.y(), 4.0 * o.rahmenbreite(), 4.0 * o.rahmenhoehe());
      },
      zieh_zeiger);
}
std::int32_t winkelanzeige_unter_maus(std::int32_t a, std::int32_t b) {
  return suchen<TWinkelelement>(
      sichtbar_definiert<TWinkelelement>,
      [&](const TWinkelelement& o) {
        const double seite = 8.0 * o.rahmenradius();
        return in_box(a, b, o.x(), o.y(), seite, seite);
      },
      zieh_zeiger);
}
std::int32_t laengenanzeige_unter_maus(std::int32_t a, std::int32_t b) {
  return suchen<TLaengenelement>(
      sichtbar_definiert<TLaengenelement>,
      [&](const TLaengenelement& o) {
        const double seite = 8.0 * o.rahmenradius();
        return in_box(a, b, o.x(), o.y(), seite, seite);
      },
      zieh_zeiger);
}

}  // namespace zirko
