#include "platform/kern/speicher_meldung.h"

#include <QFile>
#include <QString>

#include <cstdio>
#include <set>
#include <utility>

#include "common/kern/hinweis.h"
#include "platform/kern/text_1252.h"

namespace {

struct meldestand {
  speicher_meldung_ziel ziel;
  bool auf_stderr = false;
  bool ausweichordner_gemeldet = false;
  std::set<std::string> nicht_gespeichert;
  std::set<std::string> beiseite;
  int sammeln = 0;
  std::vector<std::string> gesammelt;
};

meldestand& stand() {
  static meldestand s;
  return s;
}

// A path for the eyes: the file system's bytes read as the system reads them, then the
// texts' own encoding.
std::string als_1252(const std::string& pfad) {
  return nach_1252(QFile::decodeName(QByteArray::fromStdString(pfad)));
}

std::string ordner_von(const std::string& pfad) {
  const std::size_t schnitt = pfad.find_last_of('/');
  if (schnitt == std::string::npos) return {};
  return schnitt == 0 ? std::string("/") : pfad.substr(0, schnitt);
}

std::string name_von(const std::string& pfad) {
  const std::size_t schnitt = pfad.find_last_of('/');
  return schnitt == std::string::npos ? pfad : pfad.substr(schnitt + 1);
}

void melden(const speicher_meldung_text& text) {
  meldestand& s = stand();
  if (!s.auf_stderr && s.ziel) {
    s.ziel(text);
    return;
  }
  if (!s.auf_stderr && hinweis_ziel_gesetzt()) {
    hinweis_zeigen(1, text.zeile_1, text.zeile_2, "", text.titel, 1, 1, false);
    return;
  }
  const std::string zeile = utf8_aus_1252(text.zeile_1 + " " + text.zeile_2) + "\n";
  std::fputs(zeile.c_str(), stderr);
  std::fflush(stderr);
}

}  // namespace

speicher_meldung_text ausweichordner_text(const std::string& ordner) {
  return {"Die Daten liegen nicht im Datenverzeichnis, sondern in:", als_1252(ordner)};
}

speicher_meldung_text nicht_gespeichert_text(const std::vector<std::string>& dateien) {
  std::vector<std::string> namen;
  std::string ordner;
  std::set<std::string> ordner_gesehen;
  for (const std::string& datei : dateien) {
    namen.push_back(als_1252(name_von(datei)));
    const std::string o = ordner_von(datei);
    if (!o.empty() && ordner_gesehen.insert(o).second)
      ordner += (ordner.empty() ? "" : "; ") + als_1252(o);
  }
  const std::string anfang = "Nicht gespeichert: ";
  // As many whole names as the line holds, the others counted.
  for (std::size_t gezeigt = namen.size(); gezeigt > 0; --gezeigt) {
    std::string zeile = anfang;
    for (std::size_t i = 0; i < gezeigt; ++i) zeile += (i == 0 ? "" : ", ") + namen[i];
    const std::size_t rest = namen.size() - gezeigt;
    if (rest == 1) zeile += " und 1 weitere Datei";
    if (rest > 1) zeile += " und " + std::to_string(rest) + " weitere Dateien";
    if (zeile.size() <= speicher_meldung_zeilenlaenge) return {zeile, ordner};
  }
  // A name too long for the line: the whole path on the second line.
  if (namen.size() == 1)
    return {"Eine Datei konnte nicht gespeichert werden:", als_1252(dateien.front())};
  return {anfang + std::to_string(namen.size()) + " Dateien", ordner};
}

speicher_meldung_text unlesbar_text(const std::string& datei, const std::string& neu) {
  std::string zeile = als_1252(name_von(datei)) + " war nicht lesbar und liegt jetzt hier:";
  if (zeile.size() > speicher_meldung_zeilenlaenge)
    zeile = "Eine Datei war nicht lesbar und liegt jetzt hier:";
  return {zeile, als_1252(neu), "Datei-Lesefehler"};
}

void ausweichordner_melden(const std::string& ordner) {
  meldestand& s = stand();
  if (s.ausweichordner_gemeldet) return;
  s.ausweichordner_gemeldet = true;
  melden(ausweichordner_text(ordner));
}

void nicht_gespeichert_melden(const std::string& datei) {
  meldestand& s = stand();
  if (!s.nicht_gespeichert.insert(datei).second) return;
  if (s.sammeln > 0) {
    s.gesammelt.push_back(datei);
    return;
  }
  melden(nicht_gespeichert_text({datei}));
}

void unlesbar_beiseite_melden(const std::string& datei, const std::string& neu) {
  if (!stand().beiseite.insert(datei).second) return;
  melden(unlesbar_text(datei, neu));
}

speicher_meldungen_sammeln::speicher_meldungen_sammeln() { ++stand().sammeln; }

speicher_meldungen_sammeln::~speicher_meldungen_sammeln() {
  meldestand& s = stand();
  if (--s.sammeln > 0 || s.gesammelt.empty()) return;
  const std::vector<std::string> dateien = std::exchange(s.gesammelt, {});
  melden(nicht_gespeichert_text(dateien));
}

void speicher_meldung_ziel_setzen(speicher_meldung_ziel ziel) { stand().ziel = std::move(ziel); }

void speicher_meldungen_auf_stderr(bool an) { stand().auf_stderr = an; }

void speicher_meldungen_zuruecksetzen() {
  meldestand& s = stand();
  s.ausweichordner_gemeldet = false;
  s.nicht_gespeichert.clear();
  s.beiseite.clear();
  s.gesammelt.clear();
}
