#include "geometry/mainwindow/zeiger/bewegen.h"

#include <cmath>
#include <numbers>

#include "common/kern/zahlformat.h"
#include "common/kern/zahltexte.h"
#include "geometry/mainwindow/zeiger/treffer.h"
#include "geometry/objects/kern.h"
#include "geometry/objects/koordinaten.h"
#include "geometry/objects/kreis.h"
#include "geometry/objects/kurve.h"
#include "geometry/objects/laengenelement.h"
#include "geometry/objects/leinwand.h"
#include "geometry/objects/lotfusspunkt.h"
#include "geometry/objects/lotgerade.h"
#include "geometry/objects/lotstrecke.h"
#include "geometry/objects/mittelpunkt.h"
#include "geometry/objects/mittelsenkrechte.h"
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

namespace zirko {

using schritte::art;
using schritte::objekt_bei;

bewegen_zustand& bewegenzustand() {
  static bewegen_zustand b;
  return b;
}

// --- Descriptions ---------------------------------------------------------------------------

std::string zahl_n(double wert) { return zahltext_grob(fix(wert, 0, 3)).substr(0, 10); }
std::string zahl_r(double wert) { return fix(wert, 0, 3); }

namespace {

constexpr char zeilenumbruch = '\r';
constexpr std::size_t beschreibung_laenge = 150;

std::string grad(double bogen) { return zahl_n(bogen * 180.0 / std::numbers::pi); }
std::string elternname(const std::string& name) { return name.substr(0, 10); }

std::string kopf(const char* art_text, const std::string& name, const std::string& beschriftung) {
  return std::string(" ") + art_text + " (" + name + ") " + beschriftung;
}
std::string koordinaten(double x, double y) { return "(" + zahl_n(x) + "/" + zahl_n(y) + ")"; }
std::string klammer(const std::string& a, const std::string& b) {
  return "  [" + elternname(a) + "," + elternname(b) + "]";
}
std::string gleichung(const std::string& g) {
  return std::string(1, zeilenumbruch) + " Geradengleichung: " + g;
}
std::string spur_eigene_zeile(bool spur, const std::string& kurve) {
  return spur ? std::string(1, zeilenumbruch) + " Spur aktiv (" + kurve + ")" : std::string();
}
std::string spur_gleiche_zeile(bool spur, const std::string& kurve) {
  return spur ? "  Spur aktiv (" + kurve + ")" : std::string();
}

std::string bindung(const TPunkt& p) {
  const std::string n(1, zeilenumbruch);
  const std::string& traeger = p.gebunden_an();
  if (!traeger.empty() && traeger[0] == 'k' && p.gebunden()) return n + " gebunden an " + traeger;
  if (p.gebunden() && !p.fixiert() && !traeger.empty())
    return n + " gebunden an " + traeger + n + " TV=" + zahl_r(p.teilverhaeltnis());
  if (p.fixiert() && !p.gebunden()) return n + " fixiert";
  if (p.fixiert() && p.gebunden())
    return n + " gebunden an " + traeger + n + " TV=" + zahl_r(p.teilverhaeltnis()) + n +
           " fixiert mit d=" + zahl_r(p.abstand());
  return {};
}

// Direction of a line by its slope, 90 degrees when vertical.
std::string alpha(double steigung) { return grad(arctan_begrenzt(steigung)); }

template <class T>
std::string richtungslinie(const char* art_text, const T& o, const std::string& a,
                           const std::string& b) {
  return kopf(art_text, o.name(), o.beschriftung()) + klammer(a, b) + zeilenumbruch + " \xDF=" +
         alpha(o.steigung()) + "\xB0" + gleichung(o.gleichung());
}

std::string beschreibung_bauen(art a, std::int32_t i) {
  const std::string n(1, zeilenumbruch);
  switch (a) {
    case art::punkt:
      if (const TPunkt* p = objekt_bei<TPunkt>(i))
        return kopf("Punkt", p->name(), p->beschriftung()) + koordinaten(p->x(), p->y()) +
               bindung(*p) + spur_eigene_zeile(p->spur(), p->spurkurve());
      break;
    case art::mittelpunkt:
      if (const TMittelpunkt* p = objekt_bei<TMittelpunkt>(i))
        return kopf("Mittelpunkt", p->name(), p->beschriftung()) + koordinaten(p->x(), p->y()) +
               n + " [" + elternname(p->punkt1()) + "," + elternname(p->punkt2()) + "]" +
               spur_gleiche_zeile(p->spur(), p->spurkurve());
      break;
    case art::lotfusspunkt:
      if (const TLotfusspunkt* p = objekt_bei<TLotfusspunkt>(i))
        return kopf("Lotfusspunkt", p->name(), p->beschriftung()) + koordinaten(p->x(), p->y()) +
               spur_eigene_zeile(p->spur(), p->spurkurve());
      break;
    case art::schnittpunkt:
      if (const TSchnittpunkt* p = objekt_bei<TSchnittpunkt>(i))
        return kopf("Schnittpunkt", p->name(), p->beschriftung()) + koordinaten(p->x(), p->y()) +
               n + " [" + elternname(p->linie1()) + "," + elternname(p->linie2()) + "]" +
               spur_gleiche_zeile(p->spur(), p->spurkurve());
      break;
    case art::spiegelpunkt:
      if (const TSpiegelpunkt* p = objekt_bei<TSpiegelpunkt>(i))
        return kopf("Spiegelpunkt", p->name(), p->beschriftung()) + koordinaten(p->x(), p->y()) +
               n + " gespiegelt an " + elternname(p->spiegelzentrum()) +
               spur_eigene_zeile(p->spur(), p->spurkurve());
      break;
    case art::strecke:
      if (const TStrecke* s = objekt_bei<TStrecke>(i))
        return kopf("Strecke", s->name(), s->beschriftung()) + klammer(s->punkt1(), s->punkt2()) +
               n + " \xDF=" + grad(s->neigung()) + "\xB0  l=" + zahl_n(s->laenge()) +
               gleichung(s->gleichung()) + (s->feste_laenge() ? n + "feste L\xE4nge" : "");
      break;
    case art::strahl:
    case art::gerade: {
      const TStrecke* s = a == art::strahl ? static_cast<const TStrecke*>(objekt_bei<TStrahl>(i))
                                           : objekt_bei<TGerade>(i);
      if (s)
        return kopf(a == art::strahl ? "Strahl" : "Gerade", s->name(), s->beschriftung()) +
               klammer(s->punkt1(), s->punkt2()) + n + " \xDF=" + grad(s->neigung()) + "\xB0" +
               gleichung(s->gleichung());
      break;
    }
    case art::mittelsenkrechte:
      if (const auto* o = objekt_bei<TMittelsenkrechte>(i))
        return richtungslinie("Mittelsenkrechte", *o, o->punkt1(), o->punkt2());
      break;
    case art::lotstrecke:
      if (const auto* o = objekt_bei<TLotStrecke>(i))
        return kopf("Lotstrecke", o->name(), o->beschriftung()) + klammer(o->punkt(), o->linie()) +
               n + " \xDF=" + alpha(o->steigung()) + "\xB0  l=" + zahl_n(o->laenge()) +
               gleichung(o->gleichung());
      break;
    case art::lotgerade:
      if (const auto* o = objekt_bei<TLotgerade>(i))
        return richtungslinie("Lotgerade", *o, o->punkt(), o->linie());
      break;
    case art::winkelhalbierende1:
      if (const auto* o = objekt_bei<TWinkelhalbierende1>(i))
        return richtungslinie("Winkelhalbierende", *o, o->linie1(), o->linie2());
      break;
    case art::winkelhalbierende2:
      if (const auto* o = objekt_bei<TWinkelhalbierende2>(i))
        return richtungslinie("Winkelhalbierende", *o, o->linie1(), o->linie2());
      break;
    case art::senkrechte:
      if (const auto* o = objekt_bei<TSenkrechte>(i))
        return richtungslinie("Senkrechte", *o, o->punkt(), o->linie());
      break;
    case art::parallele:
      if (const auto* o = objekt_bei<TParallele>(i))
        return kopf("Parallele", o->name(), o->beschriftung()) + klammer(o->punkt(), o->linie()) +
               n + " \xDF=" + alpha(o->steigung()) + "\xB0  d=" + zahl_n(std::abs(o->abstand())) +
               (o->fester_abstand() ? " fest" : "") + gleichung(o->gleichung());
      break;
    case art::kreis:
      if (const auto* o = objekt_bei<TKreis>(i))
        return kopf("Kreis", o->name(), o->beschriftung()) + klammer(o->punkt1(), o->punkt2()) +
               n + " r=" + zahl_n(o->radius()) + (o->fester_radius() ? " fest" : "");
      break;
    case art::kurve:
      if (const auto* o = objekt_bei<TKurve>(i)) {
        if (o->kurvenart() == objektart_spurkurve)
          return kopf("Kurve", o->name(), o->beschriftung()) + n + " gezogen von " +
                 elternname(o->spurpunkt());
        return kopf("Kurve", o->name(), o->beschriftung()) + ": 0=" + o->term();
      }
      break;
    case art::textelement:
      if (const auto* o = objekt_bei<TTextelement>(i))
        return kopf("Textelement", o->name(), o->beschriftung()) + "  [" +
               elternname(o->element()) + "]";
      break;
    case art::winkelanzeige:
      if (const auto* o = objekt_bei<TWinkelelement>(i))
        return kopf("Winkelanzeige", o->name(), o->beschriftung()) + n + " \xDF(" +
               elternname(o->linie1()) + "," + elternname(o->linie2()) + ")";
      break;
    case art::laengenanzeige:
      if (const auto* o = objekt_bei<TLaengenelement>(i))
        return kopf("L\xE4ngenanzeige", o->name(), o->beschriftung()) + n + " d(" +
               elternname(o->punkt1()) + "," + elternname(o->punkt2()) + ")";
      break;
    case art::winkelstrahl:
    case art::winkelgerade: {
      const TWinkelstrahl* o = a == art::winkelstrahl
                                   ? objekt_bei<TWinkelstrahl>(i)
                                   : static_cast<const TWinkelstrahl*>(objekt_bei<TWinkelgerade>(i));
      if (o)
        return kopf(a == art::winkelstrahl ? "Winkelstrahl" : "Winkelgerade", o->name(),
                    o->beschriftung()) +
               klammer(o->punkt(), o->linie()) + n + " \xDF=" + grad(o->richtung()) +
               "\xB0  winkel=" + grad(o->winkel()) + "\xB0" + gleichung(o->gleichung());
      break;
    }
  }
  return {};
}

constexpr std::int32_t kennziffern[] = {
    objektart_punkt,          objektart_mittelpunkt,        objektart_lotfusspunkt,
    objektart_schnittpunkt,   objektart_spiegelpunkt,       objektart_strecke,
    objektart_strahl,         objektart_gerade,             objektart_mittelsenkrechte,
    objektart_lotstrecke,     objektart_lotgerade,          objektart_winkelhalbierende1,
    objektart_winkelhalbierende2, objektart_senkrechte,     objektart_parallele,
    objektart_kreis,          objektart_implizite_kurve,    objektart_textelement,
    objektart_winkelanzeige,  objektart_laengenanzeige,     objektart_winkelstrahl,
    objektart_winkelgerade};

}  // namespace

std::string objekt_beschreibung(art a, std::int32_t index) {
  std::string text = beschreibung_bauen(a, index);
  if (text.size() > beschreibung_laenge) text.resize(beschreibung_laenge);
  return text;
}

std::int32_t fokus_kennung(art a, std::int32_t index) {
  return index * 100 + kennziffern[static_cast<int>(a)];
}

// --- Steps ---------------------------------------------------------------------------------

void automatisch_rollen(bewegen_fenster& f, std::int32_t x, std::int32_t y) {
  if (x < 0)
    f.hor_setzen(f.hor_position() - rollschritt);
  else if (x > f.malflaeche_breite())
    f.hor_setzen(f.hor_position() + rollschritt);
  if (y < 0)
    f.vert_setzen(f.vert_position() - rollschritt);
  else if (y > f.malflaeche_hoehe())
    f.vert_setzen(f.vert_position() + rollschritt);
}

void beschreibung_zeigen(bewegen_fenster& f) {
  const hauptfenster_zustand& z = hauptzustand();
  bewegen_zustand& b = bewegenzustand();
  for (int k = 0; k <= static_cast<int>(art::winkelgerade); ++k) {
    const art a = static_cast<art>(k);
    const std::int32_t i = schritte::auswahl(z, a);
    if (i < 0) continue;
    b.fokus_kennung = fokus_kennung(a, i);
    const std::string text = objekt_beschreibung(a, i);
    f.hinweistext(text);
    if (b.fokus_kennung != b.fokus_kennung_alt) {
      f.hinweis_abbrechen();
      b.fokus_kennung_alt = b.fokus_kennung;
    }
    b.beschreibung_unter_zeiger = true;
    // A pending prompt keeps the panel, as it stands now: the step may have moved on since
    // the panel last showed it.
    const std::string& hinweis = einstellungen().eingabehinweis;
    f.statusfeld(1, hinweis.empty() ? text : hinweis);
    return;
  }
}

void keine_beschreibung(bewegen_fenster& f) {
  bewegenzustand().beschreibung_unter_zeiger = false;
  f.hinweis_abbrechen();
}

namespace {

bool linienwerkzeug(const einstellungen_zustand& e, farbwert& farbe) {
  if (e.strecken_vorgaben.werkzeug_aktiv) {
    farbe = e.strecken_vorgaben.farbe;
    return true;
  }
  if (e.strahl_vorgaben.werkzeug_aktiv) {
    farbe = e.strahl_vorgaben.farbe;
    return true;
  }
  if (e.geraden_vorgaben.werkzeug_aktiv) {
    farbe = e.geraden_vorgaben.farbe;
    return true;
  }
  return false;
}

void gummilinie(const hauptfenster_zustand& z, std::int32_t x2, std::int32_t y2, farbwert farbe) {
  leinwand& l = zeichen_leinwand();
  l.stift_setzen(farbe, 4, stiftstil_durchgezogen, stiftmodus::nicht_xor);
  l.pinsel_setzen(0xFFFFFF);
  l.linie(z.ausschnitt_x1, z.ausschnitt_y1, x2, y2);
  l.stift_modus_setzen(stiftmodus::kopieren);
}

// A drag of an object of T held by `index`; a stale index ends the drag.
template <class T>
void ziehen(bewegen_fenster& f, bool& flag, std::int32_t index, std::int32_t x, std::int32_t y) {
  T* o = objekt_bei<T>(index);
  if (!o) {
    flag = false;
    return;
  }
  f.bildschirm_zeiger(zeiger_ziehen);
  f.paintbox_zeiger(zeiger_ziehen);
  automatisch_rollen(f, x, y);
  o->verschieben(welt_x(x), welt_y(y));
  f.neuzeichnen();
}

void gummilinie_schritt(bewegen_fenster& f, std::int32_t x, std::int32_t y) {
  hauptfenster_zustand& z = hauptzustand();
  bewegen_zustand& b = bewegenzustand();
  z.ausschnitt_x2 = treffer_a(x);
  z.ausschnitt_y2 = treffer_b(y);
  // A new gesture: whatever line an earlier one drew was replaced by a redraw since.
  if (!z.linke_taste || z.erste_bewegung) b.gummilinie_gezeichnet = false;
  if (!z.linke_taste) return;
  farbwert farbe = 0;
  const bool werkzeug = linienwerkzeug(einstellungen(), farbe);
  if (werkzeug) f.bildschirm_zeiger(zeiger_linienwerkzeug);
  if (werkzeug && b.gummilinie_gezeichnet) {
    gummilinie(z, b.gummiband_alt_x, b.gummiband_alt_y, farbe);
    b.gummilinie_gezeichnet = false;
  }
  z.erste_bewegung = false;
  if (werkzeug) {
    automatisch_rollen(f, x, y);
    gummilinie(z, z.ausschnitt_x2, z.ausschnitt_y2, farbe);
    b.gummilinie_gezeichnet = true;
    f.bild_verkleinern();
  }
  b.gummiband_alt_x = z.ausschnitt_x2;
  b.gummiband_alt_y = z.ausschnitt_y2;
  f.bildschirm_zeiger(0);
}

}  // namespace

void ziehen_oder_gummilinie(bewegen_fenster& f, std::int32_t x, std::int32_t y) {
  hauptfenster_zustand& z = hauptzustand();
  if (z.ziehen_punkt) {
    TPunkt* p = objekt_bei<TPunkt>(z.gezogener_punkt);
    if (!p) {
      z.ziehen_punkt = false;
      return;
    }
    f.bildschirm_zeiger(zeiger_ziehen);
    f.paintbox_zeiger(zeiger_ziehen);
    konstruktion_zustand& k = konstruktion();
    k.zieh_tiefe = 0;
    p->setze_ziehende_strecke("");
    automatisch_rollen(f, x, y);
    k.gezogener_punktname = p->name().substr(0, gezogener_punktname_laenge);
    p->verschieben(welt_x(x), welt_y(y));
    f.neuzeichnen();
  } else if (z.ziehen_text) {
    ziehen<TTextelement>(f, z.ziehen_text, z.gezogenes_textelement, x, y);
  } else if (z.ziehen_winkelanzeige) {
    ziehen<TWinkelelement>(f, z.ziehen_winkelanzeige, z.gezogene_winkelanzeige, x, y);
  } else if (z.ziehen_laengenanzeige) {
    ziehen<TLaengenelement>(f, z.ziehen_laengenanzeige, z.gezogene_laengenanzeige, x, y);
  } else {
    gummilinie_schritt(f, x, y);
  }
}

void verschieben_schritt(bewegen_fenster& f, std::int32_t x, std::int32_t y) {
  static constexpr std::string_view text = "Koordinatensystem schieben aktiv";
  hauptfenster_zustand& z = hauptzustand();
  bewegenzustand().beschreibung_unter_zeiger = false;
  f.fuss_anzeige(text);
  f.bildschirm_zeiger(zeiger_verschieben);
  const double d = std::hypot(static_cast<double>(z.ausschnitt_x1) - x,
                              static_cast<double>(z.ausschnitt_y1) - y);
  if (d < verschieben_schwelle) return;
  koordinatensystem_verschieben(z.ausschnitt_x1, z.ausschnitt_y1, x, y);
  z.ausschnitt_x1 = x;
  z.ausschnitt_y1 = y;
  f.neuzeichnen();
  f.fuss_anzeige(text);
  f.bildschirm_zeiger(zeiger_verschieben);
}

std::string bereich_masse(double b, double h) {
  const std::string bt = fix(b, 0, 3).substr(0, 10).substr(0, 8);
  const std::string ht = fix(h, 0, 3).substr(0, 10);
  std::string qt = "./.";
  if (h != 0 && std::isfinite(b / h)) qt = fix(b / h, 0, 3).substr(0, 10).substr(0, 8);
  return " b=" + bt + "   h=" + ht + "   q=" + qt + "  ";
}

void bereich_rechteck(bewegen_fenster& f, std::int32_t x, std::int32_t y) {
  hauptfenster_zustand& z = hauptzustand();
  bewegenzustand().beschreibung_unter_zeiger = false;
  f.bildschirm_zeiger(0);
  f.paintbox_zeiger(zeiger_bildausschnitt);
  if (!einstellungen().konstruktion_begonnen) return;
  f.bildschirm_zeiger(zeiger_bildausschnitt);
  z.ausschnitt_x2 = x;
  z.ausschnitt_y2 = y;
  automatisch_rollen(f, x, y);
  f.rahmen_zeigen(QRect(QPoint(z.ausschnitt_x1, z.ausschnitt_y1), QPoint(x, y)).normalized());
  bewegenzustand().rahmen_sichtbar = true;
  const double b = std::abs(welt_x(z.ausschnitt_x2) - welt_x(z.ausschnitt_x1));
  const double h = std::abs(welt_y(z.ausschnitt_y2) - welt_y(z.ausschnitt_y1));
  f.statusfeld(1, bereich_masse(b, h));
}

}  // namespace zirko
