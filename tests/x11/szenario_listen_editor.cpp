// zirko's point list and the coordinate dialog it opens by a double click on the panel's
// "Koordinaten:": closing the dialog (OK, Esc, the frame's close box) returns to the list
// with its row still chosen and the panel still showing the point, so a second double
// click opens the dialog again. Work in the main window and a return to the list is a new
// activation of the list, which clears the row and the panel as every activation from
// elsewhere does.
#include <X11/keysym.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "x11_szenario.h"
#include "zirko_hauptfenster.h"

namespace {

using namespace x11_szenario;

// One free point, red, right of the drawing's middle.
void punkt_szene_ablegen(const heimordner& heim) {
  std::filesystem::create_directories(heim.daten_ordner());
  std::ofstream(heim.daten_ordner() / "zirko.psi", std::ios::binary)
      << "ZIRKO_V1.2\r\n[Punkt]\r\nP01|P01|3.000000|-1.500000|115|255|AUS|AUS|EIN|EIN|EIN|EIN|"
         "AUS|AUS|?|1.000000|0.000000|AUS|?|8|0|AUS|AUS|AUS|\r\n";
}

// The panel's title names the chosen point; an empty panel reads "Attribute von" alone.
bool zeigt_den_punkt(bildschirm& b, const fenster_info& liste) {
  return text_treffer(b.bild(liste), QStringLiteral("Attribute von P01")) > 0.8;
}

class listen_editor_szenario : public szenario_test {};

TEST_F(listen_editor_szenario, zirko_punktliste_behaelt_ihre_zeile_nach_dem_koordinatendialog) {
  bildschirm b(standard_frist, QSize(1280, 720));
  heimordner heim;
  punkt_szene_ablegen(heim);
  programm p(b, "zirko", heim);
  const fenster_info haupt = zirko_hauptfenster(b, p, QSize(800, 450));
  b.taste(XK_b, {XK_Alt_L});
  b.taste(XK_p);
  fenster_info liste = p.warte_auf_fenster("Punkte bearbeiten");
  b.warte_bis("die Punktliste ist gerahmt", [&] { return b.aktualisiert(liste).gerahmt; });
  b.warte_bis_aktiv(liste);
  b.warte_bis_verarbeitet(liste);
  liste = b.aktualisiert(liste);

  const auto stelle_von = [&](const char* wort) {
    QRect box;
    const double treffer = text_treffer(b.bild(liste), QString::fromUtf8(wort), 1, &box);
    EXPECT_GT(treffer, 0.7) << "\"" << wort << "\" ist nicht zu sehen";
    return box.center();
  };
  const QPoint zeile = stelle_von("P01");
  const QPoint koordinaten = stelle_von("Koordinaten:");
  ASSERT_FALSE(zeigt_den_punkt(b, liste)) << "die Punktliste zeigt den Punkt schon beim Öffnen";
  b.klicken(liste, zeile);
  b.warte_bis("die Punktliste zeigt P01", [&] { return zeigt_den_punkt(b, liste); });

  // The dialog closed three ways; after each the list holds the activation again.
  const struct {
    const char* wie;
    std::function<void(const fenster_info&)> schliessen;
  } arten[] = {
      {"OK", [&](const fenster_info&) { b.taste(XK_Return); }},
      {"Esc", [&](const fenster_info&) { b.taste(XK_Escape); }},
      {"Schliessfeld", [&](const fenster_info& d) { b.schliessen_anfordern(d); }},
  };
  for (const auto& art : arten) {
    SCOPED_TRACE(art.wie);
    b.doppelklicken(liste, koordinaten);
    const fenster_info dialog = p.warte_auf_fenster("Punktkoordinaten");
    b.warte_bis_aktiv(dialog);
    b.warte_bis_verarbeitet(dialog);
    art.schliessen(dialog);
    b.warte_bis_fenster_weg(dialog);
    b.warte_bis_aktiv(liste);
    b.warte_bis_verarbeitet(liste);
    b.warte_bis_verarbeitet(haupt);
    b.warte_bis_verarbeitet(liste);
    const bool gezeigt = zeigt_den_punkt(b, liste);
    EXPECT_TRUE(gezeigt) << "nach dem Schließen mit " << art.wie
                         << " zeigt die Punktliste P01 nicht mehr";
    if (!gezeigt) {
      b.bild_speichern(b.bild(), std::string("punktliste_nach_") + art.wie);
      return;
    }
  }
  b.bild_speichern(b.bild(), "punktliste_nach_dem_dialog");

  // Work in the main window (a click on its status bar), then back: the list starts afresh.
  b.klicken(haupt, QPoint(60, haupt.client.height() - 8));
  b.warte_bis_aktiv(haupt);
  b.warte_bis_verarbeitet(haupt);
  b.aktivieren(liste);
  b.warte_bis_aktiv(liste);
  b.warte_bis_verarbeitet(liste);
  EXPECT_FALSE(zeigt_den_punkt(b, liste)) << "die Punktliste hat die neue Aktivierung übergangen";
  b.bild_speichern(b.bild(), "punktliste_nach_dem_hauptfenster");
}

}  // namespace
