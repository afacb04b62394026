/*
 * Runs the trainer's loops against a virtual clock. Scripted inputs wait in a multimap ordered by
 * time; `vorruecken`, reached from `warten`, `pumpen` and every open dialog, fires them in turn
 * with the 100 ms timer ticks. Dialogs take their answers from a queue. Each feedback window is a
 * closing time compared with the clock. Lane operations are recorded, and are also done on real
 * pictures once `bahnen_umhuellen` has supplied them. While the object lives, the dialogs of
 * `meldung_zeigen`/`frage_stellen` come to `dialog`.
 */
#include "tests/support/sim_umgebung.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QPoint>
#include <QString>

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/gui/farben.h"
#include "trainer/gui/bahnen.h"
#include "trainer/gui/bildspeicher.h"
#include "trainer/gui/lauf_umgebung_qt.h"
#include "trainer/kern/antwort_eingabe.h"

namespace trainer {
namespace {

// The timer's period, and the step of one `pumpen`.
constexpr std::int64_t timer_ms = 100;
constexpr std::int64_t pumpen_ms = 10;

}  // namespace

sim_umgebung::sim_umgebung(lauf_zustand& zustand, std::string uhr_vorsilbe)
    : zustand_(zustand), vorsilbe_(std::move(uhr_vorsilbe)) {
  // The recorder keeps the previous target and puts it back when it ends, after this
  // object's own target has had its time.
  vorher_ = std::make_unique<meldung_aufnahme>();
  // This is set after the recorder exists, so the recorder keeps the earlier target and not this
  // one.
  meldung_ziel_setzen([this](const meldung_anfrage& a) {
    return dialog(a.art, a.zeile_1, a.zeile_2, a.caption, a.knopf_art, a.vorwahl);
  });
}

sim_umgebung::~sim_umgebung() = default;

void sim_umgebung::antworten(std::initializer_list<int> liste) {
  // Each answer with 0 ms open, so the dialog closes at once.
  for (int a : liste) dialog_antworten.push_back({a, 0});
}

void sim_umgebung::bei(std::int64_t zeit, std::function<void()> aktion) {
  eingaben_.emplace(zeit, std::move(aktion));
}

void sim_umgebung::taste_bei(std::int64_t zeit, char zeichen) {
  bei(zeit, [this, zeichen] { antwort_taste(zustand_, zeichen); });
}

void sim_umgebung::tippen_bei(std::int64_t zeit, const std::string& text) {
  // All characters fall due at the same time and fire in text order, since equal keys in the
  // multimap keep their insertion order.
  for (char c : text) taste_bei(zeit, c);
}

void sim_umgebung::antwort_bei(std::int64_t zeit) {
  bei(zeit, [this] { ok_knopfClick(zustand_); });
}

void sim_umgebung::abbruch_bei(std::int64_t zeit) {
  bei(zeit, [this] { abbruch(zustand_); });
}

void sim_umgebung::stop_bei(std::int64_t zeit) {
  bei(zeit, [this] { stop(zustand_); });
}

void sim_umgebung::klick_bei(std::int64_t zeit) {
  bei(zeit, [this] {
    // Pulling both closing times down to now makes `rueckmeldung_sichtbar` false at once; a closed
    // window's -1 stays -1 through `min`.
    richtig_bis_ = std::min(richtig_bis_, jetzt_);
    falsch_bis_ = std::min(falsch_bis_, jetzt_);
  });
}

void sim_umgebung::beenden_bei(std::int64_t zeit) {
  bei(zeit, [this] { beenden_ = true; });
}

void sim_umgebung::bahnen_umhuellen(bahnsatz& bahnen, const bildspeicher& bilder) {
  bahnen_ = &bahnen;
  bilder_ = &bilder;
}

void sim_umgebung::vorruecken(std::int64_t ms, bool eingaben) {
  // A negative span counts as 0; the clock never goes back.
  const std::int64_t ziel = jetzt_ + std::max<std::int64_t>(0, ms);
  for (;;) {
    // The next 100 ms boundary strictly after now: at 250 it is 300, and at 300 it is 400.
    const std::int64_t tick = (jetzt_ / timer_ms + 1) * timer_ms;
    // An overdue input, such as one held back while a dialog was open, fires at the current time.
    // With no input due or `eingaben` false, the maximum value leaves only ticks.
    const std::int64_t eingabe = eingaben && !eingaben_.empty()
                                     ? std::max(eingaben_.begin()->first, jetzt_)
                                     : std::numeric_limits<std::int64_t>::max();
    const std::int64_t naechstes = std::min(tick, eingabe);
    // Events exactly at the target still fire: from 0, `warten(100)` reaches the tick at 100.
    if (naechstes > ziel) break;
    jetzt_ = naechstes;
    if (eingabe <= tick) {
      // One input at a time: it may schedule others.
      auto aktion = std::move(eingaben_.begin()->second);
      eingaben_.erase(eingaben_.begin());
      aktion();
    } else if (const auto text = uhr_tick(zustand_, 1, vorsilbe_)) {
      status(0, *text);
    }
  }
  // The clock ends on the target even when no event fell on it.
  jetzt_ = ziel;
  if (jetzt_ > zeitgrenze_ms && !beenden_) {
    ADD_FAILURE() << "the simulated run did not end within " << zeitgrenze_ms << " ms";
    // Setting `beenden_` makes `beenden_angefordert` end the run and keeps this failure from
    // repeating.
    beenden_ = true;
  }
}

void sim_umgebung::warten(int ms) {
  ++warte_zahl;
  if (bahnen_aufzeichnen) wartezeiten.push_back(ms);
  vorruecken(ms, true);
  // This runs after the inputs due in this wait have fired, so the scripted player sees their
  // effect.
  if (nach_warten) nach_warten();
}

void sim_umgebung::pumpen() { vorruecken(pumpen_ms, true); }

int sim_umgebung::zufall(int n) {
  // No answer is taken from the script when the range is empty.
  if (n <= 0) return 0;
  if (!zufall_skript.empty()) {
    // Scripted values are returned as given, without a check against `n`.
    const int wert = zufall_skript.front();
    zufall_skript.pop_front();
    return wert;
  }
  // Uniform over 0..n-1: for n = 6, a value from 0 to 5.
  return std::uniform_int_distribution<int>(0, n - 1)(motor_);
}

int sim_umgebung::dialog(dialog_art art, const std::string& z1, const std::string& z2,
                         const std::string& caption, int knopf_art, int vorwahl) {
  // The entry records when the dialog opened; its answer is filled in below.
  dialog_eintrag e{{art, z1, z2, caption, knopf_art, vorwahl}, jetzt_, antwort_abbruch};
  dialog_antwort a{antwort_abbruch, 0};
  if (dialog_antworten.empty()) {
    ADD_FAILURE() << "no answer left for the dialog \"" << caption << "\": \"" << z1 << "\"";
  } else {
    a = dialog_antworten.front();
    dialog_antworten.pop_front();
  }
  e.antwort = a.antwort;
  dialoge.push_back(e);
  // The timer runs while the dialog is open, but inputs wait for a later `vorruecken` that fires
  // them.
  vorruecken(a.offen_ms, false);
  return a.antwort;
}

int sim_umgebung::meldung(const std::string& zeile_1, const std::string& zeile_2,
                          const std::string& caption, int knopf_art, int vorwahl) {
  return dialog(dialog_art::meldung, zeile_1, zeile_2, caption, knopf_art, vorwahl);
}

int sim_umgebung::frage(const std::string& zeile_1, const std::string& zeile_2,
                        const std::string& caption, int knopf_art, int vorwahl) {
  return dialog(dialog_art::frage, zeile_1, zeile_2, caption, knopf_art, vorwahl);
}

void sim_umgebung::rueckmeldung_zeigen(rueckmeldung_art art,
                                       const std::vector<std::string>& zeilen,
                                       int intervall_ms) {
  rueckmeldungen.push_back({art, zeilen, intervall_ms, jetzt_});
  (art == rueckmeldung_art::richtig ? richtig_bis_ : falsch_bis_) = jetzt_ + intervall_ms;
}

bool sim_umgebung::rueckmeldung_sichtbar() {
  return jetzt_ < richtig_bis_ || jetzt_ < falsch_bis_;
}

void sim_umgebung::rueckmeldung_schliessen(rueckmeldung_art art) {
  (art == rueckmeldung_art::richtig ? richtig_bis_ : falsch_bis_) = -1;
}

void sim_umgebung::status(int p, const std::string& text) {
  status_protokoll.push_back({p, text, jetzt_});
  // A panel outside 0..2 is still recorded in `status_protokoll`, but no panel shows it.
  if (p >= 0 && p < static_cast<int>(panel.size())) panel[p] = text;
}

void sim_umgebung::sperren(bedienelement element, bool sperre) {
  if (sperre)
    gesperrt.insert(element);
  else
    gesperrt.erase(element);
}

void sim_umgebung::raum_waehlen(int index) {
  raum = index;
  raum_gewaehlt.push_back(index);
}

void sim_umgebung::bedienung_freigeben(bool training) {
  ++freigegeben;
  // Every lock is lifted, and then each panel with a text for the mode gets it; a panel without
  // one keeps its text.
  gesperrt.clear();
  const auto& texte = training ? freigabe_training : freigabe_wettkampf;
  for (std::size_t i = 0; i < texte.size(); ++i)
    if (texte[i]) status(static_cast<int>(i), *texte[i]);
  namensfarbe = 0;
  zustand_.bedienung_frei = true;
  zustand_.uhr_laeuft = false;
  zustand_.lauf_aktiv = false;
}

void sim_umgebung::bahn_merken(bahn_eintrag e) {
  e.zeit = jetzt_;
  // Tiles and pictures are recorded even with recording off.
  if (bahnen_aufzeichnen || e.was == bahn_eintrag::art::ziegel ||
      e.was == bahn_eintrag::art::bild)
    bahn_protokoll.push_back(std::move(e));
}

void sim_umgebung::bahn_loeschen(int n, int y) {
  bahn_merken({bahn_eintrag::art::loeschen, n, 0, y, {}, {}, 0, 0, 0, 0});
  // Forwarded only after `bahnen_umhuellen`.
  if (bahnen_) bahnen_->bahn_loeschen(n, y);
}

void sim_umgebung::text_zeichnen(int n, int x, int y, const std::string& text,
                                 const std::string& schrift, int punkte, farbwert farbe) {
  bahn_merken({bahn_eintrag::art::text, n, x, y, text, schrift, punkte, farbe, 0, 0});
  if (bahnen_)
    bahnen_->text_zeichnen(n, {x, y}, text, QString::fromStdString(schrift), punkte,
                           farbe_als_qcolor(farbe));
}

void sim_umgebung::ziegel_legen(int n, int boden) {
  bahn_merken({bahn_eintrag::art::ziegel, n, 0, boden, {}, {}, 0, 0, 0, 0});
  if (bahnen_ && bilder_) bahnen_->ziegel_legen(n, bilder_->Image1, bilder_->Image2, boden);
}

void sim_umgebung::bild_verknuepfen(int n, int bild, int x, int y) {
  bahn_merken({bahn_eintrag::art::bild, n, x, y, {}, {}, 0, 0, bild, 0});
  if (!bahnen_ || !bilder_) return;
  // With no picture for `bild`, the call is still recorded, but nothing is drawn.
  if (const QImage* b = bahnbild(*bilder_, bild)) bahnen_->bild_verknuepfen(n, *b, {x, y});
}

void sim_umgebung::bahn_zeigen(int n) {
  gezeigte_bahn = bahnsatz::nummer(n);
  bahn_merken({bahn_eintrag::art::zeigen, n, 0, 0, {}, {}, 0, 0, 0, 0});
}

int sim_umgebung::dialoge_mit(const std::string& caption) const {
  return static_cast<int>(std::count_if(dialoge.begin(), dialoge.end(), [&](const auto& d) {
    return d.anfrage.caption == caption;
  }));
}

// Filtered copies, in the order they were recorded.
std::vector<sim_umgebung::bahn_eintrag> sim_umgebung::bahn_ops(bahn_eintrag::art was) const {
  std::vector<bahn_eintrag> ops;
  for (const bahn_eintrag& e : bahn_protokoll)
    if (e.was == was) ops.push_back(e);
  return ops;
}

}  // namespace trainer
