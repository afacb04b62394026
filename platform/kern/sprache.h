#pragma once
// Every spoken announcement goes through one sink. A call returns only once the text has
// been spoken: the caller (the GUI thread) stands still meanwhile.
//
// The sink installed by `sprache::espeak_einrichten()` (platform/espeak/sprecher_espeak.h, in
// its own library zanvo_sprache_espeak) speaks German through libespeak-ng. Until a sink
// is installed, nothing is spoken. Tests and simulated runs put in an `aufnahme`.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sprache {

class sprecher {
 public:
  virtual ~sprecher() = default;
  // `text` is Windows-1252, read as plain text (no markup). Returns once it was spoken.
  virtual void sprechen(const std::string& text) = 0;
};

// Speaks through the installed sink; nothing without one.
void sprechen(const std::string& text);

// Puts in a sink; nullptr silences speech. The caller keeps ownership and must reset
// before the sink dies.
void sprecher_setzen(sprecher* s);
sprecher* aktueller_sprecher();

// The sink for tests: logs every text with the time it began on a clock of the
// caller's and lets that clock run on by `dauer_ms` per text, as speaking would.
// Without a clock the time is 0 and nothing moves.
class aufnahme : public sprecher {
 public:
  using uhr_lesen = std::function<std::int64_t()>;
  using uhr_vorstellen = std::function<void(std::int64_t ms)>;

  struct eintrag {
    std::string text;
    std::int64_t zeit = 0;  // the clock when speaking began
    bool operator==(const eintrag&) const = default;
  };

  aufnahme() = default;
  aufnahme(uhr_lesen lesen, uhr_vorstellen vorstellen, std::int64_t dauer_ms = 0);

  void sprechen(const std::string& text) override;

  // The spoken texts in order, without their times.
  std::vector<std::string> texte() const;

  std::int64_t dauer_ms = 0;
  std::vector<eintrag> protokoll;

 private:
  uhr_lesen lesen_;
  uhr_vorstellen vorstellen_;
};

}  // namespace sprache
