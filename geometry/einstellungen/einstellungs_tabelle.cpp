// The settings table. The object kinds' regular records come from their rows of the kinds
// table (objektarten_tabelle.h) through `satzzeilen`; the other repeated records (text and
// display records, animation channels) from the generators below; everything else is one
// row per value. Colours are written with the suffix u so that a black 0x000000 is not
// taken for a null pointer.
#include "geometry/einstellungen/einstellungs_tabelle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "common/kern/term.h"
#include "platform/kern/ordner.h"

namespace zirko {
namespace {

constexpr double pi = std::numbers::pi;
constexpr int ganze_zeile = 0;

// The accessor of a value; a captureless lambda, so the table holds plain function
// pointers.
#define FELD(pfad) (+[](einstellungen_zustand & z) -> auto& { return z.pfad; })
// The accessor of a field of the record `satz` (a template parameter).
#define SATZFELD(feld) (+[](einstellungen_zustand & z) -> auto& { return (z.*satz).feld; })

template <class T>
class bau {
 public:
  explicit bau(einstellung<T>& e) : e_(e) {}

  bau& start(vorgabe<T> v) {
    e_.start = std::move(v);
    return *this;
  }
  bau& eingebaut(vorgabe<T> v) {
    e_.eingebaut = std::move(v);
    return *this;
  }
  bau& zwilling(einstellungs_zugriff<T> z) {
    e_.zwilling = z;
    return *this;
  }
  bau& sonder(sonderzeile s) {
    e_.sonder = s;
    return *this;
  }
  bau& paar(int untere_zeile) {
    e_.paar_zeile = untere_zeile;
    return *this;
  }
  bau& oben_offen() {
    e_.max_ausgeschlossen = true;
    return *this;
  }
  // Accepted range of a line that is kept as text.
  bau& bereich(double min, double max) {
    e_.min = min;
    e_.max = max;
    return *this;
  }
  bau& mindestbreite(int w) {
    e_.mindestbreite = w;
    return *this;
  }

  bau& flag(int zeile, vorgabe<T> v) { return linie(zeile, zeilenform::flag, 3, std::move(v)); }
  bau& ganzzahl(int zeile, int breite, double min, double max, vorgabe<T> v) {
    e_.min = min;
    e_.max = max;
    return linie(zeile, zeilenform::ganzzahl, breite, std::move(v));
  }
  bau& farbe(int zeile, vorgabe<T> v) { return linie(zeile, zeilenform::farbe, 9, std::move(v)); }
  bau& reell(int zeile, int breite, double min, double max, int stellen, vorgabe<T> v) {
    e_.min = min;
    e_.max = max;
    e_.stellen = stellen;
    return linie(zeile, zeilenform::reell, breite, std::move(v));
  }
  bau& text(int zeile, int breite, vorgabe<T> v = {}) {
    return linie(zeile, zeilenform::text, breite, std::move(v));
  }
  bau& name(int zeile, vorgabe<T> v = {}) {
    return linie(zeile, zeilenform::name, 5, std::move(v));
  }
  bau& vektor(int zeile, vorgabe<T> v) {
    return linie(zeile, zeilenform::vektor, ganze_zeile, std::move(v));
  }

 private:
  bau& linie(int zeile, zeilenform form, int breite, vorgabe<T> v) {
    e_.zeile = zeile;
    e_.form = form;
    e_.breite = breite;
    e_.zeilenvorgabe = std::move(v);
    return *this;
  }
  einstellung<T>& e_;
};

class tabelle_bau {
 public:
  // A builder refers into `zeilen`; it is used up before the next row is added.
  template <class T>
  bau<T> feld(einstellungs_zugriff<T> zugriff) {
    zeilen.emplace_back(einstellung<T>{});
    auto& e = std::get<einstellung<T>>(zeilen.back());
    e.zugriff = zugriff;
    return bau<T>(e);
  }

  std::vector<einstellungs_zeile> zeilen;
};

// --- Generators of the repeated records ------------------------------------------------

// The stored lines of the settings record `satz` of one object kind, one form per family of
// records; the kinds table (objektarten_tabelle.h) names the form and its arguments.
template <auto satz>
struct satzzeilen {
  tabelle_bau& t;

  // Six lines: saved colour, style, coordinates, auxiliary lines, label, automatic colour.
  // Every point kind shows its label and nothing else by default; only the mirror point's
  // record resets `autofarbe` among the built-ins.
  void punkt_satz(int zeile, std::int32_t stil_start, std::int32_t stil_eingebaut,
                  farbwert farbe_eingebaut, bool autofarbe_eingebaut) {
    t.feld(SATZFELD(farbe_standard))
        .start(0x000000u)
        .eingebaut(farbe_eingebaut)
        .farbe(zeile, 0x000000u)
        .zwilling(SATZFELD(farbe));
    // Style codes run to 127; 128 (filled, size 3, shape 8) is the largest a dialog can
    // give, so it is accepted as well.
    t.feld(SATZFELD(stil))
        .start(stil_start)
        .eingebaut(stil_eingebaut)
        .ganzzahl(zeile + 1, 3, 1, 128, 5);
    t.feld(SATZFELD(koordinaten_sichtbar)).eingebaut(false).flag(zeile + 2, false);
    t.feld(SATZFELD(hilfslinien_sichtbar)).eingebaut(false).flag(zeile + 3, false);
    t.feld(SATZFELD(beschriftung_sichtbar)).eingebaut(true).flag(zeile + 4, false);
    auto autofarbe = t.feld(SATZFELD(autofarbe));
    autofarbe.flag(zeile + 5, false);
    if (autofarbe_eingebaut) autofarbe.eingebaut(false);
  }

  // Five lines (six with the angle flag of rays and lines at an angle): saved colour,
  // width, style, label, [angle shown,] automatic colour.
  void linien_satz(int zeile, linien_farben f, bool autofarbe_eingebaut = false,
                   bool winkel_eingebaut = false) {
    using satz_t =
        std::remove_reference_t<decltype(std::declval<einstellungen_zustand&>().*satz)>;
    t.feld(SATZFELD(farbe_standard))
        .start(f.start)
        .eingebaut(f.eingebaut)
        .farbe(zeile, f.zeile)
        .zwilling(SATZFELD(farbe));
    t.feld(SATZFELD(breite)).eingebaut(1).ganzzahl(zeile + 1, 2, 1, 5, 1);
    t.feld(SATZFELD(stil)).eingebaut(1).ganzzahl(zeile + 2, 2, 1, 127, 1);
    t.feld(SATZFELD(beschriftung_sichtbar)).eingebaut(true).flag(zeile + 3, false);
    int naechste = zeile + 4;
    if constexpr (requires(satz_t s) { s.winkel_sichtbar; }) {
      auto winkel = t.feld(SATZFELD(winkel_sichtbar));
      winkel.flag(naechste++, false);
      if (winkel_eingebaut) winkel.eingebaut(true);
    }
    auto autofarbe = t.feld(SATZFELD(autofarbe));
    autofarbe.flag(naechste, false);
    if (autofarbe_eingebaut) autofarbe.eingebaut(false);
  }

  void von_hand(eigene_zeilen) {}
};

// Puts the kinds' rows in front of the first row of a later line, so that the table stays
// in line order (the lines of a record are consecutive, and the file is read in table
// order). No row of a kind's record reads another value, so where it stands among the
// rows without a line does not matter.
std::vector<einstellungs_zeile> einordnen(std::vector<einstellungs_zeile> zeilen,
                                          std::vector<einstellungs_zeile> arten) {
  // In line order, rows of one line (none today) in their own order. Sorted through an
  // index: the address sanitizer takes the temporary buffer of a stable sort of these rows
  // for a mismatched allocation.
  std::vector<std::size_t> folge(arten.size());
  for (std::size_t i = 0; i < folge.size(); ++i) folge[i] = i;
  std::ranges::sort(folge, {}, [&arten](std::size_t i) {
    return std::pair(zeilennummer(arten[i]), i);
  });
  std::vector<einstellungs_zeile> sortiert;
  sortiert.reserve(arten.size());
  for (std::size_t i : folge) sortiert.push_back(std::move(arten[i]));
  arten = std::move(sortiert);
  std::vector<einstellungs_zeile> alle;
  alle.reserve(zeilen.size() + arten.size());
  auto art = arten.begin();
  for (einstellungs_zeile& z : zeilen) {
    const int n = zeilennummer(z);
    while (n != 0 && art != arten.end() && zeilennummer(*art) < n) {
      alle.push_back(std::move(*art++));
    }
    alle.push_back(std::move(z));
  }
  while (art != arten.end()) alle.push_back(std::move(*art++));
  return alle;
}

// The thirteen lines text elements and both displays share: the three saved colours,
// font style, frame pen, font size and the four switches.
template <auto satz>
void anzeige_kern(tabelle_bau& t, int zeile, bool mit_startfarben) {
  // Only the text element's record has start values for its frame and background.
  const auto start = [&](farbwert f) {
    return mit_startfarben ? vorgabe<farbwert>(f) : vorgabe<farbwert>();
  };
  t.feld(SATZFELD(hintergrundfarbe_standard))
      .start(start(0xFFFFFFu))
      .eingebaut(0xFFFFFFu)
      .farbe(zeile, 0xFFFFFFu)
      .zwilling(SATZFELD(hintergrundfarbe));
  t.feld(SATZFELD(rahmenfarbe_standard))
      .start(start(0xC0C0C0u))
      .eingebaut(0xC0C0C0u)
      .farbe(zeile + 1, 0xC0C0C0u)
      .zwilling(SATZFELD(rahmenfarbe));
  t.feld(SATZFELD(schriftfarbe_standard))
      .eingebaut(0x000000u)
      .farbe(zeile + 2, 0x000000u)
      .zwilling(SATZFELD(schriftfarbe));
  t.feld(SATZFELD(fett)).eingebaut(false).flag(zeile + 3, false);
  t.feld(SATZFELD(kursiv)).eingebaut(false).flag(zeile + 4, false);
  t.feld(SATZFELD(unterstrichen)).eingebaut(false).flag(zeile + 5, false);
  t.feld(SATZFELD(rahmenstrichbreite)).eingebaut(1).ganzzahl(zeile + 6, 2, 1, 5, 1);
  t.feld(SATZFELD(rahmenstil)).eingebaut(1).ganzzahl(zeile + 7, 2, 1, 127, 1);
  t.feld(SATZFELD(schriftgroesse)).eingebaut(8).ganzzahl(zeile + 8, 3, 8, 40, 8);
  t.feld(SATZFELD(beschriftung_sichtbar)).eingebaut(false).flag(zeile + 9, false);
  t.feld(SATZFELD(transparent)).eingebaut(false).flag(zeile + 10, false);
  t.feld(SATZFELD(rahmenlinie_sichtbar)).eingebaut(true).flag(zeile + 11, false);
  t.feld(SATZFELD(verbindungslinie_sichtbar)).eingebaut(true).flag(zeile + 12, false);
}

struct kanal_werte {
  bool name_leeren;  // the third channel keeps its point name
  double von;
  std::int32_t tempo;
  bool in_x_richtung;
};

// Six lines: point name, range, step, speed, direction.
template <auto satz>
void animation_satz(tabelle_bau& t, int zeile, kanal_werte k) {
  auto punkt = t.feld(SATZFELD(punkt));
  punkt.name(zeile);
  if (k.name_leeren) punkt.eingebaut("");
  t.feld(SATZFELD(von)).eingebaut(k.von).reell(zeile + 1, 8, -1500, 1500, 6, 0.0);
  t.feld(SATZFELD(bis)).eingebaut(4.0).reell(zeile + 2, 8, -1500, 1500, 6, 4.0);
  t.feld(SATZFELD(schrittweite)).eingebaut(0.1).reell(zeile + 3, 8, -1500, 1500, 6, 0.1);
  t.feld(SATZFELD(tempo)).eingebaut(k.tempo).ganzzahl(zeile + 4, 3, 0, 100, 50);
  t.feld(SATZFELD(in_x_richtung)).eingebaut(k.in_x_richtung).flag(zeile + 5, true);
}

// --- Computed values -----------------------------------------------------------------

std::int32_t hoehe_vom_schirm(const einstellungen_zustand&, const bildschirm_mass& s) {
  // Truncated, in extended precision: 80 % of 768 is 614, 70 % of 1920 exactly 1344.
  return static_cast<std::int32_t>(std::trunc(static_cast<long double>(s.hoehe) * 0.8L));
}
std::int32_t breite_vom_schirm(const einstellungen_zustand&, const bildschirm_mass& s) {
  return static_cast<std::int32_t>(std::trunc(static_cast<long double>(s.breite) * 0.7L));
}
std::int32_t hoehe_standard(const einstellungen_zustand& z, const bildschirm_mass&) {
  return z.fenster_hoehe_standard;
}
std::int32_t breite_standard(const einstellungen_zustand& z, const bildschirm_mass&) {
  return z.fenster_breite_standard;
}
double xmin_standard(const einstellungen_zustand& z, const bildschirm_mass&) {
  return z.welt_xmin_standard;
}
double xmax_standard(const einstellungen_zustand& z, const bildschirm_mass&) {
  return z.welt_xmax_standard;
}
double ymin_standard(const einstellungen_zustand& z, const bildschirm_mass&) {
  return z.welt_ymin_standard;
}
double ymax_standard(const einstellungen_zustand& z, const bildschirm_mass&) {
  return z.welt_ymax_standard;
}
std::string dokumentordner(const einstellungen_zustand&, const bildschirm_mass&) {
  return standard_dokumentordner();
}

// The evaluator owns the angle mode; the settings only reach it.
bool& winkelmodus(einstellungen_zustand&) { return bogenmass; }

// --- The table -----------------------------------------------------------------------

std::vector<einstellungs_zeile> tabelle_bauen() {
  tabelle_bau t;

  // Main window size: the standard from the screen first, since the rest copy it.
  t.feld(FELD(fenster_hoehe_standard)).start(642).eingebaut(&hoehe_vom_schirm);
  t.feld(FELD(fenster_breite_standard)).start(752).eingebaut(&breite_vom_schirm);
  t.feld(FELD(fenster_hoehe_geladen)).start(642).eingebaut(&hoehe_standard);
  t.feld(FELD(fenster_breite_geladen)).start(752).eingebaut(&breite_standard);
  t.feld(FELD(fenster_mitfuehren)).start(true);

  // The built-in notes are those an empty line gives, so the title is the same from the
  // first start on, before and after the first settings file.
  t.feld(FELD(nutzerhinweis1)).start("").eingebaut(notiz_vorgabe1).text(2, ganze_zeile, notiz_vorgabe1);
  t.feld(FELD(nutzerhinweis2)).start("").eingebaut(notiz_vorgabe2).text(3, ganze_zeile, notiz_vorgabe2);
  t.feld(FELD(titelzusatz)).start("").eingebaut("");
  // The upper bounds of lines 4 and 5 are the screen's height and width (see the tag).
  t.feld(FELD(fenster_hoehe))
      .eingebaut(&hoehe_standard)
      .ganzzahl(4, 4, 400, 0, &hoehe_standard)
      .sonder(sonderzeile::fenster_hoehe);
  t.feld(FELD(fenster_breite))
      .eingebaut(&breite_standard)
      .ganzzahl(5, 4, 600, 0, &breite_standard)
      .sonder(sonderzeile::fenster_breite);

  // World window, grid and axes.
  t.feld(FELD(welt_xmin_standard)).eingebaut(-8.2).reell(6, 6, -1500, 1500, 3, -8.2);
  t.feld(FELD(welt_xmax_standard))
      .eingebaut(8.2)
      .reell(7, 6, -1500, 1500, 3, 8.2)
      .oben_offen()
      .paar(6);
  t.feld(FELD(welt_ymin_standard)).eingebaut(-5.0).reell(8, 6, -1500, 1500, 3, -5.0);
  t.feld(FELD(welt_ymax_standard)).eingebaut(5.0).reell(9, 6, -1500, 1500, 3, 5.0).paar(8);
  t.feld(FELD(welt_xmin)).eingebaut(&xmin_standard).reell(10, 6, -1500, 1500, 3, &xmin_standard);
  t.feld(FELD(welt_xmax))
      .eingebaut(&xmax_standard)
      .reell(11, 6, -1500, 1500, 3, &xmax_standard)
      .oben_offen()
      .paar(10);
  t.feld(FELD(welt_ymin)).eingebaut(&ymin_standard).reell(12, 6, -1500, 1500, 3, &ymin_standard);
  t.feld(FELD(welt_ymax))
      .eingebaut(&ymax_standard)
      .reell(13, 6, -1500, 1500, 3, &ymax_standard)
      .paar(12);
  t.feld(FELD(achsenbeschriftung)).eingebaut(3).ganzzahl(14, 3, 1, 3, 3);
  t.feld(FELD(achsenbeschriftung_groesse)).start(2).eingebaut(2).ganzzahl(15, 1, 1, 3, 2);
  t.feld(FELD(rasterabstand_x)).eingebaut(1.0).reell(16, 5, 0.01, 1500, 3, 1.0);
  t.feld(FELD(rasterabstand_y)).eingebaut(1.0).reell(17, 5, 0.01, 1500, 3, 1.0);
  t.feld(FELD(raster_sichtbar)).eingebaut(true).flag(18, true);
  t.feld(FELD(rasterart)).eingebaut(5).ganzzahl(19, 1, 1, 5, 5);
  t.feld(FELD(rasterfarbe)).eingebaut(0xC0C0C0u).farbe(20, 0xC0C0C0u);
  t.feld(FELD(bild_hintergrundfarbe)).eingebaut(0xFFFFFFu).farbe(21, 0xFFFFFFu);
  t.feld(FELD(achsen_sichtbar)).start(true);

  // Lines 22 to 100 are the object kinds' regular records, from their rows (see the end).

  // Text elements.
  {
    constexpr auto satz = &einstellungen_zustand::textelement_vorgaben;
    t.feld(SATZFELD(rahmenbreite)).eingebaut(60).ganzzahl(101, 3, 10, 400, 60);
    t.feld(SATZFELD(rahmenhoehe)).eingebaut(30).ganzzahl(102, 3, 10, 400, 30);
    anzeige_kern<satz>(t, 103, true);
    t.feld(SATZFELD(lage)).eingebaut(4).ganzzahl(116, 3, 1, 8, 4);
  }
  t.feld(FELD(textzeilen_eingabe[0])).eingebaut("");
  t.feld(FELD(textzeilen_eingabe[1])).eingebaut("");
  t.feld(FELD(textzeilen_eingabe[2])).eingebaut("");
  t.feld(FELD(textzeilen_eingabe[3])).eingebaut("");

  // The standard view is the same before and after the first settings file: the built-in
  // standard values are those the missing lines give.
  t.feld(FELD(achsenbeschriftung_standard)).eingebaut(3).ganzzahl(117, 3, 1, 3, 3);
  t.feld(FELD(achsenbeschriftung_groesse_standard)).eingebaut(2).ganzzahl(118, 1, 1, 3, 2);
  t.feld(FELD(rasterabstand_x_standard)).eingebaut(1.0).reell(119, 5, 0.01, 1500, 3, 1.0);
  t.feld(FELD(rasterabstand_y_standard)).eingebaut(1.0).reell(120, 5, 0.01, 1500, 3, 1.0);
  t.feld(FELD(raster_sichtbar_standard)).eingebaut(true).flag(121, true);
  t.feld(FELD(rasterart_standard)).eingebaut(5).ganzzahl(122, 1, 1, 5, 5);

  // Mirror point with its connecting line.
  {
    constexpr auto satz = &einstellungen_zustand::spiegelpunkt_vorgaben;
    satzzeilen<satz>{t}.punkt_satz(123, 0, 117, 0x808080u, true);
    t.feld(SATZFELD(verbindungslinie_sichtbar)).eingebaut(true).flag(129, false);
    t.feld(SATZFELD(verbindungslinie_stil)).eingebaut(1).ganzzahl(130, 3, 1, 127, 3);
    t.feld(SATZFELD(verbindungslinie_breite)).eingebaut(1).ganzzahl(131, 2, 1, 5, 1);
    t.feld(SATZFELD(verbindungslinie_farbe)).eingebaut(0xC0C0C0u).farbe(132, 0xC0C0C0u);
  }
  t.feld(FELD(blinkfarbe)).start(0x000000u).eingebaut(0xE731FBu).farbe(133, 0x008000u);

  // Folders, file names, labels and printing.
  t.feld(FELD(szenenordner))
      .start(&dokumentordner)
      .text(134, ganze_zeile, &dokumentordner)
      .sonder(sonderzeile::szenenordner);
  t.feld(FELD(szenenname))
      .start("szene01.psd")
      .text(135, ganze_zeile, "szene01.psd")
      .sonder(sonderzeile::szenenname);
  t.feld(FELD(punktbuchstaben)).start(false).flag(136, false);
  t.feld(FELD(punktbuchstabe)).start(1);
  t.feld(FELD(beschriftung_schriftname)).start("Arial");
  t.feld(FELD(beschriftung_schriftgroesse)).start(8).ganzzahl(137, 2, 6, 80, 8);
  t.feld(FELD(beschriftung_schriftfarbe))
      .start(0x000000u)
      .eingebaut(0x000000u)
      .farbe(138, 0x000000u);
  t.feld(FELD(beschriftung_fett)).start(false).eingebaut(false).flag(139, false);
  t.feld(FELD(beschriftung_kursiv)).start(false).eingebaut(false).flag(140, false);
  t.feld(FELD(beschriftung_unterstrichen)).start(false).eingebaut(false).flag(141, false);
  t.feld(FELD(druck_laenge_bild)).start(1.0).reell(142, 6, 0.1, 10, 2, 1.0).mindestbreite(4);
  t.feld(FELD(druck_laenge_papier)).start(1.0).reell(143, 6, 0.1, 10, 2, 1.0).mindestbreite(4);
  t.feld(FELD(druckmodus)).start(1).ganzzahl(144, 1, 1, 2, 1);
  t.feld(FELD(druckrand_links)).start(15).ganzzahl(145, 3, 0, 100, 20);
  t.feld(FELD(druckrand_oben)).start(20).ganzzahl(146, 3, 0, 100, 20);
  t.feld(FELD(druck_prozent)).start(100);
  t.feld(FELD(druck_hoehenfaktor)).start(1.0);
  t.feld(FELD(exportrahmen)).start(true);
  t.feld(FELD(exportrahmen_farbe)).start(0x000000u);
  t.feld(FELD(bildname))
      .start("bild01.jpg")
      .text(147, ganze_zeile, "bild01.jpg")
      .sonder(sonderzeile::bildname);
  t.feld(FELD(bildendung)).start("jpg");
  t.feld(FELD(bild_filterindex)).start(4);

  // The implicit-curve dialog (the curve record's lines before it come from its row).
  t.feld(FELD(kurventerm)).start("").eingebaut("0.5*x^2-2*x-1-y").text(153, 100, "0.2*x^2-2*x-1-y");
  t.feld(FELD(kurve_von_x)).eingebaut(-10.0).reell(154, 8, -1500, 1500, 3, -10.0);
  t.feld(FELD(kurve_bis_x)).eingebaut(10.0).reell(155, 8, -1500, 1500, 3, 10.0);

  // Angle displays.
  {
    constexpr auto satz = &einstellungen_zustand::winkelanzeige_vorgaben;
    t.feld(SATZFELD(rahmenradius)).eingebaut(25).ganzzahl(156, 3, 10, 400, 30);
    anzeige_kern<satz>(t, 157, false);
    t.feld(SATZFELD(lage)).eingebaut(3).ganzzahl(170, 3, 1, 8, 3);
    t.feld(SATZFELD(abstand)).eingebaut(1.0);
    t.feld(SATZFELD(richtung)).eingebaut(pi / 4);
  }
  // Length displays.
  {
    constexpr auto satz = &einstellungen_zustand::laengenanzeige_vorgaben;
    t.feld(SATZFELD(rahmenradius)).eingebaut(25).ganzzahl(171, 3, 10, 400, 25);
    t.feld(SATZFELD(zahl_ungenutzt)).eingebaut(1.0).reell(172, 8, -100, 100, 3, 1.0);
    t.feld(SATZFELD(anteil)).eingebaut(0.5).reell(173, 8, -30, 3, 3, 0.5);
    anzeige_kern<satz>(t, 174, false);
    t.feld(SATZFELD(lage1)).eingebaut(3).ganzzahl(187, 3, 1, 8, 3);
    t.feld(SATZFELD(lage2)).eingebaut(5).ganzzahl(188, 3, 1, 8, 3);
  }

  // The calculator's term; "(1/4)" followed by the superscript two.
  t.feld(FELD(rechner_term)).start("(1/4)\xB2").text(189, 100, "[wurzel(11)+5]/2.89");
  t.feld(FELD(rechner_speicher)).start("0,0");

  // The default angles of rays and lines at a given angle; each kind's record (from its
  // row) takes the lines after its angle's.
  t.feld(FELD(winkelstrahl_winkel)).eingebaut(pi / 4).reell(190, 8, 0, 2 * pi, 6, pi / 4);
  t.feld(FELD(winkelgeraden_winkel)).eingebaut(pi / 4).reell(197, 8, 0, 2 * pi, 6, pi / 4);

  animation_satz<&einstellungen_zustand::animation1>(t, 204, {true, 0.0, 40, true});
  animation_satz<&einstellungen_zustand::animation2>(t, 210, {true, 1.0, 60, false});
  animation_satz<&einstellungen_zustand::animation3>(t, 216, {false, 0.0, 70, true});

  // Hatching.
  t.feld(FELD(schraffur1_farbe_standard))
      .start(0x000080u)
      .eingebaut(0xFF0000u)
      .farbe(222, 0x800000u)
      .zwilling(FELD(schraffur1_farbe));
  t.feld(FELD(schraffur1_breite)).eingebaut(1).ganzzahl(223, 2, 1, 5, 1);
  t.feld(FELD(schraffur1_stil)).eingebaut(1).ganzzahl(224, 2, 1, 127, 1);
  t.feld(FELD(schraffur2_farbe_standard))
      .start(0x000000u)
      .eingebaut(0x000080u)
      .farbe(225, 0x800000u)
      .zwilling(FELD(schraffur2_farbe));
  t.feld(FELD(schraffur2_breite)).eingebaut(1).ganzzahl(226, 2, 1, 5, 1);
  t.feld(FELD(schraffur2_stil)).eingebaut(1).ganzzahl(227, 2, 1, 127, 1);
  t.feld(FELD(schraffur_farbe_standard))
      .start(0xC0C0C0u)
      .eingebaut(0xC0C0C0u)
      .farbe(228, 0xC0C0C0u)
      .zwilling(FELD(schraffur_farbe))
      .sonder(sonderzeile::schraffur_farbe);
  t.feld(FELD(schraffur_muster)).eingebaut(2).ganzzahl(229, 2, 1, 7, 2);

  // Any line other than "EIN" and "AUS" takes the default AUS: degrees.
  t.feld(&winkelmodus).eingebaut(true).flag(230, false);
  t.feld(FELD(punkt_x_text))
      .eingebaut("1.0")
      .text(231, 6, "1.0")
      .bereich(-1500, 1500)
      .sonder(sonderzeile::punkt_text);
  t.feld(FELD(punkt_y_text))
      .eingebaut("1.0")
      .text(232, 6, "1.0")
      .bereich(-1500, 1500)
      .sonder(sonderzeile::punkt_text);
  t.feld(FELD(fenster_maximiert)).start(false).flag(233, false);

  // Dynamic calculations.
  t.feld(FELD(dyn_term1)).start("").text(234, 200, "2*2");
  t.feld(FELD(dyn_term2)).start("").text(235, 200, "3*3");
  t.feld(FELD(dyn_term3)).start("").text(236, 200, "4*4");
  t.feld(FELD(dyn_term4)).start("").text(237, 200, "5*5");
  // The targets take their line as it is, the empty one included.
  t.feld(FELD(dyn_ziel1)).start("T01").name(238);
  t.feld(FELD(dyn_ziel2)).start("T01").name(239);
  t.feld(FELD(dyn_ziel3)).start("T01").name(240);
  t.feld(FELD(dyn_ziel4)).start("T01").name(241);
  t.feld(FELD(dyn_punkt1)).start("P01").name(242, "P01");
  t.feld(FELD(dyn_punkt2)).start("P02").name(243, "P02");
  t.feld(FELD(dyn_x_punkt)).start("P01").name(244, "P01");
  t.feld(FELD(dyn_y_punkt)).start("P01").name(245, "P01");
  t.feld(FELD(dyn_strecke)).start("s01").name(246, "s01");
  t.feld(FELD(dyn_winkel)).start("w01").name(247, "w01");
  t.feld(FELD(dyn_kreis)).start("k01").name(248, "k01");
  t.feld(FELD(dyn_aktiv1)).start(false).flag(249, false);
  t.feld(FELD(dyn_aktiv2)).start(false).flag(250, false);
  t.feld(FELD(dyn_aktiv3)).start(false).flag(251, false);
  t.feld(FELD(dyn_aktiv4)).start(false).flag(252, false);

  // Triangle dialog.
  t.feld(FELD(dreieck_a)).start(TVektor{1, 1, 0}).vektor(253, TVektor{1, 1, 0});
  t.feld(FELD(dreieck_b)).start(TVektor{5, 1, 0}).vektor(254, TVektor{5, 1, 0});
  t.feld(FELD(dreieck_c)).start(TVektor{3, 3, 0}).vektor(255, TVektor{3, 3, 0});
  t.feld(FELD(dreieck_koordinaten_sichtbar)).start(true).flag(256, true);
  t.feld(FELD(dreieck_hilfslinien_sichtbar)).start(false).flag(257, false);
  t.feld(FELD(dreieck_punkte_fixieren)).start(true).flag(258, true);
  t.feld(FELD(koordinate_min)).start(-3000.0);
  t.feld(FELD(koordinate_max)).start(3000.0);

  // Colours of the user interface; 0xFF000005 is the system's window background.
  t.feld(FELD(fokusfarbe)).start(0xFCFDDBu).farbe(259, 0xFCFDDBu);
  t.feld(FELD(feldfarbe)).start(0xFF000005u).farbe(260, 0xFF000005u);
  t.feld(FELD(farbe_ungenutzt)).start(0xD2D2D2u).farbe(letzte_feste_zeile, 0xD2D2D2u);
  t.feld(FELD(listenzeilen_farben[0])).start(0xE7E6DCu);
  t.feld(FELD(listenzeilen_farben[1])).start(0xFFFFFFu);

  // Values of the run.
  t.feld(FELD(bildausschnitt_modus)).start(false).eingebaut(false);
  t.feld(FELD(programmende_erlaubt)).start(true);
  t.feld(FELD(dialog_objektart)).start(2);

  // The regular records of the object kinds, from their rows.
  tabelle_bau arten;
#define ZIRKO_SATZZEILEN(klasse, liste, buchstabe, zeichen, code, wert, letzte, rang, rechner, \
                         entfernen, suchen, typ, feld, zeilen, ...)                            \
  satzzeilen<&einstellungen_zustand::feld>{arten}.zeilen;
  ZIRKO_OBJEKTARTEN(ZIRKO_SATZZEILEN)
#undef ZIRKO_SATZZEILEN

  return einordnen(std::move(t.zeilen), std::move(arten.zeilen));
}

#undef FELD
#undef SATZFELD

}  // namespace

const std::vector<einstellungs_zeile>& einstellungs_tabelle() {
  static const std::vector<einstellungs_zeile> tabelle = tabelle_bauen();
  return tabelle;
}

const einstellungs_zeile* einstellungs_zeile_zu(int zeile) {
  using zeilenindex = std::array<const einstellungs_zeile*, einstellungs_zeilenzahl + 1>;
  static const zeilenindex index = [] {
    zeilenindex ix{};
    for (const auto& r : einstellungs_tabelle()) {
      const int n = zeilennummer(r);
      if (n >= 2 && n <= einstellungs_zeilenzahl) ix[static_cast<std::size_t>(n)] = &r;
    }
    return ix;
  }();
  if (zeile < 2 || zeile > einstellungs_zeilenzahl) return nullptr;
  return index[static_cast<std::size_t>(zeile)];
}

}  // namespace zirko
