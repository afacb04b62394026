#include "trainer/kern/lauf_kfx.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "trainer/kern/antwort.h"
#include "trainer/kern/lauf_schritte.h"
#include "trainer/kern/meldung.h"

namespace trainer {
namespace {

// Ranges 1 to 6 divide the tick; 7 and 8 keep it.
constexpr std::array<int, 6> takt_teiler = {10, 6, 4, 8, 8, 5};

constexpr double kleinster_nenner = 0.000001;
constexpr int start_y = 25;           // the main line's y when a task starts to fall
constexpr int training_y = 60;        // where a training task stands
constexpr int abstand_boden = 25;     // the task is handed in this far above the floor
constexpr int abstand_boden_bruch = 45;
constexpr int zeile_links = 10;
constexpr int zeile_oben_dy = -20;
constexpr int zeile_unten_dy = 22;
constexpr std::size_t mitte_max = 55;  // main line and typed answer together
constexpr int punkte_prozent = 10;
constexpr int punkte_sonst = 16;
constexpr const char* aufgaben_schrift = "Tahoma";
constexpr farbwert trainingsfarbe = 0x9F9F00;  // RGB(0, 159, 159)
constexpr int training_x = 44;
constexpr int training_text_y = 356;
constexpr int training_punkte = 36;
constexpr int lob_ms = 6000;
constexpr int tadel_ms = 30000;

enum class zug_ende { weiter, abbruch };

// What a run takes from the settings when it starts and keeps to its end. The settings
// window takes the difficulty over again whenever it is activated, and a click on it
// during a run must not change the speed, the penalty or anything else the run uses.
struct lauf_regeln {
  lauf_tempo tempo;
  int sportplatz = 1;
  int schwierigkeit = 1;
  int runden = 1;
  std::array<bool, sportart_anzahl> schalter{};
  bool training = false;
};


bool an(const std::array<bool, sportart_anzahl>& schalter, int sportart) {
  return schalter[sportart_zu_schalter(sportart)];
}

// R(n) of the environment, kept inside 0 .. n-1 whatever a scripted source answers.
int ziehen(lauf_umgebung& u, int n) { return std::clamp(u.zufall(n), 0, n - 1); }

// The task on lane `bahn` at the run's y: the numerators above, the main line with the
// typed answer, the denominators below.
void aufgabe_zeichnen(lauf_umgebung& u, const lauf_daten& d, int bahn) {
  const int punkte = d.sportart == sportart::prozent ? punkte_prozent : punkte_sonst;
  const int y = d.aufgabe_y;
  std::string mitte = d.aufgabe.zeile_mitte + d.zustand.antwort_text;
  if (mitte.size() > mitte_max) mitte.resize(mitte_max);
  const auto zeile = [&](int zeile_y, const std::string& text) {
    if (!text.empty())
      u.text_zeichnen(bahn, zeile_links, zeile_y, text, aufgaben_schrift, punkte, d.aufgabenfarbe);
  };
  zeile(y + zeile_oben_dy, d.aufgabe.zeile_oben);
  zeile(y, mitte);
  zeile(y + zeile_unten_dy, d.aufgabe.zeile_unten);
}

// The lines of the wrong-answer window.
std::vector<std::string> tadel_zeilen(lauf_umgebung& u, const lauf_daten& d) {
  std::vector<std::string> z(4);
  z[0] = kfx::tadeltexte[ziehen(u, static_cast<int>(kfx::tadeltexte.size()))];
  z[1] = "Das richtige Ergebnis f\xFCr";
  const std::string ergebnis = ergebnis_text(d.aufgabe, d.sportart, d.bruchbereich);
  if (d.sportart == sportart::lingleich) {
    const std::string& mitte = d.aufgabe.zeile_mitte;
    z[2] = mitte.substr(0, mitte.size() > 4 ? mitte.size() - 4 : 0);
    z[3] = "lautet  x=" + ergebnis;
  } else {
    z[2] = d.bruchbereich ? d.aufgabe.zeile_einzeilig : d.aufgabe.zeile_mitte;
    z[3] = ergebnis;
  }
  return z;
}

// One turn: player r's task in round `runde`, from the round notice to the feedback.
zug_ende zug(lauf_umgebung& u, const lauf_regeln& regeln, lauf_daten& d, int runde, int r) {
  const bool training = regeln.training;
  lauf_zustand& z = d.zustand;
  TSportler& sportler = d.sportler[r - 1];
  d.runde = runde;
  d.spieler = r;

  z.antwort_text.clear();
  z.antwort_abgegeben = false;

  int notiz = antwort_ja;
  if (training) {
    u.status(2, "Training");
  } else {
    notiz = u.meldung("mach' dich f\xFCr die Runde bereit - es geht gleich los!", "",
                      runden_caption(runde, sportler.name), 1, 1);
    if (u.beenden_angefordert()) return zug_ende::abbruch;
    u.status(2, runden_status(runde));
    u.rueckmeldung_schliessen(rueckmeldung_art::richtig);
    u.rueckmeldung_schliessen(rueckmeldung_art::falsch);
    u.namensfarben(r);
  }

  // In training the previous feedback window stays until it closes itself, is clicked or
  // a key closes it; Abbruch meanwhile ends the run as it does while a task stands.
  if (!rueckmeldung_abwarten(u, z)) return zug_ende::abbruch;

  if (!training && notiz == antwort_abbruch) {
    const int aufgeben = u.frage("Willst du tats\xE4" "chlich schon aufgeben?", "",
                                 "Wettkampf abbrechen", 2, 2);
    if (u.beenden_angefordert()) return zug_ende::abbruch;
    if (aufgeben == antwort_ja) {
      z.abbruch_verlangt = true;
      z.pause_verlangt = true;
      return zug_ende::abbruch;
    }
  }

  // Every chosen kind equally likely: ten codes for each kind.
  int k = 0;
  do {
    k = ziehen(u, 100);
  } while (!an(regeln.schalter, k / 10 + 1));
  d.sportart = k / 10 + 1;
  const int takt = aufgaben_takt(regeln.tempo.takt, d.sportart);

  const int platz = regeln.sportplatz;
  do {
    erzeugte_aufgabe neu = aufgabe_erzeugen(platz, d.sportart);
    d.aufgabe = std::move(neu.aufgabe);
    d.aufgabenfarbe = neu.aufgabenfarbe;
  } while (std::fabs(d.aufgabe.nenner) < kleinster_nenner);

  z.antwort_abgegeben = false;
  z.abbruch_verlangt = false;
  z.pause_verlangt = false;
  d.aufgabe_y = start_y;
  z.aufgabenzeit = 0;
  if (training) {
    z.uhr_laeuft = false;
    ++d.aufgaben_gesamt;
  } else {
    z.uhr_laeuft = true;
  }

  // The tick loop. Each tick, in this order:
  //   1. input: the flags the keys, buttons and clock set while the last wait ran are
  //      read by the loop condition;
  //   2. update: a competition task falls a pixel, or is handed in at the floor;
  //   3. draw: lane cleared down to the floor, the task (and the training mark) drawn
  //      and shown;
  //   4. wait one tick, then end the run if the program is ending;
  //   5. a Stop press shows its notice once (the clock counts on meanwhile).
  const int bahn = training ? 1 : r;
  const int grenze =
      sportler.boden - (d.bruchbereich ? abstand_boden_bruch : abstand_boden);
  // Only while the task stands are the keys its answer: the feedback that follows takes
  // its own.
  {
    antwort_erwartung erwartung(z);
    while (!z.antwort_abgegeben && !z.abbruch_verlangt) {
      bool zeichnen = true;
      if (training) {
        d.aufgabe_y = training_y;
      } else {
        u.fokus();
        ++d.aufgabe_y;
        if (d.aufgabe_y >= grenze) {
          // The floor is reached: what is typed counts as the answer.
          z.antwort_abgegeben = true;
          zeichnen = false;
        }
      }
      if (zeichnen) {
        u.bahn_loeschen(bahn, d.sportler[bahn - 1].boden);
        aufgabe_zeichnen(u, d, bahn);
        if (training)
          u.text_zeichnen(1, training_x, training_text_y, "Training", aufgaben_schrift,
                          training_punkte, trainingsfarbe);
        u.bahn_zeigen(bahn);
      }
      u.warten(takt);
      if (u.beenden_angefordert()) return zug_ende::abbruch;
      if (!training && z.pause_verlangt) {
        u.meldung("du hast den Wettkampf unterbrochen - die Uhr", "l\xE4uft aber weiter!",
                  "Runde wurde unterbrochen", 1, 1);
        z.pause_verlangt = false;
        if (u.beenden_angefordert()) return zug_ende::abbruch;
      }
    }
  }

  if (!training) z.zeit_text_aufgabe = zeit_text(z.aufgabenzeit);
  z.uhr_laeuft = false;
  if (z.abbruch_verlangt) return zug_ende::abbruch;

  u.bahn_loeschen(bahn, d.sportler[bahn - 1].boden);
  u.bahn_zeigen(1);

  const bool richtig = antwort_pruefen(z.antwort_text, d.aufgabe, d.sportart, d.bruchbereich);
  if (richtig) {
    const kfx::lobpaar& lob = kfx::lobtexte[ziehen(u, static_cast<int>(kfx::lobtexte.size()))];
    u.rueckmeldung_zeigen(rueckmeldung_art::richtig, {lob.zeile_1, lob.zeile_2}, lob_ms);
    if (training) {
      ++d.aufgaben_richtig;
    } else {
      sportler.gesamtzeit += z.aufgabenzeit;
      sportler.gesamtzeit_text = zeit_text(sportler.gesamtzeit);
      u.status(0, "Zeit:  " + z.zeit_text_aufgabe);
      u.status(1, "Gesamtzeit:  " + sportler.gesamtzeit_text);
    }
  } else {
    u.rueckmeldung_zeigen(rueckmeldung_art::falsch, tadel_zeilen(u, d), tadel_ms);
    if (!training) {
      // The time taken does not count, only the penalty.
      sportler.gesamtzeit += regeln.tempo.strafzeit;
      sportler.gesamtzeit_text = zeit_text(sportler.gesamtzeit);
      u.status(0, "Zeit: " + zeit_text(regeln.tempo.strafzeit));
      u.status(1, "Gesamtzeit:  " + sportler.gesamtzeit_text);
      // The new bricks show when the lane is shown next.
      sportler.boden = boden_erhoehen(u, r, sportler.boden, boden_regel_kfx());
    }
  }
  if (training) u.status(1, trefferquote(d.aufgaben_richtig, d.aufgaben_gesamt));

  z.antwort_text.clear();
  u.pumpen();
  if (u.beenden_angefordert()) return zug_ende::abbruch;
  return zug_ende::weiter;
}

}  // namespace

lauf_tempo kfx_lauf_tempo(int schwierigkeit, int sportplatz) {
  lauf_tempo t = tempo_fuer(schwierigkeit);
  if (sportplatz >= 1 && sportplatz <= static_cast<int>(takt_teiler.size()))
    t.takt /= takt_teiler[sportplatz - 1];
  return t;
}

int aufgaben_takt(int takt, int sportart) {
  return sportart == sportart::lingleich ? 2 * takt : takt;
}

int kombination_pruefen(int sportplatz, const std::array<bool, sportart_anzahl>& s) {
  using namespace sportart;
  const bool bruch = sportplatz == bruch_platz;
  if (bruch && (an(s, prozent) || an(s, einheit) || an(s, flaechen) || an(s, klammer) ||
                an(s, lingleich)))
    return 0;
  if (!bruch && an(s, kuerzen)) return 1;
  if (sportplatz > 3 && an(s, klammer)) return 2;
  if (sportplatz >= 5 && (an(s, einheit) || an(s, flaechen))) return 3;
  return -1;
}

lauf_ende kfx_lauf(lauf_umgebung& u, kfx::kfx_einheit& einheit, lauf_daten& d) {
  kfx::TTrainervorgaben& v = einheit.vorgaben;
  lauf_zustand& z = d.zustand;

  // Before the run. An early end gives back the Ende button and leaves the rest.
  u.sperren(bedienelement::ende_knopf, true);
  const auto frueh_ende = [&u] {
    u.sperren(bedienelement::ende_knopf, false);
    return lauf_ende::nicht_begonnen;
  };

  std::array<std::string, 4> namen = u.namen_lesen();
  const int anzahl = sportler_einlesen(namen);
  u.namen_schreiben(namen);
  if (anzahl < 1) {
    u.meldung("Du musst mindestens einen Sportlernamen", "angeben!",
              "Wie hei\xDF" "en die Sportler?", 1, 1);
    return frueh_ende();
  }

  kfx::schwierigkeit_uebernehmen(einheit, u.schwierigkeit_lesen());

  const std::vector<bool> gedrueckt_liste = u.sportarten_gedrueckt();
  std::array<bool, sportart_anzahl> gedrueckt{};
  for (std::size_t i = 0; i < gedrueckt.size() && i < gedrueckt_liste.size(); ++i)
    gedrueckt[i] = gedrueckt_liste[i];
  if (!kfx::sportart_pruefen(gedrueckt, v)) return frueh_ende();

  // No range chosen (the settings window always has one): the stored range stands.
  const int index = u.raum_index();
  if (index >= 0 && index < sportplatz_anzahl) v.sportplatz = index + 1;
  v.sportplatz = std::clamp(v.sportplatz, 1, sportplatz_anzahl);
  d.bruchbereich = v.sportplatz == bruch_platz;

  einheit.tempo = kfx_lauf_tempo(v.schwierigkeit, v.sportplatz);

  if (const int k = kombination_pruefen(v.sportplatz, v.schalter); k >= 0) {
    const kombinations_meldung& m = kombinations_meldungen[k];
    u.meldung(m.zeile_1, m.zeile_2, m.caption, 1, 1);
    u.raum_waehlen(m.raum_index);
    u.sperren(bedienelement::s_schwierig, false);
    return frueh_ende();
  }

  // Start: nothing that could change the run stays enabled. The rounds are read once
  // (the field holds 5 to 99; a competition has at least one round, so a winner has a
  // time).
  v.runden = std::clamp(u.runden_lesen(), 1, 99);
  const lauf_regeln regeln{einheit.tempo, v.sportplatz, v.schwierigkeit,
                           v.runden,      v.schalter,   v.training};
  const bool training = regeln.training;
  z.lauf_aktiv = true;
  z.bedienung_frei = false;
  // A press before the start (an end asked for and refused) is none of this run's.
  z.abbruch_verlangt = false;
  z.pause_verlangt = false;
  for (bedienelement e : {bedienelement::s_schwierig, bedienelement::zahlen_raum,
                          bedienelement::rechen_modus, bedienelement::auf_zahl,
                          bedienelement::sportler_namen, bedienelement::trainings_knopf})
    u.sperren(e, true);
  z.bereit = false;
  if (training) {
    u.sperren(bedienelement::stop_knopf, true);
  } else {
    u.rechner_schliessen();
    u.sperren(bedienelement::rechner_knopf, true);
  }
  u.sperren(bedienelement::rechnen_knopf, true);
  for (std::size_t i = 0; i < d.sportler.size(); ++i) {
    d.sportler[i].name = namen[i];
    d.sportler[i].gesamtzeit = 0;
  }
  d.aufgaben_gesamt = 0;
  d.aufgaben_richtig = 0;

  // Round by round, player by player; training never counts the rounds on.
  for (int runde = 1; training || runde <= regeln.runden; runde += training ? 0 : 1) {
    for (int r = 1; r <= anzahl; ++r) {
      if (zug(u, regeln, d, runde, r) == zug_ende::abbruch) {
        lauf_abschliessen(u, d, training);
        return lauf_ende::abgebrochen;
      }
    }
  }

  // The normal end of a competition.
  lauf_abschliessen(u, d, training);
  std::array<besten_sportler, 4> teilnehmer;
  for (std::size_t i = 0; i < teilnehmer.size(); ++i)
    teilnehmer[i] = {d.sportler[i].name, d.sportler[i].gesamtzeit, d.sportler[i].gesamtzeit_text};
  bestenliste_eintragen(einheit.bestenliste, teilnehmer,
                        {regeln.sportplatz, regeln.schwierigkeit, regeln.runden, true},
                        [&u] { u.bestenliste_geaendert(); });
  u.rueckmeldung_schliessen(rueckmeldung_art::richtig);
  u.ergebnisse_zeigen();
  return lauf_ende::beendet;
}

}  // namespace trainer
