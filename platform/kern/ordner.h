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
// A copy written to a fallback folder belongs to the folder it stands in for, its origin
// (the data folder, or a "/INI" folder): it lies in a subfolder of temp-d or temp-c named
// after the origin's normalised absolute path (`ausweichordner_pfad`), which holds the
// path itself in the text file "herkunft.txt" for a person who looks. Only the copies of a
// run's own origin are ever read; a subfolder whose note is missing or names another
// folder is read for nobody. Files lying directly in temp-d and temp-c come from older
// versions, which could not tell whose they were; they are left alone and never read.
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

// The form of a folder by which its fallback copies are recorded: the canonical absolute
// path where the folder exists (links, "." and ".." resolved), else the absolute path
// normalised by its text; no trailing "/". A relative path counts from the working folder.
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
                       bool nur_zum_lesen = false)
      : pfad(std::move(ordner)),
        laufwerk_code(code),
        herkunft(std::move(fuer)),
        nur_lesen(nur_zum_lesen) {}

  std::string pfad;
  // 100 or 99 for a subfolder of the fallback folders, which is created (mode 0700, with
  // its note) before a write there; else 0.
  int laufwerk_code = 0;
  // For a fallback subfolder: the origin it holds copies for (normalised).
  std::string herkunft;
  // The program folder: read, never written to.
  bool nur_lesen = false;
  bool operator==(const datenordner_kandidat&) const = default;
};

// The folders in the order the programs try them, for the origin of this run: the "/INI"
// folder (non-empty `ini_ordner`), else the data folder (created when missing).
// Reading: the origin; the program folder when there is no "/INI" folder and
// `mit_programmordner`; then the fallback subfolders of temp-d and temp-c recorded for
// the origin (only those that exist and belong to it). Writing: the origin (a "/INI"
// folder is never created), then the fallback subfolders of temp-d and temp-c for it, so
// that a missing or read-only folder loses no work. Trying the files and any beep stay
// with the caller.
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
// whether that copy read correctly. Folders the system could not name are skipped.
//
// A copy that exists but did not read, in a folder the program writes to, would be
// replaced at the next save: it is moved aside in its folder under a name that says so
// (`beiseite_legen`) and the user is told where it is. Where it cannot be moved, no save
// of this session writes over it.
ordner_ergebnis neueste_kopie_lesen(const std::vector<datenordner_kandidat>& kandidaten,
                                    const std::string& dateiname,
                                    const std::function<bool(const std::string& pfad)>& lesen);

// Calls `schreiben` with each folder of `kandidaten` in order until it answers true,
// making a fallback subfolder (mode 0700, with its note) before its try and skipping the
// program folder. A folder that worked but is not the first is told to the user once
// per session. When the first folder (the origin) worked, the copies of `dateiname`
// that earlier saves left in its fallback subfolders are removed: they are older now and
// must never win later through a clock change. When none worked, a beep (where `piepen`)
// and then a message naming `dateiname` in the first folder (platform/kern/speicher_meldung.h).
ordner_ergebnis entlang_schreiben(const std::vector<datenordner_kandidat>& kandidaten,
                                  const std::string& dateiname,
                                  const std::function<bool(const std::string& ordner)>& schreiben,
                                  bool piepen);

// Moves `pfad` aside in its folder as `pfad` + ".unlesbar-" + date and time (with a
// number added when that name is taken; never over another file). Answers the new path,
// or empty when the file could not be moved.
std::string beiseite_legen(const std::string& pfad);

// At start: removes the temporary files that killed saves of `dateinamen` left behind,
// older than an hour (`alte_temp_dateien_entfernen`, platform/kern/datei_sicher.h), in every
// folder the program writes them to (`schreibordner(ini_ordner)`).
void alte_temp_dateien_aufraeumen(const std::string& ini_ordner,
                                  const std::vector<std::string>& dateinamen);

// Test seam: points the documents folder and the cache folder (the parent of
// "Zanvo/temp-d") at other folders; an empty text brings back the system's folder.
void ordner_wurzeln_setzen(const std::string& dokumente, const std::string& cache);
// Test seam: forgets the copies of this session that could not be read.
void unlesbare_kopien_vergessen();
