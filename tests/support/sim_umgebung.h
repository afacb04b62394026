#pragma once
// A simulated world for the run loops, for tests: a virtual clock instead of real waits,
// scripted player input, dialog answers from a queue, and a record of everything the
// loop showed. A whole competition runs in milliseconds.
//
//   - `warten(ms)` moves the clock on by ms, `pumpen()` by 10 ms. Every 100 ms boundary
//     the clock passes is one tick of the window's 100 ms timer (`uhr_tick`), whose
//     status text is recorded like any other.
//   - Scripted inputs (keys, the Antwort, Abbruch and Stop buttons, a click on a
//     feedback window, the program's end, or any action) fire when the clock reaches
//     their time during a wait; inputs that fall due while a dialog is open fire when it
//     has closed.
//   - Every dialog takes the next answer of `dialog_antworten` and stays open for that
//     answer's time, the clock (and the timer) running meanwhile. A dialog with the queue
//     empty fails the test and answers 2. Dialogs shown through `meldung_zeigen` /
//     `frage_stellen` (trainer/kern/meldung.h) come here too while the simulation lives.
//   - A feedback window is open from its `rueckmeldung_zeigen` until its interval has
//     passed, a click input or `rueckmeldung_schliessen`.
//   - `zufall` answers `zufall_skript` first, then a seeded engine.
//   - Lane operations are recorded and, once `bahnen_umhuellen` was called, also done on
//     real lane pictures, so tests can probe pixels.
//   - A run that has not ended after `zeitgrenze_ms` of virtual time fails the test and
//     is ended as if the program were closing.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "trainer/kern/lauf_umgebung.h"
#include "trainer/kern/lauf_zustand.h"
#include "trainer/kern/meldung.h"

namespace trainer {

class bahnsatz;
class bildspeicher;

class sim_umgebung : public lauf_umgebung {
 public:
  // `zustand` is the run's flags record (lauf_daten::zustand); `uhr_vorsilbe` what the
  // clock writes before the task time.
  explicit sim_umgebung(lauf_zustand& zustand, std::string uhr_vorsilbe = zeit_vorsilbe_kfx);
  ~sim_umgebung() override;
  sim_umgebung(const sim_umgebung&) = delete;
  sim_umgebung& operator=(const sim_umgebung&) = delete;

  // --- the script --------------------------------------------------------------------------
  std::int64_t jetzt() const { return jetzt_; }

  struct dialog_antwort {
    int antwort = antwort_ja;
    int offen_ms = 0;  // how long the dialog stays open
  };
  std::deque<dialog_antwort> dialog_antworten;
  // Shorthand: answers that close at once.
  void antworten(std::initializer_list<int> liste);

  // Inputs at a virtual time (ms). Equal times fire in the order they were given.
  void bei(std::int64_t zeit, std::function<void()> aktion);
  void taste_bei(std::int64_t zeit, char zeichen);   // a key through the answer filter
  void tippen_bei(std::int64_t zeit, const std::string& text);  // each byte a key
  void antwort_bei(std::int64_t zeit);      // the Antwort button
  void abbruch_bei(std::int64_t zeit);      // the Abbruch button
  void stop_bei(std::int64_t zeit);         // the Stop button
  void klick_bei(std::int64_t zeit);        // a click on the open feedback windows
  void beenden_bei(std::int64_t zeit);      // the program is asked to end
  // Called after every `warten`, when the inputs due have fired: a scripted player that
  // reacts to what it sees.
  std::function<void()> nach_warten;

  std::deque<int> zufall_skript;
  void saeen(unsigned samen) { motor_.seed(samen); }

  // What the player has set before the run.
  std::array<std::string, 4> namen{};
  int schwierigkeit = 5;
  std::vector<bool> gedrueckt;  // the kind buttons in the toggle order
  int raum = 1;                 // range item, 0-based
  int runden = 10;

  // What `bedienung_freigeben` writes into status panels 0..2 for each mode; a panel
  // without a text keeps what it shows (the children's edition keeps the training score).
  std::array<std::optional<std::string>, 3> freigabe_wettkampf{"Zeit:  ", "Gesamtzeit:  ", ""};
  std::array<std::optional<std::string>, 3> freigabe_training{"", "", "Training"};

  // Lane operations also act on these pictures from now on (both must outlive the
  // simulation).
  void bahnen_umhuellen(bahnsatz& bahnen, const bildspeicher& bilder);

  std::int64_t zeitgrenze_ms = 24LL * 3600 * 1000;

  // --- the record ----------------------------------------------------------------------------
  struct dialog_eintrag {
    meldung_anfrage anfrage;
    std::int64_t zeit = 0;
    int antwort = 0;
  };
  std::vector<dialog_eintrag> dialoge;

  struct status_eintrag {
    int panel = 0;
    std::string text;
    std::int64_t zeit = 0;
  };
  std::vector<status_eintrag> status_protokoll;
  std::array<std::string, 3> panel{};  // what each panel shows now

  std::set<bedienelement> gesperrt;
  std::vector<int> raum_gewaehlt;  // every raum_waehlen

  struct rueckmeldung_eintrag {
    rueckmeldung_art art;
    std::vector<std::string> zeilen;
    int intervall_ms = 0;
    std::int64_t zeit = 0;
  };
  std::vector<rueckmeldung_eintrag> rueckmeldungen;

  struct bahn_eintrag {
    enum class art { loeschen, text, ziegel, bild, zeigen } was;
    int n = 0;
    int x = 0;  // text and picture: place; ziegel: 0
    int y = 0;  // loeschen: down to; ziegel: the floor
    std::string text;
    std::string schrift;
    int punkte = 0;
    farbwert farbe = 0;
    int bild = 0;
    std::int64_t zeit = 0;
  };
  // Off by default for long runs: drawing, clearing and showing are many per task.
  bool bahnen_aufzeichnen = true;
  std::vector<bahn_eintrag> bahn_protokoll;
  int gezeigte_bahn = 1;  // the last bahn_zeigen

  int namensfarbe = 0;  // the last namensfarben(r)
  int fokus_zahl = 0;
  int rechner_geschlossen = 0;
  int ergebnisse_gezeigt = 0;
  int bestenliste_geaendert_zahl = 0;
  int freigegeben = 0;  // bedienung_freigeben calls
  int warte_zahl = 0;   // warten calls
  std::vector<int> wartezeiten;  // every warten's ms, when `bahnen_aufzeichnen`

  // --- lauf_umgebung -------------------------------------------------------------------------
  void warten(int ms) override;
  void pumpen() override;
  int zufall(int n) override;
  bool beenden_angefordert() override { return beenden_; }
  int meldung(const std::string& zeile_1, const std::string& zeile_2, const std::string& caption,
              int knopf_art, int vorwahl) override;
  int frage(const std::string& zeile_1, const std::string& zeile_2, const std::string& caption,
            int knopf_art, int vorwahl) override;
  void rueckmeldung_zeigen(rueckmeldung_art art, const std::vector<std::string>& zeilen,
                           int intervall_ms) override;
  bool rueckmeldung_sichtbar() override;
  void rueckmeldung_schliessen(rueckmeldung_art art) override;
  void status(int panel, const std::string& text) override;
  void sperren(bedienelement element, bool gesperrt) override;
  void fokus() override { ++fokus_zahl; }
  void namensfarben(int r) override { namensfarbe = r; }
  void rechner_schliessen() override { ++rechner_geschlossen; }
  void ergebnisse_zeigen() override { ++ergebnisse_gezeigt; }
  void bestenliste_geaendert() override { ++bestenliste_geaendert_zahl; }
  void bedienung_freigeben(bool training) override;
  std::array<std::string, 4> namen_lesen() override { return namen; }
  void namen_schreiben(const std::array<std::string, 4>& n) override { namen = n; }
  int schwierigkeit_lesen() override { return schwierigkeit; }
  std::vector<bool> sportarten_gedrueckt() override { return gedrueckt; }
  int raum_index() override { return raum; }
  void raum_waehlen(int index) override;
  int runden_lesen() override { return runden; }
  void bahn_loeschen(int n, int y) override;
  void text_zeichnen(int n, int x, int y, const std::string& text, const std::string& schrift,
                     int punkte, farbwert farbe) override;
  void ziegel_legen(int n, int boden) override;
  void bild_verknuepfen(int n, int bild, int x, int y) override;
  void bahn_zeigen(int n) override;

  // The dialogs asked so far with this caption.
  int dialoge_mit(const std::string& caption) const;
  // The bahn_protokoll entries of one kind.
  std::vector<bahn_eintrag> bahn_ops(bahn_eintrag::art was) const;

 private:
  int dialog(dialog_art art, const std::string& z1, const std::string& z2,
             const std::string& caption, int knopf_art, int vorwahl);
  // Moves the clock on, ticking the timer at every 100 ms boundary and firing the inputs
  // that fall due (when `eingaben`).
  void vorruecken(std::int64_t ms, bool eingaben);
  void bahn_merken(bahn_eintrag e);

  lauf_zustand& zustand_;
  std::string vorsilbe_;
  std::int64_t jetzt_ = 0;
  bool beenden_ = false;
  std::multimap<std::int64_t, std::function<void()>> eingaben_;
  std::mt19937 motor_{20231210};
  // Closing times of the two feedback windows; -1 closed.
  std::int64_t richtig_bis_ = -1;
  std::int64_t falsch_bis_ = -1;
  bahnsatz* bahnen_ = nullptr;
  const bildspeicher* bilder_ = nullptr;
  // Keeps (and at the end puts back) whatever answered the dialogs before.
  std::unique_ptr<meldung_aufnahme> vorher_;
};

}  // namespace trainer
