#pragma once
// Settings of the children's edition and their file "kfxminis.ini": 16 lines, one value a
// line in a fixed order, no keys.
//
//   1-4   player names          the first 20 bytes of the line           empty
//   5     sportplatz 1..8       the first 2 bytes as a whole number       1
//   6-9   kind toggles plus, minus, mal, div: on when the line starts "EIN"   off
//   10    training              as the toggles                            off
//   11    rechner_term          the first 100 bytes                       "(1/4)²" when empty
//   12    runden 5..99          the first 2 bytes as a whole number       10
//   13    sprache               as the toggles                            off
//   14-15 hinweis_1, hinweis_2  the first 40 bytes                        empty
//   16    blatt_ordner          the whole line: an existing folder        documents folder
//
// A number outside its range or not a whole number leaves the default. Texts are
// Windows-1252; `blatt_ordner` is a file-system path (UTF-8) and is written as it is.
#include <array>
#include <functional>
#include <istream>
#include <string>

#include "trainer/kern/bestenliste.h"
#include "trainer/kern/lauf_tempo.h"

namespace kfxminis {

inline constexpr const char* vorgabe_datei = "kfxminis.ini";
inline constexpr const char* bestenliste_datei = "bestenminis.dat";
inline constexpr int vorgabe_zeilen = 16;
// The children's edition always runs at difficulty 1.
inline constexpr int feste_schwierigkeit = 1;

// The member initialisers are the defaults of the file's table, except `blatt_ordner`:
// its default is the user's documents folder, which only `vorgaben_standard` knows.
struct TTrainervorgaben {
  std::array<std::string, 4> spielernamen;
  int sportplatz = 1;
  bool plus = false;
  bool minus = false;
  bool mal = false;
  bool div = false;
  bool training = false;
  std::string rechner_term = "(1/4)\xB2";
  int runden = 10;
  bool sprache = false;
  std::string hinweis_1;
  std::string hinweis_2;
  std::string blatt_ordner;
  // Not in the file: fixed by `schwierigkeit_uebernehmen`.
  int schwierigkeit = feste_schwierigkeit;
  trainer::lauf_tempo tempo = trainer::tempo_fuer(feste_schwierigkeit);

  bool operator==(const TTrainervorgaben&) const = default;
};

// Whether kind 1..4 (plus, minus, mal, div) is switched on; false for any other code.
bool sportart_an(const TTrainervorgaben& v, int sportart);
// Switches kind 1..4 on or off; any other code changes nothing.
void sportart_setzen(TTrainervorgaben& v, int sportart, bool an);

// The first player's name before any settings are read; the settings read at show-time
// replace it, so it is never seen.
inline constexpr const char* standard_vorname = "ANNA";

// What a file of 16 empty lines gives: the table's defaults, the worksheet folder the
// user's documents folder.
TTrainervorgaben vorgaben_standard();
// The values the program starts with, before the file is read: speech on, rounds 10,
// the term "(1/4)²", a first name, training off.
TTrainervorgaben vorgaben_start();

// Reads the file into `vorgaben`. True when the file opened and read without an I/O
// error; a short file is such a read, its missing lines count as empty. On failure
// `vorgaben` holds `vorgaben_standard()`, as a file of 16 empty lines would give.
// `beschaedigt`, where given, tells whether a line was not of its form or the file ends
// inside a line: the other lines are taken all the same.
bool vorgaben_lesen(const std::string& pfad, TTrainervorgaben& vorgaben,
                    bool* beschaedigt = nullptr);
// The same on any input; false only after a read error of the stream.
bool vorgaben_lesen(std::istream& ein, TTrainervorgaben& vorgaben);

// The file's bytes: 16 lines with CR LF, texts as stored without line breaks, numbers in
// decimal, booleans "EIN" or "AUS".
std::string vorgaben_text(const TTrainervorgaben& vorgaben);
// Replaces the file atomically; false (and the old file untouched) on any error.
bool vorgaben_schreiben(const std::string& pfad, const TTrainervorgaben& vorgaben);

// Reads "kfxminis.ini" along the folder order (trainer/kern/ordnerfolge.h): only `ini_ordner`
// when one is given, else data folder, program folder and the two fallback places. The
// newest copy that reads wins. When none does the defaults stand; it beeps, but not for
// a given /INI folder.
bool vorgaben_laden(const std::string& ini_ordner, TTrainervorgaben& vorgaben);
// Writes "kfxminis.ini" into the first folder of the order that takes it (never the
// program folder); a beep when none does.
bool vorgaben_sichern(const std::string& ini_ordner, const TTrainervorgaben& vorgaben);

// Difficulty 1 with its tick of 273 ms and its penalty of 60 tenths.
void schwierigkeit_uebernehmen(TTrainervorgaben& vorgaben);

// Enters the winner of a competition just ended with the children's line
// (name + " (P=" + range + "/A=" + rounds + "): " + time, "ANNA (P=3/A=10): 01:23,4"),
// by the trainer's rules for the winner, the replacement and the order. `geaendert`, when
// given, is called afterwards (the results window refills itself when it is visible).
void bestenliste_eintragen(trainer::TBestenliste& liste,
                           const std::array<trainer::besten_sportler, 4>& sportler,
                           const TTrainervorgaben& vorgaben,
                           const std::function<void()>& geaendert = {});

// The edition's state besides the run: the settings, the best list, the memory text of
// the calculator window and the speech lock. Its start values are those of the
// program's start.
struct kfxminis_einheit {
  TTrainervorgaben vorgaben = vorgaben_start();
  trainer::TBestenliste bestenliste;
  std::string rechner_speicher = "0,0";
  // Keeps the program's own setting of the rounds field and the range group from being
  // announced; set at start and when the main window is created, cleared by the
  // settings window 2 s after it was shown.
  bool sprachsperre = true;
};

}  // namespace kfxminis
