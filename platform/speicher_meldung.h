#pragma once
// Telling the user where the session's files went, or that they could not be saved.
//
// Each message appears at most once per session: the fallback folder once, each file
// that could not be saved once. The messages go to the program's installed target (the
// trainers' notice dialog); without one to the suite's message routine
// (common/hinweis.h) when a program has installed its dialog there, else to standard
// error. While the program ends on a termination signal they always go to standard
// error, so that no dialog holds up the shutdown.
#include <functional>
#include <string>

// The files now lie in `ordner` (UTF-8), not in the data folder.
void ausweichordner_melden(const std::string& ordner);
// `datei` (UTF-8, with its folder) could not be written anywhere.
void nicht_gespeichert_melden(const std::string& datei);

// The German texts of the two messages, as two lines each (Windows-1252).
struct speicher_meldung_text {
  std::string zeile_1, zeile_2;
};
speicher_meldung_text ausweichordner_text(const std::string& ordner);
speicher_meldung_text nicht_gespeichert_text(const std::string& datei);

// The target of the messages; an empty function removes it.
using speicher_meldung_ziel = std::function<void(const speicher_meldung_text& text)>;
void speicher_meldung_ziel_setzen(speicher_meldung_ziel ziel);

// While true, the messages go to standard error whatever the target.
void speicher_meldungen_auf_stderr(bool an);

// Test seam: a new session (every message may appear again).
void speicher_meldungen_zuruecksetzen();
