#include "geometry/dialogs/implizite_kurve_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <string>
#include <vector>

#include "common/kern/hinweis.h"
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/objects/konstruktion.h"
#include "platform/gui/dialog_antworten.h"
#include "platform/gui/meldungsbox.h"
#include "platform/kern/text_1252.h"
#include "platform/kern/warten.h"
#include "tests/geometry/objects/konstruktion_hilfen.h"

namespace zirko {
namespace {

class Kurvenfenster : public test::Konstruktion {
 protected:
  void SetUp() override {
    test::Konstruktion::SetUp();
    standardwerte(bildschirm_mass{});
    warten_zeitfaktor_setzen(0.01);
    wirt.knopf_zeigen = [this](bool unten) { knopf_unten = unten; };
    wirt.neuzeichnen = [this] { ++neuzeichnungen; };
    wirt.rueck_knopf_ein = [this] { ++rueck_freigaben; };
    wirt.fuss_anzeige = [this](std::string_view t) { status.emplace_back(t); };
    wirt.ok_anzeige = [this] { status.emplace_back("ok"); };
    f = std::make_unique<TForm33>(nullptr, wirt);
    f->aktiv();
  }
  void TearDown() override {
    f.reset();
    warten_zeitfaktor_setzen(1);
    test::Konstruktion::TearDown();
  }
  void grenzen(const char* von, const char* bis) {
    f->s_von->setText(QString::fromLatin1(von));
    f->s_bis->setText(QString::fromLatin1(bis));
  }
  const std::vector<std::unique_ptr<TKurve>>& kurven() { return konstruktion().kurven_liste; }

  kurven_wirt wirt;
  std::unique_ptr<TForm33> f;
  bool knopf_unten = false;
  int neuzeichnungen = 0;
  int rueck_freigaben = 0;
  std::vector<std::string> status;
};

TEST_F(Kurvenfenster, ZeichnenErzeugtEineAbgetasteteKurve) {
  EXPECT_TRUE(knopf_unten);
  EXPECT_EQ(nach_1252(f->s_term->currentText()), einstellungen().kurventerm);
  f->s_term->setEditText("x^2+y^2-4");
  grenzen("-10", "10");
  ASSERT_TRUE(f->kurve_berechnen());
  ASSERT_EQ(kurven().size(), 1u);
  const TKurve& k = *kurven()[0];
  EXPECT_EQ(k.name(), "K01");
  EXPECT_EQ(k.kurvenart(), 30);
  EXPECT_DOUBLE_EQ(k.schrittweite(), 20.0 / 601);
  EXPECT_EQ(k.term(), "x^2+y^2-4");
  EXPECT_GT(k.anzahl(), 1);  // sampled
  EXPECT_EQ(konstruktion().aktionsliste, std::vector<std::int32_t>{30});
  EXPECT_EQ(f->s_term->count(), 1);
  EXPECT_EQ(status, (std::vector<std::string>{"Augenblick bitte ...", "ok"}));
  EXPECT_EQ(neuzeichnungen, 1);
  EXPECT_EQ(rueck_freigaben, 1);

  // The history takes every press, duplicates and refused ones included.
  grenzen("1", "0");
  EXPECT_FALSE(f->kurve_berechnen());
  EXPECT_EQ(f->s_term->count(), 2);
  EXPECT_EQ(f->s_term->itemText(1), "x^2+y^2-4");
}

// A term longer than the field shows its start without the focus: the one the dialog
// brings back when it is activated and one typed and left.
TEST_F(Kurvenfenster, EinLangerTermZeigtOhneFokusSeinenAnfang) {
  const std::string term = "x^2+y^2-" + std::string(60, '1') + "-ende";
  einstellungen().kurventerm = term;
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  f->activateWindow();
  f->s_von->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return f->s_von->hasFocus(); }));
  f->aktiv();
  EXPECT_EQ(nach_1252(f->s_term->currentText()), term);
  EXPECT_EQ(f->s_term->lineEdit()->cursorPosition(), 0) << "brought back";
  f->s_term->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return f->s_term->hasFocus(); }));
  f->s_term->lineEdit()->end(false);
  QTest::keyClicks(f->s_term, "2");
  f->s_von->setFocus();
  EXPECT_EQ(f->s_term->lineEdit()->cursorPosition(), 0) << "left after typing";
}

TEST_F(Kurvenfenster, FalscheGrenzen) {
  f->show();
  struct fall {
    const char *von, *bis;
    bool fokus_bis;
  };
  const fall faelle[] = {
      {"3", "3", true},  // equal bounds: a curve without width
      {"3", "2", true},  {"1600", "2", false}, {"", "2", false}, {"-2", "1500.5", true},
  };
  std::size_t piep = 0;
  for (const fall& z : faelle) {
    grenzen(z.von, z.bis);
    EXPECT_FALSE(f->kurve_berechnen()) << z.von << " " << z.bis;
    EXPECT_EQ(pieptoene(), ++piep);
    EXPECT_EQ(f->focusWidget(), z.fokus_bis ? f->s_bis : f->s_von) << z.von << " " << z.bis;
  }
  EXPECT_TRUE(kurven().empty());
  EXPECT_EQ(neuzeichnungen, 0);
}

TEST_F(Kurvenfenster, ZeichenfilterDerGrenzen) {
  f->show();
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
  f->s_von->setFocus();
  f->s_von->clear();
  QTest::keyClicks(f->s_von, "a2,5x");
  EXPECT_EQ(nach_1252(f->s_von->text()), "2.5");
}

// Each curve takes the colour that was current when it was made; the next one is drawn
// only afterwards.
TEST_F(Kurvenfenster, FarbenDerKurven) {
  TKurvenVorgaben& v = einstellungen().kurven_vorgaben;
  v.autofarbe = true;
  v.farbe = 0x010203;
  f->aktiv();
  f->s_term->setEditText("x-y");
  grenzen("-1", "1");
  ASSERT_TRUE(f->kurve_berechnen());
  const farbwert zweite = v.farbe;
  ASSERT_TRUE(f->kurve_berechnen());
  EXPECT_EQ(kurven()[0]->farbe(), 0x010203u);
  EXPECT_EQ(kurven()[1]->farbe(), zweite);
  EXPECT_EQ(kurven()[1]->name(), "K02");

  f->af_knopf->click();
  EXPECT_FALSE(v.autofarbe);
  dialog_antworten::skript antworten;
  antworten.farbe_waehlen(0xFF0000);
  f->Farbe_setzen();
  ASSERT_TRUE(f->kurve_berechnen());
  EXPECT_EQ(kurven()[2]->farbe(), 0xFF0000u);
  EXPECT_EQ(v.farbe, 0xFF0000u);  // the standard colour again
}

// A term that cannot be drawn makes no curve; the notice names the place in the term as
// typed, and the focus goes back to the term.
TEST_F(Kurvenfenster, TermMitFehlerWirdAbgelehnt) {
  f->show();
  struct fall {
    const char* term;
    const char* meldung;
  } faelle[] = {
      {"", "Der Kurventerm ist leer."},
      {"   ", "Der Kurventerm ist leer."},
      {"x+*y", "Fehler im Funktionsterm an Position 3"},
      {"X + * Y", "Fehler im Funktionsterm an Position 5"},
      {"?", "Fehler im Funktionsterm an Position 1"},
      {"x*x+y*y+", "Fehler im Funktionsterm an Position 9"},
  };
  grenzen("-1", "1");
  for (const fall& c : faelle) {
    SCOPED_TRACE(c.term);
    hinweis_aufnahme meldungen;
    f->s_term->setEditText(QString::fromLatin1(c.term));
    f->ok_knopf->setFocus();
    EXPECT_FALSE(f->kurve_berechnen());
    ASSERT_EQ(meldungen.protokoll.size(), 1u);
    EXPECT_EQ(meldungen.protokoll[0].zeile_1, c.meldung);
    EXPECT_EQ(meldungen.protokoll[0].caption, "Auswertefehler");
    EXPECT_EQ(f->focusWidget(), f->s_term);
  }
  EXPECT_TRUE(kurven().empty());
  EXPECT_TRUE(konstruktion().aktionsliste.empty());
  EXPECT_EQ(neuzeichnungen, 0);
}

TEST_F(Kurvenfenster, EingabenSichern) {
  std::vector<std::pair<std::string, bool>> haken;
  wirt.menue_haken = [&](std::string_view n, bool an) { haken.emplace_back(n, an); };
  f->wirt_setzen(wirt);
  einstellungen().kurve_von_x = -7;
  f->show();  // fills the fields from the settings; the user then types
  f->s_term->setEditText(QString(100, QChar('x')));
  grenzen("-", "2.5");  // "-" is no number: the bound keeps its value
  f->ls_breite->setValue(4);
  f->kuna_knopf->setChecked(true);
  f->close();
  EXPECT_FALSE(knopf_unten);
  const einstellungen_zustand& e = einstellungen();
  EXPECT_EQ(e.kurventerm, std::string(100, 'x'));
  EXPECT_EQ(e.kurve_von_x, -7);
  EXPECT_EQ(e.kurve_bis_x, 2.5);
  EXPECT_EQ(e.kurven_vorgaben.breite, 4);
  EXPECT_TRUE(e.kurven_vorgaben.beschriftung_sichtbar);
  ASSERT_FALSE(haken.empty());
  EXPECT_EQ(haken.back(), (std::pair<std::string, bool>{"kuna_ausgeben", true}));
  EXPECT_EQ(f->s_term->count(), 0);  // closing by the main window adds no history
}

// The term is never cut, for a cut term draws another curve: typing stops at 100
// characters, a longer text (a paste, an entry set) is refused whole with one beep and
// one message box, and "zeichnen" draws the term the field shows.
TEST_F(Kurvenfenster, EinZuLangerTermWirdGanzAbgelehnt) {
  meldungsbox_aufnahme boxen;
  f->show();
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
  f->s_term->setEditText("x^2+y^2-4");
  f->s_term->setFocus();
  QString lang = "x^2+y^2-4";
  while (lang.size() < 160) lang += "+0*x";
  QGuiApplication::clipboard()->setText(lang);
  f->s_term->lineEdit()->selectAll();
  QTest::keyClick(f->s_term, Qt::Key_V, Qt::ControlModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !boxen.protokoll.empty(); }));
  QCoreApplication::processEvents();
  EXPECT_EQ(f->s_term->currentText(), "x^2+y^2-4");
  EXPECT_EQ(pieptoene(), 1u);
  ASSERT_EQ(boxen.protokoll.size(), 1u);
  EXPECT_EQ(boxen.protokoll[0].caption, "Term zu lang");

  grenzen("-10", "10");
  ASSERT_TRUE(f->kurve_berechnen());
  ASSERT_EQ(kurven().size(), 1u);
  EXPECT_EQ(kurven()[0]->term(), "x^2+y^2-4");

  f->s_term->lineEdit()->selectAll();
  QTest::keyClicks(f->s_term, QString(105, QChar('y')));
  QCoreApplication::processEvents();
  EXPECT_EQ(f->s_term->currentText(), QString(100, QChar('y')));
  EXPECT_EQ(boxen.protokoll.size(), 1u);
}

}  // namespace
}  // namespace zirko
