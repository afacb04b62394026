// The main window's own files: "zirko.ini", "zirko.pti" and "zirko.psi", read along the
// folders at start and when the window is first shown, written when it closes.
#include "geometry/mainwindow/fenster/datendateien.h"

#include <unistd.h>

#include <QEvent>
#include <QObject>
#include <QSize>

#include <algorithm>
#include <cerrno>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/files/einstellungsdatei.h"
#include "geometry/files/szenen_befehle.h"
#include "geometry/files/szenendatei.h"
#include "geometry/files/termhistorie.h"
#include "geometry/mainwindow/fenster/hauptfenster.h"
#include "geometry/mainwindow/zeiger/zustand.h"
#include "geometry/objects/konstruktion.h"
#include "platform/gui/bildschirm.h"
#include "platform/gui/dialog_antworten.h"
#include "platform/gui/fenster_gezeigt.h"
#include "platform/kern/klang.h"
#include "platform/kern/datei_sicher.h"
#include "platform/kern/datei_stand.h"
#include "platform/kern/ordner.h"
#include "platform/gui/sanduhr.h"
#include "platform/kern/speicher_meldung.h"
#include "platform/kern/speicher_sperre.h"
#include "platform/kern/zeilen_datei.h"

namespace zirko {

namespace {

// The bytes of the file at `pfad`, opened as the readers open it; nothing when it could
// not be read whole.
std::optional<std::string> ganze_datei(const std::string& pfad) {
  const int fd = zum_lesen_oeffnen(pfad);
  if (fd < 0) return std::nullopt;
  std::string inhalt;
  char puffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, puffer, sizeof puffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    inhalt.append(puffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return inhalt;
}

// The term histories along `ordner`, under the folder's lock (held by the caller):
// another run's newer file (found along `lesen`) is taken with this run's new entries
// (those not in `gelesen`); true when written. `gelesen` and `stand` then stand for the
// file written.
bool terme_sichern(const std::vector<datenordner_kandidat>& ordner,
                   const std::vector<datenordner_kandidat>& lesen, term_listen& gelesen,
                   datei_stand& stand) {
  term_listen andere;
  bool fremde_terme = false;
  {
    klang::ohne_piepen still;
    fremde_terme = stand.fremde_kopie_lesen(lesen, "zirko.pti", [&andere](const std::string& pfad) {
      andere = {};
      return terme_laden(pfad, andere);
    });
  }
  if (fremde_terme) {
    term_listen& listen = term_historien();
    for (std::size_t i = 0; i < andere.size(); ++i)
      for (std::string& t : neue_eintraege(gelesen[i], listen[i]))
        andere[i].push_back(std::move(t));
    listen = andere;
    gelesen = andere;
  }
  std::string geschrieben;
  entlang_schreiben(
      ordner, "zirko.pti",
      [&](const std::string& o) {
        if (!terme_speichern(o + "/zirko.pti")) return false;
        geschrieben = o + "/zirko.pti";
        return true;
      },
      false, [](const std::string& pfad) { return datendatei_pruefen("zirko.pti", pfad); });
  if (geschrieben.empty()) return false;
  stand.merken(geschrieben);
  gelesen = term_historien();
  return true;
}

}  // namespace

std::optional<std::string> entlang_lesen(
    const std::string& datei, bool ini_ordner_modus, const std::string& ini_ordner,
    const std::function<bool(const std::string&)>& leser,
    const std::function<bool(const std::string&)>& pruefer) {
  ordner_ergebnis gelesen;
  {
    // The readers beep on every copy that fails; the search beeps once for the file.
    klang::ohne_piepen still;
    gelesen = neueste_kopie_lesen(leseordner(ini_ordner_modus ? ini_ordner : ""), datei, leser,
                                  pruefer);
  }
  if (gelesen.erfolg) return gelesen.ordner + "/" + datei;
  if (!ini_ordner_modus) klang::meldungston();
  return std::nullopt;
}

bool datendatei_pruefen(const std::string& datei, const std::string& pfad) {
  const klang::ohne_piepen still;
  if (datei == "zirko.ini") {
    einstellungen_zustand probe = einstellungen();
    const QSize groesse = bildschirm_groesse();
    return ini_laden(pfad, probe, bildschirm_mass{groesse.width(), groesse.height()});
  }
  if (datei == "zirko.pti") {
    term_listen probe;
    return terme_laden(pfad, probe);
  }
  return szene_pruefen(pfad);
}

bool TForm1::einstellungen_beim_start_lesen() {
  const QSize groesse = bildschirm_groesse();
  const bildschirm_mass schirm{groesse.width(), groesse.height()};
  const einstellungen_zustand& e = einstellungen();
  const hauptfenster_zustand& z = hauptzustand();
  alte_temp_dateien_aufraeumen(e.ini_ordner_modus ? z.ini_ordner : "",
                               {"zirko.ini", "zirko.pti", "zirko.psi"});
  const std::optional<std::string> gelesen =
      entlang_lesen("zirko.ini", e.ini_ordner_modus, z.ini_ordner,
                    [schirm](const std::string& pfad) { return ini_laden(pfad, schirm); },
                    [](const std::string& pfad) { return datendatei_pruefen("zirko.ini", pfad); });
  ini_pfad_ = gelesen.value_or("");
  return gelesen.has_value();
}

namespace {

// Runs `tun` at every resize of the watched window that the program made itself (its fit
// to the screen once the frame is known, its own layout), not at one the window system
// reports (the user's, or the window manager's, through the window manager).
class eigene_groessen : public QObject {
 public:
  eigene_groessen(QObject* eltern, std::function<void()> tun) : QObject(eltern), tun_(std::move(tun)) {}
  bool eventFilter(QObject* ziel, QEvent* ereignis) override {
    if (ziel == parent() && ereignis->type() == QEvent::Resize && !ereignis->spontaneous()) tun_();
    return false;
  }

 private:
  std::function<void()> tun_;
};

}  // namespace

std::string ohne_klientflaeche(const std::string& text) {
  std::string aus;
  std::size_t anfang = 0;
  for (int zeile = 1; anfang < text.size(); ++zeile) {
    const std::size_t ende = text.find('\n', anfang);
    const std::size_t weiter = ende == std::string::npos ? text.size() : ende + 1;
    if (zeile != 4 && zeile != 5) aus.append(text, anfang, weiter - anfang);
    anfang = weiter;
  }
  return aus;
}

void TForm1::einstellungen_als_gezeigt_merken() {
  // The settings and the size as the first show left them count as unchanged at once, not
  // only once the window is on the screen: an end that comes before (a signal on a busy
  // machine) writes nothing for an idle window either.
  ini_gezeigt_ = ohne_klientflaeche(ini_als_text(einstellungen()));
  groesse_eigen_ = klientgroesse();
  groesse_gezeigt_ = groesse_eigen_;
  installEventFilter(new eigene_groessen(this, [this] { groesse_eigen_ = klientgroesse(); }));
  // While the window comes up, the window system reports the sizes it had on the way (the
  // one it was mapped with, the window manager's fit) and may report them late, after the
  // program has set its own: the size there on the screen is one more unchanged size, the
  // size the program gave the window itself is the other.
  wenn_auf_dem_bildschirm(*this, [this] { groesse_gezeigt_ = klientgroesse(); });
}

void TForm1::terme_beim_start_lesen() {
  const einstellungen_zustand& e = einstellungen();
  const hauptfenster_zustand& z = hauptzustand();
  const std::optional<std::string> gelesen =
      entlang_lesen("zirko.pti", e.ini_ordner_modus, z.ini_ordner,
                    [](const std::string& pfad) { return terme_laden(pfad); },
                    [](const std::string& pfad) { return datendatei_pruefen("zirko.pti", pfad); });
  terme_gelesen_ = term_historien();
  if (gelesen)
    terme_stand_.merken(*gelesen);
  else
    terme_stand_.vergessen();
  // What earlier runs saved beside the history for want of the folder's lock comes home:
  // each entry into its list (once), and the file written with them at once.
  const std::string ursprung = e.ini_ordner_modus ? z.ini_ordner : "";
  const klang::ohne_piepen still;
  daneben_heimholen(
      schreibordner(ursprung), "zirko.pti",
      [](const std::string& pfad) {
        term_listen neu;
        if (!terme_laden(pfad, neu)) return false;
        term_listen& listen = term_historien();
        for (std::size_t i = 0; i < neu.size(); ++i)
          for (std::string& t : neu[i])
            if (std::find(listen[i].begin(), listen[i].end(), t) == listen[i].end())
              listen[i].push_back(std::move(t));
        return true;
      },
      [&] { return terme_sichern(schreibordner(ursprung), leseordner(ursprung), terme_gelesen_,
                                 terme_stand_); });
}

void TForm1::szene_beim_start_lesen() {
  const einstellungen_zustand& e = einstellungen();
  hauptfenster_zustand& z = hauptzustand();
  bool teilweise = false;
  const std::optional<std::string> gelesen =
      entlang_lesen("zirko.psi", e.ini_ordner_modus, z.ini_ordner,
                    [this, &teilweise](const std::string& pfad) {
                      const szenen_lesung lesung = szene_lesen(pfad, true);
                      nach_szene_lesen(lesung);
                      // The objects before the damage stay on screen, and the user is told
                      // at once; the file is kept from the save at the end (moved aside
                      // first).
                      teilweise = lesung.gelesen && !lesung.vollstaendig;
                      if (teilweise) {
                        teilweise_gelesen(pfad, lesung.bis_zeile);
                        teilweise_gelesen_start_melden(pfad, lesung.bis_zeile);
                      }
                      return lesung.gelesen;
                    },
                    [](const std::string& pfad) { return datendatei_pruefen("zirko.psi", pfad); });
  if (gelesen)
    szene_stand_.merken(*gelesen);
  else
    szene_stand_.vergessen();
  szene_gelesen_.clear();
  // What was read of a damaged file is not what the file holds: it is saved at the end
  // (the file moved aside first), as any change.
  if (!teilweise) szene_als_text(szene_gelesen_);
  z.gelesene_szene = gelesen ? *gelesen : (e.ini_ordner_modus ? std::string() : "?");
  // A construction an earlier run left in a fallback folder that this start passed over (a
  // newer zirko.psi came home meanwhile, perhaps by another spelling of the folder) is
  // kept beside it now: a window that changes nothing saves nothing that would keep it.
  {
    const klang::ohne_piepen still;
    ausweichkopien_daneben_legen(
        schreibordner(e.ini_ordner_modus ? z.ini_ordner : ""), "zirko.psi",
        gelesen ? *gelesen : std::string(),
        [](const std::string& pfad) { return datendatei_pruefen("zirko.psi", pfad); });
  }
  fuss_hinweis_setzen(std::string(szenenname_hinweis) + z.gelesene_szene);
}

void TForm1::dateien_schreiben() {
  const einstellungen_zustand& e = einstellungen();
  const hauptfenster_zustand& z = hauptzustand();
  // Each file along the "/INI" folder or the data folder, then its fallback copies in
  // temp-d and temp-c (the program folder never); the files that find no place at all
  // are named together. The settings are the last ending window's; another window's
  // newer term histories are taken with this run's new entries, and another window's
  // newer construction stays where it is, with this one written beside it. A history or
  // construction this window did not change is not written at all: an idle window leaves
  // nothing, and nothing of it covers another window's work.
  const std::string ursprung = e.ini_ordner_modus ? z.ini_ordner : "";
  const std::vector<datenordner_kandidat> ordner = schreibordner(ursprung);
  // The settings only when they changed since the window was first on the screen (where
  // the window manager put it and the size it gave are no change), or when the copy read
  // lies elsewhere than its folder: an idle window leaves no file and keeps the settings
  // another window saved.
  const std::string ini_jetzt = ohne_klientflaeche(ini_als_text(einstellungen()));
  const QSize groesse = klientgroesse();
  const bool ini_neu = ini_jetzt != ini_gezeigt_ ||
                       (groesse != groesse_gezeigt_ && groesse != groesse_eigen_) ||
                       !zu_hause_gelesen(ini_pfad_, ordner);
  // No new entry: the file keeps what it holds (one read from a fallback folder is
  // written all the same: it comes home).
  const bool terme_neu =
      term_historien() != terme_gelesen_ || !zu_hause_gelesen(terme_stand_.pfad(), ordner);
  // The construction as read at start (or none, when none was read) is what the file
  // holds already; an empty one, or the one read at start, is no work of this window's:
  // it never goes beside another one.
  std::string jetzt;
  szene_als_text(jetzt);
  const bool unveraendert = jetzt == szene_gelesen_;
  const bool szene_neu = !unveraendert || !zu_hause_gelesen(szene_stand_.pfad(), ordner);
  // Nothing changed: no file is written and no lock waited for.
  if (!ini_neu && !terme_neu && !szene_neu) return;
  speicher_meldungen_sammeln zusammen;
  // What another window wrote is looked at, and this window's files take their places,
  // while no other run of the suite writes in this folder: one wait for its lock, kept
  // for all the files. The folders to look in are listed only then: a fallback subfolder
  // that a window ending at the same moment made before this one had the lock holds its
  // files.
  const sperren_halten eine_wartezeit;
  const speicher_sperre sperre(ordner);
  const std::vector<datenordner_kandidat> lesen = leseordner(ursprung);
  const auto schreiben = [&](const std::string& name,
                             const std::function<bool(const std::string&)>& schreiber) {
    std::string geschrieben;
    entlang_schreiben(
        ordner, name,
        [&](const std::string& o) {
          if (!schreiber(o + "/" + name)) return false;
          geschrieben = o + "/" + name;
          return true;
        },
        false, [&](const std::string& pfad) { return datendatei_pruefen(name, pfad); });
    return geschrieben;
  };
  // Without the lock a file with work is never written over: beside it, and told.
  const auto daneben = [&](const std::string& name,
                           const std::function<bool(const std::string&)>& schreiber) {
    const std::string neu = daneben_schreiben(ordner, name, schreiber);
    if (!neu.empty()) daneben_gespeichert_melden(ordner.front().pfad + "/" + name, neu);
  };

  if (ini_neu) {
    const std::string geschrieben =
        schreiben("zirko.ini", [](const std::string& pfad) { return ini_speichern(pfad); });
    if (!geschrieben.empty()) {
      ini_gezeigt_ = ini_jetzt;
      groesse_gezeigt_ = groesse;
      groesse_eigen_ = groesse;
      ini_pfad_ = geschrieben;
    }
  }

  if (!terme_neu) {
    // The file keeps what it holds.
  } else if (!sperre.gehalten()) {
    const std::string neu = daneben_schreiben(
        ordner, "zirko.pti", [](const std::string& pfad) { return terme_speichern(pfad); });
    if (!neu.empty()) daneben_gespeichert_melden(ordner.front().pfad + "/zirko.pti", neu, true);
  } else {
    terme_sichern(ordner, lesen, terme_gelesen_, terme_stand_);
  }

  const auto szene = [](const std::string& pfad) {
    return szene_schreiben(pfad, zeichenaktion_aktiv());
  };
  if (!szene_neu) return;
  const bool eigene_arbeit = !konstruktion().aktionsliste.empty() && !unveraendert;
  if (!sperre.gehalten()) {
    if (eigene_arbeit) daneben("zirko.psi", szene);
    return;
  }
  std::string andere_szene;
  // Another run's construction that does not read is not kept beside: the save's check
  // moves it aside first, as any unreadable file. Nor is one that is empty or the one this
  // window read at start: it holds no work of that run's.
  std::string leer;
  zeile_anhaengen(leer, szene_kennung);
  const bool fremde_szene = szene_stand_.fremde_kopie_lesen(
      lesen, "zirko.psi", [&](const std::string& pfad) {
        if (!datendatei_pruefen("zirko.psi", pfad)) return false;
        const std::optional<std::string> inhalt = ganze_datei(pfad);
        if (inhalt && (*inhalt == leer || *inhalt == szene_gelesen_)) {
          // Its content is this window's too: nothing of it needs keeping.
          kopie_eingelesen(pfad);
          return false;
        }
        andere_szene = pfad;
        return true;
      });
  if (!fremde_szene) {
    const std::string geschrieben = schreiben("zirko.psi", szene);
    if (!geschrieben.empty()) {
      szene_stand_.merken(geschrieben);
      szene_gelesen_ = jetzt;
    }
    return;
  }
  if (!eigene_arbeit) return;
  const std::string neu = daneben_schreiben(ordner, "zirko.psi", szene);
  if (!neu.empty()) zwei_fassungen_melden(andere_szene, neu);
}

// --- The scene commands ---------------------------------------------------------------------

namespace {

// The file dialog of a scene command, with this window as parent. Once a file is chosen
// the hourglass goes on: the command's work and its message run under it.
szenen_dialog szenen_frage(QWidget* eltern, bool speichern, std::unique_ptr<sanduhr>& uhr) {
  return [eltern, speichern, &uhr](const szenen_dialog_vorgaben& v) -> std::optional<std::string> {
    datei_dialog_vorgaben d;
    d.titel = v.titel;
    d.ordner = v.ordner;
    d.dateiname = v.dateiname;
    d.filter = v.filter;
    d.endung = v.endung;
    d.ueberschreiben_fragen = v.ueberschreiben_fragen;
    const datei_dialog_antwort a =
        speichern ? speichern_dialog(d, eltern) : oeffnen_dialog(d, eltern);
    if (!a.gewaehlt) return std::nullopt;
    if (!uhr) uhr = std::make_unique<sanduhr>();
    return a.pfad;
  };
}

}  // namespace

void TForm1::szene_speichern_befehl() {
  if (zeichenaktion_aktiv()) ende();
  szenen_befehl_abschliessen(szene_speichern(szenen_frage(this, true, sanduhr_)));
}

void TForm1::szene_laden_befehl() {
  if (zeichenaktion_aktiv()) ende();
  const szenen_ergebnis r = szene_laden(szenen_frage(this, false, sanduhr_));
  if (r.art != szenen_ergebnis::ausgang::abgebrochen) nach_szene_lesen(r.lesung);
  if (!r.hinweis.empty()) fuss_hinweis_setzen(r.hinweis);
  szenen_befehl_abschliessen(r);
}

void TForm1::szenen_befehl_abschliessen(const szenen_ergebnis& r) {
  if (r.art == szenen_ergebnis::ausgang::abgebrochen) return;
  if (const std::optional<hinweis_anfrage>& m = r.meldung) {
    hinweis_zeigen(m->symbol_art, m->zeile_1, m->zeile_2, m->zeile_3, m->caption, m->knopf_art,
                   m->vorwahl, m->klang);
  }
  sanduhr_.reset();
  cursor_zuruecksetzen();
}

void TForm1::nach_szene_lesen(const szenen_lesung& lesung) {
  punktauswahl_zuruecksetzen(hauptzustand());
  gewaehlte_punkte_zuruecksetzen();
  if (!lesung) return;
  neuzeichnen();
  listenfenster_aktualisieren();
  rueckgaengig_freigeben(lesung.rueckgaengig);
  if (!lesung.hinweis.empty()) fuss_hinweis_setzen(lesung.hinweis);
}

}  // namespace zirko
