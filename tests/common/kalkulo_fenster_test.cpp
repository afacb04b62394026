#include "common/gui/kalkulo_fenster.h"
#include "common/kern/term.h"
#include "layout_pruefung.h"
#include "platform/gui/form_aktivierung.h"
#include "platform/kern/klang.h"
#include "platform/gui/meldungsbox.h"
#include "platform/gui/modern_knopf.h"
#include "platform/kern/warten.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using common::TKalkulo;

// A host as the programs wire it: its kept term, its calculator button, its help.
struct test_wirt {
  std::string rechner_term = "(1/4)\xB2";
  std::vector<std::string> gespeichert;
  int freigegeben = 0;
  int hilfe = 0;
  int verschoben = 0;

  common::kalkulo_wirt hooks(bool mit_hilfe = true) {
    common::kalkulo_wirt w;
    w.term_lesen = [this] { return rechner_term; };
    w.term_speichern = [this](const std::string& t) {
      rechner_term = t;
      gespeichert.push_back(t);
    };
    w.knopf_freigeben = [this] { ++freigegeben; };
    if (mit_hilfe) w.hilfe = [this] { ++hilfe; };
    w.verschoben = [this] { ++verschoben; };
    return w;
  }
};

// Shows the window and waits until it has the focus. (A tool window counts as active
// already while its parent is, so QTest::qWaitForWindowActive would not wait.)
void aktivieren(QWidget& w) {
  if (!w.isVisible()) w.show();
  w.activateWindow();
  EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == w.windowHandle(); }));
  QTest::qWait(0);
}

class Kalkulo : public ::testing::Test {
 protected:
  void SetUp() override {
    warten_zeitfaktor_setzen(0.01);
    klang::senke_setzen(&toene);
    bogenmass = true;
  }
  void TearDown() override {
    klang::senke_setzen(nullptr);
    warten_zeitfaktor_setzen(1.0);
    bogenmass = true;
  }

  // A window of the variant over a main window, shown and active.
  std::unique_ptr<TKalkulo> fenster(common::kalkulo_variante v = common::kalkulo_geometrie(),
                                    bool mit_hilfe = true) {
    auto k = std::make_unique<TKalkulo>(&haupt, std::move(v), wirt.hooks(mit_hilfe));
    aktivieren(*k);
    return k;
  }

  // Types the term and evaluates it as the user does.
  static std::string rechnen(TKalkulo& k, const std::string& term) {
    k.term_setzen(term);
    k.berechnen();
    return k.ergebnis();
  }

  std::size_t pieptoene() const {
    std::size_t n = 0;
    for (const auto& e : toene.protokoll) n += e.was == klang::aufnahme::art::piep;
    return n;
  }

  QWidget haupt;
  test_wirt wirt;
  klang::aufnahme toene;
  // Every message box is recorded; a test that needs the real one resets it.
  std::optional<meldungsbox_aufnahme> boxen{std::in_place};
};


// Another application takes the focus, or gives it back. The offscreen platform has no
// other applications; this is the signal Qt sends on X11.
void fremde_anwendung_nimmt_fokus() { emit qGuiApp->focusWindowChanged(nullptr); }
void fokus_kommt_zurueck(QWidget& w) { emit qGuiApp->focusWindowChanged(w.windowHandle()); }

QString q(const char* cp1252) { return QString::fromLatin1(cp1252); }

// Types the text key by key (QTest::keyClicks knows only ASCII).
void tippen(QWidget* w, const QString& text) {
  for (QChar c : text)
    QTest::sendKeyEvent(QTest::Click, w, static_cast<Qt::Key>(c.toUpper().unicode()),
                        QString(c), Qt::NoModifier);
}

TEST_F(Kalkulo, ControlsFollowTheTable) {
  TKalkulo k(&haupt, common::kalkulo_geometrie());
  EXPECT_EQ(k.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_TRUE(k.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(k.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(k.isModal());
  EXPECT_EQ(k.parentWidget(), &haupt);
  EXPECT_EQ(k.size(), QSize(450, 115));
  EXPECT_EQ(k.windowTitle(), "Kalkulo");
  EXPECT_EQ(k.toolTip(), "algebraischer Termbewerter (Kalkulo XL)  ");

  struct platz {
    QWidget* w;
    QRect r;
  };
  const platz plaetze[] = {
      {k.s_term, {12, 20, 377, 21}},        {k.s_ergebnis, {110, 48, 279, 25}},
      {k.plus_knopf, {404, 5, 40, 18}},     {k.minus_knopf, {404, 24, 40, 18}},
      {k.rcl_knopf, {404, 43, 40, 18}},     {k.clr_knopf, {404, 62, 40, 18}},
      {k.abbruch_knopf, {287, 86, 79, 25}}, {k.ok_knopf, {366, 86, 79, 25}},
      {k.Bevel1, {4, 4, 393, 77}},
  };
  for (const auto& p : plaetze) {
    SCOPED_TRACE(p.w->metaObject()->className());
    EXPECT_EQ(p.w->geometry(), p.r);
  }
  EXPECT_EQ(k.Label1->pos(), QPoint(12, 6));
  EXPECT_EQ(k.Label4->pos(), QPoint(16, 54));
  EXPECT_EQ(k.s_name->pos(), QPoint(12, 92));
  // The label before the result stays clear of the panel whatever the font.
  EXPECT_LT(k.Label4->geometry().right(), k.s_ergebnis->x());

  EXPECT_EQ(k.Label1->text(), "Eingabe-Ausdruck:");
  EXPECT_EQ(k.Label4->text(), "Ergebnis/Speicher:");
  EXPECT_EQ(k.plus_knopf->text(), "M+");
  EXPECT_EQ(k.minus_knopf->text(), "M-");
  EXPECT_EQ(k.rcl_knopf->text(), "RCL");
  EXPECT_EQ(k.clr_knopf->text(), "CLR");
  EXPECT_EQ(k.abbruch_knopf->text(), q("schli&e\xDF" "en"));
  EXPECT_EQ(k.ok_knopf->text(), "&rechnen");
  EXPECT_EQ(k.s_name->text(), q("Winkel im Bogenma\xDF"));

  EXPECT_EQ(k.Label1->toolTip(), "algebraischer Ausdruck, der berechnet werden soll");
  EXPECT_EQ(k.Label4->toolTip(), "Rechenergebnis");
  EXPECT_EQ(k.abbruch_knopf->toolTip(), q("Fenster schlie\xDF" "en"));
  EXPECT_EQ(k.ok_knopf->toolTip(), "Eingabe-Ausdruck berechnen");
  EXPECT_EQ(k.s_name->toolTip(), "linke Maustaste zum Umschalten");

  EXPECT_EQ(k.plus_knopf->palette().color(QPalette::ButtonText), QColor(0, 128, 0));
  EXPECT_EQ(k.Label1->palette().color(QPalette::WindowText), QColor(0, 0, 128));
  EXPECT_EQ(k.s_name->palette().color(QPalette::WindowText), QColor(128, 128, 128));
  ASSERT_NE(k.s_term_verlauf, nullptr);
  EXPECT_EQ(k.s_term, k.s_term_verlauf);
  EXPECT_TRUE(k.s_term_verlauf->isEditable());
  EXPECT_EQ(k.rechner_speicher(), "0,0");
}

TEST_F(Kalkulo, VariantsDifferAsTheTableSays) {
  struct fall {
    common::kalkulo_variante v;
    const char *caption, *eingabe, *ergebnis, *rechnen, *hinweis;
    bool verlauf;
  };
  const fall faelle[] = {
      {common::kalkulo_geometrie(), "Kalkulo", "Eingabe-Ausdruck:", "Ergebnis/Speicher:",
       "&rechnen", "algebraischer Termbewerter (Kalkulo XL)  ", true},
      {common::kalkulo_kfx(), "Kalkulo", "Eingabe-Ausdruck:", "Ergebnis/Speicher:", "&rechnen",
       "algebraischer Termbewerter/Kalkulo", false},
      {common::kalkulo_kfxminis(), "KALKULO", "EINGABE:", "ERGEBNIS/SPEICHER:", "=",
       "algebraischer Termbewerter/Kalkulo", false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.caption + std::string(" ") + f.rechnen);
    TKalkulo k(&haupt, f.v);
    EXPECT_EQ(k.windowTitle(), f.caption);
    EXPECT_EQ(k.Label1->text(), f.eingabe);
    EXPECT_EQ(k.Label4->text(), f.ergebnis);
    EXPECT_EQ(k.ok_knopf->text(), f.rechnen);
    EXPECT_EQ(k.toolTip(), f.hinweis);
    EXPECT_LT(k.Label4->geometry().right(), k.s_ergebnis->x());
    EXPECT_EQ(k.s_term_verlauf != nullptr, f.verlauf);
    EXPECT_EQ(k.s_term_zeile == nullptr, f.verlauf);
    EXPECT_EQ(k.s_term->geometry(), QRect(12, 20, 377, 21));
  }
  EXPECT_EQ(common::kalkulo_geometrie().term_laenge, 100u);
  EXPECT_EQ(common::kalkulo_kfx().term_laenge, 200u);
  EXPECT_EQ(common::kalkulo_kfxminis().term_laenge, 100u);
  EXPECT_EQ(common::kalkulo_geometrie().ergebnis_laenge, 200u);
  EXPECT_EQ(common::kalkulo_kfx().ergebnis_laenge, 100u);
  EXPECT_EQ(common::kalkulo_kfxminis().ergebnis_laenge, 100u);
}

TEST_F(Kalkulo, EvaluatesToADisplayNumber) {
  auto k = fenster();
  const std::pair<const char*, const char*> faelle[] = {
      {"2x+1", "3"},                    // x is 1
      {"1/3", "0,333333333333"},        // 12 decimals from the first formatting
      {"1234567", "1.234.567"},
      {"10^40", " 1,0E+0040"},          // the exponent form keeps its leading blank
      {"(1/4)\xB2", "0,0625"},
      {"-1234,5", "-1.234,5"},          // a typed comma is a decimal comma
      {"5!", "120"},                    // the expansions run before parsing
      {"LOG(8;2)", "3"},
      {"SUMME(k;k;1;4)", "10"},
  };
  for (auto [term, ergebnis] : faelle) {
    SCOPED_TRACE(term);
    EXPECT_EQ(rechnen(*k, term), ergebnis);
    EXPECT_EQ(k->s_ergebnis->toolTip(), q(("  " + std::string(ergebnis) + "  ").c_str()));
    // The field keeps what was typed: the expansions worked on a copy.
    EXPECT_EQ(k->term(), term);
  }
  EXPECT_EQ(pieptoene(), 0u);
  EXPECT_TRUE(boxen->protokoll.empty());
  EXPECT_EQ(term_knoten_lebend(), 0);
  EXPECT_TRUE(k->s_term->hasFocus());
}

TEST_F(Kalkulo, LongResultShowsFromItsFirstCharacter) {
  // A result wider than the panel: it starts with its first digit and the wheel brings
  // its last one into view; it is never cut at both ends.
  for (auto variante : {common::kalkulo_geometrie(), common::kalkulo_kfxminis()}) {
    auto k = fenster(variante);
    const std::string lang = rechnen(*k, "-2^119");
    SCOPED_TRACE(lang);
    ASSERT_GT(k->s_ergebnis->fontMetrics().horizontalAdvance(q(lang.c_str())),
              k->s_ergebnis->width());
    const auto probleme = layout_pruefung::ueberbreite_probleme(
        *k->s_ergebnis, [&](const QString& t) { k->s_ergebnis->setText(t); }, q(lang.c_str()));
    EXPECT_TRUE(probleme.empty()) << layout_pruefung::als_text(probleme);
  }
}

TEST_F(Kalkulo, EvaluationErrorsShowErrorWithOneBeep) {
  auto k = fenster();
  for (const char* term : {"SQRT(-1)", "FAK(600)", "10^1300", "0/0"}) {
    SCOPED_TRACE(term);
    toene.protokoll.clear();
    rechnen(*k, "7");
    EXPECT_EQ(rechnen(*k, term), "ERROR");
    EXPECT_EQ(pieptoene(), 1u);
    // The hint keeps the last good result.
    EXPECT_EQ(k->s_ergebnis->toolTip(), "  7  ");
  }
  // Still inside the limit.
  EXPECT_EQ(rechnen(*k, "10^1200"), " 1,0E+1200");
  EXPECT_TRUE(boxen->protokoll.empty());
  EXPECT_EQ(term_knoten_lebend(), 0);
}

TEST_F(Kalkulo, ParseErrorBeepsAndShowsTheBoxOnce) {
  auto k = fenster();
  rechnen(*k, "7");
  k->term_setzen("2)");
  k->s_term->setFocus();
  QTest::keyClick(k->s_term, Qt::Key_Return);
  // One evaluation per Enter: the press's click.
  EXPECT_EQ(pieptoene(), 1u);
  ASSERT_EQ(boxen->protokoll.size(), 1u);
  EXPECT_EQ(boxen->protokoll[0],
            (meldungsbox_aufnahme::meldung{"Termfehler",
                                           "Eingabe-Ausdruck kann nicht bewertet werden",
                                           meldungs_symbol::fehler}));
  EXPECT_EQ(k->ergebnis(), "7");
  EXPECT_EQ(k->term(), "2)");
  EXPECT_EQ(k->rechner_speicher(), "0,0");
  EXPECT_EQ(k->s_term_verlauf->count(), 0);
  EXPECT_EQ(term_knoten_lebend(), 0);
}

TEST_F(Kalkulo, EmptyTermDoesNothing) {
  auto k = fenster();
  rechnen(*k, "7");
  EXPECT_EQ(rechnen(*k, ""), "7");
  EXPECT_EQ(pieptoene(), 0u);
  EXPECT_TRUE(boxen->protokoll.empty());
}

TEST_F(Kalkulo, MemoryAddsAndSubtractsWholeValues) {
  auto k = fenster();
  rechnen(*k, "1234,5");
  EXPECT_EQ(k->ergebnis(), "1.234,5");
  k->plus();
  k->plus();
  EXPECT_EQ(k->rechner_speicher(), "2.469");
  EXPECT_EQ(k->rcl_knopf->toolTip(), "Speicherinhalt (2.469) als Eingabe-Ausdruck anzeigen");
  EXPECT_EQ(k->plus_knopf->toolTip(), "Rechenergebnis zum Speicherinhalt (2.469) addieren");
  EXPECT_EQ(k->minus_knopf->toolTip(),
            "Rechenergebnis vom Speicherinhalt (2.469) subtrahieren");
  EXPECT_EQ(k->clr_knopf->toolTip(), q("aktuellen Speicherinhalt (2.469) l\xF6schen"));

  // Memory texts longer than 20 characters stay whole (a cut read 1e14 back).
  k->loeschen();
  rechnen(*k, "10^16");
  k->plus();
  k->plus();
  EXPECT_EQ(k->rechner_speicher(), "20.000.000.000.000.000");
  k->minus();
  EXPECT_EQ(k->rechner_speicher(), "10.000.000.000.000.000");

  // Exponent texts convert too.
  k->loeschen();
  rechnen(*k, "1.5*10^40");
  k->plus();
  k->minus();
  k->minus();
  EXPECT_EQ(k->rechner_speicher(), "-1,5E+0040");
  EXPECT_EQ(pieptoene(), 0u);
}

TEST_F(Kalkulo, MemoryKeyWithoutANumberOnlyBeeps) {
  auto k = fenster();
  rechnen(*k, "5");
  k->plus();
  for (const char* term : {"SQRT(-1)", ""}) {
    SCOPED_TRACE(term);
    if (*term) {
      rechnen(*k, term);  // panel "ERROR"
    } else {
      k->FormShow();  // panel empty
    }
    toene.protokoll.clear();
    k->plus();
    k->minus();
    EXPECT_EQ(pieptoene(), 2u);
    EXPECT_EQ(k->rechner_speicher(), "5");
  }
}

TEST_F(Kalkulo, RecallAndClear) {
  auto k = fenster();
  rechnen(*k, "1234,5");
  k->plus();
  k->plus();
  k->recall();
  EXPECT_EQ(k->term(), "2469");

  k->loeschen();
  rechnen(*k, "1.5*10^40");
  k->plus();
  k->recall();
  EXPECT_EQ(k->term(), "1.5*10^+0040");
  // The recalled term evaluates to the memory again.
  k->berechnen();
  EXPECT_EQ(k->ergebnis(), " 1,5E+0040");

  k->loeschen();
  EXPECT_EQ(k->rechner_speicher(), "0,0");
  EXPECT_EQ(k->plus_knopf->toolTip(), "Rechenergebnis zum Speicherinhalt (0,0) addieren");
  k->recall();
  EXPECT_EQ(k->term(), "0,0");
}

TEST_F(Kalkulo, MemoryOutlivesHidingTheWindow) {
  auto k = fenster();
  rechnen(*k, "3");
  k->plus();
  k->close();
  k->show();
  EXPECT_EQ(k->rechner_speicher(), "3");
  EXPECT_EQ(k->ergebnis(), "");  // the result is emptied on show
  EXPECT_EQ(k->clr_knopf->toolTip(), q("aktuellen Speicherinhalt (3) l\xF6schen"));
}

TEST_F(Kalkulo, DropAppendsTheResultAsATerm) {
  auto k = fenster();
  rechnen(*k, "1234,5");
  k->term_setzen("2*");
  k->plus_knopf->setFocus();
  EXPECT_TRUE(k->s_termDragOver(k->s_ergebnis));
  k->s_termDragDrop(k->s_ergebnis, k->ergebnis());
  EXPECT_EQ(k->term(), "2* 1234,5");
  EXPECT_TRUE(k->s_term->hasFocus());
  EXPECT_EQ(k->term_eingabe()->cursorPosition(), 9);
  k->berechnen();
  EXPECT_EQ(k->ergebnis(), "2.469");

  // An exponent result becomes a power.
  rechnen(*k, "1.5*10^40");
  k->term_setzen("1+");
  k->s_termDragDrop(k->s_ergebnis, k->ergebnis());
  EXPECT_EQ(k->term(), "1+ 1.5*10^+0040");
}

TEST_F(Kalkulo, DropFromElsewhereIsRefused) {
  auto k = fenster();
  TKalkulo andere(&haupt, common::kalkulo_geometrie());
  k->term_setzen("2*");
  for (const QObject* quelle :
       {static_cast<const QObject*>(nullptr), static_cast<const QObject*>(k->Label4),
        static_cast<const QObject*>(andere.s_ergebnis), static_cast<const QObject*>(k->s_term)}) {
    EXPECT_FALSE(k->s_termDragOver(quelle));
    k->s_termDragDrop(quelle, "5");
    EXPECT_EQ(k->term(), "2*");
  }
  // Over the panel only its own drag is taken (with the plain arrow).
  EXPECT_TRUE(k->s_ergebnis->s_ergebnisDragOver(k->s_ergebnis));
  EXPECT_FALSE(k->s_ergebnis->s_ergebnisDragOver(andere.s_ergebnis));
  EXPECT_FALSE(k->s_ergebnis->s_ergebnisDragOver(nullptr));
}

TEST_F(Kalkulo, LeavingTheFieldKeepsAHistory) {
  auto k = fenster();
  QComboBox* verlauf = k->s_term_verlauf;
  const auto verlassen = [&](const char* text) {
    k->s_term->setFocus(Qt::OtherFocusReason);
    k->term_setzen(text);
    k->plus_knopf->setFocus(Qt::TabFocusReason);
  };
  verlassen("sin(x)");
  verlassen("SIN(X)");  // equal in capitals
  ASSERT_EQ(verlauf->count(), 1);
  EXPECT_EQ(verlauf->itemText(0), "sin(x)");
  verlassen("\xE4");
  verlassen("\xC4");  // umlauts are compared in capitals too
  EXPECT_EQ(verlauf->count(), 2);
  verlassen("");
  verlassen("");
  ASSERT_EQ(verlauf->count(), 3);
  EXPECT_EQ(verlauf->itemText(2), "");
  // The field keeps its text when the first entry arrives.
  TKalkulo neu(&haupt, common::kalkulo_geometrie());
  neu.term_setzen("1+1");
  neu.s_termExit();
  EXPECT_EQ(neu.term(), "1+1");
  EXPECT_EQ(neu.s_term_verlauf->count(), 1);
}

TEST_F(Kalkulo, TrainersKeepNoHistory) {
  auto k = fenster(common::kalkulo_kfx());
  k->s_term->setFocus();
  k->term_setzen("sin(x)");
  k->plus_knopf->setFocus(Qt::TabFocusReason);
  k->s_termExit();
  EXPECT_EQ(k->s_term_verlauf, nullptr);
  EXPECT_EQ(k->term(), "sin(x)");
}

TEST_F(Kalkulo, AngleLabelSwitchesTheMode) {
  auto k = fenster();
  QTest::mouseClick(k->s_name, Qt::LeftButton);
  EXPECT_FALSE(bogenmass);
  EXPECT_EQ(k->s_name->text(), "Winkel in Grad");
  EXPECT_EQ(rechnen(*k, "sin(90)"), "1");
  QTest::mouseClick(k->s_name, Qt::RightButton);  // only the left button switches
  EXPECT_FALSE(bogenmass);
  QTest::mouseClick(k->s_name, Qt::LeftButton);
  EXPECT_TRUE(bogenmass);
  EXPECT_EQ(k->s_name->text(), q("Winkel im Bogenma\xDF"));
}

TEST_F(Kalkulo, TypedCharactersInTheTermField) {
  struct fall {
    common::kalkulo_variante v;
    const char* getippt;
    const char* erwartet;
  };
  const fall faelle[] = {
      {common::kalkulo_geometrie(), "1.5+abc", "1,5+abc"},
      {common::kalkulo_kfx(), "1.5+abc", "1,5+abc"},
      // The children's edition writes capitals; umlauts are not ASCII and stay.
      {common::kalkulo_kfxminis(), "1.5+abc\xE4", "1,5+ABC\xE4"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.v.caption);
    auto k = fenster(f.v);
    k->term_setzen("");
    k->s_term->setFocus();
    tippen(k->s_term, q(f.getippt));
    EXPECT_EQ(k->term(), f.erwartet);
    // A selection is replaced, as by any typed character.
    k->term_eingabe()->selectAll();
    tippen(k->s_term, ".");
    EXPECT_EQ(k->term(), ",");
  }
}

TEST_F(Kalkulo, EnterAndPageDownPressRechnen) {
  auto k = fenster();
  int klicks = 0;
  QObject::connect(k->ok_knopf, &QPushButton::clicked, [&] { ++klicks; });
  k->s_term->setFocus();
  const std::pair<Qt::Key, const char*> faelle[] = {
      {Qt::Key_Return, "2+3"}, {Qt::Key_Enter, "4+3"}, {Qt::Key_PageDown, "6*7"}};
  const char* ergebnisse[] = {"5", "7", "42"};
  int i = 0;
  for (auto [taste, term] : faelle) {
    SCOPED_TRACE(term);
    k->term_setzen(term);
    QTest::keyClick(k->s_term, taste);
    EXPECT_EQ(k->ergebnis(), ergebnisse[i++]);
    EXPECT_EQ(klicks, i);
  }
  // The history grows only when the field is left, not on Enter.
  EXPECT_EQ(k->s_term_verlauf->count(), 0);
  // Also with the focus on a button.
  k->term_setzen("1+1");
  k->plus_knopf->setFocus();
  QTest::keyClick(k->plus_knopf, Qt::Key_Return);
  EXPECT_EQ(k->ergebnis(), "2");
  EXPECT_EQ(k->rechner_speicher(), "0,0");  // M+ was not clicked
}

TEST_F(Kalkulo, EscPressesCloseWhichHidesTheWindow) {
  auto k = fenster();
  bool unten = false;
  k->term_setzen("7*7");
  k->s_term->setFocus();
  QTimer::singleShot(0, [&] { unten = k->abbruch_knopf->isDown() && k->isVisible(); });
  QTest::keyClick(k->s_term, Qt::Key_Escape);
  EXPECT_TRUE(unten);  // the press came first, then the click closed
  EXPECT_FALSE(k->isVisible());
  EXPECT_GE(wirt.freigegeben, 1);
  EXPECT_EQ(wirt.rechner_term, "7*7");
}

TEST_F(Kalkulo, ArrowsMoveTheFocusInTabOrder) {
  auto k = fenster();
  QWidget* const folge[] = {k->plus_knopf, k->minus_knopf, k->rcl_knopf, k->clr_knopf,
                            k->abbruch_knopf, k->ok_knopf, k->s_term};
  k->s_term_verlauf->addItem("a");
  k->s_term_verlauf->addItem("b");
  k->s_term_verlauf->setCurrentIndex(0);
  k->plus_knopf->setFocus();
  for (std::size_t i = 1; i < std::size(folge); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), folge[i]) << i;
  }
  // The arrows are the form's, not the combo box's.
  EXPECT_EQ(k->s_term_verlauf->currentIndex(), 0);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), k->plus_knopf);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), k->s_term);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), k->ok_knopf);
}

TEST_F(Kalkulo, F1RunsTheHostsHelpInTheGeometryProgramOnly) {
  {
    auto k = fenster();
    QTest::keyClick(k->s_term, Qt::Key_F1);
    EXPECT_EQ(wirt.hilfe, 1);
  }
  for (auto v : {common::kalkulo_kfx(), common::kalkulo_kfxminis()}) {
    auto k = fenster(v);
    QTest::keyClick(k->s_term, Qt::Key_F1);
    EXPECT_EQ(wirt.hilfe, 1);
  }
  // A geometry host without help: F1 does nothing.
  auto k = fenster(common::kalkulo_geometrie(), false);
  QTest::keyClick(k->s_term, Qt::Key_F1);
  EXPECT_EQ(wirt.hilfe, 1);
}

TEST_F(Kalkulo, ShowEmptiesTheResult) {
  auto k = fenster();
  rechnen(*k, "2");
  k->hide();
  k->show();
  EXPECT_EQ(k->ergebnis(), "");
}

TEST_F(Kalkulo, ActivationBringsTheHostsTerm) {
  auto k = fenster();
  k->plus_knopf->setFocus();
  wirt.rechner_term = "[wurzel(11)+5]/2.89";
  bogenmass = false;
  k->aktiv();
  EXPECT_EQ(k->term(), "[wurzel(11)+5]/2.89");
  EXPECT_TRUE(k->s_term->hasFocus());
  EXPECT_EQ(k->s_name->text(), "Winkel in Grad");
}

// A term longer than the field shows its start while the window is in the background, in
// every program's calculator window: the user working in another window reads how the
// term begins, not its tail; back in the window, the caret is where it was.
TEST_F(Kalkulo, ALongTermShowsItsStartWhileAnotherWindowHasTheKeyboard) {
  const std::string term = "sqrt(2)*" + std::string(80, '1') + "+ende";
  QWidget anderes;
  anderes.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&anderes));
  for (auto v : {common::kalkulo_geometrie(), common::kalkulo_kfx(), common::kalkulo_kfxminis()}) {
    SCOPED_TRACE(v.caption);
    auto k = fenster(v);
    k->show();
    k->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(k.get()));
    QLineEdit* feld = k->term_eingabe();
    k->term_setzen(term);
    feld->end(false);
    anderes.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&anderes));
    EXPECT_EQ(feld->cursorPosition(), 0) << "another window has the keyboard";
    k->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(k.get()));
    EXPECT_EQ(feld->cursorPosition(), static_cast<int>(term.size())) << "the caret came back";
  }
}

// The term field holds at most what the host keeps, so the term that comes back at the
// next activation is the one the user typed, never a cut one: typing stops at the limit,
// and a longer text (one the window sets, as a drop or RCL does, or a paste) is refused
// whole with one beep and one message box (in capitals in the children's edition).
TEST_F(Kalkulo, TheTermIsKeptWholeNeverCut) {
  const std::string lang(250, '1');
  struct fall {
    common::kalkulo_variante v;
    std::size_t laenge;
    const char* caption;
    const char* meldung;
  };
  const fall faelle[] = {
      {common::kalkulo_geometrie(), 100, "Term zu lang",
       "Der Term ist l\xE4nger als 100 Zeichen und wird nicht \xFC" "bernommen."},
      {common::kalkulo_kfx(), 200, "Term zu lang",
       "Der Term ist l\xE4nger als 200 Zeichen und wird nicht \xFC" "bernommen."},
      {common::kalkulo_kfxminis(), 100, "TERM ZU LANG",
       "DER TERM IST L\xC4NGER ALS 100 ZEICHEN UND WIRD NICHT \xDC" "BERNOMMEN."}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.v.caption + " " + std::to_string(f.laenge));
    auto k = fenster(f.v);
    const std::vector<std::function<void()>> setzen = {
        [&] { k->term_setzen(lang); },
        [&] {
          QGuiApplication::clipboard()->setText(QString::fromStdString(lang));
          k->term_eingabe()->selectAll();
          QTest::keyClick(k->s_term, Qt::Key_V, Qt::ControlModifier);
        }};
    for (const auto& tun : setzen) {
      k->term_setzen("3+4");
      toene.protokoll.clear();
      boxen->protokoll.clear();
      tun();
      ASSERT_TRUE(QTest::qWaitFor([&] { return !boxen->protokoll.empty(); }));
      QCoreApplication::processEvents();
      EXPECT_EQ(k->term(), "3+4");
      EXPECT_EQ(pieptoene(), 1u);
      ASSERT_EQ(boxen->protokoll.size(), 1u);
      EXPECT_EQ(boxen->protokoll[0].caption, f.caption);
      EXPECT_EQ(boxen->protokoll[0].text, f.meldung);
    }

    boxen->protokoll.clear();
    k->term_eingabe()->clear();
    k->s_term->setFocus();
    QTest::keyClicks(k->s_term, QString(static_cast<qsizetype>(f.laenge) + 5, '2'));
    QCoreApplication::processEvents();
    EXPECT_EQ(k->term(), std::string(f.laenge, '2'));
    EXPECT_TRUE(boxen->protokoll.empty());
    wirt.freigegeben = 0;
    const std::string vorher = k->term();
    k->inaktiv();
    EXPECT_EQ(wirt.freigegeben, 1);
    EXPECT_EQ(wirt.rechner_term, vorher);
    k->aktiv();
    EXPECT_EQ(k->term(), vorher);

    k->term_setzen("3+4");
    k->close();
    EXPECT_GE(wirt.freigegeben, 2);
    EXPECT_EQ(wirt.rechner_term, "3+4");
  }
}

TEST_F(Kalkulo, MovingTheWindowTellsTheHost) {
  auto k = fenster();
  const int vorher = wirt.verschoben;
  k->move(k->pos() + QPoint(30, 20));
  EXPECT_GT(wirt.verschoben, vorher);
}

TEST_F(Kalkulo, EmptyHooksAreAllowed) {
  TKalkulo k(&haupt, common::kalkulo_geometrie(), {});
  k.show();
  k.aktiv();
  EXPECT_EQ(k.term(), "");
  k.inaktiv();
  QTest::keyClick(k.s_term, Qt::Key_F1);
  k.close();
  EXPECT_FALSE(k.isVisible());
}

}  // namespace

namespace {

// The activation rule of the suite: only changes between the program's own windows count.
TEST_F(Kalkulo, ActivationBetweenTheProgramsWindows) {
  haupt.resize(300, 200);
  aktivieren(haupt);
  auto k = fenster();  // the first activation counts: the field shows the host's term
  EXPECT_EQ(k->term(), "(1/4)\xB2");
  EXPECT_TRUE(k->aktivierung().ist_aktiv());
  EXPECT_EQ(wirt.freigegeben, 0);

  k->term_setzen("2+2");
  aktivieren(haupt);
  EXPECT_EQ(wirt.freigegeben, 1);
  EXPECT_EQ(wirt.gespeichert, (std::vector<std::string>{"2+2"}));

  wirt.rechner_term = "3*3";
  aktivieren(*k);
  EXPECT_EQ(k->term(), "3*3");
  EXPECT_TRUE(k->s_term->hasFocus());
  EXPECT_EQ(wirt.freigegeben, 1);

  // Another application and back: nothing.
  k->term_setzen("4*4");
  fremde_anwendung_nimmt_fokus();
  fokus_kommt_zurueck(*k);
  EXPECT_EQ(k->term(), "4*4");
  EXPECT_EQ(wirt.freigegeben, 1);
  EXPECT_EQ(wirt.gespeichert.size(), 1u);
}

// The window's own "Termfehler" box takes the activation and gives it back: that is no
// deactivation, and the late activation after the box has gone is none either.
TEST_F(Kalkulo, OwnErrorBoxIsNoDeactivation) {
  haupt.resize(300, 200);
  aktivieren(haupt);
  auto k = fenster();
  aktivieren(*k);
  const int freigegeben = wirt.freigegeben;
  const std::size_t gespeichert = wirt.gespeichert.size();

  bool box_war_aktiv = false;
  std::function<void(int)> schliessen_wenn_aktiv = [&](int versuche) {
    QTimer::singleShot(5, [&, versuche] {
      QWidget* box = QApplication::activeModalWidget();
      if (box && QGuiApplication::focusWindow() == box->windowHandle()) {
        box_war_aktiv = qobject_cast<QMessageBox*>(box) != nullptr;
        box->close();
      } else if (versuche > 0) {
        schliessen_wenn_aktiv(versuche - 1);
      } else if (box) {
        box->close();
      }
    });
  };
  boxen.reset();  // the real box
  schliessen_wenn_aktiv(200);
  rechnen(*k, "2)");
  ASSERT_TRUE(box_war_aktiv);
  // The offscreen platform does not hand the activation back by itself.
  fremde_anwendung_nimmt_fokus();
  aktivieren(*k);
  EXPECT_EQ(wirt.freigegeben, freigegeben);
  EXPECT_EQ(wirt.gespeichert.size(), gespeichert);
  EXPECT_EQ(k->term(), "2)");  // an `aktiv` would have brought the host's term
  EXPECT_EQ(pieptoene(), 1u);
}

TEST_F(Kalkulo, TrainersFlatButtonsTakeTheirLookOnShow) {
  {
    TKalkulo k(&haupt, common::kalkulo_geometrie());
    EXPECT_EQ(qobject_cast<modern_knopf*>(k.ok_knopf), nullptr);
    EXPECT_EQ(qobject_cast<modern_knopf*>(k.abbruch_knopf), nullptr);
    EXPECT_TRUE(k.ok_knopf->isDefault());
  }
  {
    TKalkulo k(&haupt, common::kalkulo_kfx());
    for (QPushButton* b : {k.abbruch_knopf, k.ok_knopf}) {
      auto* m = qobject_cast<modern_knopf*>(b);
      ASSERT_NE(m, nullptr);
      EXPECT_TRUE(m->isFlat());
      EXPECT_EQ(m->focusPolicy(), Qt::NoFocus);
      EXPECT_FALSE(m->isDefault());
      EXPECT_FALSE(m->hotschrift());  // the look comes with the show
    }
    k.show();
    for (QPushButton* b : {k.abbruch_knopf, k.ok_knopf}) {
      auto* m = qobject_cast<modern_knopf*>(b);
      EXPECT_EQ(m->hotfarbe(), QColor(0xC0, 0xC0, 0xC0));
      EXPECT_EQ(m->farbe_gedrueckt(), QColor(0x9B, 0x9B, 0x9B));
      EXPECT_TRUE(m->hotschrift());
      EXPECT_EQ(m->hotschriftfarbe(), QColor(Qt::black));
    }
  }
  {
    TKalkulo k(&haupt, common::kalkulo_kfxminis());
    k.show();
    for (QPushButton* b : {k.abbruch_knopf, k.ok_knopf}) {
      auto* m = qobject_cast<modern_knopf*>(b);
      ASSERT_NE(m, nullptr);
      EXPECT_EQ(m->farbe(), QColor(230, 230, 230));
      EXPECT_EQ(m->farbe_gedrueckt(), QColor(149, 149, 149));
      EXPECT_EQ(m->schattenfarbe(), QColor(128, 128, 128));
      EXPECT_EQ(m->lichtfarbe(), QColor(230, 230, 230));
      EXPECT_EQ(m->hotfarbe(), QColor(186, 207, 220));
      EXPECT_EQ(m->hotschriftfarbe(), QColor(Qt::black));
    }
  }
}

// The trainers' flat buttons take no focus; their keys work all the same.
TEST_F(Kalkulo, TrainerKeys) {
  auto k = fenster(common::kalkulo_kfxminis());
  QWidget* const folge[] = {k->plus_knopf, k->minus_knopf, k->rcl_knopf, k->clr_knopf,
                            k->s_term, k->plus_knopf};
  k->plus_knopf->setFocus();
  for (std::size_t i = 1; i < std::size(folge); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), folge[i]) << i;
  }
  k->term_setzen("6*7");
  QTest::keyClick(k->s_term, Qt::Key_Return);
  EXPECT_EQ(k->ergebnis(), "42");
  QTest::keyClick(k->s_term, Qt::Key_Escape);
  EXPECT_FALSE(k->isVisible());
  EXPECT_EQ(wirt.rechner_term, "6*7");
}

}  // namespace
