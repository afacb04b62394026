// The commands of the free point's menu (after its first four), of the circle, parallel,
// curve and text element menus.
#include <QWidget>

#include <exception>

#include "geometry/dialogs/text_dialog.h"
#include "geometry/dialogs/textrahmen_dialog.h"
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/mainwindow/kontextmenue/kontextmenue.h"
#include "geometry/mainwindow/kontextmenue/kontextmenue_intern.h"
#include "geometry/mainwindow/zeiger/maus.h"
#include "geometry/objects/kreis.h"
#include "geometry/objects/kurve.h"
#include "geometry/objects/parallele.h"
#include "geometry/objects/punkt.h"
#include "geometry/objects/textelement.h"
#include "platform/gui/form_aktivierung.h"
#include "platform/kern/klang.h"

namespace zirko::kontext {

namespace {

// A toggle of these menus: the mark has flipped whatever happens; the object takes it
// only when the selection names one.
template <class T, class Setzen>
void schalten(QAction& a, Setzen setzen) {
  if (anwenden<T>([&](T& o, auto) { setzen(o, a.isChecked()); })) neu_zeichnen();
}

// Colour of one object; `immer`: the redraw follows a cancelled dialog too.
template <class T, class Holen, class Setzen>
void objektfarbe(bool immer, Holen holen, Setzen setzen) {
  anwenden<T>([&](T& o, wahl<T> w) {
    const auto c = farbe_waehlen(holen(o));
    if (c) {
      if (T* q = w.holen()) setzen(*q, *c);
    }
    if (c || immer) neu_zeichnen();
  });
}

template <class T>
void linienstil(std::int32_t art) {
  anwenden<T>([art](T& o, wahl<T> w) {
    linienstil_bearbeiten(
        art, o.stil(), o.breite(), [w] { return w.holen() != nullptr; },
        [w](std::int32_t s, std::int32_t b) {
          if (T* q = w.holen()) {
            q->setze_stil(s);
            q->setze_breite(b);
          }
        });
  });
}

// What the binding pick needs of the window: the mode text in status panel 0.
class binde_umgebung : public maus_umgebung {
 public:
  explicit binde_umgebung(TForm1& f) : form_(f) {}
  void fuss_anzeige(std::string_view text) override { form_.fuss_anzeige(text); }
  void werkzeug_beenden() override {}
  void ok_anzeige() override { form_.ok_anzeige(); }
  void neuzeichnen() override { neu_zeichnen(); }
  void listenfenster_aktualisieren(std::string_view) override {
    form_.listenfenster_aktualisieren();
  }
  void verschieben_beginnen() override {}
  void paintbox_zeiger(std::int32_t) override {}
  void bildschirm_zeiger(std::int32_t) override {}
  void statusfeld(int panel, std::string_view text) override {
    if (form_.fuss) form_.fuss->text_setzen(panel, text);
  }
  void blinkuhr_stoppen() override {}
  void rueckgaengig_freigeben() override {}
  void kontextmenue(std::int32_t, std::int32_t) override {}
  void textdialog() override {}

 private:
  TForm1& form_;
};

}  // namespace

void befehle_kreise_kurven(befehlstabelle& t) {
  // --- Free points ---
  t["rmppko_ausgeben"] = [](QAction& a) {
    schalten<TPunkt>(a, [](TPunkt& p, bool an) { p.setze_koordinaten_sichtbar(an); });
  };
  t["rmpphi_ausgeben"] = [](QAction& a) {
    schalten<TPunkt>(a, [](TPunkt& p, bool an) { p.setze_hilfslinien_sichtbar(an); });
  };
  t["rmppna_ausgeben"] = [](QAction& a) {
    schalten<TPunkt>(a, [](TPunkt& p, bool an) { p.setze_beschriftung_sichtbar(an); });
  };
  t["rmppsichtbar_setzen"] = [](QAction& a) {
    schalten<TPunkt>(a, [](TPunkt& p, bool an) { sichtbar_koppeln(p, an, "rm_pp_aktiv"); });
  };
  t["rmppaktiv_setzen"] = [](QAction& a) {
    schalten<TPunkt>(a, [](TPunkt& p, bool an) { aktiv_koppeln(p, an, "rm_pp_sichtbar"); });
  };
  t["rmppfixiert_setzen"] = [](QAction& a) {
    schalten<TPunkt>(a, [](TPunkt& p, bool an) { p.setze_fixiert(an); });
  };
  t["rmppgebunden_setzen"] = [](QAction& a) {
    schalten<TPunkt>(a, [](TPunkt& p, bool an) { p.setze_gebunden(an); });
  };
  // Without a selected point not even the mark changes; no redraw (the trace grows when
  // the point moves).
  t["rmppspurziehen_setzen"] = [](QAction& a) {
    TPunkt* p = gewaehlt<TPunkt>();
    if (!p) {
      marke_zuruecknehmen(a);
      return;
    }
    const bool an = a.isChecked();
    p->setze_spur(an);
    if (an) {
      const std::int32_t i = auswahl_von<TPunkt>();
      const std::string kurve = spurkurve_anlegen(p->name(), true);
      if (TPunkt* q = schritte::objekt_bei<TPunkt>(i)) q->setze_spurkurve(kurve);
    } else {
      p->setze_spurkurve("");
    }
    listen_auffrischen();
  };
  t["rmpplinie_setzen"] = [](QAction&) {
    TForm1* f = fenster();
    if (!f || !gewaehlt<TPunkt>()) return;
    binde_umgebung u(*f);
    binden_vorbereiten(u, auswahl_von<TPunkt>());
  };
  t["rmppliste_anzeigen"] = [](QAction&) {
    TForm1* f = fenster();
    if (!f) return;
    if (zeichenaktion_aktiv()) f->ende();
    QWidget* w = f->fenster("TForm15");
    if (!w) return;
    if (w->isVisible()) {
      try {
        w->close();
      } catch (const std::exception&) {
      }
      return;
    }
    w->setWindowState(w->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    fenster_nach_vorn(w);
  };

  // --- Circles ---
  t["rmkform_setzen"] = [](QAction&) { linienstil<TKreis>(objektart_kreis); };
  t["rmkfarbe_setzen"] = [](QAction&) {
    objektfarbe<TKreis>(false, [](TKreis& k) { return k.farbe(); },
                        [](TKreis& k, farbwert c) { k.setze_farbe(c); });
  };
  t["rmkbeschriftung_setzen"] = [](QAction&) {
    anwenden<TKreis>([](TKreis&, wahl<TKreis> w) {
      beschriftung_bearbeiten(w, objektart_kreis, platz_angepasst(200, 150));
    });
  };
  t["rmkna_ausgeben"] = [](QAction& a) {
    schalten<TKreis>(a, [](TKreis& k, bool an) { k.setze_beschriftung_sichtbar(an); });
  };
  t["rmksichtbar_setzen"] = [](QAction& a) {
    schalten<TKreis>(a, [](TKreis& k, bool an) { sichtbar_koppeln(k, an, "rm_kaktiv"); });
  };
  t["rmkaktiv_setzen"] = [](QAction& a) {
    schalten<TKreis>(a, [](TKreis& k, bool an) { aktiv_koppeln(k, an, "rm_ksichtbar"); });
  };
  t["rmkradius_setzen"] = [](QAction&) {
    anwenden<TKreis>([](TKreis& k, wahl<TKreis> w) {
      const auto v = wert_abfragen(zahl_text(k.radius()), "Kreisradius \xE4ndern",
                                   "Kreisradius", "Radius des Kreises", "Radius:",
                                   "festen Radius des Kreises eingeben",
                                   platz_angepasst(200, 150));
      if (!v) return;
      // A radius of zero or less leaves no circle: refused.
      if (*v <= 0) {
        klang::meldungston();
        return;
      }
      if (TKreis* q = w.holen()) q->setze_radius(static_cast<double>(*v));
      neu_zeichnen();
    });
  };
  t["rmk_festkreis_setzen"] = [](QAction& a) {
    schalten<TKreis>(a, [](TKreis& k, bool an) { k.setze_fester_radius(an); });
  };
  t["rmkrListe_anzeigen"] = [](QAction&) { liste_zeigen("TForm30"); };

  // --- Parallels ---
  t["rmpaform_setzen"] = [](QAction&) { linienstil<TParallele>(objektart_parallele); };
  t["rmpafarbe_setzen"] = [](QAction&) {
    objektfarbe<TParallele>(false, [](TParallele& p) { return p.farbe(); },
                            [](TParallele& p, farbwert c) { p.setze_farbe(c); });
  };
  t["rmpabeschriftung_setzen"] = [](QAction&) {
    anwenden<TParallele>([](TParallele&, wahl<TParallele> w) {
      beschriftung_bearbeiten(w, objektart_parallele, platz_angepasst(200, 150));
    });
  };
  t["rmpana_ausgeben"] = [](QAction& a) {
    schalten<TParallele>(a, [](TParallele& p, bool an) { p.setze_beschriftung_sichtbar(an); });
  };
  t["rmpasichtbar_setzen"] = [](QAction& a) {
    schalten<TParallele>(a,
                         [](TParallele& p, bool an) { sichtbar_koppeln(p, an, "rm_paaktiv"); });
  };
  t["rmpaAktiv_setzen"] = [](QAction& a) {
    schalten<TParallele>(a,
                         [](TParallele& p, bool an) { aktiv_koppeln(p, an, "rm_pasichtbar"); });
  };
  // The distance is signed (it gives the side); the dialog keeps it within -1500 ... 1500.
  t["rmpaAbstand_setzen"] = [](QAction&) {
    anwenden<TParallele>([](TParallele& p, wahl<TParallele> w) {
      const auto v = wert_abfragen(zahl_text(p.abstand()), "Abstand einer Parallelen \xE4ndern",
                                   "Abstand", "Abstand der Parallelen", "Abstand:",
                                   "festen Abstand der Parallelen eingeben", platz_angepasst(200, 150));
      if (!v) return;
      if (TParallele* q = w.holen()) q->setze_abstand(static_cast<double>(*v));
      neu_zeichnen();
    });
  };
  t["rmpa_festabstand_setzen"] = [](QAction& a) {
    schalten<TParallele>(a, [](TParallele& p, bool an) { p.setze_fester_abstand(an); });
  };
  t["rmpaListe_anzeigen"] = [](QAction&) { liste_zeigen("TForm29"); };

  // --- Text elements ---
  t["rm_text_eingabe"] = [](QAction&) {
    auto* d = dialog<Tform6>("Tform6");
    if (!d) return;
    anwenden<TTextelement>([d](TTextelement& te, wahl<TTextelement> w) {
      einstellungen_zustand& e = einstellungen();
      // An element without a first line offers the text typed last.
      if (!te.text()[0].empty()) e.textzeilen_eingabe = te.text();
      TTextVorgaben& v = e.textelement_vorgaben;
      const TTextVorgaben gemerkt = v;
      v.schriftgroesse = te.schriftgroesse();
      v.schriftfarbe = te.schriftfarbe();
      v.fett = te.fett();
      v.kursiv = te.kursiv();
      v.unterstrichen = te.unterstrichen();
      modal_zeigen(*d, platz_angepasst(250, 150));
      if (TTextelement* q = w.holen()) {
        q->setze_schriftgroesse(v.schriftgroesse);
        q->setze_schriftfarbe(v.schriftfarbe);
        q->setze_fett(v.fett);
        q->setze_kursiv(v.kursiv);
        q->setze_unterstrichen(v.unterstrichen);
        q->setze_text(e.textzeilen_eingabe);
      }
      v.schriftgroesse = gemerkt.schriftgroesse;
      v.schriftfarbe = gemerkt.schriftfarbe;
      v.fett = gemerkt.fett;
      v.kursiv = gemerkt.kursiv;
      v.unterstrichen = gemerkt.unterstrichen;
      neu_zeichnen();
    });
  };
  t["rm_breite_und_hoehe_setzen"] = [](QAction&) {
    auto* d = dialog<TForm13>("TForm13");
    if (!d) return;
    anwenden<TTextelement>([d](TTextelement& te, wahl<TTextelement> w) {
      const std::string l = te.beschriftung();
      d->bezeichnung = l;
      d->texte_setzen("Breite und H\xF6he des Textelementes " + l + " \xE4ndern",
                      "Breite und H\xF6he des Textelementes " + l,
                      "Wert der Breite des Textelementes " + l,
                      "Wert der H\xF6he des Textelementes " + l);
      d->rahmenbreite = te.rahmenbreite();
      d->rahmenhoehe = te.rahmenhoehe();
      modal_zeigen(*d, platz_angepasst(250, 150));
      if (TTextelement* q = w.holen()) {
        q->setze_rahmenbreite(d->rahmenbreite);
        q->setze_rahmenhoehe(d->rahmenhoehe);
      }
      neu_zeichnen();
    });
  };
  t["rm_Rahmenform_edit"] = [](QAction&) { rmsform_setzen(); };
  t["rm_Rahmenfarbe_edit"] = [](QAction&) {
    objektfarbe<TTextelement>(true, [](TTextelement& o) { return o.rahmenfarbe(); },
                              [](TTextelement& o, farbwert c) { o.setze_rahmenfarbe(c); });
  };
  t["rm_hintergrundfarbe_edit"] = [](QAction&) {
    objektfarbe<TTextelement>(true, [](TTextelement& o) { return o.hintergrundfarbe(); },
                              [](TTextelement& o, farbwert c) { o.setze_hintergrundfarbe(c); });
  };
  t["rm_Rahmen_setzen"] = [](QAction& a) {
    schalten<TTextelement>(a,
                           [](TTextelement& o, bool an) { o.setze_rahmenlinie_sichtbar(an); });
  };
  t["rm_verbindung_setzen"] = [](QAction& a) {
    schalten<TTextelement>(
        a, [](TTextelement& o, bool an) { o.setze_verbindungslinie_sichtbar(an); });
  };
  t["rm_tebe_anzeigen"] = [](QAction& a) {
    schalten<TTextelement>(a,
                           [](TTextelement& o, bool an) { o.setze_beschriftung_sichtbar(an); });
  };
  t["rm_tesichtbar_setzen"] = [](QAction& a) {
    schalten<TTextelement>(a, [](TTextelement& o, bool an) { o.setze_sichtbar(an); });
  };
  t["rmteListe_anzeigen"] = [](QAction&) { liste_zeigen("TForm31"); };

  // --- Curves ---
  t["kufarbe_setzen"] = [](QAction&) {
    objektfarbe<TKurve>(true, [](TKurve& k) { return k.farbe(); },
                        [](TKurve& k, farbwert c) { k.setze_farbe(c); });
  };
  // The width alone: curves keep no form of their own.
  t["rmkudicke_setzen"] = [](QAction&) {
    anwenden<TKurve>([](TKurve& k, wahl<TKurve> w) {
      linienstil_bearbeiten(
          objektart_implizite_kurve, einstellungen().kurven_vorgaben.stil, k.breite(),
          [w] { return w.holen() != nullptr; },
          [w](std::int32_t, std::int32_t b) {
            if (TKurve* q = w.holen()) q->setze_breite(b);
          });
    });
  };
  t["rmkubeschriftung_setzen"] = [](QAction&) {
    anwenden<TKurve>([](TKurve&, wahl<TKurve> w) {
      beschriftung_bearbeiten(w, objektart_implizite_kurve, platz_angepasst(200, 150));
    });
  };
  t["rmkunamen_ausgeben"] = [](QAction& a) {
    schalten<TKurve>(a, [](TKurve& k, bool an) { k.setze_beschriftung_sichtbar(an); });
  };
  t["rmkusichtbar_setzen"] = [](QAction& a) {
    schalten<TKurve>(a, [](TKurve& k, bool an) { sichtbar_koppeln(k, an, "rm_kuaktiv"); });
  };
  t["rmkuaktiv_setzen"] = [](QAction& a) {
    schalten<TKurve>(a, [](TKurve& k, bool an) { aktiv_koppeln(k, an, "rm_kusichtbar"); });
  };
  t["rmkuliste_anzeigen"] = [](QAction&) { liste_zeigen("TForm34"); };
}

}  // namespace zirko::kontext
