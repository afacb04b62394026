// Start-up work of the main window that needs no widget, and the reload of the saved
// state when the main window is first shown.
#include "geometry/mainwindow/fenster/start.h"

#include <filesystem>

#include "common/kern/hinweis.h"
#include "common/kern/zahlformat.h"
#include "geometry/files/szenen_befehle.h"
#include "geometry/files/szenendatei.h"
#include "geometry/mainwindow/fenster/hauptfenster.h"
#include "platform/kern/parameter.h"

namespace zirko {

namespace {

bool regulaere_datei(const std::string& pfad) {
  std::error_code ec;
  return std::filesystem::is_regular_file(std::filesystem::path(pfad), ec);
}

using feldzugriff = bool& (*)(einstellungen_zustand&);

#define ZIRKO_FELD(ausdruck) [](einstellungen_zustand& e) -> bool& { return e.ausdruck; }

constexpr std::string_view beschriftung_anzeigen = "&Beschriftung anzeigen";
constexpr std::string_view koordinaten_ausgeben = "&Koordinaten ausgeben";
constexpr std::string_view hilfslinien = "&Hilfslinien darstellen";
constexpr std::string_view rahmenlinie = "&Rahmenlinie anzeigen";
constexpr std::string_view verbindungslinie = "&Verbindungslinie anzeigen";
constexpr std::string_view transparent = "&transparent";

const optionen_marke marken[] = {
    {"pko_ausgeben", "&Punkt-Parameter", koordinaten_ausgeben,
     ZIRKO_FELD(punkt_vorgaben.koordinaten_sichtbar)},
    {"phi_ausgeben", "&Punkt-Parameter", hilfslinien, ZIRKO_FELD(punkt_vorgaben.hilfslinien_sichtbar)},
    {"puna_ausgeben", "&Punkt-Parameter", beschriftung_anzeigen,
     ZIRKO_FELD(punkt_vorgaben.beschriftung_sichtbar)},
    {"str_namen_ausgeben", "&Strecken-Parameter", beschriftung_anzeigen,
     ZIRKO_FELD(strecken_vorgaben.beschriftung_sichtbar)},
    {"stra_namen_ausgeben", "S&trahl-Parameter", beschriftung_anzeigen,
     ZIRKO_FELD(strahl_vorgaben.beschriftung_sichtbar)},
    {"ge_namen_ausgeben", "&Geraden-Parameter", beschriftung_anzeigen,
     ZIRKO_FELD(geraden_vorgaben.beschriftung_sichtbar)},
    {"mpko_ausgeben", "&Mittelpunkt-Parameter", koordinaten_ausgeben,
     ZIRKO_FELD(mittelpunkt_vorgaben.koordinaten_sichtbar)},
    {"mphi_ausgeben", "&Mittelpunkt-Parameter", hilfslinien,
     ZIRKO_FELD(mittelpunkt_vorgaben.hilfslinien_sichtbar)},
    {"mpu_namen_ausgeben", "&Mittelpunkt-Parameter", beschriftung_anzeigen,
     ZIRKO_FELD(mittelpunkt_vorgaben.beschriftung_sichtbar)},
    {"msnamen_ausgeben", "M&ittelsenkrechten-Parameter", beschriftung_anzeigen,
     ZIRKO_FELD(mittelsenkrechten_vorgaben.beschriftung_sichtbar)},
    {"lstr_namen_ausgeben", "&Lotstrecken-Parameter", beschriftung_anzeigen,
     ZIRKO_FELD(lotstrecken_vorgaben.beschriftung_sichtbar)},
    {"lg_namen_ausgeben", "L&otgeraden-Parameter", beschriftung_anzeigen,
     ZIRKO_FELD(lotgeraden_vorgaben.beschriftung_sichtbar)},
    {"lfpko_ausgeben", "Lot&fusspunkt-Parameter", koordinaten_ausgeben,
     ZIRKO_FELD(lotfusspunkt_vorgaben.koordinaten_sichtbar)},
    {"lfphi_ausgeben", "Lot&fusspunkt-Parameter", hilfslinien,
     ZIRKO_FELD(lotfusspunkt_vorgaben.hilfslinien_sichtbar)},
    {"lfpna_ausgeben", "Lot&fusspunkt-Parameter", beschriftung_anzeigen,
     ZIRKO_FELD(lotfusspunkt_vorgaben.beschriftung_sichtbar)},
    {"spko_ausgeben", "Sch&nittpunkt-Parameter", koordinaten_ausgeben,
     ZIRKO_FELD(schnittpunkt_vorgaben.koordinaten_sichtbar)},
    {"sphi_ausgeben", "Sch&nittpunkt-Parameter", hilfslinien,
     ZIRKO_FELD(schnittpunkt_vorgaben.hilfslinien_sichtbar)},
    {"spna_ausgeben", "Sch&nittpunkt-Parameter", beschriftung_anzeigen,
     ZIRKO_FELD(schnittpunkt_vorgaben.beschriftung_sichtbar)},
    {"wh1_namen_anzeigen", "&Winkelhalbierenden-Parameter (Strahl)", beschriftung_anzeigen,
     ZIRKO_FELD(winkelhalbierende1_vorgaben.beschriftung_sichtbar)},
    {"wh2_namen_anzeigen", "Winkel&halbierenden-Parameter (Gerade)", beschriftung_anzeigen,
     ZIRKO_FELD(winkelhalbierende2_vorgaben.beschriftung_sichtbar)},
    {"srnamen_ausgeben", "Senkre&chten-Parameter", beschriftung_anzeigen,
     ZIRKO_FELD(senkrechten_vorgaben.beschriftung_sichtbar)},
    {"panamen_ausgeben", "P&arallelen-Parameter", beschriftung_anzeigen,
     ZIRKO_FELD(parallelen_vorgaben.beschriftung_sichtbar)},
    {"wisnamen_ausgeben", "Winkelstrahl-Parameter", beschriftung_anzeigen,
     ZIRKO_FELD(winkelstrahl_vorgaben.beschriftung_sichtbar)},
    {"wiswinkel_ausgeben", "Winkelstrahl-Parameter", "Win&kelangabe anzeigen",
     ZIRKO_FELD(winkelstrahl_vorgaben.winkel_sichtbar)},
    {"wignamen_ausgeben", "Winkelgeraden-Parameter", beschriftung_anzeigen,
     ZIRKO_FELD(winkelgeraden_vorgaben.beschriftung_sichtbar)},
    {"wigwinkel_ausgeben", "Winkelgeraden-Parameter", "Win&kelangabe anzeigen",
     ZIRKO_FELD(winkelgeraden_vorgaben.winkel_sichtbar)},
    {"krnamen_ausgeben", "&Kreis-Parameter", beschriftung_anzeigen,
     ZIRKO_FELD(kreis_vorgaben.beschriftung_sichtbar)},
    {"text_rl_ausgeben", "Te&xtelement-Parameter", rahmenlinie,
     ZIRKO_FELD(textelement_vorgaben.rahmenlinie_sichtbar)},
    {"text_vl_ausgeben", "Te&xtelement-Parameter", verbindungslinie,
     ZIRKO_FELD(textelement_vorgaben.verbindungslinie_sichtbar)},
    {"text_trans_ausgeben", "Te&xtelement-Parameter", transparent,
     ZIRKO_FELD(textelement_vorgaben.transparent)},
    {"splko_ausgeben", "Spiegelp&unkt-Parameter", koordinaten_ausgeben,
     ZIRKO_FELD(spiegelpunkt_vorgaben.koordinaten_sichtbar)},
    {"splhi_ausgeben", "Spiegelp&unkt-Parameter", hilfslinien,
     ZIRKO_FELD(spiegelpunkt_vorgaben.hilfslinien_sichtbar)},
    {"splNa_ausgeben", "Spiegelp&unkt-Parameter", beschriftung_anzeigen,
     ZIRKO_FELD(spiegelpunkt_vorgaben.beschriftung_sichtbar)},
    {"vl_anzeigen", "Spiegelp&unkt-Parameter", "Verbindungslinie an&zeigen",
     ZIRKO_FELD(spiegelpunkt_vorgaben.verbindungslinie_sichtbar)},
    {"winkel_rl_ausgeben", "Winkelanzeige-Parameter", rahmenlinie,
     ZIRKO_FELD(winkelanzeige_vorgaben.rahmenlinie_sichtbar)},
    {"winkel_vl_ausgeben", "Winkelanzeige-Parameter", verbindungslinie,
     ZIRKO_FELD(winkelanzeige_vorgaben.verbindungslinie_sichtbar)},
    {"winkel_trans_ausgeben", "Winkelanzeige-Parameter", transparent,
     ZIRKO_FELD(winkelanzeige_vorgaben.transparent)},
    {"laenge_rl_ausgeben", "L\xE4ngenanzeige-Parameter", rahmenlinie,
     ZIRKO_FELD(laengenanzeige_vorgaben.rahmenlinie_sichtbar)},
    {"laenge_vl_ausgeben", "L\xE4ngenanzeige-Parameter", "&Verbindungslinien anzeigen",
     ZIRKO_FELD(laengenanzeige_vorgaben.verbindungslinie_sichtbar)},
    {"laenge_trans_ausgeben", "L\xE4ngenanzeige-Parameter", transparent,
     ZIRKO_FELD(laengenanzeige_vorgaben.transparent)},
    {"punkt_buchstaben_beschriftung", "", "Punktbeschriftung in &der Form A, B, C, ...",
     ZIRKO_FELD(punktbuchstaben)},
    {"kuna_ausgeben", "Kurven-Parameter", beschriftung_anzeigen,
     ZIRKO_FELD(kurven_vorgaben.beschriftung_sichtbar)},
};

#undef ZIRKO_FELD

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

std::span<const optionen_marke> optionen_marken() { return marken; }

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

void TForm1::startszene_oeffnen() {
  const einstellungen_zustand& e = einstellungen();
  if (!e.startszene_vorhanden) return;
  const szenen_lesung lesung = szene_lesen(e.startszene, true);
  nach_szene_lesen(lesung);
  if (!lesung) {
    hinweis_zeigen(1, "", "Fehler beim Lesen der Konstruktions-Szene!", "", "Datei-Lesefehler",
                   1, 1, true);
  }
}

}  // namespace zirko
