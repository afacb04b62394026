// The torture run: real processes of all four programs on shared home folders, ended in
// every way a desktop ends them, in folder states that make their saves fall back. Each
// round picks from its seed how many windows (one to three) of which programs, what each
// makes, in which state the folders are and how the windows end; afterwards one rule is
// checked: every piece of work a window made is in a file a later start reads (and that
// later start does read it), or in a file a notice named.
//
//   zanvo_folter [--seed N] [--runden N] [--runde K]
//     --seed N    the seed of all choices (printed; default: from the clock)
//     --runden N  how many rounds (default 20)
//     --runde K   only round K of the seed (to replay a round that lost work)
//     --nur-planen 1  print what each round would do, start nothing
//     --behalten D  a round that lost work leaves a copy of its home folder in D
//
// What a window makes (the programs as a user drives them, through the X server):
//   zirko      opens a construction file of 1 to 5 points (its own mark as x coordinate);
//   kalkulixo  computes a term of its own in row 1 (the term history and the rows);
//   kfx, kfxminis  types a name of its own as the first player (settings: the last ending
//              window's count). A best list and a term history of an earlier session lie
//              in the folder before the round and must come through it. A contest line
//              takes a run of minutes in either trainer, so no round makes one.
// How the windows end: closed one after another (questions and notices answered);
// SIGTERM to all at once; SIGTERM to one after another; SIGHUP to all; SIGTERM to all and
// SIGKILL to one of them while the others save (its work may be lost, the others' not);
// a signal to all while a notice of one window's own save is open.
// The folders' states: as usual; without "Zanvo"; the data folder read-only; the
// documents folder read-only without "Zanvo"; "/INI" by its path; "/INI" by the user's own
// link or by its path (both in one round); the "/INI" folder read-only; the documents
// folder a full file system. Read-only folders and the full one need a mount namespace
// of the run's own (root, as CI runs); without it those states are left out, and the run
// says so.
//
// A later start is the program started again, once the folders are back to normal, with
// the same "/INI" spelling as the window; it reads its files and ends by SIGTERM, which
// writes what it read to the folder, where the check finds it. A construction kept beside
// (zirko-<date and time>.psi) counts when the notice of its window named it; a window that
// ended by a signal tells that on standard error, where the check looks for its path.
//
// Output: a line per round, then the figures: rounds, windows, ends of each kind, folder
// states, losses, and for each loss the command that repeats its round. The exit status
// is 0 only when no work was lost and no step failed (a window that never came, a program
// that did not end).
#include <X11/keysym.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "fenster_ikonisieren.h"
#include "kalkulixo_fenster.h"
#include "konstruktion_marken.h"
#include "trainer_fenster.h"
#include "zirko_hauptfenster.h"

namespace {

using namespace x11_szenario;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// --- What a round is made of ----------------------------------------------------------------

enum class zustand {
  normal,
  ohne_zanvo,
  daten_schreibgeschuetzt,
  dokumente_schreibgeschuetzt_ohne_zanvo,
  ini_pfad,
  ini_verweis,
  ini_schreibgeschuetzt,
  voll
};
const char* name_von(zustand z) {
  switch (z) {
    case zustand::normal: return "normal";
    case zustand::ohne_zanvo: return "ohne Zanvo";
    case zustand::daten_schreibgeschuetzt: return "Datenordner schreibgeschuetzt";
    case zustand::dokumente_schreibgeschuetzt_ohne_zanvo: return "Dokumente schreibgeschuetzt ohne Zanvo";
    case zustand::ini_pfad: return "/INI Pfad";
    case zustand::ini_verweis: return "/INI eigene Verknuepfung";
    case zustand::ini_schreibgeschuetzt: return "/INI schreibgeschuetzt, Pfad oder Verknuepfung";
    case zustand::voll: return "Dokumente voll";
  }
  return "?";
}
bool braucht_mount(zustand z) {
  return z == zustand::daten_schreibgeschuetzt ||
         z == zustand::dokumente_schreibgeschuetzt_ohne_zanvo ||
         z == zustand::ini_schreibgeschuetzt || z == zustand::voll;
}
bool mit_ini(zustand z) {
  return z == zustand::ini_pfad || z == zustand::ini_verweis || z == zustand::ini_schreibgeschuetzt;
}
// The saves of every window fall back: a notice of the save is sure to open.
bool faellt_zurueck(zustand z) { return braucht_mount(z); }

enum class ende {
  schliessen,
  sigterm_alle,
  sigterm_gestaffelt,
  sighup,
  sigkill_waehrend_des_speicherns,
  signal_bei_meldung
};
const char* name_von(ende e) {
  switch (e) {
    case ende::schliessen: return "geschlossen";
    case ende::sigterm_alle: return "SIGTERM an alle";
    case ende::sigterm_gestaffelt: return "SIGTERM gestaffelt";
    case ende::sighup: return "SIGHUP an alle";
    case ende::sigkill_waehrend_des_speicherns: return "SIGKILL waehrend des Speicherns";
    case ende::signal_bei_meldung: return "Signal bei offener Meldung";
  }
  return "?";
}

const std::vector<std::string> programme = {"zirko", "kalkulixo", "kfx", "kfxminis"};

struct fenster_plan {
  std::string programm;
  std::string ini;  // "" or the "/INI" folder as this window names it
  int punkte = 0;   // zirko
  int marke = 0;    // zirko
  std::string term;  // kalkulixo
  std::string name;  // kfx, kfxminis
  // Filled in as the round runs:
  std::unique_ptr<x11_szenario::programm> prozess;
  fenster_info haupt;  // its main window
  bool getoetet = false;
  std::string ausgabe;
};

struct runde_plan {
  zustand z = zustand::normal;
  ende e = ende::schliessen;
  std::vector<fenster_plan> fenster;
  int opfer = -1;                // the window SIGKILL ends
  int mit_meldung = -1;          // the window whose notice the signal meets
  std::vector<int> abstaende_ms;  // between staggered signals
};

std::string als_buchstaben(int zahl) {
  std::string s;
  for (char c : std::to_string(zahl)) s += static_cast<char>('A' + (c - '0'));
  return s;
}

runde_plan planen(std::uint64_t seed, int runde, bool mounts) {
  std::mt19937_64 zufall(seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(runde));
  const auto wahl = [&](int n) { return static_cast<int>(zufall() % static_cast<std::uint64_t>(n)); };
  runde_plan p;
  std::vector<zustand> zustaende = {zustand::normal, zustand::ohne_zanvo, zustand::ini_pfad,
                                    zustand::ini_verweis};
  if (mounts)
    for (zustand z : {zustand::daten_schreibgeschuetzt,
                      zustand::dokumente_schreibgeschuetzt_ohne_zanvo,
                      zustand::ini_schreibgeschuetzt, zustand::voll})
      zustaende.push_back(z);
  p.z = zustaende[static_cast<std::size_t>(wahl(static_cast<int>(zustaende.size())))];
  std::vector<ende> enden = {ende::schliessen, ende::sigterm_alle, ende::sigterm_gestaffelt,
                             ende::sighup, ende::sigkill_waehrend_des_speicherns};
  if (faellt_zurueck(p.z)) enden.push_back(ende::signal_bei_meldung);
  p.e = enden[static_cast<std::size_t>(wahl(static_cast<int>(enden.size())))];
  const int anzahl = 1 + wahl(3);
  for (int i = 0; i < anzahl; ++i) {
    fenster_plan f;
    f.programm = programme[static_cast<std::size_t>(wahl(4))];
    f.punkte = 1 + wahl(5);
    f.marke = 1000 + 10 * runde + i;
    f.term = std::to_string(runde) + "*" + std::to_string(i + 2) + "+" + std::to_string(1 + wahl(9));
    f.name = "R" + als_buchstaben(runde) + "F" + als_buchstaben(i);
    // By its path, or (as the user's own link) by either: two spellings of one folder.
    if (mit_ini(p.z)) f.ini = (p.z != zustand::ini_pfad && wahl(2) == 1) ? "verweis" : "klasse";
    p.fenster.push_back(std::move(f));
  }
  if (p.e == ende::sigkill_waehrend_des_speicherns) p.opfer = wahl(anzahl);
  if (p.e == ende::signal_bei_meldung) p.mit_meldung = wahl(anzahl);
  for (int i = 0; i < anzahl; ++i) p.abstaende_ms.push_back(wahl(120));
  return p;
}

// --- Folders --------------------------------------------------------------------------------

// A folder made read-only, or a full file system, for the round; undone by `aufheben`.
class einhaengung {
 public:
  // `pfad` read-only (a read-only bind mount over itself).
  static std::optional<einhaengung> schreibgeschuetzt(const fs::path& pfad) {
    if (::mount(pfad.c_str(), pfad.c_str(), nullptr, MS_BIND, nullptr) != 0) return std::nullopt;
    if (::mount(nullptr, pfad.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
      ::umount2(pfad.c_str(), MNT_DETACH);
      return std::nullopt;
    }
    return einhaengung(pfad);
  }
  // A small file system on `pfad` (which is emptied).
  static std::optional<einhaengung> klein(const fs::path& pfad) {
    if (::mount("tmpfs", pfad.c_str(), "tmpfs", 0, "size=64k,mode=0755") != 0) return std::nullopt;
    return einhaengung(pfad);
  }
  einhaengung(einhaengung&& e) noexcept : pfad_(std::exchange(e.pfad_, {})) {}
  einhaengung& operator=(einhaengung&& e) noexcept {
    if (this != &e) {
      aufheben();
      pfad_ = std::exchange(e.pfad_, {});
    }
    return *this;
  }
  ~einhaengung() { aufheben(); }
  void aufheben() {
    if (!pfad_.empty()) ::umount2(pfad_.c_str(), MNT_DETACH);
    pfad_.clear();
  }

 private:
  explicit einhaengung(fs::path p) : pfad_(std::move(p)) {}
  fs::path pfad_;
};

// Fills the file system of `ordner` to its last byte with one file; answers its path.
fs::path auffuellen(const fs::path& ordner) {
  const fs::path fuell = ordner / "fuellung.bin";
  const int fd = ::open(fuell.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return {};
  const std::string block(4096, 'x');
  for (;;) {
    const ssize_t n = ::write(fd, block.data(), block.size());
    if (n > 0) continue;
    // The last bytes that fit in no whole block.
    char eins = 'x';
    while (::write(fd, &eins, 1) == 1) {
    }
    break;
  }
  ::fsync(fd);
  ::close(fd);
  return fuell;
}

void schreiben(const fs::path& p, const std::string& inhalt) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << inhalt;
}

// --- Driving the windows --------------------------------------------------------------------

bool enthalten(const std::vector<unsigned long>& ids, unsigned long id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::vector<unsigned long> fenster_von(bildschirm& b, pid_t pid) {
  std::vector<unsigned long> ids;
  for (const fenster_info& f : b.fenster_liste())
    if (f.pid == pid) ids.push_back(f.id);
  return ids;
}

bool ist_speichermeldung(const std::string& titel) {
  return titel == "Speichern" || titel == "SPEICHERN";
}

// Answers a question or notice of the program: "Ja" for the end's question, OK for a notice.
// A window that goes meanwhile (the program ended it) is no failure.
void beantworten(bildschirm& b, const fenster_info& f) {
  try {
    if (f.titel == "Programmende Zanvo Geometrie") {
      b.klicken(f, {f.client.width() / 2 - 41, 72});
    } else {
      b.klicken(f, {f.client.width() / 2, 20});
      b.warte_bis("\"" + f.titel + "\" hat die Tastatur",
                  [&] { return b.aktives_fenster() == f.id || !b.info(f.id); }, 10s);
      b.taste(XK_Return);
    }
    b.warte_bis_fenster_weg(f, 10s);
  } catch (const szenario_fehler&) {
    if (b.info(f.id)) throw;
  }
}

// Every window the program opens after `bekannt` is answered until `bis` holds (the program
// has ended, or a notice of its save is open: then that notice is answered no more and
// returned).
std::optional<fenster_info> antworten_bis(bildschirm& b, programm& p,
                                          std::vector<unsigned long> bekannt,
                                          bool bis_speichermeldung) {
  const auto frist = std::chrono::steady_clock::now() + 60s;
  while (p.laeuft()) {
    for (const fenster_info& f : b.fenster_liste()) {
      if (f.pid != p.pid() || enthalten(bekannt, f.id)) continue;
      if (bis_speichermeldung && ist_speichermeldung(f.titel)) return f;
      bekannt.push_back(f.id);
      beantworten(b, f);
    }
    if (std::chrono::steady_clock::now() > frist)
      b.fehlschlag(std::string(bis_speichermeldung ? "keine Speichermeldung" : "kein Ende") +
                   " innerhalb einer Minute. Ausgabe:\n" + p.ausgabe());
    std::this_thread::sleep_for(20ms);
  }
  return std::nullopt;
}

// A window whose work is made goes to the task bar (all windows of its program), so that
// the next program's windows are not covered by it: the trainers keep their settings
// window above all others. Its program runs on as before.
void verbergen(bildschirm& b, pid_t pid) {
  fenster_ikonisieren(b.verbindung(), fenster_von(b, pid));
  b.wm_abgleichen();
}

// Back from the task bar and in front, before it is closed by hand.
void hervorholen(bildschirm& b, const fenster_info& f) {
  b.aktivieren(f);
  b.warte_bis_aktiv(f);
}

std::vector<std::string> start_argumente(const fs::path& heim, const std::string& ini) {
  if (ini.empty()) return {};
  return {"/INI=" + (heim / ini).string()};
}

// kalkulixo's window once the program has handled its first show (which reads the files)
// and activation: with other programs' windows about, the blinking text cursor that
// `kalkulixo_starten` waits for is no sure sign.
fenster_info kalkulixo_bereit(bildschirm& b, programm& p) {
  const fenster_info f = p.warte_auf_fenster(kalkulixo_titel);
  b.warte_bis_aktiv(f);
  b.warte_bis_verarbeitet(f);
  return b.aktualisiert(f);
}

// Starts the window of `f` and makes its work.
void starten_und_arbeiten(bildschirm& b, const heimordner& heim, fenster_plan& f, int nummer) {
  std::vector<std::string> argumente = start_argumente(heim.pfad(), f.ini);
  if (f.programm == "zirko") {
    const fs::path szene = heim.pfad() / ("fenster" + std::to_string(nummer) + ".psd");
    schreiben(szene, punkt_szene(f.marke, f.punkte));
    argumente.push_back(szene.string());
    f.prozess = std::make_unique<programm>(b, "zirko", heim, argumente);
    f.haupt = zirko_hauptfenster(b, *f.prozess);
  } else if (f.programm == "kalkulixo") {
    f.prozess = std::make_unique<programm>(b, "kalkulixo", heim, argumente);
    const fenster_info w = kalkulixo_bereit(b, *f.prozess);
    f.haupt = w;
    b.klicken(w, kalkulixo_ort::termfeld(1));
    kalkulixo_rechnen(b, w, f.term);
  } else {
    const bool minis = f.programm == "kfxminis";
    f.prozess = std::make_unique<programm>(b, f.programm, heim, argumente);
    const auto [w, e] = trainer_fenster(b, *f.prozess, minis ? "QUIZZANO FOR KIDS" : "Quizzano",
                                        minis ? QSize(600, 600) : QSize(400, 400));
    f.haupt = w;
    const QPoint name_1 = minis ? QPoint(60, 36) : kfx_ort::name_1;
    const QRect namen(10, 24, 100, 20);
    const QImage vorher = b.bild(w);
    b.klicken(w, name_1);
    b.warte_bis_bild_anders(w, namen, vorher, standard_frist, "der Textcursor steht im Namen");
    b.taste(XK_a, {XK_Control_L});
    b.text_tippen(w, f.name);
    b.warte_bis_verarbeitet(w);
  }
}

// --- The later start and the check -----------------------------------------------------------

// The files a later start of `programm` with `ini` wrote after reading its copies: name ->
// content, from the folder it writes first. What it told on standard error is added to
// `ausgaben`.
std::map<std::string, std::string> spaeter_starten(bildschirm& b, const heimordner& heim,
                                                   const std::string& name,
                                                   const std::string& ini,
                                                   std::string& ausgaben) {
  programm p(b, name, heim, start_argumente(heim.pfad(), ini));
  if (name == "zirko") {
    suche s;
    s.titel_enthaelt = "Zanvo Geometrie";
    s.mindestgroesse = {800, 600};
    p.warte_auf_fenster(s);
    // The first show read the files before the start screen went.
    b.warte_bis("Startbild von zirko geschlossen", [&] {
      int startbild = 0;
      for (const auto& g : b.fenster_liste())
        startbild += g.pid == p.pid() && g.titel.find("Zanvo Geometrie") != std::string::npos;
      return startbild == 1;
    });
  } else if (name == "kalkulixo") {
    kalkulixo_bereit(b, p);
  } else {
    const bool minis = name == "kfxminis";
    trainer_fenster(b, p, minis ? "QUIZZANO FOR KIDS" : "Quizzano",
                    minis ? QSize(600, 600) : QSize(400, 400));
  }
  ::kill(p.pid(), SIGTERM);
  const programm_ende e = p.warte_auf_ende(60s);
  ausgaben += p.ausgabe();
  if (!e.sauber()) b.fehlschlag("der spaetere Start von " + name + " hat sich " + e.text());
  const fs::path ordner = ini.empty() ? heim.daten_ordner() : heim.pfad() / ini;
  std::map<std::string, std::string> dateien;
  for (const char* d : {"zirko.psi", "kalkulixo.pti", "kalkulixo.ini", "kfx.ini", "besten.dat",
                        "kfxminis.ini", "bestenminis.dat"})
    if (fs::exists(ordner / d)) dateien[d] = datei_lesen(ordner / d);
  return dateien;
}

// Files kept beside ("<stem>-<date and time><ending>") anywhere in the home folder.
std::vector<fs::path> daneben_dateien(const fs::path& heim, const std::string& stamm,
                                      const std::string& endung) {
  std::vector<fs::path> treffer;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(heim, ec), ende; it != ende; it.increment(ec)) {
    if (ec) break;
    const std::string n = it->path().filename().string();
    if (n.rfind(stamm + "-", 0) == 0 && n.size() > endung.size() &&
        n.compare(n.size() - endung.size(), endung.size(), endung) == 0)
      treffer.push_back(it->path());
  }
  return treffer;
}

std::string erste_zeile(const std::string& inhalt) {
  return inhalt.substr(0, std::min(inhalt.find_first_of("\r\n"), inhalt.size()));
}

bool hat_zeile(const std::string& inhalt, const std::string& zeile) {
  std::istringstream ein(inhalt);
  std::string z;
  while (std::getline(ein, z)) {
    if (!z.empty() && z.back() == '\r') z.pop_back();
    if (z == zeile) return true;
  }
  return false;
}

struct bilanz {
  int runden = 0, fenster = 0, verluste = 0, stoerungen = 0;
  std::map<std::string, int> je_programm, je_ende, je_zustand;
  std::vector<std::string> wiederholen;
};

// Where a round that lost work leaves a copy of its home folder (`--behalten`).
fs::path behalten_in;

// One round; the losses it found, each as a text (none: all is there).
std::vector<std::string> runde_spielen(bildschirm& b, runde_plan& plan, int runde) {
  heimordner heim;
  const fs::path dokumente = heim.pfad() / "Documents";
  const fs::path daten = heim.daten_ordner();
  const fs::path klasse = heim.pfad() / "klasse";
  fs::create_directories(klasse);
  fs::create_directory_symlink(klasse, heim.pfad() / "verweis");

  // The earlier session's work in the folder the windows use.
  std::optional<einhaengung> klein;
  if (plan.z == zustand::voll) {
    klein = einhaengung::klein(dokumente);
    if (!klein) b.fehlschlag("kein tmpfs auf " + dokumente.string());
  }
  const bool ohne_zanvo = plan.z == zustand::ohne_zanvo ||
                          plan.z == zustand::dokumente_schreibgeschuetzt_ohne_zanvo;
  const fs::path ursprung = mit_ini(plan.z) ? klasse : daten;
  const std::string alter_term = "alt" + std::to_string(runde) + "+1";
  const std::string alte_bestenzeile = "VORRUNDE (P=1/A=5): 01:00,0";
  if (!ohne_zanvo) {
    schreiben(ursprung / "kalkulixo.pti", "KALKULIXO_XL\r\n[term_1]\r\n" + alter_term +
                                              "\r\n[term_2]\r\n[term_3]\r\n[term_4]\r\n");
    schreiben(ursprung / "besten.dat", alte_bestenzeile + "\r\n");
    schreiben(ursprung / "bestenminis.dat", alte_bestenzeile + "\r\n");
  }
  fs::path fuellung;
  if (plan.z == zustand::voll) fuellung = auffuellen(dokumente);
  std::optional<einhaengung> nur_lesen;
  if (plan.z == zustand::daten_schreibgeschuetzt) nur_lesen = einhaengung::schreibgeschuetzt(daten);
  if (plan.z == zustand::dokumente_schreibgeschuetzt_ohne_zanvo)
    nur_lesen = einhaengung::schreibgeschuetzt(dokumente);
  if (plan.z == zustand::ini_schreibgeschuetzt) nur_lesen = einhaengung::schreibgeschuetzt(klasse);
  if (braucht_mount(plan.z) && plan.z != zustand::voll && !nur_lesen)
    b.fehlschlag("kein schreibgeschuetzter Ordner moeglich");

  // The windows and their work.
  for (std::size_t i = 0; i < plan.fenster.size(); ++i) {
    starten_und_arbeiten(b, heim, plan.fenster[i], static_cast<int>(i));
    verbergen(b, plan.fenster[i].prozess->pid());
  }

  // The end.
  std::vector<std::vector<unsigned long>> bekannt;
  for (fenster_plan& f : plan.fenster) bekannt.push_back(fenster_von(b, f.prozess->pid()));
  const auto alle_signal = [&](int sig) {
    for (fenster_plan& f : plan.fenster) ::kill(f.prozess->pid(), sig);
  };
  switch (plan.e) {
    case ende::schliessen:
      for (std::size_t i = 0; i < plan.fenster.size(); ++i) {
        hervorholen(b, plan.fenster[i].haupt);
        b.schliessen_anfordern(plan.fenster[i].haupt);
        antworten_bis(b, *plan.fenster[i].prozess, bekannt[i], false);
      }
      break;
    case ende::sigterm_alle:
      alle_signal(SIGTERM);
      break;
    case ende::sighup:
      alle_signal(SIGHUP);
      break;
    case ende::sigterm_gestaffelt:
      for (std::size_t i = 0; i < plan.fenster.size(); ++i) {
        ::kill(plan.fenster[i].prozess->pid(), SIGTERM);
        std::this_thread::sleep_for(std::chrono::milliseconds(plan.abstaende_ms[i]));
      }
      break;
    case ende::sigkill_waehrend_des_speicherns: {
      alle_signal(SIGTERM);
      fenster_plan& opfer = plan.fenster[static_cast<std::size_t>(plan.opfer)];
      ::kill(opfer.prozess->pid(), SIGKILL);
      opfer.getoetet = true;
      break;
    }
    case ende::signal_bei_meldung: {
      const std::size_t i = static_cast<std::size_t>(plan.mit_meldung);
      hervorholen(b, plan.fenster[i].haupt);
      b.schliessen_anfordern(plan.fenster[i].haupt);
      antworten_bis(b, *plan.fenster[i].prozess, bekannt[i], true);
      alle_signal(SIGTERM);
      break;
    }
  }
  for (fenster_plan& f : plan.fenster) {
    const programm_ende e = f.prozess->warte_auf_ende(60s);
    f.ausgabe = f.prozess->ausgabe();
    if (!f.getoetet && !e.sauber())
      b.fehlschlag(f.programm + " hat sich " + e.text() + "\n" + f.ausgabe);
  }

  // The folders as usual again, then the later starts and the check.
  if (nur_lesen) nur_lesen->aufheben();
  if (!fuellung.empty()) fs::remove(fuellung);

  // What the windows and the later starts told on standard error (every notice of a
  // process that ends by a signal goes there).
  std::string ausgaben;
  for (const fenster_plan& f : plan.fenster) ausgaben += f.ausgabe;
  std::map<std::pair<std::string, std::string>, std::map<std::string, std::string>> spaeter;
  for (const fenster_plan& f : plan.fenster) {
    const auto schluessel = std::make_pair(f.programm, f.ini);
    if (!f.getoetet && !spaeter.count(schluessel))
      spaeter[schluessel] = spaeter_starten(b, heim, f.programm, f.ini, ausgaben);
  }

  std::vector<std::string> verluste;
  // A file kept beside counts when a notice named it: on standard error, or in a dialog of
  // a window that was closed (answered by this run, unread).
  // (By its name: the notice may name it through the link of a "/INI" spelling.)
  const auto beside_genannt = [&](const fs::path& d) {
    return plan.e == ende::schliessen ||
           ausgaben.find("/" + d.filename().string()) != std::string::npos;
  };
  for (std::size_t i = 0; i < plan.fenster.size(); ++i) {
    const fenster_plan& f = plan.fenster[i];
    if (f.getoetet) continue;
    const auto& gelesen = spaeter[{f.programm, f.ini}];
    const auto datei = [&](const char* n) {
      const auto it = gelesen.find(n);
      return it == gelesen.end() ? std::string() : it->second;
    };
    const std::string wer = "Fenster " + std::to_string(i + 1) + " (" + f.programm +
                            (f.ini.empty() ? "" : " /INI=" + f.ini) + ")";
    if (f.programm == "zirko") {
      bool da = punkte_mit_marke(datei("zirko.psi"), f.marke) == f.punkte;
      for (const fs::path& d : daneben_dateien(heim.pfad(), "zirko", ".psi"))
        da |= punkte_mit_marke(datei_lesen(d), f.marke) == f.punkte && beside_genannt(d);
      if (!da)
        verluste.push_back(wer + ": die Konstruktion mit " + std::to_string(f.punkte) +
                           " Punkten bei x = " + std::to_string(f.marke) + " fehlt");
    } else if (f.programm == "kalkulixo") {
      bool da = hat_zeile(datei("kalkulixo.pti"), f.term);
      for (const fs::path& d : daneben_dateien(heim.pfad(), "kalkulixo", ".pti"))
        da |= hat_zeile(datei_lesen(d), f.term) && beside_genannt(d);
      if (!da)
        verluste.push_back(wer + ": der Term " + f.term + " fehlt in der History, die der " +
                           "spaetere Start schrieb:\n" + datei("kalkulixo.pti"));
      if (!ohne_zanvo && !hat_zeile(datei("kalkulixo.pti"), alter_term))
        verluste.push_back(wer + ": der Term " + alter_term + " der frueheren Sitzung fehlt");
      // The rows are settings: the last ending window's, one of this round's.
      bool zeile = false;
      for (const fenster_plan& g : plan.fenster)
        zeile |= g.programm == "kalkulixo" && erste_zeile(datei("kalkulixo.ini")) == g.term;
      if (!zeile)
        verluste.push_back(wer + ": Zeile 1 ist \"" + erste_zeile(datei("kalkulixo.ini")) +
                           "\", kein Term dieser Runde");
    } else {
      const bool minis = f.programm == "kfxminis";
      const std::string ini = datei(minis ? "kfxminis.ini" : "kfx.ini");
      bool name = false;
      for (const fenster_plan& g : plan.fenster)
        name |= g.programm == f.programm && erste_zeile(ini) == g.name;
      if (!name)
        verluste.push_back(wer + ": der erste Name ist \"" + erste_zeile(ini) +
                           "\", keiner dieser Runde");
      const std::string liste = datei(minis ? "bestenminis.dat" : "besten.dat");
      bool zeile = hat_zeile(liste, alte_bestenzeile);
      for (const fs::path& d :
           daneben_dateien(heim.pfad(), minis ? "bestenminis" : "besten", ".dat"))
        zeile |= hat_zeile(datei_lesen(d), alte_bestenzeile) && beside_genannt(d);
      if (!ohne_zanvo && !zeile)
        verluste.push_back(wer + ": die Zeile der Bestenliste der frueheren Sitzung fehlt");
    }
  }
  if (!verluste.empty() && !behalten_in.empty()) {
    const fs::path kopie = behalten_in / ("runde-" + std::to_string(runde));
    std::error_code ec;
    fs::copy(heim.pfad(), kopie, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
    verluste.push_back("(die Dateien der Runde liegen in " + kopie.string() + ")");
  }
  if (klein) {
    klein->aufheben();
  }
  return verluste;
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t seed = static_cast<std::uint64_t>(
      std::chrono::system_clock::now().time_since_epoch().count() % 1000000007);
  int runden = 20;
  int nur_runde = -1;
  bool nur_planen = false;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--seed") seed = std::stoull(argv[i + 1]);
    else if (a == "--runden") runden = std::stoi(argv[i + 1]);
    else if (a == "--runde") nur_runde = std::stoi(argv[i + 1]);
    else if (a == "--nur-planen") nur_planen = std::stoi(argv[i + 1]) != 0;
    else if (a == "--behalten") behalten_in = argv[i + 1];
    else {
      std::cerr << "usage: zanvo_folter [--seed N] [--runden N] [--runde K] [--nur-planen 1] [--behalten D]\n";
      return 2;
    }
  }

  // A mount namespace of the run's own: its read-only folders and small file systems are
  // seen by the programs it starts, and go with it whatever happens.
  bool mounts = ::unshare(CLONE_NEWNS) == 0 &&
                ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  if (mounts) {
    const fs::path probe = fs::temp_directory_path() / ("zanvo-folter-probe-" + std::to_string(::getpid()));
    fs::create_directories(probe);
    mounts = einhaengung::klein(probe).has_value();
    fs::remove(probe);
  }
  std::cout << "Folterlauf: Seed " << seed << ", " << (nur_runde >= 0 ? 1 : runden) << " Runden"
            << (mounts ? "" : " (ohne eigene Einhaengungen: schreibgeschuetzte und volle "
                              "Ordner fehlen)")
            << std::endl;

  bilanz summe;
  try {
    std::unique_ptr<bildschirm> schirm;
    if (!nur_planen) schirm = std::make_unique<bildschirm>();
    bildschirm& b = *schirm;
    const int erste = nur_runde >= 0 ? nur_runde : 1;
    const int letzte = nur_runde >= 0 ? nur_runde : runden;
    for (int runde = erste; runde <= letzte; ++runde) {
      runde_plan plan = planen(seed, runde, mounts);
      std::ostringstream kopf;
      kopf << "Runde " << runde << ": " << name_von(plan.z) << ", " << name_von(plan.e) << ",";
      for (std::size_t i = 0; i < plan.fenster.size(); ++i) {
        const fenster_plan& f = plan.fenster[i];
        kopf << " " << f.programm << (f.ini.empty() ? "" : "(/INI=" + f.ini + ")");
        if (static_cast<int>(i) == plan.opfer) kopf << "[SIGKILL]";
        if (static_cast<int>(i) == plan.mit_meldung) kopf << "[Meldung]";
      }
      if (nur_planen) {
        std::cout << kopf.str() << std::endl;
        continue;
      }
      ++summe.runden;
      summe.fenster += static_cast<int>(plan.fenster.size());
      for (const fenster_plan& f : plan.fenster) ++summe.je_programm[f.programm];
      ++summe.je_ende[name_von(plan.e)];
      ++summe.je_zustand[name_von(plan.z)];
      try {
        const std::vector<std::string> verluste = runde_spielen(b, plan, runde);
        std::cout << kopf.str() << ": " << (verluste.empty() ? "nichts verloren" : "VERLUST")
                  << std::endl;
        for (const std::string& v : verluste) std::cout << "  " << v << std::endl;
        if (!verluste.empty()) {
          summe.verluste += static_cast<int>(verluste.size());
          summe.wiederholen.push_back("zanvo_folter --seed " + std::to_string(seed) +
                                      " --runde " + std::to_string(runde));
        }
      } catch (const std::exception& fehler) {
        ++summe.stoerungen;
        std::cout << kopf.str() << ": STOERUNG\n  " << fehler.what() << std::endl;
        summe.wiederholen.push_back("zanvo_folter --seed " + std::to_string(seed) + " --runde " +
                                    std::to_string(runde));
      }
    }
  } catch (const std::exception& fehler) {
    std::cout << "Kein X-Server fuer den Folterlauf: " << fehler.what() << std::endl;
    return 1;
  }

  std::cout << "\nRunden: " << summe.runden << "\nFenster: " << summe.fenster << " (";
  for (auto it = summe.je_programm.begin(); it != summe.je_programm.end(); ++it)
    std::cout << (it == summe.je_programm.begin() ? "" : ", ") << it->first << " " << it->second;
  std::cout << ")\nEnden:";
  for (const auto& [e, n] : summe.je_ende) std::cout << "\n  " << e << ": " << n;
  std::cout << "\nOrdnerzustaende:";
  for (const auto& [z, n] : summe.je_zustand) std::cout << "\n  " << z << ": " << n;
  std::cout << "\nVerluste: " << summe.verluste << "\nStoerungen: " << summe.stoerungen << "\n";
  for (const std::string& w : summe.wiederholen) std::cout << "Wiederholen: " << w << "\n";
  return summe.verluste == 0 && summe.stoerungen == 0 ? 0 : 1;
}
