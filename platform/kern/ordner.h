#pragma once
// The folders of the four programs, one layer for all of them.
//
// Paths here are std::string holding the file system's own bytes (usually UTF-8, but any
// byte the system accepts in a name is kept as it is: they never go through QString). They
// are joined with "/" and carry no trailing separator.
//
// Where the programs once used fixed drive folders, they now use per-user folders:
//   documents folder + "/Zanvo"   the data folder (the documents folder itself when the
//                                 subfolder cannot be created)
//   program folder                the executable's folder in the build tree,
//                                 <prefix>/share/zanvo when installed; read only: help
//                                 files and sounds lie there, nothing is written to it
//   temp-d, temp-c                <user cache folder>/Zanvo/temp-d and .../temp-c, created
//                                 with mode 0700 (the fallbacks once on drives d: and c:)
// Nothing is ever put under a fixed name into a shared, world-writable folder.
//
// A copy written to a fallback folder belongs to the folder it stands in for, its origin,
// recorded as the user named it: the data folder as such (`datenordner_herkunft`, whatever
// folder the data folder is today), or a "/INI" folder by its parameter made absolute and
// lexically normal (`herkunft_normalisieren`; links are not resolved, so the origin does
// not change when a folder behind it appears, disappears or becomes a link). The copies lie
// in a subfolder of temp-d or temp-c named after the origin (`ausweichordner_pfad`), which
// holds the origin itself in the text file "herkunft.txt" for a person who looks (and, on a
// second line, this version's mark). Only the copies of a run's own origin are ever read; a
// subfolder whose note is missing or names another origin is read for nobody. The oldest
// versions named the origin by its resolved path: their subfolders (notes without the
// mark) whose note names the documents folder or the data folder (for the data folder), or
// the resolved path of a "/INI" folder, are read as copies of the same origin, never
// written, and each copy is removed once a save of its file succeeded. A marked note stands
// for its own origin only: another spelling of the same folder never reads its copies as
// its file; it only keeps, at start, what such a copy holds and the folder's newer file
// hides (`daneben_heimholen`, `ausweichkopien_daneben_legen`). Files lying directly in
// temp-d and temp-c come from still older versions,
// which could not tell whose they were; they are left alone and never read.
//
// A "/INI" folder whose path holds a link that another user made (any component, the
// folder itself included; links of the user's own and of the system's administrator count
// as the user's), or a folder another user owns inside a folder everybody may write to, is
// neither read nor written in this run: someone could have pointed it, or a file in it, at
// a file of the user's. Its fallback subfolders take its files and the user is told once;
// no other origin's copies are taken over for it.
//
// Nothing that exists at a place a save is about to replace is lost unread: before a file
// is written over, the file lying there was read fully in this run, or written by it, or
// reads now with the program's check; otherwise it is moved aside under a name that says
// so (`beiseite_legen`), or, where that fails, kept as it is and the save goes on to the
// next folder. The user is told either way.
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// Drive codes of the fallback folders: the character codes of "d" and "c".
inline constexpr int laufwerk_d = 100;
inline constexpr int laufwerk_c = 99;
// Identifier of the common documents folder for `sonderordner_pfad`.
inline constexpr int CSIDL_COMMON_DOCUMENTS = 0x2E;
// The user's own documents folder; here the same folder.
inline constexpr int CSIDL_PERSONAL = 0x05;

// The program folder: where the programs read their help files and sounds, and one of
// the read-only candidates for settings. `programm_ordner_fuer` of the running
// executable's folder.
std::string programm_ordner();
// The program folder of an executable lying in `programmdatei_ordner`: that folder itself
// when it holds the program's files (the build tree; recognised by the sound every
// program has, "chord.wav"), else `programmdatei_ordner`/../share/zanvo when that is a
// folder (an installed tree). When neither holds them, the executable's folder, so that
// help and sounds fail as they always did. Empty for an empty folder. No trailing "/".
std::string programm_ordner_fuer(const std::string& programmdatei_ordner);
// The user's documents folder (also the default document folder of the settings); the
// home folder when the system names none.
std::string standard_dokumentordner();
// Creates the folder and any missing parent; true when it exists as a folder afterwards.
bool ordner_anlegen(const std::string& pfad);
// The data folder: documents + "/Zanvo", created when missing; the documents folder
// itself when the subfolder cannot be created.
std::string datenordner_bestimmen();

// The fallback folder of drive code 100 ("d") or 99 ("c"); empty for any other code.
std::string temp_ordner_pfad(int laufwerk_code);
// Creates that folder (and its parent in the cache folder) with mode 0700. True only when
// the folder was created by this call: an existing folder or another code give false.
bool temp_ordner_anlegen(int laufwerk_code);

// Sets `pfad` to the special folder `id`: CSIDL_COMMON_DOCUMENTS and CSIDL_PERSONAL give
// the documents folder. False for an unknown id (`pfad` unchanged); a known folder that
// the system cannot name also leaves `pfad` unchanged.
bool sonderordner_pfad(int id, std::string& pfad);

// The origin of the data folder's fallback copies, one for whatever folder the data folder
// is (it begins with no "/", so no "/INI" folder can have it).
inline constexpr const char* datenordner_herkunft = "Datenverzeichnis";
// The origin of a "/INI" folder: its path made absolute (a relative one counts from the
// working folder) and normalised by its text alone ("." and ".." and doubled "/" taken
// out; links not resolved, whether the folder exists or not); no trailing "/".
std::string herkunft_normalisieren(const std::string& ordner);
// The subfolder of the fallback folder `laufwerk_code` that holds the copies for the
// origin `herkunft` (normalised); empty for an unknown code.
std::string ausweichordner_pfad(int laufwerk_code, const std::string& herkunft);
// True when `ordner` holds a readable note naming exactly `herkunft`.
bool ausweichordner_gehoert(const std::string& ordner, const std::string& herkunft);

// One place the programs try for their settings and data files.
struct datenordner_kandidat {
  datenordner_kandidat() = default;
  datenordner_kandidat(std::string ordner, int code = 0, std::string fuer = {},
                       bool nur_zum_lesen = false, bool altes_format = false)
      : pfad(std::move(ordner)),
        laufwerk_code(code),
        herkunft(std::move(fuer)),
        nur_lesen(nur_zum_lesen),
        alt(altes_format) {}

  std::string pfad;
  // 100 or 99 for a subfolder of the fallback folders, which is created (mode 0700, with
  // its note) before a write there; else 0.
  int laufwerk_code = 0;
  // For a fallback subfolder: the origin it holds copies for (normalised).
  std::string herkunft;
  // The program folder: read, never written to.
  bool nur_lesen = false;
  // An older version's fallback subfolder of the same origin (`herkunft` is then its
  // note): read, never written; its copy of a file is removed once that file was saved.
  bool alt = false;
  // A "/INI" folder behind another user's link: neither read nor written in this run.
  bool gesperrt = false;
  bool operator==(const datenordner_kandidat&) const = default;
};

// The folders in the order the programs try them, for the origin of this run: the "/INI"
// folder (non-empty `ini_ordner`), else the data folder (created when missing).
// Reading: the origin; the program folder when there is no "/INI" folder and
// `mit_programmordner`; then the fallback subfolders of temp-d and temp-c recorded for
// the origin (only those that exist and belong to it), then an older version's
// subfolders of the same origin (`alt`). Writing: the origin (a "/INI" folder is never
// created), then the fallback subfolders of temp-d and temp-c for it, so that a missing or
// read-only folder loses no work, then the older version's subfolders (never written,
// only cleared). A "/INI" folder behind another user's link is `gesperrt` in both, and
// the user is told once. Trying the files and any beep stay with the caller.
std::vector<datenordner_kandidat> leseordner(const std::string& ini_ordner,
                                             bool mit_programmordner = true);
std::vector<datenordner_kandidat> schreibordner(const std::string& ini_ordner);

// Makes the fallback subfolder of `k` (a candidate of `schreibordner` with a drive code):
// temp-d or temp-c and the subfolder with mode 0700, and its note naming `k.herkunft`.
// False when it cannot be made or already belongs to another origin (or to none).
bool ausweichordner_anlegen(const datenordner_kandidat& k);

// What a read or write along candidate folders came to.
struct ordner_ergebnis {
  bool erfolg = false;
  // The folder whose copy was read or written; without success the last folder tried.
  std::string ordner;
};

// Reads `dateiname` from the most recently written copy among `kandidaten` that reads
// correctly: a save that had to fall back must not be shadowed at the next start by an
// older copy in an earlier folder. The existing copies are tried newest first (a copy
// dated more than a day ahead of the clock counts as written now, so a clock that once
// jumped cannot pin an old copy; equal times keep the candidates' order), then the
// folders without a copy in their order, so that a reader that sets its defaults on a
// failed try leaves them as before. `lesen` gets folder + "/" + `dateiname` and answers
// whether that copy read correctly (and so is taken). Folders the system could not name
// and `gesperrt` ones are skipped.
//
// `pruefen` answers, for the same kind of path, whether the file reads fully, and changes
// nothing (no state, no sound): once a copy is taken, every other existing copy in a
// folder the program writes to is checked with it, so that a damaged copy older than the
// one taken is found now, not replaced at the next save. A copy that exists but did not
// read (or did not check) is moved aside in its folder under a name that says so
// (`beiseite_legen`) and the user is told where it is; where it cannot be moved, the user
// is told it is kept, and no save writes over it. A copy taken but read only in part
// (`teilweise_gelesen`) is moved aside before the first save over it.
ordner_ergebnis neueste_kopie_lesen(const std::vector<datenordner_kandidat>& kandidaten,
                                    const std::string& dateiname,
                                    const std::function<bool(const std::string& pfad)>& lesen,
                                    const std::function<bool(const std::string& pfad)>& pruefen);

// Told by a caller that the content of the copy at `pfad` reached this run: another run's
// copy it merged into its own at the end (platform/kern/datei_stand.h). Copies a read took
// and files this run wrote count so by themselves. A superseded fallback copy whose
// content never reached this run is kept beside, not removed (`entlang_schreiben`).
void kopie_eingelesen(const std::string& pfad);

// Told by a reader (from within `lesen`) that it took `pfad` but stopped before its end:
// lines 1 to `zeile` were read, what followed was not. The file counts as not read: before
// the first save over it, it is moved aside (or kept), and the notice names the line.
// `zeile` 0: the reader took what it could and left out lines here and there (a best list
// or settings file with junk, a NUL block, a line cut short); the notice is then that of
// a file that did not read.
void teilweise_gelesen(const std::string& pfad, std::size_t zeile);

// Holds the folder's save lock (platform/kern/speicher_sperre.h) while it works; a caller
// that looks at another run's copy before the write holds it already, around both.
// Calls `schreiben` with each folder of `kandidaten` in order until it answers true,
// making a fallback subfolder (mode 0700, with its note) before its try and skipping the
// program folder, older versions' subfolders and a `gesperrt` folder. Before a folder's
// try, a file `dateiname` lying there must have been read fully or written in this run,
// or read now with `pruefen`; otherwise it is moved aside and told, or, where it cannot
// be moved, kept and told, and the folder is passed over. A folder that worked but is
// not the first is told to the user once per session. When the first folder (the origin)
// worked, the copies of `dateiname` that earlier saves left in its fallback subfolders are
// removed (a copy that does not read is moved aside instead): they are older now and
// must never win later through a clock change. One whose content never reached this run
// (see `kopie_eingelesen`) is kept beside the file just saved instead, and told. After any success the copies of
// `dateiname` in older versions' subfolders are removed the same way, and such a
// subfolder that holds nothing else any more goes with its note. When none worked, a beep
// (where `piepen`) and then a message naming `dateiname` in the first folder
// (platform/kern/speicher_meldung.h).
ordner_ergebnis entlang_schreiben(const std::vector<datenordner_kandidat>& kandidaten,
                                  const std::string& dateiname,
                                  const std::function<bool(const std::string& ordner)>& schreiben,
                                  bool piepen,
                                  const std::function<bool(const std::string& pfad)>& pruefen);

// Writes a new copy of `dateiname` ("name.ext") beside the one that lies there, under a
// name no file has: "name-<date and time>.ext", with "-2", "-3", ... added when that is
// taken. The name is taken by the rename that puts the written file there, never looked at
// first, so two runs in the same second get two files. Walks `kandidaten` as
// `entlang_schreiben` does (fallback subfolders made first, read-only and refused folders
// skipped); `schreiben` gets the path of a temporary file in the folder and writes the
// whole content there. Answers the new file's path; empty when no folder took it (then,
// with `verlust_nennen`, the file is named as not saved, platform/kern/speicher_meldung.h).
std::string daneben_schreiben(const std::vector<datenordner_kandidat>& kandidaten,
                              const std::string& dateiname,
                              const std::function<bool(const std::string& pfad)>& schreiben,
                              bool verlust_nennen = true);

// Whether the copy at `pfad` that this run read lies where its saves go first, in the
// origin of `schreibordner` (as `schreibordner` gives them). A file this run did not
// change needs no save when it does; one read from a fallback folder, an older
// version's folder or the program folder is saved all the same, so that it comes home.
// True for an empty `pfad` (no copy read: nothing to bring home).
bool zu_hause_gelesen(const std::string& pfad, const std::vector<datenordner_kandidat>& schreibordner);

// The files that `daneben_schreiben` made for `dateiname` in the folders of `kandidaten`
// (as `schreibordner` gives them; "name-<date and time>[-n].ext"), oldest name first.
std::vector<std::string> daneben_gelegte(const std::vector<datenordner_kandidat>& kandidaten,
                                         const std::string& dateiname);

// At start, after the read of `dateiname` (a history or best list): what an earlier run
// left where no start reads it comes home. That is a file saved beside `dateiname` because
// the folder's lock could not be had, and a fallback copy the read passed over: one of
// this run's own origin or of an older version that the read did not take (a newer file
// lay elsewhere; a start that changes nothing writes nothing, so no save would come by
// to keep it), and one of another spelling of the same folder (`wie benannt`, never read
// for this one) that is older than the folder's own file, which that spelling reads
// instead. Under the folder's lock, tried without a wait (a run that saves now leaves
// them to a later start), each is given to `einlesen`, which takes its entries into the
// program's own; when any was taken, `speichern` saves the file (answering whether it
// could), and then the files taken are removed (a fallback copy only where the save did
// not put the merged file in its place). A file that does not read stays where it is.
// Answers how many came home.
int daneben_heimholen(const std::vector<datenordner_kandidat>& kandidaten,
                      const std::string& dateiname,
                      const std::function<bool(const std::string& pfad)>& einlesen,
                      const std::function<bool()>& speichern);

// The same at start for a file of work that is a file of its own (a construction): each
// fallback copy of `dateiname` the read passed over (as above) that reads with `pruefen` is
// written beside the file under a new name (`daneben_schreiben` along `kandidaten`, as
// `schreibordner` gives them), the user is told where, and the copy goes; one that holds
// the bytes of the copy read (`gelesen`, empty for none) just goes. Under the folder's
// lock, tried without a wait. Answers how many were kept beside.
int ausweichkopien_daneben_legen(const std::vector<datenordner_kandidat>& kandidaten,
                                 const std::string& dateiname, const std::string& gelesen,
                                 const std::function<bool(const std::string& pfad)>& pruefen);

// Moves `pfad` aside in its folder as `pfad` + ".unlesbar-" + date and time (with a
// number added when that name is taken; never over another file). Answers the new path,
// or empty when the file could not be moved.
std::string beiseite_legen(const std::string& pfad);

// At start: removes the temporary files that killed saves of `dateinamen` left behind,
// older than an hour (`alte_temp_dateien_entfernen`, platform/kern/datei_sicher.h), in every
// folder the program writes them to (`schreibordner(ini_ordner)`; not a `gesperrt` one).
void alte_temp_dateien_aufraeumen(const std::string& ini_ordner,
                                  const std::vector<std::string>& dateinamen);

// Test seam: points the documents folder and the cache folder (the parent of
// "Zanvo/temp-d") at other folders; an empty text brings back the system's folder.
void ordner_wurzeln_setzen(const std::string& dokumente, const std::string& cache);
// What makes `ordner` (as given to "/INI") unsafe to use, walking its path as the system
// does: a component that is a link another user made (neither root nor the user owns it),
// or a folder another user owns in a folder everybody may write to (sticky or
// world-writable), whose owner can put a link to any file of the user's into it.
enum class fremder_pfad { keiner, verweis, ordner };
fremder_pfad fremdes_im_pfad(const std::string& ordner);

// Test seam: forgets what this session read, wrote and could not read (a new session).
void unlesbare_kopien_vergessen();
