/*
 * Builds the German texts of the save notices and routes each one through a single process-wide
 * state. Every notice first goes to standard error through melden. It then waits in a queue while
 * a hold is on or no target exists; otherwise it is shown through the installed target or the
 * suite's notice routine. speicher_meldungen_nachholen drains that queue in arrival order. A
 * collector object gathers fallback folders and unsaved files and names them in one notice each
 * when the outermost one ends. Sets kept for the session let several kinds of notice appear only
 * once per file or folder.
 */
#include "platform/kern/speicher_meldung.h"

#include <QFile>
#include <QString>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <set>
#include <utility>

#include "common/kern/hinweis.h"
#include "platform/kern/text_1252.h"
#include "platform/kern/warten.h"

namespace {

// Every notice also goes to standard error once, when it is raised, as one line headed by
// the program and its process: a session's log (or a script that ended the program) then
// knows where each file went even when nobody read the dialog, or none could open.
void auf_stderr_schreiben(const speicher_meldung_text& text) {
  // The third line joins only when it is set. An example result is "prog[1234]: Nicht gespeichert:
  // a.ini /home/u/d". The texts are held in Windows-1252, so the line is turned into UTF-8 for the
  // log.
  std::string zeile = text.zeile_1 + " " + text.zeile_2;
  if (!text.zeile_3.empty()) zeile += " " + text.zeile_3;
  const std::string utf8 = std::string(program_invocation_short_name) + "[" +
                           std::to_string(::getpid()) + "]: " + utf8_aus_1252(zeile) + "\n";
  std::fputs(utf8.c_str(), stderr);
  std::fflush(stderr);
}

// ausweichordner, nicht_gespeichert and beiseite remember what was already told this session;
// beiseite also holds the keyed entries of erstmals. The two gathered vectors hold what a live
// collector caught.
struct meldestand {
  speicher_meldung_ziel ziel;
  bool auf_stderr = false;
  bool zurueckhalten = false;
  std::set<std::string> ausweichordner;
  std::vector<std::string> ausweichordner_gesammelt;
  std::set<std::string> nicht_gespeichert;
  std::set<std::string> beiseite;
  // The nesting depth of live speicher_meldungen_sammeln objects; gathering happens while it is
  // above zero.
  int sammeln = 0;
  std::vector<std::string> gesammelt;
  // Messages that came before any target (each already on standard error).
  std::vector<speicher_meldung_text> wartend;
};

// A function-local static, built on first use, so any notice raised during start-up finds it
// ready.
meldestand& stand() {
  static meldestand s;
  return s;
}

// A path for the eyes: the file system's bytes read as the system reads them, then the
// texts' own encoding.
std::string als_1252(const std::string& pfad) {
  return nach_1252(QFile::decodeName(QByteArray::fromStdString(pfad)));
}

// The part before the last '/'. For example, "/a/b.ini" gives "/a", "/b.ini" gives "/", and a bare
// name gives an empty string, so no folder is named for it.
std::string ordner_von(const std::string& pfad) {
  const std::size_t schnitt = pfad.find_last_of('/');
  if (schnitt == std::string::npos) return {};
  return schnitt == 0 ? std::string("/") : pfad.substr(0, schnitt);
}

// "/a/b.ini" gives "b.ini"; a path without '/' is returned whole.
std::string name_von(const std::string& pfad) {
  const std::size_t schnitt = pfad.find_last_of('/');
  return schnitt == std::string::npos ? pfad : pfad.substr(schnitt + 1);
}

bool ziel_vorhanden() {
  const meldestand& s = stand();
  return s.ziel || hinweis_ziel_gesetzt();
}

// Once the end is requested, a text that reaches this point is dropped, even when it came out of
// the queue.
void zeigen(const speicher_meldung_text& text) {
  // Once the program is ending no dialog opens any more: the line on standard error is
  // what is told.
  if (programmende_angefordert()) return;
  meldestand& s = stand();
  // An installed target takes precedence over the suite's notice routine.
  if (s.ziel) {
    s.ziel(text);
  } else {
    hinweis_anfrage a{1, text.zeile_1, text.zeile_2, text.zeile_3, text.titel, 1, 1, text.klang};
    a.ganze_pfade = text.pfade;
    hinweis_zeigen(a);
  }
}

// The standard error line is written before any check, so it appears even when the notice is only
// queued, held, or never shown.
void melden(const speicher_meldung_text& text) {
  auf_stderr_schreiben(text);
  meldestand& s = stand();
  if (s.auf_stderr) return;
  if (s.zurueckhalten || !ziel_vorhanden()) {
    s.wartend.push_back(text);
    return;
  }
  // What was kept comes first, so that the order stays.
  speicher_meldungen_nachholen();
  zeigen(text);
}

}  // namespace

speicher_meldung_text ausweichordner_text(const std::string& ordner) {
  return {"Die Daten liegen nicht im Datenverzeichnis, sondern in:", als_1252(ordner)};
}

// The names are kept in the given order, while folders are listed once each in first-seen order,
// joined by "; ".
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

speicher_meldung_text zwei_fassungen_text(const std::string& andere, const std::string& eigene) {
  return {"Diese Konstruktion liegt jetzt hier:", als_1252(eigene), "Zwei Konstruktionen",
          "Die Konstruktion eines anderen Fensters liegt in: " + als_1252(andere)};
}

// The set is filled before gathering, so a folder told once, directly or in a gathered notice, is
// never told again this session.
void ausweichordner_melden(const std::string& ordner) {
  meldestand& s = stand();
  if (!s.ausweichordner.insert(ordner).second) return;
  if (s.sammeln > 0) {
    s.ausweichordner_gesammelt.push_back(ordner);
    return;
  }
  melden(ausweichordner_text(ordner));
}

void nicht_gespeichert_melden(const std::string& datei) {
  meldestand& s = stand();
  // The path is compared as given, so two spellings of the same file count as two files.
  if (!s.nicht_gespeichert.insert(datei).second) return;
  if (s.sammeln > 0) {
    s.gesammelt.push_back(datei);
    return;
  }
  melden(nicht_gespeichert_text({datei}));
}

// The raw path is stored in beiseite. Keys from erstmals carry a kind and a line break in front,
// so they do not collide with it.
void unlesbar_beiseite_melden(const std::string& datei, const std::string& neu) {
  if (!stand().beiseite.insert(datei).second) return;
  melden(unlesbar_text(datei, neu));
}

void zwei_fassungen_melden(const std::string& andere, const std::string& eigene) {
  melden(zwei_fassungen_text(andere, eigene));
}

namespace {

// "<file name><rest>", or "Eine Datei<rest>" where the name makes the line too long.
std::string mit_dateiname(const std::string& datei, const std::string& rest) {
  const std::string zeile = als_1252(name_von(datei)) + rest;
  return zeile.size() > speicher_meldung_zeilenlaenge ? "Eine Datei" + rest : zeile;
}

}  // namespace

speicher_meldung_text daneben_gespeichert_text(const std::string& datei, const std::string& neu,
                                               bool kommt_heim) {
  speicher_meldung_text t{mit_dateiname(datei, " war gesperrt, diese Daten liegen jetzt hier:"),
                          als_1252(neu)};
  if (kommt_heim) t.zeile_3 = "Der n\xE4" "chste Start nimmt sie in die Datei auf.";
  return t;
}

void daneben_gespeichert_melden(const std::string& datei, const std::string& neu,
                                bool kommt_heim) {
  melden(daneben_gespeichert_text(datei, neu, kommt_heim));
}

speicher_meldung_text ausweichkopie_behalten_text(const std::string& datei,
                                                  const std::string& neu) {
  return {mit_dateiname(datei, " aus dem Ausweichordner liegt jetzt hier:"), als_1252(neu)};
}

void ausweichkopie_behalten_melden(const std::string& datei, const std::string& neu) {
  melden(ausweichkopie_behalten_text(datei, neu));
}

void speicher_meldungen_nachholen() {
  meldestand& s = stand();
  // Each text leaves the queue before it is shown, so a call made while one is showing neither
  // repeats it nor loses the rest. The loop stops as soon as a hold, standard-error mode or a
  // missing target returns.
  while (!s.wartend.empty() && !s.auf_stderr && !s.zurueckhalten && ziel_vorhanden()) {
    const speicher_meldung_text text = s.wartend.front();
    s.wartend.erase(s.wartend.begin());
    zeigen(text);
  }
}

// This is a single flag, not a count. A caller nesting a hold must check
// speicher_meldungen_zurueckgehalten first and release only its own, as the session end does.
void speicher_meldungen_zurueckhalten() { stand().zurueckhalten = true; }

void speicher_meldungen_freigeben() {
  stand().zurueckhalten = false;
  speicher_meldungen_nachholen();
}

bool speicher_meldungen_zurueckgehalten() { return stand().zurueckhalten; }

// It goes through melden, so it gets the same standard error line and its place in the queue.
void meldung_einreihen(const speicher_meldung_text& text) { melden(text); }

speicher_meldungen_sammeln::speicher_meldungen_sammeln() { ++stand().sammeln; }

speicher_meldungen_sammeln::~speicher_meldungen_sammeln() {
  meldestand& s = stand();
  // Only the outermost collector reports; inner ones just lower the depth.
  if (--s.sammeln > 0) return;
  // The gathered folders are taken out before melden runs. Folders "/a" and "/b" give one notice
  // naming "/a; /b", and it comes before the files' notice.
  const std::vector<std::string> ordner = std::exchange(s.ausweichordner_gesammelt, {});
  if (!ordner.empty()) {
    std::string alle;
    for (const std::string& o : ordner) alle += (alle.empty() ? "" : "; ") + o;
    melden(ausweichordner_text(alle));
  }
  if (s.gesammelt.empty()) return;
  const std::vector<std::string> dateien = std::exchange(s.gesammelt, {});
  melden(nicht_gespeichert_text(dateien));
}

void speicher_meldung_ziel_setzen(speicher_meldung_ziel ziel) { stand().ziel = std::move(ziel); }

// Turning the mode off again shows nothing that was queued before.
void speicher_meldungen_auf_stderr(bool an) {
  meldestand& s = stand();
  s.auf_stderr = an;
  // What was kept waits for no dialog any more: it is on standard error already.
  if (an) s.wartend.clear();
}

// The target, the standard-error mode and the collector depth stay as they are.
void speicher_meldungen_zuruecksetzen() {
  meldestand& s = stand();
  s.ausweichordner.clear();
  s.ausweichordner_gesammelt.clear();
  s.nicht_gespeichert.clear();
  s.beiseite.clear();
  s.gesammelt.clear();
  s.wartend.clear();
  s.zurueckhalten = false;
}

// --- Files kept unread, files read in part, folders behind another user's link -------------

namespace {

// Once per session: the set of files told about, each message kind under its own key.
bool erstmals(const std::string& art, const std::string& was) {
  // The key is the kind, a line break, then the path, for example "behalten\n/x/a.ini". A file can
  // therefore be told once under each kind.
  return stand().beiseite.insert(art + "\n" + was).second;
}

// `mit_name` when the first line holds it, else `ohne_name`.
std::string erste_zeile(const std::string& mit_name, const std::string& ohne_name) {
  // The length is counted in bytes of the Windows-1252 text, which equals characters.
  return mit_name.size() <= speicher_meldung_zeilenlaenge ? mit_name : ohne_name;
}

}  // namespace

speicher_meldung_text unlesbar_behalten_text(const std::string& datei) {
  const std::string rest = " ist nicht lesbar und bleibt unver\xE4ndert:";
  return {erste_zeile(als_1252(name_von(datei)) + rest, "Eine Datei" + rest), als_1252(datei),
          "Datei-Lesefehler"};
}

speicher_meldung_text teilweise_gelesen_text(const std::string& datei, std::size_t zeile,
                                             const std::string& neu) {
  // With zeile 12 and no new place, the first line reads "a.ini war nur bis Zeile 12 lesbar,
  // bleibt unverändert:". When that is too long, it becomes "Datei nur bis Zeile 12 lesbar, bleibt
  // unverändert:".
  const std::string bis = " nur bis Zeile " + std::to_string(zeile) + " lesbar";
  if (neu.empty()) {
    const std::string rest = " bleibt unver\xE4ndert:";
    return {erste_zeile(als_1252(name_von(datei)) + " war" + bis + "," + rest,
                        "Datei" + bis + "," + rest),
            als_1252(datei), "Datei-Lesefehler"};
  }
  return {erste_zeile(als_1252(name_von(datei)) + " war" + bis + " und liegt jetzt hier:",
                      "Datei" + bis + ", sie liegt jetzt hier:"),
          als_1252(neu), "Datei-Lesefehler"};
}

speicher_meldung_text teilweise_gelesen_start_text(const std::string& datei, std::size_t zeile) {
  const std::string rest = " konnte nur zum Teil gelesen werden:";
  speicher_meldung_text t{erste_zeile(als_1252(name_von(datei)) + rest, "Eine Datei" + rest),
                          als_1252(datei), "Datei-Lesefehler"};
  // At the start, the line number goes on a third line, because the second holds the path.
  t.zeile_3 = "Gelesen bis Zeile " + std::to_string(zeile) + ".";
  return t;
}

speicher_meldung_text ordner_verweis_text(const std::string& ordner) {
  return {"Nicht benutzt (Verkn\xFCpfung eines anderen Benutzers):", als_1252(ordner), "Ordner"};
}

speicher_meldung_text fremder_ordner_text(const std::string& ordner) {
  return {"Nicht benutzt (Ordner eines anderen Benutzers):", als_1252(ordner), "Ordner"};
}

void unlesbar_behalten_melden(const std::string& datei) {
  if (erstmals("behalten", datei)) melden(unlesbar_behalten_text(datei));
}

void teilweise_gelesen_beiseite_melden(const std::string& datei, const std::string& neu,
                                       std::size_t zeile) {
  // Moving aside and keeping use different keys, so a file kept in one run step and moved aside
  // later is told both times.
  if (erstmals("teilweise beiseite", datei)) melden(teilweise_gelesen_text(datei, zeile, neu));
}

void teilweise_gelesen_behalten_melden(const std::string& datei, std::size_t zeile) {
  if (erstmals("teilweise behalten", datei)) melden(teilweise_gelesen_text(datei, zeile, ""));
}

void teilweise_gelesen_start_melden(const std::string& datei, std::size_t zeile) {
  if (erstmals("teilweise beim Start", datei)) melden(teilweise_gelesen_start_text(datei, zeile));
}

void ordner_verweis_melden(const std::string& ordner) {
  if (erstmals("verweis", ordner)) melden(ordner_verweis_text(ordner));
}

void fremder_ordner_melden(const std::string& ordner) {
  if (erstmals("fremder ordner", ordner)) melden(fremder_ordner_text(ordner));
}
