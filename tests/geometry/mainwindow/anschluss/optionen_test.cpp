/*
 * Tests the options menu that optionen_anlegen builds on a plain QMenu. The fixture fills an
 * optionen_umgebung whose hooks hand out the fixture's own dialogs and count ended actions and
 * redraws. Each test then triggers items by object name and checks the settings from
 * einstellungen() against the items' check marks. Modal commands are driven by a zero-delay QTimer
 * that runs inside the dialog's own event loop, and dialog_antworten::skript supplies the colour
 * and font answers. The last tests call linienstil_fuer_objekt and punktstil_fuer_objekt directly
 * and check that the per-kind records stay unchanged.
 */
#include "geometry/dialogs/linienstil_dialog.h"
#include "geometry/dialogs/punktstil_dialog.h"
#include "geometry/dialogs/stil_codes.h"
#include "geometry/dialogs/textrahmen_dialog.h"
#include "geometry/dialogs/wert_dialog.h"
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/mainwindow/anschluss/optionen.h"
#include "geometry/mainwindow/kontextmenue/kontextmenue.h"
#include "platform/gui/bildschirm.h"
#include "platform/gui/dialog_antworten.h"
#include "platform/gui/qt_hilfen.h"
#include "platform/kern/text_1252.h"
#include "platform/kern/warten.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace zirko {
namespace {

// The menu on a plain QMenu with the real dialogs; the hooks count what they are asked.
class Optionen : public ::testing::Test {
 protected:
  // The menu everything is built into; punkt and the tree walks below search it, submenus
  // included.
  QMenu menue;
  // The dialog objects the hooks return, so tests can read and press their widgets directly.
  TForm3 punktstil;
  TForm8 linienstil;
  TForm12 wert;
  TForm13 rahmen;
  // Number of aktion_beenden calls; FontCommands expects exactly one per font command.
  int beendet = 0;
  // Number of neuzeichnen calls; only the label font command is expected to raise it.
  int gezeichnet = 0;

  void SetUp() override {
    // The wait factor drops to 0.05 and TearDown sets it back to 1.0; both are process-wide, so
    // the pair must stay matched.
    warten_zeitfaktor_setzen(0.05);
    startwerte_setzen();
    // The pointer is pinned so dialogs placed near it land at known spots: the point style dialog
    // is expected at (130, 100), 30 pixels right of this point.
    zeiger_position_setzen(QPoint(100, 100));
    optionen_umgebung u;
    u.aktion_beenden = [this] { ++beendet; };
    u.neuzeichnen = [this] { ++gezeichnet; };
    u.punktstil_dialog = [this] { return &punktstil; };
    u.linienstil_dialog = [this] { return &linienstil; };
    u.wert_dialog = [this] { return &wert; };
    u.textrahmen_dialog = [this] { return &rahmen; };
    // While building, optionen_anlegen can ask for an item that already exists by object name;
    // here the lookup searches the menu being built, which starts empty.
    u.menuepunkt = [this](std::string_view name) { return punkt(name); };
    // The hooks capture this, so the fixture must outlive the menu; both are members, so they end
    // together.
    optionen_anlegen(menue, optionen_familien(), std::move(u));
  }
  void TearDown() override {
    // Undoes SetUp's pointer and wait factor so later tests see the defaults.
    zeiger_position_setzen(std::nullopt);
    warten_zeitfaktor_setzen(1.0);
  }

  // Returns the first QAction under the menu, at any depth, whose object name equals name read as
  // Latin-1, or nullptr. The explicit size means name need not be null-terminated.
  QAction* punkt(std::string_view name) {
    for (QAction* a : menue.findChildren<QAction*>())
      if (a->objectName() == QString::fromLatin1(name.data(), qsizetype(name.size()))) return a;
    return nullptr;
  }
  void ausloesen(std::string_view name) {
    QAction* a = punkt(name);
    // ASSERT in a void helper leaves only this helper, so the calling test goes on after a failed
    // lookup and records the failure.
    ASSERT_NE(a, nullptr) << name;
    a->trigger();
  }
  // Runs `name`, whose command shows `d` modally; `im_dialog` acts in it.
  void modal(std::string_view name, QDialog& d, std::function<void()> im_dialog) {
    // singleShot(0) fires only once some event loop runs; the command's modal exec provides it, so
    // gelaufen proves the dialog was visible and modal at that moment. im_dialog must close the
    // dialog, or trigger never returns.
    bool gelaufen = false;
    QTimer::singleShot(0, [&] {
      gelaufen = d.isVisible() && d.isModal();
      im_dialog();
    });
    ausloesen(name);
    // If the command showed no modal dialog, the timer has not fired yet and gelaufen stays false.
    EXPECT_TRUE(gelaufen) << name;
    EXPECT_FALSE(d.isVisible());
  }
};

TEST_F(Optionen, MenuOrderAndItemsTakenOver) {
  const QList<QAction*> oben = menue.actions();
  ASSERT_FALSE(oben.isEmpty());
  EXPECT_EQ(oben.front()->text(), "&Punkt-Parameter");
  // The last top-level item is a plain action, matched by object name rather than caption.
  EXPECT_EQ(oben.back()->objectName(), "Standard_groesse");
  ASSERT_NE(punkt("druck_groesse"), nullptr);
  ASSERT_NE(punkt("drucker_einstellungen"), nullptr);
  // The angle ray submenu: the default angle first, the angle toggle last.
  auto* wis = qobject_cast<QMenu*>(punkt("wiswinkel_setzen")->parent());
  ASSERT_NE(wis, nullptr);
  EXPECT_EQ(wis->title(), "Winkelstrahl-Parameter");
  EXPECT_EQ(wis->actions().front()->objectName(), "wiswinkel_setzen");
  EXPECT_EQ(wis->actions().back()->objectName(), "wiswinkel_ausgeben");
  EXPECT_TRUE(wis->actions().back()->isCheckable());

  // Built a second time over an existing item: the item moves in and keeps its mark.
  QMenu anderes;
  // The item lives in another menu and is checked, to show that building takes over an object
  // rather than copying its state.
  auto* vorhanden = new QAction("alt", &anderes);
  vorhanden->setObjectName("pko_ausgeben");
  vorhanden->setCheckable(true);
  vorhanden->setChecked(true);
  anderes.addAction(vorhanden);
  QMenu neu;
  optionen_umgebung u;
  // Only pko_ausgeben is offered; every other item is created fresh, and the other hooks stay
  // empty because building calls none of them.
  u.menuepunkt = [&](std::string_view n) { return n == "pko_ausgeben" ? vorhanden : nullptr; };
  optionen_anlegen(neu, optionen_familien(), u);
  // The item left its old menu, so it is listed only once.
  EXPECT_TRUE(anderes.actions().isEmpty());
  EXPECT_TRUE(vorhanden->isChecked());
  // Index 2 of the first submenu is the third Punkt-Parameter entry: punktform_edit,
  // punkt_farbe_setzen, then pko_ausgeben.
  EXPECT_EQ(qobject_cast<QMenu*>(neu.actions().front()->menu())->actions()[2], vorhanden);
}

// The kinds' submenus stand in their order, with the separators between the groups; the
// mirror point's ends with its connecting line, and only the curve has no form item.
TEST_F(Optionen, KindSubmenusInTheirOrder) {
  // Flattens the top level: "-" for separators, the Windows-1252 title for submenus, and the
  // object name for plain items.
  std::vector<std::string> oben;
  for (QAction* a : menue.actions()) {
    if (a->isSeparator())
      oben.push_back("-");
    else if (a->menu())
      oben.push_back(nach_1252(a->menu()->title()));
    else
      oben.push_back(a->objectName().toStdString());
  }
  const std::vector<std::string> erwartet{
      "&Punkt-Parameter",
      "&Mittelpunkt-Parameter",
      "Lot&fusspunkt-Parameter",
      "Sch&nittpunkt-Parameter",
      "Spiegelp&unkt-Parameter",
      "-",
      "&Strecken-Parameter",
      "S&trahl-Parameter",
      "&Geraden-Parameter",
      "M&ittelsenkrechten-Parameter",
      "&Lotstrecken-Parameter",
      "L&otgeraden-Parameter",
      "&Winkelhalbierenden-Parameter (Strahl)",
      "Winkel&halbierenden-Parameter (Gerade)",
      "Senkre&chten-Parameter",
      "P&arallelen-Parameter",
      "Winkelstrahl-Parameter",
      "Winkelgeraden-Parameter",
      "-",
      "&Kreis-Parameter",
      "Kurven-Parameter",
      "-",
      "Te&xtelement-Parameter",
      "Winkelanzeige-Parameter",
      "L\xE4ngenanzeige-Parameter",
      "-",
      "Parameter-&Vorgabe f\xFCr alle Punktobjekte",
      "Parameter-Vo&rgabe f\xFCr alle Linienobjekte",
      "std_schrift_setzen",
  };
  // Only a prefix is pinned here; the entries after it are checked in EveryItemInItsPlace.
  ASSERT_GE(oben.size(), erwartet.size());
  EXPECT_EQ(std::vector<std::string>(oben.begin(), oben.begin() + std::ptrdiff_t(erwartet.size())),
            erwartet);

  // Lists the whole submenu that holds the given item, so one known name is enough to reach it.
  const auto namen = [this](std::string_view erstes) {
    std::vector<std::string> n;
    for (QAction* a : qobject_cast<QMenu*>(punkt(erstes)->parent())->actions())
      n.push_back(a->isSeparator() ? "-" : a->objectName().toStdString());
    return n;
  };
  EXPECT_EQ(namen("spl_form_edit"),
            (std::vector<std::string>{"spl_form_edit", "spl_farbe_setzen", "splko_ausgeben",
                                      "splhi_ausgeben", "splNa_ausgeben", "-", "vl_form_edit",
                                      "vl_farbe_edit", "vl_breite_edit", "vl_anzeigen"}));
  EXPECT_EQ(namen("ku_farbe_setzen"),
            (std::vector<std::string>{"ku_farbe_setzen", "ku_dicke_setzen", "kuna_ausgeben"}));
  EXPECT_EQ(namen("kr_form_setzen"),
            (std::vector<std::string>{"kr_form_setzen", "kr_farbe_setzen", "kr_dicke_setzen",
                                      "krnamen_ausgeben"}));
}

// The whole menu as the user sees it: every item with its object name, its caption and
// whether it carries a check mark, every submenu's items indented under its title, in
// their order. Pins the rows the menu is built from, wherever they are kept.
TEST_F(Optionen, EveryItemInItsPlace) {
  std::vector<std::string> baum;
  // std::function is needed because the lambda calls itself for nested submenus, indenting two
  // more spaces per level.
  const std::function<void(QMenu&, const std::string&)> ablegen = [&](QMenu& m,
                                                                       const std::string& rand) {
    for (QAction* a : m.actions()) {
      if (a->isSeparator())
        baum.push_back(rand + "-");
      else if (a->menu()) {
        baum.push_back(rand + nach_1252(a->menu()->title()) + ":");
        ablegen(*a->menu(), rand + "  ");
      } else {
        // The " [x]" marks that an item is checkable, not that it is checked.
        baum.push_back(rand + a->objectName().toStdString() + " " + nach_1252(a->text()) +
                       (a->isCheckable() ? " [x]" : ""));
      }
    }
  };
  ablegen(menue, "");
  // Strings are Windows-1252 bytes to match nach_1252. A literal like "Druckgr\xF6\xDF" "e" is
  // split because a hex escape would otherwise swallow the following e, which is a hex digit.
  const std::vector<std::string> erwartet{
      "&Punkt-Parameter:",
      "  punktform_edit &Form",
      "  punkt_farbe_setzen F&arbe",
      "  pko_ausgeben &Koordinaten ausgeben [x]",
      "  phi_ausgeben &Hilfslinien darstellen [x]",
      "  puna_ausgeben &Beschriftung anzeigen [x]",
      "&Mittelpunkt-Parameter:",
      "  mp_form_edit &Form",
      "  mp_farbe_setzen F&arbe",
      "  mpko_ausgeben &Koordinaten ausgeben [x]",
      "  mphi_ausgeben &Hilfslinien darstellen [x]",
      "  mpu_namen_ausgeben &Beschriftung anzeigen [x]",
      "Lot&fusspunkt-Parameter:",
      "  lfp_form_edit &Form",
      "  lfp_farbe_setzen F&arbe",
      "  lfpko_ausgeben &Koordinaten ausgeben [x]",
      "  lfphi_ausgeben &Hilfslinien darstellen [x]",
      "  lfpna_ausgeben &Beschriftung anzeigen [x]",
      "Sch&nittpunkt-Parameter:",
      "  sp_form_edit &Form",
      "  sp_farbe_setzen F&arbe",
      "  spko_ausgeben &Koordinaten ausgeben [x]",
      "  sphi_ausgeben &Hilfslinien darstellen [x]",
      "  spna_ausgeben &Beschriftung anzeigen [x]",
      "Spiegelp&unkt-Parameter:",
      "  spl_form_edit &Form",
      "  spl_farbe_setzen F&arbe",
      "  splko_ausgeben &Koordinaten ausgeben [x]",
      "  splhi_ausgeben &Hilfslinien darstellen [x]",
      "  splNa_ausgeben &Beschriftung anzeigen [x]",
      "  -",
      "  vl_form_edit F&orm der Verbindungslinie",
      "  vl_farbe_edit Fa&rbe der Verbindungslinie",
      "  vl_breite_edit S&trichbreite der Verbindungslinie",
      "  vl_anzeigen Verbindungslinie an&zeigen [x]",
      "-",
      "&Strecken-Parameter:",
      "  str_form_setzen &Form",
      "  str_farbe_setzen F&arbe",
      "  str_dicke_setzen &Strichbreite",
      "  str_namen_ausgeben &Beschriftung anzeigen [x]",
      "S&trahl-Parameter:",
      "  stra_form_edit &Form",
      "  stra_farbe_setzen F&arbe",
      "  stra_dicke_setzen &Strichbreite",
      "  stra_namen_ausgeben &Beschriftung anzeigen [x]",
      "&Geraden-Parameter:",
      "  g_form_setzen &Form",
      "  g_farbe_setzen F&arbe",
      "  g_dicke_setzen &Strichbreite",
      "  ge_namen_ausgeben &Beschriftung anzeigen [x]",
      "M&ittelsenkrechten-Parameter:",
      "  ms_form_setzen &Form",
      "  ms_farbe_setzen F&arbe",
      "  ms_dicke_setzen &Strichbreite",
      "  msnamen_ausgeben &Beschriftung anzeigen [x]",
      "&Lotstrecken-Parameter:",
      "  ls_form_setzen &Form",
      "  ls_farbe_setzen F&arbe",
      "  ls_dicke_setzen &Strichbreite",
      "  lstr_namen_ausgeben &Beschriftung anzeigen [x]",
      "L&otgeraden-Parameter:",
      "  lg_form_setzen &Form",
      "  lg_farbe_setzen F&arbe",
      "  lg_dicke_setzen &Strichbreite",
      "  lg_namen_ausgeben &Beschriftung anzeigen [x]",
      "&Winkelhalbierenden-Parameter (Strahl):",
      "  wh1_form_setzen &Form",
      "  wh1_farbe_setzen F&arbe",
      "  wh1_dicke_setzen &Strichbreite",
      "  wh1_namen_anzeigen &Beschriftung anzeigen [x]",
      "Winkel&halbierenden-Parameter (Gerade):",
      "  wh2_form_setzen &Form",
      "  wh2_farbe_setzen F&arbe",
      "  wh2_dicke_setzen &Strichbreite",
      "  wh2_namen_anzeigen &Beschriftung anzeigen [x]",
      "Senkre&chten-Parameter:",
      "  sr_form_setzen &Form",
      "  sr_farbe_setzen F&arbe",
      "  sr_dicke_setzen &Strichbreite",
      "  srnamen_ausgeben &Beschriftung anzeigen [x]",
      "P&arallelen-Parameter:",
      "  Pa_form_setzen &Form",
      "  Pa_farbe_setzen F&arbe",
      "  Pa_dicke_setzen &Strichbreite",
      "  panamen_ausgeben &Beschriftung anzeigen [x]",
      "Winkelstrahl-Parameter:",
      "  wiswinkel_setzen &Winkel in \xB0",
      "  wis_form_setzen &Form",
      "  wis_farbe_setzen F&arbe",
      "  wis_dicke_setzen &Strichbreite",
      "  wisnamen_ausgeben &Beschriftung anzeigen [x]",
      "  wiswinkel_ausgeben Win&kelangabe anzeigen [x]",
      "Winkelgeraden-Parameter:",
      "  wigwinkel_setzen &Winkel in \xB0",
      "  wig_form_setzen &Form",
      "  wig_farbe_setzen F&arbe",
      "  wig_dicke_setzen &Strichbreite",
      "  wignamen_ausgeben &Beschriftung anzeigen [x]",
      "  wigwinkel_ausgeben Win&kelangabe anzeigen [x]",
      "-",
      "&Kreis-Parameter:",
      "  kr_form_setzen &Form",
      "  kr_farbe_setzen F&arbe",
      "  kr_dicke_setzen &Strichbreite",
      "  krnamen_ausgeben &Beschriftung anzeigen [x]",
      "Kurven-Parameter:",
      "  ku_farbe_setzen F&arbe",
      "  ku_dicke_setzen &Strichbreite",
      "  kuna_ausgeben &Beschriftung anzeigen [x]",
      "-",
      "Te&xtelement-Parameter:",
      "  breite_und_hoehe_setzen Rahmen&breite und -h\xF6he",
      "  Rahmenform_edit Rahmen&form",
      "  Rahmenfarbe_edit Rahmenf&arbe",
      "  Rahmenstrichbreite_edit Rahmen&strichbreite",
      "  Hintergrundfarbe_edit &Hintergrundfarbe",
      "  schrift_hoehe_setzen Schrifth&\xF6he",
      "  Schriftfarbe_edit &Schriftfarbe",
      "  text_rl_ausgeben &Rahmenlinie anzeigen [x]",
      "  text_vl_ausgeben &Verbindungslinie anzeigen [x]",
      "  text_trans_ausgeben &transparent [x]",
      "Winkelanzeige-Parameter:",
      "  wi_RahmenradiusClick Rahmenradi&us",
      "  wi_RahmenformClick Rahmen&form",
      "  wi_RahmenfarbeClick Rahmenf&arbe",
      "  wi_RahmenstrichbreiteClick Rahmen&strichbreite",
      "  wi_HintergrundfarbeClick &Hintergrundfarbe",
      "  wi_schrift_hoeheClick Schrifth&\xF6he",
      "  wi_SchriftfarbeClick Schr&iftfarbe",
      "  winkel_rl_ausgeben &Rahmenlinie anzeigen [x]",
      "  winkel_vl_ausgeben &Verbindungslinie anzeigen [x]",
      "  winkel_trans_ausgeben &transparent [x]",
      "L\xE4ngenanzeige-Parameter:",
      "  Rahmenradius1Click Rahmenradi&us",
      "  la_RahmenformClick Rahmen&form",
      "  la_RahmenfarbeClick Rahmenf&arbe",
      "  la_RahmenstrichbreiteClick Rahmen&strichbreite",
      "  la_HintergrundfarbeClick &Hintergrundfarbe",
      "  la_SchrifthoeheClick Schrifth&\xF6he",
      "  la_SchriftfarbeClick Schr&iftfarbe",
      "  laenge_rl_ausgeben &Rahmenlinie anzeigen [x]",
      "  laenge_vl_ausgeben &Verbindungslinien anzeigen [x]",
      "  laenge_trans_ausgeben &transparent [x]",
      "-",
      "Parameter-&Vorgabe f\xFCr alle Punktobjekte:",
      "  alle_pform_edit &Form",
      "  allepFarbe1Click F&arbe",
      "  alle_pkoord_setzen &Koordinaten ausgeben",
      "  alle_nicht_pkoord_setzen K&oordinaten nicht ausgeben",
      "  alle_phili_setzen &Hilfslinien darstellen",
      "  alle_nicht_phili_setzen H&ilfslinien nicht darstellen",
      "  alle_pnamen_setzen &Beschriftung anzeigen",
      "  alle_nicht_pnamen_setzen B&eschriftung nicht anzeigen",
      "Parameter-Vo&rgabe f\xFCr alle Linienobjekte:",
      "  alle_sform_setzen &Form",
      "  alle_sfarbe_setzen F&arbe",
      "  alle_snamen_setzen &Beschriftung anzeigen",
      "  alle_nicht_snamen_setzen Beschriftung nicht anzeigen",
      "std_schrift_setzen Param&eter-Vorgabe f\xFCr Beschriftung",
      "-",
      "punkt_buchstaben_beschriftung Punktbeschriftung in &der Form A, B, C, ... [x]",
      "Blinkfarbe1 &Blinkfarbe",
      "Fokusfarbe1 Fokusfarbe",
      "-",
      "druck_groesse Druckgr\xF6\xDF" "e w\xE4hlen",
      "drucker_einstellungen Druckereinstellungen",
      "-",
      "Standard_groesse Standardgr\xF6\xDF" "e f\xFCr Hauptfenster",
  };
  // Compares row by row and stops at the first mismatch, reporting its index; the size check after
  // it catches extra or missing rows at the end.
  for (std::size_t i = 0; i < std::min(baum.size(), erwartet.size()); ++i)
    ASSERT_EQ(baum[i], erwartet[i]) << "line " << i;
  EXPECT_EQ(baum.size(), erwartet.size());
}

TEST_F(Optionen, TogglesMarkFromSettingOrSettingFromMark) {
  auto& e = einstellungen();
  // Both labels start off so the bulk command's effect shows.
  e.strecken_vorgaben.beschriftung_sichtbar = false;
  e.kreis_vorgaben.beschriftung_sichtbar = false;
  ausloesen("alle_snamen_setzen");  // all lines labelled; the items keep their marks
  EXPECT_TRUE(e.strecken_vorgaben.beschriftung_sichtbar);
  EXPECT_TRUE(e.kreis_vorgaben.beschriftung_sichtbar);
  // The setting is now on while the mark is still off; this mismatch lets the next two triggers
  // tell the two toggle styles apart.
  EXPECT_FALSE(punkt("str_namen_ausgeben")->isChecked());
  // trigger first flips the checkable mark on, then the handler overrides it from the setting.
  ausloesen("str_namen_ausgeben");  // mark from setting: the setting flips to off
  EXPECT_FALSE(e.strecken_vorgaben.beschriftung_sichtbar);
  EXPECT_FALSE(punkt("str_namen_ausgeben")->isChecked());
  ausloesen("krnamen_ausgeben");  // setting from mark: the stale mark flips on and is copied
  EXPECT_TRUE(e.kreis_vorgaben.beschriftung_sichtbar);
  EXPECT_TRUE(punkt("krnamen_ausgeben")->isChecked());

  ausloesen("punkt_buchstaben_beschriftung");
  EXPECT_TRUE(e.punktbuchstaben);
  EXPECT_TRUE(punkt("punkt_buchstaben_beschriftung")->isChecked());
}

TEST_F(Optionen, AllPointsSetFlagsAndMarks) {
  auto& e = einstellungen();
  // The bulk command sets the flag on every point kind and checks each kind's item; three records
  // and all five items are checked.
  ausloesen("alle_pkoord_setzen");
  EXPECT_TRUE(e.punkt_vorgaben.koordinaten_sichtbar);
  EXPECT_TRUE(e.lotfusspunkt_vorgaben.koordinaten_sichtbar);
  EXPECT_TRUE(e.spiegelpunkt_vorgaben.koordinaten_sichtbar);
  for (const char* n : {"pko_ausgeben", "mpko_ausgeben", "lfpko_ausgeben", "spko_ausgeben",
                        "splko_ausgeben"})
    EXPECT_TRUE(punkt(n)->isChecked()) << n;
  // Checked on a different kind than the one above, to cover the clear direction across kinds.
  ausloesen("alle_nicht_pnamen_setzen");
  EXPECT_FALSE(e.schnittpunkt_vorgaben.beschriftung_sichtbar);
  EXPECT_FALSE(punkt("spna_ausgeben")->isChecked());
}

TEST_F(Optionen, Colours) {
  auto& e = einstellungen();
  dialog_antworten::skript s;
  // Marker values on kinds that must not change, so stray writes show.
  e.winkelstrahl_vorgaben.farbe = 0x11;
  e.kurven_vorgaben.farbe = 0x22;
  e.winkelgeraden_vorgaben.farbe_standard = 0x33;
  // Queues the answer the next colour dialog returns; farb_fragen records the colour each dialog
  // opened with.
  s.farbe_waehlen(0xABCDEF);
  ausloesen("wig_farbe_setzen");  // only that kind, both colours
  // The dialog opens on farbe_standard (0x33), not farbe (0x11 would not show here), and the
  // answer is written to both fields.
  EXPECT_EQ(s.farb_fragen.back(), 0x33u);
  EXPECT_EQ(e.winkelgeraden_vorgaben.farbe_standard, 0xABCDEFu);
  EXPECT_EQ(e.winkelgeraden_vorgaben.farbe, 0xABCDEFu);
  EXPECT_EQ(e.winkelstrahl_vorgaben.farbe, 0x11u);

  s.farbe_waehlen(0x0000FF);
  // After this command, angle ray, angle line and curve still hold their earlier values (0x11,
  // 0xABCDEF, 0x22).
  ausloesen("alle_sfarbe_setzen");  // opens on black; eleven kinds
  EXPECT_EQ(s.farb_fragen.back(), 0u);
  EXPECT_EQ(e.kreis_vorgaben.farbe, 0x0000FFu);
  EXPECT_EQ(e.parallelen_vorgaben.farbe_standard, 0x0000FFu);
  EXPECT_EQ(e.winkelstrahl_vorgaben.farbe, 0x11u);
  EXPECT_EQ(e.winkelgeraden_vorgaben.farbe, 0xABCDEFu);
  EXPECT_EQ(e.kurven_vorgaben.farbe, 0x22u);

  s.farbe_waehlen(0x00FF00);
  // The point bulk colour reaches both farbe and farbe_standard: one field is checked on the
  // mirror point and the other on the foot point.
  ausloesen("allepFarbe1Click");
  EXPECT_EQ(e.spiegelpunkt_vorgaben.farbe, 0x00FF00u);
  EXPECT_EQ(e.lotfusspunkt_vorgaben.farbe_standard, 0x00FF00u);

  // The value is compared after a cancelled colour dialog, so nothing may be written.
  const farbwert vorher = e.fokusfarbe;
  s.farbe_abbrechen();
  ausloesen("Fokusfarbe1");  // cancelled: nothing changes
  EXPECT_EQ(e.fokusfarbe, vorher);
}

TEST_F(Optionen, DefaultAngle) {
  auto& e = einstellungen();
  modal("wiswinkel_setzen", wert, [&] {
    // The window title and the group box title come from different places; only the box names the
    // angle.
    EXPECT_EQ(wert.windowTitle(), " Kreisradius");
    EXPECT_EQ(wert.rahmen->title(), aus_1252("Winkel in \xB0"));
    wert.s_wert->setText("30");
    // 30 degrees are stored in radians: 30 * pi / 180 = pi / 6.
    wert.ok_knopf->click();
  });
  EXPECT_NEAR(e.winkelstrahl_winkel, std::numbers::pi / 6, 1e-12);

  // 12.3456 degrees, shown with three decimals as "12.346".
  e.winkelgeraden_winkel = 12.3456 * std::numbers::pi / 180;
  modal("wigwinkel_setzen", wert, [&] {
    EXPECT_EQ(wert.s_wert->text(), "12.346");
    wert.abbruch_knopf->click();
  });
  // Cancelling reads back the text put in: the angle rounded to three decimals.
  EXPECT_NEAR(e.winkelgeraden_winkel, 12.346 * std::numbers::pi / 180, 1e-12);

  // Pasted letters do not read: the dialog keeps its text, so the angle stays (rounded).
  modal("wigwinkel_setzen", wert, [&] {
    // Letters cannot be read as a number, so OK leaves the stored angle at the rounded value from
    // before.
    wert.s_wert->setText("abc");
    wert.ok_knopf->click();
  });
  EXPECT_NEAR(e.winkelgeraden_winkel, 12.346 * std::numbers::pi / 180, 1e-12);

  // Opened at the screen's right edge, the whole window stays on the screen.
  bildschirm_groesse_setzen(QSize(1024, 768));
  zeiger_position_setzen(QPoint(1020, 740));
  for (const char* name : {"wiswinkel_setzen", "wigwinkel_setzen"}) {
    modal(name, wert, [&] {
      // Checks that a 200 x 150 box starting at the dialog's corner fits on the screen.
      EXPECT_LE(wert.x() + 200, 1024) << name;
      EXPECT_LE(wert.y() + 150, 768) << name;
      wert.abbruch_knopf->click();
    });
  }
  // Restores the fixture's pointer and the real screen size for the rest of the test and the ones
  // after it.
  zeiger_position_setzen(QPoint(100, 100));
  bildschirm_groesse_setzen(std::nullopt);
}

TEST_F(Optionen, FrameRadius) {
  auto& e = einstellungen();
  struct fall {
    const char* getippt;
    std::int32_t radius;
  };
  // "0" and "101" leave the old 20, "7.9" is cut to 7, and "100" is taken, so 100 is accepted and
  // 101 is not.
  const fall faelle[] = {{"0", 20}, {"101", 20}, {"7.9", 7}, {"100", 100}};
  for (const fall& f : faelle) {
    // Reset on every pass so each case starts from 20 and the dialog shows "20".
    e.winkelanzeige_vorgaben.rahmenradius = 20;
    modal("wi_RahmenradiusClick", wert, [&] {
      EXPECT_EQ(wert.s_wert->text(), "20");
      wert.s_wert->setText(f.getippt);
      wert.ok_knopf->click();
    });
    EXPECT_EQ(e.winkelanzeige_vorgaben.rahmenradius, f.radius) << f.getippt;
  }
  // The group box title set by the command stays on the dialog after it closes.
  EXPECT_EQ(wert.rahmen->title(), "Rahmenradius");
}

TEST_F(Optionen, FrameSizeTakenWhateverTheAnswer) {
  auto& t = einstellungen().textelement_vorgaben;
  t.rahmenbreite = 50;
  t.rahmenhoehe = 40;
  modal("breite_und_hoehe_setzen", rahmen, [&] {
    // The frame dialog is labelled for text elements.
    EXPECT_EQ(rahmen.bezeichnung, "Text");
    rahmen.s_breite->setText("200");
    rahmen.s_hoehe->setText("100");
    rahmen.ok_knopf->click();
  });
  EXPECT_EQ(t.rahmenbreite, 200);
  EXPECT_EQ(t.rahmenhoehe, 100);
  // Cancelling still leaves width 200, which the dialog showed from the last OK.
  modal("breite_und_hoehe_setzen", rahmen, [&] { rahmen.abbruch_knopf->click(); });
  EXPECT_EQ(t.rahmenbreite, 200);
}

TEST_F(Optionen, FontCommands) {
  auto& e = einstellungen();
  e.winkelanzeige_vorgaben.schriftgroesse = 9;
  e.winkelanzeige_vorgaben.schriftfarbe = 0x123;
  e.winkelanzeige_vorgaben.schriftfarbe_standard = 0x456;
  // Italic is on before the command so the chosen font's italic (off here) visibly replaces it.
  e.winkelanzeige_vorgaben.kursiv = true;
  dialog_antworten::skript s;
  schrift_angaben f;
  f.groesse = 14;
  f.farbe = 0x789;
  f.fett = true;
  // f is a default schrift_angaben with only size, colour and bold set; its kursiv is off, which
  // the check after the call expects.
  s.schrift_waehlen(f);
  ausloesen("wi_schrift_hoeheClick");
  ASSERT_EQ(s.schrift_fragen.size(), 1u);
  // The dialog opens on the current size, colour and italic of the angle display.
  EXPECT_EQ(s.schrift_fragen[0].groesse, 9);
  EXPECT_EQ(s.schrift_fragen[0].farbe, 0x123u);  // the current colour, not the saved one
  EXPECT_TRUE(s.schrift_fragen[0].kursiv);
  EXPECT_EQ(e.winkelanzeige_vorgaben.schriftgroesse, 14);
  EXPECT_EQ(e.winkelanzeige_vorgaben.schriftfarbe, 0x789u);
  // The chosen colour goes to schriftfarbe only; schriftfarbe_standard keeps 0x456.
  EXPECT_EQ(e.winkelanzeige_vorgaben.schriftfarbe_standard, 0x456u);
  EXPECT_TRUE(e.winkelanzeige_vorgaben.fett);
  EXPECT_FALSE(e.winkelanzeige_vorgaben.kursiv);
  EXPECT_EQ(beendet, 1);  // a running action ended first
  EXPECT_EQ(gezeichnet, 0);

  s.schrift_waehlen(f);
  // One redraw for the accepted label font; the cancelled run below leaves the count at 1.
  ausloesen("std_schrift_setzen");  // only the label font redraws
  EXPECT_EQ(e.beschriftung_schriftgroesse, 14);
  EXPECT_EQ(gezeichnet, 1);
  s.schrift_abbrechen();
  ausloesen("std_schrift_setzen");
  EXPECT_EQ(gezeichnet, 1);
}

TEST_F(Optionen, StyleItemsShowTheDialogModelessNearThePointer) {
  auto& e = einstellungen();
  e.punkt_vorgaben.stil = 4;
  e.mittelpunkt_vorgaben.stil = 15;
  ausloesen("punktform_edit");
  // The style dialog stays open without blocking, so ausloesen returns while it is still showing.
  EXPECT_TRUE(punktstil.isVisible());
  EXPECT_FALSE(punktstil.isModal());
  // art() reports the kind the dialog currently edits: 1 for points from punktform_edit, 15 after
  // mp_form_edit.
  EXPECT_EQ(punktstil.art(), 1);
  EXPECT_EQ(punktstil.pos(), QPoint(130, 100));
  // A row picked in the open dialog is not applied; the punkt record still holds 4 after the
  // dialog switches kinds.
  punktstil.ListBox1->setCurrentRow(1);  // not taken over ...
  ausloesen("mp_form_edit");             // ... and dropped: shown again for the new kind
  EXPECT_EQ(punktstil.art(), 15);
  EXPECT_EQ(punktstil.ListBox1->currentRow(), 4);
  EXPECT_EQ(e.punkt_vorgaben.stil, 4);
  // Closed here so the next command's dialog starts hidden.
  punktstil.close();

  // The width item opens the line style dialog for kind 2.
  ausloesen("str_dicke_setzen");  // "&Strichbreite" opens the same dialog as "&Form"
  EXPECT_TRUE(linienstil.isVisible());
  EXPECT_EQ(linienstil.art(), 2);
  linienstil.close();
}

TEST_F(Optionen, OneObjectStyleLeavesTheKindRecordsAsTheyWere) {
  auto& e = einstellungen();
  e.strahl_vorgaben.stil = 1;
  e.kreis_vorgaben.stil = 1;
  e.kreis_vorgaben.breite = 2;
  // A kind record remembered for the modeless dialog; the per-object call must leave it as it was.
  e.dialog_objektart = 6;
  linienstil.show();  // modeless for rays
  ASSERT_EQ(linienstil.art(), 6);
  std::int32_t neu_stil = 0, neu_breite = 0;
  // Runs in the modal loop that linienstil_fuer_objekt starts, and sees the dialog switched to art
  // 25 with the object's form row 1 and width 4.
  QTimer::singleShot(0, [&] {
    EXPECT_TRUE(linienstil.isModal());
    EXPECT_EQ(linienstil.art(), 25);
    EXPECT_EQ(linienstil.linienform_zeile(), 1);  // the circle's own values
    EXPECT_EQ(linienstil.ls_breite->value(), 4);
    linienstil.linienform_waehlen(2);
    linienstil.ok_knopf->click();
  });
  // The arguments are the dialog, art 25, the object's style 2 and width 4, a check that the
  // object is still selected, and a callback for the new style and width.
  linienstil_fuer_objekt(linienstil, 25, 2, 4, [] { return true; },
                         [&](std::int32_t s, std::int32_t b) {
                           neu_stil = s;
                           neu_breite = b;
                         });
  // Choosing form 2 in the dialog reaches the callback as style 3; the width stays 4.
  EXPECT_EQ(neu_stil, 3);
  EXPECT_EQ(neu_breite, 4);
  EXPECT_FALSE(linienstil.isVisible());  // the modeless showing is not brought back
  EXPECT_EQ(e.strahl_vorgaben.stil, 1);
  EXPECT_EQ(e.kreis_vorgaben.stil, 1);
  EXPECT_EQ(e.kreis_vorgaben.breite, 2);
  EXPECT_EQ(e.dialog_objektart, 6);

  // A curve keeps no form of its own; its record still ends as it was.
  e.kurven_vorgaben.stil = 1;
  QTimer::singleShot(0, [&] { linienstil.ok_knopf->click(); });
  bool gegeben = false;
  // The selection check answers false, so the callback must not run even though OK was pressed.
  linienstil_fuer_objekt(linienstil, 30, 3, 2, [] { return false; },
                         [&](std::int32_t, std::int32_t) { gegeben = true; });
  EXPECT_FALSE(gegeben);  // no longer selected: nothing given
  EXPECT_EQ(e.kurven_vorgaben.stil, 1);
}

TEST_F(Optionen, OneObjectPointStyleKeepsTheAutoColourToo) {
  auto& e = einstellungen();
  e.schnittpunkt_vorgaben.stil = 5;
  e.schnittpunkt_vorgaben.autofarbe = false;
  std::int32_t neu = 0;
  QTimer::singleShot(0, [&] {
    // The object's style 128 preselects row 7.
    EXPECT_EQ(punktstil.ListBox1->currentRow(), 7);  // the object's style 128 shows as itself
    punktstil.auto_knopf->setChecked(true);
    punktstil.ListBox1->setCurrentRow(3);
    punktstil.ok_knopf->click();
  });
  // Called with art 19 and style 128; after auto is checked and row 3 picked, the callback
  // receives 124, while the kind record keeps stil 5 and autofarbe off.
  punktstil_fuer_objekt(punktstil, 19, 128, {}, [&](std::int32_t s) { neu = s; });
  EXPECT_EQ(neu, 124);
  EXPECT_EQ(e.schnittpunkt_vorgaben.stil, 5);
  EXPECT_FALSE(e.schnittpunkt_vorgaben.autofarbe);
}

}  // namespace
}  // namespace zirko
