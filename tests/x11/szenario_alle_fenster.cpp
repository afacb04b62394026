// zirko's windows on the small screens a class meets (a netbook at 1024 x 600, projectors
// at 1280 x 720 and 1366 x 768, 1920 x 1080 at 200 %): every list editor of the kinds'
// table, the tool windows the menus open and the help lie on the screen whole, title bar
// and every control included, when first opened and when opened again. One program
// start per screen, each screen a test of its own so that a slow machine meets the
// scenarios' limit per screen, not for all four at once.
#include <X11/keysym.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/einstellungen/objektarten_tabelle.h"
#include "fenster_pruefen.h"
#include "kleine_schirme.h"
#include "x11_szenario.h"
#include "zirko_hauptfenster.h"

namespace {

using namespace x11_szenario;
using namespace zirko;

const schirm_fall schirme[] = {
    {{1024, 600}, 1}, {{1280, 720}, 1}, {{1366, 768}, 1}, {{1920, 1080}, 2}};

// A window the menus open: the menu's letter, then the keys that pick its item.
struct menue_fenster {
  const char* klasse;
  unsigned long menue;
  std::vector<unsigned long> tasten;
};

// The windows of their own that a user opens from the menus without a drawing.
const menue_fenster eigene[] = {
    {fensterklassen::druckgroesse.name, XK_o, {XK_Up, XK_Up, XK_Up, XK_Return}},
    {fensterklassen::animation.name, XK_z, {XK_o}},
    {fensterklassen::dreieck.name, XK_n, {XK_r}},
};

// The others, and why this scenario leaves them out: a dialog of a chosen object (its
// style, label, coordinates, value, frame, text) opens from that object's menu and is
// checked on its own; the rest open from other windows or at other moments.
constexpr std::string_view anderswo[] = {
    fensterklassen::haupt.name,                    // the main window itself
    fensterklassen::start.name,                    // the splash, gone once the main window is up
    fensterklassen::hilfe.name,                    // F1 in the main window, below
    fensterklassen::xy_punkt.name,                 // a tool's window (its button in the column)
    fensterklassen::kurven.name,                   // a tool's window (its button in the column)
    fensterklassen::kalkulo.name,                  // the tool bar's calculator button
    fensterklassen::info.name,                     // a click on the status bar's info field
    fensterklassen::punktstil.name,                // of a chosen point
    fensterklassen::linienstil.name,               // of a chosen line
    fensterklassen::beschriftung.name,             // of a chosen object
    fensterklassen::text.name,                     // the text tool's press into the drawing
    fensterklassen::koordinaten.name,              // of a chosen point
    fensterklassen::wert.name,                     // of a chosen circle or segment
    fensterklassen::textrahmen.name,               // of a chosen text box
    fensterklassen::raster.name,                   // the grid item of "Optionen"
    fensterklassen::dynamische_berechnungen.name,  // its menu item stays disabled
    fensterklassen::widmungsbild.name,             // from the info window
    fensterklassen::autorbild.name,                // from the info window
    fensterklassen::hinweis.name,                  // a notice, when there is one to give
    fensterklassen::bildausschnitt.name,           // the export of a marked region
    fensterklassen::personalisierung.name,         // a right press on the tool bar
};

// Every window class of the program is opened here or named above: a new one cannot slip
// past.
TEST(alle_fenster, jede_fensterklasse_ist_erfasst) {
  for (const fensterklasse& k : eigene_fensterklassen) {
    const std::string_view name = k.name;
    const bool geoeffnet = std::any_of(std::begin(eigene), std::end(eigene),
                                       [&](const menue_fenster& m) { return m.klasse == name; });
    const bool genannt =
        std::find(std::begin(anderswo), std::end(anderswo), name) != std::end(anderswo);
    EXPECT_TRUE(geoeffnet != genannt) << name;
  }
}

class alle_fenster_szenario : public ::testing::TestWithParam<schirm_fall> {
 protected:
  // Opens a window with `oeffnen`, checks that it lies on the screen whole once the window
  // manager framed it and the program has fitted it, and closes it again; twice.
  void pruefen(bildschirm& b, programm& p, const fenster_info& haupt, const std::string& wer,
               const std::function<void()>& oeffnen) {
    for (const char* mal : {"erstes", "zweites"}) {
      SCOPED_TRACE(wer + ", " + mal + " Mal");
      b.aktivieren(haupt);
      b.warte_bis_aktiv(haupt);
      const fenster_info neu = neues_fenster(b, p, oeffnen);
      ASSERT_NE(neu.titel, haupt.titel) << "the main window came anew instead of a window";
      const fenster_info f = ganz_auf_dem_schirm(b, neu, wer + "_" + mal, std::string(mal) == "erstes");
      b.schliessen_anfordern(f);
      b.warte_bis_fenster_weg(f);
    }
  }
};

TEST_P(alle_fenster_szenario, zirko_jedes_fenster_liegt_ganz_auf_dem_bildschirm) {
  {
    const schirm_fall& fall = GetParam();
    SCOPED_TRACE(fall.name());
    bildschirm b(standard_frist, fall.groesse);
    heimordner heim;
    programm p(b, "zirko", heim, {}, fall.umgebung());
    const fenster_info haupt =
        zirko_hauptfenster(b, p, fall.skalierung == 1 ? QSize(800, 450) : QSize(1000, 700));
    const std::string vorsilbe = std::to_string(fall.groesse.width()) + "_";

    // The kinds' list editors, by their place in "Bearbeiten" (the first item active
    // when the menu opens by its letter).
    for (const objektart_eintrag& art : objektart_reihe) {
      pruefen(b, p, haupt, vorsilbe + "TForm" + std::to_string(art.stellen.fenster), [&] {
        b.taste(XK_b, {XK_Alt_L});
        for (int i = 1; i < art.stellen.bearbeiten; ++i) b.taste(XK_Down);
        b.taste(XK_Return);
      });
    }
    for (const menue_fenster& m : eigene) {
      pruefen(b, p, haupt, vorsilbe + m.klasse, [&] {
        b.taste(m.menue, {XK_Alt_L});
        for (const unsigned long t : m.tasten) b.taste(t);
      });
    }
    pruefen(b, p, haupt, vorsilbe + fensterklassen::hilfe.name, [&] { b.taste(XK_F1); });
  }
}

INSTANTIATE_TEST_SUITE_P(schirme, alle_fenster_szenario, ::testing::ValuesIn(schirme),
                         [](const ::testing::TestParamInfo<schirm_fall>& i) {
                           return i.param.kennung();
                         });

}  // namespace
