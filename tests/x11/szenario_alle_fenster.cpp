// zirko's windows on the small screens a class meets (a netbook at 1024 x 600, projectors
// at 1280 x 720 and 1366 x 768, 1920 x 1080 at 200 %): every list editor of the kinds'
// table, the tool windows the menus and the bars open, the dialogs of a chosen object and
// the help lie on the screen whole, title bar and every control included, when first
// opened and when opened again. One program
// start per screen, each screen a test of its own so that a slow machine meets the
// scenarios' limit per screen, not for all four at once.
#include <X11/keysym.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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

// The colours the scene below gives its objects, as the drawing shows them.
constexpr QRgb rot = qRgb(255, 0, 0);
constexpr QRgb gruen = qRgb(0, 255, 0);
constexpr QRgb gelb = qRgb(255, 255, 0);

// A free point (red), a thick segment between two points (green) and a text box with a
// yellow ground hung on a fourth point, all to the lower right of the drawing's middle:
// the dialogs of a chosen object open beside the pointer, so there the screen's right and
// bottom edges are nearest. Each lies off the place where `zeigen_auf` rests the pointer
// first, at every screen.
std::string objekt_szene() {
  const auto punkt = [](const char* name, const char* x, const char* y, const char* farbe) {
    return std::string("[Punkt]\r\n") + name + "|" + name + "|" + x + "|" + y + "|115|" + farbe +
           "|AUS|AUS|EIN|EIN|EIN|EIN|AUS|AUS|?|1.000000|0.000000|AUS|?|8|0|AUS|AUS|AUS|\r\n";
  };
  return "ZIRKO_V1.2\r\n" + punkt("P01", "6.500000", "-1.500000", "255") +
         punkt("P02", "7.500000", "-0.800000", "0") + punkt("P03", "7.500000", "-2.800000", "0") +
         punkt("P04", "5.000000", "-0.600000", "0") +
         // A segment of fixed length: only such a one offers its length to be typed.
         "[Strecke]\r\ns01|s01|P02|P03|7.500000|-0.800000|7.500000|-2.800000|1|65280|5|AUS|"
         "2.000000|0.000000|0.000000|EIN|EIN|EIN|EIN|8|0|AUS|AUS|AUS|\r\n"
         "[Text]\r\nT01|T01|P04|Text|?|?|?|5.500000|-0.600000|5.000000|-0.600000|60|20|2|"
         "5.500000|-0.600000|1.000000|1|0|1|65535|0|8|AUS|AUS|AUS|AUS|0.500000|0.000000|EIN|EIN|"
         "AUS|AUS|EIN|EIN|\r\n";
}

// The scene above as the one zirko opens at its start.
void objekt_szene_ablegen(const heimordner& heim) {
  std::filesystem::create_directories(heim.daten_ordner());
  std::ofstream(heim.daten_ordner() / "zirko.psi", std::ios::binary) << objekt_szene();
}

// A dialog of a chosen object: the object by its colour, then the keys that pick the
// dialog's item in the object's menu.
struct objekt_fenster {
  const char* klasse;
  QRgb farbe;
  std::vector<unsigned long> tasten;
};

const objekt_fenster objekt_dialoge[] = {
    {fensterklassen::koordinaten.name, rot, {XK_w}},
    {fensterklassen::punktstil.name, rot, {XK_f}},
    {fensterklassen::beschriftung.name, rot, {XK_c}},
    {fensterklassen::linienstil.name, gruen, {XK_f}},
    {fensterklassen::wert.name, gruen, {XK_n}},
    // "&Text" shares its letter with "&transparent": the letter would only mark it.
    {fensterklassen::text.name, gelb, {XK_Down, XK_Return}},
    {fensterklassen::textrahmen.name, gelb, {XK_r}},
};

// The windows the bars open, each as a user opens it: a button of the tool column or the
// tool bar clicked where the program's layout put it (the report it writes for scenarios
// names each by its object name), the menu bar's "&Info", or a right press on the tool
// bar's free end. With the default button, or none where the window has no such text.
enum class weg { knopf, info_menue, freie_leiste };
struct leisten_fenster {
  const char* klasse;
  weg wie;
  const char* knopf;  // the button clicked
  const char* standardknopf;
};

const leisten_fenster leisten_fenster_reihe[] = {
    {fensterklassen::xy_punkt.name, weg::knopf, "punkt_xy_knopf", "zeichnen"},
    {fensterklassen::kalkulo.name, weg::knopf, "rechnen_knopf", "rechnen"},
    // Its close button bears a picture, no text.
    {fensterklassen::info.name, weg::info_menue, nullptr, nullptr},
    {fensterklassen::raster.name, weg::knopf, "raster_knopf", "OK"},
    {fensterklassen::kurven.name, weg::knopf, "kurven_knopf", "zeichnen"},
    {fensterklassen::personalisierung.name, weg::freie_leiste, nullptr, "OK"},
};

// The others, and why this scenario leaves them out: they open from other windows or at
// other moments.
constexpr std::string_view anderswo[] = {
    fensterklassen::haupt.name,                    // the main window itself
    fensterklassen::start.name,                    // the splash, gone once the main window is up
    fensterklassen::hilfe.name,                    // F1 in the main window, below
    fensterklassen::dynamische_berechnungen.name,  // its menu item and button stay disabled
};

// Every window class of the program is opened here or named above: a new one cannot slip
// past.
TEST(alle_fenster, jede_fensterklasse_ist_erfasst) {
  for (const fensterklasse& k : eigene_fensterklassen) {
    const std::string_view name = k.name;
    const bool geoeffnet =
        std::any_of(std::begin(eigene), std::end(eigene),
                    [&](const menue_fenster& m) { return m.klasse == name; }) ||
        std::any_of(std::begin(objekt_dialoge), std::end(objekt_dialoge),
                    [&](const objekt_fenster& o) { return o.klasse == name; }) ||
        std::any_of(std::begin(leisten_fenster_reihe), std::end(leisten_fenster_reihe),
                    [&](const leisten_fenster& l) { return l.klasse == name; }) ||
        name == fensterklassen::autorbild.name || name == fensterklassen::widmungsbild.name ||
        name == fensterklassen::bildausschnitt.name || name == fensterklassen::hinweis.name;
    const bool genannt =
        std::find(std::begin(anderswo), std::end(anderswo), name) != std::end(anderswo);
    EXPECT_TRUE(geoeffnet != genannt) << name;
  }
}

class alle_fenster_szenario : public ::testing::TestWithParam<schirm_fall> {
 protected:
  // Opens a window with `oeffnen`, checks that it lies on the screen whole once the window
  // manager framed it and the program has fitted it, and closes it again; twice. With
  // `knopf`, the first opening also shows that button whole (at the scale `s`).
  void pruefen(bildschirm& b, programm& p, const fenster_info& haupt, const std::string& wer,
               const std::function<void()>& oeffnen, const char* knopf = nullptr, int s = 1) {
    for (const char* mal : {"erstes", "zweites"}) {
      SCOPED_TRACE(wer + ", " + mal + " Mal");
      b.aktivieren(haupt);
      b.warte_bis_aktiv(haupt);
      const fenster_info neu = neues_fenster(b, p, oeffnen);
      ASSERT_NE(neu.titel, haupt.titel) << "the main window came anew instead of a window";
      const bool erstes = std::string(mal) == "erstes";
      const fenster_info f = ganz_auf_dem_schirm(b, neu, wer + "_" + mal, erstes);
      if (knopf && erstes) knopf_ganz(b, f, knopf, s, wer + "_" + mal);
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

// The windows of the bars, twice each, with their default buttons whole at the first
// opening, the info window's pictures, the chooser of a marked region and the notice of a
// region too small; before them, every button of the tool column whole above the status
// bar. A program start of its own per screen.
TEST_P(alle_fenster_szenario, zirko_fenster_der_leisten_liegen_ganz_auf_dem_bildschirm) {
  const schirm_fall& fall = GetParam();
  SCOPED_TRACE(fall.name());
  bildschirm b(standard_frist, fall.groesse);
  heimordner heim;
  const std::filesystem::path bericht = heim.pfad() / "knoepfe.txt";
  std::vector<std::pair<std::string, std::string>> umgebung = fall.umgebung();
  umgebung.emplace_back("ZIRKO_TEST_KNOEPFE", bericht.string());
  programm p(b, "zirko", heim, {}, umgebung);
  const fenster_info haupt =
      zirko_hauptfenster(b, p, fall.skalierung == 1 ? QSize(800, 450) : QSize(1000, 700));
  const std::string vorsilbe = std::to_string(fall.groesse.width()) + "_";
  const std::map<std::string, QRect> knoepfe = zirko_knoepfe(b, bericht, "kurven_knopf");
  ASSERT_TRUE(knoepfe.count("Panel1") && knoepfe.count("Panel2") && knoepfe.count("fuss"));
  const QRect spalte = knoepfe.at("Panel1");
  const QRect leiste = knoepfe.at("Panel2");
  const QRect statusleiste = knoepfe.at("fuss");
  // Each tool's button whole in the column, none under the status bar, also where the
  // window is lower than its least height and the buttons shrink.
  for (const auto& [name, r] : knoepfe) {
    if (name == "Panel1" || !spalte.contains(r.center())) continue;
    EXPECT_TRUE(spalte.contains(r) && !r.intersects(statusleiste))
        << name << " bei " << rechteck(r) << " liegt nicht ganz in der Werkzeugspalte "
        << rechteck(spalte) << " über der Statusleiste bei " << rechteck(statusleiste);
  }
  // The tool bar's free end: right of its last button.
  int letzter = leiste.left();
  for (const auto& [name, r] : knoepfe)
    if (name != "Panel2" && leiste.contains(r)) letzter = std::max(letzter, r.right());
  const QPoint freie_leiste((letzter + leiste.right()) / 2, leiste.center().y());
  ASSERT_LT(letzter + 4, leiste.right()) << "the tool bar has no free end";

  for (const leisten_fenster& l : leisten_fenster_reihe) {
    std::function<void()> oeffnen;
    switch (l.wie) {
      case weg::knopf: {
        ASSERT_TRUE(knoepfe.count(l.knopf)) << l.knopf;
        const QRect k = knoepfe.at(l.knopf);
        EXPECT_TRUE(spalte.contains(k) || leiste.contains(k))
            << l.knopf << " bei " << rechteck(k) << " liegt nicht ganz in seiner Leiste (Spalte "
            << rechteck(spalte) << ", Leiste " << rechteck(leiste) << ")";
        oeffnen = [&b, &haupt, k] { b.klicken(haupt, k.center()); };
        break;
      }
      case weg::info_menue:
        oeffnen = [&b] { b.taste(XK_i, {XK_Alt_L}); };
        break;
      case weg::freie_leiste:
        oeffnen = [&b, &haupt, freie_leiste] { b.klicken(haupt, freie_leiste, 3); };
        break;
    }
    pruefen(b, p, haupt, vorsilbe + l.klasse, oeffnen, l.standardknopf, fall.skalierung);
  }

  // The info window's pictures, each opened twice from one opening of it: the author's by
  // a click on its free margin, the dedication by a right press on its "Autor:" line. A
  // click closes a picture.
  const int s = fall.skalierung;
  b.aktivieren(haupt);
  b.warte_bis_aktiv(haupt);
  b.warte_bis_verarbeitet(haupt);
  fenster_info info = neues_fenster(b, p, [&] { b.taste(XK_i, {XK_Alt_L}); });
  b.warte_bis("das Info-Fenster ist gerahmt", [&] { return b.aktualisiert(info).gerahmt; });
  b.warte_bis_verarbeitet(info);
  info = b.aktualisiert(info);
  QImage info_bild = b.bild(info);
  if (s != 1)
    info_bild =
        info_bild.scaled(info_bild.size() / s, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QRect autor;
  const double treffer = text_treffer(info_bild, QStringLiteral("Autor:"), s, &autor);
  ASSERT_GT(treffer, s == 1 ? 0.7 : 0.5) << "\"Autor:\" ist im Info-Fenster nicht zu sehen";
  const struct {
    const char* klasse;
    QPoint stelle;
    int knopf;
  } bilder[] = {{fensterklassen::autorbild.name, QPoint(2, 2) * s, 1},
                {fensterklassen::widmungsbild.name, autor.center() * s, 3}};
  for (const auto& bild : bilder) {
    for (const char* mal : {"erstes", "zweites"}) {
      const std::string wer = vorsilbe + bild.klasse + "_" + mal;
      SCOPED_TRACE(wer);
      b.warte_bis_aktiv(info);
      b.warte_bis_verarbeitet(info);
      const fenster_info f =
          neues_fenster(b, p, [&] { b.klicken(info, bild.stelle, bild.knopf); });
      const fenster_info g = ganz_auf_dem_schirm(b, f, wer, mal[0] == 'e');
      b.warte_bis_verarbeitet(g);
      b.klicken(g, QPoint(g.client.width() / 2, g.client.height() / 2));
      b.warte_bis_fenster_weg(g);
    }
  }
  b.schliessen_anfordern(info);
  b.warte_bis_fenster_weg(info);

  // The export of a marked region: with its tool-bar button on, a region dragged over the
  // drawing opens the chooser, a click (a region too small) a notice; the mode stays on
  // while neither is answered.
  ASSERT_TRUE(knoepfe.count("bild_export_knopf"));
  b.aktivieren(haupt);
  b.warte_bis_aktiv(haupt);
  b.klicken(haupt, knoepfe.at("bild_export_knopf").center());
  b.warte_bis_verarbeitet(haupt);
  const QPoint ecke(spalte.right() + 60 * s, leiste.bottom() + 60 * s);
  pruefen(
      b, p, haupt, vorsilbe + fensterklassen::bildausschnitt.name,
      [&] { b.ziehen(haupt, ecke, ecke + QPoint(200, 120) * s); }, "speichern", s);
  // The region's corners, a line wider than the chooser's designed size, read whole.
  {
    b.aktivieren(haupt);
    b.warte_bis_aktiv(haupt);
    const fenster_info f = neues_fenster(
        b, p, [&] { b.ziehen(haupt, ecke, ecke + QPoint(200, 120) * s); });
    const fenster_info g =
        ganz_auf_dem_schirm(b, f, vorsilbe + fensterklassen::bildausschnitt.name + "_zeile");
    // The line is bold, the word to match is not: whole, "x_li =" scores 0.67 (0.50 at
    // 200 %), with its first letter cut 0.51 to 0.57 (0.39).
    QImage bild = b.bild(g);
    if (s != 1)
      bild = bild.scaled(bild.size() / s, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double treffer = text_treffer(bild, QStringLiteral("x_li ="), s);
    EXPECT_GT(treffer, s == 1 ? 0.62 : 0.45)
        << "the line of the corners is cut (" << treffer << ")";
    if (HasFailure()) b.bild_speichern(b.bild(), vorsilbe + "TForm95_zeile_geschnitten");
    b.schliessen_anfordern(g);
    b.warte_bis_fenster_weg(g);
  }
  pruefen(
      b, p, haupt, vorsilbe + fensterklassen::hinweis.name,
      [&] { b.klicken(haupt, ecke + QPoint(20, 20) * s); }, "OK", s);
}

// The dialogs of a chosen object, each opened from the object's menu by a right press on it
// (the pointer resting on it first, so that the program has chosen it), with its "OK"
// whole at the first opening. Such a dialog opens beside the pointer as it is when the
// item is picked: the hand moves on while the menu is open, at the first opening to 160
// pixels (at 100 %) above the screen's bottom, where a dialog taller than that with its
// title bar must move up although its window alone would fit, at the second to the
// screen's lower right corner. A program start of its own per screen.
TEST_P(alle_fenster_szenario, zirko_jeder_objektdialog_liegt_ganz_auf_dem_bildschirm) {
  const schirm_fall& fall = GetParam();
  SCOPED_TRACE(fall.name());
  bildschirm b(standard_frist, fall.groesse);
  heimordner heim;
  objekt_szene_ablegen(heim);
  programm p(b, "zirko", heim, {}, fall.umgebung());
  const fenster_info haupt =
      zirko_hauptfenster(b, p, fall.skalierung == 1 ? QSize(800, 450) : QSize(1000, 700));
  const std::string vorsilbe = std::to_string(fall.groesse.width()) + "_";
  b.warte_bis("die Szene ist gezeichnet", [&] {
    const QImage bild = b.bild(haupt);
    const int s = fall.skalierung;
    return mitte_der_farbe(bild, rot, s) && mitte_der_farbe(bild, gruen, s) &&
           mitte_der_farbe(bild, gelb, s);
  });
  b.bild_speichern(b.bild(haupt), vorsilbe + "objekte");

  const QSize schirm = fall.groesse;
  const QPoint zeiger_danach[] = {{schirm.width() / 2, schirm.height() - 160 * fall.skalierung},
                                  {schirm.width() - 1, schirm.height() - 1}};
  for (const objekt_fenster& d : objekt_dialoge) {
    int mal = 0;
    pruefen(
        b, p, haupt, vorsilbe + d.klasse,
        [&] {
          const std::optional<QPoint> stelle =
              mitte_der_farbe(b.bild(haupt), d.farbe, fall.skalierung);
          ASSERT_TRUE(stelle) << "das Objekt ist nicht zu sehen";
          zeigen_auf(b, haupt, *stelle, fall.skalierung);
          // The menu opens beside the pointer, to its lower right or, near the screen's
          // edge, before it.
          const QRect um_den_zeiger =
              QRect(*stelle - QPoint(250, 250) * fall.skalierung,
                    QSize(500, 500) * fall.skalierung) &
              QRect(QPoint(0, 0), haupt.client.size());
          const QImage vorher = b.bild(haupt);
          b.klicken(haupt, *stelle, 3);
          b.warte_bis_bild_anders(haupt, um_den_zeiger, vorher, standard_frist,
                                  "das Menü des Objekts ist offen");
          b.zeiger_bewegen(zeiger_danach[mal++ % 2]);
          for (const unsigned long t : d.tasten) b.taste(t);
        },
        "OK", fall.skalierung);
  }
}

// "Punktkoordinaten" opened from the point list by a double click on the panel's
// "Koordinaten:" of a chosen row: it opens beside the pointer, so the list is moved first
// to put that caption low and right on the screen, where the dialog with its frame (wider
// and, at 100 %, higher than a small box) no longer fits beside the pointer. Its frame and
// its "OK" lie on the screen, at both openings.
TEST_P(alle_fenster_szenario, zirko_koordinaten_aus_der_punktliste_liegen_ganz_auf_dem_bildschirm) {
  const schirm_fall& fall = GetParam();
  SCOPED_TRACE(fall.name());
  const int s = fall.skalierung;
  bildschirm b(standard_frist, fall.groesse);
  heimordner heim;
  objekt_szene_ablegen(heim);
  programm p(b, "zirko", heim, {}, fall.umgebung());
  const fenster_info haupt =
      zirko_hauptfenster(b, p, s == 1 ? QSize(800, 450) : QSize(1000, 700));
  b.warte_bis("die Szene ist gezeichnet",
              [&] { return mitte_der_farbe(b.bild(haupt), rot, s).has_value(); });
  b.taste(XK_b, {XK_Alt_L});
  b.taste(XK_p);
  fenster_info liste = p.warte_auf_fenster("Punkte bearbeiten");
  b.warte_bis("die Punktliste ist gerahmt", [&] { return b.aktualisiert(liste).gerahmt; });
  b.warte_bis_verarbeitet(liste);
  liste = b.aktualisiert(liste);

  // Where the list window shows a text, in its client area.
  const auto stelle_von = [&](const char* wort) {
    QImage bild = b.bild(liste);
    if (s != 1) bild = bild.scaled(bild.size() / s, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QRect box;
    const double treffer = text_treffer(bild, QString::fromUtf8(wort), s, &box);
    EXPECT_GT(treffer, s == 1 ? 0.7 : 0.5) << "\"" << wort << "\" ist nicht zu sehen";
    return QRect(box.topLeft() * s, box.size() * s);
  };
  const QPoint zeile = stelle_von("P01").center();
  const QPoint koordinaten = stelle_von("Koordinaten:").center();

  // The caption 235 and 101 pixels (at 100 %) from the screen's right and bottom edges.
  const QPoint ziel(fall.groesse.width() - 235 * s, fall.groesse.height() - 101 * s);
  const QPoint verschiebung = ziel - (liste.client.topLeft() + koordinaten);
  const QPoint client_ziel = liste.client.topLeft() + verschiebung;
  b.verschieben_anfordern(liste, liste.rahmen.topLeft() + verschiebung);
  b.warte_bis("die Punktliste liegt unten rechts",
              [&] { return b.aktualisiert(liste).client.topLeft() == client_ziel; });
  b.warte_bis_verarbeitet(liste);
  liste = b.aktualisiert(liste);
  b.bild_speichern(b.bild(), std::to_string(fall.groesse.width()) + "_punktliste_unten_rechts");

  pruefen(
      b, p, liste, std::to_string(fall.groesse.width()) + "_TForm10_aus_der_Punktliste",
      [&] {
        // The row chosen first: the double click acts on the chosen row.
        b.klicken(liste, zeile);
        b.doppelklicken(liste, koordinaten);
      },
      "OK", s);
}

INSTANTIATE_TEST_SUITE_P(schirme, alle_fenster_szenario, ::testing::ValuesIn(schirme),
                         [](const ::testing::TestParamInfo<schirm_fall>& i) {
                           return i.param.kennung();
                         });

}  // namespace
