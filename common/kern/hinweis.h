#pragma once
// The message routine of the programs, reachable from plain code.
//
// Readers of scenes and settings, curve sampling and the other cores report to the user
// through `hinweis_zeigen` without linking any widget: the call goes to an installable
// target. Each program's main block installs the question-dialog target
// (`common::hinweis_dialog_einsetzen`, common/gui/frage_dialog.h); tests install a
// `hinweis_aufnahme`. Without a target nothing is shown and the answer is 0.
#include <deque>
#include <functional>
#include <string>
#include <vector>

// One message as the caller gave it. Texts are Windows-1252.
struct hinweis_anfrage {
  int symbol_art = 1;  // 1 exclamation mark, 2 question mark, 3 tick, 4 error sign
  std::string zeile_1, zeile_2, zeile_3;
  std::string caption;
  int knopf_art = 1;  // 1 OK, 2 Ja/Nein, 3 Ja/Nein/Abbruch
  int vorwahl = 1;    // default button: 1 Ja (OK), 2 Nein, 3 Abbruch
  bool klang = false;  // play "chord.wav" first
  // The lines may hold paths (the suite's notices about its files): shown whole, a long
  // path broken at its folder separators, the dialog as wide as the screen allows; none
  // cut to the routine's line length. Otherwise each line is one line of the dialog.
  bool ganze_pfade = false;
  bool operator==(const hinweis_anfrage&) const = default;
};

// Answers of the message routine.
inline constexpr int hinweis_ja = 6;       // Ja, or OK when it is the only button
inline constexpr int hinweis_nein = 7;
inline constexpr int hinweis_abbruch = 2;  // also Esc
inline constexpr int hinweis_keine = 0;    // closed without a button, or dialog busy

// Shows a notice or question and returns hinweis_ja, hinweis_nein, hinweis_abbruch or 0.
int hinweis_zeigen(int symbol_art, const std::string& zeile_1, const std::string& zeile_2,
                   const std::string& zeile_3, const std::string& caption, int knopf_art,
                   int vorwahl, bool klang);

// The same for a message already put together.
int hinweis_zeigen(const hinweis_anfrage& anfrage);

using hinweis_ziel = std::function<int(const hinweis_anfrage&)>;
// Installs the target of every later call; an empty function removes it.
void hinweis_ziel_setzen(hinweis_ziel ziel);
// True while a target is installed.
bool hinweis_ziel_gesetzt();

// The target for tests: while it lives, every message is recorded and answered from
// `antworten` (front first); an empty queue answers `standardantwort`. It puts back the
// previous target when it ends.
class hinweis_aufnahme {
 public:
  explicit hinweis_aufnahme(std::deque<int> antworten = {});
  ~hinweis_aufnahme();
  hinweis_aufnahme(const hinweis_aufnahme&) = delete;
  hinweis_aufnahme& operator=(const hinweis_aufnahme&) = delete;

  std::vector<hinweis_anfrage> protokoll;
  std::deque<int> antworten;
  int standardantwort = hinweis_keine;

 private:
  hinweis_ziel vorher_;
};
