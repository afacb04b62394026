#pragma once
// Everything a run loop asks of the world around it. The loops are plain sequential code:
// they wait, show notices (and block inside them), draw on the lanes and read the
// controls only through this interface, and learn about keys, buttons and the clock only
// through the flags of `lauf_zustand`. The program's windows provide one implementation
// (trainer/gui/lauf_umgebung_qt.h); tests run whole competitions in milliseconds against a
// simulated one with a virtual clock (tests/support/sim_umgebung.h).
//
// Players and lanes are numbered 1..4. Texts are Windows-1252.
#include <array>
#include <string>
#include <vector>

#include "trainer/kern/aufgabe.h"

namespace trainer {

// The controls a run takes away for its duration and gives back at its end.
enum class bedienelement {
  ende_knopf,
  rechnen_knopf,    // Start
  trainings_knopf,
  stop_knopf,
  rechner_knopf,    // the calculator
  sportler_namen,   // the name group
  s_schwierig,      // the settings window's difficulty track bar
  zahlen_raum,      // its range group
  rechen_modus,     // its kind group
  auf_zahl,         // its rounds field
};

// The two feedback windows.
enum class rueckmeldung_art { richtig, falsch };

class lauf_umgebung {
 public:
  virtual ~lauf_umgebung() = default;

  // --- time ------------------------------------------------------------------------------
  // Waits `ms` milliseconds while the program goes on handling its events (the buttons,
  // the keys and the 100 ms clock act meanwhile).
  virtual void warten(int ms) = 0;
  // Lets pending events be handled once (a short pass).
  virtual void pumpen() = 0;
  // Uniform over 0 .. n-1.
  virtual int zufall(int n) = 0;
  // True once the program is asked to end: the loop then leaves the run as if it had
  // been aborted, so that no wait of it outlives the program.
  virtual bool beenden_angefordert() = 0;

  // --- dialogs (modal; the answer is 6 Ja/OK, 7 Nein or 2 Abbruch/Esc) -------------------
  virtual int meldung(const std::string& zeile_1, const std::string& zeile_2,
                      const std::string& caption, int knopf_art, int vorwahl) = 0;
  virtual int frage(const std::string& zeile_1, const std::string& zeile_2,
                    const std::string& caption, int knopf_art, int vorwahl) = 0;

  // --- feedback windows (not modal; they close themselves after the interval) ------------
  virtual void rueckmeldung_zeigen(rueckmeldung_art art, const std::vector<std::string>& zeilen,
                                   int intervall_ms) = 0;
  // Whether either of the two is open.
  virtual bool rueckmeldung_sichtbar() = 0;
  virtual void rueckmeldung_schliessen(rueckmeldung_art art) = 0;

  // --- the main window's controls ---------------------------------------------------------
  // Status panel 0..2.
  virtual void status(int panel, const std::string& text) = 0;
  virtual void sperren(bedienelement element, bool gesperrt) = 0;
  // The keyboard focus to the main window (the answer keys go there).
  virtual void fokus() = 0;
  // Player r's name field lime, the others white; 0 makes all four white.
  virtual void namensfarben(int r) = 0;
  // Closes the calculator window when it is open.
  virtual void rechner_schliessen() = 0;
  // Opens the results window.
  virtual void ergebnisse_zeigen() = 0;
  // The best list changed (an open results window shows it anew).
  virtual void bestenliste_geaendert() = 0;
  // The controls after a run: every element enabled, the status bar for the mode, the
  // name fields white, and in the shared flags `bedienung_frei` set, `uhr_laeuft` and
  // `lauf_aktiv` cleared.
  virtual void bedienung_freigeben(bool training) = 0;

  // --- what the player set before the run -------------------------------------------------
  // The four name fields, and writing them back (sorted).
  virtual std::array<std::string, 4> namen_lesen() = 0;
  virtual void namen_schreiben(const std::array<std::string, 4>& namen) = 0;
  // The difficulty as set (the track bar), taken over and shown beside it.
  virtual int schwierigkeit_lesen() = 0;
  // The down states of the kind buttons, in the edition's toggle order.
  virtual std::vector<bool> sportarten_gedrueckt() = 0;
  // The chosen range item (0-based; -1 for none), and choosing one.
  virtual int raum_index() = 0;
  virtual void raum_waehlen(int index) = 0;
  // The rounds field.
  virtual int runden_lesen() = 0;

  // --- lanes (lane n and its side strip) ----------------------------------------------------
  // White from the top down to y; n outside 1..4 clears all four.
  virtual void bahn_loeschen(int n, int y) = 0;
  // A text with its cell's top-left corner at (x, y), in a font by its Windows name.
  virtual void text_zeichnen(int n, int x, int y, const std::string& text,
                             const std::string& schrift, int punkte, farbwert farbe) = 0;
  // The brick row on lane n and the side brick on strip n at (0, boden), plain copies.
  virtual void ziegel_legen(int n, int boden) = 0;
  // Picture 1..3 of the image store ANDed onto lane n at (x, y).
  virtual void bild_verknuepfen(int n, int bild, int x, int y) = 0;
  // Shows lane n and its strip in the main window at once.
  virtual void bahn_zeigen(int n) = 0;
};

}  // namespace trainer
