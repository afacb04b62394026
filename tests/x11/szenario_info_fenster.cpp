// The modal info windows of kfx, kfxminis and kalkulixo, opened by a click on the main
// window's free area again and again: every opening closes by its button, by Esc and by
// the frame's close box, also after the picture window was opened from it or from an
// earlier opening. The same dialog object is shown anew each time, so a state its first
// modal loop (or the picture's, nested in it) left behind would show at the next opening.
#include <X11/keysym.h>

#include <functional>
#include <ostream>
#include <string>

#include "kalkulixo_fenster.h"
#include "trainer_fenster.h"

namespace {

using namespace x11_szenario;

// Where each program's windows take the clicks (client coordinates): the main window's free
// area, the spot of the info window that opens the picture, the info's close button.
struct programm_fall {
  const char* name;
  const char* info_titel;
  const char* bild_titel;
  QPoint frei;
  QPoint bild_stelle;
  QPoint info_knopf;
};

const programm_fall kfx_fall{"kfx", "Info", "Autor", {60, 150}, {8, 228}, {117, 210}};
const programm_fall kfxminis_fall{"kfxminis", "Info", "... die Zukunft",
                                  {60, 150},  {3, 3}, {116, 155}};
const programm_fall kalkulixo_fall{"kalkulixo", "Informationen", "Gewidmet allen, die gern rechnen",
                                   {260, 196},  {60, 86},        {195, 200}};

enum class bild { nie, beim_ersten, jedes_mal };
enum class schliessen { knopf, esc, rahmen };

struct fall {
  const programm_fall* programm;
  bild mit_bild;
  schliessen wie;
};

std::string kennung(const fall& f) {
  const char* b = f.mit_bild == bild::nie           ? "_ohne_bild"
                  : f.mit_bild == bild::beim_ersten ? "_bild_beim_ersten"
                                                    : "_bild_jedes_mal";
  const char* w = f.wie == schliessen::knopf ? "_knopf"
                  : f.wie == schliessen::esc ? "_esc"
                                             : "_rahmen";
  return std::string(f.programm->name) + b + w;
}

void PrintTo(const fall& f, std::ostream* os) { *os << kennung(f); }

class info_fenster : public ::testing::TestWithParam<fall> {
 protected:
  // The window `titel` of `p` that `oeffnen` brings up, once it holds the keyboard and the
  // program has handled its coming up.
  fenster_info neues_fenster(bildschirm& b, programm& p, const char* titel,
                             const std::function<void()>& oeffnen) {
    suche s;
    s.titel = titel;
    s.pid = p.pid();
    for (const fenster_info& w : b.fenster_liste())
      if (w.pid == p.pid()) s.ausser.push_back(w.id);
    oeffnen();
    const fenster_info f = p.warte_auf_fenster(s);
    b.warte_bis_aktiv(f);
    b.warte_bis_verarbeitet(f);
    return b.aktualisiert(f);
  }

  // The main window holds the keyboard, the pointer rests off every window, then a click
  // on the main window's free area.
  fenster_info info_oeffnen(bildschirm& b, programm& p, const fenster_info& haupt) {
    b.zeiger_bewegen({b.groesse().width() - 1, b.groesse().height() - 1});
    b.aktivieren(haupt);
    b.warte_bis_aktiv(haupt);
    b.warte_bis_verarbeitet(haupt);
    const programm_fall& pf = *GetParam().programm;
    return neues_fenster(b, p, pf.info_titel, [&] { b.klicken(haupt, pf.frei); });
  }

  // The picture opened from the info and closed by a click; the info holds the keyboard again.
  void bild_oeffnen_und_schliessen(bildschirm& b, programm& p, const fenster_info& info) {
    const programm_fall& pf = *GetParam().programm;
    const fenster_info bild =
        neues_fenster(b, p, pf.bild_titel, [&] { b.klicken(info, pf.bild_stelle); });
    b.klicken(bild, {bild.client.width() / 2, bild.client.height() / 2});
    b.warte_bis_fenster_weg(bild);
    b.warte_bis_aktiv(info);
    b.warte_bis_verarbeitet(info);
  }

  void info_schliessen(bildschirm& b, const fenster_info& info) {
    switch (GetParam().wie) {
      case schliessen::knopf: b.klicken(info, GetParam().programm->info_knopf); break;
      case schliessen::esc: b.taste(XK_Escape); break;
      case schliessen::rahmen: b.schliessen_anfordern(info); break;
    }
    b.warte_bis_fenster_weg(info);
  }
};

TEST_P(info_fenster, schliesst_bei_jeder_oeffnung) {
  const fall& f = GetParam();
  bildschirm b;
  heimordner heim;
  programm p(b, f.programm->name, heim);
  fenster_info haupt;
  if (f.programm == &kalkulixo_fall)
    haupt = kalkulixo_starten(b, p);
  else if (f.programm == &kfx_fall)
    haupt = trainer_fenster(b, p, "Quizzano", {400, 400}).first;
  else
    haupt = trainer_fenster(b, p, "QUIZZANO FOR KIDS", {600, 400}).first;
  for (const char* mal : {"erstes", "zweites", "drittes"}) {
    SCOPED_TRACE(std::string(mal) + " Mal");
    const fenster_info info = info_oeffnen(b, p, haupt);
    const bool erstes = mal[0] == 'e';
    if (f.mit_bild == bild::jedes_mal || (f.mit_bild == bild::beim_ersten && erstes)) {
      // Twice: the picture's own second opening from the same info.
      bild_oeffnen_und_schliessen(b, p, info);
      bild_oeffnen_und_schliessen(b, p, info);
    }
    if (!erstes) b.bild_speichern(b.bild(), std::string(mal) + "_offen");
    info_schliessen(b, info);
  }
  EXPECT_TRUE(p.laeuft());
}

// Each program: without the picture, by button and by Esc; with the picture from the
// first opening, by button and by Esc; with the picture at every opening, by the close box.
const fall faelle[] = {
    {&kfx_fall, bild::nie, schliessen::knopf},
    {&kfx_fall, bild::nie, schliessen::esc},
    {&kfx_fall, bild::beim_ersten, schliessen::knopf},
    {&kfx_fall, bild::beim_ersten, schliessen::esc},
    {&kfx_fall, bild::jedes_mal, schliessen::rahmen},
    {&kfxminis_fall, bild::nie, schliessen::knopf},
    {&kfxminis_fall, bild::nie, schliessen::esc},
    {&kfxminis_fall, bild::beim_ersten, schliessen::knopf},
    {&kfxminis_fall, bild::beim_ersten, schliessen::esc},
    {&kfxminis_fall, bild::jedes_mal, schliessen::rahmen},
    {&kalkulixo_fall, bild::nie, schliessen::knopf},
    {&kalkulixo_fall, bild::nie, schliessen::esc},
    {&kalkulixo_fall, bild::beim_ersten, schliessen::knopf},
    {&kalkulixo_fall, bild::beim_ersten, schliessen::esc},
    {&kalkulixo_fall, bild::jedes_mal, schliessen::rahmen},
};

INSTANTIATE_TEST_SUITE_P(programme, info_fenster, ::testing::ValuesIn(faelle),
                         [](const ::testing::TestParamInfo<fall>& i) { return kennung(i.param); });

}  // namespace
