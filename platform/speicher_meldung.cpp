/*
 * Keeps one process-wide meldestand, created on first use, that holds the installed target, the
 * stderr switch and what has already been reported. The two reporting functions first filter out
 * repeats, then hand the text to melden. melden tries the target, then the hinweis dialog, then
 * standard error.
 */
#include "platform/speicher_meldung.h"

#include <QString>

#include <cstdio>
#include <set>
#include <utility>

#include "common/hinweis.h"
#include "platform/text_1252.h"

namespace {

struct meldestand {
  speicher_meldung_ziel ziel;
  bool auf_stderr = false;
  bool ausweichordner_gemeldet = false;
  std::set<std::string> nicht_gespeichert;
};

meldestand& stand() {
  static meldestand s;
  return s;
}

// Characters that Windows-1252 cannot hold become '?'.
std::string als_1252(const std::string& utf8) { return nach_1252(QString::fromStdString(utf8)); }

void melden(const speicher_meldung_text& text) {
  meldestand& s = stand();
  if (!s.auf_stderr && s.ziel) {
    s.ziel(text);
    return;
  }
  if (!s.auf_stderr && hinweis_ziel_gesetzt()) {
    hinweis_zeigen(1, text.zeile_1, text.zeile_2, "", "Speichern", 1, 1, false);
    return;
  }
  // The message texts are Windows-1252, so they are converted back to UTF-8 before being written
  // to the terminal.
  const std::string zeile = utf8_aus_1252(text.zeile_1 + " " + text.zeile_2) + "\n";
  std::fputs(zeile.c_str(), stderr);
  std::fflush(stderr);
}

}  // namespace

speicher_meldung_text ausweichordner_text(const std::string& ordner) {
  return {"Die Daten konnten nicht im Datenverzeichnis gespeichert werden und liegen jetzt in:",
          als_1252(ordner)};
}

speicher_meldung_text nicht_gespeichert_text(const std::string& datei) {
  return {"Die \xC4nderungen dieser Sitzung konnten nicht gespeichert werden:", als_1252(datei)};
}

void ausweichordner_melden(const std::string& ordner) {
  meldestand& s = stand();
  if (s.ausweichordner_gemeldet) return;
  s.ausweichordner_gemeldet = true;
  melden(ausweichordner_text(ordner));
}

void nicht_gespeichert_melden(const std::string& datei) {
  // Repeats are detected by exact string, so the same file given under a differently spelled path
  // is reported again.
  if (!stand().nicht_gespeichert.insert(datei).second) return;
  melden(nicht_gespeichert_text(datei));
}

void speicher_meldung_ziel_setzen(speicher_meldung_ziel ziel) { stand().ziel = std::move(ziel); }

void speicher_meldungen_auf_stderr(bool an) { stand().auf_stderr = an; }

// The target and the stderr switch stay as they are; only the record of what has been reported is
// cleared.
void speicher_meldungen_zuruecksetzen() {
  meldestand& s = stand();
  s.ausweichordner_gemeldet = false;
  s.nicht_gespeichert.clear();
}
