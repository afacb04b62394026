// The menus kinds of different families share, the computed points' and the straight
// lines' menu: for every kind whose menu is one of them, the items that are on are those
// its line here names, and each of them changes the selected object of that kind. The kinds
// come from the kinds' table, so a kind that takes one of these menus is found here and
// needs its line of items that are off.
#include <gtest/gtest.h>
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "geometry/dialogs/beschriftung_dialog.h"
#include "geometry/dialogs/linienstil_dialog.h"
#include "geometry/dialogs/punktstil_dialog.h"
#include "geometry/einstellungen/objektarten_tabelle.h"
#include "geometry/mainwindow/anschluss/oeffnen.h"
#include "geometry/mainwindow/kontextmenue/kontextmenue.h"
#include "geometry/mainwindow/zeiger/zustand.h"
#include "geometry/objects/kreis.h"
#include "geometry/objects/kurve.h"
#include "geometry/objects/laengenelement.h"
#include "geometry/objects/lotfusspunkt.h"
#include "geometry/objects/lotgerade.h"
#include "geometry/objects/lotstrecke.h"
#include "geometry/objects/mittelpunkt.h"
#include "geometry/objects/mittelsenkrechte.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/parallele.h"
#include "geometry/objects/punkt.h"
#include "geometry/objects/schnittpunkt.h"
#include "geometry/objects/senkrechte.h"
#include "geometry/objects/spiegelpunkt.h"
#include "geometry/objects/strecke.h"
#include "geometry/objects/textelement.h"
#include "geometry/objects/winkelelement.h"
#include "geometry/objects/winkelgerade.h"
#include "geometry/objects/winkelhalbierende1.h"
#include "geometry/objects/winkelhalbierende2.h"
#include "geometry/objects/winkelstrahl.h"
#include "platform/gui/dialog_antworten.h"
#include "platform/gui/qt_hilfen.h"
#include "platform/kern/text_1252.h"
#include "tests/geometry/mainwindow/fenster/hauptfenster_hilfen.h"

namespace zirko {
namespace {

// What the shared menus' items change, read off an object by the members its class has.
using merkmale = std::map<std::string, std::string>;

template <class T>
merkmale merkmale_von(const T& o) {
  merkmale m;
  const auto ja = [](bool b) { return std::string(b ? "ja" : "nein"); };
  m["beschriftung"] = o.beschriftung();
  m["beschriftung_sichtbar"] = ja(o.beschriftung_sichtbar());
  m["sichtbar"] = ja(o.sichtbar());
  if constexpr (requires { o.stil(); }) m["stil"] = std::to_string(o.stil());
  if constexpr (requires { o.farbe(); }) m["farbe"] = std::to_string(o.farbe());
  if constexpr (requires { o.aktiv(); }) m["aktiv"] = ja(o.aktiv());
  if constexpr (requires { o.breite(); }) m["breite"] = std::to_string(o.breite());
  if constexpr (requires { o.koordinaten_sichtbar(); }) {
    m["koordinaten_sichtbar"] = ja(o.koordinaten_sichtbar());
    m["hilfslinien_sichtbar"] = ja(o.hilfslinien_sichtbar());
  }
  if constexpr (requires { o.spur(); }) m["spur"] = ja(o.spur());
  if constexpr (requires { o.feste_laenge(); }) m["feste_laenge"] = ja(o.feste_laenge());
  return m;
}

// How an item is answered, and what it changes ("" for the list item, which shows the
// kind's list editor instead).
enum class antwort { keine, punktstil, linienform, strichbreite, farbe, beschriftung, liste };
struct fall {
  const char* punkt;
  antwort wie;
  const char* merkmal;
};
const fall faelle[] = {
    // The computed points' menu.
    {"rm_pForm", antwort::punktstil, "stil"},
    {"rm_pFarbe", antwort::farbe, "farbe"},
    {"rm_pBeschriftung", antwort::beschriftung, "beschriftung"},
    {"rm_pko_ausgeben", antwort::keine, "koordinaten_sichtbar"},
    {"rm_phi_ausgeben", antwort::keine, "hilfslinien_sichtbar"},
    {"rm_pna_ausgeben", antwort::keine, "beschriftung_sichtbar"},
    {"rm_sichtbar", antwort::keine, "sichtbar"},
    {"rm_aktiv", antwort::keine, "aktiv"},
    {"rm_pSpur_ziehen", antwort::keine, "spur"},
    {"rm_pliste", antwort::liste, ""},
    // The straight lines' menu. Its length items serve the segment alone and are off for
    // every other kind; the length is given only once it is fixed, which comes later.
    {"rm_sform_setzen", antwort::linienform, "stil"},
    {"rm_sfarbe", antwort::farbe, "farbe"},
    {"rm_sstrichbreite", antwort::strichbreite, "breite"},
    {"rm_sbeschriftung", antwort::beschriftung, "beschriftung"},
    {"rm_sna_ausgeben", antwort::keine, "beschriftung_sichtbar"},
    {"rm_ssichtbar", antwort::keine, "sichtbar"},
    {"rm_saktiv", antwort::keine, "aktiv"},
    {"rm_sfest", antwort::keine, "feste_laenge"},
    {"rm_sListe", antwort::liste, ""},
};
constexpr const char* geteilte[] = {"p_kontext_menu", "s_kontext_menu"};

// Per kind that has a shared menu, the items that are off for a fresh object of it; every
// other item is on. The length items serve the segment alone (a fresh segment's ends are
// free points' names, so its length may be fixed; it is given only once it is fixed).
const std::map<std::string, std::set<std::string>> aus_je_art = {
    {"TMittelpunkt", {}},
    {"TLotfusspunkt", {}},
    {"TSchnittpunkt", {}},
    {"TStrecke", {"rm_slaenge"}},
    {"TStrahl", {"rm_sfest", "rm_slaenge"}},
    {"TGerade", {"rm_sfest", "rm_slaenge"}},
    {"TMittelsenkrechte", {"rm_sfest", "rm_slaenge"}},
    {"TLotStrecke", {"rm_sfest", "rm_slaenge"}},
    {"TLotgerade", {"rm_sfest", "rm_slaenge"}},
    {"TSenkrechte", {"rm_sfest", "rm_slaenge"}},
};

class GeteilteMenues : public test::Hauptfenster {
 protected:
  void SetUp() override {
    test::Hauptfenster::SetUp();
    TForm1& f = fenster_mit_ini();
    punktstil_dialog_erzeugen(f);
    beschriftung_dialog_erzeugen(f);
    linienstil_dialog_erzeugen(f);
    kontextmenues_anlegen(f);
    zeiger_position_setzen(QPoint(100, 100));
  }
  void TearDown() override {
    zeiger_position_setzen(std::nullopt);
    test::Hauptfenster::TearDown();
  }

  // Answers the dialog the item opens, if any, then chooses the item.
  void antworten(QAction& a, antwort wie, std::uint32_t farbe) {
    dialog_antworten::skript s;
    s.farbe_waehlen(farbe ^ 0x00FFFFFFu);
    QDialog* d = nullptr;
    std::function<void()> im_dialog;
    switch (wie) {
      case antwort::punktstil: {
        auto* d3 = dynamic_cast<TForm3*>(form->fenster("TForm3"));
        d = d3;
        im_dialog = [d3] {
          d3->ListBox1->setCurrentRow((d3->ListBox1->currentRow() + 1) % d3->ListBox1->count());
          d3->ok_knopf->click();
        };
        break;
      }
      case antwort::linienform:
      case antwort::strichbreite: {
        auto* d8 = dynamic_cast<TForm8*>(form->fenster("TForm8"));
        d = d8;
        im_dialog = [d8, wie] {
          if (wie == antwort::linienform)
            d8->linienform_waehlen((d8->linienform_zeile() + 1) % 3);
          else
            d8->ls_breite->setValue(d8->ls_breite->value() == 3 ? 4 : 3);
          d8->ok_knopf->click();
        };
        break;
      }
      case antwort::beschriftung: {
        auto* d7 = dynamic_cast<TForm7*>(form->fenster("TForm7"));
        d = d7;
        im_dialog = [d7] {
          d7->spruch->setText("neu");
          d7->ok_knopf->click();
        };
        break;
      }
      default: break;
    }
    // The answer waits for the dialog's own event loop; a command that opens none leaves
    // it unrun, and it goes with this call.
    bool gelaufen = d == nullptr;
    QTimer antwort;
    antwort.setSingleShot(true);
    QObject::connect(&antwort, &QTimer::timeout, [&] {
      gelaufen = d->isVisible() && d->isModal();
      im_dialog();
    });
    if (d) antwort.start(0);
    a.trigger();
    antwort.stop();
    EXPECT_TRUE(gelaufen) << "its dialog did not open";
  }

  // One object of T's kind, alone in the construction and selected; every item of its
  // menu, when that is a shared one. Returns whether it was.
  template <class T>
  bool pruefen() {
    const std::size_t nummer = objektart_angaben<T>::nummer;
    const objektart_eintrag& zeile = objektart_reihe[nummer];
    SCOPED_TRACE(zeile.klasse);
    konstruktion().zuruecksetzen();
    auswahl_zuruecksetzen(z);
    std::unique_ptr<T> neu = neues_objekt<T>();
    const std::string name = std::string(1, zeile.buchstabe) + "01";
    if constexpr (requires { neu->setze_name(name, name); })
      neu->setze_name(name, name);
    else
      neu->setze_name(name);
    T& o = *neu;
    if constexpr (requires { T::eintragen(neu, zeile.code); })
      EXPECT_TRUE(T::eintragen(neu, zeile.code));
    else
      EXPECT_TRUE(T::eintragen(neu));
    z.auswahl[nummer] = 0;

    QMenu* m = kontextmenue_vorbereiten();
    if (!m) {
      ADD_FAILURE() << "no menu";
      return false;
    }
    if (!std::set<std::string>(std::begin(geteilte), std::end(geteilte))
             .contains(m->objectName().toStdString()))
      return false;

    const auto aus = aus_je_art.find(zeile.klasse);
    if (aus == aus_je_art.end()) {
      ADD_FAILURE() << "a kind with a shared menu: say here which of its items are off";
      return true;
    }
    auto* liste = new QWidget(form.get(), Qt::Tool);
    const std::string fenster = "TForm" + std::to_string(zeile.stellen.fenster);
    form->fenster_eintragen(fenster.c_str(), liste, [] {});
    for (QAction* a : m->actions()) {
      const std::string punkt = a->objectName().toStdString();
      if (a->isSeparator() || punkt.starts_with("schliessen")) continue;
      SCOPED_TRACE(punkt);
      kontextmenue_vorbereiten();
      EXPECT_EQ(a->isEnabled(), !aus->second.contains(punkt));
      if (!a->isEnabled()) continue;
      const fall* f = nullptr;
      for (const fall& g : faelle)
        if (punkt == g.punkt) f = &g;
      if (!f) {
        ADD_FAILURE() << "an item of a shared menu without its case here";
        continue;
      }
      const merkmale vorher = merkmale_von(o);
      antworten(*a, f->wie, vorher.contains("farbe") ? std::stoul(vorher.at("farbe")) : 0u);
      if (f->wie == antwort::liste) {
        EXPECT_TRUE(liste->isVisible()) << "the kind's list editor is not shown";
        liste->hide();
        continue;
      }
      const merkmale nachher = merkmale_von(o);
      if (!nachher.contains(f->merkmal)) {
        ADD_FAILURE() << "the kind has no " << f->merkmal;
        continue;
      }
      EXPECT_NE(vorher.at(f->merkmal), nachher.at(f->merkmal))
          << "the command left " << f->merkmal << " as it was";
    }
    return true;
  }

  hauptfenster_zustand& z = hauptzustand();
};

TEST_F(GeteilteMenues, EveryItemChangesTheSelectedObjectOfEveryKindThatHasTheMenu) {
  std::set<std::string> mit_menue;
#define ZIRKO_PRUEFEN(klasse, ...) \
  if (pruefen<klasse>()) mit_menue.insert(#klasse);
  ZIRKO_OBJEKTARTEN(ZIRKO_PRUEFEN)
#undef ZIRKO_PRUEFEN
  // Every kind the table names has one of the two menus.
  for (const auto& [k, aus] : aus_je_art) EXPECT_TRUE(mit_menue.contains(k)) << k;
}

}  // namespace
}  // namespace zirko
