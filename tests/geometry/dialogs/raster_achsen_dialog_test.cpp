#include "geometry/dialogs/raster_achsen_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "common/kern/hinweis.h"
#include "geometry/einstellungen/einstellungen.h"
#include "platform/gui/bildschirm.h"
#include "platform/gui/dialog_antworten.h"
#include "platform/kern/klang.h"
#include "platform/kern/text_1252.h"
#include "platform/kern/warten.h"

namespace zirko {
namespace {

class Rasterfenster : public ::testing::Test {
 protected:
  void SetUp() override {
    startwerte_setzen();
    standardwerte(bildschirm_mass{});
    warten_zeitfaktor_setzen(0.01);
    bildschirm_groesse_setzen(QSize(1280, 800));
    klang::senke_setzen(&toene);
    wirt.knopf_zeigen = [this](bool unten) { knopf_unten = unten; };
    wirt.neuzeichnen = [this] { ++neuzeichnungen; };
    wirt.schirm_groesse = [] { return QSize(164, 100); };
    f = std::make_unique<TForm11>(nullptr, wirt);
  }
  void TearDown() override {
    f.reset();
    klang::senke_setzen(nullptr);
    bildschirm_groesse_setzen(std::nullopt);
    warten_zeitfaktor_setzen(1);
  }

  // Shown and active, with the fields loaded from the settings.
  void zeigen() {
    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    f->aktiv();
  }
  void setze(QLineEdit* feld, const char* text) { feld->setText(QString::fromLatin1(text)); }
  std::string text(QLineEdit* feld) { return nach_1252(feld->text()); }

  einstellungen_zustand& e = einstellungen();
  raster_fenster_wirt wirt;
  std::unique_ptr<TForm11> f;
  bool knopf_unten = false;
  int neuzeichnungen = 0;
  klang::aufnahme toene;
};

// Ranges by f = 100 / p, spacings by a whole number or its inverse.
TEST_F(Rasterfenster, VariablerZoom) {
  struct fall {
    const char* prozent;
    double bereich, abstand;
  };
  const fall faelle[] = {{"50", 2, 2}, {"40", 2.5, 2}, {"150", 2.0 / 3, 1}, {"300", 1.0 / 3, 1.0 / 3}};
  for (const fall& z : faelle) {
    e.welt_xmin = -3;
    e.welt_xmax = 3;
    e.welt_ymin = -2;
    e.welt_ymax = 2;
    e.rasterabstand_x = e.rasterabstand_y = 0.5;
    f->aktiv();
    f->zoomfaktor_modus();
    setze(f->s_zoom_faktor, z.prozent);
    f->ueber_knopfClick();
    EXPECT_NEAR(e.welt_xmax, 3 * z.bereich, 1e-3) << z.prozent;
    EXPECT_NEAR(e.welt_ymin, -2 * z.bereich, 1e-3) << z.prozent;
    EXPECT_NEAR(e.rasterabstand_x, 0.5 * z.abstand, 1e-3) << z.prozent;
    EXPECT_NEAR(e.rasterabstand_y, 0.5 * z.abstand, 1e-3) << z.prozent;
  }
  EXPECT_EQ(neuzeichnungen, 4);

  // Below 10 % the take-over uses 10 %; a click into the group puts 100 there.
  f->aktiv();
  setze(f->s_zoom_faktor, "5");
  f->ueber_knopfClick();
  EXPECT_EQ(text(f->s_zoom_faktor), "10");
  f->von_bis_modus();
  setze(f->s_zoom_faktor, "5");
  f->show();
  QTest::mouseClick(f->zoom_gruppe, Qt::LeftButton, {}, QPoint(4, 4));
  EXPECT_TRUE(f->zoom_modus());
  EXPECT_EQ(text(f->s_zoom_faktor), "100");
  EXPECT_FALSE(f->xu->isEnabled());

  // A right press that a button of the group "x-Achse" passes on is no click into the
  // group; a click into its greyed field is.
  QTest::mouseClick(f->x_zoom_1_knopf, Qt::RightButton);
  EXPECT_TRUE(f->zoom_modus());
  QTest::mouseClick(f->xu, Qt::LeftButton);
  EXPECT_FALSE(f->zoom_modus());
}

TEST_F(Rasterfenster, FalscheEingabeMitOkBehaeltDieAnsicht) {
  hinweis_aufnahme meldungen({hinweis_ja});
  f->aktiv();
  setze(f->xu, "2");
  setze(f->xo, "2.00005");
  f->ueber_knopfClick();
  ASSERT_EQ(meldungen.protokoll.size(), 1u);
  const hinweis_anfrage& m = meldungen.protokoll[0];
  EXPECT_EQ(m.zeile_2, "Fehlerhafte Skalenwerte oder Raster zu dicht!");
  EXPECT_EQ(m.caption, "Achtung");
  EXPECT_EQ(m.symbol_art, 4);
  EXPECT_TRUE(m.klang);
  EXPECT_EQ(e.welt_xmin, -8.2);  // no window without width reaches the settings
  EXPECT_EQ(e.welt_xmax, 8.2);
  EXPECT_EQ(neuzeichnungen, 0);
}

TEST_F(Rasterfenster, NeinStelltDieSicherungWiederHerUndSchliesst) {
  zeigen();
  hinweis_aufnahme meldungen({hinweis_nein});
  setze(f->horraster, "0.5");  // passes and is stored before the verdict
  setze(f->yo, "abc");
  f->ueber_knopfClick();
  EXPECT_EQ(meldungen.protokoll.size(), 1u);
  EXPECT_EQ(e.rasterabstand_x, 1);
  EXPECT_EQ(text(f->horraster), "1");
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(neuzeichnungen, 0);
}

TEST_F(Rasterfenster, NeuzeichnenNurNachAenderung) {
  f->aktiv();
  f->ueber_knopfClick();
  EXPECT_EQ(neuzeichnungen, 0);
  setze(f->yo, "6");
  f->ueber_knopfClick();
  EXPECT_EQ(neuzeichnungen, 1);
  EXPECT_EQ(e.welt_ymax, 6);
  f->ueber_knopfClick();  // the take-over took a new backup
  EXPECT_EQ(neuzeichnungen, 1);
}

TEST_F(Rasterfenster, AutomatischeAchsen) {
  f->FormShow();
  EXPECT_DOUBLE_EQ(f->bildverhaeltnis(), 1.64);
  EXPECT_EQ(e.bildschirm_breite, 1280);
  EXPECT_NE(f->automatik_gruppe->toolTip().indexOf("(1280 x 800)"), -1);
  f->aktiv();
  f->y_knopfClick();
  EXPECT_EQ(text(f->yu), "-5");
  EXPECT_EQ(text(f->yo), "5");
  EXPECT_EQ(text(f->horraster), "1");
  EXPECT_EQ(text(f->vertraster), "1");

  // No height to scale: the backup comes back, nothing becomes NaN.
  setze(f->yu, "3");
  setze(f->yo, "3");
  setze(f->xu, "-1");
  f->x_knopfClick();
  EXPECT_EQ(e.welt_xmin, -8.2);
  EXPECT_EQ(e.welt_ymin, -5);
  EXPECT_EQ(text(f->xu), "-8.2");
  EXPECT_TRUE(std::isfinite(e.welt_xmax));
}

TEST_F(Rasterfenster, Tasten) {
  zeigen();
  f->xu->setFocus();
  setze(f->xu, "");
  QTest::keyClicks(f->xu, "-4,5x");  // the comma becomes a point, the letter is dropped
  EXPECT_EQ(text(f->xu), "-4.5");
  QTest::keyClick(f->xu, Qt::Key_Return);
  EXPECT_EQ(e.welt_xmin, -4.5);
  EXPECT_FALSE(f->isVisible());
  EXPECT_FALSE(knopf_unten);

  zeigen();
  setze(f->xu, "");
  QTest::keyClicks(f->xu, "-1234.5678");  // at most 8 typed characters
  EXPECT_EQ(text(f->xu), "-1234.56");
  QTest::keyClick(f->xu, Qt::Key_Escape);
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(e.welt_xmin, -4.5);
  EXPECT_EQ(neuzeichnungen, 1);
}

TEST_F(Rasterfenster, StandardwerteUebernehmen) {
  e.welt_xmin_standard = -2;
  e.welt_xmax_standard = 2;
  e.raster_sichtbar_standard = false;
  f->aktiv();
  f->std_koord();
  EXPECT_EQ(e.welt_xmin, -2);
  EXPECT_FALSE(e.raster_sichtbar);
  EXPECT_TRUE(f->rasteraus->isChecked());
  EXPECT_EQ(neuzeichnungen, 1);

  // Setting a standard: a window without width is refused with a beep.
  setze(f->xu, "1");
  setze(f->xo, "1");
  f->x_std_setzen();
  EXPECT_EQ(e.welt_xmin_standard, -2);
  EXPECT_EQ(toene.protokoll.size(), 1u);
  hinweis_aufnahme meldungen;
  setze(f->yu, "-1000");
  setze(f->yo, "1000");
  f->y_std_setzen();
  ASSERT_EQ(meldungen.protokoll.size(), 1u);
  EXPECT_EQ(meldungen.protokoll[0].zeile_2, "Der Darstellungsbereich in y-Richtung ist zu gro\xDF!");
  setze(f->horraster, "0");
  f->xrasterstd_knopfClick();
  EXPECT_EQ(text(f->horraster), "1.0");
}

// The colours are stored at once and not drawn until the next redraw.
TEST_F(Rasterfenster, Farben) {
  dialog_antworten::skript antworten;
  antworten.farbe_waehlen(0x123456).farbe_abbrechen();
  f->rfarbe_setzen();
  f->hfarbe_setzen();
  EXPECT_EQ(e.rasterfarbe, 0x123456u);
  EXPECT_EQ(e.bild_hintergrundfarbe, 0xFFFFFFu);
  EXPECT_EQ(antworten.farb_fragen, (std::vector<std::uint32_t>{0xC0C0C0u, 0xFFFFFFu}));
  EXPECT_EQ(neuzeichnungen, 0);
}

TEST_F(Rasterfenster, FesteZoomknoepfe) {
  struct fall {
    const char *xu, *xo;
    void (TForm11::*knopf)();
    std::string zeile_2, zeile_3;
  };
  const std::vector<fall> faelle = {
      {"0", "0.015", &TForm11::zoom_1, "Eine weitere Vergr\xF6\xDF" "erung ist nicht mehr m\xF6glich!", ""},
      {"-1000", "1000", &TForm11::zoom_2, "Eine weitere Verkleinerung ist nicht mehr m\xF6glich!", ""},
      {"-1000", "1000", &TForm11::zoom_2_x, "Eine weitere Verkleinerung in x-Richtung",
       "ist nicht mehr m\xF6glich!"},
  };
  for (const fall& z : faelle) {
    hinweis_aufnahme meldungen;
    f->aktiv();
    setze(f->xu, z.xu);
    setze(f->xo, z.xo);
    (f.get()->*z.knopf)();
    ASSERT_EQ(meldungen.protokoll.size(), 1u);
    EXPECT_EQ(meldungen.protokoll[0].zeile_2, z.zeile_2);
    EXPECT_EQ(meldungen.protokoll[0].zeile_3, z.zeile_3);
    EXPECT_EQ(meldungen.protokoll[0].caption, "Hinweis");
    EXPECT_FALSE(meldungen.protokoll[0].klang);
    EXPECT_EQ(text(f->xo), z.xo);
  }
  EXPECT_EQ(neuzeichnungen, 0);

  // "&G" on the standard view halves everything and takes it over.
  f->aktiv();
  f->zoom_1();
  EXPECT_DOUBLE_EQ(e.welt_xmax, 4.1);
  EXPECT_DOUBLE_EQ(e.rasterabstand_y, 0.5);
  EXPECT_EQ(neuzeichnungen, 1);
}

// The window is left for its message and comes back afterwards, so the message's answer
// finds the button up, and the fields show the settings state again.
TEST_F(Rasterfenster, MeldungDeaktiviertUndAktiviert) {
  zeigen();
  EXPECT_TRUE(knopf_unten);
  std::vector<bool> knopf_bei_meldung;
  hinweis_ziel_setzen([&](const hinweis_anfrage&) {
    knopf_bei_meldung.push_back(knopf_unten);
    return hinweis_ja;
  });
  setze(f->vertraster, "0.25");
  setze(f->yo, "x");
  f->ueber_knopfClick();
  hinweis_ziel_setzen({});
  EXPECT_EQ(knopf_bei_meldung, std::vector<bool>{false});
  EXPECT_TRUE(knopf_unten);
  EXPECT_EQ(e.rasterabstand_y, 0.25);
  EXPECT_EQ(f->werte_sicherung().rasterabstand_y, 0.25);
  EXPECT_EQ(text(f->yo), "5");
  EXPECT_TRUE(f->isVisible());
}

}  // namespace
}  // namespace zirko
