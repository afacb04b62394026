// The main window's own files: "zirko.ini", "zirko.pti" and "zirko.psi", read along the
// folders at start and when the window is first shown, written when it closes.
#include "geometry/mainwindow/fenster/datendateien.h"

#include <QSize>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/files/einstellungsdatei.h"
#include "geometry/files/szenen_befehle.h"
#include "geometry/files/szenendatei.h"
#include "geometry/files/termhistorie.h"
#include "geometry/mainwindow/fenster/hauptfenster.h"
#include "platform/bildschirm.h"
#include "platform/klang.h"
#include "platform/ordner.h"
#include "platform/speicher_meldung.h"

namespace zirko {

std::optional<std::string> entlang_lesen(
    const std::string& datei, bool ini_ordner_modus, const std::string& ini_ordner,
    const std::function<bool(const std::string&)>& leser) {
  ordner_ergebnis gelesen;
  {
    // The readers beep on every copy that fails; the search beeps once for the file.
    klang::ohne_piepen still;
    gelesen = neueste_kopie_lesen(leseordner(ini_ordner_modus ? ini_ordner : ""), datei, leser);
  }
  if (gelesen.erfolg) return gelesen.ordner + "/" + datei;
  if (!ini_ordner_modus) klang::meldungston();
  return std::nullopt;
}

bool TForm1::einstellungen_beim_start_lesen() {
  const QSize groesse = bildschirm_groesse();
  const bildschirm_mass schirm{groesse.width(), groesse.height()};
  const einstellungen_zustand& e = einstellungen();
  const hauptfenster_zustand& z = hauptzustand();
  alte_temp_dateien_aufraeumen(e.ini_ordner_modus ? z.ini_ordner : "",
                               {"zirko.ini", "zirko.pti", "zirko.psi"});
  return entlang_lesen("zirko.ini", e.ini_ordner_modus, z.ini_ordner,
                       [schirm](const std::string& pfad) { return ini_laden(pfad, schirm); })
      .has_value();
}

void TForm1::terme_beim_start_lesen() {
  const einstellungen_zustand& e = einstellungen();
  const hauptfenster_zustand& z = hauptzustand();
  entlang_lesen("zirko.pti", e.ini_ordner_modus, z.ini_ordner,
                [](const std::string& pfad) { return terme_laden(pfad); });
}

void TForm1::szene_beim_start_lesen() {
  const einstellungen_zustand& e = einstellungen();
  hauptfenster_zustand& z = hauptzustand();
  const std::optional<std::string> gelesen =
      entlang_lesen("zirko.psi", e.ini_ordner_modus, z.ini_ordner,
                    [](const std::string& pfad) { return szene_lesen(pfad, true); });
  z.gelesene_szene = gelesen ? *gelesen : (e.ini_ordner_modus ? std::string() : "?");
  fuss_hinweis_setzen(std::string(szenenname_hinweis) + z.gelesene_szene);
}

void TForm1::dateien_schreiben() {
  const einstellungen_zustand& e = einstellungen();
  const hauptfenster_zustand& z = hauptzustand();
  // Each file along the "/INI" folder or the data folder, then its fallback copies in
  // temp-d and temp-c (the program folder never); the files that find no place at all
  // are named together.
  const std::vector<datenordner_kandidat> ordner =
      schreibordner(e.ini_ordner_modus ? z.ini_ordner : "");
  speicher_meldungen_sammeln zusammen;
  const std::pair<const char*, bool (*)(const std::string&)> dateien[] = {
      {"zirko.ini", [](const std::string& pfad) { return ini_speichern(pfad); }},
      {"zirko.pti", [](const std::string& pfad) { return terme_speichern(pfad); }},
      {"zirko.psi", [](const std::string& pfad) { return szene_schreiben(pfad); }},
  };
  for (const auto& datei : dateien) {
    const std::string name = datei.first;
    const auto schreiben = datei.second;
    entlang_schreiben(
        ordner, name, [&](const std::string& o) { return schreiben(o + "/" + name); }, false);
  }
}

}  // namespace zirko
