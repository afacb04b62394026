// The main window: its widgets, the create handler `bild_init`, the first show
// `FormShow`, the registries and what the drawing surface needs of it.
#include "geometry/mainwindow/fenster/hauptfenster.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSessionManager>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/files/einstellungsdatei.h"
#include "geometry/mainwindow/fenster/export.h"
#include "geometry/mainwindow/fenster/layout.h"
#include "geometry/mainwindow/fenster/start.h"
#include "geometry/mainwindow/fenster/werkzeuge.h"
#include "geometry/mainwindow/zeichnung/koordinatensystem.h"
#include "geometry/mainwindow/zeiger/bewegen.h"
#include "geometry/mainwindow/zeiger/maus.h"
#include "geometry/objects/konstruktion.h"
#include "geometry/objects/koordinaten.h"
#include "geometry/objects/zeichnen_grundformen.h"
#include "platform/gui/bildschirm.h"
#include "platform/gui/cursor_tabelle.h"
#include "platform/gui/dialog_antworten.h"
#include "platform/gui/dialog_tasten.h"
#include "platform/kern/ordner.h"
#include "platform/gui/fenster_einpassen.h"
#include "platform/gui/fenster_gezeigt.h"
#include "platform/gui/programm_symbol.h"
#include "platform/gui/qt_hilfen.h"
#include "platform/gui/sanduhr.h"
#include "platform/kern/speicher_meldung.h"
#include "platform/kern/text_1252.h"
#include "platform/kern/warten.h"

// The pictures of the main window live in a static library; their resource must be
// registered by name.
static void zirko_bilder_laden() { Q_INIT_RESOURCE(zirko); }

namespace zirko {

namespace {

TForm1* laufendes_hauptfenster = nullptr;

// Cursor number -> its image in the resources and its hot spot. 10 and 16 share one
// image.
struct cursor_bild {
  int nummer;
  int bild;
  int hx, hy;
};
// Crosshair and four-way cursors point with their centre, the arrows with their tip.
constexpr cursor_bild cursor_bilder[] = {
    {2, 131, 1, 1},    {8, 135, 1, 1},    {10, 3, 15, 15},   {12, 4, 1, 1},
    {13, 137, 15, 15}, {14, 102, 15, 15}, {15, 117, 1, 1},   {16, 3, 15, 15},
    {17, 101, 15, 15}, {18, 150, 15, 15}, {19, 149, 1, 1},   {20, 158, 1, 1},
    {21, 119, 1, 1},   {22, 151, 15, 15}, {23, 155, 1, 1},   {24, 107, 15, 15},
    {25, 105, 1, 1},   {26, 160, 1, 1},   {27, 111, 1, 1},   {28, 122, 15, 15},
};

// Timers of the window follow the time scale of the waits, so tests run them fast.
int skaliert(int ms) {
  return std::max(1, static_cast<int>(std::lround(ms * warten_zeitfaktor())));
}

QToolButton* neuer_knopf(QWidget* eltern, const std::string& name, std::string_view hinweis,
                         const QString& bild) {
  auto* k = new QToolButton(eltern);
  k->setObjectName(QString::fromStdString(name));
  k->setToolTip(aus_1252(hinweis));
  k->setAutoRaise(true);
  // The bars are worked with the mouse: a button holding the keyboard would be pressed
  // by a stray Space or Enter ("Programmende" first of all, which holds it at start).
  k->setFocusPolicy(Qt::NoFocus);
  k->setFixedSize(30, 30);
  k->setIconSize(QSize(22, 22));
  if (!bild.isEmpty()) k->setIcon(QIcon(bild));
  return k;
}

}  // namespace

// --- The status bar -------------------------------------------------------------------------

statusleiste::statusleiste(QWidget* eltern) : QWidget(eltern) {
  for (int i = 0; i < panel_anzahl; ++i) {
    auto* l = new QLabel(this);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setPointSize(10);
    l->setFont(f);
    panels_[i] = l;
  }
  anordnen();
}

void statusleiste::text_setzen(int panel, std::string_view text) {
  if (panel < 0 || panel >= panel_anzahl) return;
  // Every pointer move sets the panels, most of them to the text they show.
  const QString neu = aus_1252(text);
  if (neu == panels_[panel]->text()) return;
  // The label asks for its own paint: the panels changed by one event are painted together
  // once it is handled.
  panels_[panel]->setText(neu);
  ganz_zeigen(panel);
}

void statusleiste::sofort_malen(int panel) {
  if (panel >= 0 && panel < panel_anzahl) panels_[panel]->repaint();
}

void statusleiste::ganz_zeigen(int panel) {
  QLabel* l = panels_[panel];
  // A hover description runs over several lines (broken by character 13) and beyond the
  // panel: the panel's tooltip shows it whole. A text shown whole needs none, so that the
  // status bar's own tooltip shows there.
  QString ganz = l->text();
  ganz.replace(QChar('\r'), QChar('\n'));
  const bool passt = !ganz.contains(QChar('\n')) &&
                     l->fontMetrics().horizontalAdvance(ganz) <= l->contentsRect().width();
  l->setToolTip(passt ? QString() : ganz);
}

std::string statusleiste::text(int panel) const {
  if (panel < 0 || panel >= panel_anzahl) return {};
  return nach_1252(panels_[panel]->text());
}

void statusleiste::breite_setzen(int panel, int breite) {
  if (panel < 0 || panel >= panel_anzahl) return;
  breiten_[panel] = std::max(0, breite);
  anordnen();
}

int statusleiste::breite(int panel) const {
  return panel >= 0 && panel < panel_anzahl ? breiten_[panel] : 0;
}

void statusleiste::anordnen() {
  int x = 0;
  for (int i = 0; i < panel_anzahl; ++i) {
    panels_[i]->setGeometry(x, 0, breiten_[i], height());
    ganz_zeigen(i);
    x += breiten_[i];
  }
}

void statusleiste::resizeEvent(QResizeEvent*) { anordnen(); }

// --- Construction ---------------------------------------------------------------------------

TForm1::TForm1(QWidget* eltern) : QMainWindow(eltern), rad_(std::make_unique<rad_schritte>()) {
  zirko_bilder_laden();
  laufendes_hauptfenster = this;
  setObjectName("Form1");
  setWindowTitle("Zanvo Geometrie");
  // The program's icon at every size, for every window shown from now on (the splash first).
  programm_symbol_setzen("de.zanvo.zirko");
  widgets_anlegen();
  menues_anlegen();
  werkzeugknoepfe_anlegen(*this);
  maus_anschliessen(*this);
  bewegen_anschliessen(*this);
  export_anschliessen(*this);

  Timer1 = new QTimer(this);
  connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
  punkt_Timer = new QTimer(this);
  connect(punkt_Timer, &QTimer::timeout, this, &TForm1::punkt_TimerTimer);

  tasten_ = new tasten_vorschau(this, [this](QKeyEvent& t) { return FormKeyDown(t); });

  connect(qApp, &QGuiApplication::commitDataRequest, this,
          [this](QSessionManager&) { sitzung_endet(); });
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { sitzung_endet(); });
}

TForm1::~TForm1() {
  if (zeichenflaeche().fenster == this) zeichenflaeche().fenster = nullptr;
  blinkpunkt().timer_starten = nullptr;
  klientflaeche_geber_setzen({});
  cursor_tabelle::bildschirm_setzen(cursor_tabelle::standard);
  if (laufendes_hauptfenster == this) laufendes_hauptfenster = nullptr;
}

TForm1* TForm1::instanz() { return laufendes_hauptfenster; }

void TForm1::widgets_anlegen() {
  klient = new QWidget(this);
  klient->setObjectName("klient");
  setCentralWidget(klient);

  Panel2 = new QFrame(klient);
  Panel2->setObjectName("Panel2");
  Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* leiste = new QHBoxLayout(Panel2);
  leiste->setContentsMargins(2, 1, 2, 1);
  leiste->setSpacing(1);
  leiste->addStretch(1);
  Panel2->installEventFilter(this);

  Panel1 = new QFrame(klient);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* spalte = new QVBoxLayout(Panel1);
  spalte->setContentsMargins(1, 2, 1, 2);
  spalte->setSpacing(1);
  spalte->addStretch(1);

  PaintBox = new zirko::PaintBox(klient);
  PaintBox->setObjectName("PaintBox");
  PaintBox->installEventFilter(this);

  hor_scrollBar = new QScrollBar(Qt::Horizontal, klient);
  hor_scrollBar->setObjectName("hor_scrollBar");
  vert_scrollBar = new QScrollBar(Qt::Vertical, klient);
  vert_scrollBar->setObjectName("vert_scrollBar");
  for (QScrollBar* s : {hor_scrollBar, vert_scrollBar}) {
    s->setRange(0, 0);
    s->installEventFilter(this);
  }
  connect(hor_scrollBar, &QScrollBar::valueChanged, this, [this] { hor_scrollBarChange(); });
  connect(vert_scrollBar, &QScrollBar::valueChanged, this, [this] { vert_scrollBarChange(); });

  Panel3 = new QFrame(klient);
  Panel3->setObjectName("Panel3");
  Panel3->setFrameStyle(QFrame::Panel | QFrame::Raised);

  fuss = new statusleiste(klient);
  fuss->setObjectName("fuss");

  // The tool bar's buttons, left to right.
  knopf19 = leistenknopf("knopf19", "Programmende", ":/zirko/knoepfe/knopf19.png");
  abbruch_knopf = leistenknopf("abbruch_knopf", "aktuelle Zeichenaktion beenden",
                               ":/zirko/knoepfe/abbruch_knopf.png");
  loesch_knopf = leistenknopf("loesch_knopf", "Zeichenfl\xE4" "che l\xF6schen",
                              ":/zirko/knoepfe/loesch_knopf.png");
  rueck_knopf = leistenknopf("rueck_knopf", "letzte Zeichenoperation r\xFC" "ckg\xE4ngig machen",
                             ":/zirko/knoepfe/rueck_knopf.png");
  speichern_knopf = leistenknopf("speichern_knopf",
                                 "dargestellte Szene auf Datentr\xE4ger speichern",
                                 ":/zirko/knoepfe/speichern_knopf.png");
  laden_knopf = leistenknopf("laden_knopf", "Szene von Datentr\xE4ger laden",
                             ":/zirko/knoepfe/laden_knopf.png");
  plus_knopf = leistenknopf("plus_knopf", "Szene von Datentr\xE4ger dazuladen",
                            ":/zirko/knoepfe/plus_knopf.png");
  plus_knopf->setEnabled(false);
  plus_knopf->hide();
  zoom1_knopf = leistenknopf("zoom1_knopf", "Zoom x 2", ":/zirko/knoepfe/zoom1_knopf.png");
  zoom2_knopf = leistenknopf("zoom2_knopf", "Zoom x 0,5", ":/zirko/knoepfe/zoom2_knopf.png");
  std_koord_knopf = leistenknopf("std_koord_knopf", "Standardkoordinateneinstellungen",
                                 ":/zirko/knoepfe/std_koord_knopf.png");
  loesch_knopf->installEventFilter(this);

  // Each command runs once at a time: a key repeat inside its own wait does not start it
  // again.
  auto befehl = [this](QToolButton* k, void (TForm1::*f)()) {
    connect(k, &QToolButton::clicked, this, [this, k, f] {
      befehlssperre sperre(k);
      if (sperre) (this->*f)();
    });
  };
  befehl(knopf19, &TForm1::prog_ende);
  befehl(abbruch_knopf, &TForm1::ende);
  befehl(loesch_knopf, &TForm1::loeschen);
  befehl(rueck_knopf, &TForm1::rueckgaengig);
  befehl(zoom1_knopf, &TForm1::zoom_1);
  befehl(zoom2_knopf, &TForm1::zoom_2);
  befehl(std_koord_knopf, &TForm1::std_koord_werte);
  connect(speichern_knopf, &QToolButton::clicked, this, [this] {
    befehlssperre sperre(speichern_knopf);
    if (sperre) szene_speichern_befehl();
  });
  connect(laden_knopf, &QToolButton::clicked, this, [this] {
    befehlssperre sperre(laden_knopf);
    if (sperre) szene_laden_befehl();
  });
}

void TForm1::menues_anlegen() {
  auto eintrag = [this](QMenu* m, const char* name, const std::string& text, auto f) {
    QAction* a = m->addAction(aus_1252(text));
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, [this, a, f] {
      befehlssperre sperre(a);
      if (sperre) f();
    });
    return a;
  };
  datei_menu = menuBar()->addMenu("&Datei");
  datei_menu->setObjectName("Datei1");
  Szenespeichern1 = eintrag(datei_menu, "Szenespeichern1", "Szene &speichern",
                            [this] { szene_speichern_befehl(); });
  Szeneladen1 =
      eintrag(datei_menu, "Szeneladen1", "Szene &laden", [this] { szene_laden_befehl(); });
  datei_menu->addSeparator();
  Programmende1 =
      eintrag(datei_menu, "Programmende1", "Programm&ende", [this] { prog_ende(); });

  bearbeiten_menu = menuBar()->addMenu("&Bearbeiten");
  bearbeiten_menu->setObjectName("Bearbeiten1");
  rueckgaengig1 = eintrag(bearbeiten_menu, "rueckgaengig1", "&r\xFC" "ckg\xE4ngig",
                          [this] { rueckgaengig(); });
  loeschen1 = eintrag(bearbeiten_menu, "loeschen1", "l\xF6sc&hen", [this] { loeschen(); });

  zeichnen_menu = menuBar()->addMenu("&Zeichnen");
  zeichnen_menu->setObjectName("Zeichnen1");
  optionen_menu = menuBar()->addMenu("&Optionen");
  optionen_menu->setObjectName("Optionen1");
}

// --- Registries -----------------------------------------------------------------------------

void TForm1::fenster_eintragen(const std::string& klasse, QWidget* w,
                               std::function<void()> aktualisieren,
                               std::function<void()> werte_auffrischen) {
  fenster_[klasse] = fenster_eintrag{w, std::move(aktualisieren), std::move(werte_auffrischen)};
}

QWidget* TForm1::fenster(std::string_view klasse) const {
  auto it = fenster_.find(klasse);
  return it == fenster_.end() ? nullptr : it->second.fenster.data();
}

void TForm1::knopf_eintragen(const std::string& name, QAbstractButton* k) {
  knoepfe_[name] = k;
}

QAbstractButton* TForm1::knopf(std::string_view name) const {
  auto it = knoepfe_.find(name);
  return it == knoepfe_.end() ? nullptr : it->second.data();
}

QAbstractButton* TForm1::werkzeugknopf(werkzeug w) const { return knopf(angaben_von(w).knopf); }

QAction* TForm1::menuepunkt(std::string_view name) const {
  for (QAction* a : menuBar()->findChildren<QAction*>()) {
    if (a->objectName() == QLatin1StringView(name.data(), name.size())) return a;
  }
  return nullptr;
}

QToolButton* TForm1::leistenknopf(const std::string& name, std::string_view hinweis,
                                  const QString& bild) {
  QToolButton* k = neuer_knopf(Panel2, name, hinweis, bild);
  auto* leiste = static_cast<QBoxLayout*>(Panel2->layout());
  leiste->insertWidget(leiste->count() - 1, k);  // before the stretch
  knopf_eintragen(name, k);
  return k;
}

QToolButton* TForm1::werkzeugleistenknopf(const std::string& name, std::string_view hinweis,
                                          const QString& bild) {
  QToolButton* k = neuer_knopf(Panel1, name, hinweis, bild);
  auto* spalte = static_cast<QBoxLayout*>(Panel1->layout());
  spalte->insertWidget(spalte->count() - 1, k);
  knopf_eintragen(name, k);
  return k;
}

// --- What the drawing surface needs -----------------------------------------------------------

int TForm1::hor_position() const { return hor_scrollBar->value(); }
int TForm1::hor_maximum() const { return hor_scrollBar->maximum(); }
int TForm1::vert_position() const { return vert_scrollBar->value(); }
int TForm1::vert_maximum() const { return vert_scrollBar->maximum(); }
QSize TForm1::malflaeche_groesse() const { return PaintBox->size(); }

void TForm1::darstellen(const QImage& schirm_bitmap, QPoint quelle) {
  PaintBox->zeigen(&schirm_bitmap, quelle);
}

void TForm1::darstellen_zeilen(const QImage& schirm_bitmap, QPoint quelle, int von, int bis) {
  PaintBox->zeigen_zeilen(&schirm_bitmap, quelle, von, bis);
}

void TForm1::darstellen_bereich(const QImage& schirm_bitmap, QPoint quelle,
                                const QRegion& bereich) {
  PaintBox->zeigen_bereich(&schirm_bitmap, quelle, bereich);
}

void TForm1::statusfeld_setzen(int feld, std::string_view text) { fuss->text_setzen(feld, text); }

void TForm1::hintergrund_weiss() {
  if (klient->autoFillBackground() && klient->palette().color(QPalette::Window) == Qt::white)
    return;
  QPalette p = klient->palette();
  p.setColor(QPalette::Window, Qt::white);
  klient->setPalette(p);
  klient->setAutoFillBackground(true);
}

void TForm1::neuzeichnen() {
  zirko::neuzeichnen();
  // Every change ends in a redraw: an open list window must not show the values from
  // before it (a point dragged, moved by the animation, by a dialog or by an editor).
  for (const auto& [klasse, eintrag] : fenster_)
    if (eintrag.werte_auffrischen && eintrag.fenster && eintrag.fenster->isVisible())
      eintrag.werte_auffrischen();
  beschreibung_zuruecknehmen(false);
}

void TForm1::beschreibung_zuruecknehmen(bool immer) {
  bewegen_zustand& b = bewegenzustand();
  if (b.beschriebener_text.empty() || (!immer && !beschreibung_veraltet())) return;
  if (fuss && fuss->text(1) == b.beschriebener_text)
    fuss->text_setzen(1, einstellungen().eingabehinweis);
  b.beschriebener_text.clear();
  // The paint box keeps the text as its tooltip; it shows again only over an object.
  b.beschreibung_unter_zeiger = false;
}

// --- Sizes ------------------------------------------------------------------------------

namespace {
int menuehoehe(const QMainWindow& w) {
  const QMenuBar* m = w.menuBar();
  return m && !m->isHidden() ? m->sizeHint().height() : 0;
}
}  // namespace

QSize TForm1::klientgroesse() const { return QSize(width(), height() - menuehoehe(*this)); }

void TForm1::klientgroesse_setzen(int breite, int hoehe) {
  resize(breite, hoehe + menuehoehe(*this));
}

void TForm1::cursor_zuruecksetzen() { cursor_tabelle::bildschirm_setzen(cursor_tabelle::standard); }

void TForm1::fuss_hinweis_setzen(const std::string& text) { fuss->setToolTip(aus_1252(text)); }

// --- Create handler -------------------------------------------------------------------------

bool TForm1::bild_init(const std::vector<std::string>& argumente) {
  einstellungen_zustand& e = einstellungen();
  hauptfenster_zustand& z = hauptzustand();
  z = hauptfenster_zustand{};

  z.programmordner = programm_ordner();
  z.datenordner = datenordner_bestimmen();
  z.ini_ordner = z.datenordner;
  const startparameter s = startparameter_lesen(argumente);
  e.ini_ordner_modus = s.ini_ordner_modus;
  if (s.ini_ordner_modus) z.ini_ordner = s.ini_ordner;
  e.startszene_vorhanden = s.startszene_vorhanden;
  e.startszene = s.startszene;

  z.zoomschritt = 12;
  konstruktion().zuruecksetzen();

  const bool einstellungen_gelesen = einstellungen_beim_start_lesen();

  if (!zeichenflaeche_anlegen()) return false;
  zeichenflaeche().fenster = this;
  // Without a settings file the built-in window gets the drawing's proportions; a stored
  // window (settings or scene) is shown exactly as stored.
  if (!einstellungen_gelesen)
    gleicher_massstab(e, ansicht().zeichen_bitmap_breite, ansicht().zeichen_bitmap_hoehe);

  for (const cursor_bild& c : cursor_bilder) {
    const QPixmap bild(QString(":/zirko/cursor/cursor_%1.png").arg(c.bild));
    if (!bild.isNull()) cursor_tabelle::eintragen(c.nummer, QCursor(bild, c.hx, c.hy));
  }

  auswahl_zuruecksetzen(z);
  z.zieht = {};
  if (QAbstractButton* d = knopf("drucken_knopf")) d->setEnabled(true);
  punkt_Timer->stop();
  blinkpunkt().phase = true;
  e.programmende_erlaubt = true;

  // The drawing primitives start the blink timer when they draw the picked point.
  blinkpunkt().timer_starten = [this] {
    punkt_Timer->setInterval(skaliert(400));
    punkt_Timer->start();
  };
  klientflaeche_geber_setzen([this] {
    const QSize k = klientgroesse();
    return klientflaeche{k.height(), k.width()};
  });

  return true;
}

// --- First show ---------------------------------------------------------------------------

void TForm1::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  if (!erstes_zeigen_) return;
  erstes_zeigen_ = false;
  // Queued: messages of the reload must not open inside the show event.
  QTimer::singleShot(0, this, [this] { FormShow(); });
}

namespace {
// The window centred on the screen, by its outer size.
void zentrieren(QWidget& w) {
  const QSize schirm = bildschirm_groesse();
  const QSize aussen = w.frameGeometry().size();
  w.move((schirm.width() - aussen.width()) / 2, (schirm.height() - aussen.height()) / 2);
}

// A scroll bar whose range would run below zero gets the maximum 0.
void maximum_setzen(QScrollBar& s, int maximum) { s.setMaximum(std::max(0, maximum)); }
}  // namespace

void TForm1::FormShow() {
  if (formshow_gelaufen_) return;
  formshow_gelaufen_ = true;
  einstellungen_zustand& e = einstellungen();
  hauptfenster_zustand& z = hauptzustand();
  const zeichenflaeche_zustand& f = zeichenflaeche();

  koordinaten_zeichnen(0, true);
  maximum_setzen(*hor_scrollBar, f.schirm_breite - PaintBox->width());
  maximum_setzen(*vert_scrollBar, f.schirm_hoehe - PaintBox->height());
  hor_scrollBar->setValue(hor_scrollBar->maximum());
  vert_scrollBar->setValue(vert_scrollBar->minimum());
  PaintBox->move(35, 37);

  klientgroesse_setzen(e.fenster_breite_geladen, e.fenster_hoehe_geladen);
  zentrieren(*this);
  bedienelemente_anordnen();
  transformation_berechnen();

  e.titelzusatz = nutzer_hinweistext();
  setWindowTitle(aus_1252("Zanvo Geometrie" + e.titelzusatz));

  mindestgroesse_setzen();

  showNormal();
  if (e.fenster_maximiert) {
    klientgroesse_setzen(758, 578);
    zentrieren(*this);
    Timer1->setInterval(skaliert(250));
    Timer1->start();
  } else {
    klientgroesse_setzen(e.fenster_breite, e.fenster_hoehe);
    zentrieren(*this);
  }
  // On a screen too small for it (the stored size too), the window gets the whole screen.
  auf_bildschirm_einpassen(*this, true);
  // The dialogs are placed from where the main window ended up, not from where it began.
  fenster_positionen(0);

  fuss->text_setzen(0, "Status: ok");
  fuss->sofort_malen(0);
  cursor_tabelle::bildschirm_setzen(cursor_tabelle::pfeil);
  PaintBox->setCursor(cursor_tabelle::cursor(24));

  e.konstruktion_begonnen = false;
  e.binden_modus = false;
  for (const werkzeug_angaben& a : werkzeuge())
    if (a.beim_ersten_zeigen_aus) werkzeug_flag(a.art, e) = false;
  rueckgaengig_freigeben(false);

  for (const optionen_marke& m : optionen_marken()) {
    if (QAction* a = menuepunkt(m.name)) {
      a->setCheckable(true);
      a->setChecked(m.feld(e));
    }
  }
  if (QAction* a = menuepunkt("druck_groesse")) {
    if (const std::optional<std::string> t = druck_groesse_caption(e)) a->setText(aus_1252(*t));
  }

  // The settings were read before the notice dialog existed: what their reading told
  // comes now, before what the other files tell.
  speicher_meldungen_nachholen();
  terme_beim_start_lesen();
  gewaehlte_punkte_zuruecksetzen(z);
  szene_beim_start_lesen();

  if (QWidget* splash = fenster("TForm99"); splash && splash->isVisible()) {
    splash->hide();
    splash->deleteLater();
  }
  startszene_oeffnen();
  cursor_tabelle::bildschirm_setzen(cursor_tabelle::standard);
  // What the start told comes over the window, once it is on the screen.
  meldungen_nach_dem_fenster(*this);
  einstellungen_als_gezeigt_merken();
}

}  // namespace zirko
