// The trainers' calculator opens beside their settings window, which stays on top: where
// the screen leaves room, the calculator's frame lies nowhere under the settings
// window's, and the calculator lies on the screen whole. Both openings, on the small and
// scaled screens a class meets.
#include <X11/keysym.h>

#include <string>

#include "fenster_pruefen.h"
#include "kleine_schirme.h"
#include "trainer_fenster.h"

namespace {

using namespace x11_szenario;

struct rechner_fall {
  schirm_fall schirm;
  const char* programm_name;
  const char* titel;
  QSize haupt_mindestens;
  unsigned long rechner_taste;
};

void PrintTo(const rechner_fall& f, std::ostream* o) {
  *o << f.programm_name << " " << f.schirm.name();
}

const rechner_fall faelle[] = {
    {{{1920, 1080}, 2}, "kfxminis", "QUIZZANO FOR KIDS", {600, 400}, XK_r},
    {{{1024, 600}, 1}, "kfxminis", "QUIZZANO FOR KIDS", {600, 400}, XK_r},
    {{{1920, 1080}, 2}, "kfx", "Quizzano", {470, 400}, XK_k},
    {{{1024, 600}, 1}, "kfx", "Quizzano", {470, 400}, XK_k},
};

class rechner_platz : public ::testing::TestWithParam<rechner_fall> {};

TEST_P(rechner_platz, rechner_liegt_neben_dem_einstellungsfenster) {
  const rechner_fall& fall = GetParam();
  const int s = fall.schirm.skalierung;
  bildschirm b(standard_frist, fall.schirm.groesse);
  heimordner heim;
  programm p(b, fall.programm_name, heim, {}, fall.schirm.umgebung());
  const auto [haupt, einstellungen_anfang] =
      trainer_fenster(b, p, fall.titel, fall.haupt_mindestens * s);
  const fenster_info einstellungen = ganz_auf_dem_schirm(b, einstellungen_anfang, "einstellungen");
  const std::string vorsilbe =
      std::string(fall.programm_name) + "_" + fall.schirm.kennung() + "_rechner_";
  for (const char* mal : {"erstes", "zweites"}) {
    SCOPED_TRACE(mal);
    b.aktivieren(haupt);
    b.warte_bis_aktiv(haupt);
    b.warte_bis_verarbeitet(haupt);
    const fenster_info rechner = ganz_auf_dem_schirm(
        b, neues_fenster(b, p, [&] { b.taste(fall.rechner_taste, {XK_Alt_L}); }), vorsilbe + mal,
        true);
    const fenster_info e = b.aktualisiert(einstellungen);
    // Both fit side by side on every screen here.
    EXPECT_FALSE(rechner.rahmen.intersects(e.rahmen))
        << "der Rechner " << rechteck(rechner.rahmen) << " liegt unter dem Einstellungsfenster "
        << rechteck(e.rahmen);
    b.schliessen_anfordern(rechner);
    b.warte_bis_fenster_weg(rechner);
  }
}

INSTANTIATE_TEST_SUITE_P(schirme, rechner_platz, ::testing::ValuesIn(faelle),
                         [](const ::testing::TestParamInfo<rechner_fall>& i) {
                           return std::string(i.param.programm_name) + "_" +
                                  i.param.schirm.kennung();
                         });

}  // namespace
