// The main window's layout and the placement of the dialogs around it.
#include "geometry/mainwindow/fenster/layout.h"

#include <QEvent>
#include <QFrame>
#include <QSaveFile>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/einstellungen/fensterklassen.h"
#include "geometry/mainwindow/fenster/hauptfenster.h"
#include "geometry/mainwindow/zeiger/konstruktion.h"
#include "platform/gui/bildschirm.h"
#include "platform/gui/fenster_einpassen.h"
#include "platform/gui/spaeter_gebaut.h"

namespace zirko {

namespace {

using enum dialog_grenzen;

// The windows that are no kind's list editor; the kinds' editors come from the pointer
// rows (`zeigerart::liste`). Every table runs in the order of the windows' numbers
// (TForm2 < Tform6 < TForm32 < TForm90), the kinds' editors merged in among these.

// klasse, client width, height, left: right edge?, centred?, +dx; top: centred?, +dy.
constexpr dialog_platz_zeile eigene_plaetze[] = {
    {fensterklassen::xy_punkt.name, 289, 89, true, false, -324, false, 70, starr},
    {fensterklassen::punktstil.name, 207, 146, false, false, 80, false, 80, starr},
    {fensterklassen::kalkulo.name, 450, 115, false, false, 400, false, 80, rechner},
    {fensterklassen::text.name, 313, 109, false, false, 140, false, 170, starr},
    {fensterklassen::beschriftung.name, 216, 83, false, true, 0, true, 215, starr},
    {fensterklassen::linienstil.name, 206, 124, false, true, 200, true, 115, starr},
    {fensterklassen::info.name, 260, 166, false, true, 0, true, 0, starr},
    {fensterklassen::koordinaten.name, 217, 84, false, true, 250, true, 30, fest},
    {fensterklassen::raster.name, 458, 162, false, true, 0, true, 0, starr},
    {fensterklassen::wert.name, 193, 83, false, true, 0, true, 0, fest},
    {fensterklassen::textrahmen.name, 188, 84, false, true, 0, true, 0, fest},
    {fensterklassen::druckgroesse.name, 266, 174, false, true, 0, true, 0, starr},
    {fensterklassen::kurven.name, 366, 136, true, false, -390, false, 380, starr},
    {fensterklassen::animation.name, 431, 302, true, false, -455, false, 440, starr},
    {fensterklassen::dynamische_berechnungen.name, 610, 329, true, false, -634, false, 440, keine},
    {fensterklassen::dreieck.name, 588, 270, true, false, -618, false, 450, starr},
    {fensterklassen::widmungsbild.name, 435, 298, false, true, 0, true, 0, keine},
    {fensterklassen::autorbild.name, 115, 142, false, true, 0, true, 0, fest},
    {fensterklassen::hilfe.name, 800, 600, false, true, 0, true, 0, keine},
    {fensterklassen::hinweis.name, 307, 90, false, true, 0, true, 0, keine},
    {fensterklassen::bildausschnitt.name, 281, 104, false, true, 0, true, 0, starr},
    {fensterklassen::personalisierung.name, 268, 144, false, true, 0, true, 0, werkzeugfenster},
};

// Besides every kind's editor.
constexpr std::string_view eigene_folgende[] = {
    fensterklassen::xy_punkt.name, fensterklassen::punktstil.name, fensterklassen::kalkulo.name,
    fensterklassen::text.name, fensterklassen::beschriftung.name, fensterklassen::linienstil.name,
    fensterklassen::info.name, fensterklassen::koordinaten.name, fensterklassen::raster.name,
    fensterklassen::wert.name, fensterklassen::textrahmen.name, fensterklassen::druckgroesse.name,
    fensterklassen::kurven.name, fensterklassen::animation.name,
    fensterklassen::dynamische_berechnungen.name, fensterklassen::dreieck.name,
    fensterklassen::hilfe.name};
constexpr std::string_view eigene_zu_schliessen[] = {
    fensterklassen::xy_punkt.name, fensterklassen::punktstil.name, fensterklassen::kalkulo.name,
    fensterklassen::text.name, fensterklassen::beschriftung.name, fensterklassen::linienstil.name,
    fensterklassen::info.name, fensterklassen::koordinaten.name, fensterklassen::raster.name,
    fensterklassen::druckgroesse.name, fensterklassen::kurven.name, fensterklassen::animation.name,
    fensterklassen::dynamische_berechnungen.name, fensterklassen::dreieck.name,
    fensterklassen::hilfe.name};

const std::vector<dialog_platz_zeile>& tabelle() {
  static const std::vector<dialog_platz_zeile> t = [] {
    std::vector<dialog_platz_zeile> t(std::begin(eigene_plaetze), std::end(eigene_plaetze));
    for (const schritte::zeigerart& a : schritte::zeigerarten()) {
      const schritte::listenfenster_spalte& l = a.liste;
      t.push_back({a.listenfenster, l.breite, l.hoehe, true, false, l.dx, false, l.dy,
                   listeneditor});
    }
    std::ranges::stable_sort(
        t, {}, [](const dialog_platz_zeile& z) { return fensterklasse_nummer(z.klasse); });
    return t;
  }();
  return t;
}

// `eigene` and the list editors of the kinds that `mit` takes, in the windows' order.
std::vector<std::string_view> mit_listen(std::span<const std::string_view> eigene,
                                         bool (*mit)(const schritte::zeigerart&)) {
  std::vector<std::string_view> k(eigene.begin(), eigene.end());
  for (const schritte::zeigerart& a : schritte::zeigerarten())
    if (mit(a)) k.push_back(a.listenfenster);
  std::ranges::stable_sort(k, {}, fensterklasse_nummer);
  return k;
}

bool jede(const schritte::zeigerart&) { return true; }
// A list that refreshes itself when activated is passed by.
bool ohne_selbst_aufgefrischte(const schritte::zeigerart& a) {
  return !a.liste.frischt_selbst_auf;
}

}  // namespace

bedienelemente_lage bedienelemente_berechnen(int cw, int ch) {
  bedienelemente_lage l;
  l.panel2 = QRect(1, 1, cw - 1, panel2_hoehe);
  l.fuss = QRect(1, ch - fuss_hoehe, cw - 1, fuss_hoehe);
  l.paintbox = QRect(35, 37, cw - 56, ch - 83);
  l.panel1 = QRect(1, 37, 33, ch - 56);
  l.hor_scrollbar = QRect(32, l.fuss.top() - 16, cw - 48, scrollbar_dicke);
  l.vert_scrollbar =
      QRect(cw - 16, panel2_hoehe, scrollbar_dicke, ch - fuss_hoehe + 2 - panel2_hoehe - 19);
  l.panel3 = QRect(l.vert_scrollbar.left(), l.hor_scrollbar.top(), scrollbar_dicke,
                   scrollbar_dicke);
  return l;
}

int werkzeugknopf_hoehe(int anzahl, int verfuegbar) {
  if (anzahl <= 0) return 30;
  const int h = (verfuegbar - 4 - (anzahl - 1)) / anzahl;
  // 20 keeps the pictures whole; a window lower than its least height (a small or scaled
  // screen) needs less, or its last tools would lie under the status bar.
  return std::clamp(h, werkzeugknopf_min_hoehe, 30);
}

std::array<int, 3> statuspanel_breiten(int breite) {
  const int p2 = std::max(60, static_cast<int>(std::trunc(breite * 70.0 / 363.0 + 0.5)));
  const int p0 = static_cast<int>(std::trunc((breite - p2) * 0.5 + 0.5));
  return {p0, p0, p2};
}

bool rad_waagerecht(int dx, int dy, const QRect& h) {
  return h.x() <= dx && dx <= h.x() + h.width() && h.y() - 15 <= dy &&
         dy <= h.y() + h.height() + 40;
}

int rad_position(int position, int minimum, int maximum, bool runter) {
  if (runter) return position >= maximum - 10 ? maximum : position + 10;
  return position <= minimum + 10 ? minimum : position - 10;
}

void fensterposition_begrenzen(int& links, int& oben, int breite, int hoehe, QSize schirm) {
  if (links < 0) links = 10;
  else if (links > schirm.width() - breite) links = schirm.width() - breite - 10;
  if (oben < 0) oben = 10;
  else if (oben > schirm.height() - hoehe) oben = schirm.height() - hoehe - 10;
}

std::span<const dialog_platz_zeile> dialog_tabelle() { return tabelle(); }

dialog_platz_werte dialog_platz_berechnen(const dialog_platz_zeile& z, int L, int T, int W,
                                          int H) {
  dialog_platz_werte p;
  p.links = L + (z.links_rechts ? W : 0) + (z.links_mitte ? (W - z.klient_breite) / 2 : 0) +
            z.links_dx;
  p.oben = T + (z.oben_mitte ? (H - z.klient_hoehe) / 2 : 0) + z.oben_dy;
  p.klient_hoehe = z.klient_hoehe;
  p.klient_breite = z.klient_breite;
  return p;
}

std::vector<dialog_platz_werte>& dialog_platz() {
  static std::vector<dialog_platz_werte> p(tabelle().size());
  return p;
}

std::vector<dialog_versatz_werte>& dialog_versatz() {
  static std::vector<dialog_versatz_werte> v(tabelle().size());
  return v;
}

std::span<const std::string_view> folgende_dialoge() {
  static const std::vector<std::string_view> k = mit_listen(eigene_folgende, jede);
  return k;
}
std::span<const std::string_view> programmende_fenster() {
  static const std::vector<std::string_view> k = mit_listen(eigene_zu_schliessen, jede);
  return k;
}
std::span<const std::string_view> listenfenster() {
  static const std::vector<std::string_view> k = mit_listen({}, ohne_selbst_aufgefrischte);
  return k;
}

int dialog_zeile(std::string_view klasse) {
  const std::vector<dialog_platz_zeile>& t = tabelle();
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i].klasse == klasse) return static_cast<int>(i);
  }
  return -1;
}

void dialog_versatz_speichern(int zeile, const QWidget& dialog) {
  TForm1* haupt = TForm1::instanz();
  if (!haupt || zeile < 0 || static_cast<std::size_t>(zeile) >= tabelle().size()) return;
  dialog_versatz()[zeile] = {dialog.x() - haupt->x(), dialog.y() - haupt->y()};
}

// --- The main window's part ---------------------------------------------------------------

void TForm1::bildwerte() {
  Panel2->move(1, 1);
  Panel2->resize(Panel2->width(), panel2_hoehe);
  fuss->move(1, fuss->y());
  fuss->resize(fuss->width(), fuss_hoehe);
  cursor_zuruecksetzen();
}

namespace {

// For the scenarios on a real X server only: with ZIRKO_TEST_KNOEPFE naming a file, the
// main window writes there where its bars and their buttons lie, so that a scenario clicks
// a button where the layout really put it (the tool buttons shrink on a low window, and
// the order of the bars follows the start). One line per shown control: its object name
// and its rectangle "x y w h" in the window's client pixels (at the screen's scale).
// Written again, whole, after every change of the bars' layout.
class knopf_bericht : public QObject {
 public:
  knopf_bericht(TForm1& haupt, const char* datei) : QObject(&haupt), haupt_(haupt), datei_(datei) {
    setObjectName(QStringLiteral("knopf_bericht"));
    for (QWidget* w : leisten())
      if (w) w->installEventFilter(this);
    vormerken();
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::LayoutRequest:
      case QEvent::Resize:
      case QEvent::Move:
      case QEvent::Show:
      case QEvent::ChildAdded:
      case QEvent::ChildRemoved:
        vormerken();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  std::array<QWidget*, 3> leisten() const {
    return {haupt_.Panel2, haupt_.Panel1, haupt_.fuss};
  }

  // After the layout that the event asks for has run.
  void vormerken() {
    if (vorgemerkt_) return;
    vorgemerkt_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          vorgemerkt_ = false;
          schreiben();
        },
        Qt::QueuedConnection);
  }

  void schreiben() {
    QSaveFile f(datei_);
    if (!f.open(QIODevice::WriteOnly)) return;
    const qreal s = haupt_.devicePixelRatioF();
    const auto zeile = [&](const QWidget& w) {
      if (!w.isVisibleTo(&haupt_)) return;
      const QPoint o = w.mapTo(&haupt_, QPoint(0, 0));
      f.write(QStringLiteral("%1 %2 %3 %4 %5\n")
                  .arg(w.objectName())
                  .arg(std::lround(o.x() * s))
                  .arg(std::lround(o.y() * s))
                  .arg(std::lround(w.width() * s))
                  .arg(std::lround(w.height() * s))
                  .toUtf8());
    };
    for (QWidget* leiste : leisten()) {
      if (!leiste) continue;
      zeile(*leiste);
      for (const QToolButton* k :
           leiste->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        zeile(*k);
    }
    f.commit();
  }

  TForm1& haupt_;
  QString datei_;
  bool vorgemerkt_ = false;
};

}  // namespace

void TForm1::bedienelemente_anordnen() {
  if (const char* datei = std::getenv("ZIRKO_TEST_KNOEPFE");
      datei && *datei &&
      !findChild<QObject*>(QStringLiteral("knopf_bericht"), Qt::FindDirectChildrenOnly))
    new knopf_bericht(*this, datei);
  const QSize k = klientgroesse();
  const bedienelemente_lage l = bedienelemente_berechnen(k.width(), k.height());
  Panel2->setGeometry(l.panel2);
  fuss->setGeometry(l.fuss);
  PaintBox->setGeometry(l.paintbox);
  Panel1->setGeometry(l.panel1);
  hor_scrollBar->setGeometry(l.hor_scrollbar);
  vert_scrollBar->setGeometry(l.vert_scrollbar);
  Panel3->setGeometry(l.panel3);
  // A low window shrinks the tool buttons rather than hide the last ones behind the
  // horizontal scroll bar.
  const QList<QToolButton*> werkzeuge =
      Panel1->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
  const int hoehe = werkzeugknopf_hoehe(static_cast<int>(werkzeuge.size()),
                                        l.hor_scrollbar.top() - l.panel1.top());
  // A button lower than 20 shows its picture smaller rather than cut.
  const int bild = std::min(22, hoehe + 2);
  for (QToolButton* knopf : werkzeuge) {
    knopf->setFixedSize(30, hoehe);
    knopf->setIconSize(QSize(bild, bild));
  }
}

void TForm1::mindestgroesse_setzen() {
  // The frame around the client area, as the window system reports it once shown.
  const QSize rahmen = frameGeometry().size() - size();
  setMinimumSize(std::max(0, hauptfenster_min_breite - rahmen.width()),
                 std::max(0, hauptfenster_min_hoehe - rahmen.height()));
}

namespace {
// Once the window manager has framed the main window, the dialogs follow the frame it
// really got, in case it differs from the one they were placed by.
class nach_dem_hauptrahmen : public QObject {
 public:
  explicit nach_dem_hauptrahmen(TForm1& haupt) : QObject(&haupt), haupt_(haupt) {
    haupt.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == &haupt_ &&
        (e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::Paint) &&
        haupt_.frameGeometry() != haupt_.geometry()) {
      haupt_.removeEventFilter(this);
      deleteLater();
      TForm1* h = &haupt_;
      QMetaObject::invokeMethod(
          h,
          [h] {
            if (einstellungen().fenster_mitfuehren) h->fenster_nachfuehren();
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  TForm1& haupt_;
};
}  // namespace

namespace {
// The limits of a placed window of client size `k` by its row's kind.
void grenzen_setzen(QWidget& w, dialog_grenzen grenzen, QSize k, QSize schirm) {
  const QSize dialograhmen = w.frameGeometry().size() - w.size();
  switch (grenzen) {
    case starr:
    case werkzeugfenster:
      w.setFixedSize(k);
      break;
    case fest:
      w.setMinimumSize(0, 0);
      w.setMaximumSize(k);
      break;
    case listeneditor:
      w.setMinimumSize(k);
      w.setMaximumSize(k.width() + 100,
                       std::max(k.height(), schirm.height() - 100 - dialograhmen.height()));
      break;
    case rechner:
      w.setMinimumWidth(k.width());
      w.setMaximumWidth(std::max(k.width(), schirm.width() - 400 - dialograhmen.width()));
      w.setFixedHeight(k.height());
      break;
    case keine:
      break;
  }
}

// What the placement at start gave a window whose controls did not exist yet.
struct platz_ohne_bau {
  std::size_t zeile = 0;
  dialog_grenzen grenzen = dialog_grenzen::keine;
  QPoint tabelle;  // the table's place
  QSize k;         // the client size it got
  QSize schirm;
  QPoint platz;  // where it lay then
  QPoint haupt;  // the main window's outer top-left then
};

// Once its controls exist, a window whose controls need more room than the placement gave
// it gets the place, size and limits the placement gives it with them: still where it
// was placed, it is placed anew from the table's place (a window that had to be moved
// onto the screen comes as far inside as its real size needs); one that followed the main
// window since keeps its place and is moved only as far as it must to lie on the screen.
void nach_dem_bau_einpassen(QWidget& w, const platz_ohne_bau& a) {
  const QSize noetig = a.k.expandedTo(fenster_mindestgroesse(w));
  if (noetig == a.k) return;
  const bool unbewegt = w.pos() == a.platz;
  if (unbewegt) w.move(a.tabelle);
  grenzen_setzen(w, a.grenzen, noetig, a.schirm);
  w.resize(noetig);
  const QRect gesetzt = w.geometry();
  auf_bildschirm_einpassen(w);
  if (w.geometry() != gesetzt) w.move(aeussere_geometrie(w).topLeft());
  dialog_platz_werte& p = dialog_platz()[a.zeile];
  p.klient_breite = noetig.width();
  p.klient_hoehe = noetig.height();
  if (!unbewegt) return;
  p.links = w.x();
  p.oben = w.y();
  if (a.grenzen != werkzeugfenster)
    dialog_versatz()[a.zeile] = {w.x() - a.haupt.x(), w.y() - a.haupt.y()};
}
}  // namespace

void TForm1::fenster_positionen(int) {
  // The main window has its final size and place (on a small screen the one fitted to
  // it); its frame is the one it has or will have.
  const QRect aussen = aeussere_geometrie(*this);
  const QSize schirm = bildschirm_groesse();
  const std::vector<dialog_platz_zeile>& t = tabelle();
  for (std::size_t i = 0; i < t.size(); ++i) {
    const dialog_platz_zeile& z = t[i];
    QWidget* w = fenster(z.klasse);
    if (!w) continue;
    dialog_platz_werte p =
        dialog_platz_berechnen(z, aussen.x(), aussen.y(), aussen.width(), aussen.height());
    // The designed size, or more where the window's texts and title need more at the
    // running fonts.
    const QSize k =
        QSize(p.klient_breite, p.klient_hoehe).expandedTo(fenster_mindestgroesse(*w));
    p.klient_breite = k.width();
    p.klient_hoehe = k.height();
    dialog_platz()[i] = p;
    if (z.grenzen == werkzeugfenster) w->setWindowFlag(Qt::Tool, true);
    w->move(p.links, p.oben);
    w->resize(k);
    grenzen_setzen(*w, z.grenzen, k, schirm);
    // Where the window really lies: moved onto a small screen, it follows the main window
    // from there. Its place is that of its frame, as the table gives it; a window the
    // fitting moved gets the place of its frame back in that form.
    const QRect gesetzt = w->geometry();
    auf_bildschirm_einpassen(*w);
    if (w->geometry() != gesetzt) w->move(aeussere_geometrie(*w).topLeft());
    const QPoint platz = w->pos();
    dialog_platz()[i].links = platz.x();
    dialog_platz()[i].oben = platz.y();
    if (z.grenzen != werkzeugfenster) {
      dialog_versatz()[i] = {platz.x() - aussen.x(), platz.y() - aussen.y()};
    }
    if (auto* spaeter = dynamic_cast<spaeter_gebaut*>(w); spaeter && !spaeter->gebaut()) {
      const platz_ohne_bau a{i, z.grenzen, QPoint(p.links, p.oben), k, schirm, platz,
                             aussen.topLeft()};
      spaeter->nach_dem_bau([w = QPointer<QWidget>(w), a] {
        if (w) nach_dem_bau_einpassen(*w, a);
      });
    }
  }
  if (frameGeometry() == geometry()) new nach_dem_hauptrahmen(*this);
}

void TForm1::fenster_nachfuehren() {
  const QSize schirm = bildschirm_groesse();
  for (std::string_view klasse : folgende_dialoge()) {
    QWidget* w = fenster(klasse);
    const int zeile = dialog_zeile(klasse);
    if (!w || zeile < 0) continue;
    int links = x() + dialog_versatz()[zeile].dx;
    int oben = y() + dialog_versatz()[zeile].dy;
    // A window not shown yet counts with the frame it will get.
    const QSize aussen = aeussere_geometrie(*w).size();
    fensterposition_begrenzen(links, oben, aussen.width(), aussen.height(), schirm);
    w->move(links, oben);
    if (w->isVisible()) w->repaint();
  }
}

}  // namespace zirko
