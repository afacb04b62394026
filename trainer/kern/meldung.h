#pragma once
// How both trainers tell and ask: `meldung_zeigen` with the notice dialog,
// `frage_stellen` with the question dialog. The answer is the button pressed: 6 (Ja or
// OK), 7 (Nein) or 2 (Abbruch, also Esc).
//
// Plain code (the run loops) calls these without linking a widget: each call goes to an
// installable target. The main blocks install the two dialogs
// (`trainer::dialoge_einsetzen`, trainer/gui/hinweis_dialog.h); tests and simulated runs
// install a `meldung_aufnahme`. Without a target nothing is shown and the answer is 2,
// as if Esc had been pressed.
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace trainer {

inline constexpr int antwort_ja = 6;
inline constexpr int antwort_nein = 7;
inline constexpr int antwort_abbruch = 2;

enum class dialog_art { meldung, frage };

// One call as the caller made it. Texts are Windows-1252.
struct meldung_anfrage {
  dialog_art art = dialog_art::meldung;
  std::string zeile_1, zeile_2, caption;
  int knopf_art = 1;  // 1 O&K only, 2 Ja and Nein, 3 Ja, Nein and Abbruch
  int vorwahl = 1;    // what Enter answers: 1 Ja, anything else Nein
  // The lines may hold paths (the suite's notices about its files): shown whole, a long
  // path broken at its folder separators (a line break in a line starts a new one).
  bool ganze_pfade = false;
  bool operator==(const meldung_anfrage&) const = default;
};

int meldung_zeigen(const std::string& zeile_1, const std::string& zeile_2,
                   const std::string& caption, int knopf_art, int vorwahl);
int frage_stellen(const std::string& zeile_1, const std::string& zeile_2,
                  const std::string& caption, int knopf_art, int vorwahl);

// The call as put together already.
int meldung_zeigen(const meldung_anfrage& anfrage);

using meldung_ziel = std::function<int(const meldung_anfrage&)>;
// Installs the target of every later call; an empty function removes it.
void meldung_ziel_setzen(meldung_ziel ziel);
bool meldung_ziel_gesetzt();

// The target for tests: while it lives, every call is recorded and answered from
// `antworten` (front first); an empty queue answers `standardantwort`. It puts back the
// previous target when it ends.
class meldung_aufnahme {
 public:
  explicit meldung_aufnahme(std::deque<int> antworten = {});
  ~meldung_aufnahme();
  meldung_aufnahme(const meldung_aufnahme&) = delete;
  meldung_aufnahme& operator=(const meldung_aufnahme&) = delete;

  std::vector<meldung_anfrage> protokoll;
  std::deque<int> antworten;
  int standardantwort = antwort_abbruch;

 private:
  meldung_ziel vorher_;
};

}  // namespace trainer
