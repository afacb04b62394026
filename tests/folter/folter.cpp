// The torture run: real processes of all four programs on shared home folders, ended in
// every way a desktop ends them, in folder states that make their saves fall back. Each
// round picks from its seed how many windows (one to three, and perhaps an idle one beside
// them) of which programs, what each makes, in which state the folders are and how the
// windows end; afterwards one rule is checked: every piece of work a window made is in a
// file a later start reads (and that later start does read it), or it is a construction in
// a file of its own that a notice of that window named.
//
//   zanvo_folter [--seed N] [--runden N | --runde K | --runden-liste K,L,...]
//     --seed N    the seed of all choices (printed; default: from the clock)
//     --runden N  how many rounds (default 20)
//     --teil K/N  of those only every N-th, from the K-th on (runs side by side)
//     --runde K   only round K of the seed (to replay a round that lost work)
//     --runden-liste K,L,...  these rounds of the seed (the tests' fixed table)
//     --nur-planen 1  print what each round would do, start nothing
//     --tabelle-finden N  search rounds 1..N of the seed for a short table in which every
//                 end kind meets every group of folder states it can meet, and an idle
//                 window ends first and last; prints the rounds ("--nur-bisherige 1": only
//                 the end kinds of the first plan; "--ohne-enden K,L": without the end
//                 kinds of these numbers, counted from 0 in the order of `ende`;
//                 "--ohne-leere 1": without idle windows)
//     --behalten D  a round that lost work leaves a copy of its home folder in D
//
// What a window makes (the programs as a user drives them, through the X server), in every
// file it keeps:
//   zirko      opens a construction file of 1 to 5 points (its own mark as x coordinate)
//              and gets a window size of its own (a setting); its term histories come
//              only from files (no window of it edits them), an earlier session's term
//              must come through;
//   kalkulixo  computes a term of its own in row 1 and one in row 2 (the term histories
//              and the rows) and adds row 1's result to its memory;
//   kfx, kfxminis  switches the kind "+" on (a setting), types a name of its own as the
//              first player (a setting) and runs a competition of as few rounds as the
//              settings allow (five; ten without settings), which enters the name in the
//              best list.
// An idle window makes nothing: it must leave nothing either (no file beside, no notice of
// any file, none of its settings over a working window's, whichever ends last).
// A term history and a best list of an earlier session lie in the folder before the round
// and must come through it, also when one window is SIGKILLed.
//
// How the windows end: closed one after another (questions and notices answered); SIGTERM
// to all at once; SIGTERM to one after another; SIGHUP to all; SIGTERM to all and SIGKILL
// to one of them while the others save (its work may be lost, the others' and the earlier
// session's not); a signal to all while a notice of one window's own save is open; a burst
// of mixed signals (TERM, HUP, INT 20 ms apart); the X server gone (the round's own), also
// while a notice of one window's own save is open (where the saves fall back; drawn among
// the rounds of the X server gone, so a seed's other rounds stay as they were);
// a signal while a question, a file dialog or a notice of one window is open; a stopped
// holder of the folder's save lock (SIGSTOP before the end, SIGCONT once the windows ended).
// The folders' states, in four groups: as usual or without "Zanvo"; "/INI" by its path, or
// by the user's own link or its path (both in one round); read-only (the data folder, the
// documents folder without "Zanvo", the "/INI" folder); the documents folder a full file
// system. Read-only folders and the full one need a mount namespace of the run's own
// (root, as CI runs); without it those states are left out, and the run says so.
//
// What the windows told: every notice of a file goes to standard error too, as a line
// "<program>[<pid>]: <text>". The check reads those lines of each window: a file kept
// beside or in a fallback folder counts only when a notice of the window whose work it
// holds named it (its path, or its folder for a fallback copy); a construction beside
// counts only where another window's construction took "zirko.psi" or the lock could not
// be had (a later start that moves a window's fallback copy beside a newer file names the
// new place itself); a term history or best list beside counts only when a later start
// took it home.
//
// A later start is the program started again, once the folders are back to normal, with
// the same "/INI" spelling as the window; it reads its files and ends by SIGTERM, which
// writes what it read to the folder, where the check finds it.
//
// Timings: an end (from its signal to the process's end) and the end of a later start may
// take the lock's wait and a margin of 4 s, a later start's way to its window the lock's
// wait and 20 s (the machine's load shows there); a longer one is a fault. These are the run's own counts of what the programs did, read
// against a bound a user would notice, not a benchmark.
//
// Output: a line per round, then the figures: rounds, windows, ends of each kind and
// folder states (also as a table), notices read, files checked, losses and faults, and for
// each the command that repeats its round. The exit status is 0 only when no work was lost
// and no step failed (a window that never came, a program that did not end).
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
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "fenster_ikonisieren.h"
#include "fremde_sperre.h"
#include "kalkulixo_fenster.h"
#include "konstruktion_marken.h"
#include "platform/kern/zeilen_datei.h"
#include "trainer_fenster.h"
#include "zirko_hauptfenster.h"

namespace {

using namespace x11_szenario;
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using uhr = std::chrono::steady_clock;

// The save lock's wait (five seconds) and what an end may take beyond it. A start's way to
// its window also takes what a loaded machine gives it (zirko's start screen alone took
// 9.5 s under a load of 40 on eight processors): only a hang counts there.
constexpr auto sperre_wartezeit = 5s;
constexpr auto spielraum = 4s;
constexpr auto spielraum_start = 20s;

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
const std::vector<zustand> alle_zustaende = {
    zustand::normal, zustand::ohne_zanvo, zustand::daten_schreibgeschuetzt,
    zustand::dokumente_schreibgeschuetzt_ohne_zanvo, zustand::ini_pfad, zustand::ini_verweis,
    zustand::ini_schreibgeschuetzt, zustand::voll};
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
bool ohne_zanvo(zustand z) {
  return z == zustand::ohne_zanvo || z == zustand::dokumente_schreibgeschuetzt_ohne_zanvo;
}
// The saves of every window fall back: a notice of the save is sure to open.
bool faellt_zurueck(zustand z) { return braucht_mount(z); }

// The groups of folder states the tests' table covers with every end kind.
enum class gruppe { gewoehnlich, ini, schreibgeschuetzt, voll };
const std::vector<gruppe> alle_gruppen = {gruppe::gewoehnlich, gruppe::ini,
                                          gruppe::schreibgeschuetzt, gruppe::voll};
gruppe gruppe_von(zustand z) {
  switch (z) {
    case zustand::normal:
    case zustand::ohne_zanvo: return gruppe::gewoehnlich;
    case zustand::ini_pfad:
    case zustand::ini_verweis: return gruppe::ini;
    case zustand::daten_schreibgeschuetzt:
    case zustand::dokumente_schreibgeschuetzt_ohne_zanvo:
    case zustand::ini_schreibgeschuetzt: return gruppe::schreibgeschuetzt;
    case zustand::voll: return gruppe::voll;
  }
  return gruppe::gewoehnlich;
}
const char* name_von(gruppe g) {
  switch (g) {
    case gruppe::gewoehnlich: return "gewoehnlich";
    case gruppe::ini: return "/INI";
    case gruppe::schreibgeschuetzt: return "schreibgeschuetzt";
    case gruppe::voll: return "voll";
  }
  return "?";
}

enum class ende {
  schliessen,
  sigterm_alle,
  sigterm_gestaffelt,
  sighup,
  sigkill_waehrend_des_speicherns,
  signal_bei_meldung,
  signal_buendel,
  anzeige_weg,
  signal_bei_dialog,
  gestoppte_sperre,
  anzeige_weg_bei_meldung
};
const std::vector<ende> alle_enden = {
    ende::schliessen,          ende::sigterm_alle,   ende::sigterm_gestaffelt,
    ende::sighup,              ende::sigkill_waehrend_des_speicherns,
    ende::signal_bei_meldung,  ende::signal_buendel, ende::anzeige_weg,
    ende::signal_bei_dialog,   ende::gestoppte_sperre, ende::anzeige_weg_bei_meldung};
const char* name_von(ende e) {
  switch (e) {
    case ende::schliessen: return "geschlossen";
    case ende::sigterm_alle: return "SIGTERM an alle";
    case ende::sigterm_gestaffelt: return "SIGTERM gestaffelt";
    case ende::sighup: return "SIGHUP an alle";
    case ende::sigkill_waehrend_des_speicherns: return "SIGKILL waehrend des Speicherns";
    case ende::signal_bei_meldung: return "Signal bei offener Meldung";
    case ende::signal_buendel: return "Signalbuendel";
    case ende::anzeige_weg: return "X-Server weg";
    case ende::signal_bei_dialog: return "Signal bei offenem Dialog";
    case ende::gestoppte_sperre: return "Sperre gestoppt gehalten";
    case ende::anzeige_weg_bei_meldung: return "X-Server weg bei offener Meldung";
  }
  return "?";
}
// The end kinds of the first plan (the others came with the ends a session really has).
bool bisherig(ende e) {
  return e == ende::schliessen || e == ende::sigterm_alle || e == ende::sigterm_gestaffelt ||
         e == ende::sighup || e == ende::sigkill_waehrend_des_speicherns ||
         e == ende::signal_bei_meldung;
}
// The round's own X server goes (its windows are on a screen of their own).
bool ohne_anzeige(ende e) { return e == ende::anzeige_weg || e == ende::anzeige_weg_bei_meldung; }
bool moeglich(ende e, zustand z) {
  // A save notice opens for sure only where the saves fall back.
  if (e == ende::signal_bei_meldung || e == ende::anzeige_weg_bei_meldung) return faellt_zurueck(z);
  // The holder takes the lock file in the folder; a folder without "Zanvo" keeps its lock
  // in the private fallback folder, under a name of its identity.
  if (e == ende::gestoppte_sperre) return !ohne_zanvo(z);
  return true;
}

enum class dialog_art { frage, datei, drucken, termfehler };
const char* name_von(dialog_art d) {
  switch (d) {
    case dialog_art::frage: return "Frage";
    case dialog_art::datei: return "Dateidialog";
    case dialog_art::drucken: return "Druckdialog";
    case dialog_art::termfehler: return "Termfehler";
  }
  return "?";
}

const char* signal_name(int s) {
  switch (s) {
    case SIGTERM: return "TERM";
    case SIGHUP: return "HUP";
    case SIGINT: return "INT";
  }
  return "?";
}

const std::vector<std::string> programme = {"zirko", "kalkulixo", "kfx", "kfxminis"};

struct fenster_plan {
  std::string programm;
  std::string ini;  // "" or the "/INI" folder as this window names it
  bool leer = false;  // an idle window: started, nothing made
  int punkte = 0;   // zirko
  int marke = 0;    // zirko
  QSize groesse;    // zirko: the window size it is given
  std::string term, term_2;  // kalkulixo, rows 1 and 2
  long wert = 0;             // kalkulixo: the value of `term`
  std::string name;  // kfx, kfxminis
  // Filled in as the round runs:
  std::unique_ptr<x11_szenario::programm> prozess;
  fenster_info haupt;  // its main window
  bool getoetet = false;
  int runden_gespielt = 0;  // a trainer's competition
  std::string ausgabe;
  std::vector<std::string> meldungen;  // its notices, read from standard error
};

struct runde_plan {
  zustand z = zustand::normal;
  ende e = ende::schliessen;
  std::vector<fenster_plan> fenster;
  int opfer = -1;                // the window SIGKILL ends
  int mit_meldung = -1;          // the window whose notice the signal meets
  int mit_dialog = -1;           // the window whose dialog the signal meets
  dialog_art dialog = dialog_art::frage;
  std::string dialog_titel;      // the dialog's title, once it was open
  int signal = SIGTERM;          // with a notice or dialog open
  std::vector<int> buendel;      // the burst's signals, 20 ms apart
  int leer = -1;                 // the idle window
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
  std::vector<zustand> zustaende;
  for (zustand z : alle_zustaende)
    if (mounts || !braucht_mount(z)) zustaende.push_back(z);
  p.z = zustaende[static_cast<std::size_t>(wahl(static_cast<int>(zustaende.size())))];
  // The display going at an open save notice is a kind of the display going, drawn last
  // below: the rounds of a seed that came before it stay as they were.
  std::vector<ende> enden;
  for (ende e : alle_enden)
    if (moeglich(e, p.z) && e != ende::anzeige_weg_bei_meldung) enden.push_back(e);
  p.e = enden[static_cast<std::size_t>(wahl(static_cast<int>(enden.size())))];
  const int anzahl = 1 + wahl(3);
  for (int i = 0; i < anzahl; ++i) {
    fenster_plan f;
    f.programm = programme[static_cast<std::size_t>(wahl(4))];
    f.punkte = 1 + wahl(5);
    p.fenster.push_back(std::move(f));
  }
  // An idle window of a working window's program, before or after it: the one that ends
  // first and the one that ends last both happen.
  if (wahl(3) == 0) {
    const int neben = wahl(anzahl);
    fenster_plan f;
    f.programm = p.fenster[static_cast<std::size_t>(neben)].programm;
    f.leer = true;
    p.leer = neben + wahl(2);
    p.fenster.insert(p.fenster.begin() + p.leer, std::move(f));
  }
  const int n = static_cast<int>(p.fenster.size());
  for (int i = 0; i < n; ++i) {
    fenster_plan& f = p.fenster[static_cast<std::size_t>(i)];
    f.marke = 1000 + 10 * runde + i;
    f.groesse = QSize(920 + 30 * i + wahl(8), 620 + 60 * i + wahl(8));
    const int a = runde, b = i + 2, c = 1 + wahl(9);
    f.term = std::to_string(a) + "*" + std::to_string(b) + "+" + std::to_string(c);
    f.wert = static_cast<long>(a) * b + c;
    f.term_2 = std::to_string(7 * a) + "-" + std::to_string(i + 1);
    f.name = "R" + als_buchstaben(runde) + "F" + als_buchstaben(i);
    // By its path, or (as the user's own link) by either: two spellings of one folder.
    if (mit_ini(p.z)) f.ini = (p.z != zustand::ini_pfad && wahl(2) == 1) ? "verweis" : "klasse";
  }
  if (p.e == ende::sigkill_waehrend_des_speicherns) p.opfer = wahl(n);
  // A working window: an idle one has no save to tell of, and the calculator's dialog is
  // a term's error notice.
  std::vector<int> arbeitend;
  for (int i = 0; i < n; ++i)
    if (!p.fenster[static_cast<std::size_t>(i)].leer) arbeitend.push_back(i);
  const auto arbeitendes = [&] {
    return arbeitend[static_cast<std::size_t>(wahl(static_cast<int>(arbeitend.size())))];
  };
  if (p.e == ende::signal_bei_meldung) p.mit_meldung = arbeitendes();
  if (p.e == ende::signal_bei_dialog) {
    p.mit_dialog = arbeitendes();
    const std::string& pr = p.fenster[static_cast<std::size_t>(p.mit_dialog)].programm;
    const dialog_art zirko_dialoge[] = {dialog_art::frage, dialog_art::datei, dialog_art::drucken};
    p.dialog = pr == "kalkulixo" ? dialog_art::termfehler
               : pr == "zirko"   ? zirko_dialoge[wahl(3)]
                                 : dialog_art::frage;
  }
  const int signale[] = {SIGTERM, SIGHUP, SIGINT};
  p.signal = signale[wahl(3)];
  const std::vector<std::vector<int>> buendel = {{SIGTERM, SIGHUP, SIGINT},
                                                 {SIGTERM, SIGTERM, SIGTERM},
                                                 {SIGHUP, SIGTERM, SIGTERM},
                                                 {SIGINT, SIGHUP, SIGTERM},
                                                 {SIGHUP, SIGINT}};
  p.buendel = buendel[static_cast<std::size_t>(wahl(static_cast<int>(buendel.size())))];
  for (int i = 0; i < n; ++i) p.abstaende_ms.push_back(wahl(120));
  if (p.e == ende::anzeige_weg && moeglich(ende::anzeige_weg_bei_meldung, p.z) && wahl(2) == 1) {
    p.e = ende::anzeige_weg_bei_meldung;
    p.mit_meldung = arbeitendes();
  }
  return p;
}

std::string beschreibung(const runde_plan& plan, int runde) {
  std::ostringstream kopf;
  kopf << "Runde " << runde << ": " << name_von(plan.z) << ", " << name_von(plan.e);
  if (plan.e == ende::signal_buendel) {
    kopf << " (";
    for (std::size_t i = 0; i < plan.buendel.size(); ++i)
      kopf << (i ? "+" : "") << signal_name(plan.buendel[i]);
    kopf << ")";
  }
  if (plan.e == ende::signal_bei_meldung || plan.e == ende::signal_bei_dialog)
    kopf << " (SIG" << signal_name(plan.signal) << ")";
  kopf << ",";
  for (std::size_t i = 0; i < plan.fenster.size(); ++i) {
    const fenster_plan& f = plan.fenster[i];
    kopf << " " << f.programm << (f.ini.empty() ? "" : "(/INI=" + f.ini + ")");
    if (f.leer) kopf << "[leer]";
    if (static_cast<int>(i) == plan.opfer) kopf << "[SIGKILL]";
    if (static_cast<int>(i) == plan.mit_meldung) kopf << "[Meldung]";
    if (static_cast<int>(i) == plan.mit_dialog) kopf << "[" << name_von(plan.dialog) << "]";
  }
  return kopf.str();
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

// Where a question or notice listed as `f` lies once the program has placed it: a dialog
// is listed as soon as the window manager takes it, and on a loaded machine it may still
// lie where it was first mapped; the program centres it over its main window when the
// dialog is shown and again once its frame is known (at the latest when it is activated).
// Nothing when the window went meanwhile.
std::optional<fenster_info> an_seinem_platz(bildschirm& b, const fenster_info& f) {
  try {
    b.warte_bis("\"" + f.titel + "\" ist aktiv",
                [&] { return b.aktives_fenster() == f.id || !b.info(f.id); }, 10s);
  } catch (const szenario_fehler&) {
    // Not activated (another window kept the focus): the click below activates it.
  }
  if (!b.info(f.id)) return std::nullopt;
  b.warte_bis_verarbeitet(f);
  return b.info(f.id);
}

// Answers a question or notice of the program: "Ja" for the end's question, OK for a notice.
// A window that goes meanwhile (the program ended it) is no failure. Clicked where it lies
// when clicked; a dialog that still moved after that click is clicked again where it now
// lies.
void beantworten(bildschirm& b, const fenster_info& gelistet) {
  try {
    for (int versuch = 1;; ++versuch) {
      const std::optional<fenster_info> f = an_seinem_platz(b, gelistet);
      if (!f) return;
      if (f->titel == "Programmende Zanvo Geometrie") {
        b.klicken(*f, {f->client.width() / 2 - 41, 72});
      } else {
        b.klicken(*f, {f->client.width() / 2, 20});
        b.warte_bis("\"" + f->titel + "\" hat die Tastatur",
                    [&] { return b.aktives_fenster() == f->id || !b.info(f->id); }, 10s);
        b.taste(XK_Return);
      }
      try {
        b.warte_bis_fenster_weg(*f, 10s);
        return;
      } catch (const szenario_fehler&) {
        const std::optional<fenster_info> jetzt = b.info(f->id);
        if (!jetzt) return;
        if (versuch == 3 || jetzt->client == f->client) throw;
      }
    }
  } catch (const szenario_fehler&) {
    if (b.info(gelistet.id)) throw;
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
// A window that stays shown is told: it may cover the next program's window.
void verbergen(bildschirm& b, pid_t pid) {
  for (const unsigned long id : fenster_ikonisieren(b.verbindung(), fenster_von(b, pid))) {
    const std::optional<fenster_info> f = b.info(id);
    std::cout << "Noch sichtbar nach dem Ikonisieren: \"" << (f ? f->titel : "?")
              << "\" (Prozess " << pid << ")" << std::endl;
  }
  b.wm_abgleichen();
}

// Back from the task bar and in front, before it is closed by hand.
// Answers the window where it now lies (the window manager may have placed it anew).
fenster_info hervorholen(bildschirm& b, const fenster_info& f) {
  b.aktivieren(f);
  b.warte_bis_aktiv(f);
  b.warte_bis_verarbeitet(f);
  return b.aktualisiert(f);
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

// The trainers' places and texts (client coordinates, as the programs lay them out).
struct trainer_art {
  std::string titel;
  QSize haupt;
  QPoint plus, plus_flaeche;  // the kind "+" in the settings window, a point of its face
  QColor plus_unten;          // and the colour it takes while down
  QPoint name_1, start;
  QRect bahn;                 // the first lane (its tasks fall there)
  std::string rundenmeldung;  // part of the round notice's title
  std::string frage;          // part of the end question's title
};
const trainer_art& trainer_von(const std::string& programm) {
  static const trainer_art kfx{"Quizzano",
                               {400, 400},
                               kfx_einstellungen_ort::plus,
                               kfx_einstellungen_ort::plus_flaeche,
                               kfx_einstellungen_ort::knopf_unten,
                               kfx_ort::name_1,
                               kfx_ort::start,
                               QRect(125, 10, 300, 300),
                               ". Runde f\u00fcr ",
                               "Programmende"};
  static const trainer_art minis{"QUIZZANO FOR KIDS",
                                 {600, 600},
                                 {39, 59},
                                 {14, 36},
                                 QColor(149, 149, 149),
                                 {60, 36},
                                 minis_ort::start,
                                 QRect(130, 10, 400, 400),
                                 ". RUNDE F\u00dcR ",
                                 "PROGRAMMENDE"};
  return programm == "kfxminis" ? minis : kfx;
}

// A window of `p` not among `bekannt` whose title holds one of `teile`, once it is there.
fenster_info neues_fenster(bildschirm& b, programm& p, const std::vector<unsigned long>& bekannt,
                           const std::vector<std::string>& teile, const std::string& was) {
  std::optional<fenster_info> gefunden;
  b.warte_bis(was, [&] {
    if (!p.laeuft()) b.fehlschlag(was + ": das Programm endete. Ausgabe:\n" + p.ausgabe());
    for (const fenster_info& f : b.fenster_liste()) {
      if (f.pid != p.pid() || enthalten(bekannt, f.id)) continue;
      for (const std::string& t : teile)
        if (f.titel.find(t) != std::string::npos) gefunden = f;
    }
    return gefunden.has_value();
  });
  return *gefunden;
}

// A competition of the trainer: every round's notice confirmed, an answer handed in as
// soon as the task falls, until the results window shows (the winner is in the best list
// then). Wrong answers only cost time.
void wettkampf(bildschirm& b, fenster_plan& f, const trainer_art& t, int runden) {
  programm& p = *f.prozess;
  b.aktivieren(f.haupt);
  b.warte_bis_aktiv(f.haupt);
  b.klicken(f.haupt, t.start);
  for (int runde = 1; runde <= runden; ++runde) {
    runde_bestaetigen(b, p, t.rundenmeldung);
    b.warte_bis_aktiv(f.haupt);
    const QImage bahn = b.bild(f.haupt);
    b.warte_bis_bild_anders(f.haupt, t.bahn, bahn, standard_frist, "die Aufgabe faellt");
    b.text_tippen("0");
    b.taste(XK_space);
    ++f.runden_gespielt;
  }
  neues_fenster(b, p, {}, {"rgebnisse", "RGEBNISSE"}, "das Ergebnisfenster ist offen");
}

// Starts the window of `f` and makes its work (an idle window: only starts it).
void starten_und_arbeiten(bildschirm& b, const heimordner& heim, fenster_plan& f, int nummer,
                          int trainer_runden) {
  std::vector<std::string> argumente = start_argumente(heim.pfad(), f.ini);
  if (f.programm == "zirko") {
    if (!f.leer) {
      const fs::path szene = heim.pfad() / ("fenster" + std::to_string(nummer) + ".psd");
      schreiben(szene, punkt_szene(f.marke, f.punkte));
      argumente.push_back(szene.string());
    }
    f.prozess = std::make_unique<programm>(b, "zirko", heim, argumente);
    f.haupt = zirko_hauptfenster(b, *f.prozess);
    if (f.leer) return;
    // A window size of its own, which its settings keep.
    const QSize vorher = f.haupt.client.size();
    b.groesse_anfordern(f.haupt, f.groesse);
    b.warte_bis("zirko hat eine neue Groesse",
                [&] { return b.aktualisiert(f.haupt).client.size() != vorher; });
    b.warte_bis_verarbeitet(f.haupt);
    f.haupt = b.aktualisiert(f.haupt);
    f.groesse = f.haupt.client.size();
  } else if (f.programm == "kalkulixo") {
    f.prozess = std::make_unique<programm>(b, "kalkulixo", heim, argumente);
    const fenster_info w = kalkulixo_bereit(b, *f.prozess);
    f.haupt = w;
    if (f.leer) return;
    b.klicken(w, kalkulixo_ort::termfeld(1));
    kalkulixo_term_eingeben(b, w, 1, f.term);
    kalkulixo_term_eingeben(b, w, 2, f.term_2);
    const QImage vorher = b.bild(w);
    b.klicken(w, kalkulixo_ort::rechnen_knopf);
    b.warte_bis_bild_anders(w, kalkulixo_ort::ergebnis(2), vorher, standard_frist,
                            "das Ergebnis von Zeile 2 steht da");
    // M+ of row 1: its result into the row's memory.
    b.klicken(w, {452, 15});
    b.warte_bis_verarbeitet(w);
  } else {
    const trainer_art& t = trainer_von(f.programm);
    f.prozess = std::make_unique<programm>(b, f.programm, heim, argumente);
    const auto [w, e] = trainer_fenster(b, *f.prozess, t.titel, t.haupt);
    f.haupt = w;
    if (f.leer) return;
    b.klicken(e, t.plus);
    b.warte_bis("\"+\" ist gedr\u00fcckt", [&] { return b.pixel(e, t.plus_flaeche) == t.plus_unten; });
    b.aktivieren(w);
    b.warte_bis_aktiv(w);
    const QRect namen(10, 24, 100, 20);
    const QImage vorher = b.bild(w);
    b.klicken(w, t.name_1);
    b.warte_bis_bild_anders(w, namen, vorher, standard_frist, "der Textcursor steht im Namen");
    b.taste(XK_a, {XK_Control_L});
    b.text_tippen(w, f.name);
    b.warte_bis_verarbeitet(w);
    wettkampf(b, f, t, trainer_runden);
  }
}

// Opens the dialog the plan names in window `f` and returns its title once it shows.
std::string dialog_oeffnen(bildschirm& b, fenster_plan& f, dialog_art art) {
  programm& p = *f.prozess;
  f.haupt = hervorholen(b, f.haupt);
  const std::vector<unsigned long> bekannt = fenster_von(b, p.pid());
  switch (art) {
    case dialog_art::frage:
      b.schliessen_anfordern(f.haupt);
      return neues_fenster(b, p, bekannt, {"rogrammende", "ROGRAMMENDE"},
                           "die Frage des Endes ist offen")
          .titel;
    case dialog_art::datei:
      return szene_speichern_dialog(b, p, f.haupt).titel;
    case dialog_art::drucken:
      // The tool bar's last button (30 px buttons one pixel apart, after the menu bar).
      b.klicken(f.haupt, {18 + 31 * 13, 39});
      return neues_fenster(b, p, bekannt, {""}, "ein Fenster des Druckens ist offen").titel;
    case dialog_art::termfehler: {
      // Row 3 (after row 2, which had the focus) gets a term that cannot be computed:
      // Enter ("rechnen") tells so in a notice. By keys alone: a window back from the task
      // bar has been seen with its title bar only, where no click reaches its rows.
      b.taste(XK_Tab);
      b.warte_bis_verarbeitet(f.haupt);
      b.taste(XK_a, {XK_Control_L});
      b.text_tippen("(");
      b.warte_bis_verarbeitet(f.haupt);
      b.taste(XK_Return);
      return neues_fenster(b, p, bekannt, {"Termfehler"}, "die Meldung eines Termfehlers ist offen")
          .titel;
    }
  }
  return {};
}

// --- The later start and the check -----------------------------------------------------------

struct bilanz {
  int runden = 0, fenster = 0, leere_fenster = 0, verluste = 0, stoerungen = 0;
  int meldungen = 0, dateien = 0, zu_langsam = 0;
  uhr::duration laengstes_ende{}, laengster_start{};
  std::map<std::string, int> je_programm, je_ende, je_zustand;
  std::map<std::pair<std::string, std::string>, int> je_ende_und_gruppe;
  std::map<std::string, int> verluste_je_ende, verluste_je_zustand;
  std::map<std::pair<std::string, std::string>, int> verluste_je_ende_und_gruppe;
  std::vector<std::string> wiederholen;
};

std::string sekunden(uhr::duration d) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f s",
                std::chrono::duration_cast<std::chrono::milliseconds>(d).count() / 1000.0);
  return text;
}

std::vector<std::string> meldungen_von(const std::string& ausgabe, pid_t pid);

// The files a later start of `programm` with `ini` wrote after reading its copies: name ->
// content, from the folder it writes first. Its two halves are timed into `zeiten`.
std::map<std::string, std::string> spaeter_starten(bildschirm& b, const heimordner& heim,
                                                   const std::string& name,
                                                   const std::string& ini,
                                                   std::vector<std::string>& fehler,
                                                   std::vector<std::string>& meldungen,
                                                   bilanz& summe) {
  const auto beginn = uhr::now();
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
    const trainer_art& t = trainer_von(name);
    trainer_fenster(b, p, t.titel, t.haupt);
  }
  const auto bereit = uhr::now();
  ::kill(p.pid(), SIGTERM);
  const programm_ende e = p.warte_auf_ende(60s);
  const auto fertig = uhr::now();
  if (!e.sauber()) b.fehlschlag("der spaetere Start von " + name + " hat sich " + e.text());
  for (std::string& m : meldungen_von(p.ganze_ausgabe(), p.pid())) meldungen.push_back(std::move(m));
  for (const auto& [was, dauer, erlaubt] :
       {std::tuple{"bis zum Fenster", bereit - beginn, sperre_wartezeit + spielraum_start},
        std::tuple{"vom Signal bis zum Ende", fertig - bereit, sperre_wartezeit + spielraum}}) {
    summe.laengster_start = std::max(summe.laengster_start, dauer);
    if (dauer > erlaubt) {
      ++summe.zu_langsam;
      fehler.push_back("der spaetere Start von " + name + " brauchte " + was + " " +
                       sekunden(dauer));
    }
  }
  const fs::path ordner = ini.empty() ? heim.daten_ordner() : heim.pfad() / ini;
  std::map<std::string, std::string> dateien;
  for (const char* d : {"zirko.psi", "zirko.ini", "zirko.pti", "kalkulixo.pti", "kalkulixo.ini", "kfx.ini",
                        "besten.dat", "kfxminis.ini", "bestenminis.dat"})
    if (fs::exists(ordner / d)) dateien[d] = datei_lesen(ordner / d);
  return dateien;
}

// Every file under `ordner` (links not followed) with its content.
std::map<fs::path, std::string> dateien_unter(const fs::path& ordner) {
  std::map<fs::path, std::string> dateien;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(ordner, fs::directory_options::skip_permission_denied,
                                           ec),
       ende;
       it != ende; it.increment(ec)) {
    if (ec) break;
    if (it->is_regular_file(ec)) dateien[it->path()] = datei_lesen(it->path());
  }
  return dateien;
}

std::vector<std::string> zeilen(const std::string& inhalt) {
  zeilen_leser leser = zeilen_leser::text(inhalt);
  std::vector<std::string> z;
  for (std::string zeile; leser.naechste(zeile);) z.push_back(zeile);
  return z;
}

std::string zeile_nr(const std::string& inhalt, std::size_t nr) {
  const std::vector<std::string> z = zeilen(inhalt);
  return nr >= 1 && nr <= z.size() ? z[nr - 1] : std::string();
}

bool hat_zeile(const std::string& inhalt, const std::string& zeile) {
  const std::vector<std::string> z = zeilen(inhalt);
  return std::find(z.begin(), z.end(), zeile) != z.end();
}

// The lines of section "[term_<row>]" of a term history.
std::vector<std::string> history_abschnitt(const std::string& inhalt, int reihe) {
  std::vector<std::string> abschnitt;
  bool drin = false;
  for (const std::string& z : zeilen(inhalt)) {
    if (!z.empty() && z.front() == '[') {
      drin = z == "[term_" + std::to_string(reihe) + "]";
      continue;
    }
    if (drin) abschnitt.push_back(z);
  }
  return abschnitt;
}
bool in_history(const std::string& inhalt, int reihe, const std::string& term) {
  const auto a = history_abschnitt(inhalt, reihe);
  return std::find(a.begin(), a.end(), term) != a.end();
}

bool hat_bestenzeile(const std::string& liste, const std::string& name) {
  for (const std::string& z : zeilen(liste))
    if (z.rfind(name + " (P=", 0) == 0) return true;
  return false;
}

// A memory text that holds `wert` ("1.209" or "1.209,0...": thousands dots, a decimal comma).
bool speicher_mit(const std::string& text, long wert) {
  std::string ohne_punkte;
  for (char c : text)
    if (c != '.') ohne_punkte += c;
  const std::string zahl = std::to_string(wert);
  return ohne_punkte.rfind(zahl, 0) == 0 &&
         (ohne_punkte.size() == zahl.size() || ohne_punkte[zahl.size()] == ',');
}

// The notices in a window's output: its lines "<program>[<pid>]: <text>".
std::vector<std::string> meldungen_von(const std::string& ausgabe, pid_t pid) {
  std::vector<std::string> meldungen;
  const std::string kennung = "[" + std::to_string(pid) + "]: ";
  for (const std::string& z : zeilen(ausgabe)) {
    const std::size_t stelle = z.find(kennung);
    if (stelle == std::string::npos || stelle == 0 || z.find(' ') < stelle) continue;
    meldungen.push_back(z.substr(stelle + kennung.size()));
  }
  return meldungen;
}

// True when a notice names `pfad`, in any spelling of its folder (the user's link for
// "/INI"), as a whole path (followed by its end, a blank or a separator).
bool genannt(const std::vector<std::string>& meldungen, const fs::path& heim, const fs::path& pfad) {
  std::vector<std::string> schreibweisen = {pfad.string()};
  const std::string klasse = (heim / "klasse").string() + "/";
  const std::string p = pfad.string();
  if (p.rfind(klasse, 0) == 0)
    schreibweisen.push_back((heim / "verweis").string() + "/" + p.substr(klasse.size()));
  for (const std::string& m : meldungen)
    for (const std::string& s : schreibweisen)
      for (std::size_t stelle = m.find(s); stelle != std::string::npos;
           stelle = m.find(s, stelle + 1)) {
        const std::size_t danach = stelle + s.size();
        if (danach == m.size() || m[danach] == ' ' || m[danach] == ';' || m[danach] == '/')
          return true;
      }
  return false;
}

// Where a round that lost work leaves a copy of its home folder (`--behalten`).
fs::path behalten_in;

// One round; the losses and faults it found, each as a text (none: all is there).
std::vector<std::string> runde_spielen(bildschirm& b, runde_plan& plan, int runde, bilanz& summe) {
  heimordner heim;
  const fs::path dokumente = heim.pfad() / "Documents";
  const fs::path daten = heim.daten_ordner();
  const fs::path klasse = heim.pfad() / "klasse";
  fs::create_directories(klasse);
  fs::create_directory_symlink(klasse, heim.pfad() / "verweis");

  // The earlier session's work (and settings that make a competition short) in the folder
  // the windows use.
  std::optional<einhaengung> klein;
  if (plan.z == zustand::voll) {
    klein = einhaengung::klein(dokumente);
    if (!klein) b.fehlschlag("kein tmpfs auf " + dokumente.string());
  }
  const bool ohne = ohne_zanvo(plan.z);
  const fs::path ursprung = mit_ini(plan.z) ? klasse : daten;
  const std::string alter_term = "alt" + std::to_string(runde) + "+1";
  const std::string alte_bestenzeile = "VORRUNDE (P=1/A=5): 01:00,0";
  if (!ohne) {
    schreiben(ursprung / "kalkulixo.pti", "KALKULIXO_XL\r\n[term_1]\r\n" + alter_term +
                                              "\r\n[term_2]\r\n[term_3]\r\n[term_4]\r\n");
    // zirko's term histories come only from files (no window of it edits them).
    schreiben(ursprung / "zirko.pti", "ZIRKO_V1.2\r\n[term_1]\r\n[term_2]\r\n" + alter_term +
                                          "\r\n[term_3]\r\n[term_4]\r\n");
    schreiben(ursprung / "besten.dat", alte_bestenzeile + "\r\n");
    schreiben(ursprung / "bestenminis.dat", alte_bestenzeile + "\r\n");
    // Five rounds (the fewest), the fastest tasks, no kind yet (the window switches "+" on).
    schreiben(ursprung / "kfx.ini",
              "VORRUNDE\r\n\r\n\r\n\r\n2\r\n" + std::string("AUS\r\n") + "AUS\r\nAUS\r\nAUS\r\n"
              "AUS\r\nAUS\r\nAUS\r\nAUS\r\nAUS\r\nAUS\r\n10\r\n(1/4)\xB2\r\nAUS\r\n5\r\n");
    schreiben(ursprung / "kfxminis.ini", "VORRUNDE\r\n\r\n\r\n\r\n1\r\nAUS\r\nAUS\r\nAUS\r\nAUS\r\n"
                                         "AUS\r\n(1/4)\xB2\r\n5\r\nAUS\r\n\r\n\r\n\r\n");
  }
  const int trainer_runden = ohne ? 10 : 5;
  // The folder's lock file, made while the folder can still be written: a read-only one
  // keeps using it.
  if (plan.e == ende::gestoppte_sperre) schreiben(ursprung / ".zanvo-sperre", "");
  fs::path fuellung;
  if (plan.z == zustand::voll) fuellung = auffuellen(dokumente);
  std::optional<einhaengung> nur_lesen;
  if (plan.z == zustand::daten_schreibgeschuetzt) nur_lesen = einhaengung::schreibgeschuetzt(daten);
  if (plan.z == zustand::dokumente_schreibgeschuetzt_ohne_zanvo)
    nur_lesen = einhaengung::schreibgeschuetzt(dokumente);
  if (plan.z == zustand::ini_schreibgeschuetzt) nur_lesen = einhaengung::schreibgeschuetzt(klasse);
  if (braucht_mount(plan.z) && plan.z != zustand::voll && !nur_lesen)
    b.fehlschlag("kein schreibgeschuetzter Ordner moeglich");

  // The windows and their work: on a screen of the round's own when its server goes.
  std::unique_ptr<bildschirm> eigener;
  if (ohne_anzeige(plan.e)) eigener = std::make_unique<bildschirm>();
  bildschirm& fb = eigener ? *eigener : b;
  for (std::size_t i = 0; i < plan.fenster.size(); ++i) {
    starten_und_arbeiten(fb, heim, plan.fenster[i], static_cast<int>(i), trainer_runden);
    verbergen(fb, plan.fenster[i].prozess->pid());
  }

  // A holder of the lock, hung in its save (stopped), from before the end until every
  // window has ended.
  std::optional<fremde_sperre> halter;
  if (plan.e == ende::gestoppte_sperre) {
    halter.emplace(ursprung.string());
    if (!halter->gehalten()) b.fehlschlag("keine Sperre in " + ursprung.string());
    ::kill(halter->prozess(), SIGSTOP);
  }

  // The end.
  std::vector<std::vector<unsigned long>> bekannt;
  for (fenster_plan& f : plan.fenster) bekannt.push_back(fenster_von(fb, f.prozess->pid()));
  std::vector<std::optional<uhr::time_point>> signal_zeit(plan.fenster.size());
  const auto alle_signal = [&](int sig) {
    const auto jetzt = uhr::now();
    for (std::size_t i = 0; i < plan.fenster.size(); ++i) {
      ::kill(plan.fenster[i].prozess->pid(), sig);
      if (!signal_zeit[i]) signal_zeit[i] = jetzt;
    }
  };
  switch (plan.e) {
    case ende::schliessen:
      for (std::size_t i = 0; i < plan.fenster.size(); ++i) {
        hervorholen(fb, plan.fenster[i].haupt);
        fb.schliessen_anfordern(plan.fenster[i].haupt);
        antworten_bis(fb, *plan.fenster[i].prozess, bekannt[i], false);
      }
      break;
    case ende::sigterm_alle:
    case ende::gestoppte_sperre:
      alle_signal(SIGTERM);
      break;
    case ende::sighup:
      alle_signal(SIGHUP);
      break;
    case ende::sigterm_gestaffelt:
      for (std::size_t i = 0; i < plan.fenster.size(); ++i) {
        signal_zeit[i] = uhr::now();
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
      hervorholen(fb, plan.fenster[i].haupt);
      fb.schliessen_anfordern(plan.fenster[i].haupt);
      antworten_bis(fb, *plan.fenster[i].prozess, bekannt[i], true);
      alle_signal(plan.signal);
      break;
    }
    case ende::signal_buendel:
      // As a closed terminal, the session manager and a script send theirs, one after
      // another within a few tens of milliseconds.
      for (std::size_t k = 0; k < plan.buendel.size(); ++k) {
        if (k > 0) std::this_thread::sleep_for(20ms);
        alle_signal(plan.buendel[k]);
      }
      break;
    case ende::anzeige_weg:
    case ende::anzeige_weg_bei_meldung: {
      // At an open notice: the window is closed by hand and its end step stops at the
      // notice of its save, then the server goes under it and the other windows.
      if (plan.e == ende::anzeige_weg_bei_meldung) {
        const std::size_t i = static_cast<std::size_t>(plan.mit_meldung);
        hervorholen(fb, plan.fenster[i].haupt);
        fb.schliessen_anfordern(plan.fenster[i].haupt);
        antworten_bis(fb, *plan.fenster[i].prozess, bekannt[i], true);
      }
      const auto jetzt = uhr::now();
      for (auto& t : signal_zeit) t = jetzt;
      fb.server_beenden();
      break;
    }
    case ende::signal_bei_dialog:
      // A window of another program, back from the task bar or not, now and then takes the
      // focus again right after this one got it (seen on a loaded machine): the click then
      // opens no menu. Up to three tries, a half open menu closed between them.
      for (int versuch = 1; plan.dialog_titel.empty(); ++versuch) {
        try {
          plan.dialog_titel = dialog_oeffnen(
              fb, plan.fenster[static_cast<std::size_t>(plan.mit_dialog)], plan.dialog);
        } catch (const szenario_fehler&) {
          if (versuch == 3) throw;
          fb.taste(XK_Escape);
        }
      }
      alle_signal(plan.signal);
      break;
  }
  // Every window's end, each timed from its signal.
  std::vector<std::string> verluste;
  std::vector<std::optional<uhr::time_point>> ende_zeit(plan.fenster.size());
  const auto frist = uhr::now() + 60s;
  for (bool offen = true; offen && uhr::now() < frist;) {
    offen = false;
    for (std::size_t i = 0; i < plan.fenster.size(); ++i) {
      if (ende_zeit[i]) continue;
      if (plan.fenster[i].prozess->laeuft()) {
        offen = true;
      } else {
        ende_zeit[i] = uhr::now();
      }
    }
    if (offen) std::this_thread::sleep_for(10ms);
  }
  if (halter) {
    ::kill(halter->prozess(), SIGCONT);
    halter.reset();
  }
  for (std::size_t i = 0; i < plan.fenster.size(); ++i) {
    fenster_plan& f = plan.fenster[i];
    const programm_ende e = f.prozess->warte_auf_ende(1s);
    f.ausgabe = f.prozess->ganze_ausgabe();
    f.meldungen = meldungen_von(f.ausgabe, f.prozess->pid());
    summe.meldungen += static_cast<int>(f.meldungen.size());
    const std::string wer = "Fenster " + std::to_string(i + 1) + " (" + f.programm + ")";
    // Without its display a program may report that it ended for that reason; it must
    // still end by itself, after its save.
    const bool ende_gut = ohne_anzeige(plan.e)
                              ? e.wie == programm_ende::art::beendet && !e.durch_signal
                              : e.sauber();
    if (!f.getoetet && !ende_gut)
      b.fehlschlag(wer + " hat sich " + e.text() + "\n" + f.prozess->ausgabe());
    if (!f.getoetet && signal_zeit[i] && ende_zeit[i]) {
      const auto dauer = *ende_zeit[i] - *signal_zeit[i];
      summe.laengstes_ende = std::max(summe.laengstes_ende, dauer);
      if (dauer > sperre_wartezeit + spielraum) {
        ++summe.zu_langsam;
        verluste.push_back(wer + ": das Ende dauerte " + sekunden(dauer));
      }
    }
  }
  eigener.reset();

  // The folders as usual again; what lies beside and in the fallback folders before any
  // later start takes it home.
  if (nur_lesen) nur_lesen->aufheben();
  if (!fuellung.empty()) fs::remove(fuellung);
  const std::map<fs::path, std::string> vorher = dateien_unter(heim.pfad());
  const fs::path ausweich = heim.pfad() / "cache" / "Zanvo";  // XDG_CACHE_HOME of the round
  // "<stem>-<date and time><ending>" of a file with work.
  const auto ist_daneben = [](const fs::path& d) {
    const std::string n = d.filename().string(), endung = d.extension().string();
    for (const auto& [stamm, zu] : {std::pair{"zirko-", ".psi"}, std::pair{"zirko-", ".pti"},
                                    std::pair{"kalkulixo-", ".pti"}, std::pair{"besten-", ".dat"},
                                    std::pair{"bestenminis-", ".dat"}})
      if (n.rfind(stamm, 0) == 0 && endung == zu) return true;
    return false;
  };
  const auto im_ausweich = [&](const fs::path& d) {
    return d.string().rfind(ausweich.string() + "/", 0) == 0;
  };

  // The later starts, for every program and spelling of the round (also the SIGKILLed
  // window's: the earlier session's files must have come through).
  std::map<std::pair<std::string, std::string>, std::map<std::string, std::string>> spaeter;
  std::vector<std::string> spaeter_meldungen;  // what the later starts told
  for (const fenster_plan& f : plan.fenster) {
    const auto schluessel = std::make_pair(f.programm, f.ini);
    if (!spaeter.count(schluessel))
      spaeter[schluessel] = spaeter_starten(b, heim, f.programm, f.ini, verluste,
                                            spaeter_meldungen, summe);
  }
  // A later start of one spelling may itself keep a copy beside (another spelling's later
  // start took the folder's file home first): the next start of the program takes it home.
  // Its files then stand for every spelling of the program.
  for (const auto& [stamm, programm] :
       {std::pair{std::string("kalkulixo-"), std::string("kalkulixo")},
        std::pair{std::string("besten-"), std::string("kfx")},
        std::pair{std::string("bestenminis-"), std::string("kfxminis")},
        std::pair{std::string("zirko-"), std::string("zirko")}}) {
    bool daneben = false;
    for (const auto& [d, inhalt] : dateien_unter(heim.pfad()))
      daneben |= ist_daneben(d) && d.extension() != ".psi" &&
                 d.filename().string().rfind(stamm, 0) == 0 && !vorher.count(d);
    const auto erster = std::find_if(spaeter.begin(), spaeter.end(),
                                     [&](const auto& e) { return e.first.first == programm; });
    if (!daneben || erster == spaeter.end()) continue;
    const auto dateien = spaeter_starten(b, heim, programm, erster->first.second, verluste,
                                           spaeter_meldungen, summe);
    for (auto& [schluessel, gelesen] : spaeter)
      if (schluessel.first == programm) gelesen = dateien;
  }
  const std::map<fs::path, std::string> nachher = dateien_unter(heim.pfad());

  bool zirko_psi_fremd = false;  // some working zirko window's construction is in zirko.psi
  for (const fenster_plan& g : plan.fenster)
    if (g.programm == "zirko" && !g.leer && !g.getoetet) {
      const auto& gelesen = spaeter[{g.programm, g.ini}];
      const auto it = gelesen.find("zirko.psi");
      zirko_psi_fremd |= it != gelesen.end() && punkte_mit_marke(it->second, g.marke) == g.punkte;
    }

  for (std::size_t i = 0; i < plan.fenster.size(); ++i) {
    const fenster_plan& f = plan.fenster[i];
    const auto& gelesen = spaeter[{f.programm, f.ini}];
    const auto datei = [&](const char* n) {
      const auto it = gelesen.find(n);
      return it == gelesen.end() ? std::string() : it->second;
    };
    const std::string wer = "Fenster " + std::to_string(i + 1) + " (" + f.programm +
                            (f.ini.empty() ? "" : " /INI=" + f.ini) + (f.leer ? ", leer" : "") +
                            ")";
    // What an idle window may not do: keep anything beside, or tell of any file (it writes
    // none: its settings never go over a working window's, whichever ends last).
    if (f.leer) {
      for (const std::string& m : f.meldungen)
        verluste.push_back(wer + ": meldete als leeres Fenster: " + m);
      for (const auto& [d, inhalt] : vorher)
        if (ist_daneben(d) && genannt(f.meldungen, heim.pfad(), d))
          verluste.push_back(wer + ": hat etwas daneben gelegt: " + d.string());
    }
    // The earlier session's work, whoever ended how.
    if (!ohne && f.programm == "kalkulixo" && !in_history(datei("kalkulixo.pti"), 1, alter_term))
      verluste.push_back(wer + ": der Term " + alter_term + " der frueheren Sitzung fehlt");
    if (!ohne && f.programm == "zirko" && !in_history(datei("zirko.pti"), 2, alter_term))
      verluste.push_back(wer + ": der Term " + alter_term + " der frueheren Sitzung fehlt in " +
                         "zirko.pti:\n" + datei("zirko.pti"));
    if (!ohne && (f.programm == "kfx" || f.programm == "kfxminis") &&
        !hat_zeile(datei(f.programm == "kfx" ? "besten.dat" : "bestenminis.dat"), alte_bestenzeile))
      verluste.push_back(wer + ": die Zeile der Bestenliste der frueheren Sitzung fehlt");
    if (f.leer || f.getoetet) continue;

    // A file beside or in a fallback folder that holds this window's work must have been
    // named by this window; a fallback copy by its folder.
    const auto pruefen_benannt = [&](const std::function<bool(const std::string&)>& haelt) {
      bool ausweich_genannt = false, im_ausweich_gefunden = false;
      for (const auto& [d, inhalt] : vorher) {
        if (!haelt(inhalt)) continue;
        summe.dateien += ist_daneben(d) || im_ausweich(d);
        if (ist_daneben(d) && !genannt(f.meldungen, heim.pfad(), d))
          verluste.push_back(wer + ": " + d.string() + " liegt daneben, keine Meldung nannte es");
        if (im_ausweich(d) && !ist_daneben(d)) {
          im_ausweich_gefunden = true;
          ausweich_genannt |= genannt(f.meldungen, heim.pfad(), d) ||
                              genannt(f.meldungen, heim.pfad(), d.parent_path());
        }
      }
      if (im_ausweich_gefunden && !ausweich_genannt)
        verluste.push_back(wer + ": seine Arbeit liegt im Ausweichordner, keine Meldung nannte ihn");
    };

    if (f.programm == "zirko") {
      const auto haelt = [&](const std::string& inhalt) {
        return punkte_mit_marke(inhalt, f.marke) == f.punkte;
      };
      pruefen_benannt(haelt);
      bool da = haelt(datei("zirko.psi"));
      // A construction beside is a file of its own; it stands for the window's work only
      // where zirko.psi went to another window's, or the lock could not be had.
      // Named by the window, or by the later start that moved the window's fallback copy
      // beside a newer file (the window had named the fallback folder).
      if (!da && (zirko_psi_fremd || plan.e == ende::gestoppte_sperre))
        for (const auto& [d, inhalt] : nachher)
          da |= ist_daneben(d) && haelt(inhalt) &&
                (genannt(f.meldungen, heim.pfad(), d) || genannt(spaeter_meldungen, heim.pfad(), d));
      if (!da)
        verluste.push_back(wer + ": die Konstruktion mit " + std::to_string(f.punkte) +
                           " Punkten bei x = " + std::to_string(f.marke) + " fehlt");
      // The settings: the last ending working window's size (its height without the menu
      // bar; the windows' heights lie 60 pixels apart).
      bool groesse = false;
      const std::string hoehe = zeile_nr(datei("zirko.ini"), 4);
      for (const fenster_plan& g : plan.fenster) {
        const int h = hoehe.empty() ? 0 : std::atoi(hoehe.c_str());
        groesse |= g.programm == "zirko" && !g.leer &&
                   zeile_nr(datei("zirko.ini"), 5) == std::to_string(g.groesse.width()) &&
                   h > g.groesse.height() - 40 && h <= g.groesse.height();
      }
      if (!groesse)
        verluste.push_back(wer + ": zirko.ini nennt die Groesse " +
                           zeile_nr(datei("zirko.ini"), 5) + " x " +
                           zeile_nr(datei("zirko.ini"), 4) + ", keine dieser Runde (" +
                           std::to_string(f.groesse.width()) + " x " +
                           std::to_string(f.groesse.height()) + ")");
    } else if (f.programm == "kalkulixo") {
      pruefen_benannt([&](const std::string& inhalt) {
        return in_history(inhalt, 1, f.term) || in_history(inhalt, 2, f.term_2);
      });
      const std::string history = datei("kalkulixo.pti");
      for (const auto& [reihe, term] : {std::pair{1, f.term}, std::pair{2, f.term_2}})
        if (!in_history(history, reihe, term))
          verluste.push_back(wer + ": der Term " + term + " fehlt in Zeile " +
                             std::to_string(reihe) + " der History, die der spaetere Start " +
                             "schrieb:\n" + history);
      // The rows and memories are settings: the last ending working window's.
      const std::string ini = datei("kalkulixo.ini");
      bool zeilen_da = false;
      for (const fenster_plan& g : plan.fenster)
        zeilen_da |= g.programm == "kalkulixo" && !g.leer && zeile_nr(ini, 1) == g.term &&
                     zeile_nr(ini, 3) == g.term_2 && speicher_mit(zeile_nr(ini, 2), g.wert);
      if (!zeilen_da)
        verluste.push_back(wer + ": die Zeilen sind \"" + zeile_nr(ini, 1) + "\" (Speicher \"" +
                           zeile_nr(ini, 2) + "\") und \"" + zeile_nr(ini, 3) +
                           "\", keine eines Fensters dieser Runde");
    } else {
      const bool minis = f.programm == "kfxminis";
      pruefen_benannt([&](const std::string& inhalt) { return hat_bestenzeile(inhalt, f.name); });
      const std::string ini = datei(minis ? "kfxminis.ini" : "kfx.ini");
      bool name = false;
      for (const fenster_plan& g : plan.fenster)
        name |= g.programm == f.programm && !g.leer && zeile_nr(ini, 1) == g.name;
      if (!name)
        verluste.push_back(wer + ": der erste Name ist \"" + zeile_nr(ini, 1) +
                           "\", keiner eines Fensters dieser Runde");
      if (zeile_nr(ini, 6) != "EIN")
        verluste.push_back(wer + ": die Sportart \"+\" ist nicht mehr gewaehlt");
      const std::string liste = datei(minis ? "bestenminis.dat" : "besten.dat");
      if (!hat_bestenzeile(liste, f.name))
        verluste.push_back(wer + ": der Sieger " + f.name + " fehlt in der Bestenliste:\n" + liste);
    }
  }
  // A term history or best list beside is taken home by the next start: none is left.
  for (const auto& [d, inhalt] : nachher)
    if (ist_daneben(d) && d.extension() != ".psi")
      verluste.push_back(d.string() + " liegt nach dem spaeteren Start noch daneben");

  if (!verluste.empty() && !behalten_in.empty()) {
    const fs::path kopie = behalten_in / ("runde-" + std::to_string(runde));
    std::error_code ec;
    fs::create_directories(behalten_in, ec);
    fs::copy(heim.pfad(), kopie, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
    std::ofstream ausgaben(kopie / "ausgaben.txt");
    for (const fenster_plan& f : plan.fenster) ausgaben << "== " << f.programm << "\n" << f.ausgabe;
    verluste.push_back("(die Dateien der Runde liegen in " + kopie.string() + ")");
  }
  if (klein) klein->aufheben();
  return verluste;
}

// The screenshot of a failed step is saved under a number of its process, which runs side by
// side share: it is kept under the seed and round instead, and the text names that file.
std::string bild_der_runde(std::string text, std::uint64_t seed, int runde) {
  const std::string marke = "Bildschirmfoto: ";
  const std::size_t anfang = text.rfind(marke);
  if (anfang == std::string::npos) return text;
  const std::size_t pfad_anfang = anfang + marke.size();
  const std::size_t pfad_ende = std::min(text.find('\n', pfad_anfang), text.size());
  const fs::path alt = text.substr(pfad_anfang, pfad_ende - pfad_anfang);
  const fs::path neu = alt.parent_path() / ("folter_seed" + std::to_string(seed) + "_runde" +
                                            std::to_string(runde) + ".png");
  std::error_code ec;
  fs::rename(alt, neu, ec);
  if (!ec) text.replace(pfad_anfang, pfad_ende - pfad_anfang, neu.string());
  return text;
}

// --- The tests' table -------------------------------------------------------------------------

// What a round costs, roughly, in the time of a short window: a trainer runs a competition.
int kosten(const runde_plan& p) {
  int k = 1 + (ohne_anzeige(p.e) ? 1 : 0);
  for (const fenster_plan& f : p.fenster) {
    const bool trainer = f.programm == "kfx" || f.programm == "kfxminis";
    k += f.leer || !trainer ? 1 : (ohne_zanvo(p.z) ? 6 : 3);
  }
  return k;
}

// What a round of the tests' table stands for: its end kind with its group of folder
// states, each program in that group, an end of several windows, each kind of dialog, an
// idle window first or last.
std::set<std::string> merkmale(const runde_plan& p) {
  std::set<std::string> m = {std::string(name_von(p.e)) + " / " + name_von(gruppe_von(p.z))};
  for (const fenster_plan& f : p.fenster)
    if (!f.leer) m.insert(f.programm + " / " + name_von(gruppe_von(p.z)));
  if (p.fenster.size() > 1) m.insert(std::string(name_von(p.e)) + " mit mehreren Fenstern");
  if (p.e == ende::signal_bei_dialog) m.insert(std::string("Dialog ") + name_von(p.dialog));
  if (p.leer == 0) m.insert("leeres Fenster zuerst");
  if (p.leer >= 0 && p.leer + 1 == static_cast<int>(p.fenster.size()))
    m.insert("leeres Fenster zuletzt");
  return m;
}

// Rounds of the seed (among 1..`bis`) that together have every feature above that some
// round has, chosen greedily by new features per cost: every end kind meets every group of
// folder states it can meet.
std::vector<int> tabelle_finden(std::uint64_t seed, int bis, bool nur_bisherige,
                                const std::set<int>& ohne_enden, bool ohne_leere) {
  std::map<int, std::pair<std::set<std::string>, int>> kandidaten;  // round -> features, cost
  std::set<std::string> offen;
  for (int runde = 1; runde <= bis; ++runde) {
    const runde_plan p = planen(seed, runde, true);
    if (nur_bisherige && (!bisherig(p.e) || p.leer >= 0)) continue;
    if (ohne_enden.count(static_cast<int>(p.e)) || (ohne_leere && p.leer >= 0)) continue;
    kandidaten[runde] = {merkmale(p), kosten(p)};
    for (const std::string& m : kandidaten[runde].first) offen.insert(m);
  }
  for (ende e : alle_enden) {
    if ((nur_bisherige && !bisherig(e)) || ohne_enden.count(static_cast<int>(e))) continue;
    for (gruppe g : alle_gruppen) {
      bool moeglich_in_gruppe = false;
      for (zustand z : alle_zustaende) moeglich_in_gruppe |= gruppe_von(z) == g && moeglich(e, z);
      if (moeglich_in_gruppe && !offen.count(std::string(name_von(e)) + " / " + name_von(g)))
        std::cerr << "nicht gefunden: " << name_von(e) << " / " << name_von(g) << "\n";
    }
  }
  std::vector<int> runden;
  int summe = 0;
  while (!offen.empty()) {
    int beste = -1;
    double wert = 0;
    for (const auto& [runde, mk] : kandidaten) {
      int neu = 0;
      for (const std::string& m : mk.first) neu += offen.count(m) > 0;
      const double w = static_cast<double>(neu) / mk.second;
      if (w > wert) wert = w, beste = runde;
    }
    for (const std::string& m : kandidaten[beste].first) offen.erase(m);
    summe += kandidaten[beste].second;
    runden.push_back(beste);
  }
  std::sort(runden.begin(), runden.end());
  std::cerr << runden.size() << " Runden, Kosten " << summe << "\n";
  return runden;
}

// A round that lost work or failed, counted by its end kind and folder state.
void zaehle_verlust(bilanz& summe, const runde_plan& plan) {
  ++summe.verluste_je_ende[name_von(plan.e)];
  ++summe.verluste_je_zustand[name_von(plan.z)];
  ++summe.verluste_je_ende_und_gruppe[{name_von(plan.e), name_von(gruppe_von(plan.z))}];
}

std::vector<int> liste_lesen(const std::string& text) {
  std::vector<int> runden;
  std::istringstream ein(text);
  std::string teil;
  while (std::getline(ein, teil, ',')) runden.push_back(std::stoi(teil));
  return runden;
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t seed = static_cast<std::uint64_t>(
      std::chrono::system_clock::now().time_since_epoch().count() % 1000000007);
  int runden = 20;
  std::vector<int> nur_runden;
  bool nur_planen = false;
  int tabelle_bis = 0;
  int teil = 1, teile = 1;
  bool nur_bisherige = false;
  std::set<int> ohne_enden;
  bool ohne_leere = false;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--seed") seed = std::stoull(argv[i + 1]);
    else if (a == "--runden") runden = std::stoi(argv[i + 1]);
    else if (a == "--runde") nur_runden = {std::stoi(argv[i + 1])};
    else if (a == "--runden-liste") nur_runden = liste_lesen(argv[i + 1]);
    else if (a == "--teil") {
      const std::string t = argv[i + 1];
      teil = std::stoi(t);
      teile = std::stoi(t.substr(t.find('/') + 1));
    }
    else if (a == "--nur-planen") nur_planen = std::stoi(argv[i + 1]) != 0;
    else if (a == "--tabelle-finden") tabelle_bis = std::stoi(argv[i + 1]);
    else if (a == "--nur-bisherige") nur_bisherige = std::stoi(argv[i + 1]) != 0;
    else if (a == "--ohne-leere") ohne_leere = std::stoi(argv[i + 1]) != 0;
    else if (a == "--ohne-enden")
      for (int e : liste_lesen(argv[i + 1])) ohne_enden.insert(e);
    else if (a == "--behalten") behalten_in = argv[i + 1];
    else {
      std::cerr << "usage: zanvo_folter [--seed N] [--runden N [--teil K/N] | --runde K | "
                   "--runden-liste K,L,...] [--nur-planen 1] [--tabelle-finden N "
                   "[--nur-bisherige 1] [--ohne-enden K,L] [--ohne-leere 1]] [--behalten D]\n";
      return 2;
    }
  }
  if (tabelle_bis > 0) {
    std::cout << "Seed " << seed << ", Runden:";
    const std::vector<int> tabelle = tabelle_finden(seed, tabelle_bis, nur_bisherige, ohne_enden, ohne_leere);
    for (std::size_t i = 0; i < tabelle.size(); ++i) std::cout << (i ? "," : " ") << tabelle[i];
    std::cout << std::endl;
    return 0;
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
  if (nur_runden.empty())
    for (int r = 1; r <= runden; ++r)
      if (teile < 1 || (r - 1) % teile == teil - 1) nur_runden.push_back(r);
  std::cout << "Folterlauf: Seed " << seed << ", " << nur_runden.size() << " Runden"
            << (mounts ? "" : " (ohne eigene Einhaengungen: schreibgeschuetzte und volle "
                              "Ordner fehlen)")
            << std::endl;

  bilanz summe;
  try {
    std::unique_ptr<bildschirm> schirm;
    if (!nur_planen) schirm = std::make_unique<bildschirm>();
    for (int runde : nur_runden) {
      runde_plan plan = planen(seed, runde, mounts);
      const std::string kopf = beschreibung(plan, runde);
      if (nur_planen) {
        std::cout << kopf << std::endl;
        continue;
      }
      bildschirm& b = *schirm;
      ++summe.runden;
      summe.fenster += static_cast<int>(plan.fenster.size());
      for (const fenster_plan& f : plan.fenster) {
        ++summe.je_programm[f.programm];
        summe.leere_fenster += f.leer;
      }
      ++summe.je_ende[name_von(plan.e)];
      ++summe.je_zustand[name_von(plan.z)];
      ++summe.je_ende_und_gruppe[{name_von(plan.e), name_von(gruppe_von(plan.z))}];
      try {
        const std::vector<std::string> verluste = runde_spielen(b, plan, runde, summe);
        std::cout << kopf << ": " << (verluste.empty() ? "nichts verloren" : "VERLUST")
                  << (plan.dialog_titel.empty() ? "" : " (Dialog \"" + plan.dialog_titel + "\")")
                  << std::endl;
        for (const std::string& v : verluste) std::cout << "  " << v << std::endl;
        if (!verluste.empty()) {
          summe.verluste += static_cast<int>(verluste.size());
          zaehle_verlust(summe, plan);
          summe.wiederholen.push_back("zanvo_folter --seed " + std::to_string(seed) +
                                      " --runde " + std::to_string(runde));
        }
      } catch (const std::exception& fehler) {
        ++summe.stoerungen;
        zaehle_verlust(summe, plan);
        std::cout << kopf << ": STOERUNG\n  " << bild_der_runde(fehler.what(), seed, runde)
                  << std::endl;
        summe.wiederholen.push_back("zanvo_folter --seed " + std::to_string(seed) + " --runde " +
                                    std::to_string(runde));
      }
    }
  } catch (const std::exception& fehler) {
    std::cout << "Kein X-Server fuer den Folterlauf: " << fehler.what() << std::endl;
    return 1;
  }
  if (nur_planen) return 0;

  std::cout << "\nRunden: " << summe.runden << "\nFenster: " << summe.fenster << " (";
  for (auto it = summe.je_programm.begin(); it != summe.je_programm.end(); ++it)
    std::cout << (it == summe.je_programm.begin() ? "" : ", ") << it->first << " " << it->second;
  std::cout << "; davon leer " << summe.leere_fenster << ")\nEnden (Runden, davon mit Verlust "
            << "oder Stoerung):";
  for (const auto& [e, n] : summe.je_ende)
    std::cout << "\n  " << e << ": " << n << " (" << summe.verluste_je_ende[e] << ")";
  std::cout << "\nOrdnerzustaende (Runden, davon mit Verlust oder Stoerung):";
  for (const auto& [z, n] : summe.je_zustand)
    std::cout << "\n  " << z << ": " << n << " (" << summe.verluste_je_zustand[z] << ")";
  std::cout << "\nEnden je Gruppe der Ordnerzustaende (Runden, davon mit Verlust oder Stoerung):";
  for (const auto& [eg, n] : summe.je_ende_und_gruppe)
    std::cout << "\n  " << eg.first << " / " << eg.second << ": " << n << " ("
              << summe.verluste_je_ende_und_gruppe[eg] << ")";
  std::cout << "\nMeldungen gelesen: " << summe.meldungen
            << "\nDateien daneben oder im Ausweichordner geprueft: " << summe.dateien
            << "\nLaengstes Ende: " << sekunden(summe.laengstes_ende)
            << ", laengste Haelfte eines spaeteren Starts: " << sekunden(summe.laengster_start)
            << "\nZu langsam: " << summe.zu_langsam << "\nVerluste: " << summe.verluste
            << "\nStoerungen: " << summe.stoerungen << "\n";
  for (const std::string& w : summe.wiederholen) std::cout << "Wiederholen: " << w << "\n";
  return summe.verluste == 0 && summe.stoerungen == 0 ? 0 : 1;
}
