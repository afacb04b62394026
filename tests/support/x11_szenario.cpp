/*
 * Runs scenario tests of GUI programs on a private X display. A bildschirm starts an Xvfb server
 * and an openbox window manager as child processes and holds one Xlib connection to them. Through
 * that connection it finds windows by their EWMH properties, fakes pointer and key input with
 * XTest, and reads pictures of the screen. A programm starts a built binary on that display, with
 * a heimordner as HOME and XDG folders, logs its output, and reaps its exit. Every wait polls a
 * condition until a deadline, and fehlschlag saves a screenshot before throwing szenario_fehler.
 * Input methods end with a round trip through the window manager, so later input cannot overtake
 * them.
 */
#include "x11_szenario.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QString>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "platform/kern/zeilen_datei.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

// umgebung_mit reads the test program's own environment from here to build each child's
// environment.
extern char** environ;

namespace x11_szenario {

namespace {

namespace fs = std::filesystem;
using uhr = std::chrono::steady_clock;
// The pause that every polling loop in this file sleeps between two checks of its condition.
constexpr dauer abfrage_abstand{20};

// The connection of a screen whose server was ended on purpose is gone: any further use is
// a fault of the scenario, told as such (Xlib would end the whole process).
Display* dpy_von(void* v) {
  // Throwing here turns a null connection into a scenario error instead of an Xlib call on a
  // closed display.
  if (!v) throw szenario_fehler("der X-Server dieses Bildschirms ist beendet");
  return static_cast<Display*>(v);
}

// Windows vanish between listing and reading their properties; such errors are expected and
// must not end the test program (Xlib's default handler would).
int x_fehler_ignorieren(Display*, XErrorEvent*) { return 0; }

void kurz_warten() { std::this_thread::sleep_for(abfrage_abstand); }

// TMPDIR is used only when it is set and not empty; otherwise /tmp.
std::string temp_basis() {
  const char* t = std::getenv("TMPDIR");
  return (t && *t) ? t : "/tmp";
}

// mkdtemp replaces the XXXXXX in place in muster's buffer, so the returned string is the created
// folder, for example "/tmp/zanvo-x11-" followed by six generated characters. POSIX creates it
// with mode 0700.
fs::path eigener_temp_ordner(const std::string& vorsilbe) {
  std::string muster = temp_basis() + "/" + vorsilbe + "-XXXXXX";
  if (!mkdtemp(muster.data()))
    throw szenario_fehler("Kein temporärer Ordner anlegbar in " + temp_basis() + ": " +
                          std::strerror(errno));
  return muster;
}

// Searches PATH itself because execve does not. Entries are tried in order and the first
// executable candidate wins. Empty entries are skipped, and an unset PATH falls back to
// /usr/bin:/bin. An empty result means not found, which the callers turn into an installation
// hint.
std::string programm_im_pfad(const std::string& name) {
  const char* pfad = std::getenv("PATH");
  std::stringstream teile(pfad ? pfad : "/usr/bin:/bin");
  std::string ordner;
  while (std::getline(teile, ordner, ':')) {
    if (ordner.empty()) continue;
    const std::string kandidat = ordner + "/" + name;
    if (access(kandidat.c_str(), X_OK) == 0) return kandidat;
  }
  return {};
}

// Everything the child needs is prepared before fork: after it only async-signal-safe calls.
struct startdaten {
  // argv and envp hold pointers into the strings of argumente and umgebung. These two vectors must
  // not change after fertig has run, or a reallocation would leave the pointers dangling.
  std::vector<std::string> argumente;
  std::vector<std::string> umgebung;
  std::vector<char*> argv;
  std::vector<char*> envp;
  // kind_starten calls this once, just before fork. The terminating nullptr entries are what
  // execve needs.
  void fertig() {
    for (auto& a : argumente) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : umgebung) envp.push_back(e.data());
    envp.push_back(nullptr);
  }
};

// Keeps each inherited entry whose name is in neither list, then appends the changes. A change
// also replaces an inherited value: with DISPLAY=:0 and PATH=/bin inherited and {DISPLAY, :5}
// given, the result is PATH=/bin, DISPLAY=:5. Because the changes are appended after removal, a
// name listed in both lists still ends up set.
std::vector<std::string> umgebung_mit(
    const std::vector<std::pair<std::string, std::string>>& aenderungen,
    const std::vector<std::string>& entfernen = {}) {
  std::vector<std::string> u;
  for (char** e = environ; e && *e; ++e) {
    std::string eintrag = *e;
    // The name is the text before the first '='; an entry without '=' is compared as a whole.
    const std::string name = eintrag.substr(0, eintrag.find('='));
    bool weg = std::find(entfernen.begin(), entfernen.end(), name) != entfernen.end();
    for (const auto& [n, w] : aenderungen) weg = weg || n == name;
    if (!weg) u.push_back(eintrag);
  }
  for (const auto& [n, w] : aenderungen) u.push_back(n + "=" + w);
  return u;
}

// Starts a child whose stdout and stderr go to `log`. `offen_lassen` is a descriptor the child
// keeps (Xvfb's -displayfd). The child dies with its parent (PR_SET_PDEATHSIG), so that a test
// program killed by ctest's time limit leaves nothing behind.
pid_t kind_starten(startdaten& d, const fs::path& log, int tod_signal, int offen_lassen = -1) {
  d.fertig();
  // O_CLOEXEC keeps this descriptor out of programs started later. The child still gets the log,
  // because dup2 onto 1 and 2 creates descriptors without close-on-exec.
  const int log_fd = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (log_fd < 0) throw szenario_fehler("Protokolldatei nicht anlegbar: " + log.string());
  const pid_t eltern = getpid();
  const pid_t pid = fork();
  if (pid < 0) {
    close(log_fd);
    throw szenario_fehler(std::string("fork fehlgeschlagen: ") + std::strerror(errno));
  }
  if (pid == 0) {
    // The child runs in a copy of the parent's memory, so startdaten and its prepared arrays are
    // already there. From here on only async-signal-safe calls are made.
    prctl(PR_SET_PDEATHSIG, tod_signal);
    // Closes the race in which the parent dies before prctl runs: the death signal would then
    // never come, so the child gives up at once.
    if (getppid() != eltern) _exit(127);
    // Its own process group keeps terminal signals meant for the test program away from the child.
    setpgid(0, 0);
    // stdin comes from /dev/null, so the child never reads the test program's input.
    const int null = open("/dev/null", O_RDONLY);
    if (null >= 0) dup2(null, 0);
    dup2(log_fd, 1);
    dup2(log_fd, 2);
    // Clearing FD_CLOEXEC lets this one descriptor survive execve. The pipe for -displayfd is
    // created close-on-exec like everything else.
    if (offen_lassen >= 0) fcntl(offen_lassen, F_SETFD, 0);
    // execve returns only on failure. The child then exits with 127 without running any of the
    // parent's cleanup.
    execve(d.argv[0], d.argv.data(), d.envp.data());
    _exit(127);
  }
  // The parent drops its copy of the log descriptor; only the child writes to the file.
  close(log_fd);
  return pid;
}

// Ends a child: `signal` first, SIGKILL when it is still there after `frist`.
void kind_beenden(pid_t& pid, int signal, dauer frist) {
  // A pid of 0 marks a child that was never started or has already been reaped. Setting pid to 0
  // at the end makes a second call a no-op.
  if (pid <= 0) return;
  kill(pid, signal);
  const auto ende = uhr::now() + frist;
  int status = 0;
  // Polling waitpid both waits and reaps, so no zombie remains. Any result other than 0, including
  // -1 for a child already reaped elsewhere, ends the loop.
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (uhr::now() > ende) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    kurz_warten();
  }
  pid = 0;
}

// Keeps the last max bytes behind "...": a 5000-byte log with max 2000 gives "..." plus its last
// 2000 bytes. A missing file gives an empty string.
std::string datei_ende(const fs::path& p, std::size_t max = 2000) {
  std::string s = datei_lesen(p);
  if (s.size() > max) s = "..." + s.substr(s.size() - max);
  return s;
}

// Builds a file-name-safe prefix from googletest's current test. A suite "Zeichnen/Param" with
// test "Kreis/0" gives "Zeichnen_Param_Kreis_0". Outside a running test the result is "szenario".
std::string test_name() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  if (!info) return "szenario";
  std::string n = std::string(info->test_suite_name()) + "_" + info->name();
  for (char& c : n)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') c = '_';
  return n;
}

// Treats the count as milliseconds: 2500 gives "2.5 s".
std::string ms_text(dauer d) {
  std::ostringstream o;
  o << (d.count() / 1000.0) << " s";
  return o.str();
}

// --- properties ---

Atom atom(Display* d, const char* name) { return XInternAtom(d, name, False); }

// Reads up to 4096 items of a 32-bit property. It returns an empty list when the property is
// missing, the call fails or the format is not 32, so callers treat an empty list as "not set".
std::vector<unsigned long> eigenschaft_liste(Display* d, Window w, const char* name,
                                             Atom typ) {
  Atom gekommen = 0;
  int format = 0;
  unsigned long anzahl = 0, rest = 0;
  unsigned char* daten = nullptr;
  std::vector<unsigned long> ergebnis;
  if (XGetWindowProperty(d, w, atom(d, name), 0, 4096, False, typ, &gekommen, &format, &anzahl,
                         &rest, &daten) == Success &&
      daten && format == 32) {
    // Format 32 comes as an array of long, whatever the size of long.
    const long* werte = reinterpret_cast<const long*>(daten);
    // Xlib returns format-32 data as an array of long, so each value is read as long and
    // converted.
    for (unsigned long i = 0; i < anzahl; ++i) ergebnis.push_back(static_cast<unsigned long>(werte[i]));
  }
  if (daten) XFree(daten);
  return ergebnis;
}

// The same for 8-bit text properties. anzahl counts bytes here, and the text is taken as is,
// without any end mark.
std::string eigenschaft_text(Display* d, Window w, Atom eigenschaft, Atom typ) {
  Atom gekommen = 0;
  int format = 0;
  unsigned long anzahl = 0, rest = 0;
  unsigned char* daten = nullptr;
  std::string ergebnis;
  if (XGetWindowProperty(d, w, eigenschaft, 0, 4096, False, typ, &gekommen, &format, &anzahl,
                         &rest, &daten) == Success &&
      daten && format == 8) {
    // The string is built from the byte count, not from a terminator.
    ergebnis.assign(reinterpret_cast<const char*>(daten), anzahl);
  }
  if (daten) XFree(daten);
  return ergebnis;
}

// The WM_NAME fallback comes typed STRING, which ICCCM defines as Latin-1. It is converted so that
// titles compare as UTF-8.
std::string latin1_nach_utf8(const std::string& s) {
  return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())).toStdString();
}

// An empty or zero criterion is ignored. klasse matches either the class or the instance name of
// WM_CLASS. A default QSize is (-1,-1) in Qt, so without a minimum size every window passes that
// test. ausser excludes windows that were already known.
bool passt(const fenster_info& f, const suche& s) {
  if (!s.titel.empty() && f.titel != s.titel) return false;
  if (!s.titel_enthaelt.empty() && f.titel.find(s.titel_enthaelt) == std::string::npos)
    return false;
  if (!s.klasse.empty() && f.klasse != s.klasse && f.instanz != s.klasse) return false;
  if (s.pid != 0 && f.pid != s.pid) return false;
  if (f.client.width() < s.mindestgroesse.width() || f.client.height() < s.mindestgroesse.height())
    return false;
  return std::find(s.ausser.begin(), s.ausser.end(), f.id) == s.ausser.end();
}

// Used only in timeout messages, to list what was open instead.
std::string fenster_aufzaehlung(const std::vector<fenster_info>& liste) {
  if (liste.empty()) return "(kein Fenster offen)";
  std::string t;
  for (const auto& f : liste) {
    if (!t.empty()) t += ", ";
    t += "\"" + f.titel + "\" [" + f.klasse + "]";
  }
  return t;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// suche

std::string suche::beschreibung() const {
  // Joins the set criteria with ", ". For example, titel "Zirkel" and pid 42 give Titel "Zirkel",
  // Prozess 42. With nothing set the text is "irgendein Fenster".
  std::string t;
  if (!titel.empty()) t += "Titel \"" + titel + "\"";
  if (!titel_enthaelt.empty()) t += std::string(t.empty() ? "" : ", ") + "Titel mit \"" + titel_enthaelt + "\"";
  if (!klasse.empty()) t += std::string(t.empty() ? "" : ", ") + "Klasse \"" + klasse + "\"";
  if (pid) t += std::string(t.empty() ? "" : ", ") + "Prozess " + std::to_string(pid);
  if (!mindestgroesse.isEmpty())
    t += std::string(t.empty() ? "" : ", ") + "mindestens " + std::to_string(mindestgroesse.width()) +
         "x" + std::to_string(mindestgroesse.height());
  if (!ausser.empty()) t += std::string(t.empty() ? "" : ", ") + "ein neues";
  return t.empty() ? "irgendein Fenster" : t;
}

// ---------------------------------------------------------------------------------------
// bildschirm

bildschirm::bildschirm(dauer frist, QSize groesse) {
  // Order matters: the folder holds the logs of both children, Xvfb must run before openbox can
  // connect, and the helper window needs the connection opened in xvfb_starten.
  ordner_ = eigener_temp_ordner("zanvo-x11");
  try {
    xvfb_starten(frist, groesse);
    wm_starten(frist);
    Display* d = dpy_von(anzeige_verbindung_);
    // The 1x1 helper window is never mapped. It only carries the _NET_FRAME_EXTENTS property that
    // openbox writes when it answers a request. PropertyChangeMask is what lets this connection
    // see that answer.
    abgleich_fenster_ = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(d, abgleich_fenster_, PropertyChangeMask);
    XSync(d, False);
    // openbox names itself before it listens to its clients: a request made in between is
    // lost, as is the mapping of a window, which it then never manages. Asked until it
    // answers, it is ready for the programs.
    const Atom rand = atom(d, "_NET_FRAME_EXTENTS");
    const auto ende = uhr::now() + frist;
    for (bool geantwortet = false; !geantwortet;) {
      if (uhr::now() > ende)
        throw szenario_fehler("openbox hat nicht innerhalb von " + ms_text(frist) +
                              " auf seine Clients gehört");
      // The request is sent again each round, because one sent before openbox listened is lost.
      // Each round waits up to 500 for the property change before the next one starts.
      schicke_anfrage(abgleich_fenster_, "_NET_REQUEST_FRAME_EXTENTS", 0, 0, 0);
      const auto runde_ende = uhr::now() + dauer{500};
      XEvent e;
      while (!geantwortet && uhr::now() < runde_ende) {
        // Other property changes on the helper window are consumed but do not count.
        while (XCheckTypedWindowEvent(d, abgleich_fenster_, PropertyNotify, &e))
          geantwortet = geantwortet || e.xproperty.atom == rand;
        if (!geantwortet) kurz_warten();
      }
    }
  } catch (...) {
    // A throwing constructor runs no destructor, so everything acquired so far is released here,
    // in reverse order of creation.
    if (anzeige_verbindung_) XCloseDisplay(dpy_von(anzeige_verbindung_));
    anzeige_verbindung_ = nullptr;
    kind_beenden(wm_pid_, SIGTERM, dauer{3000});
    kind_beenden(xvfb_pid_, SIGTERM, dauer{3000});
    std::error_code ec;
    fs::remove_all(ordner_, ec);
    throw;
  }
}

// Simulates a dead server. The connection is marked gone first, so every later use through dpy_von
// throws a scenario error. Borrowed keys are forgotten, because nothing can restore them.
void bildschirm::server_beenden() {
  if (!anzeige_verbindung_) return;
  // The connection is dropped without a word to the server (XCloseDisplay would talk to
  // a server that is gone and end this process): its few bytes of state are left behind.
  Display* d = dpy_von(anzeige_verbindung_);
  anzeige_verbindung_ = nullptr;
  abgleich_fenster_ = 0;
  geliehene_tasten_.clear();
  kind_beenden(xvfb_pid_, SIGKILL, dauer{3000});
  // Closing the socket descriptor frees the file descriptor without any Xlib call that would touch
  // the dead server.
  close(ConnectionNumber(d));
  // openbox is continued before SIGTERM, so a stopped process does not sit with the signal pending
  // until the SIGKILL three seconds later.
  wm_anhalten(false);
  kind_beenden(wm_pid_, SIGTERM, dauer{3000});
}

bildschirm::~bildschirm() {
  // openbox is resumed first, so a stopped window manager does not hold up the SIGTERM below.
  wm_anhalten(false);
  if (anzeige_verbindung_) {
    // Borrowed keycodes are cleared while the server is still reachable. After server_beenden the
    // connection is null and only the child and folder cleanup runs.
    tastatur_zuruecksetzen();
    if (abgleich_fenster_) XDestroyWindow(dpy_von(anzeige_verbindung_), abgleich_fenster_);
    XCloseDisplay(dpy_von(anzeige_verbindung_));
  }
  kind_beenden(wm_pid_, SIGTERM, dauer{3000});
  kind_beenden(xvfb_pid_, SIGTERM, dauer{3000});
  std::error_code ec;
  fs::remove_all(ordner_, ec);
}

// SIGSTOP freezes openbox, SIGCONT resumes it. The flag turns repeated calls with the same state
// into no-ops, and without a window manager nothing is sent.
void bildschirm::wm_anhalten(bool an) {
  if (wm_pid_ == 0 || an == wm_angehalten_) return;
  kill(wm_pid_, an ? SIGSTOP : SIGCONT);
  wm_angehalten_ = an;
}

void bildschirm::warte_bis_oben(pid_t pid, dauer frist) {
  Display* d = dpy_von(anzeige_verbindung_);
  // Looks only at direct children of the root window, through XQueryTree, not at _NET_CLIENT_LIST.
  // It returns the first one whose _NET_WM_PID is pid and which already has a _NET_WM_ICON, or 0
  // while there is none.
  const auto mit_symbol = [&]() -> Window {
    Window wurzel = 0, eltern = 0;
    Window* kinder = nullptr;
    unsigned int anzahl = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &wurzel, &eltern, &kinder, &anzahl)) return 0;
    Window gefunden = 0;
    for (unsigned int i = 0; i < anzahl && !gefunden; ++i) {
      const auto p = eigenschaft_liste(d, kinder[i], "_NET_WM_PID", XA_CARDINAL);
      if (!p.empty() && static_cast<pid_t>(p[0]) == pid &&
          !eigenschaft_liste(d, kinder[i], "_NET_WM_ICON", XA_CARDINAL).empty())
        gefunden = kinder[i];
    }
    if (kinder) XFree(kinder);
    return gefunden;
  };
  Window fenster = 0;
  // The assignment inside the condition keeps the found window for the ping rounds below.
  warte_bis("ein Fenster des Programms mit seinem Symbol", [&] { return (fenster = mit_symbol()); },
            frist);
  // A window gets its icon as it is shown, which may be in the middle of the start; the
  // pings are answered from the event loop, once the start is done and what it queued has
  // run.
  fenster_info f;
  f.id = fenster;
  // Two rounds: the second is answered only after the program has handled what its event loop
  // queued while answering the first.
  ping_runde(f, frist);
  ping_runde(f, frist);
}

void bildschirm::xvfb_starten(dauer frist, QSize groesse) {
  // Xvfb's installation is checked first, so a missing package gives a hint instead of an execve
  // failure in the child.
  const std::string xvfb = programm_im_pfad("Xvfb");
  if (xvfb.empty())
    throw szenario_fehler(
        "Kein X-Server für die Szenarien: das Programm Xvfb fehlt. Bitte das Debian-Paket "
        "\"xvfb\" installieren (scripts/deps.sh tut das).");
  int rohr[2];
  // O_CLOEXEC keeps both ends out of other children. kind_starten opens only the write end for
  // Xvfb.
  if (pipe2(rohr, O_CLOEXEC) != 0) throw szenario_fehler("pipe fehlgeschlagen");
  startdaten d;
  const std::string format =
      std::to_string(groesse.width()) + "x" + std::to_string(groesse.height()) + "x24";
  // With -displayfd, Xvfb picks a free display number itself and writes it, followed by a newline,
  // to that descriptor. -noreset keeps the server from resetting whenever its last client
  // disconnects, and -nolisten tcp leaves it reachable only locally.
  d.argumente = {xvfb, "-displayfd", std::to_string(rohr[1]), "-screen", "0", format,
                 "-nolisten", "tcp", "-noreset"};
  d.umgebung = umgebung_mit({});
  const fs::path log = ordner_ / "xvfb.log";
  try {
    xvfb_pid_ = kind_starten(d, log, SIGTERM, rohr[1]);
  } catch (...) {
    close(rohr[0]);
    close(rohr[1]);
    throw;
  }
  // The parent must close its write end. Otherwise read would never see end of file if Xvfb dies
  // without writing.
  close(rohr[1]);

  // The server writes its display number when it accepts connections.
  std::string nummer;
  const auto ende = uhr::now() + frist;
  // Reads until a newline arrives. poll gets the time that is left, so the whole read keeps to
  // frist. A timeout, a poll error or end of file ends the loop with the number incomplete.
  while (nummer.find('\n') == std::string::npos) {
    const auto rest = std::chrono::duration_cast<dauer>(ende - uhr::now()).count();
    pollfd p{rohr[0], POLLIN, 0};
    if (rest <= 0 || poll(&p, 1, static_cast<int>(rest)) <= 0) break;
    char puffer[32];
    const ssize_t n = read(rohr[0], puffer, sizeof puffer);
    if (n <= 0) break;
    nummer.append(puffer, static_cast<std::size_t>(n));
  }
  close(rohr[0]);
  if (nummer.find('\n') == std::string::npos)
    throw szenario_fehler("Xvfb ist nicht innerhalb von " + ms_text(frist) +
                          " bereit geworden. Ausgabe von Xvfb:\n" + datei_ende(log));
  // Only the digits before the newline are used, so "5\n" gives the display name ":5".
  anzeige_ = ":" + nummer.substr(0, nummer.find('\n'));

  // The handler is process-wide. It replaces Xlib's default handler, which would end the test
  // program on the first BadWindow.
  XSetErrorHandler(x_fehler_ignorieren);
  anzeige_verbindung_ = XOpenDisplay(anzeige_.c_str());
  if (!anzeige_verbindung_)
    throw szenario_fehler("Keine Verbindung zu Xvfb auf " + anzeige_);
  int ereignis = 0, fehler = 0, major = 0, minor = 0;
  // Every input method of this class fakes events through XTest, so a server without it is refused
  // at once.
  if (!XTestQueryExtension(dpy_von(anzeige_verbindung_), &ereignis, &fehler, &major, &minor))
    throw szenario_fehler("Der X-Server auf " + anzeige_ + " kann kein XTest");
}

void bildschirm::wm_starten(dauer frist) {
  const std::string openbox = programm_im_pfad("openbox");
  if (openbox.empty())
    throw szenario_fehler(
        "Kein Fenstermanager für die Szenarien: das Programm openbox fehlt. Bitte das "
        "Debian-Paket \"openbox\" installieren (scripts/deps.sh tut das).");
  const fs::path heim = ordner_ / "wm";
  fs::create_directories(heim);
  startdaten d;
  // --sm-disable, together with SESSION_MANAGER removed below, keeps openbox out of any session
  // manager.
  d.argumente = {openbox, "--sm-disable"};
  // openbox gets its own empty HOME and XDG folders, so no user configuration changes its
  // behaviour. XAUTHORITY is dropped from the inherited environment.
  d.umgebung = umgebung_mit({{"DISPLAY", anzeige_},
                             {"HOME", heim.string()},
                             {"XDG_CONFIG_HOME", (heim / "config").string()},
                             {"XDG_CACHE_HOME", (heim / "cache").string()},
                             {"XDG_DATA_HOME", (heim / "data").string()}},
                            {"XAUTHORITY", "SESSION_MANAGER"});
  const fs::path log = ordner_ / "openbox.log";
  wm_pid_ = kind_starten(d, log, SIGTERM);
  const auto ende = uhr::now() + frist;
  while (!wm_bereit()) {
    int status = 0;
    // If openbox has exited, it is reaped here and its pid cleared, so the cleanup in the
    // constructor's catch does not signal a reused pid.
    if (waitpid(wm_pid_, &status, WNOHANG) == wm_pid_) {
      wm_pid_ = 0;
      throw szenario_fehler("openbox hat sich gleich wieder beendet. Ausgabe:\n" + datei_ende(log));
    }
    if (uhr::now() > ende)
      throw szenario_fehler("openbox ist nicht innerhalb von " + ms_text(frist) +
                            " bereit geworden. Ausgabe:\n" + datei_ende(log));
    kurz_warten();
  }
}

// EWMH check: the root's _NET_SUPPORTING_WM_CHECK names a window whose own property of that name
// points back to itself. Only then has the window manager finished announcing itself.
bool bildschirm::wm_bereit() {
  Display* d = dpy_von(anzeige_verbindung_);
  const auto pruef = eigenschaft_liste(d, DefaultRootWindow(d), "_NET_SUPPORTING_WM_CHECK",
                                       XA_WINDOW);
  if (pruef.empty()) return false;
  const auto selbst = eigenschaft_liste(d, pruef[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
  return !selbst.empty() && selbst[0] == pruef[0];
}

QSize bildschirm::groesse() const {
  Display* d = dpy_von(anzeige_verbindung_);
  return {DisplayWidth(d, DefaultScreen(d)), DisplayHeight(d, DefaultScreen(d))};
}

// --- windows ---

std::optional<fenster_info> bildschirm::info(unsigned long id) {
  // Returns nullopt for a window that is gone. The ignoring error handler turns that into a zero
  // return instead of an abort.
  Display* d = dpy_von(anzeige_verbindung_);
  XWindowAttributes a;
  if (!XGetWindowAttributes(d, id, &a)) return std::nullopt;
  fenster_info f;
  f.id = id;
  // The UTF-8 _NET_WM_NAME is preferred. The older WM_NAME is read only when the first is empty or
  // missing.
  f.titel = eigenschaft_text(d, id, atom(d, "_NET_WM_NAME"), atom(d, "UTF8_STRING"));
  if (f.titel.empty()) f.titel = latin1_nach_utf8(eigenschaft_text(d, id, XA_WM_NAME, XA_STRING));
  XClassHint hinweis{};
  if (XGetClassHint(d, id, &hinweis)) {
    if (hinweis.res_name) f.instanz = hinweis.res_name;
    if (hinweis.res_class) f.klasse = hinweis.res_class;
    if (hinweis.res_name) XFree(hinweis.res_name);
    if (hinweis.res_class) XFree(hinweis.res_class);
  }
  const auto pid = eigenschaft_liste(d, id, "_NET_WM_PID", XA_CARDINAL);
  if (!pid.empty()) f.pid = static_cast<pid_t>(pid[0]);
  int x = 0, y = 0;
  Window kind = 0;
  // XTranslateCoordinates gives the client's origin in root coordinates, whatever frame openbox
  // has put around the window.
  if (!XTranslateCoordinates(d, id, DefaultRootWindow(d), 0, 0, &x, &y, &kind))
    return std::nullopt;
  f.client = QRect(x, y, a.width, a.height);
  // EWMH gives frame extents as left, right, top, bottom. For a client at (100,50) of 400x300 with
  // extents 1,1,20,1, rahmen becomes (99,30) of 402x321. Without exactly four values, rahmen stays
  // equal to client and gerahmt stays false.
  const auto rand = eigenschaft_liste(d, id, "_NET_FRAME_EXTENTS", XA_CARDINAL);
  f.rahmen = f.client;
  if (rand.size() == 4) {
    const int l = static_cast<int>(rand[0]), r = static_cast<int>(rand[1]),
              o = static_cast<int>(rand[2]), u = static_cast<int>(rand[3]);
    f.rahmen = QRect(x - l, y - o, a.width + l + r, a.height + o + u);
    f.gerahmt = true;
  }
  return f;
}

std::vector<fenster_info> bildschirm::fenster_liste() {
  Display* d = dpy_von(anzeige_verbindung_);
  std::vector<fenster_info> liste;
  // Windows in _NET_CLIENT_LIST that vanish before info reads them are left out.
  for (unsigned long id : eigenschaft_liste(d, DefaultRootWindow(d), "_NET_CLIENT_LIST",
                                            XA_WINDOW)) {
    if (auto f = info(id)) liste.push_back(*f);
  }
  return liste;
}

std::optional<fenster_info> bildschirm::fenster_suchen(const suche& s) {
  // The first match in _NET_CLIENT_LIST order wins.
  for (const auto& f : fenster_liste())
    if (passt(f, s)) return f;
  return std::nullopt;
}

fenster_info bildschirm::warte_auf_fenster(const suche& s, dauer frist) {
  std::optional<fenster_info> gefunden;
  const auto ende = uhr::now() + frist;
  while (!(gefunden = fenster_suchen(s))) {
    if (uhr::now() > ende)
      fehlschlag("Zeitlimit " + ms_text(frist) + ": kein Fenster mit " + s.beschreibung() +
                 " erschienen. Offen sind: " + fenster_aufzaehlung(fenster_liste()));
    kurz_warten();
  }
  // Listed is not yet framed, let alone drawn: wait until the window manager has handled
  // its mapping (framed and placed it) and the geometry holds still for a moment. On a
  // loaded machine a window read at once may still lie unframed at its first place.
  fenster_info f = *gefunden;
  // A round trip to openbox first, so its handling of the window's mapping is done before geometry
  // is compared.
  wm_abgleichen(frist);
  warte_bis("Fenster \"" + f.titel + "\" gerahmt und ruhig", [&] {
    auto neu = info(f.id);
    if (!neu)
      fehlschlag("Das Fenster \"" + f.titel + "\" (" + s.beschreibung() +
                 ") verschwand wieder, bevor es gerahmt und ruhig lag");
    // Compares each reading with the one before and then keeps the new one. It is still only when
    // two successive reads agree and the window is framed.
    const bool ruhig = neu->gerahmt && neu->rahmen == f.rahmen && neu->client == f.client;
    f = *neu;
    return ruhig;
  }, frist);
  return f;
}

void bildschirm::warte_bis_fenster_weg(const fenster_info& f, dauer frist) {
  // Done means gone from _NET_CLIENT_LIST. The X window itself may still exist unmanaged.
  warte_bis("Fenster \"" + f.titel + "\" geschlossen", [&] {
    for (const auto& g : fenster_liste())
      if (g.id == f.id) return false;
    return true;
  }, frist);
}

fenster_info bildschirm::warte_auf_titel(const fenster_info& f, const std::string& titel,
                                         dauer frist) {
  fenster_info neu = f;
  const auto ende = uhr::now() + frist;
  while (true) {
    // If the window has vanished, the last known title is kept, and the wait runs until its time
    // limit.
    if (auto g = info(f.id)) neu = *g;
    if (neu.titel == titel) return neu;
    if (uhr::now() > ende)
      fehlschlag("Zeitlimit " + ms_text(frist) + ": der Fenstertitel wurde nicht \"" + titel +
                 "\", er lautet \"" + neu.titel + "\"");
    kurz_warten();
  }
}

fenster_info bildschirm::aktualisiert(const fenster_info& f) {
  auto neu = info(f.id);
  // Throws through fehlschlag, with a screenshot, when the window no longer exists.
  if (!neu) fehlschlag("Das Fenster \"" + f.titel + "\" gibt es nicht mehr");
  return *neu;
}

unsigned long bildschirm::aktives_fenster() {
  Display* d = dpy_von(anzeige_verbindung_);
  const auto a = eigenschaft_liste(d, DefaultRootWindow(d), "_NET_ACTIVE_WINDOW", XA_WINDOW);
  // 0 when no window is active or the property is missing.
  return a.empty() ? 0 : a[0];
}

void bildschirm::warte_bis_aktiv(const fenster_info& f, dauer frist) {
  warte_bis("Fenster \"" + f.titel + "\" aktiv", [&] { return aktives_fenster() == f.id; },
            frist);
}

void bildschirm::warte_bis_verarbeitet(const fenster_info& f, dauer frist) {
  // Two ping rounds for the program, then a round trip to openbox, which also handles the
  // activation that input may have caused.
  ping_runde(f, frist);
  ping_runde(f, frist);
  wm_abgleichen(frist);
}

void bildschirm::wm_abgleichen(dauer frist) {
  Display* d = dpy_von(anzeige_verbindung_);
  const Atom rand = atom(d, "_NET_FRAME_EXTENTS");
  // XSync brings every pending event into the queue, so the drain below really removes leftovers.
  // An answer to an earlier request would otherwise end this wait too soon.
  XSync(d, False);
  XEvent e;
  while (XCheckTypedWindowEvent(d, abgleich_fenster_, PropertyNotify, &e)) {
  }
  // openbox handles requests in the order they arrive, so its answer to this one shows that
  // everything sent before it has been handled.
  schicke_anfrage(abgleich_fenster_, "_NET_REQUEST_FRAME_EXTENTS", 0, 0, 0);
  const auto ende = uhr::now() + frist;
  while (true) {
    while (XCheckTypedWindowEvent(d, abgleich_fenster_, PropertyNotify, &e))
      if (e.xproperty.atom == rand) return;
    if (uhr::now() > ende)
      fehlschlag("Zeitlimit " + ms_text(frist) +
                 ": der Fenstermanager hat seine Ereignisse nicht abgearbeitet (keine Antwort "
                 "auf _NET_REQUEST_FRAME_EXTENTS)");
    kurz_warten();
  }
}

void bildschirm::ping_runde(const fenster_info& f, dauer frist) {
  // The window manager's ping (_NET_WM_PING): the program answers it to the root window
  // once its event loop reaches it, so the answer proves that it has read everything the
  // server sent it before. Our mark in the fourth field tells our ping from the window
  // manager's own.
  Display* d = dpy_von(anzeige_verbindung_);
  const Window wurzel = DefaultRootWindow(d);
  const Atom protokolle = atom(d, "WM_PROTOCOLS");
  const Atom ping = atom(d, "_NET_WM_PING");
  // The counter lives for the whole test program, so each round, on any bildschirm, gets its own
  // mark: base plus 1, plus 2, and so on.
  static long zaehler = 0;
  const long marke = 0x5A000000L + ++zaehler;
  // The root window is watched only while waiting for the answer, and is deselected on both the
  // success and the timeout path.
  XSelectInput(d, wurzel, StructureNotifyMask);
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = f.id;
  e.xclient.message_type = protokolle;
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(ping);
  // Per EWMH, the ping carries the protocol atom, a timestamp and the window id. The program sends
  // these fields back in its answer.
  e.xclient.data.l[1] = CurrentTime;
  e.xclient.data.l[2] = static_cast<long>(f.id);
  e.xclient.data.l[3] = marke;
  // With an empty event mask, XSendEvent delivers the event to the client that created the window,
  // so only the program receives this ping.
  XSendEvent(d, f.id, False, NoEventMask, &e);
  XSync(d, False);
  bool beantwortet = false;
  const auto ende = uhr::now() + frist;
  while (!beantwortet) {
    // Every queued event is consumed. Only a ping answer with this round's mark ends the wait; an
    // answer to the window manager's own ping does not.
    while (XPending(d) > 0) {
      XEvent gekommen;
      XNextEvent(d, &gekommen);
      if (gekommen.type == ClientMessage && gekommen.xclient.message_type == protokolle &&
          static_cast<Atom>(gekommen.xclient.data.l[0]) == ping &&
          gekommen.xclient.data.l[3] == marke)
        beantwortet = true;
    }
    if (beantwortet) break;
    if (uhr::now() > ende) {
      XSelectInput(d, wurzel, NoEventMask);
      fehlschlag("Zeitlimit " + ms_text(frist) + ": das Programm des Fensters \"" + f.titel +
                 "\" hat die Ereignisse des X-Servers nicht abgearbeitet (keine Antwort auf "
                 "_NET_WM_PING)");
    }
    kurz_warten();
  }
  XSelectInput(d, wurzel, NoEventMask);
  XSync(d, False);
  // The rest of the queue is discarded after deselecting, so a later wait on this connection
  // starts without stale events.
  while (XPending(d) > 0) {
    XEvent rest;
    XNextEvent(d, &rest);
  }
}

// EWMH requests go to the root window with both substructure masks, which reach the window
// manager. XSync returns only after the server has taken the event.
void bildschirm::schicke_anfrage(unsigned long fenster, const char* name, long d0, long d1,
                                 long d2, long d3, long d4) {
  Display* d = dpy_von(anzeige_verbindung_);
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = fenster;
  e.xclient.message_type = atom(d, name);
  e.xclient.format = 32;
  e.xclient.data.l[0] = d0;
  e.xclient.data.l[1] = d1;
  e.xclient.data.l[2] = d2;
  e.xclient.data.l[3] = d3;
  e.xclient.data.l[4] = d4;
  XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask,
             &e);
  XSync(d, False);
}

void bildschirm::aktivieren(const fenster_info& f) {
  // Source 2 marks the request as coming from a pager, with the current time as timestamp.
  schicke_anfrage(f.id, "_NET_ACTIVE_WINDOW", 2, CurrentTime, 0);
}

// EWMH lists these windows from bottom to top.
std::vector<unsigned long> bildschirm::stapel() {
  Display* d = dpy_von(anzeige_verbindung_);
  return eigenschaft_liste(d, DefaultRootWindow(d), "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
}

// A window counts as on top when no window later in the stacking list, that is above it, has a
// frame overlapping its frame. Current geometry is used, or f itself when the window is gone. A
// window missing from the list is never on top.
bool bildschirm::liegt_oben(const fenster_info& f) {
  const std::vector<unsigned long> s = stapel();
  const auto hier = std::find(s.begin(), s.end(), f.id);
  if (hier == s.end()) return false;
  const fenster_info jetzt = info(f.id).value_or(f);
  for (auto it = std::next(hier); it != s.end(); ++it) {
    const auto darueber = info(*it);
    if (darueber && darueber->rahmen.intersects(jetzt.rahmen)) return false;
  }
  return true;
}

void bildschirm::schliessen_anfordern(const fenster_info& f) {
  // The data fields are the timestamp and source 2, a pager's request.
  schicke_anfrage(f.id, "_NET_CLOSE_WINDOW", CurrentTime, 2, 0);
}

void bildschirm::maximieren(const fenster_info& f, bool an) {
  Display* d = dpy_von(anzeige_verbindung_);
  // _NET_WM_STATE_ADD or _REMOVE, both directions, a pager's request.
  schicke_anfrage(f.id, "_NET_WM_STATE", an ? 1 : 0,
                  static_cast<long>(atom(d, "_NET_WM_STATE_MAXIMIZED_VERT")),
                  static_cast<long>(atom(d, "_NET_WM_STATE_MAXIMIZED_HORZ")), 2);
}

void bildschirm::groesse_anfordern(const fenster_info& f, QSize client) {
  // Width and height given, a pager's request; the window's own gravity.
  schicke_anfrage(f.id, "_NET_MOVERESIZE_WINDOW", (1L << 10) | (1L << 11) | (2L << 12), 0, 0,
                  client.width(), client.height());
}

void bildschirm::verschieben_anfordern(const fenster_info& f, QPoint rahmen_oben_links) {
  // x and y given, NorthWest gravity (the frame's corner), a pager's request.
  schicke_anfrage(f.id, "_NET_MOVERESIZE_WINDOW", 1L | (1L << 8) | (1L << 9) | (2L << 12),
                  rahmen_oben_links.x(), rahmen_oben_links.y());
}

// --- input ---

void bildschirm::zeiger_bewegen(QPoint p) {
  Display* d = dpy_von(anzeige_verbindung_);
  // Coordinates are absolute on the root window. XSync makes sure the server has the motion before
  // the next fake.
  XTestFakeMotionEvent(d, DefaultScreen(d), p.x(), p.y(), CurrentTime);
  XSync(d, False);
}

void bildschirm::maustaste(int knopf, bool runter) {
  Display* d = dpy_von(anzeige_verbindung_);
  // X numbers the buttons: 1 is the left button, 4 and 5 are the wheel.
  XTestFakeButtonEvent(d, static_cast<unsigned>(knopf), runter ? True : False, CurrentTime);
  XSync(d, False);
}

void bildschirm::klicken(const fenster_info& f, QPoint punkt, int knopf) {
  // punkt is relative to the client area's top-left, not to the frame.
  zeiger_bewegen(f.client.topLeft() + punkt);
  // Sampled before the press, because the press itself may activate the window.
  const bool war_aktiv = aktives_fenster() == f.id;
  maustaste(knopf, true);
  // A click into an inactive window is taken by the window manager first, which activates
  // the window and then hands the press on. A hand holds the button longer than that; a
  // release sent at once may arrive before the program has the press. The press is handed
  // on once the window manager has answered a request sent after it; the activation
  // itself also needs the program, which is given a look (a window that takes none gets
  // the release after it).
  if (!war_aktiv) {
    // The activation is given at most 2000 to show up. The release follows even if it never does.
    wm_abgleichen();
    const auto ende = uhr::now() + dauer{2000};
    while (aktives_fenster() != f.id && uhr::now() < ende) kurz_warten();
  }
  maustaste(knopf, false);
  maus_weitergegeben();
}

void bildschirm::maus_weitergegeben() {
  // The window manager holds the pointer's events while it handles a press into a window
  // (it focuses and raises the window, then hands the press on); keys are not held. Keys
  // typed right after a click would overtake it on a loaded machine (the click then put
  // the text cursor where the selection of Ctrl+A had been). Once the window manager has
  // answered a request sent after the click, the program has it.
  wm_abgleichen();
}

void bildschirm::doppelklicken(const fenster_info& f, QPoint punkt) {
  // The first click waits as klicken does, so the window is active before the second press.
  klicken(f, punkt);
  // The second click at once: a wait between the two could end the double click's time.
  zeiger_bewegen(f.client.topLeft() + punkt);
  maustaste(1, true);
  maustaste(1, false);
  maus_weitergegeben();
}

void bildschirm::ziehen(const fenster_info& f, QPoint von, QPoint nach, int schritte) {
  // Fewer than one step is raised to one, which makes a single jump to nach.
  schritte = std::max(1, schritte);
  zeiger_bewegen(f.client.topLeft() + von);
  maustaste(1, true);
  for (int i = 1; i <= schritte; ++i) {
    // Positions are spread evenly between von and nach. From (10,10) to (50,30) in 4 steps, the
    // pointer goes to (20,15), (30,20), (40,25) and (50,30).
    const QPoint p = von + (nach - von) * i / schritte;
    zeiger_bewegen(f.client.topLeft() + p);
  }
  maustaste(1, false);
  maus_weitergegeben();
}

void bildschirm::rad(const fenster_info& f, QPoint punkt, int raster) {
  zeiger_bewegen(f.client.topLeft() + punkt);
  // A positive raster turns the wheel up with button 4, a negative one down with button 5. Each
  // notch is a press and release. With 0, only the pointer moves.
  const int knopf = raster > 0 ? 4 : 5;
  for (int i = 0; i < std::abs(raster); ++i) {
    maustaste(knopf, true);
    maustaste(knopf, false);
  }
  maus_weitergegeben();
}

unsigned long bildschirm::keycode_fuer(unsigned long keysym, bool& umschalt) {
  Display* d = dpy_von(anzeige_verbindung_);
  int min = 0, max = 0;
  XDisplayKeycodes(d, &min, &max);
  int pro_taste = 0;
  KeySym* tabelle = XGetKeyboardMapping(d, static_cast<KeyCode>(min), max - min + 1, &pro_taste);
  unsigned long gefunden = 0;
  unsigned long frei = 0;
  // Scans the whole keyboard map. Only the first two columns count, unshifted and shifted, so
  // umschalt is true when the keysym sits in the second column. The first keycode with no symbols
  // at all is remembered as a spare.
  for (int k = min; tabelle && k <= max && !gefunden; ++k) {
    const KeySym* zeile = tabelle + (k - min) * pro_taste;
    bool leer = true;
    for (int i = 0; i < pro_taste; ++i) leer = leer && zeile[i] == NoSymbol;
    if (leer && !frei) frei = static_cast<unsigned long>(k);
    for (int stufe = 0; stufe < std::min(pro_taste, 2); ++stufe) {
      if (zeile[stufe] == keysym) {
        gefunden = static_cast<unsigned long>(k);
        umschalt = stufe == 1;
        break;
      }
    }
  }
  if (tabelle) XFree(tabelle);
  if (gefunden) return gefunden;
  // Not on the keyboard (ä, ö, ü, ß on a US map): borrow a spare keycode for it. It stays
  // borrowed until tastatur_zuruecksetzen, because a program may read the map only when it
  // handles the mapping notice, after our key event.
  if (!frei) fehlschlag("Kein freier Tastencode für das Zeichen mit Keysym " + std::to_string(keysym));
  KeySym neu[2] = {static_cast<KeySym>(keysym), static_cast<KeySym>(keysym)};
  // Both columns get the keysym, so the borrowed key gives it with or without Shift. Because the
  // map now has it, a repeated character finds this keycode in the scan and does not borrow again.
  XChangeKeyboardMapping(d, static_cast<int>(frei), 2, neu, 1);
  XSync(d, False);
  geliehene_tasten_.emplace_back(static_cast<unsigned char>(frei), keysym);
  umschalt = false;
  return frei;
}

// Clears both columns of each borrowed keycode back to NoSymbol, then empties the list. The
// destructor calls this while the connection still works.
void bildschirm::tastatur_zuruecksetzen() {
  if (geliehene_tasten_.empty()) return;
  Display* d = dpy_von(anzeige_verbindung_);
  for (const auto& [code, sym] : geliehene_tasten_) {
    KeySym leer[2] = {NoSymbol, NoSymbol};
    XChangeKeyboardMapping(d, code, 2, leer, 1);
  }
  XSync(d, False);
  geliehene_tasten_.clear();
}

// Used for modifiers. A Shift need that keycode_fuer reports is ignored here.
void bildschirm::taste_halten(unsigned long keysym, bool runter) {
  bool umschalt = false;
  const unsigned long code = keycode_fuer(keysym, umschalt);
  Display* d = dpy_von(anzeige_verbindung_);
  XTestFakeKeyEvent(d, static_cast<unsigned>(code), runter ? True : False, CurrentTime);
  XSync(d, False);
}

void bildschirm::taste(unsigned long keysym, std::initializer_list<unsigned long> modifikatoren) {
  Display* d = dpy_von(anzeige_verbindung_);
  bool umschalt = false;
  const unsigned long code = keycode_fuer(keysym, umschalt);
  std::vector<unsigned long> halten(modifikatoren);
  // Shift is added only when the keysym needs the shifted column and the caller has not already
  // given Shift.
  if (umschalt && std::find(halten.begin(), halten.end(), XK_Shift_L) == halten.end())
    halten.push_back(XK_Shift_L);
  // Modifiers go down in the given order and come up in reverse order. For XK_A with
  // {XK_Control_L} on a US map, that is Ctrl down, Shift down, A down and up, Shift up, Ctrl up.
  for (unsigned long m : halten) taste_halten(m, true);
  XTestFakeKeyEvent(d, static_cast<unsigned>(code), True, CurrentTime);
  XTestFakeKeyEvent(d, static_cast<unsigned>(code), False, CurrentTime);
  XSync(d, False);
  for (auto it = halten.rbegin(); it != halten.rend(); ++it) taste_halten(*it, false);
}

namespace {

// Newline, backspace and tab become their key keysyms. Code points 0x20 to 0xFF are Latin-1
// keysyms of the same value, so ä (U+00E4) gives 0xE4. Everything else uses X11's Unicode keysyms,
// 0x01000000 plus the code point, so € gives 0x010020AC.
std::vector<unsigned long> keysyms_von(const std::string& utf8) {
  std::vector<unsigned long> syms;
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  for (char32_t z : text.toUcs4()) {
    if (z == U'\n') syms.push_back(XK_Return);
    else if (z == U'\b') syms.push_back(XK_BackSpace);
    else if (z == U'\t') syms.push_back(XK_Tab);
    else if (z >= 0x20 && z <= 0xFF) syms.push_back(z);  // Latin-1 keysyms are the code points
    else syms.push_back(0x01000000UL | z);
  }
  return syms;
}

}  // namespace

// Keys are sent back to back, with no wait for the program to show them.
void bildschirm::text_tippen(const std::string& utf8) {
  for (unsigned long sym : keysyms_von(utf8)) taste(sym);
}

void bildschirm::text_tippen(const fenster_info& f, const std::string& utf8) {
  // Before each next key, the window's picture must change. A character that leaves the picture as
  // it was therefore ends in fehlschlag when the wait runs out.
  for (unsigned long sym : keysyms_von(utf8)) {
    const QImage vorher = bild(f);
    taste(sym);
    warte_bis("Fenster \"" + f.titel + "\" zeigt die Taste " + std::to_string(sym),
              [&] { return bild(f) != vorher; });
  }
}

// --- pictures ---

QImage bildschirm::bild(const QRect& bereich_roh) {
  // This clearer message replaces dpy_von's for a stopped server, since pictures are often taken
  // on error paths.
  if (!anzeige_verbindung_) throw szenario_fehler("Der X-Server läuft nicht mehr");
  Display* d = dpy_von(anzeige_verbindung_);
  // The area is clipped to the screen; an area that lies wholly outside gives a null image.
  const QRect bereich = bereich_roh.intersected(QRect(QPoint(0, 0), groesse()));
  if (bereich.isEmpty()) return {};
  XImage* x = XGetImage(d, DefaultRootWindow(d), bereich.x(), bereich.y(),
                        static_cast<unsigned>(bereich.width()),
                        static_cast<unsigned>(bereich.height()), AllPlanes, ZPixmap);
  if (!x) fehlschlag("XGetImage fehlgeschlagen");
  QImage b(bereich.width(), bereich.height(), QImage::Format_RGB32);
  for (int y = 0; y < bereich.height(); ++y) {
    auto* zeile = reinterpret_cast<QRgb*>(b.scanLine(y));
    for (int xx = 0; xx < bereich.width(); ++xx) {
      // Each pixel is split with the image's masks. The shifts by 16 and 8 fit masks of 0xFF0000,
      // 0xFF00 and 0xFF.
      const unsigned long p = XGetPixel(x, xx, y);
      zeile[xx] = qRgb(static_cast<int>((p & x->red_mask) >> 16),
                       static_cast<int>((p & x->green_mask) >> 8),
                       static_cast<int>(p & x->blue_mask));
    }
  }
  XDestroyImage(x);
  return b;
}

QImage bildschirm::bild() { return bild(QRect(QPoint(0, 0), groesse())); }

// Only the client area, without the frame's decorations.
QImage bildschirm::bild(const fenster_info& f) { return bild(f.client); }

QColor bildschirm::pixel(const fenster_info& f, QPoint punkt) {
  // A one-pixel picture at a point relative to the client area. It is null when the point is off
  // the screen.
  const QImage b = bild(QRect(f.client.topLeft() + punkt, QSize(1, 1)));
  if (b.isNull()) fehlschlag("Punkt außerhalb des Bildschirms");
  return QColor(b.pixel(0, 0));
}

// File names are the test name, the given name and ".png" in the build's picture folder. A failed
// save returns a note instead of throwing, so fehlschlag still throws its own message.
std::string bildschirm::bild_speichern(const QImage& b, const std::string& name) {
  const fs::path ordner = ZANVO_X11_BILDER_ORDNER;
  std::error_code ec;
  fs::create_directories(ordner, ec);
  const fs::path p = ordner / (test_name() + "_" + name + ".png");
  if (!b.save(QString::fromStdString(p.string()), "PNG"))
    return "(Bildschirmfoto nicht speicherbar: " + p.string() + ")";
  return p.string();
}

void bildschirm::readme_bild(const fenster_info& f, const std::string& name) {
  const char* ordner = std::getenv("ZANVO_README_BILDER");
  // Runs only when ZANVO_README_BILDER is set and not empty. It saves the frame, decorations
  // included, at its current geometry.
  if (!ordner || !*ordner) return;
  const fs::path p = fs::path(ordner) / (name + ".png");
  if (!bild(aktualisiert(f).rahmen).save(QString::fromStdString(p.string()), "PNG"))
    fehlschlag("Bild für die Beschreibung nicht speicherbar: " + p.string());
  std::cout << "Bild für die Beschreibung: " << p.string() << std::endl;
}

QImage bildschirm::warte_bis_bild_anders(const fenster_info& f, const QRect& bereich,
                                         const QImage& vorher, dauer frist,
                                         const std::string& was) {
  // bereich is in client coordinates; an empty one means the whole client area.
  const QRect r = bereich.isEmpty() ? QRect(QPoint(0, 0), f.client.size()) : bereich;
  // vorher may be a picture of the whole client or of the area alone. For a 400x300 vorher and
  // bereich (10,10) of 50x20, the 50x20 part is cut out; a picture already 50x20 is used as is.
  const QImage alt = vorher.size() == r.size() ? vorher : vorher.copy(r);
  QImage jetzt;
  const std::string ort = "Bild im Bereich " + std::to_string(r.x()) + "," + std::to_string(r.y()) +
                          " " + std::to_string(r.width()) + "x" + std::to_string(r.height()) +
                          " von \"" + f.titel + "\" ändert sich";
  warte_bis(was.empty() ? ort : was + " (" + ort + ")",
            [&] {
              jetzt = bild(r.translated(f.client.topLeft()));
              return jetzt != alt;
            },
            frist);
  return jetzt;
}

// --- waiting ---

QImage bildschirm::warte_bis_ruhig(const fenster_info& f, dauer frist) {
  // Once the program has handled its events (and painted what they asked for) and the
  // window manager its activation, two pictures in a row that agree show that no paint
  // is in flight. Not many pictures in a row: a blinking text cursor changes the picture
  // on the program's own timer, and on a loaded machine, where taking a picture takes
  // longer, a long row never agreed.
  warte_bis_verarbeitet(f, frist);
  QImage letztes = bild(f), jetzt;
  warte_bis("Fensterinhalt von \"" + f.titel + "\" ruhig", [&] {
    jetzt = bild(f);
    const bool gleich = jetzt == letztes;
    letztes = jetzt;
    return gleich;
  }, frist);
  return jetzt;
}

void bildschirm::warte_bis(const std::string& was, const std::function<bool()>& bedingung,
                           dauer frist) {
  const auto ende = uhr::now() + frist;
  // The condition is tried before any check of the time. A condition that already holds returns at
  // once, and even a zero frist gets one try.
  while (!bedingung()) {
    if (uhr::now() > ende) fehlschlag("Zeitlimit " + ms_text(frist) + " überschritten: " + was);
    kurz_warten();
  }
}

void bildschirm::fehlschlag(const std::string& text) {
  // Screenshots are numbered across the test program: fehler1, fehler2 and so on. If the server is
  // gone, bild throws its own szenario_fehler, which then replaces this message.
  static std::atomic<int> nummer{0};
  const std::string pfad = bild_speichern(bild(), "fehler" + std::to_string(++nummer));
  throw szenario_fehler(text + "\nBildschirmfoto: " + pfad);
}

// ---------------------------------------------------------------------------------------
// heimordner

heimordner::heimordner() {
  pfad_ = eigener_temp_ordner("zanvo-heim");
  for (const char* unter : {"config", "data", "cache", "laufzeit", "Documents"})
    fs::create_directories(pfad_ / unter);
  // The XDG Base Directory rules require the runtime folder to be owner-only.
  chmod((pfad_ / "laufzeit").c_str(), 0700);
}

heimordner::~heimordner() {
  std::error_code ec;
  fs::remove_all(pfad_, ec);
}

// ---------------------------------------------------------------------------------------
// programm

std::string programm_ende::text() const {
  // A kill on timeout names the screenshot taken before it. Otherwise the text gives either the
  // signal number or the exit status, for example "durch Signal 11 beendet".
  if (wie == art::zeitlimit_getoetet)
    return "nicht innerhalb von " + ms_text(frist) +
           " beendet, dann mit SIGKILL (Bildschirmfoto davor: " + bildschirmfoto + ")";
  if (durch_signal) return "durch Signal " + std::to_string(status) + " beendet";
  return "mit Status " + std::to_string(status) + " beendet";
}

programm::programm(bildschirm& b, const std::string& name, const heimordner& heim,
                   std::vector<std::string> argumente,
                   std::vector<std::pair<std::string, std::string>> umgebung)
    : b_(b), name_(name) {
  // The binary comes from the build's program folder, never from PATH. It is checked first, so
  // that a missing build gives a plain message.
  const fs::path binaer = fs::path(ZANVO_PROGRAMM_ORDNER) / name;
  if (access(binaer.c_str(), X_OK) != 0)
    throw szenario_fehler("Programm nicht gebaut: " + binaer.string());
  static std::atomic<int> zaehler{0};
  // The counter numbers starts across the whole test program, so the second start of a program
  // named x writes to x-2.log in its heimordner.
  log_ = heim.pfad() / (name + "-" + std::to_string(++zaehler) + ".log");
  startdaten d;
  d.argumente.push_back(binaer.string());
  for (auto& a : argumente) d.argumente.push_back(std::move(a));
  const fs::path h = heim.pfad();
  std::vector<std::pair<std::string, std::string>> setzen = {
      {"DISPLAY", b.anzeige()},
      {"QT_QPA_PLATFORM", "xcb"},
      {"HOME", h.string()},
      {"XDG_CONFIG_HOME", (h / "config").string()},
      {"XDG_DATA_HOME", (h / "data").string()},
      {"XDG_CACHE_HOME", (h / "cache").string()},
      {"XDG_RUNTIME_DIR", (h / "laufzeit").string()},
      {"XDG_DOCUMENTS_DIR", (h / "Documents").string()}};
  // The caller's values take the place of these (QT_QPA_PLATFORM=wayland for a scenario
  // with a compositor of its own).
  for (auto& u : umgebung) {
    // A caller's value replaces a default of the same name; a new name is appended.
    const auto gleich = std::find_if(setzen.begin(), setzen.end(),
                                     [&](const auto& s) { return s.first == u.first; });
    if (gleich != setzen.end())
      gleich->second = std::move(u.second);
    else
      setzen.push_back(std::move(u));
  }
  // These names are removed from the inherited environment only. umgebung_mit appends the settings
  // afterwards, so a caller can still set them explicitly.
  d.umgebung = umgebung_mit(setzen,
                            {"XAUTHORITY", "SESSION_MANAGER", "WAYLAND_DISPLAY",
                             "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                             "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_FONT_DPI"});
  // SIGKILL on the test program's death: nothing of a killed test keeps running.
  pid_ = kind_starten(d, log_, SIGKILL);
}

programm::~programm() {
  if (pid_ > 0 && laeuft()) {
    // A failed scenario leaves its program open: keep the picture of that moment.
    if (::testing::Test::HasFailure()) {
      try {
        std::cout << "Bildschirmfoto, bevor " << name_ << " beendet wird: "
                  << b_.bild_speichern(b_.bild(), name_ + "_offen") << std::endl;
      } catch (const std::exception&) {
      }
    }
    kind_beenden(pid_, SIGKILL, dauer{3000});
  }
}

// The exit is cached in ende_: once waitpid has reaped the child, the pid can no longer be asked.
// Every later call answers from the cache.
bool programm::laeuft() {
  if (ende_) return false;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
  programm_ende e;
  e.durch_signal = WIFSIGNALED(status);
  // The status is the signal number for a killed child, and the exit code otherwise.
  e.status = e.durch_signal ? WTERMSIG(status) : WEXITSTATUS(status);
  ende_ = e;
  return false;
}

fenster_info programm::warte_auf_fenster(const std::string& titel, dauer frist) {
  suche s;
  s.titel = titel;
  return warte_auf_fenster(s, frist);
}

fenster_info programm::warte_auf_fenster(suche s, dauer frist) {
  // The pid criterion limits the search to this program's windows.
  s.pid = pid_;
  const auto ende = std::chrono::steady_clock::now() + frist;
  while (!b_.fenster_suchen(s)) {
    // Each round also checks for an early exit, so a crash is reported with the program's output
    // instead of a plain timeout.
    if (!laeuft())
      b_.fehlschlag(name_ + " hat sich " + ende_->text() + ", bevor ein Fenster mit " +
                    s.beschreibung() + " erschien. Ausgabe:\n" + ausgabe());
    if (std::chrono::steady_clock::now() > ende)
      b_.fehlschlag("Zeitlimit " + ms_text(frist) + ": kein Fenster mit " + s.beschreibung() +
                    " von " + name_ + ". Offen sind: " + fenster_aufzaehlung(b_.fenster_liste()) +
                    ". Ausgabe von " + name_ + ":\n" + ausgabe());
    kurz_warten();
  }
  // After the window is listed, bildschirm waits, with a fresh frist, until it is framed and
  // still. The whole call may therefore take up to two frists.
  return b_.warte_auf_fenster(s, frist);
}

programm_ende programm::beenden(const fenster_info& f, const std::function<void()>& rueckfrage,
                                dauer frist) {
  b_.schliessen_anfordern(f);
  // Runs after the close request, for anything the close brings up first, such as a question the
  // program asks before it ends.
  if (rueckfrage) rueckfrage();
  return warte_auf_ende(frist);
}

programm_ende programm::warte_auf_ende(dauer frist) {
  const auto ende = uhr::now() + frist;
  while (laeuft()) {
    if (uhr::now() > ende) {
      programm_ende e;
      try {
        // The screenshot comes before the kill, so it shows why the program had not ended.
        e.bildschirmfoto = b_.bild_speichern(b_.bild(), name_ + "_laeuft_noch");
      } catch (const std::exception& fehler) {
        e.bildschirmfoto = std::string("keines: ") + fehler.what();
      }
      kind_beenden(pid_, SIGKILL, dauer{3000});
      e.frist = frist;
      e.wie = programm_ende::art::zeitlimit_getoetet;
      e.status = SIGKILL;
      e.durch_signal = true;
      ende_ = e;
      break;
    }
    kurz_warten();
  }
  // Set either by laeuft when the program exited, or above when it was killed.
  return *ende_;
}

// The last 4000 bytes of the log, for error messages.
std::string programm::ausgabe() const { return datei_ende(log_, 4000); }

std::string programm::ganze_ausgabe() const { return datei_lesen(log_); }

// ---------------------------------------------------------------------------------------
// files and pictures

std::string datei_lesen(const std::filesystem::path& p) {
  std::ifstream ein(p, std::ios::binary);
  // A missing or unreadable file reads the same as an empty one.
  if (!ein) return {};
  std::ostringstream o;
  o << ein.rdbuf();
  return o.str();
}

std::vector<std::string> datei_zeilen(const std::filesystem::path& p) {
  zeilen_leser leser = zeilen_leser::datei(p.string());
  std::vector<std::string> zeilen;
  for (std::string z; leser.naechste(z);) zeilen.push_back(z);
  return zeilen;
}

void warte_auf_datei(bildschirm& b, const std::filesystem::path& p, dauer frist) {
  b.warte_bis("Datei " + p.string() + " erscheint", [&] { return fs::exists(p); }, frist);
}

std::string warte_bis_datei_anders(bildschirm& b, const std::filesystem::path& p,
                                   const std::string& alter_inhalt, dauer frist) {
  std::string neu;
  // The first reading that differs from alter_inhalt is returned. A missing file reads as empty,
  // so it counts only when the old content was not empty.
  b.warte_bis("Datei " + p.string() + " ändert sich", [&] {
    neu = datei_lesen(p);
    return neu != alter_inhalt;
  }, frist);
  return neu;
}

double anteil_anders(const QImage& a, const QImage& b) {
  // Pictures of different sizes, or null ones, count as wholly different. Otherwise the result is
  // the share of differing pixels: 5 of 10x10 gives 0.05.
  if (a.size() != b.size() || a.isNull()) return 1.0;
  long anders = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) ++anders;
  return static_cast<double>(anders) / (static_cast<double>(a.width()) * a.height());
}

namespace {

bool farbe_nah(QRgb p, QRgb q) {
  // Each channel may differ by at most 64 of 255.
  return std::abs(qRed(p) - qRed(q)) <= 64 && std::abs(qGreen(p) - qGreen(q)) <= 64 &&
         std::abs(qBlue(p) - qBlue(q)) <= 64;
}

// Pixels of `a` without a near colour within one pixel in `b`.
long ohne_partner(const QImage& a, const QImage& b) {
  long anders = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      bool gefunden = false;
      // The 3x3 neighbourhood is clipped at the picture's edges, so a shift by one pixel in any
      // direction is not counted as a difference.
      for (int dy = -1; dy <= 1 && !gefunden; ++dy)
        for (int dx = -1; dx <= 1 && !gefunden; ++dx) {
          const int xx = x + dx, yy = y + dy;
          if (xx >= 0 && yy >= 0 && xx < b.width() && yy < b.height())
            gefunden = farbe_nah(p, b.pixel(xx, yy));
        }
      if (!gefunden) ++anders;
    }
  return anders;
}

}  // namespace

namespace {

// Dark pixels of a picture (text on a light button or dialog).
std::vector<std::vector<bool>> dunkel(const QImage& b) {
  std::vector<std::vector<bool>> d(static_cast<std::size_t>(b.height()),
                                   std::vector<bool>(static_cast<std::size_t>(b.width())));
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) d[y][x] = qGray(b.pixel(x, y)) < 110;
  return d;
}

}  // namespace

double text_treffer(const QImage& bild, const QString& wort, int verkleinert, QRect* stelle) {
  static int argc = 1;
  static char name[] = "szenario";
  static char* argv[] = {name, nullptr};
  // Font metrics and QPainter need a QGuiApplication. If the test program has none, an offscreen
  // one is created here and never destroyed.
  if (!QGuiApplication::instance()) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(argc, argv);  // lives to the end of the test program
  }
  const auto feld = dunkel(bild);
  double bestes = 0;
  // Three point sizes times four sub-pixel offsets give twelve patterns, each slid over every
  // position of the picture. The score of a position is dark in both divided by dark in either: 26
  // shared of 32 in the union gives 0.8125. The best score found, from 0 to 1, is returned, and
  // its rectangle goes to stelle.
  for (int punkte : {8, 9, 10}) {
    // A scaled screen lays the word out as at 100 % and draws its glyphs at the scale: so
    // is the word drawn here, then shrunk back as the picture was.
    const int k = std::max(1, verkleinert);
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPointSize(punkte);
    const QFontMetrics m(schrift);
    // The programs place glyphs at fractional positions too (a centred line starts half a
    // pixel in when the room left over is odd), and a glyph between two pixels is lighter
    // and wider than one on the grid: the word is tried at quarter steps.
    for (double anteil : {0.0, 0.25, 0.5, 0.75}) {
      // Three pixels of room hold the one-pixel start and the fractional shift. The pattern is
      // drawn k times larger with device pixel ratio k, so the text keeps its 100 % layout.
      QImage muster(QSize(m.horizontalAdvance(wort) + 3, m.height()) * k, QImage::Format_RGB32);
      muster.setDevicePixelRatio(k);
      muster.fill(Qt::white);
      {
        QPainter p(&muster);
        p.setFont(schrift);
        p.setPen(Qt::black);
        p.drawText(QPointF(1 + anteil, m.ascent()), wort);
      }
      if (k > 1) {
        // Smooth scaling greys the shrunken glyph edges the way the screen picture was.
        muster = muster.scaled(muster.size() / k, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        muster.setDevicePixelRatio(1);
      }
      const auto zeichen = dunkel(muster);
      const int mw = muster.width(), mh = muster.height();
      for (int y = 0; y + mh <= bild.height(); ++y)
        for (int x = 0; x + mw <= bild.width(); ++x) {
          int gleich = 0, tinte = 0;
          for (int j = 0; j < mh; ++j)
            for (int i = 0; i < mw; ++i) {
              const bool a = zeichen[j][i], b = feld[y + j][x + i];
              tinte += a || b;
              gleich += a && b;
            }
          // Positions where neither side has ink are skipped, since they would divide by zero.
          // Only a strictly better score moves stelle.
          if (tinte > 0 && static_cast<double>(gleich) / tinte > bestes) {
            bestes = static_cast<double>(gleich) / tinte;
            if (stelle) *stelle = QRect(x, y, mw, mh);
          }
        }
    }
  }
  return bestes;
}

bool haken_gesetzt(const QImage& bild, const QRect& kasten) {
  // Three pixels are cut from every side, which leaves the box's border out: a 13x13 box is
  // searched in its inner 7x7. Any pixel with grey below 60 counts as a check mark.
  const QImage innen = bild.copy(kasten.adjusted(3, 3, -3, -3));
  for (int y = 0; y < innen.height(); ++y)
    for (int x = 0; x < innen.width(); ++x)
      if (qGray(innen.pixel(x, y)) < 60) return true;
  return false;
}

double anteil_anders_ohne_versatz(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.isNull()) return 1.0;
  // The larger count of the two directions is used, so the result does not depend on the order of
  // a and b.
  const long anders = std::max(ohne_partner(a, b), ohne_partner(b, a));
  return static_cast<double>(anders) / (static_cast<double>(a.width()) * a.height());
}

// ---------------------------------------------------------------------------------------
// fixture

std::unique_ptr<bildschirm> szenario_test::schirm_;

// The screen is created on the first call in a suite. As a static member it is shared by every
// suite of this fixture, and TearDownTestSuite drops it, so each suite gets a fresh server.
bildschirm& szenario_test::schirm() {
  if (!schirm_) schirm_ = std::make_unique<bildschirm>();
  return *schirm_;
}

void szenario_test::TearDownTestSuite() { schirm_.reset(); }

void szenario_test::TearDown() {
  // Only failed tests leave a picture. The server may already be gone, so an exception becomes a
  // line of output instead.
  if (HasFailure() && schirm_) {
    try {
      const std::string p = schirm_->bild_speichern(schirm_->bild(), "am_ende");
      std::cout << "Bildschirmfoto des fehlgeschlagenen Szenarios: " << p << std::endl;
    } catch (const std::exception& e) {
      std::cout << "Kein Bildschirmfoto: " << e.what() << std::endl;
    }
  }
}

}  // namespace x11_szenario
