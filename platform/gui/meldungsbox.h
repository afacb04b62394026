#pragma once
// The plain message box of the suite (an OK box with an icon), with a seam for tests.
#include <string>
#include <vector>

enum class meldungs_symbol { keins, information, frage, warnung, fehler };

// Shows `text` under the window caption `caption` (both Windows-1252) with one OK
// button, application-modal and on top of every window, and returns when it is closed.
// The text is plain (no markup); a CR or CR LF in it breaks the line.
// While a `meldungsbox_aufnahme` lives, the call is only recorded.
void meldungsbox_zeigen(const std::string& caption, const std::string& text,
                        meldungs_symbol symbol);

// The seam for tests: records every message box instead of showing it; puts back the
// previous seam (or the real box) when it ends.
class meldungsbox_aufnahme {
 public:
  struct meldung {
    std::string caption;
    std::string text;
    meldungs_symbol symbol = meldungs_symbol::keins;
    bool operator==(const meldung&) const = default;
  };

  meldungsbox_aufnahme();
  ~meldungsbox_aufnahme();
  meldungsbox_aufnahme(const meldungsbox_aufnahme&) = delete;
  meldungsbox_aufnahme& operator=(const meldungsbox_aufnahme&) = delete;

  std::vector<meldung> protokoll;

 private:
  meldungsbox_aufnahme* vorher_;
};
