/*
 * Runs the children's edition of the trainer, either a training where untimed tasks stand on lane
 * 1 until it is aborted, or a competition where each named player in turn gets a task that falls
 * one pixel per tick down their lane. minis_lauf picks the mode from the stored training flag
 * after an announcement. Both modes first store the pressed kind buttons through sportart_pruefen,
 * then lock the controls and loop over tasks, and finally give the controls back. The lauf_daten
 * record carries the players, the current task and the flags that keys, buttons and the clock set
 * while the loop waits in u.warten or u.pumpen. In a competition a right answer adds the task's
 * time to the player's total and a wrong one adds the penalty and raises the floor; a finished
 * competition enters its winner in the best list.
 */
#include "trainer/kern/lauf_minis.h"

#include <algorithm>
#include <string>
#include <vector>

#include "trainer/kern/ansagen.h"
#include "trainer/kern/antwort.h"
#include "trainer/kern/aufgaben_minis.h"
#include "trainer/kern/meldung.h"
#include "trainer/kern/rueckmeldung_ton.h"

namespace kfxminis {

// Every kind from 1 to sportart_anzahl is set, and kind art reads index art - 1, so a shorter
// vector switches the missing kinds off.
void sportarten_merken(const std::vector<bool>& gedrueckt, TTrainervorgaben& vorgaben) {
  for (int art = 1; art <= sportart_anzahl; ++art) {
    const auto i = static_cast<std::size_t>(art - 1);
    sportart_setzen(vorgaben, art, i < gedrueckt.size() && gedrueckt[i]);
  }
}

// With no button pressed (an empty vector included), the notice is shown and the settings keep
// their old kinds.
bool sportart_pruefen(trainer::lauf_umgebung& u, const std::vector<bool>& gedrueckt,
                      TTrainervorgaben& vorgaben) {
  if (std::find(gedrueckt.begin(), gedrueckt.end(), true) == gedrueckt.end()) {
    u.meldung(keine_sportart_zeile, "", keine_sportart_caption, 1, 1);
    return false;
  }
  sportarten_merken(gedrueckt, vorgaben);
  return true;
}

// The fixed difficulty's tick is divided by 10, 8, 6 or 4, and the cycle repeats from range 5:
// range 6 gives (6-1) % 4 = 1, so the divisor is 8. Values outside the ranges count as range 1 or
// 8.
int minis_takt(int sportplatz) {
  static constexpr std::array<int, 4> teiler = {10, 8, 6, 4};
  const int platz = std::clamp(sportplatz, 1, 8);
  return trainer::tempo_fuer(feste_schwierigkeit).takt / teiler[(platz - 1) % 4];
}

// boden_erhoehen applies this rule when a wrong competition answer raises a floor: a step of 60
// and three picture entries.
trainer::boden_regel boden_regel_minis() {
  trainer::boden_regel r;
  r.schritt = 60;
  r.bilder = {{{529, 589, 1, 20}, {409, 469, 2, 120}, {289, 349, 3, 30}}};
  return r;
}

}  // namespace kfxminis

namespace trainer {
namespace {

constexpr int start_y = 25;           // a competition task's y before its first step
constexpr int training_y = 60;        // where a training task stands
constexpr int abstand_boden = 52;     // handed in this far above the floor
constexpr int zeile_links = 20;
constexpr std::size_t mitte_max = 55;  // task and typed answer together
constexpr int aufgaben_punkte = 32;
constexpr const char* aufgaben_schrift = "Tahoma";
constexpr farbwert trainingsfarbe = 0x9F9F00;  // RGB(0, 159, 159)
constexpr int training_x = 44;
constexpr int training_text_y = 356;
constexpr int training_punkte = 36;
// These are the display times in milliseconds that rueckmeldung_zeigen is given: 6 s for praise,
// 30 s for the wrong-answer window.
constexpr int lob_ms = 6000;
constexpr int tadel_ms = 30000;
constexpr const char* training_wort = "TRAINING";

enum class zug_ende { weiter, abbruch };

// The clamp keeps the index inside the text tables whatever u.zufall answers; n must be at least
// 1.
int ziehen(lauf_umgebung& u, int n) { return std::clamp(u.zufall(n), 0, n - 1); }

// The four kind buttons' states, in the order plus, minus, mal, div.
std::vector<bool> gedrueckt_lesen(lauf_umgebung& u) {
  // The vector is padded with false or cut to exactly sportart_anzahl entries before it reaches
  // sportart_pruefen.
  std::vector<bool> g = u.sportarten_gedrueckt();
  g.resize(kfxminis::sportart_anzahl, false);
  return g;
}

// Only the main line is drawn, at the given y, in 32-point Tahoma and in the task's colour.
void aufgabe_zeichnen(lauf_umgebung& u, const lauf_daten& d, int bahn, int y) {
  std::string mitte = d.aufgabe.zeile_mitte + d.zustand.antwort_text;
  // Only the drawn text is cut to 55 bytes; antwort_text keeps every typed character for the
  // check.
  if (mitte.size() > mitte_max) mitte.resize(mitte_max);
  u.text_zeichnen(bahn, zeile_links, y, mitte, aufgaben_schrift, aufgaben_punkte,
                  d.aufgabenfarbe);
}

// The kind among those switched on and a task of it; the run counts as inactive while
// the generator draws.
void aufgabe_stellen(kfxminis::kfxminis_einheit& einheit, lauf_daten& d) {
  kfxminis::TTrainervorgaben& v = einheit.vorgaben;
  d.sportart = kfxminis::sportart_waehlen(v);
  // lauf_aktiv is false only while the generator runs and is true afterwards in both modes.
  d.zustand.lauf_aktiv = false;
  erzeugte_aufgabe neu = kfxminis::aufgabe_erzeugen(v.sportplatz, d.sportart);
  d.aufgabe = std::move(neu.aufgabe);
  d.aufgabenfarbe = neu.aufgabenfarbe;
  // The children's edition has no fraction range, so the check and the wrong-answer text always
  // use the non-fraction form.
  d.bruchbereich = false;
  d.zustand.lauf_aktiv = true;
}

bool richtig_beantwortet(const lauf_daten& d) {
  return antwort_pruefen(d.zustand.antwort_text, d.aufgabe, d.sportart, false);
}

void lob_zeigen(lauf_umgebung& u) {
  const kfxminis::lobpaar& lob =
      kfxminis::lobtexte[ziehen(u, static_cast<int>(kfxminis::lobtexte.size()))];
  u.rueckmeldung_zeigen(rueckmeldung_art::richtig, {lob.zeile_1, lob.zeile_2}, lob_ms);
}

void tadel_zeigen(lauf_umgebung& u, const lauf_daten& d) {
  std::vector<std::string> z(4);
  z[0] = kfxminis::tadeltexte[ziehen(u, static_cast<int>(kfxminis::tadeltexte.size()))];
  z[1] = kfxminis::richtiges_ergebnis_text;
  z[2] = d.aufgabe.zeile_mitte;
  z[3] = ergebnis_text(d.aufgabe, d.sportart, false);
  u.rueckmeldung_zeigen(rueckmeldung_art::falsch, z, tadel_ms);
}

// Gives back what a run took that the shared release leaves alone: the rounds field and
// the range group.
void abschliessen(lauf_umgebung& u, lauf_daten& d, bool training) {
  lauf_abschliessen(u, d, training);
  u.sperren(bedienelement::auf_zahl, false);
  u.sperren(bedienelement::zahlen_raum, false);
}

// One competition turn of player r in round `runde`.
zug_ende zug(lauf_umgebung& u, kfxminis::kfxminis_einheit& einheit, lauf_daten& d, int runde,
             int r, int takt) {
  lauf_zustand& z = d.zustand;
  TSportler& sportler = d.sportler[r - 1];
  d.runde = runde;
  d.spieler = r;

  z.antwort_text.clear();
  z.antwort_abgegeben = false;
  u.status(2, runden_status(runde, "RUNDE"));
  kfxminis::bereit_ansagen(einheit, sportler.name);
  // notiz keeps the button that closed the round notice; Abbruch there leads to the giving-up
  // question below.
  const int notiz = u.meldung("MACH' DICH F\xDCR DIE RUNDE BEREIT -", "ES GEHT GLEICH LOS!",
                              runden_caption(runde, sportler.name, ". RUNDE F\xDCR "), 1, 1);
  if (u.beenden_angefordert()) return zug_ende::abbruch;
  u.rueckmeldung_schliessen(rueckmeldung_art::richtig);
  u.rueckmeldung_schliessen(rueckmeldung_art::falsch);
  u.namensfarben(r);
  // The previous turn's feedback must close before the new task falls; an Abbruch while waiting
  // ends the competition.
  if (!rueckmeldung_abwarten(u, z)) return zug_ende::abbruch;

  if (notiz == antwort_abbruch) {
    const int aufgeben = u.frage("WILLST DU SCHON AUFGEBEN?", "", "WETTKAMPF ABBRECHEN", 2, 2);
    if (u.beenden_angefordert()) return zug_ende::abbruch;
    // Ja ends the whole competition, not just this turn, because the caller stops all rounds on
    // abbruch.
    if (aufgeben == antwort_ja) {
      z.abbruch_verlangt = true;
      z.pause_verlangt = true;
      return zug_ende::abbruch;
    }
  }

  aufgabe_stellen(einheit, d);
  // Presses made during the notice and the feedback are cleared, so only presses while this task
  // falls count; the task's time restarts at 0.
  z.antwort_abgegeben = false;
  z.abbruch_verlangt = false;
  z.pause_verlangt = false;
  d.aufgabe_y = start_y;
  z.aufgabenzeit = 0;
  z.uhr_laeuft = true;

  // Each tick: the task falls a pixel and is drawn, or is handed in at the floor; one
  // tick's wait; a Stop press shows its notice once while the clock counts on.
  // Only while the task stands are the keys its answer: the feedback that follows takes
  // its own.
  {
    antwort_erwartung erwartung(z);
    while (!z.antwort_abgegeben && !z.abbruch_verlangt) {
      u.fokus();
      ++d.aufgabe_y;
      // The first tick moves the task from 25 to 26. With a floor at 400 it is drawn from y 26 to
      // 347 and handed in on the tick it reaches 348 (400 - 52); a floor raised by wrong answers
      // shortens the fall.
      if (d.aufgabe_y < sportler.boden - abstand_boden) {
        u.bahn_loeschen(r, sportler.boden);
        aufgabe_zeichnen(u, d, r, d.aufgabe_y);
        u.bahn_zeigen(r);
      } else {
        // Reaching the floor hands in whatever is typed so far, and that tick draws nothing.
        z.antwort_abgegeben = true;
      }
      u.warten(takt);
      if (u.beenden_angefordert()) return zug_ende::abbruch;
      if (z.pause_verlangt && !einheit.vorgaben.training) {
        u.meldung("DU HAST DEN WETTKAMPF UNTERBROCHEN - ", "DIE UHR L\xC4UFT ABER WEITER!",
                  "RUNDE WURDE UNTERBROCHEN", 1, 1);
        // Clearing the flag after the notice means one Stop press shows it only once.
        z.pause_verlangt = false;
        if (u.beenden_angefordert()) return zug_ende::abbruch;
      }
    }
  }

  z.zeit_text_aufgabe = zeit_text(z.aufgabenzeit);
  // Stopping the clock here fixes aufgabenzeit for the total below; an aborted task adds nothing.
  z.uhr_laeuft = false;
  if (z.abbruch_verlangt) return zug_ende::abbruch;

  u.bahn_loeschen(r, sportler.boden);
  u.bahn_zeigen(1);

  // A right answer adds the task's own time; a wrong one adds only the penalty, never the time
  // taken.
  const int strafzeit = einheit.vorgaben.tempo.strafzeit;
  if (richtig_beantwortet(d)) {
    lob_zeigen(u);
    sportler.gesamtzeit += z.aufgabenzeit;
    sportler.gesamtzeit_text = zeit_text(sportler.gesamtzeit);
    u.status(0, "ZEIT:  " + z.zeit_text_aufgabe);
    u.status(1, "GESAMTZEIT:  " + sportler.gesamtzeit_text);
  } else {
    tadel_zeigen(u, d);
    sportler.gesamtzeit += strafzeit;
    sportler.gesamtzeit_text = zeit_text(sportler.gesamtzeit);
    u.status(0, "ZEIT: " + zeit_text(strafzeit));
    u.status(1, "GESAMTZEIT:  " + sportler.gesamtzeit_text);
    sportler.boden = boden_erhoehen(u, r, sportler.boden, kfxminis::boden_regel_minis());
    // The raised floor is shown on the player's lane at once.
    u.bahn_zeigen(r);
  }

  z.antwort_text.clear();
  // Pending events are handled before the next turn, which may reveal that the program is ending.
  u.pumpen();
  if (u.beenden_angefordert()) return zug_ende::abbruch;
  return zug_ende::weiter;
}

}  // namespace

lauf_ende minis_training(lauf_umgebung& u, kfxminis::kfxminis_einheit& einheit, lauf_daten& d) {
  kfxminis::TTrainervorgaben& v = einheit.vorgaben;
  lauf_zustand& z = d.zustand;

  u.sperren(bedienelement::ende_knopf, true);
  z.bedienung_frei = false;
  // On failure the Ende button and bedienung_frei are restored, and nothing else has been locked
  // yet.
  if (!kfxminis::sportart_pruefen(u, gedrueckt_lesen(u), v)) {
    u.sperren(bedienelement::ende_knopf, false);
    z.bedienung_frei = true;
    return lauf_ende::nicht_begonnen;
  }

  // An index outside 0..7 keeps the stored range; unlike the competition, no clamp follows.
  if (const int index = u.raum_index(); index >= 0 && index < 8) v.sportplatz = index + 1;
  for (bedienelement e : {bedienelement::zahlen_raum, bedienelement::rechen_modus,
                          bedienelement::auf_zahl, bedienelement::sportler_namen,
                          bedienelement::trainings_knopf, bedienelement::stop_knopf,
                          bedienelement::rechnen_knopf})
    u.sperren(e, true);
  z.uhr_laeuft = false;
  z.bereit = false;
  d.aufgaben_gesamt = 0;
  d.aufgaben_richtig = 0;
  u.status(1, trefferquote(0, 0));
  u.status(2, training_wort);

  z.abbruch_verlangt = false;
  z.pause_verlangt = false;
  // The training has no rounds: only an Abbruch or the program's end leaves this loop.
  for (;;) {
    // Abbruch while the feedback is open ends the training as it does while a task stands.
    if (!rueckmeldung_abwarten(u, z)) break;
    aufgabe_stellen(einheit, d);
    // A Stop or an answer pressed between two tasks is forgotten here.
    z.antwort_abgegeben = false;
    z.abbruch_verlangt = false;
    z.pause_verlangt = false;
    d.aufgabe_y = training_y;
    z.antwort_text.clear();

    // The task stands; it is drawn anew after every pass of the events, so what is typed
    // shows at once.
    {
      antwort_erwartung erwartung(z);
      // There is no clock and no tick wait: each pass redraws and then handles events, so typed
      // characters show immediately.
      while (!z.antwort_abgegeben && !z.abbruch_verlangt && !u.beenden_angefordert()) {
        u.bahn_loeschen(1, d.sportler[0].boden);
        aufgabe_zeichnen(u, d, 1, training_y);
        u.text_zeichnen(1, training_x, training_text_y, training_wort, aufgaben_schrift,
                        training_punkte, trainingsfarbe);
        u.bahn_zeigen(1);
        u.pumpen();
      }
    }
    if (z.abbruch_verlangt || u.beenden_angefordert()) break;

    // A task counts as asked only once it is answered, so an aborted task never enters the hit
    // rate.
    ++d.aufgaben_gesamt;
    if (richtig_beantwortet(d)) {
      ++d.aufgaben_richtig;
      lob_zeigen(u);
    } else {
      tadel_zeigen(u, d);
    }
    u.status(1, trefferquote(d.aufgaben_richtig, d.aufgaben_gesamt));
  }

  // The training releases the controls itself rather than through abschliessen, and it always
  // reports abgebrochen; runde and spieler at 0 mark the run idle.
  u.bahn_loeschen(1, d.sportler[0].boden);
  u.bahn_zeigen(1);
  u.bedienung_freigeben(true);
  u.sperren(bedienelement::auf_zahl, false);
  u.sperren(bedienelement::zahlen_raum, false);
  z.bereit = true;
  d.runde = 0;
  d.spieler = 0;
  return lauf_ende::abgebrochen;
}

lauf_ende minis_wettkampf(lauf_umgebung& u, kfxminis::kfxminis_einheit& einheit,
                          lauf_daten& d) {
  kfxminis::TTrainervorgaben& v = einheit.vorgaben;
  lauf_zustand& z = d.zustand;

  u.sperren(bedienelement::ende_knopf, true);
  z.bedienung_frei = false;
  // An early end gives back only what was taken so far: the Ende button and bedienung_frei.
  const auto frueh_ende = [&] {
    u.sperren(bedienelement::ende_knopf, false);
    z.bedienung_frei = true;
    return lauf_ende::nicht_begonnen;
  };

  std::array<std::string, 4> namen = u.namen_lesen();
  // anzahl is the player count sportler_einlesen reports for the name fields, which are written
  // back as it left them.
  const int anzahl = sportler_einlesen(namen);
  u.namen_schreiben(namen);
  if (anzahl < 1) {
    u.meldung("MINDESTENS EINEN SPORTLERNAMEN ANGEBEN!", "", "NAMEN DER SPORTLER", 1, 1);
    return frueh_ende();
  }
  kfxminis::schwierigkeit_uebernehmen(v);
  if (!kfxminis::sportart_pruefen(u, gedrueckt_lesen(u), v)) return frueh_ende();

  if (const int index = u.raum_index(); index >= 0 && index < 8) v.sportplatz = index + 1;
  // The clamp gives minis_takt and the best list a range from 1 to 8 even when the stored one is
  // out of bounds.
  v.sportplatz = std::clamp(v.sportplatz, 1, 8);
  const int takt = kfxminis::minis_takt(v.sportplatz);
  // A competition has at least 5 and at most 99 rounds.
  v.runden = std::clamp(u.runden_lesen(), 5, 99);
  // Kept for the whole run: what the settings window does when it is activated or left
  // must not change it.
  const int runden = v.runden;

  z.lauf_aktiv = true;
  // A press before the start (an end asked for and refused) is none of this run's.
  z.abbruch_verlangt = false;
  z.pause_verlangt = false;
  for (bedienelement e : {bedienelement::zahlen_raum, bedienelement::rechen_modus,
                          bedienelement::sportler_namen, bedienelement::auf_zahl,
                          bedienelement::trainings_knopf, bedienelement::rechner_knopf,
                          bedienelement::rechnen_knopf})
    u.sperren(e, true);
  z.bereit = false;
  u.rechner_schliessen();
  // All four slots are reset, unused ones included, so no total from an earlier competition
  // reaches the best list.
  for (std::size_t i = 0; i < d.sportler.size(); ++i) {
    d.sportler[i].name = namen[i];
    d.sportler[i].gesamtzeit = 0;
    d.sportler[i].gesamtzeit_text.clear();
  }

  for (int runde = 1; runde <= runden; ++runde) {
    for (int r = 1; r <= anzahl; ++r) {
      if (zug(u, einheit, d, runde, r, takt) == zug_ende::abbruch) {
        // An aborted competition releases the controls but enters nothing in the best list.
        abschliessen(u, d, false);
        return lauf_ende::abgebrochen;
      }
    }
  }

  abschliessen(u, d, false);
  std::array<besten_sportler, 4> teilnehmer;
  for (std::size_t i = 0; i < teilnehmer.size(); ++i)
    teilnehmer[i] = {d.sportler[i].name, d.sportler[i].gesamtzeit,
                     d.sportler[i].gesamtzeit_text};
  // The controls are released before the winner is entered; the callback lets the results window
  // refill itself.
  kfxminis::bestenliste_eintragen(einheit.bestenliste, teilnehmer, v,
                                  [&u] { u.bestenliste_geaendert(); });
  u.rueckmeldung_schliessen(rueckmeldung_art::richtig);
  u.ergebnisse_zeigen();
  return lauf_ende::beendet;
}

lauf_ende minis_lauf(lauf_umgebung& u, kfxminis::kfxminis_einheit& einheit, lauf_daten& d) {
  // The announcement comes before any check, so it plays even when the kind check then refuses the
  // start.
  if (einheit.vorgaben.training) {
    kfxminis::ansagen(einheit, kfxminis::ansage::training_beginnt);
    return minis_training(u, einheit, d);
  }
  kfxminis::ansagen(einheit, kfxminis::ansage::wettkampf_beginnt);
  return minis_wettkampf(u, einheit, d);
}

}  // namespace trainer
