#pragma once
// Telling the user where the session's files went, that they could not be saved, or that
// a file that could not be read was moved aside.
//
// Each message appears at most once per session: each fallback folder once, each file
// that could not be saved once, each file moved aside once. The messages go to the
// program's installed target (the trainers' notice dialog); without one to the suite's
// message routine (common/kern/hinweis.h) when a program has installed its dialog there.
// A message that comes before either exists (a file read while the windows are being
// made) is kept and shown when the program calls `speicher_meldungen_nachholen` once its
// main window shows, in the order they came. A program holds every message of its start
// (`speicher_meldungen_zurueckhalten`) until its main window is on the screen, so that a
// notice comes over its window, not before it. Every message also goes to standard error
// once, when it is raised, as one line "<program>[<pid>]: <its lines>", whether a dialog
// shows it or not (a program that ended before any window, a dialog the end closed before
// it was answered, a notice nobody read). While the program ends on a termination signal
// (from the signal on, also for a save that was under way then) that line is all: no
// dialog holds up the shutdown.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// The files now lie in `ordner`, not in the data folder. While a
// `speicher_meldungen_sammeln` lives, the folders are gathered and named in one message.
void ausweichordner_melden(const std::string& ordner);
// `datei` (with its folder) could not be written anywhere. While a
// `speicher_meldungen_sammeln` lives, the files are gathered and named in one message.
void nicht_gespeichert_melden(const std::string& datei);
// `datei` existed but could not be read; it now lies at `neu` (its folder, another name).
void unlesbar_beiseite_melden(const std::string& datei, const std::string& neu);
// Another run wrote `andere` (a construction) since this run read it: this run's work went
// to `eigene` beside it instead. Told every time.
void zwei_fassungen_melden(const std::string& andere, const std::string& eigene);

// The folder's save lock could not be had (platform/kern/speicher_sperre.h): this run's
// `datei` (with its folder) was not written over the one lying there but beside it, at
// `neu`. Told every time. With `kommt_heim` (a history or best list) the notice adds that
// the next start takes it into the file (platform/kern/ordner.h `daneben_heimholen`).
void daneben_gespeichert_melden(const std::string& datei, const std::string& neu,
                                bool kommt_heim = false);
// A fallback copy of `datei` that a save supersedes held work this run never saw (it was
// saved under another spelling of the folder): it now lies at `neu`, beside the file.
void ausweichkopie_behalten_melden(const std::string& datei, const std::string& neu);

// Shows the kept messages now, when a target exists and no hold is on.
void speicher_meldungen_nachholen();

// From this call on every message is kept, also where a target exists, until
// `speicher_meldungen_freigeben` (the program's start: its window is not on the screen yet).
void speicher_meldungen_zurueckhalten();
// Ends the hold and shows what was kept, in the order it came, each once.
void speicher_meldungen_freigeben();
bool speicher_meldungen_zurueckgehalten();

// Gathers the fallback folders and the files that could not be saved while it lives (the
// saves of one program end) and names them all when the outermost one ends: the folders
// in one message, then the files in one.
class speicher_meldungen_sammeln {
 public:
  speicher_meldungen_sammeln();
  ~speicher_meldungen_sammeln();
  speicher_meldungen_sammeln(const speicher_meldungen_sammeln&) = delete;
  speicher_meldungen_sammeln& operator=(const speicher_meldungen_sammeln&) = delete;
};

// The German texts of the messages, as two lines each and a caption (Windows-1252). The
// first line holds whole words and at most `speicher_meldung_zeilenlaenge` characters; a
// path stands alone on the second line.
inline constexpr std::size_t speicher_meldung_zeilenlaenge = 60;
struct speicher_meldung_text {
  std::string zeile_1, zeile_2;
  std::string titel = "Speichern";
  std::string zeile_3 = {};  // a third line, where two places are named
  // The lines may hold paths, which are shown whole: a long one is broken at its folder
  // separators, never cut. A fixed text of the program's own keeps its line rules.
  bool pfade = true;
  bool klang = false;  // the notice sound first
  bool operator==(const speicher_meldung_text&) const = default;
};
speicher_meldung_text ausweichordner_text(const std::string& ordner);
// The files (each with its folder) that could not be saved: their names, then the folder.
speicher_meldung_text nicht_gespeichert_text(const std::vector<std::string>& dateien);
speicher_meldung_text unlesbar_text(const std::string& datei, const std::string& neu);
speicher_meldung_text zwei_fassungen_text(const std::string& andere, const std::string& eigene);
speicher_meldung_text daneben_gespeichert_text(const std::string& datei, const std::string& neu,
                                               bool kommt_heim = false);
speicher_meldung_text ausweichkopie_behalten_text(const std::string& datei,
                                                  const std::string& neu);

// The target of the messages; an empty function removes it.
using speicher_meldung_ziel = std::function<void(const speicher_meldung_text& text)>;
void speicher_meldung_ziel_setzen(speicher_meldung_ziel ziel);

// While true, the messages go to standard error only, whatever the target.
void speicher_meldungen_auf_stderr(bool an);

// A notice of the program's own that is kept and shown like the ones above: told at once,
// or after the start's hold, in its place among them.
void meldung_einreihen(const speicher_meldung_text& text);

// Test seam: a new session (every message may appear again; none is kept).
void speicher_meldungen_zuruecksetzen();

// --- Files kept unread, files read in part, folders of another user or behind their link ---
// Each message once per session and file (or folder), through the same target as above.

// `datei` exists but could not be read and could not be moved aside: it stays as it is,
// and no save writes over it.
void unlesbar_behalten_melden(const std::string& datei);
speicher_meldung_text unlesbar_behalten_text(const std::string& datei);
// `datei` was read only up to line `zeile` (what followed was not read); it now lies at
// `neu` (its folder, another name).
void teilweise_gelesen_beiseite_melden(const std::string& datei, const std::string& neu,
                                       std::size_t zeile);
// The same, but it could not be moved aside: it stays as it is, no save writes over it.
void teilweise_gelesen_behalten_melden(const std::string& datei, std::size_t zeile);
// The text of both: `neu` empty when the file was kept where it is.
speicher_meldung_text teilweise_gelesen_text(const std::string& datei, std::size_t zeile,
                                             const std::string& neu);
// At the start: `datei` could be read only up to line `zeile`; what was read is shown.
void teilweise_gelesen_start_melden(const std::string& datei, std::size_t zeile);
speicher_meldung_text teilweise_gelesen_start_text(const std::string& datei, std::size_t zeile);
// The "/INI" folder `ordner` lies behind another user's link: it is neither read nor
// written in this run (the fallback folders take its files).
void ordner_verweis_melden(const std::string& ordner);
speicher_meldung_text ordner_verweis_text(const std::string& ordner);
// The same for a "/INI" folder that another user owns in a folder everybody may write to
// (or that lies in such a folder of another user's).
void fremder_ordner_melden(const std::string& ordner);
speicher_meldung_text fremder_ordner_text(const std::string& ordner);
