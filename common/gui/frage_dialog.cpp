#include "common/gui/frage_dialog.h"

#include "platform/gui/bildschirm.h"
#include "platform/gui/dialog_tasten.h"
#include "platform/gui/text_platz.h"
#include "platform/kern/klang.h"
#include "platform/kern/text_1252.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>

// Outside any namespace, as Qt's resource initialiser must be.
static void symbole_laden() { Q_INIT_RESOURCE(symbole); }

namespace common {
namespace {

// Working size of the client area; the width grows with the longest line.
constexpr int grundbreite = 316;
constexpr int hoechstbreite = 2 * grundbreite;
constexpr int hoehe = 90;
constexpr int zeichen_bei_grundbreite = 42;

// Lines from x 60 to 5 pixels before the right edge, 13 high.
constexpr int zeile_links = 60;
constexpr int zeile_rand_rechts = 5;
constexpr int zeile_oben[3] = {4, 20, 36};
constexpr int zeile_hoehe = 13;
constexpr int symbol_pos = 10;
constexpr int symbol_groesse = 32;
// The line above the buttons, 4 pixels from either edge (317 wide at the design width
// of 325); it widens with the form, as the lines do.
constexpr int strich_links = 4;
constexpr int strich_oben = 55;
// Buttons 80 x 25 keep 5 pixels to the bottom edge.
constexpr int knopf_breite = 80;
constexpr int knopf_hoehe = 25;
constexpr int knopf_oben = hoehe - 5 - knopf_hoehe;
constexpr int knopf_abstand = 2;
constexpr int druckzeit_ms = 200;

const QColor vorwahl_farbe(0, 0, 0);
const QColor andere_farbe(128, 128, 128);

int client_breite(std::size_t laengste_zeile) {
  if (laengste_zeile <= static_cast<std::size_t>(zeichen_bei_grundbreite)) return grundbreite;
  // 316 n / 42 rounded half up, at most 632.
  const std::size_t n = std::min<std::size_t>(laengste_zeile, 1000);
  const auto b = static_cast<int>((grundbreite * n * 2 + zeichen_bei_grundbreite) /
                                  (2 * zeichen_bei_grundbreite));
  return std::min(b, hoechstbreite);
}

QLabel* symbol(QWidget* eltern, const char* datei) {
  auto* s = new QLabel(eltern);
  s->setPixmap(QPixmap(QString(":/symbole/") + datei + ".png"));
  s->setGeometry(symbol_pos, symbol_pos, symbol_groesse, symbol_groesse);
  s->setAttribute(Qt::WA_TranslucentBackground);
  return s;
}

QPushButton* knopf(QWidget* eltern, const char* text, const char* hinweis) {
  auto* k = new QPushButton(aus_1252(text), eltern);
  k->setFlat(true);
  // The form answers every key itself: no button takes the focus or acts as QDialog's
  // default for Enter.
  k->setFocusPolicy(Qt::NoFocus);
  k->setAutoDefault(false);
  k->setDefault(false);
  k->setToolTip(aus_1252(hinweis));
  k->setGeometry(0, knopf_oben, knopf_breite, knopf_hoehe);
  return k;
}

void beschriftung_faerben(QPushButton* k, const QColor& farbe) {
  QPalette p = k->palette();
  p.setColor(QPalette::ButtonText, farbe);
  k->setPalette(p);
}

// How far the window's frame reaches beyond its client area on each side; none before
// the window manager has framed the window.
QMargins rahmen_von(const QWidget& fenster) {
  const QRect aussen = fenster.frameGeometry();
  const QRect innen = fenster.geometry();
  return {innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
          aussen.bottom() - innen.bottom()};
}

std::string gekuerzt(const std::string& text, std::size_t hoechstlaenge) {
  if (hoechstlaenge == 0 || text.size() <= hoechstlaenge) return text;
  return text.substr(0, hoechstlaenge);
}

}  // namespace

TFrage::TFrage(QWidget* hauptfenster, frage_variante variante)
    : QDialog(hauptfenster, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                                Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      variante_(variante),
      hauptfenster_(hauptfenster) {
  symbole_laden();
  setWindowTitle("Hinweis");
  setFont(QFont("MS Sans Serif", 8));

  for (int i = 0; i < 3; ++i) {
    zeilen[i] = new QLabel(this);
    zeilen[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    zeilen[i]->setTextFormat(Qt::PlainText);
  }
  ausrufezeichen = symbol(this, "ausrufezeichen");
  fragezeichen = symbol(this, "fragezeichen");
  okzeichen = symbol(this, "okzeichen");
  fehlerzeichen = symbol(this, "fehlerzeichen");

  strich = new QFrame(this);
  strich->setFrameShape(QFrame::HLine);
  strich->setFrameShadow(QFrame::Sunken);

  ja_knopf = knopf(this, "&Ja", "Frage kann mit Ja beantwortet werden");
  nein_knopf = knopf(this, "&Nein", "Frage wird mit Nein beantwortet");
  abbruch_knopf = knopf(this, "&Abbruch", "wei\xDF nicht so genau");
  connect(ja_knopf, &QPushButton::clicked, this, &TFrage::ja_click);
  connect(nein_knopf, &QPushButton::clicked, this, &TFrage::nein_click);
  connect(abbruch_knopf, &QPushButton::clicked, this, &TFrage::abbruch_click);

  new tasten_vorschau(this, [this](QKeyEvent& taste) { return FormKeyDown(taste); });

  setFixedSize(grundbreite, hoehe);
  anordnen(grundbreite);
}

TFrage::~TFrage() = default;

void TFrage::anordnen(int breite) {
  for (int i = 0; i < 3; ++i)
    zeilen[i]->setGeometry(zeile_links, zeile_oben[i], breite - zeile_links - zeile_rand_rechts,
                           zeile_hoehe);
  strich->setGeometry(strich_links, strich_oben, breite - 2 * strich_links, 2);
}

void TFrage::showEvent(QShowEvent* ereignis) {
  // Qt's own show; the window system's notice that the window got mapped only brings
  // the frame.
  if (!ereignis->spontaneous())
    FormShow();
  else if (rahmen_geschaetzt_)
    nachbessern();
  QDialog::showEvent(ereignis);
}

void TFrage::closeEvent(QCloseEvent* ereignis) {
  if (variante_ == frage_variante::rechner) {
    ereignis->ignore();
    return;
  }
  QDialog::closeEvent(ereignis);  // rejects; `ergebnis` stays 0
}

void TFrage::FormShow() {
  ergebnis = 0;

  // Size by the longest line, and never narrower than the title needs: the window
  // manager would cut it.
  const std::size_t n = std::max({zeile_1.size(), zeile_2.size(), zeile_3.size()});
  int w = std::max(client_breite(n), titelbreite(*this));
  tiefer_ = 0;
  if (ganze_pfade) {
    // As wide as the lines need, up to the screen; what is wider still is broken.
    const QFontMetrics fm(zeilen[0]->font());
    int text = 0;
    for (const std::string* z : {&zeile_1, &zeile_2, &zeile_3})
      text = std::max(text, fm.horizontalAdvance(aus_1252(*z)));
    const QMargins r = rahmen_von(*this).isNull() && hauptfenster_
                           ? rahmen_von(*hauptfenster_)
                           : rahmen_von(*this);
    const int schirm = bildschirm_frei().width() - r.left() - r.right();
    w = std::max({grundbreite, titelbreite(*this),
                  std::min(text + zeile_links + zeile_rand_rechts, schirm)});
  }
  anordnen(w);
  if (ganze_pfade) {
    tiefer_ = pfade_anordnen(w);
  } else {
    zeilen[0]->setText(aus_1252(zeile_1));
    zeilen[1]->setText(aus_1252(zeile_2));
    zeilen[2]->setText(aus_1252(zeile_3));
  }
  setFixedSize(w, hoehe + tiefer_);
  strich->move(strich_links, strich_oben + tiefer_);

  // The dialog's frame is known once the window manager has framed it; before its first
  // showing the main window's stands in for it (the same window manager frames both),
  // and the dialog is centred again as soon as its own is known.
  QMargins rahmen = rahmen_von(*this);
  rahmen_geschaetzt_ = rahmen.isNull();
  if (rahmen_geschaetzt_ && hauptfenster_ && hauptfenster_->isVisible())
    rahmen = rahmen_von(*hauptfenster_);
  zentrieren(rahmen);

  // One icon; the calculator knows only the first two.
  const int symbol = (variante_ == frage_variante::rechner && symbol_art > 2) ? 0 : symbol_art;
  ausrufezeichen->setVisible(symbol == 1);
  fragezeichen->setVisible(symbol == 2);
  okzeichen->setVisible(symbol == 3);
  fehlerzeichen->setVisible(symbol == 4);

  const int mitte = w / 2;
  const int knopf_y = knopf_oben + tiefer_;
  for (QPushButton* k : {ja_knopf, nein_knopf, abbruch_knopf}) k->move(k->x(), knopf_y);
  switch (knopf_art) {
    case 1:
      ja_knopf->move(mitte - ja_knopf->width() / 2, knopf_y);
      ja_knopf->setText("&OK");
      ja_knopf->show();
      nein_knopf->hide();
      abbruch_knopf->hide();
      break;
    case 2:
      ja_knopf->move(mitte - ja_knopf->width() - 1, knopf_y);
      ja_knopf->setText("&Ja");
      nein_knopf->move(ja_knopf->x() + ja_knopf->width() + knopf_abstand, knopf_y);
      ja_knopf->show();
      nein_knopf->show();
      abbruch_knopf->hide();
      break;
    case 3:
      nein_knopf->move(mitte - nein_knopf->width() / 2, knopf_y);
      ja_knopf->move(nein_knopf->x() - knopf_abstand - ja_knopf->width(), knopf_y);
      ja_knopf->setText("&Ja");
      abbruch_knopf->move(nein_knopf->x() + nein_knopf->width() + knopf_abstand, knopf_y);
      ja_knopf->show();
      nein_knopf->show();
      abbruch_knopf->show();
      break;
    default:
      break;  // the buttons stay as they were
  }

  if (vorwahl == 1)
    ja_vorwahl();
  else if (vorwahl == 2)
    nein_vorwahl();
  else
    abbruch_vorwahl();
}

int TFrage::pfade_anordnen(int breite) {
  const QFontMetrics fm(zeilen[0]->font());
  const int text_breite = breite - zeile_links - zeile_rand_rechts;
  const std::string* texte[3] = {&zeile_1, &zeile_2, &zeile_3};
  // The three lines keep their design places as long as each is one line; a line broken
  // in k pushes the ones below it down by k - 1 line places.
  const int abstand = std::max(zeile_oben[1] - zeile_oben[0], fm.lineSpacing());
  int oben = zeile_oben[0];
  for (int i = 0; i < 3; ++i) {
    QStringList teile;
    for (const QString& z : aus_1252(*texte[i]).split('\n'))
      teile += pfadzeile_umbrechen(z, fm, text_breite);
    zeilen[i]->setText(teile.join('\n'));
    const int k = static_cast<int>(teile.size());
    zeilen[i]->setGeometry(zeile_links, oben, text_breite,
                           std::max(zeile_hoehe, (k - 1) * fm.lineSpacing() + fm.height()));
    oben += k * abstand;
  }
  return std::max(0, oben - zeile_oben[0] - 3 * abstand);
}

void TFrage::zentrieren(const QMargins& rahmen) {
  // Centred over the main window by outer sizes (frame included); the division
  // truncates toward zero, also when the main window is the smaller one. The client
  // area is placed, which means the same before and after the window is framed.
  // The main window's frame is asked of its window each time: the widget keeps the
  // first frame it saw, which can be one read before the window manager had finished
  // framing the window.
  rahmen_ = rahmen;
  QRect haupt(QPoint(0, 0), bildschirm_groesse());
  if (hauptfenster_) {
    const QWindow* fenster = hauptfenster_->windowHandle();
    const QMargins haupt_rahmen = fenster ? fenster->frameMargins() : QMargins();
    haupt = hauptfenster_->geometry().marginsAdded(haupt_rahmen.isNull() ? rahmen : haupt_rahmen);
  }
  const QSize aussen = size().grownBy(rahmen);
  QPoint ecke(haupt.x() + (haupt.width() - aussen.width()) / 2,
              haupt.y() + (haupt.height() - aussen.height()) / 2);
  // Whole on the screen, title bar included, also over a main window partly off it.
  const QRect frei = bildschirm_frei();
  ecke.setX(std::max(frei.left(), std::min(ecke.x(), frei.right() + 1 - aussen.width())));
  ecke.setY(std::max(frei.top(), std::min(ecke.y(), frei.bottom() + 1 - aussen.height())));
  setGeometry(QRect(ecke + QPoint(rahmen.left(), rahmen.top()), size()));
}

void TFrage::nachbessern() {
  const QMargins echt = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  if (echt.isNull()) return;  // not framed yet
  rahmen_geschaetzt_ = false;
  if (echt != rahmen_) zentrieren(echt);
}

bool TFrage::event(QEvent* ereignis) {
  // Activated means mapped and framed.
  if (ereignis->type() == QEvent::WindowActivate && rahmen_geschaetzt_) nachbessern();
  return QDialog::event(ereignis);
}

void TFrage::ja_vorwahl() {
  vorwahl = 1;
  beschriftung_faerben(ja_knopf, vorwahl_farbe);
  beschriftung_faerben(nein_knopf, andere_farbe);
  beschriftung_faerben(abbruch_knopf, andere_farbe);
}

void TFrage::nein_vorwahl() {
  vorwahl = 2;
  beschriftung_faerben(ja_knopf, andere_farbe);
  beschriftung_faerben(nein_knopf, vorwahl_farbe);
  beschriftung_faerben(abbruch_knopf, andere_farbe);
}

void TFrage::abbruch_vorwahl() {
  vorwahl = 3;
  beschriftung_faerben(ja_knopf, andere_farbe);
  beschriftung_faerben(nein_knopf, andere_farbe);
  beschriftung_faerben(abbruch_knopf, vorwahl_farbe);
}

QPushButton* TFrage::vorwahl_knopf() const {
  if (vorwahl == 1) return ja_knopf;
  if (vorwahl == 2) return nein_knopf;
  return abbruch_knopf;
}

bool TFrage::FormKeyDown(QKeyEvent& taste) {
  switch (taste.key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
      // The arrows only move the default; they press nothing.
      if (knopf_art == 2) {
        vorwahl == 1 ? nein_vorwahl() : ja_vorwahl();
      } else if (knopf_art == 3) {
        vorwahl == 1 ? nein_vorwahl() : vorwahl == 2 ? abbruch_vorwahl() : ja_vorwahl();
      }
      return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
      if (knopf_art == 2) {
        vorwahl == 1 ? nein_vorwahl() : ja_vorwahl();
      } else if (knopf_art == 3) {
        vorwahl == 1 ? abbruch_vorwahl() : vorwahl == 2 ? ja_vorwahl() : nein_vorwahl();
      }
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      knopf_druecken(vorwahl_knopf(), druckzeit_ms);
      return true;
    // The letters and Esc press their buttons also when these are hidden: Esc answers
    // Abbruch in an OK box.
    case Qt::Key_J:
      knopf_druecken(ja_knopf, druckzeit_ms);
      return true;
    case Qt::Key_N:
      knopf_druecken(nein_knopf, druckzeit_ms);
      return true;
    case Qt::Key_Escape:
      // Never on to QDialog, whose Esc would reject the dialog without a button.
      knopf_druecken(abbruch_knopf, druckzeit_ms);
      return true;
    default:
      return false;
  }
}

void TFrage::ja_click() {
  ergebnis = 1;
  done(ergebnis);  // hides without a close event, so the calculator's dialog ends too
}

void TFrage::nein_click() {
  ergebnis = 2;
  done(ergebnis);
}

void TFrage::abbruch_click() {
  ergebnis = 3;
  done(ergebnis);
}

int hinweis_antwort(int ergebnis) {
  switch (ergebnis) {
    case 1: return hinweis_ja;
    case 2: return hinweis_nein;
    case 3: return hinweis_abbruch;
    default: return hinweis_keine;
  }
}

int hinweis_mit_dialog(TFrage& dialog, const hinweis_anfrage& anfrage,
                       const hinweis_regeln& regeln) {
  // A second message while one is open is dropped: nothing shown, nothing played.
  if (dialog.isVisible()) return hinweis_keine;

  if (anfrage.klang) {
    try {
      klang::abspielen("chord.wav", 1.0);
    } catch (...) {
      if (regeln.piep_bei_klangfehler) klang::meldungston();
    }
  }

  const QString caption = aus_1252(gekuerzt(anfrage.caption, regeln.hoechstlaenge));
  dialog.setWindowTitle(caption);
  dialog.setToolTip(caption);
  dialog.symbol_art = anfrage.symbol_art;
  // A path is never cut: a cut one names another file.
  const std::size_t laenge = anfrage.ganze_pfade ? 0 : regeln.hoechstlaenge;
  dialog.ganze_pfade = anfrage.ganze_pfade;
  dialog.zeile_1 = gekuerzt(anfrage.zeile_1, laenge);
  dialog.zeile_2 = gekuerzt(anfrage.zeile_2, laenge);
  dialog.zeile_3 = gekuerzt(anfrage.zeile_3, laenge);
  dialog.knopf_art = anfrage.knopf_art;
  dialog.vorwahl = anfrage.vorwahl;
  const QPointer<TFrage> noch_da(&dialog);
  dialog.exec();
  return noch_da ? hinweis_antwort(dialog.ergebnis) : hinweis_keine;
}

void hinweis_dialog_einsetzen(TFrage& dialog, hinweis_regeln regeln) {
  hinweis_ziel_setzen([d = QPointer<TFrage>(&dialog), regeln](const hinweis_anfrage& a) {
    return d ? hinweis_mit_dialog(*d, a, regeln) : hinweis_keine;
  });
}

}  // namespace common
