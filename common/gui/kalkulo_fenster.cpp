#include "common/gui/kalkulo_fenster.h"

#include "common/kern/term.h"
#include "common/kern/texthelfer.h"
#include "common/kern/zahlformat.h"
#include "common/kern/zahltexte.h"
#include "platform/gui/dialog_tasten.h"
#include "platform/gui/form_aktivierung.h"
#include "platform/gui/meldungsbox.h"
#include "platform/gui/modern_knopf.h"
#include "platform/gui/qt_hilfen.h"
#include "platform/gui/text_platz.h"
#include "platform/kern/klang.h"
#include "platform/kern/text_1252.h"

#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>
#include <QShowEvent>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>

namespace common {
namespace {

constexpr int client_breite = 450;
constexpr int client_hoehe = 115;
constexpr int druckzeit_ms = 200;
// Values beyond this are shown as "ERROR".
constexpr long double groesster_wert = 1e1200L;

const QColor navy(0, 0, 128);
const QColor gruen(0, 128, 0);
const QColor grau(128, 128, 128);

const char* const text_bogenmass = "Winkel im Bogenma\xDF";
const char* const text_grad = "Winkel in Grad";

QLabel* beschriftung(QWidget* eltern, int x, int y, const std::string& text, const char* hinweis) {
  auto* l = new QLabel(aus_1252(text), eltern);
  l->setTextFormat(Qt::PlainText);
  palettenfarbe_setzen(l, navy, QPalette::WindowText);
  l->setToolTip(aus_1252(hinweis));
  l->move(x, y);
  l->adjustSize();
  return l;
}

QPushButton* knopf(QWidget* eltern, const QRect& platz, const std::string& text,
                   bool flach = false) {
  QPushButton* k = nullptr;
  if (flach) {
    // A speed button: flat, and never takes the focus.
    k = new modern_knopf(aus_1252(text), eltern);
    k->setFlat(true);
    k->setFocusPolicy(Qt::NoFocus);
  } else {
    k = new QPushButton(aus_1252(text), eltern);
  }
  // The form answers Enter itself: no button is QDialog's default for it.
  k->setAutoDefault(false);
  k->setGeometry(platz);
  return k;
}

// A display number text as a value: group dots removed, the decimal comma made a point.
bool anzeige_als_zahl(const std::string& anzeige, long double& wert) {
  std::string t = tausenderpunkte_entfernen(anzeige, true);
  std::replace(t.begin(), t.end(), ',', '.');
  return zahl_umwandeln(t, wert);
}

// A value as a display number text.
std::string als_anzeige(long double wert, std::size_t hoechstlaenge) {
  std::string t = fix(wert, 1, 12);
  if (hoechstlaenge != 0 && t.size() > hoechstlaenge) t.resize(hoechstlaenge);
  zahltext_grob_ersetzen(t);
  return tausenderpunkte_setzen(t);
}

// The plain arrow as a drag cursor. Qt places a drag cursor's centre under the pointer,
// so the tip sits in the middle of the picture.
QPixmap pfeil_zeiger() {
  QPixmap bild(32, 32);
  bild.fill(Qt::transparent);
  QPainter p(&bild);
  const QPolygon pfeil({{16, 16}, {16, 32}, {20, 28}, {23, 34}, {25, 33}, {22, 27}, {27, 27}});
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  p.drawPolygon(pfeil);
  return bild;
}

}  // namespace

// --- Variants -----------------------------------------------------------------------------

kalkulo_variante kalkulo_geometrie() {
  kalkulo_variante v;
  v.caption = "Kalkulo";
  v.eingabe_text = "Eingabe-Ausdruck:";
  v.ergebnis_text = "Ergebnis/Speicher:";
  v.rechnen_text = "&rechnen";
  v.fenster_hinweis = "algebraischer Termbewerter (Kalkulo XL)  ";
  v.ergebnis_laenge = 200;
  v.term_laenge = 100;
  v.verlauf = true;
  v.f1_hilfe = true;
  v.grossbuchstaben = false;
  v.knopfstil = kalkulo_knopfstil::keiner;
  return v;
}

kalkulo_variante kalkulo_kfx() {
  kalkulo_variante v = kalkulo_geometrie();
  v.fenster_hinweis = "algebraischer Termbewerter/Kalkulo";
  v.ergebnis_laenge = 100;
  v.term_laenge = 200;
  v.verlauf = false;
  v.f1_hilfe = false;
  v.knopfstil = kalkulo_knopfstil::kfx;
  return v;
}

kalkulo_variante kalkulo_kfxminis() {
  kalkulo_variante v = kalkulo_kfx();
  v.caption = "KALKULO";
  v.eingabe_text = "EINGABE:";
  v.ergebnis_text = "ERGEBNIS/SPEICHER:";
  v.rechnen_text = "=";
  // What its settings file keeps of the term.
  v.term_laenge = 100;
  v.grossbuchstaben = true;
  v.knopfstil = kalkulo_knopfstil::kfxminis;
  return v;
}

// --- Result panel -------------------------------------------------------------------------

kalkulo_anzeige::kalkulo_anzeige(QWidget* eltern) : QFrame(eltern) {
  setAcceptDrops(true);  // only for its own drags, see s_ergebnisDragOver
}

void kalkulo_anzeige::setText(const QString& text) {
  text_ = text;
  update();
}

bool kalkulo_anzeige::s_ergebnisDragOver(const QObject* quelle) const {
  return quelle == this;
}

void kalkulo_anzeige::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  // Lowered outside, raised inside, one pixel each.
  qDrawShadePanel(&p, r, palette(), true, 1);
  qDrawShadePanel(&p, r.adjusted(1, 1, -1, -1), palette(), false, 1);
  p.setPen(palette().color(QPalette::WindowText));
  zeile_.zeichnen(p, textfeld(), text_);
}

QRect kalkulo_anzeige::textfeld() const { return rect().adjusted(3, 2, -3, -2); }

void kalkulo_anzeige::wheelEvent(QWheelEvent* ereignis) {
  if (zeile_.rad(*ereignis, textfeld(), text_, fontMetrics()))
    update();
  else
    ereignis->ignore();
}

void kalkulo_anzeige::mousePressEvent(QMouseEvent* ereignis) {
  gedrueckt_ = ereignis->button() == Qt::LeftButton;
  druck_punkt_ = ereignis->position().toPoint();
  QFrame::mousePressEvent(ereignis);
}

void kalkulo_anzeige::mouseMoveEvent(QMouseEvent* ereignis) {
  if (!gedrueckt_ || !(ereignis->buttons() & Qt::LeftButton) ||
      (ereignis->position().toPoint() - druck_punkt_).manhattanLength() <
          QApplication::startDragDistance()) {
    QFrame::mouseMoveEvent(ereignis);
    return;
  }
  gedrueckt_ = false;
  auto* daten = new QMimeData;
  daten->setText(text_);
  auto* ziehen = new QDrag(this);
  ziehen->setMimeData(daten);
  // The panel takes its own drag as a link: over the panel the pointer is the arrow.
  ziehen->setDragCursor(pfeil_zeiger(), Qt::LinkAction);
  ziehen->exec(Qt::CopyAction | Qt::LinkAction, Qt::CopyAction);
}

void kalkulo_anzeige::dragEnterEvent(QDragEnterEvent* ereignis) {
  if (s_ergebnisDragOver(ereignis->source())) {
    ereignis->setDropAction(Qt::LinkAction);
    ereignis->accept();
  } else {
    ereignis->ignore();
  }
}

void kalkulo_anzeige::dragMoveEvent(QDragMoveEvent* ereignis) {
  if (s_ergebnisDragOver(ereignis->source())) {
    ereignis->setDropAction(Qt::LinkAction);
    ereignis->accept();
  } else {
    ereignis->ignore();
  }
}

void kalkulo_anzeige::dropEvent(QDropEvent* ereignis) {
  // Dropped back onto itself: nothing happens.
  ereignis->setDropAction(Qt::IgnoreAction);
  ereignis->accept();
}

void klick_label::mouseReleaseEvent(QMouseEvent* ereignis) {
  if (ereignis->button() == Qt::LeftButton && rect().contains(ereignis->position().toPoint()))
    emit geklickt();
  QLabel::mouseReleaseEvent(ereignis);
}

// --- The window ---------------------------------------------------------------------------

TKalkulo::TKalkulo(QWidget* hauptfenster, kalkulo_variante variante, kalkulo_wirt wirt)
    : QDialog(hauptfenster, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                Qt::WindowCloseButtonHint),
      variante_(std::move(variante)),
      wirt_(std::move(wirt)) {
  setWindowTitle(aus_1252(variante_.caption));
  setToolTip(aus_1252(variante_.fenster_hinweis));
  setFont(QFont("MS Sans Serif", 8));

  // First, so that it lies beneath the controls it frames.
  Bevel1 = new QFrame(this);
  Bevel1->setFrameShape(QFrame::Box);
  Bevel1->setFrameShadow(QFrame::Sunken);
  Bevel1->setGeometry(4, 4, 393, 77);

  Label1 = beschriftung(this, 12, 6, variante_.eingabe_text,
                        "algebraischer Ausdruck, der berechnet werden soll");
  Label4 = beschriftung(this, 16, 54, variante_.ergebnis_text, "Rechenergebnis");

  if (variante_.verlauf) {
    s_term_verlauf = new QComboBox(this);
    bearbeitbar_machen(*s_term_verlauf);
    // The history grows only when the field is left, never on Enter, and the field
    // completes nothing on its own.
    s_term_verlauf->setInsertPolicy(QComboBox::NoInsert);
    s_term_verlauf->setCompleter(nullptr);
    s_term_verlauf->setAcceptDrops(true);
    s_term = s_term_verlauf;
  } else {
    s_term_zeile = new QLineEdit(this);
    s_term = s_term_zeile;
  }
  s_term->setGeometry(12, 20, 377, 21);
  // The term is kept with at most the variant's length: typing stops there, and a longer
  // text (a paste, a drop, the memory) is refused whole, so that no term is ever cut.
  termfeld_einrichten(term_eingabe(), static_cast<int>(variante_.term_laenge),
                      [this] { term_zu_lang(); });
  // Drops and leaving the field go through the window's filter.
  s_term->installEventFilter(this);
  if (s_term_verlauf) s_term_verlauf->lineEdit()->installEventFilter(this);

  s_ergebnis = new kalkulo_anzeige(this);
  s_ergebnis->setGeometry(110, 48, 279, 25);
  // The stand-in fonts run wider than the ones the layout was made for: a label that would
  // reach into the result panel gets a smaller font.
  schrift_einpassen(Label4, s_ergebnis->x() - Label4->x() - 2);

  plus_knopf = knopf(this, {404, 5, 40, 18}, "M+");
  palettenfarbe_setzen(plus_knopf, gruen, QPalette::ButtonText);
  minus_knopf = knopf(this, {404, 24, 40, 18}, "M-");
  rcl_knopf = knopf(this, {404, 43, 40, 18}, "RCL");
  clr_knopf = knopf(this, {404, 62, 40, 18}, "CLR");
  const bool flach = variante_.knopfstil != kalkulo_knopfstil::keiner;
  abbruch_knopf = knopf(this, {287, 86, 79, 25}, "schli&e\xDF" "en", flach);
  abbruch_knopf->setToolTip(aus_1252("Fenster schlie\xDF" "en"));
  ok_knopf = knopf(this, {366, 86, 79, 25}, variante_.rechnen_text, flach);
  ok_knopf->setToolTip(aus_1252("Eingabe-Ausdruck berechnen"));
  // The geometry program's evaluate button is the default one; a speed button is none.
  ok_knopf->setDefault(!flach);

  s_name = new klick_label(this);
  s_name->setTextFormat(Qt::PlainText);
  palettenfarbe_setzen(s_name, grau, QPalette::WindowText);
  s_name->setToolTip(aus_1252("linke Maustaste zum Umschalten"));
  s_name->move(12, 92);
  winkel_anzeigen();

  setTabOrder(plus_knopf, minus_knopf);
  setTabOrder(minus_knopf, rcl_knopf);
  setTabOrder(rcl_knopf, clr_knopf);
  setTabOrder(clr_knopf, abbruch_knopf);
  setTabOrder(abbruch_knopf, ok_knopf);
  setTabOrder(ok_knopf, s_ergebnis);
  setTabOrder(s_ergebnis, s_term);

  connect(ok_knopf, &QPushButton::clicked, this, &TKalkulo::berechnen);
  connect(abbruch_knopf, &QPushButton::clicked, this, &TKalkulo::zurueck);
  connect(plus_knopf, &QPushButton::clicked, this, &TKalkulo::plus);
  connect(minus_knopf, &QPushButton::clicked, this, &TKalkulo::minus);
  connect(rcl_knopf, &QPushButton::clicked, this, &TKalkulo::recall);
  connect(clr_knopf, &QPushButton::clicked, this, &TKalkulo::loeschen);
  connect(s_name, &klick_label::geklickt, this, &TKalkulo::s_nameClick);

  new tasten_vorschau(this, [this](QKeyEvent& taste) { return FormKeyDown(taste); });
  aktivierung_ = new form_aktivierung(this, [this] { aktiv(); }, [this] { inaktiv(); });

  resize(client_breite, client_hoehe);
  setMinimumSize(client_breite, client_hoehe);
  hint_bilden();
}

TKalkulo::~TKalkulo() = default;

QLineEdit* TKalkulo::term_eingabe() const {
  return s_term_verlauf ? s_term_verlauf->lineEdit() : s_term_zeile;
}

std::string TKalkulo::term() const { return nach_1252(term_eingabe()->text()); }

void TKalkulo::term_setzen(const std::string& text) {
  if (s_term_verlauf)
    s_term_verlauf->setEditText(aus_1252(text));
  else
    s_term_zeile->setText(aus_1252(text));
}

std::string TKalkulo::ergebnis() const { return nach_1252(s_ergebnis->text()); }

// --- Lifecycle ----------------------------------------------------------------------------

void TKalkulo::showEvent(QShowEvent* ereignis) {
  // Only Qt's own show, not the window system's notice that the window got mapped.
  if (!ereignis->spontaneous()) FormShow();
  QDialog::showEvent(ereignis);
}

void TKalkulo::closeEvent(QCloseEvent* ereignis) {
  schliessen();
  QDialog::closeEvent(ereignis);
}

void TKalkulo::moveEvent(QMoveEvent* ereignis) {
  QDialog::moveEvent(ereignis);
  if (wirt_.verschoben) wirt_.verschoben();
}

void TKalkulo::FormShow() {
  s_ergebnis->setText(QString());
  hint_bilden();
  knopfstil_anwenden();
}

void TKalkulo::knopfstil_anwenden() {
  switch (variante_.knopfstil) {
    case kalkulo_knopfstil::keiner:
      break;
    case kalkulo_knopfstil::kfx:
      for (QPushButton* k : {abbruch_knopf, ok_knopf})
        if (auto* m = qobject_cast<modern_knopf*>(k)) aussehen_kfx(*m);
      break;
    case kalkulo_knopfstil::kfxminis:
      aussehen_kfxminis(*this);
      break;
  }
}

void TKalkulo::aktiv() {
  term_setzen(wirt_.term_lesen ? wirt_.term_lesen() : std::string());
  s_term->setFocus();
  winkel_anzeigen();
}

void TKalkulo::inaktiv() {
  if (wirt_.knopf_freigeben) wirt_.knopf_freigeben();
  term_sichern();
}

void TKalkulo::schliessen() {
  term_sichern();
  if (wirt_.knopf_freigeben) wirt_.knopf_freigeben();
}

void TKalkulo::term_sichern() {
  std::string t = term();
  if (variante_.term_laenge != 0 && t.size() > variante_.term_laenge)
    t.resize(variante_.term_laenge);
  if (wirt_.term_speichern) wirt_.term_speichern(t);
}

void TKalkulo::zurueck() { close(); }

void TKalkulo::term_zu_lang() {
  // The window's own box: going to it and back is no deactivation.
  form_aktivierung::modal_bereich bereich(*aktivierung_);
  term_zu_lang_melden(variante_.term_laenge, variante_.grossbuchstaben);
}

void term_zu_lang_melden(std::size_t laenge, bool gross) {
  klang::meldungston();
  const std::string caption = "Term zu lang";
  const std::string text = "Der Term ist l\xE4nger als " + std::to_string(laenge) +
                           " Zeichen und wird nicht \xFC" "bernommen.";
  meldungsbox_zeigen(gross ? grossschreiben(caption) : caption,
                     gross ? grossschreiben(text) : text, meldungs_symbol::warnung);
}

// --- Keys ---------------------------------------------------------------------------------

bool TKalkulo::FormKeyDown(QKeyEvent& taste) {
  switch (taste.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_PageDown:
      // The press's click is the only evaluation.
      knopf_druecken(ok_knopf, druckzeit_ms);
      return true;
    case Qt::Key_Escape:
      knopf_druecken(abbruch_knopf, druckzeit_ms);
      return true;
    case Qt::Key_Up:
      // Before the combo box, which would step through its list.
      focusNextPrevChild(false);
      return true;
    case Qt::Key_Down:
      focusNextPrevChild(true);
      return true;
    case Qt::Key_F1:
      if (variante_.f1_hilfe && wirt_.hilfe) {
        wirt_.hilfe();
        return true;
      }
      return false;
    default:
      break;
  }
  QWidget* fokus = QApplication::focusWidget();
  if (fokus && (fokus == s_term || fokus == term_eingabe())) return wandle(taste);
  return false;
}

bool TKalkulo::wandle(QKeyEvent& taste) {
  if (taste.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
    return false;
  const QString zeichen = taste.text();
  if (zeichen.size() != 1) return false;
  const QChar c = zeichen.front();
  if (c == u'.') {
    term_eingabe()->insert(QStringLiteral(","));
    return true;
  }
  if (variante_.grossbuchstaben && c >= u'a' && c <= u'z') {
    term_eingabe()->insert(QString(c.toUpper()));
    return true;
  }
  return false;
}

// --- Evaluation and memory ----------------------------------------------------------------

void TKalkulo::berechnen() {
  const std::string eingabe = term();
  if (eingabe.empty()) return;

  // The expansions work on a copy: the field keeps what was typed.
  std::string text = eingabe;
  summe_aufloesen(text);
  log_aufloesen(text);
  fakultaet_aufloesen(text);

  int fehlerposition = -1;
  int fehlercode = -1;
  TKnoten* baum = term_uebersetzen(text, fehlerposition, fehlercode);
  if (!baum) {
    klang::meldungston();
    // The window's own box: going to it and back is no deactivation.
    form_aktivierung::modal_bereich bereich(*aktivierung_);
    meldungsbox_zeigen("Termfehler", "Eingabe-Ausdruck kann nicht bewertet werden",
                       meldungs_symbol::fehler);
  } else {
    long double wert = 0;
    int fehlersumme = 0;
    baum_auswerten(baum, wert, fehlersumme, 1.0L);
    // Written so that NaN fails.
    if (fehlersumme == 0 && std::fabs(wert) <= groesster_wert) {
      const QString anzeige = aus_1252(als_anzeige(wert, variante_.ergebnis_laenge));
      s_ergebnis->setText(anzeige);
      s_ergebnis->setToolTip(QStringLiteral("  ") + anzeige + QStringLiteral("  "));
    } else {
      klang::meldungston();
      s_ergebnis->setText(QStringLiteral("ERROR"));
    }
    baum_freigeben(baum);
  }
  s_term->setFocus();
}

void TKalkulo::speicher_rechnen(int vorzeichen) {
  long double speicher = 0;
  long double wert = 0;
  if (!anzeige_als_zahl(rechner_speicher_, speicher) || !anzeige_als_zahl(ergebnis(), wert)) {
    klang::meldungston();
    return;
  }
  // The memory keeps its whole text: a cut would end inside the number.
  rechner_speicher_ = als_anzeige(speicher + vorzeichen * wert, 0);
  hint_bilden();
}

void TKalkulo::plus() { speicher_rechnen(1); }

void TKalkulo::minus() { speicher_rechnen(-1); }

void TKalkulo::recall() {
  term_setzen(exponent_als_potenz(tausenderpunkte_entfernen(rechner_speicher_, true)));
}

void TKalkulo::loeschen() {
  rechner_speicher_ = "0,0";
  hint_bilden();
}

void TKalkulo::hint_bilden() {
  const std::string& m = rechner_speicher_;
  rcl_knopf->setToolTip(aus_1252("Speicherinhalt (" + m + ") als Eingabe-Ausdruck anzeigen"));
  plus_knopf->setToolTip(aus_1252("Rechenergebnis zum Speicherinhalt (" + m + ") addieren"));
  minus_knopf->setToolTip(
      aus_1252("Rechenergebnis vom Speicherinhalt (" + m + ") subtrahieren"));
  clr_knopf->setToolTip(aus_1252("aktuellen Speicherinhalt (" + m + ") l\xF6schen"));
}

// --- Angle switch -------------------------------------------------------------------------

void TKalkulo::s_nameClick() {
  bogenmass = !bogenmass;
  winkel_anzeigen();
}

void TKalkulo::winkel_anzeigen() {
  s_name->setText(aus_1252(bogenmass ? text_bogenmass : text_grad));
  s_name->adjustSize();
}

// --- Drag and drop, history ---------------------------------------------------------------

bool TKalkulo::s_termDragOver(const QObject* quelle) const {
  return quelle != nullptr && quelle == s_ergebnis;
}

void TKalkulo::s_termDragDrop(const QObject* quelle, const std::string& text) {
  if (!s_termDragOver(quelle)) return;
  term_setzen(term() + " " + exponent_als_potenz(tausenderpunkte_entfernen(text, true)));
  s_term->setFocus();
  term_eingabe()->end(false);
}

void TKalkulo::s_termExit() {
  if (!s_term_verlauf) return;
  const QString text = s_term_verlauf->currentText();
  const std::string gross = grossschreiben(nach_1252(text));
  for (int i = 0; i < s_term_verlauf->count(); ++i)
    if (grossschreiben(nach_1252(s_term_verlauf->itemText(i))) == gross) return;
  // An editable combo box shows its first entry once it has one; the field keeps its
  // text all the same.
  s_term_verlauf->addItem(text);
  s_term_verlauf->setEditText(text);
}

bool TKalkulo::eventFilter(QObject* ziel, QEvent* ereignis) {
  switch (ereignis->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* e = static_cast<QDragMoveEvent*>(ereignis);
      if (s_termDragOver(e->source())) {
        e->setDropAction(Qt::CopyAction);
        e->accept();
      } else {
        e->ignore();
      }
      return true;
    }
    case QEvent::Drop: {
      auto* e = static_cast<QDropEvent*>(ereignis);
      if (s_termDragOver(e->source())) {
        s_termDragDrop(e->source(), nach_1252(e->mimeData()->text()));
        e->setDropAction(Qt::CopyAction);
        e->accept();
      } else {
        e->ignore();
      }
      return true;
    }
    case QEvent::FocusOut: {
      // Only a real move of the focus: not the combo box's own list opening, not the
      // window losing the activation.
      const auto grund = static_cast<QFocusEvent*>(ereignis)->reason();
      if (ziel == s_term && grund != Qt::PopupFocusReason &&
          grund != Qt::ActiveWindowFocusReason)
        s_termExit();
      return false;
    }
    default:
      return false;
  }
}

}  // namespace common
