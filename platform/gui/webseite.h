#pragma once
// Opens a web page in the user's browser, with a seam for tests, so that no test ever
// starts a browser.
#include <functional>
#include <string>
#include <vector>

// Hands `adresse` (an absolute URL, ASCII) to the desktop's default browser and returns
// at once; false when the desktop could not open it. While a `webseite_aufnahme` lives,
// the call is only recorded.
bool webseite_oeffnen(const std::string& adresse);

// The seam for tests: records every address instead of opening it and answers
// `erfolg`; `beim_oeffnen` (when set) runs inside the call, for a look at the state the
// caller is in at that moment. Puts back the previous seam (or the real opener) when it
// ends.
class webseite_aufnahme {
 public:
  webseite_aufnahme();
  ~webseite_aufnahme();
  webseite_aufnahme(const webseite_aufnahme&) = delete;
  webseite_aufnahme& operator=(const webseite_aufnahme&) = delete;

  std::vector<std::string> protokoll;
  bool erfolg = true;
  std::function<void()> beim_oeffnen;

 private:
  webseite_aufnahme* vorher_;
};
