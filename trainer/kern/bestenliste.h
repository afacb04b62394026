#pragma once
// The best list of both trainers: up to 20 lines of at most 100 bytes, the slowest time
// first, kept in a plain text file ("besten.dat", the children's edition
// "bestenminis.dat") with one entry a line and nothing else.
//
// A line reads "NAME (P=3/S=5/A=10): 02:41,7"; the children's edition leaves out the
// difficulty: "NAME (P=3/A=10): 01:23,4".
#include <array>
#include <cstdint>
#include <functional>
#include <istream>
#include <string>
#include <string_view>

namespace trainer {

inline constexpr int besten_hoechstzahl = 20;
inline constexpr std::size_t bestenzeile_max = 100;

struct TBestenliste {
  std::array<std::string, besten_hoechstzahl> eintraege;
  int bestenzahl = 0;  // entries 0 .. bestenzahl-1 are in use
};

// Reads folder + "/" + dateiname: skips empty lines and lines that begin with a blank or
// a CR, keeps at most 100 bytes of each other line and stops after 20 entries. A line
// that is no best-list line (`bestenzeile_gueltig`: junk, a NUL byte, a line cut short)
// is not taken either; `beschaedigt`, where given, tells whether there was one. Returns
// the count, or -1 when the file does not open or a read fails; the list then is empty.
// Only a successful read replaces the list.
int bestenliste_lesen(TBestenliste& liste, const std::string& ordner,
                      const std::string& dateiname, bool* beschaedigt = nullptr);
// The same on any input; -1 only after a read error of the stream.
int bestenliste_lesen(TBestenliste& liste, std::istream& ein, bool* beschaedigt = nullptr);

// Whether `zeile` is a line as `bestenzeile` makes it, of either edition: a name of at
// most 20 bytes without control bytes, " (P=" range ["/S=" difficulty] "/A=" rounds
// "): " and a time as the run writes it ("02:41,7", at most 10 bytes).
bool bestenzeile_gueltig(std::string_view zeile);

// The file's bytes: the entries in list order, each with CR LF (line breaks inside an
// entry dropped).
std::string bestenliste_text(const TBestenliste& liste);
// Replaces folder + "/" + dateiname atomically; false, and the old file untouched, on
// any error. The caller stays silent about a failure.
bool bestenliste_schreiben(const TBestenliste& liste, const std::string& ordner,
                           const std::string& dateiname);

// One player as the best list sees him at the end of a competition.
struct besten_sportler {
  std::string name;
  std::int32_t gesamtzeit = 0;  // tenths of a second
  std::string gesamtzeit_text;  // as zeit_text writes it: "02:41,7"
};

// The competition the line records.
struct besten_lauf {
  int sportplatz = 0;
  int schwierigkeit = 0;
  int runden = 0;
  // False for the children's edition: no "/S=" part.
  bool mit_schwierigkeit = true;
};

// The winner: player 1, replaced by each later player with a non-empty name whose total
// time is strictly smaller, so the earlier player wins a tie. Index 0..3.
int besten_sieger(const std::array<besten_sportler, 4>& sportler);

// The line of a player: name (at most 20 bytes) + " (P=" + range + "/S=" + difficulty +
// "/A=" + rounds + "): " + time text (at most 10 bytes), at most 100 bytes in all.
std::string bestenzeile(const besten_sportler& sieger, const besten_lauf& lauf);

// Whether `a` belongs below `b`: by the time value when both end in a time
// "m...m:ss,t", else by their last seven bytes as text. The slower entry is the larger.
bool bestenzeile_schneller(const std::string& a, const std::string& b);

// Sorts the entries in use, slowest first (a bubble sort: equal entries keep their order).
void bestenliste_sortieren(TBestenliste& liste);

// Enters a line: with 20 entries it replaces entry 1 (the slowest), else it is appended;
// then the list is sorted.
void bestenzeile_eintragen(TBestenliste& liste, const std::string& zeile);

// Enters the winner of a competition just ended: with 20 entries the line replaces
// entry 1 (the slowest), else it is appended; then the list is sorted and `geaendert`,
// when given, is called (the results window refills itself when it is visible).
void bestenliste_eintragen(TBestenliste& liste, const std::array<besten_sportler, 4>& sportler,
                           const besten_lauf& lauf,
                           const std::function<void()>& geaendert = {});

}  // namespace trainer
