#pragma once
// Settings of the mental-arithmetic trainer and their file "kfx.ini": 19 lines, one value
// a line in a fixed order, no keys, no magic line.
//
//   1-4   player names          the first 20 bytes of the line          empty
//   5     sportplatz 1..8       the first 2 bytes as a whole number      2
//   6-14  kind toggles plus, minus, mal, div, prozent, einheit,
//         flaechen, kuerzen, klammer: on when the line starts "EIN"      off
//   15    training              as the toggles                           off
//   16    schwierigkeit 1..10   the first 2 bytes as a whole number      5
//   17    rechner_term          the line, at most 100 bytes              "(1/4)²" when empty
//   18    kind toggle lingleich as the toggles                           off
//   19    runden 5..99          the first 2 bytes as a whole number      10
//
// Every line keeps at most 40 bytes (line 17: 100); the rest of the line is skipped. A
// number outside its range or not a whole number leaves the default. Texts are
// Windows-1252.
#include <array>
#include <istream>
#include <string>
#include <string_view>

#include "trainer/kern/aufgaben_kfx.h"
#include "trainer/kern/bestenliste.h"
#include "trainer/kern/lauf_tempo.h"

namespace kfx {

inline constexpr const char* vorgabe_datei = "kfx.ini";
inline constexpr const char* bestenliste_datei = "besten.dat";
inline constexpr int vorgabe_zeilen = 19;

// The defaults of the file's table (what a missing or empty file gives).
struct TTrainervorgaben {
  std::array<std::string, 4> spielernamen;
  int sportplatz = 2;
  // The kind toggles in the settings' order (trainer::schalter_zu_sportart maps an index
  // to the kind code): lines 6 to 14 hold indices 0 to 8, line 18 index 9 (lingleich).
  std::array<bool, trainer::sportart_anzahl> schalter{};
  bool training = false;
  int schwierigkeit = 5;
  std::string rechner_term = "(1/4)\xB2";
  int runden = 10;

  bool operator==(const TTrainervorgaben&) const = default;
};

// The first player's name before any settings are read.
inline constexpr const char* standard_vorname = "Anna";

// The values the program starts with, before the file is read: the defaults with the
// first player's name set.
TTrainervorgaben vorgaben_start();

// Reads the file into `vorgaben`. True when the file opened and read without an I/O
// error; a short file is such a read, its missing lines count as empty. On failure
// `vorgaben` holds the defaults, so a missing file leaves every value at its default.
// `beschaedigt`, where given, tells whether a line was not of its form or the file ends
// inside a line: the other lines are taken all the same.
bool vorgaben_lesen(const std::string& pfad, TTrainervorgaben& vorgaben,
                    bool* beschaedigt = nullptr);
// The same on any input; false only after a read error of the stream.
bool vorgaben_lesen(std::istream& ein, TTrainervorgaben& vorgaben);

// The file's bytes: 19 lines with CR LF, names and term as stored (without line
// breaks), numbers in decimal, booleans "EIN" or "AUS".
std::string vorgaben_text(const TTrainervorgaben& vorgaben);
// Replaces the file atomically; false (and the old file untouched) on any error.
bool vorgaben_schreiben(const std::string& pfad, const TTrainervorgaben& vorgaben);

// Reads "kfx.ini" along the folder order (trainer/kern/ordnerfolge.h): only `ini_ordner`
// when one is given, else data folder, program folder and the two fallback places. The
// newest copy that reads wins; when none does the defaults stand and it beeps, also for
// a given /INI folder.
bool vorgaben_laden(const std::string& ini_ordner, TTrainervorgaben& vorgaben);
// Writes "kfx.ini" into the first folder of the order that takes it (never the program
// folder); a beep when none does. Settings that are still those read at start (or, without
// a file, the start values) are not written (trainer/kern/ordnerfolge.h).
bool vorgaben_sichern(const std::string& ini_ordner, const TTrainervorgaben& vorgaben);

// Texts of the feedback windows, fixed when the program starts (at most 40 bytes each).
struct lobpaar {
  const char* zeile_1;
  const char* zeile_2;
};
inline constexpr std::array<lobpaar, 12> lobtexte = {{
    {"Prima - dein Ergebnis ist richtig.", ""},
    {"Toll - du hast super gerechnet.", ""},
    {"Super - du bist einfach klasse.", ""},
    {"Ausgezeichnet - du bist ein", "       Rechenk\xFCnstler."},
    {"Sehr gut - dein Mathelehrer", "    wird blass vor Neid."},
    {"Wahnsinn - wie du rechnen kannst.", ""},
    {"Hey - du bist wohl Super-Rechen-Man.", ""},
    {"Starke Leistung - machst du", "eigentlich nie etwas falsch?"},
    {"Sehr gut - du hast richtig gerechnet.", ""},
    {"Super - dich kann wohl keiner", "        \xFC" "bertreffen."},
    {"Tolle Leistung - dein Ergebnis", "      ist v\xF6llig korrekt."},
    {"Ergebnis ist richtig - prima", "        gemacht."},
}};
inline constexpr std::array<const char*, 5> tadeltexte = {
    "Dein Ergebnis ist leider falsch.",     "Du hast leider einen Fehler gemacht.",
    "Deine Rechnung ging etwas daneben.",   "Du hast dich wohl im Ergebnis geirrt.",
    "Dein Ergebnis stimmt leider nicht.",
};

// The trainer's state besides the run: the settings, the run's tempo, the best list and
// the memory text of the calculator window. Its start values are those of the program's
// start; the tempo is replaced before every run.
struct kfx_einheit {
  TTrainervorgaben vorgaben = vorgaben_start();
  trainer::lauf_tempo tempo;
  trainer::TBestenliste bestenliste;
  std::string rechner_speicher = "0,0";
};

// Takes over a difficulty (the settings window's track bar): stores it in the settings
// and sets the tempo from it.
void schwierigkeit_uebernehmen(kfx_einheit& einheit, int schwierigkeit);

}  // namespace kfx
