// Start-up work of the main window that needs no widget, and the reload of the saved
// state when the main window is first shown.
#include "geometry/mainwindow/fenster/start.h"

#include <cstdlib>
#include <filesystem>

#include "common/kern/hinweis.h"
#include "common/kern/zahlformat.h"
#include "geometry/files/szenen_befehle.h"
#include "geometry/files/szenendatei.h"
#include "geometry/mainwindow/fenster/hauptfenster.h"
#include "geometry/objects/konstruktion.h"
#include "geometry/objects/punkt.h"
#include "platform/kern/parameter.h"
#include "platform/kern/speicher_meldung.h"

namespace zirko {

namespace {

bool regulaere_datei(const std::string& pfad) {
  std::error_code ec;
  return std::filesystem::is_regular_file(std::filesystem::path(pfad), ec);
}

}  // namespace

startparameter startparameter_lesen(const std::vector<std::string>& argumente) {
  const programm_parameter p = parameter_lesen(argumente);
  startparameter s;
  s.ini_ordner_modus = p.ini_ordner_modus;
  s.ini_ordner = p.ini_ordner;
  if (!p.dateien.empty() && regulaere_datei(p.dateien.back())) {
    s.startszene_vorhanden = true;
    s.startszene = p.dateien.back();
  }
  return s;
}

void gleicher_massstab(einstellungen_zustand& e, int breite, int hoehe) {
  if (breite <= 0 || hoehe <= 0) return;
  const double mitte = (e.welt_ymin + e.welt_ymax) / 2;
  const double halbe_hoehe = (e.welt_xmax - e.welt_xmin) * hoehe / breite / 2;
  // To the three decimals the settings file keeps, so that the next start, which reads
  // the window from there, shows the same picture.
  const auto tausendstel = [](double v) {
    long double gelesen = 0;
    return zahl_umwandeln(fix(v, 1, 3), gelesen) ? static_cast<double>(gelesen) : v;
  };
  e.welt_ymin = tausendstel(mitte - halbe_hoehe);
  e.welt_ymax = tausendstel(mitte + halbe_hoehe);
}

void TForm1::optionen_marken_eintragen(std::vector<optionen_marke> marken) {
  optionen_marken_ = std::move(marken);
}

std::span<const optionen_marke> TForm1::optionen_marken() const { return optionen_marken_; }

std::optional<std::string> druck_groesse_caption(const einstellungen_zustand& e) {
  const std::string anfang = "Druckgr\xF6\xDF" "e w\xE4hlen (";
  if (e.druckmodus == 1) return anfang + std::to_string(e.druck_prozent) + "%" + ")";
  if (e.druckmodus == 2) {
    std::string innen = fix(e.druck_laenge_bild, 1, 1) + "->" +
                        fix(e.druck_laenge_papier, 1, 1) + "cm";
    return anfang + innen.substr(0, 40) + ")";
  }
  return std::nullopt;
}

// --- The reload in the first show ----------------------------------------------------------

namespace {

// For the scenarios on a real X server only: ZIRKO_TEST_BLINKPUNKT names a free point of
// the start scene that is given the blinking shape (0), which a scene file cannot hold and
// which a user meets only while a tool waits for its second pick, when no point can be
// dragged. The drawing of that shape starts the blink timer as a tool's pick does.
// True when it named one (the picture is then to be drawn again).
bool blinkpunkt_fuer_tests() {
  const char* name = std::getenv("ZIRKO_TEST_BLINKPUNKT");
  if (!name || !*name) return false;
  for (const auto& p : konstruktion().punkt_liste) {
    if (p->name() != name) continue;
    p->setze_stil(0);
    return true;
  }
  return false;
}

}  // namespace

void TForm1::startszene_oeffnen() {
  const einstellungen_zustand& e = einstellungen();
  if (!e.startszene_vorhanden) return;
  const szenen_lesung lesung = szene_lesen(e.startszene, true);
  nach_szene_lesen(lesung);
  if (blinkpunkt_fuer_tests()) neuzeichnen();
  if (lesung && lesung.vollstaendig) return;
  // Also a scene that broke off: its first objects are shown, and the user learns that the
  // rest is missing. Told with the start's other notices, over the window.
  speicher_meldung_text t{"", "Fehler beim Lesen der Konstruktions-Szene!", "Datei-Lesefehler"};
  if (lesung) t.zeile_3 = gelesen_bis_text(lesung.bis_zeile);
  t.pfade = false;
  t.klang = true;
  meldung_einreihen(t);
}

}  // namespace zirko
