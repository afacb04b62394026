// The windows of the trainers and the calculator on the small screens a class meets (a
// netbook at 1024 x 600, projectors at 1280 x 720 and 1366 x 768, 1920 x 1080 at 200 %):
// each window the list in programm_fenster.h names lies on the screen whole, title bar and
// every control included, when first opened and when opened again. One program start per
// program and screen.
#include <X11/keysym.h>

#include <functional>
#include <map>
#include <span>
#include <string>

#include "fenster_pruefen.h"
#include "kalkulixo_fenster.h"
#include "kleine_schirme.h"
#include "programm_fenster.h"
#include "trainer_fenster.h"

namespace {

using namespace x11_szenario;

const schirm_fall schirme[] = {
    {{1024, 600}, 1}, {{1280, 720}, 1}, {{1366, 768}, 1}, {{1920, 1080}, 2}};

// What a scenario step may use: the screen, the program, its main window (and the
// trainers' settings window), the scale.
struct lage {
  std::span<const programm_fenster::eintrag> liste;
  bildschirm& b;
  programm& p;
  fenster_info haupt;
  fenster_info einstellungen;
  int s = 1;
  std::string vorsilbe;
  std::map<std::string_view, int> geprueft;  // how often each window was checked
};

// The checks of the window `name`: on the screen; at its first opening (`erstes`) also
// its answering button whole (the window keeps its size; the search for the word is the
// scenario's slowest step).
fenster_info pruefen_offen(lage& l, std::string_view name, const fenster_info& f,
                           const std::string& wer, bool erstes) {
  const fenster_info g = ganz_auf_dem_schirm(l.b, f, wer, erstes);
  const programm_fenster::eintrag* e = programm_fenster::finden(l.liste, name);
  EXPECT_TRUE(e != nullptr) << name << " is not in the list";
  if (e && e->knopf && erstes) knopf_ganz(l.b, g, e->knopf, l.s, wer);
  ++l.geprueft[name];
  return g;
}

// The main window holds the keyboard and the pointer rests off every window, as a hand
// leaves it: a window opened next shows its buttons without the pointer's highlight.
void bereit(lage& l) {
  l.b.zeiger_bewegen({l.b.groesse().width() - 1, l.b.groesse().height() - 1});
  l.b.aktivieren(l.haupt);
  l.b.warte_bis_aktiv(l.haupt);
  l.b.warte_bis_verarbeitet(l.haupt);
}

// Opens the window `name` with `oeffnen`, checks it, closes it with `schliessen` (the
// close box when none is given); twice.
void pruefen(lage& l, std::string_view name, const std::function<void()>& oeffnen,
             const std::function<void(const fenster_info&)>& schliessen = {}) {
  for (const char* mal : {"erstes", "zweites"}) {
    const std::string wer = l.vorsilbe + std::string(name) + "_" + mal;
    SCOPED_TRACE(wer);
    bereit(l);
    const fenster_info f =
        pruefen_offen(l, name, neues_fenster(l.b, l.p, oeffnen), wer, mal[0] == 'e');
    if (schliessen) {
      schliessen(f);
    } else {
      l.b.schliessen_anfordern(f);
    }
    l.b.warte_bis_fenster_weg(f);
  }
}

// The modal info window and the picture it opens with a click at `bild_stelle`: the info
// opened and checked, the picture opened from it twice (a click closes it), the info closed
// with `schliessen`.
void info_und_bild(lage& l, std::string_view info_name, std::string_view bild_name,
                   const std::function<void()>& oeffnen, QPoint bild_stelle,
                   const std::function<void(const fenster_info&)>& schliessen) {
  bildschirm& b = l.b;
  bereit(l);
  const std::string wer = l.vorsilbe + std::string(info_name) + "_erstes";
  const fenster_info info = [&] {
    SCOPED_TRACE(wer);
    return pruefen_offen(l, info_name, neues_fenster(b, l.p, oeffnen), wer, true);
  }();
  for (const char* mal : {"erstes", "zweites"}) {
    const std::string wer_bild = l.vorsilbe + std::string(bild_name) + "_" + mal;
    SCOPED_TRACE(wer_bild);
    b.warte_bis_aktiv(info);
    b.warte_bis_verarbeitet(info);
    const fenster_info bild = pruefen_offen(
        l, bild_name, neues_fenster(b, l.p, [&] { b.klicken(info, bild_stelle); }), wer_bild,
        mal[0] == 'e');
    b.klicken(bild, {bild.client.width() / 2, bild.client.height() / 2});
    b.warte_bis_fenster_weg(bild);
  }
  b.warte_bis_aktiv(info);
  b.warte_bis_verarbeitet(info);
  schliessen(info);
  b.warte_bis_fenster_weg(info);
}

// The info window's second opening, checked and closed with `schliessen`.
void info_zweites(lage& l, std::string_view info_name, const std::function<void()>& oeffnen,
                  const std::function<void(const fenster_info&)>& schliessen) {
  bereit(l);
  const std::string wer = l.vorsilbe + std::string(info_name) + "_zweites";
  SCOPED_TRACE(wer);
  const fenster_info info =
      pruefen_offen(l, info_name, neues_fenster(l.b, l.p, oeffnen), wer, false);
  l.b.warte_bis_aktiv(info);
  l.b.warte_bis_verarbeitet(info);
  schliessen(info);
  l.b.warte_bis_fenster_weg(info);
}

// The windows that come up at start: checked once (they stay open, or are the program).
void beim_start(lage& l, std::string_view name, const fenster_info& f) {
  pruefen_offen(l, name, f, l.vorsilbe + std::string(name), true);
}

// Every window the list opens was checked; none the list leaves out was.
void alle_geprueft(const lage& l) {
  for (const programm_fenster::eintrag& e : l.liste) {
    const auto it = l.geprueft.find(e.name);
    if (e.grund)
      EXPECT_TRUE(it == l.geprueft.end()) << e.name << " is checked but named with a reason";
    else
      EXPECT_TRUE(it != l.geprueft.end()) << e.name << " is neither opened nor named with a reason";
  }
  for (const auto& [name, n] : l.geprueft)
    EXPECT_TRUE(programm_fenster::enthalten(l.liste, name)) << name << " is not in the list";
}

// Closes a notice or question with the key `taste` once it holds the keyboard.
std::function<void(const fenster_info&)> mit_taste(lage& l, unsigned long taste) {
  return [&l, taste](const fenster_info& f) {
    l.b.warte_bis_aktiv(f);
    l.b.warte_bis_verarbeitet(f);
    l.b.taste(taste);
  };
}

// The end question of a trainer comes when the main window is closed; Esc ("Nein") keeps it.
void trainer_endfrage(lage& l) {
  pruefen(l, "form92", [&] { l.b.schliessen_anfordern(l.haupt); }, mit_taste(l, XK_Escape));
}

// A trainer's windows that open alike in both: results, calculator, info with its picture.
// `frei` is a point of the main window's free area, `info_frei` one of the info window's,
// `info_ok` its OK button's.
void trainer_nebenfenster(lage& l, unsigned long rechner_taste, QPoint frei, QPoint info_frei,
                          QPoint info_ok) {
  bildschirm& b = l.b;
  const int s = l.s;
  pruefen(l, "form2", [&] { b.klicken(l.haupt, {300 * s, l.haupt.client.height() - 5 * s}); });
  pruefen(l, "form3", [&] { b.taste(rechner_taste, {XK_Alt_L}); });
  info_und_bild(l, "form9", "form87", [&] { b.klicken(l.haupt, frei); }, info_frei,
                [&](const fenster_info& info) { b.klicken(info, info_ok); });
}

// The trainer's feedback on a wrong answer in a training with "+" (at `plus` in the
// settings window, whose face at `plus_flaeche` turns `plus_unten` while it is down): Alt+T
// (training), Alt+S (start) and a wrong answer once the task stands in `aufgabe` (the top
// of the lane, where the task is drawn: the status bar below changes as the run begins,
// before the run takes keys for a task); Alt+B while the feedback is open ends the run.
// The keys, not the buttons: the main window's column lies elsewhere on a small screen.
void rueckmeldung(lage& l, std::string_view name, QPoint plus, QPoint plus_flaeche,
                  const QColor& plus_unten, const QRect& aufgabe) {
  bildschirm& b = l.b;
  const int s = l.s;
  b.klicken(l.einstellungen, plus * s);
  b.warte_bis("\"+\" ist gedr\u00fcckt",
              [&] { return b.pixel(l.einstellungen, plus_flaeche * s) == plus_unten; });
  b.aktivieren(l.haupt);
  b.warte_bis_aktiv(l.haupt);
  b.taste(XK_t, {XK_Alt_L});
  b.warte_bis_verarbeitet(l.haupt);
  const QRect lauf(aufgabe.topLeft() * s, aufgabe.size() * s);
  pruefen(
      l, name,
      [&] {
        // Digits typed before the task stands are dropped with the old answer: the lane
        // settles first, as a window closed over it just before (the notice, the picture)
        // may still be painted away, and that change is not the task.
        const QImage vorher = b.warte_bis_ruhig(l.haupt);
        b.taste(XK_s, {XK_Alt_L});
        b.warte_bis_bild_anders(l.haupt, lauf, vorher, standard_frist, "die Aufgabe steht da");
        b.text_tippen("9999\n");
      },
      [&](const fenster_info& falsch) {
        b.warte_bis_aktiv(l.haupt);
        b.taste(XK_b, {XK_Alt_L});
        b.warte_bis_fenster_weg(falsch);
        // The run has ended once the program has handled the key.
        b.warte_bis_verarbeitet(l.haupt);
      });
}

class alle_programmfenster : public ::testing::TestWithParam<schirm_fall> {};

// A trainer started on the screen of `fall`, its main and settings windows checked as they
// come up.
lage trainer_lage(bildschirm& b, programm& p, std::span<const programm_fenster::eintrag> liste,
                  const std::string& titel, QSize haupt_mindestens, const schirm_fall& fall,
                  const std::string& name) {
  const int s = fall.skalierung;
  const auto [haupt, einstellungen] = trainer_fenster(b, p, titel, haupt_mindestens * s);
  lage l{liste, b, p, haupt, einstellungen, s,
         std::to_string(fall.groesse.width()) + "_" + name + "_", {}};
  beim_start(l, "form1", haupt);
  beim_start(l, "form4", einstellungen);
  l.haupt = b.aktualisiert(haupt);
  l.einstellungen = b.aktualisiert(einstellungen);
  return l;
}

TEST_P(alle_programmfenster, kfx) {
  const schirm_fall& fall = GetParam();
  bildschirm b(standard_frist, fall.groesse);
  heimordner heim;
  programm p(b, "kfx", heim, {}, fall.umgebung());
  const int s = fall.skalierung;
  lage l = trainer_lage(b, p, programm_fenster::kfx, "Quizzano", {470, 400}, fall, "kfx");
  const QPoint frei = QPoint(60, 150) * s;
  const QPoint info_ok = QPoint(117, 210) * s;
  trainer_nebenfenster(l, XK_k, frei, QPoint(8, 228) * s, info_ok);
  rueckmeldung(l, "form10", kfx_einstellungen_ort::plus, kfx_einstellungen_ort::plus_flaeche,
               kfx_einstellungen_ort::knopf_unten, QRect(125, 10, 280, 100));
  trainer_endfrage(l);
  info_zweites(l, "form9", [&] { b.klicken(l.haupt, frei); },
               [&](const fenster_info& info) { b.klicken(info, info_ok); });
  alle_geprueft(l);
}

TEST_P(alle_programmfenster, kfxminis) {
  const schirm_fall& fall = GetParam();
  bildschirm b(standard_frist, fall.groesse);
  heimordner heim;
  programm p(b, "kfxminis", heim, {}, fall.umgebung());
  const int s = fall.skalierung;
  lage l = trainer_lage(b, p, programm_fenster::kfxminis, "QUIZZANO FOR KIDS", {600, 400}, fall,
                        "kfxminis");
  const QPoint frei = QPoint(60, 150) * s;
  const QPoint info_ok = QPoint(116, 155) * s;
  trainer_nebenfenster(l, XK_r, frei, QPoint(3, 3) * s, info_ok);
  pruefen(l, "form97", [&] { b.klicken(l.haupt, frei, 3); });
  pruefen(l, "form91", [&] { b.taste(XK_F1); }, mit_taste(l, XK_Return));
  rueckmeldung(l, "form10", QPoint(39, 59), QPoint(14, 36), QColor(149, 149, 149),
               QRect(130, 10, 400, 100));
  trainer_endfrage(l);
  info_zweites(l, "form9", [&] { b.klicken(l.haupt, frei); },
               [&](const fenster_info& info) { b.klicken(info, info_ok); });
  alle_geprueft(l);
}

TEST_P(alle_programmfenster, kalkulixo) {
  const schirm_fall& fall = GetParam();
  bildschirm b(standard_frist, fall.groesse);
  heimordner heim;
  programm p(b, "kalkulixo", heim, {}, fall.umgebung());
  const int s = fall.skalierung;
  const fenster_info haupt = kalkulixo_starten(b, p, s);
  lage l{programm_fenster::kalkulixo, b, p, haupt, {}, s,
         std::to_string(fall.groesse.width()) + "_kalkulixo_", {}};
  beim_start(l, "form1", haupt);
  l.haupt = b.aktualisiert(haupt);
  // The free area between the angle switch and the help button.
  const QPoint frei = QPoint(260, 196) * s;
  // The information's close button lies at its bottom; its author's line opens the picture.
  const auto info_zu = [&](const fenster_info& info) {
    b.klicken(info, {info.client.width() / 2, info.client.height() - 14 * s});
  };
  info_und_bild(l, "Form9", "Form4", [&] { b.klicken(l.haupt, frei); }, QPoint(60, 86) * s,
                info_zu);
  pruefen(l, "Form90", [&] { b.taste(XK_F1); });
  // A term error: row 1 holds the keyboard since the start and again once the notice is
  // answered.
  pruefen(
      l, "Form91",
      [&] {
        b.taste(XK_a, {XK_Control_L});
        b.text_tippen(l.haupt, "(");
        b.klicken(l.haupt, kalkulixo_ort::rechnen_knopf * s);
      },
      mit_taste(l, XK_Return));
  info_zweites(l, "Form9", [&] { b.klicken(l.haupt, frei); }, info_zu);
  alle_geprueft(l);
}

INSTANTIATE_TEST_SUITE_P(schirme, alle_programmfenster, ::testing::ValuesIn(schirme),
                         [](const ::testing::TestParamInfo<schirm_fall>& i) {
                           return i.param.kennung();
                         });

}  // namespace
