/*
 * Sends every notice and question to one installable target and gives back the target's answer, or
 * antwort_abbruch when no target is installed. Both dialog calls build a meldung_anfrage and hand
 * it to weiterreichen. meldung_ziel_setzen replaces the target for all later calls. A
 * meldung_aufnahme installs its own recording target while it lives and puts the earlier one back
 * when it ends.
 */
#include "trainer/kern/meldung.h"

#include <utility>

namespace trainer {
namespace {

// Held as a function-local static, so the target exists on first use whatever order the static
// objects of other files are set up in.
meldung_ziel& ziel() {
  static meldung_ziel z;
  return z;
}

int weiterreichen(meldung_anfrage anfrage) {
  // A copy: the target may install another one while its dialog is open.
  const meldung_ziel z = ziel();
  return z ? z(anfrage) : antwort_abbruch;
}

}  // namespace

int meldung_zeigen(const std::string& zeile_1, const std::string& zeile_2,
                   const std::string& caption, int knopf_art, int vorwahl) {
  return weiterreichen({dialog_art::meldung, zeile_1, zeile_2, caption, knopf_art, vorwahl});
}

int meldung_zeigen(const meldung_anfrage& anfrage) { return weiterreichen(anfrage); }

int frage_stellen(const std::string& zeile_1, const std::string& zeile_2,
                  const std::string& caption, int knopf_art, int vorwahl) {
  return weiterreichen({dialog_art::frage, zeile_1, zeile_2, caption, knopf_art, vorwahl});
}

void meldung_ziel_setzen(meldung_ziel z) { ziel() = std::move(z); }

bool meldung_ziel_gesetzt() { return static_cast<bool>(ziel()); }

meldung_aufnahme::meldung_aufnahme(std::deque<int> a)
    : antworten(std::move(a)), vorher_(ziel()) {
  // Captures `this`, so the installed target lives inside this object; copying is deleted, so that
  // address stays valid until the destructor removes the target.
  ziel() = [this](const meldung_anfrage& anfrage) {
    protokoll.push_back(anfrage);
    if (antworten.empty()) return standardantwort;
    const int antwort = antworten.front();
    antworten.pop_front();
    return antwort;
  };
}

// Puts back the target seen at construction, so nested recorders must end in the reverse order of
// their start; otherwise the target of a recorder already gone is reinstalled.
meldung_aufnahme::~meldung_aufnahme() { ziel() = std::move(vorher_); }

}  // namespace trainer
