#pragma once
// The run loops' world in the program: the suite's wait, the random source, the notice
// and question dialogs, the feedback windows, the main window's status bar, controls and
// lanes. What the editions read from their own settings windows (names aside) stays
// abstract; each edition derives its environment and fills that in.
#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "trainer/gui/laufsteuerung.h"
#include "trainer/kern/lauf_umgebung.h"
#include "trainer/kern/lauf_zustand.h"

class QImage;
class QLineEdit;
class QWidget;

namespace trainer {

class bahn_anzeige;
class bahnsatz;
class bildspeicher;
class fuss_leiste;
class rueckmeldung_fenster;

// The lanes' pictures by the number the run loops give them: 1, 2, 3 the first, second
// and third picture on the pile; nullptr for any other number.
const QImage* bahnbild(const bildspeicher& bilder, int bild);

// Watches for the application being asked to quit (a Quit event reaching it, as the
// window system's close request and QCoreApplication::quit send one) and for the end of
// the program a termination signal asked for (platform/gui/beenden_signale.h). A run that
// sees either ends like an abort, so none of its waits outlives the program.
class programmende_waechter : public QObject {
  Q_OBJECT

 public:
  // The one watcher, installed on the application at its first use.
  static programmende_waechter& instanz();
  bool angefordert() const;
  // A new run starts with a clean slate; the end a signal asked for stays.
  void zuruecksetzen() { angefordert_ = false; }

 protected:
  bool eventFilter(QObject* ziel, QEvent* ereignis) override;

 private:
  programmende_waechter();
  bool angefordert_ = false;
};

// The windows and controls a run works with. A pointer left null is skipped.
struct lauf_fenster {
  QWidget* hauptfenster = nullptr;
  bahnsatz* bahnen = nullptr;
  bahn_anzeige* anzeige = nullptr;
  const bildspeicher* bilder = nullptr;
  fuss_leiste* fuss = nullptr;
  rueckmeldung_fenster* richtig = nullptr;
  rueckmeldung_fenster* falsch = nullptr;
  std::array<QLineEdit*, 4> namen{};
  QWidget* rechner = nullptr;
  std::map<bedienelement, QWidget*> elemente;
  std::function<void()> ergebnisse_zeigen;
  std::function<void()> bestenliste_geaendert;
};

// The settings window's controls a run locks, added to the fenster's: the difficulty
// track bar (null in an edition without one), the range and kind groups and the rounds
// field.
lauf_fenster mit_einstellungen(lauf_fenster fenster, QWidget* s_schwierig, QWidget* zahlen_raum,
                               QWidget* rechen_modus, QWidget* auf_zahl);

class lauf_umgebung_qt : public lauf_umgebung {
 public:
  lauf_umgebung_qt(lauf_zustand& zustand, lauf_fenster fenster);

  // Each tick is the suite's `warten`; `pumpen` one short pass of it (10 ms), so that
  // waiting for a feedback window to close does not spin.
  void warten(int ms) override;
  void pumpen() override;
  int zufall(int n) override;
  bool beenden_angefordert() override;

  // The trainers' dialogs (`meldung_zeigen`, `frage_stellen`).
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
  void fokus() override;
  void namensfarben(int r) override;
  void rechner_schliessen() override;
  void ergebnisse_zeigen() override;
  void bestenliste_geaendert() override;

  std::array<std::string, 4> namen_lesen() override;
  void namen_schreiben(const std::array<std::string, 4>& namen) override;

  void bahn_loeschen(int n, int y) override;
  void text_zeichnen(int n, int x, int y, const std::string& text, const std::string& schrift,
                     int punkte, farbwert farbe) override;
  void ziegel_legen(int n, int boden) override;
  void bild_verknuepfen(int n, int bild, int x, int y) override;
  void bahn_zeigen(int n) override;

 protected:
  lauf_zustand& zustand_;
  lauf_fenster f_;

 private:
  rueckmeldung_fenster* rueckmeldung(rueckmeldung_art art) const;
};

// The environment with what a run reads from an edition's settings window (`TForm4`,
// which names `sportarten_gedrueckt`, `raum_index`, `raum_waehlen` and `auf_zahl`), and
// the main window's controls for giving them back after a run. The edition adds the
// difficulty and the freeing of the controls.
template <class Einstellungen>
class lauf_umgebung_mit : public lauf_umgebung_qt {
 public:
  lauf_umgebung_mit(lauf_zustand& zustand, lauf_fenster fenster, Einstellungen& einstellungen,
                    hauptfenster_bedienung bedienung)
      : lauf_umgebung_qt(zustand, std::move(fenster)),
        einstellungen_(einstellungen),
        bedienung_(bedienung) {}

  std::vector<bool> sportarten_gedrueckt() override {
    const auto gedrueckt = einstellungen_.sportarten_gedrueckt();
    return std::vector<bool>(gedrueckt.begin(), gedrueckt.end());
  }
  int raum_index() override { return einstellungen_.raum_index(); }
  void raum_waehlen(int index) override { einstellungen_.raum_waehlen(index); }
  int runden_lesen() override { return einstellungen_.auf_zahl->value(); }

 protected:
  Einstellungen& einstellungen_;
  hauptfenster_bedienung bedienung_;
};

}  // namespace trainer
