#include "geometry/objects/kurve_abtasten.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "common/kern/term.h"
#include "common/kern/texthelfer.h"

namespace zirko {

namespace {

// Function names that contain an x or a y. Their letters are part of the name, not the
// variables; the longer name comes first where one starts with the other.
constexpr std::string_view geschuetzte_namen[] = {"exp",    "hypcosec", "hypcos", "hypsin",
                                                  "hyptan", "hypcot",   "hypsec"};

char klein(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Length of the protected name that starts at position i, or 0.
std::size_t geschuetzter_name(std::string_view text, std::size_t i) {
  for (std::string_view name : geschuetzte_namen) {
    if (text.size() - i < name.size()) continue;
    bool gleich = true;
    for (std::size_t j = 0; j < name.size() && gleich; ++j) gleich = klein(text[i + j]) == name[j];
    if (gleich) return name.size();
  }
  return 0;
}

// Walks the text and hands every character that is not part of a protected name to
// `ersetzen` (with the character before it in the text, or '\0'), which appends what
// takes its place; protected names are copied.
template <class Ersetzen>
std::string variablen_ersetzen(std::string_view text, Ersetzen ersetzen) {
  std::string aus;
  aus.reserve(text.size() + 16);
  for (std::size_t i = 0; i < text.size();) {
    if (const std::size_t n = geschuetzter_name(text, i); n > 0) {
      aus.append(text.substr(i, n));
      i += n;
      continue;
    }
    ersetzen(aus, text[i], i > 0 ? text[i - 1] : '\0');
    ++i;
  }
  return aus;
}

bool auswertung_brauchbar(double wert) { return std::fabs(wert) <= 1e30; }  // NaN fails

bool f_werten(const kurven_funktion& f, double y, double& wert) {
  return f(y, wert) && auswertung_brauchbar(wert);
}

constexpr double scan_schritt = 0.1;
constexpr double sekanten_h = 1e-4;
constexpr double toleranz = 0.001;
constexpr int verfeinerung_max = 100;

// One secant run from u; `richtung` +1 steps forward (F(u + h)), -1 backward.
// True when it settles within 100 steps; false when it does not or an evaluation fails.
bool sekante(const kurven_funktion& f, double& u, int richtung) {
  int schritte = 0;
  for (;;) {
    double f0 = 0, f1 = 0;
    if (!f_werten(f, u, f0) || !f_werten(f, u + richtung * sekanten_h, f1)) return false;
    const double neu = u - richtung * sekanten_h * f0 / (f1 - f0);
    const double d = std::fabs(std::fabs(neu) - std::fabs(u));
    u = neu;
    ++schritte;
    if (d <= toleranz) return true;
    if (schritte > verfeinerung_max) return false;
  }
}

bool nullstelle_verfeinern(const kurven_funktion& f, double kandidat, double& wurzel) {
  double u = kandidat;
  if (sekante(f, u, +1)) {
    wurzel = u;
    return true;
  }
  u = kandidat;
  if (sekante(f, u, -1)) {
    wurzel = u;
    return true;
  }
  return false;
}

double abstand_quadrat(const TKurvenpunkt& a, const TKurvenpunkt& b) {
  const double dx = a.x - b.x;
  const double dy = a.y - b.y;
  return dx * dx + dy * dy;
}

}  // namespace

// --- Term ---------------------------------------------------------------------------------

namespace {

// With `vertauschen` given, x and y are swapped or not as told instead of by the term.
kurventerm vorbereiten(std::string_view term, std::optional<bool> vertauschen) {
  std::string text = ohne_leerzeichen(klein_umlaute(term));
  if (text.size() > 200) text.resize(200);
  kurventerm k;
  k.text = variablen_ersetzen(text, [](std::string& aus, char c, char) {
    aus.push_back(klein(c) == 'y' ? '#' : c);
  });
  if (vertauschen.value_or(k.text.find('#') == std::string::npos)) {
    k.vertauscht = true;
    k.text = variablen_ersetzen(k.text, [](std::string& aus, char c, char) {
      aus.push_back(klein(c) == 'x' ? '#' : c == '#' ? 'x' : c);
    });
  }
  return k;
}

// The text the parser positions refer to: pasted, then normalised as the parser does.
std::string geparster_text(const kurventerm& k) {
  std::string t = kurventerm_einsetzen(k, 1.0);
  term_normieren(t);
  return t;
}

}  // namespace

kurventerm kurventerm_vorbereiten(std::string_view term) { return vorbereiten(term, {}); }

int kurventerm_fehlerstelle(std::string_view eingabe) {
  const kurventerm ganz = kurventerm_vorbereiten(eingabe);
  if (ganz.text.empty()) return 1;
  int position = -1, code = -1;
  if (TKnoten* baum = term_uebersetzen(kurventerm_einsetzen(ganz, 1.0), position, code)) {
    baum_freigeben(baum);
    return 0;
  }
  // Every rewrite works from left to right, so the parsed text of a typed prefix is (as
  // far as the fault is concerned) a prefix of the whole parsed text: the fault lies in
  // the shortest typed prefix whose parsed text reaches the reported position.
  for (std::size_t n = 1; n <= eingabe.size(); ++n) {
    const std::string t = geparster_text(vorbereiten(eingabe.substr(0, n), ganz.vertauscht));
    if (static_cast<int>(t.size()) >= position) return static_cast<int>(n);
  }
  // Past the end (a missing operand): as far past the typed text.
  const int ueber = position - static_cast<int>(geparster_text(ganz).size());
  return static_cast<int>(eingabe.size()) + std::max(1, ueber);
}

std::string kurventerm_einsetzen(const kurventerm& term, double x) {
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, "%.5f", x);
  std::string wert(puffer);
  if (wert.size() > 10) wert.resize(10);
  auto einsetzen = [&wert](std::string& aus, char c, char vorher) {
    if (klein(c) != 'x') {
      aus.push_back(c);
      return;
    }
    if ((vorher >= '0' && vorher <= '9') || vorher == ')') aus.push_back('*');
    aus.push_back('(');
    aus.append(wert);
    aus.push_back(')');
  };
  std::string text = variablen_ersetzen(term.text, einsetzen);
  std::replace(text.begin(), text.end(), '#', 'x');
  return text;
}

// --- Evaluator ------------------------------------------------------------------------------

bool term_kurven_auswerter::uebersetzen(const std::string& text, double, int& fehlerposition) {
  int fehlercode = -1;
  TKnoten* baum = term_uebersetzen(text, fehlerposition, fehlercode);
  programm_ = programm_uebersetzen(baum);
  baum_freigeben(baum);
  return programm_.gueltig;
}

bool term_kurven_auswerter::auswerten(double y, double& wert) {
  long double ergebnis = 0;
  int fehlersumme = 0;
  programm_auswerten(programm_, ergebnis, fehlersumme, y);
  wert = static_cast<double>(ergebnis);
  return fehlersumme == 0;
}

// --- Root search ----------------------------------------------------------------------------

nullstellen_ergebnis nullstellen_suchen(const kurven_funktion& f, double ymin, double ymax) {
  std::array<double, nullstellen_max> kandidaten{};
  int n = 0;
  double y = ymin;
  // The value at the end of one step is the value at the start of the next: F is
  // evaluated once per scan step.
  double a = 0;
  bool a_gut = f_werten(f, y, a);
  do {
    y += scan_schritt;
    double b = 0;
    const bool b_gut = f_werten(f, y, b);
    if (a_gut && b_gut && a * b <= 0) kandidaten[static_cast<std::size_t>(n++)] = y - 0.05;
    a = b;
    a_gut = b_gut;
  } while (!(y > ymax) && n < nullstellen_max);

  nullstellen_ergebnis e;
  for (int i = 0; i < n; ++i) {
    double wurzel = 0;
    if (nullstelle_verfeinern(f, kandidaten[static_cast<std::size_t>(i)], wurzel))
      e.wurzeln[static_cast<std::size_t>(e.anzahl++)] = wurzel;
    else
      ++e.fehlgeschlagen;
  }
  return e;
}

// --- Sampler --------------------------------------------------------------------------------

bool abtastbereich_zulaessig(double von, double bis, double schrittweite) {
  if (!std::isfinite(von) || !std::isfinite(bis) || !std::isfinite(schrittweite)) return false;
  if (!(schrittweite > 0) || !(von < bis)) return false;
  return (bis - von) / schrittweite <= abtast_schritte_max;
}

TKurvensteigungen kurvensteigungen(const TKurvenpunkte& punkte, std::int32_t anzahl) {
  TKurvensteigungen s;
  for (std::int32_t i = 1; i <= kurvenpunkte_max; ++i)
    s.nr(i) = {punkte.nr(i).x, punkte.nr(i).y};
  for (std::int32_t i = 2; i <= anzahl && i <= kurvenpunkte_max; ++i) {
    const double dx = punkte.nr(i).x - punkte.nr(i - 1).x;
    const double dy = punkte.nr(i).y - punkte.nr(i - 1).y;
    double& m = s.nr(i - 1).steigung;
    if (std::fabs(dx) >= 1e-6)
      m = dy / dx;
    else if (dy > 0)  // near-vertical: the sign follows the direction of the chord
      m = dx < 0 ? -1e6 : 1e6;
    else if (dy < 0)
      m = dx < 0 ? 1e6 : -1e6;
  }
  return s;
}

abtast_ergebnis kurve_abtasten(const kurventerm& term, double von, double bis,
                               double schrittweite, double welt_ymin, double welt_ymax,
                               kurven_auswerter& auswerter) {
  abtast_ergebnis e;
  if (!abtastbereich_zulaessig(von, bis, schrittweite)) {
    e.status = abtast_status::abgelehnt;
    return e;
  }
  const kurven_funktion f = [&](double y, double& wert) {
    ++e.auswertungen;
    return auswerter.auswerten(y, wert);
  };

  // x advances by repeated addition; the step count bounds the loop as well, so a step
  // too small to change x cannot keep it going.
  const auto schritte_max = static_cast<std::int64_t>((bis - von) / schrittweite) + 2;
  std::int32_t k = 0;
  double x = von;
  for (std::int64_t schritt = 0; schritt < schritte_max && x <= bis && k < kurvenpunkte_max;
       ++schritt) {
    ++e.uebersetzungen;
    if (!auswerter.uebersetzen(kurventerm_einsetzen(term, x), x, e.fehlerposition)) {
      abtast_ergebnis fehler;
      fehler.status = abtast_status::syntaxfehler;
      fehler.fehlerposition = e.fehlerposition;
      fehler.uebersetzungen = e.uebersetzungen;
      fehler.auswertungen = e.auswertungen;
      return fehler;
    }
    const nullstellen_ergebnis n = nullstellen_suchen(f, welt_ymin, welt_ymax);
    for (int i = 0; i < n.anzahl && k < kurvenpunkte_max; ++i) {
      double y = n.wurzeln[static_cast<std::size_t>(i)];
      bool gut = true;
      if (n.fehlgeschlagen > 0) {
        y = 1e6;
        gut = false;
      } else if (y > 1e6) {
        y = 1e6;
        gut = false;
      } else if (y < -1e6) {
        y = -1e6;
      }
      ++k;
      e.punkte.nr(k) = {x, y};
      e.gueltig.nr(k) = gut;
    }
    x += schrittweite;
  }
  e.anzahl = k;
  if (term.vertauscht)
    for (std::int32_t i = 1; i <= k; ++i) std::swap(e.punkte.nr(i).x, e.punkte.nr(i).y);

  // Greedy chain: vertex i+1 becomes the nearest remaining vertex to vertex i.
  for (std::int32_t i = 1; i < k; ++i)
    for (std::int32_t j = i + 2; j <= k; ++j)
      if (abstand_quadrat(e.punkte.nr(i), e.punkte.nr(i + 1)) >
          abstand_quadrat(e.punkte.nr(i), e.punkte.nr(j))) {
        std::swap(e.punkte.nr(i + 1), e.punkte.nr(j));
        std::swap(e.gueltig.nr(i + 1), e.gueltig.nr(j));
      }

  // Gaps: the squared distance against a tenth of the window height (not its square).
  const double luecke = 0.1 * (welt_ymax - welt_ymin);
  for (std::int32_t i = 1; i < k; ++i)
    if (abstand_quadrat(e.punkte.nr(i), e.punkte.nr(i + 1)) > luecke) e.gueltig.nr(i) = false;

  e.steigungen = kurvensteigungen(e.punkte, k);
  return e;
}

}  // namespace zirko
