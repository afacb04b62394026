#pragma once
// Scenario tests on a real X server: the program binaries from build/bin under a private
// Xvfb with a window manager (openbox), driven by real input through XTest.
//
// Overview of the API (namespace x11_szenario):
//
//   bildschirm b;                         private Xvfb (1920x1080x24, or the size given, display
//                                         number chosen by the server) with openbox on it; both
//                                         stopped by pid in the destructor. Throws szenario_fehler
//                                         when Xvfb or openbox is missing or does not come up.
//   heimordner h;                         fresh HOME with XDG folders (mkdtemp), removed at the
//                                         end; h.pfad(), h.daten_ordner() (= documents/Zanvo).
//   programm p(b, "zirko", h, {"/INI=..."});   starts build/bin/zirko as a child (QT_QPA_PLATFORM
//                                         =xcb, DISPLAY, HOME and XDG_* in h, and the environment
//                                         given, such as QT_SCALE_FACTOR); killed in the
//                                         destructor if still running.
//   fenster_info f = p.warte_auf_fenster("Zanvo Geometrie");   top-level window of this process
//                                         by title (exact) or by suche{...} (part of title,
//                                         WM_CLASS); f.client / f.rahmen are root coordinates.
//   b.server_beenden();                   the X server killed under its programs.
//   p.beenden(f, [&]{ ...answer the exit question... })   closes through the window manager
//                                         (_NET_CLOSE_WINDOW), waits for the end, kills after
//                                         the time limit; the result says which happened.
//
//   Input (all through XTest, coordinates of the client area unless said otherwise):
//     b.klicken(f, {x, y}), b.doppelklicken, b.ziehen(f, von, nach), b.rad(f, punkt, raster),
//     b.zeiger_bewegen(root_punkt), b.maustaste(knopf, runter),
//     b.taste(XK_Return), b.taste(XK_F4, {XK_Alt_L}), b.taste_halten(sym, runter),
//     b.text_tippen("Größe 3,5")   (keysyms the keymap lacks are put on spare keycodes),
//     b.text_tippen(f, "...")      (waits for the window to change after every key);
//     "\n" is Return, "\t" Tab, "\b" BackSpace
//   Windows: b.fenster_liste(), b.fenster_suchen(suche), b.warte_auf_fenster(suche),
//     b.warte_bis_fenster_weg(f), b.warte_auf_titel(f, titel), b.aktives_fenster(),
//     b.warte_bis_aktiv(f), b.aktivieren(f), b.schliessen_anfordern(f), b.aktualisiert(f),
//     b.warte_bis_verarbeitet(f)  (the program has handled all its events and the window
//     manager what the program asked of it), b.wm_abgleichen() (the window manager has
//     handled every request sent before), b.stapel() (the managed windows bottom to top), b.liegt_oben(f) (no
//     window above f overlaps it). warte_auf_fenster and warte_bis_aktiv do not wait for
//     the program: a scenario may act on a window as soon as it appears.
//   Pictures: b.bild() (root), b.bild(f) (client area), b.pixel(f, punkt),
//     text_treffer(bild, "Speichern")  (how well a word in the programs' font is seen),
//     b.bild_speichern(bild, "name") -> path in the build tree, b.readme_bild(f, "zirko"),
//     b.warte_bis_bild_anders(f, bereich, vorher)
//   Waiting: b.warte_bis("what", bedingung, frist) polls every 20 ms; on timeout it saves a
//     screenshot in the build tree and throws szenario_fehler naming the condition and the path.
//     warte_auf_datei(pfad), warte_bis_datei_anders(pfad, alter_inhalt) work the same way.
//     A scenario waits for events, never for an amount of time, and checks no time it
//     measured: the machine may be loaded (scripts/test.sh --stress loads it on purpose).
//     The time limits only end a wait that would never end; a program that must end soon
//     after something is checked by the end before the limit and by what it did (its
//     files, its windows, the order of both).
//
//   Pace: XTest input arrives faster than a hand's. Qt drops a pointer motion when a later
//   one is already queued, so a press that depends on where the pointer rested (picking a
//   point in zirko) must follow a visible effect of the step before it. klicken() into an
//   inactive window holds the button until the window manager has activated the window.
//   klicken, doppelklicken, ziehen and rad return once the window manager has handed the
//   buttons on to the program, so that keys typed next cannot overtake them (maustaste
//   alone does not wait).
//
//   szenario_test is a GoogleTest fixture with one bildschirm per test suite (created on first
//   use, never at test listing time); on a failed test it saves a screenshot of the whole
//   screen and prints its path.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace x11_szenario {

using dauer = std::chrono::milliseconds;
// Generous on purpose: the machine may be loaded; a fault shows as a timeout, never as a pass.
inline constexpr dauer standard_frist{30000};

// A scenario step that failed: the text says what was awaited and where the screenshot lies.
class szenario_fehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct fenster_info {
  unsigned long id = 0;  // the client window (as listed in _NET_CLIENT_LIST)
  std::string titel;     // _NET_WM_NAME, else WM_NAME (UTF-8)
  std::string instanz;   // WM_CLASS, first part
  std::string klasse;    // WM_CLASS, second part
  pid_t pid = 0;         // _NET_WM_PID, 0 when unknown
  QRect client;          // client area in root coordinates
  QRect rahmen;          // with the window manager's frame (_NET_FRAME_EXTENTS)
  bool gerahmt = false;  // the window manager has framed it (_NET_FRAME_EXTENTS is set)
};

// What a window must match; empty fields match anything.
struct suche {
  std::string titel;            // whole title
  std::string titel_enthaelt;   // part of the title
  std::string klasse;           // WM_CLASS, either part
  pid_t pid = 0;
  QSize mindestgroesse;         // of the client area (tells a main window from its splash)
  std::vector<unsigned long> ausser;  // windows that do not count (e.g. already open ones)
  std::string beschreibung() const;
};

class bildschirm {
 public:
  // A screen of `groesse` pixels (a small one shows how the programs fit a netbook).
  explicit bildschirm(dauer frist = standard_frist, QSize groesse = QSize(1920, 1080));
  ~bildschirm();
  bildschirm(const bildschirm&) = delete;
  bildschirm& operator=(const bildschirm&) = delete;

  const std::string& anzeige() const { return anzeige_; }  // ":N"
  QSize groesse() const;

  // --- windows ---
  std::vector<fenster_info> fenster_liste();
  std::optional<fenster_info> fenster_suchen(const suche& s);
  fenster_info warte_auf_fenster(const suche& s, dauer frist = standard_frist);
  void warte_bis_fenster_weg(const fenster_info& f, dauer frist = standard_frist);
  fenster_info warte_auf_titel(const fenster_info& f, const std::string& titel,
                               dauer frist = standard_frist);
  fenster_info aktualisiert(const fenster_info& f);  // title and geometry read again
  std::optional<fenster_info> info(unsigned long id);
  unsigned long aktives_fenster();
  void warte_bis_aktiv(const fenster_info& f, dauer frist = standard_frist);
  // Waits until the program that owns f has handled every event the X server sent it so
  // far (its mapping, focus changes, input), and the window manager every request the
  // program made while handling them (a move, an activation). Input sent after it can no
  // longer overtake a step of the program that was already under way, such as an
  // activation it asked for while its window came up (Qt sends that request only when
  // it reads the window's mapping; on a loaded machine it reached the window manager
  // after the next click and took the activation from the window clicked), and a window's
  // place read after it is the one the program gave it (a dialog that centres itself
  // anew once it is activated and knows its frame).
  // Two round trips through the window manager's ping, which the program answers from
  // its event loop as soon as it reads it: the first answer shows that everything before
  // it was read, the second that it was also handled (Qt handles a focus change after
  // the pass that read it). Then wm_abgleichen. A program answers only from its main
  // event loop: not for a window whose program waits in a loop of its own that holds
  // input back.
  void warte_bis_verarbeitet(const fenster_info& f, dauer frist = standard_frist);
  // Waits until the window manager has handled every event the X server gave it before
  // this call: every window mapped, framed and placed, every activation and click it was
  // sent. A request of our own that it answers (_NET_REQUEST_FRAME_EXTENTS for a window of
  // ours) comes after them in its queue.
  void wm_abgleichen(dauer frist = standard_frist);
  void aktivieren(const fenster_info& f);            // as a pager would (_NET_ACTIVE_WINDOW)
  // The managed windows in the window manager's stacking order, bottom to top
  // (_NET_CLIENT_LIST_STACKING).
  std::vector<unsigned long> stapel();
  // True when no window stacked above f overlaps its frame.
  bool liegt_oben(const fenster_info& f);
  void schliessen_anfordern(const fenster_info& f);  // _NET_CLOSE_WINDOW, like the close box
  // Maximises the window or leaves that state, as the frame's button or a pager does
  // (_NET_WM_STATE).
  void maximieren(const fenster_info& f, bool an);
  // A new client size, as a drag of the frame's corner or a pager asks for it
  // (_NET_MOVERESIZE_WINDOW): the window's state stays as it is.
  void groesse_anfordern(const fenster_info& f, QSize client);
  // A new place for the frame's top-left corner, as a drag of the title bar or a pager asks
  // for it (_NET_MOVERESIZE_WINDOW); the window manager may put the window partly off the
  // screen, as a hand can.
  void verschieben_anfordern(const fenster_info& f, QPoint rahmen_oben_links);

  // --- input through XTest ---
  void zeiger_bewegen(QPoint root_punkt);
  void maustaste(int knopf, bool runter);
  void klicken(const fenster_info& f, QPoint punkt, int knopf = 1);
  void doppelklicken(const fenster_info& f, QPoint punkt);
  // Press at `von`, move in `schritte` steps to `nach`, release.
  void ziehen(const fenster_info& f, QPoint von, QPoint nach, int schritte = 10);
  // Positive `raster` turns the wheel away from the user (up), negative towards.
  void rad(const fenster_info& f, QPoint punkt, int raster);
  void taste_halten(unsigned long keysym, bool runter);
  void taste(unsigned long keysym, std::initializer_list<unsigned long> modifikatoren = {});
  void text_tippen(const std::string& utf8);
  // The same, one key at a time, each waiting until the window's picture has changed: for
  // fields that must not lose a key while the program is busy (file dialogs, completers).
  void text_tippen(const fenster_info& f, const std::string& utf8);
  // Gives back the spare keycodes that text_tippen borrowed (also done in the destructor).
  void tastatur_zuruecksetzen();

  // --- pictures ---
  QImage bild();                                  // whole screen
  QImage bild(const fenster_info& f);             // client area
  QImage bild(const QRect& root_bereich);
  QColor pixel(const fenster_info& f, QPoint punkt);
  // Writes a PNG into the build tree; the name is prefixed with the running test's name.
  std::string bild_speichern(const QImage& b, const std::string& name);
  // When the environment names a folder in ZANVO_README_BILDER (scripts/bilder_fuer_readme.sh),
  // writes the window with its frame there as <name>.png; otherwise does nothing.
  void readme_bild(const fenster_info& f, const std::string& name);
  // The client area's picture once the program has handled its events and the window
  // manager its activation (warte_bis_verarbeitet), and two pictures in a row agree (no
  // repaint under way). A text cursor may blink in it.
  QImage warte_bis_ruhig(const fenster_info& f, dauer frist = standard_frist);
  // Waits until the given part of the client area (empty: all) differs from `vorher`.
  // `was` names the awaited effect in the failure message.
  QImage warte_bis_bild_anders(const fenster_info& f, const QRect& bereich, const QImage& vorher,
                               dauer frist = standard_frist, const std::string& was = {});

  // --- waiting ---
  void warte_bis(const std::string& was, const std::function<bool()>& bedingung,
                 dauer frist = standard_frist);
  [[noreturn]] void fehlschlag(const std::string& text);  // screenshot, then szenario_fehler

  void* verbindung() const { return anzeige_verbindung_; }  // Display*, for additions

  // Ends the X server at once (SIGKILL, as a crash or a display manager that stops it):
  // every program on it and the window manager lose their connection. The screen is of
  // no further use; its programs are waited for as usual.
  void server_beenden();

  // Holds the window manager still (SIGSTOP) or lets it go on (SIGCONT): what it is asked
  // meanwhile (a window's mapping, the frame it will give) it answers only when it goes on,
  // as a window manager answers late on a loaded machine.
  void wm_anhalten(bool an);
  // Waits until process `pid` has come up, also with the window manager held still: a
  // top-level window of it carries the program's icon (_NET_WM_ICON), managed or not yet,
  // and the program has read and handled everything before two pings to that window, so
  // its start has run to its event loop.
  void warte_bis_oben(pid_t pid, dauer frist = standard_frist);

 private:
  struct prozess;
  void xvfb_starten(dauer frist, QSize groesse);
  void wm_starten(dauer frist);
  bool wm_bereit();
  unsigned long keycode_fuer(unsigned long keysym, bool& umschalt);
  void schicke_anfrage(unsigned long fenster, const char* atom, long d0, long d1, long d2,
                       long d3 = 0, long d4 = 0);
  void ping_runde(const fenster_info& f, dauer frist);
  void maus_weitergegeben();

  std::filesystem::path ordner_;  // private temp folder (logs, HOME of the WM)
  std::string anzeige_;
  void* anzeige_verbindung_ = nullptr;
  pid_t xvfb_pid_ = 0;
  pid_t wm_pid_ = 0;
  bool wm_angehalten_ = false;
  unsigned long abgleich_fenster_ = 0;  // ours, never mapped: for wm_abgleichen
  std::vector<std::pair<unsigned char, unsigned long>> geliehene_tasten_;  // keycode, keysym
};

// A fresh home folder (HOME, XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME, XDG_RUNTIME_DIR
// inside); lives across several program starts so that a restart finds its files again.
class heimordner {
 public:
  heimordner();
  ~heimordner();
  heimordner(const heimordner&) = delete;
  heimordner& operator=(const heimordner&) = delete;
  const std::filesystem::path& pfad() const { return pfad_; }
  // Where the programs keep their data without "/INI=": documents folder + "/Zanvo".
  std::filesystem::path daten_ordner() const { return pfad_ / "Documents" / "Zanvo"; }

 private:
  std::filesystem::path pfad_;
};

struct programm_ende {
  enum class art { beendet, zeitlimit_getoetet };
  art wie = art::beendet;
  int status = 0;  // exit status, or the signal number when killed by a signal
  bool durch_signal = false;
  // Killed after the time limit: the limit and the screenshot taken before the kill.
  dauer frist{0};
  std::string bildschirmfoto;
  // "mit Status 0 beendet", "nicht innerhalb von 30 s beendet, dann mit SIGKILL
  // (Bildschirmfoto: ...)", ...
  std::string text() const;
  bool sauber() const { return wie == art::beendet && !durch_signal && status == 0; }
};

class programm {
 public:
  // `name` is a program in build/bin (zirko, kfx, kfxminis, kalkulixo); `umgebung` are
  // further environment variables ({"QT_SCALE_FACTOR", "2"} for a screen at 200 %), or
  // other values for the ones set here ({"QT_QPA_PLATFORM", "wayland"}).
  programm(bildschirm& b, const std::string& name, const heimordner& heim,
           std::vector<std::string> argumente = {},
           std::vector<std::pair<std::string, std::string>> umgebung = {});
  ~programm();  // kills the program when it still runs
  programm(const programm&) = delete;
  programm& operator=(const programm&) = delete;

  pid_t pid() const { return pid_; }
  bool laeuft();
  // A top-level window of this program; fails with the program's output when it ended.
  fenster_info warte_auf_fenster(const std::string& titel, dauer frist = standard_frist);
  fenster_info warte_auf_fenster(suche s, dauer frist = standard_frist);
  // Closes the window through the window manager, runs `rueckfrage` (which answers the
  // program's exit question, if it asks one), then waits for the end up to `frist` and kills
  // the program after it (with a screenshot of that moment, named in the result's text).
  programm_ende beenden(const fenster_info& f, const std::function<void()>& rueckfrage = {},
                        dauer frist = standard_frist);
  programm_ende warte_auf_ende(dauer frist = standard_frist);
  std::string ausgabe() const;  // what the program wrote to stdout and stderr (its end)
  std::string ganze_ausgabe() const;  // all of it

 private:
  bildschirm& b_;
  std::string name_;
  std::filesystem::path log_;
  pid_t pid_ = 0;
  std::optional<programm_ende> ende_;
};

// --- files ---
std::string datei_lesen(const std::filesystem::path& p);  // empty when missing
// The lines of a line file the programs write (CR LF or LF), none when missing.
std::vector<std::string> datei_zeilen(const std::filesystem::path& p);
void warte_auf_datei(bildschirm& b, const std::filesystem::path& p, dauer frist = standard_frist);
// Waits until the file's content differs from `alter_inhalt` (missing counts as empty).
std::string warte_bis_datei_anders(bildschirm& b, const std::filesystem::path& p,
                                   const std::string& alter_inhalt, dauer frist = standard_frist);

// Fraction of pixels that differ between two pictures of the same size.
double anteil_anders(const QImage& a, const QImage& b);
// The same, but a pixel that finds nearly its colour (each channel within 64) within one
// pixel in the other picture counts as equal, both ways. A drawing reloaded from a file
// may lie a fraction of a pixel off (positions are stored with six decimals), which only
// shifts edges and shades; a missing or moved object still counts in full.
double anteil_anders_ohne_versatz(const QImage& a, const QImage& b);
// How well `wort`, drawn in the programs' dialog font (DejaVu Sans at 8, 9 or 10 points),
// matches some place of `bild`: the best share of agreeing dark pixels over the word's box
// (1 = found exactly as drawn). A text that is there scores close to 1, another one clearly
// less. A picture of a screen at a scale, shrunk back by that factor (`verkleinert`), is
// matched against the word drawn at that scale and shrunk the same way. Needs no running
// application (it makes a QGuiApplication on the offscreen platform when there is none).
// With `stelle`, the box of the best match in `bild` is put there (to click on a label a
// window shows, where it lies).
double text_treffer(const QImage& bild, const QString& wort, int verkleinert = 1,
                    QRect* stelle = nullptr);
// True when the inside of a check box at `kasten` (its frame left out) shows a dark tick.
// Wait on this, not on any change of the box: the hover highlight changes it too, before
// the click has been taken.
bool haken_gesetzt(const QImage& bild, const QRect& kasten);

// GoogleTest fixture: one screen per test suite, created on first use.
class szenario_test : public ::testing::Test {
 protected:
  static void TearDownTestSuite();
  void TearDown() override;
  bildschirm& schirm();

 private:
  static std::unique_ptr<bildschirm> schirm_;
};

}  // namespace x11_szenario
