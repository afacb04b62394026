/*
 * Routes every message to one process-wide target held in a function-local static.
 * hinweis_aufnahme installs a recording target for its lifetime and puts the previous one back
 * when it ends.
 */
#include "common/kern/hinweis.h"

#include <utility>

namespace {

hinweis_ziel& ziel() {
  static hinweis_ziel z;
  return z;
}

}  // namespace

int hinweis_zeigen(int symbol_art, const std::string& zeile_1, const std::string& zeile_2,
                   const std::string& zeile_3, const std::string& caption, int knopf_art,
                   int vorwahl, bool klang) {
  return hinweis_zeigen(hinweis_anfrage{symbol_art, zeile_1, zeile_2, zeile_3, caption,
                                        knopf_art, vorwahl, klang});
}

int hinweis_zeigen(const hinweis_anfrage& anfrage) {
  // A copy: the target may install another one while its dialog is open.
  const hinweis_ziel z = ziel();
  // Without a target nothing is shown and the answer is hinweis_keine.
  if (!z) return hinweis_keine;
  return z(anfrage);
}

void hinweis_ziel_setzen(hinweis_ziel z) { ziel() = std::move(z); }

bool hinweis_ziel_gesetzt() { return static_cast<bool>(ziel()); }

hinweis_aufnahme::hinweis_aufnahme(std::deque<int> a)
    : antworten(std::move(a)), vorher_(ziel()) {
  // The target captures `this`, so calls reach it only while the object lives. Nested recorders
  // must end in reverse order to restore each target.
  ziel() = [this](const hinweis_anfrage& anfrage) {
    protokoll.push_back(anfrage);
    if (antworten.empty()) return standardantwort;
    const int antwort = antworten.front();
    antworten.pop_front();
    return antwort;
  };
}

hinweis_aufnahme::~hinweis_aufnahme() { ziel() = std::move(vorher_); }
