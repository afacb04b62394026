#pragma once
// The folders of the four programs, one layer for all of them.
//
// Paths here are std::string in UTF-8, the encoding of the file system (convert with
// QString::fromStdString / toStdString, never through the Windows-1252 table of the
// texts). They are joined with "/" and carry no trailing separator.
//
// Where the programs once used fixed drive folders, they now use per-user folders:
//   documents folder + "/Zanvo"   the data folder (the documents folder itself when the
//                                 subfolder cannot be created)
//   program folder                the executable's folder; read only: help files and
//                                 sounds lie there, nothing is written to it
//   temp-d, temp-c                <user cache folder>/Zanvo/temp-d and .../temp-c, created
//                                 with mode 0700 (the fallbacks once on drives d: and c:)
// Nothing is ever put under a fixed name into a shared, world-writable folder.
#include <functional>
#include <string>
#include <vector>

// Drive codes of the fallback folders: the character codes of "d" and "c".
inline constexpr int laufwerk_d = 100;
inline constexpr int laufwerk_c = 99;
// Identifier of the common documents folder for `sonderordner_pfad`.
inline constexpr int CSIDL_COMMON_DOCUMENTS = 0x2E;
// The user's own documents folder; here the same folder.
inline constexpr int CSIDL_PERSONAL = 0x05;

// The folder of the running executable.
std::string programm_ordner();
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

// One place the programs try for their settings and data files.
struct datenordner_kandidat {
  std::string pfad;
  // 100 or 99 for the fallback folders (which `temp_ordner_anlegen` creates on demand
  // before writing there), else 0.
  int laufwerk_code = 0;
  bool operator==(const datenordner_kandidat&) const = default;
};

// The folders in the order the programs try them. Reading: with a "/INI" folder
// (non-empty `ini_ordner`) only that folder; else the data folder (created when
// missing), the program folder, temp-d, temp-c. Writing: the "/INI" folder (never
// created) or the data folder, then temp-d and temp-c, so that a missing or read-only
// folder loses no work. Trying the files and any beep stay with the caller.
std::vector<datenordner_kandidat> leseordner(const std::string& ini_ordner);
std::vector<datenordner_kandidat> schreibordner(const std::string& ini_ordner);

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
ordner_ergebnis neueste_kopie_lesen(const std::vector<datenordner_kandidat>& kandidaten,
                                    const std::string& dateiname,
                                    const std::function<bool(const std::string& pfad)>& lesen);

// Calls `schreiben` with each folder of `kandidaten` in order until it answers true,
// creating a fallback folder (mode 0700) before its try. A folder that worked but is not
// the first is told to the user once per session; when none worked, a beep (where
// `piepen`) and then a message naming `dateiname` (platform/speicher_meldung.h).
ordner_ergebnis entlang_schreiben(const std::vector<datenordner_kandidat>& kandidaten,
                                  const std::string& dateiname,
                                  const std::function<bool(const std::string& ordner)>& schreiben,
                                  bool piepen);

// At start: removes the temporary files that killed saves of `dateinamen` left behind,
// older than an hour (`alte_temp_dateien_entfernen`, platform/datei_sicher.h), in every
// folder the program writes them to (`schreibordner(ini_ordner)`).
void alte_temp_dateien_aufraeumen(const std::string& ini_ordner,
                                  const std::vector<std::string>& dateinamen);

// Test seam: points the documents folder and the cache folder (the parent of
// "Zanvo/temp-d") at other folders; an empty text brings back the system's folder.
void ordner_wurzeln_setzen(const std::string& dokumente, const std::string& cache);
