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

namespace {

// The readers sound their own beep for every folder that fails; the search gives one beep
// per file instead, so they are kept quiet while it runs.
class stille_senke : public klang::senke {
 public:
  stille_senke() : vorher_(klang::aktuelle_senke()) { klang::senke_setzen(this); }
  ~stille_senke() override { klang::senke_setzen(vorher_); }
  stille_senke(const stille_senke&) = delete;
  stille_senke& operator=(const stille_senke&) = delete;
  void piepen() override {}
  void abspielen(const std::string& name, double lautstaerke) override {
    if (vorher_) vorher_->abspielen(name, lautstaerke);
  }
  void stoppen() override {
    if (vorher_) vorher_->stoppen();
  }

 private:
  klang::senke* vorher_;
};

// The three files into one folder; only the settings file's result counts for the
// choice of the folder. The other two are told when they fail in the folder chosen.
bool drei_dateien_schreiben(const std::string& ordner, std::vector<std::string>& misslungen) {
  misslungen.clear();
  const bool ini = ini_speichern(ordner + "/zirko.ini");
  if (!terme_speichern(ordner + "/zirko.pti")) misslungen.push_back(ordner + "/zirko.pti");
  if (!szene_schreiben(ordner + "/zirko.psi")) misslungen.push_back(ordner + "/zirko.psi");
  return ini;
}

}  // namespace

std::optional<std::string> entlang_lesen(
    const std::string& datei, bool ini_ordner_modus, const std::string& ini_ordner,
    const std::function<bool(const std::string&)>& leser) {
  ordner_ergebnis gelesen;
  {
    stille_senke still;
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
  // The "/INI" folder or the data folder, then temp-d and temp-c; the program folder never.
  std::vector<std::string> misslungen;
  const ordner_ergebnis r = entlang_schreiben(
      schreibordner(e.ini_ordner_modus ? z.ini_ordner : ""), "zirko.ini",
      [&misslungen](const std::string& ordner) {
        return drei_dateien_schreiben(ordner, misslungen);
      },
      false);
  if (r.erfolg)
    for (const std::string& datei : misslungen) nicht_gespeichert_melden(datei);
}

}  // namespace zirko
