#include "common/gui/hilfe_fenster.h"

#include "common/gui/rtf_dokument.h"
#include "common/kern/rtf_lesen.h"
#include "platform/gui/dialog_tasten.h"
#include "platform/gui/fenster_einpassen.h"
#include "platform/gui/form_aktivierung.h"
#include "platform/gui/meldungsbox.h"
#include "platform/kern/ordner.h"
#include "platform/kern/text_1252.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTextCursor>

#include <algorithm>

namespace common {
namespace {

constexpr int fuss_hoehe = 19;
constexpr int knopf_breite = 85;
constexpr int knopf_hoehe = 25;

QString q(const std::string& text) { return aus_1252(text); }

}  // namespace

hilfe_fenster::hilfe_fenster(QWidget* eltern, hilfe_vorgaben vorgaben)
    : QWidget(eltern, Qt::Window | Qt::WindowStaysOnTopHint), vorgaben_(std::move(vorgaben)) {
  QFont schrift(QStringLiteral("Tahoma"));
  schrift.setPixelSize(11);
  setFont(schrift);
  setWindowTitle(q("Hilfe"));
  setToolTip(q("Informationen zur Programmbedienung"));
  resize(entwurfsbreite, entwurfshoehe);

  // Formatted text, read only; links in it are not followed.
  textfenster = new QTextBrowser(this);
  textfenster->setReadOnly(true);
  textfenster->setOpenLinks(false);
  textfenster->setUndoRedoEnabled(false);
  textfenster->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  textfenster->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  ende_knopf = new QPushButton(q("schli&e\xDF""en"), this);
  ende_knopf->setToolTip(q("Fenster schlie\xDF""en"));
  ende_knopf->setAutoDefault(false);
  if (!vorgaben_.knopf_bild.isEmpty()) {
    ende_knopf->setIcon(QIcon(vorgaben_.knopf_bild));
    ende_knopf->setIconSize(QSize(16, 16));
  }
  connect(ende_knopf, &QPushButton::clicked, this, [this] { beenden(); });

  fuss = new QStatusBar(this);
  const int breiten[2] = {panel_breite_0, panel_breite_1};
  for (int i = 0; i < 2; ++i) {
    auto* panel = new QLabel(fuss);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setFixedWidth(breiten[i]);
    fuss->addWidget(panel);
    fuss_panel[i] = panel;
  }

  new tasten_vorschau(this, [this](QKeyEvent& taste) { return FormKeyDown(taste); });
  anordnen();
}

hilfe_fenster::~hilfe_fenster() = default;

std::string hilfe_fenster::pfad() const {
  std::string ordner = vorgaben_.ordner ? vorgaben_.ordner() : std::string();
  if (ordner.empty()) ordner = programm_ordner();
  return ordner + "/" + vorgaben_.dateiname;
}

// The controls keep their distances to the window's edges.
void hilfe_fenster::anordnen() {
  const int w = width();
  const int h = height();
  textfenster->setGeometry(4, 4, std::max(0, w - 7), std::max(0, h - 55));
  ende_knopf->setGeometry(w - knopf_breite - 3, h - 47, knopf_breite, knopf_hoehe);
  fuss->setGeometry(0, h - fuss_hoehe, w, fuss_hoehe);
}

void hilfe_fenster::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  anordnen();
}

void hilfe_fenster::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  if (isVisible() && vorgaben_.bei_bewegung) vorgaben_.bei_bewegung();
}

void hilfe_fenster::showEvent(QShowEvent* e) {
  // Only Qt's own show, not the window system's notice that the window got mapped.
  if (!e->spontaneous()) {
    QWidget* aktiv = QApplication::activeWindow();
    oeffner_ = aktiv != this ? aktiv : nullptr;
    FormShow();
    // On a small screen the window (800 x 600 as designed) is made to fit it.
    auf_bildschirm_einpassen(*this);
  }
  QWidget::showEvent(e);
}

void hilfe_fenster::closeEvent(QCloseEvent* e) {
  QWidget::closeEvent(e);
  const QPointer<QWidget> zurueck = oeffner_;
  oeffner_ = nullptr;
  // Only when the help holds the keyboard: a help closed from another window (F1 there
  // once more) leaves the activation where it is. Asked for before the help goes, so the
  // window system does not first hand the keyboard to the main window.
  if (e->isAccepted() && zurueck && zurueck->isVisible() && isActiveWindow())
    fenster_nach_vorn(zurueck);
}

void hilfe_fenster::FormShow() {
  textfenster->clear();
  const std::string p = pfad();
  fuss_panel[0]->setText(vorgaben_.pfad_anzeigen ? QString::fromStdString(p) : QString());
  const rtf_ergebnis gelesen = rtf_datei_lesen(p);
  if (!gelesen.ok()) {
    meldungsbox_zeigen(nach_1252(QGuiApplication::applicationDisplayName()),
                       "Fehler beim Lesen der Hilfedatei", meldungs_symbol::keins);
    return;
  }
  rtf_in_textdokument(gelesen.dokument, *textfenster->document());
  textfenster->moveCursor(QTextCursor::Start);
}

bool hilfe_fenster::FormKeyDown(QKeyEvent& taste) {
  if (taste.key() != Qt::Key_Escape && taste.key() != Qt::Key_F1) return false;
  close();
  return true;
}

void hilfe_fenster::beenden() { close(); }

void hilfe_fenster::umschalten() {
  if (isVisible())
    close();
  else
    show();
}

}  // namespace common
