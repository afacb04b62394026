// The curve sampler: term preparation, root search, sampling, chaining, gaps and slopes.
#include "geometry/objects/kurve_abtasten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>

#include "common/kern/term.h"

namespace zirko {
namespace {

constexpr double dialog_schritt = 20.0 / 601;

// Counts the calls the sampler makes of the real evaluator.
struct ZaehlenderAuswerter : kurven_auswerter {
  term_kurven_auswerter echt;
  int uebersetzt = 0, ausgewertet = 0;
  bool uebersetzen(const std::string& text, double x, int& pos) override {
    ++uebersetzt;
    return echt.uebersetzen(text, x, pos);
  }
  bool auswerten(double y, double& wert) override {
    ++ausgewertet;
    return echt.auswerten(y, wert);
  }
};

// F as a C++ function of x and y; the text is ignored.
struct NativerAuswerter : kurven_auswerter {
  std::function<double(double, double)> f;
  double x = 0;
  explicit NativerAuswerter(std::function<double(double, double)> g) : f(std::move(g)) {}
  bool uebersetzen(const std::string&, double x_wert, int&) override {
    x = x_wert;
    return true;
  }
  bool auswerten(double y, double& wert) override {
    wert = f(x, y);
    return true;
  }
};

abtast_ergebnis abtasten(const std::string& term, double von = -10, double bis = 10,
                         double schritt = dialog_schritt, double ymin = -5, double ymax = 5) {
  const bogenmass_sicherung rad(true);
  term_kurven_auswerter a;
  return kurve_abtasten(kurventerm_vorbereiten(term), von, bis, schritt, ymin, ymax, a);
}

// --- Term preparation and pasting -----------------------------------------------------------

struct Einsetzen {
  const char* term;
  double x;
  const char* text;
};

TEST(KurveAbtasten, SetztDenXWertNurFuerDieVariablenEin) {
  const Einsetzen faelle[] = {
      {"x-y", 1, "(1.00000)-x"},
      {"X - Y", -2.5, "(-2.50000)-x"},
      {"x-2", 3, "x-2"},                               // no y: solved for x
      {"exp(x)-y", 1, "exp((1.00000))-x"},             // the x of EXP stays
      {"hypsin(x)-y", 1, "hypsin((1.00000))-x"},       // the y of HYPSIN stays
      {"HYPCOSEC(x)-y", 1, "hypcosec((1.00000))-x"},
      {"2x-y", 1, "2*(1.00000)-x"},                    // implicit product after a digit
      {"(x+1)x-y", 1, "((1.00000)+1)*(1.00000)-x"},    // and after ")"
      {"xy-1", 1, "(1.00000)x-1"},
      {"sinx-y", 1, "sin(1.00000)-x"},
      {"exp(y)-x", 2, "exp(x)-(2.00000)"},
      {"x-y", -1234.5, "(-1234.5000)-x"},              // the number is cut to 10 characters
  };
  for (const Einsetzen& f : faelle)
    EXPECT_EQ(kurventerm_einsetzen(kurventerm_vorbereiten(f.term), f.x), f.text) << f.term;
  EXPECT_TRUE(kurventerm_vorbereiten("exp(x)").vertauscht);
  EXPECT_FALSE(kurventerm_vorbereiten("hypsin(x)-y").vertauscht);
}

// --- Root search ----------------------------------------------------------------------------

// The fault's place in the term as typed: blanks, capitals and the pasted x values of the
// parsed text do not shift it; an empty term is at fault at once.
TEST(KurveAbtasten, FehlerstelleImGetipptenTerm) {
  struct fall {
    const char* term;
    int stelle;
  } faelle[] = {
      {"x^2+y^2-4", 0}, {"exp(x)-y", 0}, {"x", 0},   {"", 1},         {"   ", 1},
      {"?", 1},         {"x+*y", 3},      {"x+", 3}, {"x + * y", 5},  {"xx+y*)", 6},
      {"2x+3y+*1", 7},  {"x*x*x*x+y+)", 11},
  };
  for (const fall& f : faelle) EXPECT_EQ(kurventerm_fehlerstelle(f.term), f.stelle) << f.term;
}

TEST(KurveAbtasten, NullstellenDesKreisesUndKeineAusserhalb) {
  auto kreis = [](double x) {
    return [x](double y, double& w) {
      w = x * x + y * y - 4;
      return true;
    };
  };
  const nullstellen_ergebnis innen = nullstellen_suchen(kreis(0), -5, 5);
  ASSERT_EQ(innen.anzahl, 2);
  EXPECT_NEAR(innen.wurzeln[0], -2, 0.001);
  EXPECT_NEAR(innen.wurzeln[1], 2, 0.001);
  EXPECT_EQ(nullstellen_suchen(kreis(2.5), -5, 5).anzahl, 0);
}

TEST(KurveAbtasten, HoechstensAchtNullstellenDieUntersten) {
  const nullstellen_ergebnis e = nullstellen_suchen(
      [](double y, double& w) {
        w = std::sin(5 * y);
        return true;
      },
      -5, 5);
  ASSERT_EQ(e.anzahl, 8);
  EXPECT_EQ(e.fehlgeschlagen, 0);
  for (int i = 0; i < 8; ++i)  // the lowest root in the window is -7 pi / 5
    EXPECT_NEAR(e.wurzeln[static_cast<std::size_t>(i)], (i - 7) * std::numbers::pi / 5, 0.001);
}

// NaN, infinities and values above 1e30 are failed evaluations: no candidate comes of them,
// and a refinement that meets one fails.
TEST(KurveAbtasten, UnbrauchbareWerteZaehlenAlsFehlschlag) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double werte[] = {nan, std::numeric_limits<double>::infinity(), 1e31};
  for (double schlecht : werte) {
    const nullstellen_ergebnis e = nullstellen_suchen(
        [schlecht](double y, double& w) {
          w = y < 0 ? -1 : schlecht;
          return true;
        },
        -5, 5);
    EXPECT_EQ(e.anzahl + e.fehlgeschlagen, 0) << schlecht;
  }
}

// A refinement that fails (here it runs into NaN) makes every vertex of its x invalid at
// y = 1e6; the other x keep their roots.
TEST(KurveAbtasten, FehlgeschlageneVerfeinerungMachtDasXUngueltig) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  NativerAuswerter a([nan](double x, double y) {
    if (x < 0 || y < -2) return y + 3;
    return y < 0.45 ? -1.0 : y < 0.6 ? 1.0 : nan;
  });
  const abtast_ergebnis e = kurve_abtasten(kurventerm{"#", false}, -1, 1, 0.5, -5, 5, a);
  ASSERT_EQ(e.status, abtast_status::ok);
  int gut = 0, schlecht = 0;
  for (std::int32_t i = 1; i <= e.anzahl; ++i) {
    const TKurvenpunkt& p = e.punkte.nr(i);
    if (p.x < 0) {
      EXPECT_NEAR(p.y, -3, 0.001);
      ++gut;
    } else {
      EXPECT_EQ(p.y, 1e6);
      EXPECT_FALSE(e.gueltig.nr(i));
      ++schlecht;
    }
  }
  EXPECT_EQ(gut, 2);
  EXPECT_GE(schlecht, 3);
}

// --- Sampling -------------------------------------------------------------------------------

TEST(KurveAbtasten, DiagonaleAlsEineKette) {
  const abtast_ergebnis e = abtasten("x-y");
  ASSERT_EQ(e.status, abtast_status::ok);
  ASSERT_GT(e.anzahl, 250);
  for (std::int32_t i = 1; i <= e.anzahl; ++i) {
    const TKurvenpunkt& p = e.punkte.nr(i);
    EXPECT_LE(std::fabs(p.x), 5.1);
    EXPECT_NEAR(p.y, p.x, 0.001);
    EXPECT_TRUE(e.gueltig.nr(i)) << i;
    if (i > 1) {
      EXPECT_GT(p.x, e.punkte.nr(i - 1).x);
    }
  }
  EXPECT_EQ(e.uebersetzungen, 602);
  EXPECT_EQ(e.punkte.nr(e.anzahl + 1), TKurvenpunkt{});
}

TEST(KurveAbtasten, OhneYWirdNachXAufgeloest) {
  const abtast_ergebnis e = abtasten("x-2");
  ASSERT_EQ(e.anzahl, 600);
  for (std::int32_t i = 1; i <= 600; ++i) EXPECT_NEAR(e.punkte.nr(i).x, 2, 0.001);
  EXPECT_NEAR(e.punkte.nr(1).y, -10, 1e-9);
}

TEST(KurveAbtasten, KreisMitOberemUndUnteremBogen) {
  const abtast_ergebnis e = abtasten("x^2+y^2-4");
  ASSERT_EQ(e.status, abtast_status::ok);
  int oben = 0, unten = 0, luecken = 0;
  for (std::int32_t i = 1; i <= e.anzahl; ++i) {
    const TKurvenpunkt& p = e.punkte.nr(i);
    EXPECT_LE(std::fabs(p.x), 2);
    EXPECT_NEAR(std::hypot(p.x, p.y), 2, 0.01);
    (p.y > 0 ? oben : unten)++;
    if (i < e.anzahl && !e.gueltig.nr(i)) ++luecken;
  }
  EXPECT_EQ(oben, unten);
  EXPECT_GT(oben, 100);
  EXPECT_LE(luecken, 1);  // the halves are joined where they meet
}

TEST(KurveAbtasten, AchtWurzelnJeXFuellenDieKurve) {
  const abtast_ergebnis e = abtasten("sin(5*y)");
  ASSERT_EQ(e.anzahl, 600);
  EXPECT_EQ(e.uebersetzungen, 75);
}

TEST(KurveAbtasten, FunktionsnamenUeberlebenDasEinsetzen) {
  struct Fall {
    const char* term;
    double (*f)(double);
  };
  const Fall faelle[] = {{"exp(x)-y", [](double x) { return std::exp(x); }},
                         {"hypsin(x)-y", [](double x) { return std::sinh(x); }},
                         {"sinx-y", [](double x) { return std::sin(x); }},
                         {"xy-1", [](double x) { return 1 / x; }}};
  for (const Fall& f : faelle) {
    const abtast_ergebnis e = abtasten(f.term);
    ASSERT_EQ(e.status, abtast_status::ok) << f.term;
    ASSERT_GT(e.anzahl, 100) << f.term;
    for (std::int32_t i = 1; i <= e.anzahl; ++i)
      EXPECT_NEAR(e.punkte.nr(i).y, f.f(e.punkte.nr(i).x), 0.002) << f.term << " " << i;
  }
  const abtast_ergebnis e = abtasten("exp(x)-y");
  for (std::int32_t i = 1; i <= e.anzahl; ++i) EXPECT_LE(e.punkte.nr(i).x, std::log(5.0) + 0.04);
}

TEST(KurveAbtasten, ImpliziteProdukteWieImRechner) {
  const std::pair<const char*, const char*> paare[] = {{"2x-y", "2*x-y"},
                                                       {"3.5x-y", "3.5*x-y"},
                                                       {"(x+1)x-y", "(x+1)*x-y"}};
  for (const auto& [kurz, lang] : paare) {
    const abtast_ergebnis a = abtasten(kurz);
    const abtast_ergebnis b = abtasten(lang);
    ASSERT_EQ(a.status, abtast_status::ok) << kurz;
    EXPECT_GT(a.anzahl, 10) << kurz;
    EXPECT_EQ(a.anzahl, b.anzahl) << kurz;
    EXPECT_EQ(a.punkte, b.punkte) << kurz;
  }
  for (const char* falsch : {"x(x+1)-y", "xx-y"})
    EXPECT_EQ(abtasten(falsch).status, abtast_status::syntaxfehler) << falsch;
}

TEST(KurveAbtasten, SyntaxfehlerMitPosition) {
  const abtast_ergebnis e = abtasten("x+");
  EXPECT_EQ(e.status, abtast_status::syntaxfehler);
  EXPECT_GT(e.fehlerposition, 0);
  EXPECT_EQ(e.uebersetzungen, 1);
  EXPECT_EQ(e.auswertungen, 0);
  EXPECT_EQ(e.anzahl, 0);
}

TEST(KurveAbtasten, UnmoeglicheLaeufeWerdenAbgelehnt) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Fall {
    const char* fall;
    double von, bis, schritt;
  };
  const Fall faelle[] = {{"step 0", -10, 10, 0},          {"negative step", -10, 10, -0.1},
                         {"NaN step", -10, 10, nan},      {"infinite step", -10, 10, inf},
                         {"von = bis", 1, 1, 0.1},        {"von > bis", 2, 1, 0.1},
                         {"20,000 steps", -10, 10, 0.001}, {"infinite von", -inf, 10, 0.1},
                         {"NaN bis", -10, nan, 0.1}};
  for (const Fall& f : faelle) {
    ZaehlenderAuswerter a;
    const abtast_ergebnis e =
        kurve_abtasten(kurventerm_vorbereiten("x-y"), f.von, f.bis, f.schritt, -5, 5, a);
    EXPECT_EQ(e.status, abtast_status::abgelehnt) << f.fall;
    EXPECT_EQ(a.uebersetzt + a.ausgewertet, 0) << f.fall;
  }
  // The limit is the number of steps, not the 600 vertices: the scene default runs.
  EXPECT_TRUE(abtastbereich_zulaessig(-5, 5, 0.01));
  EXPECT_TRUE(abtastbereich_zulaessig(-10, 10, 0.002));
}

// A step too small to move x ends after the counted steps.
TEST(KurveAbtasten, SchrittOhneWirkungHaengtNicht) {
  NativerAuswerter a([](double, double y) { return y - 10; });  // no root in the window
  const double inf = std::numeric_limits<double>::infinity();
  const double von = 1e20;
  const double bis = std::nextafter(std::nextafter(von, inf), inf);
  const double schritt = (bis - von) / 5000;
  ASSERT_EQ(von + schritt, von);
  const abtast_ergebnis e = kurve_abtasten(kurventerm{"#", false}, von, bis, schritt, -5, 5, a);
  EXPECT_EQ(e.status, abtast_status::ok);
  EXPECT_LE(e.uebersetzungen, 5002);
}

// The scan reuses the value at the end of a step: one evaluation per 0.1 of height.
TEST(KurveAbtasten, ScanWertetJeSchrittEinmalAus) {
  NativerAuswerter a([](double, double y) { return y - 100; });
  const abtast_ergebnis e = kurve_abtasten(kurventerm{"#", false}, 0, 0.5, 1, -5, 5, a);
  EXPECT_EQ(e.uebersetzungen, 1);
  EXPECT_NEAR(static_cast<double>(e.auswertungen), 102, 1);  // y = -5, -4.9, ..., 5.1
}

TEST(KurveAbtasten, LueckeNachQuadratAbstandGegenZehntelFensterhoehe) {
  struct Fall {
    double sprung;
    bool luecke;
  };
  // Window height 10: squared distance above 1 makes a gap (not above 10).
  for (const Fall f : {Fall{2, true}, Fall{0.9, false}}) {
    NativerAuswerter a([&](double x, double y) { return y - (x < 0 ? 0 : f.sprung); });
    const abtast_ergebnis e = kurve_abtasten(kurventerm{"#", false}, -1, 1, 0.1, -5, 5, a);
    ASSERT_EQ(e.status, abtast_status::ok);
    int falsch = 0;
    for (std::int32_t i = 1; i < e.anzahl; ++i)
      if (!e.gueltig.nr(i)) {
        ++falsch;
        EXPECT_LT(e.punkte.nr(i).x, 0);
        EXPECT_GE(e.punkte.nr(i + 1).x, 0);
      }
    EXPECT_EQ(falsch, f.luecke ? 1 : 0) << f.sprung;
  }
}

TEST(KurveAbtasten, WurzelnJenseitsVonEinerMillion) {
  // The window is far up: the root 2e6 is stored as 1e6 and flagged, -2e6 as -1e6.
  NativerAuswerter oben([](double, double y) { return y - 2e6; });
  abtast_ergebnis e = kurve_abtasten(kurventerm{"#", false}, 0, 0.5, 1, 2e6 - 1, 2e6 + 1, oben);
  ASSERT_EQ(e.anzahl, 1);
  EXPECT_EQ(e.punkte.nr(1).y, 1e6);
  EXPECT_FALSE(e.gueltig.nr(1));
  NativerAuswerter unten([](double, double y) { return y + 2e6; });
  e = kurve_abtasten(kurventerm{"#", false}, 0, 0.5, 1, -2e6 - 1, -2e6 + 1, unten);
  ASSERT_EQ(e.anzahl, 1);
  EXPECT_EQ(e.punkte.nr(1).y, -1e6);
  EXPECT_TRUE(e.gueltig.nr(1));
}

TEST(KurveAbtasten, SteigungenSenkrechterSehnen) {
  struct Fall {
    double dx, dy, steigung;
  };
  const Fall faelle[] = {{0, 1, 1e6},        {-1e-7, 1, -1e6}, {-1e-7, -1, 1e6},
                         {1e-7, -1, -1e6},   {0, 0, 7},        {2, 1, 0.5}};
  for (const Fall& f : faelle) {
    TKurvenpunkte p;
    p.nr(1) = {3, 7};
    p.nr(2) = {3 + f.dx, 7 + f.dy};
    const TKurvensteigungen s = kurvensteigungen(p, 2);
    EXPECT_EQ(s.nr(1).x, 3);
    EXPECT_DOUBLE_EQ(s.nr(1).steigung, f.steigung) << f.dx << " " << f.dy;
    EXPECT_EQ(s.nr(2).steigung, 7 + f.dy);  // the last vertex keeps its y
  }
}

}  // namespace
}  // namespace zirko
