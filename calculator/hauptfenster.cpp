// The main window: controls, layout, show, activation and close.
#include "calculator/hauptfenster.h"

#include "calculator/kalkulixo_zustand.h"
#include "common/kern/hinweis.h"
#include "common/kern/term.h"
#include "platform/gui/anker.h"
#include "platform/gui/bildschirm.h"
#include "platform/gui/dialog_tasten.h"
#include "platform/gui/fenster_einpassen.h"
#include "platform/gui/fenster_gezeigt.h"
#include "platform/gui/form_aktivierung.h"
#include "platform/gui/modern_knopf.h"
#include "platform/gui/programm_symbol.h"
#include "platform/gui/qt_hilfen.h"
#include "platform/kern/klang.h"
#include "platform/kern/speicher_meldung.h"
#include "platform/kern/text_1252.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

// Outside any namespace, as Qt's resource initialiser must be.
static void kalkulixo_bilder_laden() { Q_INIT_RESOURCE(kalkulixo); }

namespace kalkulixo {
namespace {

constexpr int zeilenabstand = 44;
constexpr int mindestbreite = 494;
const QColor label_farbe(0, 0, 128);  // navy

QString q(const std::string& text) { return aus_1252(text); }

// Tooltips break lines at "\n"; the window's hint texts keep the CR of their origin.
QString als_tooltip(const std::string& text) {
  QString t = aus_1252(text);
  t.replace('\r', '\n');
  return t;
}

std::string nr(int zeile) { return std::to_string(zeile); }

QLabel* beschriftung(QWidget* eltern, const std::string& text, int x, int y) {
  auto* l = new QLabel(q(text), eltern);
  palettenfarbe_setzen(l, label_farbe);
  l->adjustSize();
  l->move(x, y);
  return l;
}

QPushButton* speicherknopf(QWidget* eltern, const char* text, int x, int y) {
  auto* k = new QPushButton(text, eltern);
  k->setGeometry(x, y, 30, 18);
  k->setAutoDefault(false);
  // Mouse keys: a click leaves the keyboard in the term field.
  k->setFocusPolicy(Qt::NoFocus);
  return k;
}

}  // namespace

// --- Clipboard and result panel ------------------------------------------------------------

std::optional<QString> zwischenablage::text_lesen() {
  const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
  if (!daten || !daten->hasText()) return std::nullopt;
  return daten->text();
}

void zwischenablage::text_setzen(const QString& text) {
  QGuiApplication::clipboard()->setText(text);
}

ergebnis_panel::ergebnis_panel(int zeile, QWidget* eltern) : QLabel(eltern), zeile_(zeile) {
  setAlignment(Qt::AlignCenter);
  setTextFormat(Qt::PlainText);
  setAcceptDrops(true);
  setMargin(2);
  // Marks the panel for the layout checks: an over-wide text scrolls, it is not cut.
  setProperty("rollt_seitlich", true);
}

void ergebnis_panel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(palette().color(foregroundRole()));
  text_zeile_.zeichnen(p, contentsRect(), text(), alignment());
  const QPalette& pal = palette();
  const QRect r = rect().adjusted(0, 0, -1, -1);
  auto kante = [&p](const QRect& k, const QColor& oben_links, const QColor& unten_rechts) {
    p.setPen(oben_links);
    p.drawLine(k.topLeft(), k.topRight());
    p.drawLine(k.topLeft(), k.bottomLeft());
    p.setPen(unten_rechts);
    p.drawLine(k.bottomLeft(), k.bottomRight());
    p.drawLine(k.topRight(), k.bottomRight());
  };
  kante(r, pal.color(QPalette::Dark), pal.color(QPalette::Light));               // lowered
  kante(r.adjusted(1, 1, -1, -1), pal.color(QPalette::Light), pal.color(QPalette::Dark));  // raised
}

void ergebnis_panel::wheelEvent(QWheelEvent* e) {
  if (text_zeile_.rad(*e, contentsRect(), text(), fontMetrics()))
    update();
  else
    e->ignore();
}

// ---------------------------------------------------------------------------------------
// Construction

Tform1::Tform1(const std::vector<std::string>& parameter)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint) {
  kalkulixo_bilder_laden();
  init(parameter);

  QFont schrift("Tahoma");
  schrift.setPixelSize(11);
  setFont(schrift);
  resize(entwurfsbreite, entwurfshoehe);
  steuerelemente_anlegen();

  // The form sees every key before its controls.
  new tasten_vorschau(this, [this](QKeyEvent& taste) { return FormKeyDown(taste); });
  aktivierung_ = new form_aktivierung(this, [this] { aktiv(); }, [this] { inaktiv(); });
}

Tform1::~Tform1() = default;

void Tform1::steuerelemente_anlegen() {
  for (int r = 1; r <= 4; ++r) {
    const std::size_t i = static_cast<std::size_t>(r - 1);
    const int dy = zeilenabstand * (r - 1);

    rahmen[i] = new QFrame(this);
    rahmen[i]->setFrameStyle(QFrame::Box | QFrame::Sunken);
    rahmen[i]->setGeometry(4, 4 + dy, 429, 42);
    anker_.setzen(rahmen[i], anker::links | anker::oben | anker::rechts);

    term_label[i] = beschriftung(this, nr(r) + ". Eingabe-Ausdruck:", 8, 6 + dy);
    term_label[i]->setToolTip(q("algebraischer Ausdruck, der berechnet werden soll"));
    erg_label[i] = beschriftung(this, nr(r) + ". Ergebnis/Speicher:", 281, 6 + dy);
    erg_label[i]->setToolTip(q("Rechenergebnis"));
    anker_.setzen(erg_label[i], anker::oben | anker::rechts);

    auto* feld = new QComboBox(this);
    feld->setEditable(true);
    feld->setInsertPolicy(QComboBox::NoInsert);
    feld->setCompleter(nullptr);
    feld->setGeometry(8, 20 + dy, 244, 21);
    // Only result panels may be dropped: the field takes drops itself, its line edit none.
    feld->setAcceptDrops(true);
    feld->lineEdit()->setAcceptDrops(false);
    feld->installEventFilter(this);
    feld->lineEdit()->installEventFilter(this);
    // At most what the state and the settings file keep, never cut (the history list
    // keeps longer terms, which are refused when chosen); a pasted line break would shift
    // the lines of the settings file.
    termfeld_einrichten(feld->lineEdit(), static_cast<int>(text_hoechstlaenge),
                        [this] { term_zu_lang(); });
    term[i] = feld;
    anker_.setzen(feld, anker::links | anker::oben | anker::rechts);

    loesch_knopf[i] = new QPushButton(this);
    loesch_knopf[i]->setIcon(QIcon(":/kalkulixo/loeschen.png"));
    loesch_knopf[i]->setIconSize(QSize(15, 15));
    loesch_knopf[i]->setGeometry(255, 20 + dy, 21, 21);
    loesch_knopf[i]->setAutoDefault(false);
    loesch_knopf[i]->setFocusPolicy(Qt::NoFocus);
    loesch_knopf[i]->setToolTip(q("Liste der Rechenterme vollst\xE4ndig l\xF6schen"));
    connect(loesch_knopf[i], &QPushButton::clicked, this, [this, r] { loeschen_liste(r); });
    anker_.setzen(loesch_knopf[i], anker::oben | anker::rechts);

    ergebnis[i] = new ergebnis_panel(r, this);
    ergebnis[i]->setGeometry(281, 20 + dy, 148, 22);
    ergebnis[i]->setToolTip(q("Rechenergebnis aus " + nr(r) + ". Eingabe-Ausdruck"));
    anker_.setzen(ergebnis[i], anker::oben | anker::rechts);

    plus_knopf[i] = speicherknopf(this, "M+", 437, 6 + dy);
    QPalette gruen = plus_knopf[i]->palette();
    gruen.setColor(QPalette::ButtonText, QColor(0, 128, 0));
    plus_knopf[i]->setPalette(gruen);
    minus_knopf[i] = speicherknopf(this, "M-", 468, 6 + dy);
    rcl_knopf[i] = speicherknopf(this, "RCL", 437, 25 + dy);
    clr_knopf[i] = speicherknopf(this, "CLR", 468, 25 + dy);
    connect(plus_knopf[i], &QPushButton::clicked, this, [this, r] { plus(r); });
    connect(minus_knopf[i], &QPushButton::clicked, this, [this, r] { minus(r); });
    connect(rcl_knopf[i], &QPushButton::clicked, this, [this, r] { recall(r); });
    connect(clr_knopf[i], &QPushButton::clicked, this, [this, r] { loeschen(r); });
    for (QPushButton* k : {plus_knopf[i], minus_knopf[i], rcl_knopf[i], clr_knopf[i]})
      anker_.setzen(k, anker::oben | anker::rechts);
  }

  bogenmass_schalter = new QCheckBox(q("Winkel im Bogenma\xDF angeben"), this);
  // The stand-in font runs wider than the original one: the caption must not be cut.
  bogenmass_schalter->setGeometry(8, 188, std::max(173, bogenmass_schalter->sizeHint().width()),
                                  17);
  bogenmass_schalter->setToolTip(q("Winkel im Bogenma\xDF oder im Gradma\xDF"));

  auto grosser_knopf = [this](const char* text, const char* bild, const char* hinweis,
                              QRect ort) {
    auto* k = new modern_knopf(q(text), this);
    k->setIcon(QIcon(bild));
    k->setIconSize(ort.width() == ort.height() ? QSize(20, 20) : QSize(16, 16));
    k->setGeometry(ort);
    k->setToolTip(q(hinweis));
    k->setAutoDefault(false);
    k->setFocusPolicy(Qt::NoFocus);  // keys of this kind never take the focus
    k->farbe_setzen(QColor(192, 192, 192));         // silver
    k->schattenfarbe_setzen(QColor(128, 128, 128));  // grey
    anker_.setzen(k, anker::oben | anker::rechts);
    return k;
  };
  hilfe_knopf = grosser_knopf("", ":/kalkulixo/hilfe.png", "Hilfe anzeigen", {309, 182, 28, 28});
  abbruch_knopf = grosser_knopf("&Ende", ":/kalkulixo/ende.png", "Kalkulo beenden",
                                {338, 182, 79, 28});
  ok_knopf = grosser_knopf("&rechnen", ":/kalkulixo/rechnen.png",
                           "Eingabeausdr\xFC""cke berechnen / [Alt][Bild runter] ",
                           {418, 182, 79, 28});
  connect(hilfe_knopf, &QPushButton::clicked, this, [this] { hilfe_anzeigen(); });
  connect(abbruch_knopf, &QPushButton::clicked, this, [this] { zurueck(); });
  connect(ok_knopf, &QPushButton::clicked, this, [this] { berechnen(); });

  rm_menu = new QMenu(this);
  kopieren1 = rm_menu->addAction(q("kopieren"));
  einfuegen1 = rm_menu->addAction(q("einf\xFCgen"));
  rm_menu->addSeparator();
  schliessen1 = rm_menu->addAction(q("schlie\xDF""en"));  // only closes the menu
  connect(kopieren1, &QAction::triggered, this, [this] { kopieren(); });
  connect(einfuegen1, &QAction::triggered, this, [this] { einfuegen(); });

  // Tab order: the rows' term fields first, then the switch.
  for (std::size_t i = 0; i + 1 < term.size(); ++i) setTabOrder(term[i], term[i + 1]);
  setTabOrder(term[3], bogenmass_schalter);

  feld_palette_ = term[0]->palette();
}

// ---------------------------------------------------------------------------------------
// Layout

void Tform1::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  anker_.anwenden(size());
  FormResize();
}

void Tform1::FormResize() {
  if (!rahmen[0]) return;  // not built yet
  const int w = rahmen[0]->width();
  const int term_links = term[0]->x();
  const int term_breite = static_cast<int>(std::trunc(w * 0.6 + 0.5 - 18));
  const int loesch_links = term_links + term_breite + 2;
  const int erg_links = loesch_links + loesch_knopf[0]->width() + 2;
  const int erg_breite = w - term_breite - term_links - loesch_knopf[0]->width() - 8;
  for (std::size_t i = 0; i < 4; ++i) {
    term[i]->resize(term_breite, term[i]->height());
    loesch_knopf[i]->move(loesch_links, loesch_knopf[i]->y());
    ergebnis[i]->setGeometry(erg_links, ergebnis[i]->y(), erg_breite, ergebnis[i]->height());
    erg_label[i]->move(erg_links, erg_label[i]->y());
    term[i]->lineEdit()->deselect();
  }
}

// ---------------------------------------------------------------------------------------
// Show, activation, close

std::string Tform1::term_hinweis() {
  return "[Alt][Entf] l\xF6scht den markierten Term aus der History-Liste\r"
         "[Alt][F2] speichert alle Terme aus der History-Liste in eine Datei\r"
         "[Alt][F3] liest Terme aus einer Datei in die History-Liste ein";
}

void Tform1::showEvent(QShowEvent* e) {
  // Only Qt's own show, not the window system's notice that the window got mapped.
  if (!e->spontaneous()) FormShow();
  QWidget::showEvent(e);
}

void Tform1::FormShow() {
  // The program's icon at every size, for this window and every one shown after it.
  programm_symbol_setzen("de.zanvo.kalkulixo");
  const QSize schirm = bildschirm_groesse();
  start_laden({schirm.width(), schirm.height()});
  // Whatever a read told before the notice dialog existed; at the program's start once
  // the window is on the screen.
  speicher_meldungen_nachholen();
  meldungen_nach_dem_fenster(*this);
  gelesen_ = true;
  for (int r = 1; r <= 4; ++r) liste_anzeigen(r);

  const programmzustand& z = zustand();
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  // The client area where it was when the window closed (the place written is that of the
  // client area too, so that the frame the window manager adds never shifts it).
  setGeometry(z.fenster_links, z.fenster_oben, z.fenster_breite, z.fenster_hoehe);

  // The height cannot be changed; the width only within these limits.
  setMinimumWidth(mindestbreite);
  setMaximumWidth(std::max(mindestbreite, schirm.width() - 40));
  setFixedHeight(height());
  // The limits may have changed the stored size: the place is checked again with the
  // size the window really has, so that the whole window lies on the screen.
  const QRect innen = geometry();
  setGeometry(QRect(QPoint(platz_pruefen(innen.x(), innen.width(), schirm.width()),
                           platz_pruefen(innen.y(), innen.height(), schirm.height())),
                    innen.size()));
  // The title bar and the desktop's panels count too.
  auf_bildschirm_einpassen(*this);

  setWindowTitle(q("Kalkulo II/XL2"));
  setToolTip(q("algebraischer Termbewerter II/XL2"));

  for (modern_knopf* k : {abbruch_knopf, ok_knopf}) {
    k->setFlat(true);
    k->hotfarbe_setzen(std::uint32_t{0xCACACA});
    k->farbe_gedrueckt_setzen(std::uint32_t{0xDBDBDB});
    k->hotschriftfarbe_setzen(std::uint32_t{0x00B97C00});
  }

  for (int r = 1; r <= 4; ++r) hint_bilden(r);
  fokus_zeile = 1;
  for (QComboBox* feld : term) feld->setToolTip(als_tooltip(term_hinweis()));
  term[0]->setFocus();
  // At the start each panel shows its row's memory; from then on the panels keep their
  // results, whatever the window's activation does.
  for (std::size_t i = 0; i < 4; ++i) ergebnis[i]->setText(q(z.speichertext[i]));
  // The rows show the state right after the show, before the first activation arrives.
  aktiv();
  // Told once the window stands, not during its show.
  if (z.zu_lange_terme > 0) QTimer::singleShot(0, this, [this] { term_zu_lang(); });
  // Where the window manager put it is its unchanged place: only a move or resize by the
  // user from there makes the settings worth writing.
  wenn_auf_dem_bildschirm(*this, [this] {
    const QRect platz = client_platz();
    fensterplatz_als_gezeigt_merken(platz.x(), platz.y(), platz.width(), platz.height());
  });
}

QRect Tform1::client_platz() const {
  // As in the normal state: a minimised or maximised window reports where it comes back.
  return (isMinimized() || isMaximized()) && normalGeometry().isValid() ? normalGeometry()
                                                                          : geometry();
}

void Tform1::aktiv() {
  menu_zeile = 1;
  const programmzustand& z = zustand();
  for (std::size_t i = 0; i < 4; ++i) term[i]->setEditText(q(z.termtext[i]));
  bogenmass_schalter->setChecked(bogenmass);
}

void Tform1::inaktiv() { zustand_sichern(); }

void Tform1::term_zu_lang() {
  klang::meldungston();
  hinweis_zeigen(1, "", "Der Term ist l\xE4nger als " + std::to_string(text_hoechstlaenge) +
                     " Zeichen",
                 "und wird nicht \xFC" "bernommen.", "Term zu lang", 1, 1, false);
}

void Tform1::zustand_sichern() {
  programmzustand& z = zustand();
  for (std::size_t i = 0; i < 4; ++i) {
    std::string t = nach_1252(term[i]->currentText());
    if (t.size() > text_hoechstlaenge) t.resize(text_hoechstlaenge);
    z.termtext[i] = t;
  }
  bogenmass = bogenmass_schalter->isChecked();
}

void Tform1::schliessen() {
  // Before the files were read, writing would replace them with the defaults.
  if (!gelesen_) return;
  // Once: the close, a termination signal and the session's end share this step.
  ende_.sichern([this] {
    zustand_sichern();
    // The place and size of the client area, as in the normal state (a minimised window
    // reports where it will come back). The start puts the client area back there.
    programmzustand& z = zustand();
    const QRect normal = client_platz();
    z.fenster_links = normal.x();
    z.fenster_oben = normal.y();
    z.fenster_breite = normal.width();
    z.fenster_hoehe = normal.height();
    dateien_schreiben();
  });
}

void Tform1::closeEvent(QCloseEvent* e) {
  schliessen();
  e->accept();
}

void Tform1::zurueck() { close(); }

// ---------------------------------------------------------------------------------------
// Information and help

void Tform1::mousePressEvent(QMouseEvent* e) {
  klick_.druck(*e);
  QWidget::mousePressEvent(e);
}

void Tform1::mouseReleaseEvent(QMouseEvent* e) {
  // A click on the background itself, not on a label or frame lying there, nor a press
  // that began on a control.
  if (klick_.loslassen(*e)) {
    programm_info();
    return;
  }
  QWidget::mouseReleaseEvent(e);
}

void Tform1::programm_info() {
  if (!zusatzfenster_) return;
  // The information window is modal: opening it does not count as leaving this window.
  form_aktivierung::modal_bereich bereich(*aktivierung_);
  zusatzfenster_->programm_info();
}

void Tform1::hilfe_anzeigen() {
  if (zusatzfenster_) zusatzfenster_->hilfe_anzeigen();
}

// ---------------------------------------------------------------------------------------
// Events of the controls

int Tform1::zeile_von(const QObject* objekt) const {
  for (std::size_t i = 0; i < 4; ++i)
    if (term[i] && (objekt == term[i] || objekt == term[i]->lineEdit()))
      return static_cast<int>(i) + 1;
  return 0;
}

bool Tform1::eventFilter(QObject* objekt, QEvent* ereignis) {
  const int r = zeile_von(objekt);
  if (r == 0) return QWidget::eventFilter(objekt, ereignis);
  QComboBox* feld = term[static_cast<std::size_t>(r - 1)];

  switch (ereignis->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
      if (objekt != feld) break;
      if (ereignis->type() == QEvent::FocusIn) {
        Farbe_ein(r);
        break;
      }
      // A drop-down list or another window taking the focus for a while is no leaving.
      const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
      if (grund != Qt::PopupFocusReason && grund != Qt::ActiveWindowFocusReason) Farbe_aus(r);
      break;
    }
    case QEvent::KeyPress: {
      if (objekt != feld) break;
      auto& taste = *static_cast<QKeyEvent*>(ereignis);
      if (F_Taste_gedrueckt(r, taste) || wandle(r, taste)) return true;
      break;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* ziehen = static_cast<QDragMoveEvent*>(ereignis);
      if (termDragOver(ziehen->mimeData(), ziehen->source()))
        ziehen->acceptProposedAction();
      else
        ziehen->ignore();
      return true;
    }
    case QEvent::Drop: {
      auto* ablegen = static_cast<QDropEvent*>(ereignis);
      if (termDragDrop(r, ablegen->mimeData(), ablegen->source()))
        ablegen->acceptProposedAction();
      else
        ablegen->ignore();
      return true;
    }
    default:
      break;
  }
  return QWidget::eventFilter(objekt, ereignis);
}

zwischenablage& Tform1::ablage() { return ablage_ ? *ablage_ : system_ablage_; }

void Tform1::zwischenablage_setzen(zwischenablage* z) { ablage_ = z; }

// ---------------------------------------------------------------------------------------
// The message routine

void hinweis_einsetzen(Tform1& form, TForm91& dialog) {
  const common::hinweis_regeln regeln{text_hoechstlaenge, false};
  hinweis_ziel_setzen([f = QPointer<Tform1>(&form), d = QPointer<TForm91>(&dialog),
                       regeln](const hinweis_anfrage& anfrage) {
    if (!d) return hinweis_keine;
    if (!f) return common::hinweis_mit_dialog(*d, anfrage, regeln);
    // The dialog is the window's own modal window: no `inaktiv` for it.
    form_aktivierung::modal_bereich bereich(f->aktivierung());
    return common::hinweis_mit_dialog(*d, anfrage, regeln);
  });
}

}  // namespace kalkulixo
