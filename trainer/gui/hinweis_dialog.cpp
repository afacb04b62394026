#include "trainer/gui/hinweis_dialog.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QShowEvent>

#include <algorithm>
#include <string>
#include <string_view>

#include "common/kern/texthelfer.h"
#include "platform/gui/bildschirm.h"
#include "platform/gui/dialog_tasten.h"
#include "platform/gui/fenster_einpassen.h"
#include "platform/gui/modern_knopf.h"
#include "platform/gui/text_platz.h"
#include "platform/kern/speicher_meldung.h"
#include "platform/kern/text_1252.h"

// Outside any namespace, as Qt's resource initialiser must be.
static void symbole_laden() { Q_INIT_RESOURCE(symbole); }

namespace trainer {
namespace {

constexpr std::size_t zeile_1_max = 60;
constexpr int symbol_pos = 12;
constexpr int zeile_links = 60;
constexpr int zeile_oben[2] = {20, 36};
constexpr int zeile_rand_rechts = 20;  // the lines end 20 pixels before the right edge
constexpr int zeile_hoehe = 13;
constexpr int knopf_breite = 82;
constexpr int knopf_hoehe = 25;
constexpr int knopf_oben_meldung = 61;
constexpr int knopf_oben_frage = 58;
constexpr int knopf_abstand = 2;
constexpr int knopf_x_anfang[3] = {60, 142, 224};
constexpr int druckzeit_ms = 200;
// The window manager's border beside a dialog (a guess before it is framed).
constexpr int rahmen_seite = 4;

const QColor schwarz(0, 0, 0);
const QColor grau(0x80, 0x80, 0x80);

// A notice line in capitals, except the names of folders and files: on this system a
// name in other letters names another file. A line that starts with a path holds only
// that path (or several, joined by "; "), which may contain blanks; elsewhere a word
// with a "/" or a dot inside it ("kfxminis.ini") is a name.
std::string gross_ausser_pfaden(const std::string& zeile) {
  if (!zeile.empty() && (zeile.front() == '/' || zeile.front() == '~')) return zeile;
  std::string aus;
  std::size_t i = 0;
  while (i < zeile.size()) {
    const std::size_t ende = std::min(zeile.find(' ', i), zeile.size());
    const std::string_view wort = std::string_view(zeile).substr(i, ende - i);
    const std::size_t kern = wort.find_last_not_of(",:;!?.");
    const std::string_view ohne_zeichen =
        kern == std::string_view::npos ? std::string_view() : wort.substr(0, kern + 1);
    const bool name = ohne_zeichen.find('/') != std::string_view::npos ||
                      ohne_zeichen.find('.') != std::string_view::npos;
    aus += name ? std::string(wort) : grossschreiben(wort);
    if (ende < zeile.size()) aus += ' ';
    i = ende + 1;
  }
  return aus;
}

QLabel* zeile(QWidget* eltern, int oben) {
  auto* z = new QLabel(eltern);
  z->setTextFormat(Qt::PlainText);
  z->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  z->setGeometry(zeile_links, oben, eltern->width() - zeile_links - zeile_rand_rechts,
                 zeile_hoehe);
  return z;
}

modern_knopf* knopf(QWidget* eltern, const std::string& text, const char* hinweis, int x,
                    int y) {
  auto* k = new modern_knopf(aus_1252(text), eltern);
  // Enter follows `vorwahl`, never the focus or QDialog's default button, and no button
  // takes the keys: the form answers them all.
  k->setAutoDefault(false);
  k->setDefault(false);
  k->setFocusPolicy(Qt::NoFocus);
  k->setToolTip(aus_1252(hinweis));
  k->setGeometry(x, y, knopf_breite, knopf_hoehe);
  return k;
}

}  // namespace

hinweis_dialog::hinweis_dialog(dialog_art art, const dialog_ausgabe& ausgabe, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      art_(art),
      ausgabe_(ausgabe) {
  symbole_laden();
  setWindowTitle(aus_1252(ausgabe_.caption));
  setFont(QFont("Tahoma", 8));

  Image1 = new QLabel(this);
  Image1->setPixmap(QPixmap(art_ == dialog_art::meldung ? ":/symbole/ausrufezeichen.png"
                                                        : ":/symbole/fragezeichen.png"));
  Image1->setAttribute(Qt::WA_TranslucentBackground);
  Image1->move(symbol_pos, symbol_pos);
  Image1->adjustSize();

  setFixedSize(ausgabe_.client);
  zeile_1 = zeile(this, zeile_oben[0]);
  zeile_2 = zeile(this, zeile_oben[1]);

  const int y = art_ == dialog_art::meldung ? knopf_oben_meldung : knopf_oben_frage;
  ja_knopf = knopf(this, ausgabe_.ja_text, "Frage kann mit Ja beantwortet werden",
                   knopf_x_anfang[0], y);
  nein_knopf = knopf(this, ausgabe_.nein_text, "Frage wird mit Nein beantwortet",
                     knopf_x_anfang[1], y);
  abbruch_knopf = knopf(this, ausgabe_.abbruch_text, "wei\xDF nicht so genau",
                        knopf_x_anfang[2], y);
  connect(ja_knopf, &QPushButton::clicked, this, &hinweis_dialog::ja_click);
  connect(nein_knopf, &QPushButton::clicked, this, &hinweis_dialog::nein_click);
  connect(abbruch_knopf, &QPushButton::clicked, this, &hinweis_dialog::abbruch_click);

  new tasten_vorschau(this, [this](QKeyEvent& taste) { return FormKeyPress(taste); });

  if (ausgabe_.aussehen_einmal) aussehen_geben();
}

hinweis_dialog::~hinweis_dialog() = default;

void hinweis_dialog::aussehen_geben() {
  for (modern_knopf* k : {ja_knopf, nein_knopf, abbruch_knopf}) aussehen_kfxminis(*k);
}

void hinweis_dialog::showEvent(QShowEvent* ereignis) {
  // Only Qt's own show, not the window system's notice that the window got mapped.
  if (!ereignis->spontaneous()) FormShow();
  QDialog::showEvent(ereignis);
}

void hinweis_dialog::closeEvent(QCloseEvent* ereignis) {
  // Not QDialog's: it would reject the dialog without a button.
  ereignis->ignore();
}

void hinweis_dialog::FormShow() {
  if (!ausgabe_.aussehen_einmal) aussehen_geben();
}

void hinweis_dialog::knoepfe_anordnen(int knopf_art) {
  const int w = width();
  const int b = ja_knopf->width();
  const int y = ja_knopf->y();
  const bool kinder = ausgabe_.lage == ja_lage::kinder;
  switch (knopf_art) {
    case 1:
      ja_knopf->setText(aus_1252(ausgabe_.ok_text));
      ja_knopf->move((w - b) / 2, y);
      ja_knopf->show();
      nein_knopf->hide();
      abbruch_knopf->hide();
      break;
    case 2:
      ja_knopf->setText(aus_1252(ausgabe_.ja_text));
      ja_knopf->move(kinder ? w / 2 - b - 2 : w / 2 - b - 1, y);
      nein_knopf->move(ja_knopf->x() + b + knopf_abstand, y);
      ja_knopf->show();
      nein_knopf->show();
      abbruch_knopf->hide();
      break;
    case 3:
      ja_knopf->setText(aus_1252(ausgabe_.ja_text));
      ja_knopf->move(kinder ? w / 2 - nein_knopf->width() / 2 - b - 4 : (w - b) / 2 - b - 1, y);
      nein_knopf->move(ja_knopf->x() + b + knopf_abstand, y);
      abbruch_knopf->move(nein_knopf->x() + nein_knopf->width() + knopf_abstand, y);
      ja_knopf->show();
      nein_knopf->show();
      abbruch_knopf->show();
      break;
    default:
      break;  // the buttons stay as they were
  }
}

void hinweis_dialog::fuellen(const std::string& z1, const std::string& z2,
                             const std::string& caption, int knopf_art, int vorwahl_neu,
                             bool ganze_pfade) {
  zeile_1->setText(aus_1252(std::string_view(z1).substr(0, zeile_1_max)));
  zeile_2->setText(aus_1252(z2));
  const QString titel = aus_1252(caption);
  setWindowTitle(titel);
  setToolTip(titel);

  // The lines stretch with the dialog; longer lines and titles than its design width
  // holds widen it about its centre, so nothing is cut; with paths up to the screen's
  // width, and what is wider still is broken at its folder separators.
  int noetig = std::max({ausgabe_.client.width(), titelbreite(*this),
                         zeile_links + textbreite(*zeile_1) + zeile_rand_rechts,
                         zeile_links + textbreite(*zeile_2) + zeile_rand_rechts});
  int tiefer = 0;
  const QFontMetrics fm(zeile_2->font());
  const int abstand = std::max(zeile_oben[1] - zeile_oben[0], fm.lineSpacing());
  if (ganze_pfade) {
    noetig = std::min(noetig, bildschirm_frei().width() - 2 * rahmen_seite);
    const int text_breite = noetig - zeile_links - zeile_rand_rechts;
    int zeilen = 0;
    for (QLabel* z : {zeile_1, zeile_2}) {
      QStringList teile;
      for (const QString& t : z->text().split('\n')) teile += pfadzeile_umbrechen(t, fm, text_breite);
      z->setText(teile.join('\n'));
      zeilen += static_cast<int>(teile.size());
    }
    tiefer = std::max(0, (zeilen - 2) * abstand);
  }
  breite_um_mitte_setzen(*this, noetig);
  setFixedHeight(ausgabe_.client.height() + tiefer);
  // Line 2 below however many lines line 1 took.
  const int zeilen_1 = static_cast<int>(zeile_1->text().count('\n')) + 1;
  const int zeilen_2 = static_cast<int>(zeile_2->text().count('\n')) + 1;
  zeile_1->setGeometry(zeile_links, zeile_oben[0], width() - zeile_links - zeile_rand_rechts,
                       std::max(zeile_hoehe, (zeilen_1 - 1) * fm.lineSpacing() + fm.height()));
  zeile_2->setGeometry(zeile_links, zeile_oben[1] + (zeilen_1 - 1) * abstand,
                       width() - zeile_links - zeile_rand_rechts,
                       std::max(zeile_hoehe, (zeilen_2 - 1) * fm.lineSpacing() + fm.height()));
  const int knopf_y = (art_ == dialog_art::meldung ? knopf_oben_meldung : knopf_oben_frage) + tiefer;
  for (modern_knopf* k : {ja_knopf, nein_knopf, abbruch_knopf}) k->move(k->x(), knopf_y);

  knoepfe_anordnen(knopf_art);

  vorwahl = vorwahl_neu;
  const QColor& ja = (vorwahl == 2) ? grau : schwarz;
  const QColor& nein = (vorwahl == 1) ? grau : schwarz;
  const QColor& abbruch = (vorwahl == 1 || vorwahl == 2) ? grau : schwarz;
  ja_knopf->schriftfarbe_setzen(ja);
  nein_knopf->schriftfarbe_setzen(nein);
  abbruch_knopf->schriftfarbe_setzen(abbruch);
}

int hinweis_dialog::zeigen(const std::string& z1, const std::string& z2,
                           const std::string& caption, int knopf_art, int vorwahl_neu,
                           bool ganze_pfade) {
  // A call from inside the open dialog's own wait cannot show it a second time.
  if (isVisible()) return antwort_abbruch;
  fuellen(z1, z2, caption, knopf_art, vorwahl_neu, ganze_pfade);
  platz_nehmen();
  ergebnis = 0;
  const QPointer<hinweis_dialog> noch_da(this);
  exec();
  return noch_da ? dialog_antwort(ergebnis) : antwort_abbruch;
}

void hinweis_dialog::platz_nehmen() {
  // Centred over the main window's client area, as the placement at the start put it; the
  // main window may since have been moved, or made smaller to fit a small screen.
  const QWidget* haupt = parentWidget();
  if (haupt && haupt->isVisible()) {
    const QRect h = haupt->geometry();
    setGeometry(QRect(QPoint(h.x() + (h.width() - width()) / 2, h.y() + (h.height() - height()) / 2),
                      size()));
  }
  auf_bildschirm_einpassen(*this);
}

bool hinweis_dialog::FormKeyPress(QKeyEvent& taste) {
  switch (taste.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      knopf_druecken(vorwahl == 1 ? ja_knopf : nein_knopf, druckzeit_ms);
      break;
    case Qt::Key_Escape:
      // Also when the button is hidden: Esc answers Abbruch under a lone O&K.
      knopf_druecken(abbruch_knopf, druckzeit_ms);
      break;
    default:
      break;
  }
  return true;
}

void hinweis_dialog::ja_click() {
  ergebnis = 1;
  done(ergebnis);
}

void hinweis_dialog::nein_click() {
  ergebnis = 2;
  done(ergebnis);
}

void hinweis_dialog::abbruch_click() {
  ergebnis = 3;
  done(ergebnis);
}

int dialog_antwort(int ergebnis) {
  switch (ergebnis) {
    case 1: return antwort_ja;
    case 2: return antwort_nein;
    default: return antwort_abbruch;
  }
}

void dialoge_einsetzen(hinweis_dialog& meldung, hinweis_dialog& frage) {
  meldung_ziel_setzen([m = QPointer<hinweis_dialog>(&meldung),
                       f = QPointer<hinweis_dialog>(&frage)](const meldung_anfrage& a) {
    hinweis_dialog* d = a.art == dialog_art::meldung ? m.data() : f.data();
    return d ? d->zeigen(a.zeile_1, a.zeile_2, a.caption, a.knopf_art, a.vorwahl, a.ganze_pfade)
             : antwort_abbruch;
  });
  // Where the session's files went, or that they were lost, in the notice dialog too;
  // every kind of these notices passes here, so an edition that writes in capitals gets
  // them all in capitals.
  const bool gross = meldung.ausgabe().titel_gross;
  speicher_meldung_ziel_setzen([gross](const speicher_meldung_text& t) {
    // The dialog has two lines: a third one (a second place) goes below the second.
    const std::string zeile_2 = t.zeile_3.empty() ? t.zeile_2 : t.zeile_2 + "\n" + t.zeile_3;
    meldung_anfrage a{dialog_art::meldung, t.zeile_1, zeile_2, t.titel, 1, 1};
    a.ganze_pfade = t.pfade;
    if (gross) {
      a.zeile_1 = gross_ausser_pfaden(a.zeile_1);
      a.zeile_2 = gross_ausser_pfaden(a.zeile_2);
      a.caption = grossschreiben(a.caption);
    }
    meldung_zeigen(a);
  });
}

}  // namespace trainer
