/*
 * Builds and runs the triangle window. anlegen places six vertex fields, three option boxes, five
 * command buttons, ten construction buttons from bau_tabelle, and 25 result labels at fixed pixel
 * positions. The settings are the shared store. Activation copies the vertices and flags into the
 * controls; deactivation and every calculation write the fields back, with a failing field stored
 * as 1. berechnen turns the stored vertices into texts through dreieck_rechnen and
 * dreieck_texte_bilden, and fills the labels in the order ergebnisse() gives. The construction
 * buttons are disabled on every show and enabled by "&Z".
 */
#include "geometry/dialogs/dreieck_fenster.h"

#include <QAction>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>
#include <QShowEvent>

#include <optional>

#include "common/kern/hinweis.h"
#include "common/kern/zahlformat.h"
#include "common/kern/zahltexte.h"
#include "geometry/dialogs/dialog_bausteine.h"
#include "geometry/dialogs/dialog_felder.h"
#include "geometry/dialogs/dreieck_rechnung.h"
#include "geometry/drucken/drucker.h"
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/files/programm_helfer.h"
#include "platform/gui/dialog_antworten.h"
#include "platform/gui/dialog_tasten.h"
#include "platform/gui/form_aktivierung.h"
#include "platform/gui/knopf_maustaste.h"
#include "platform/kern/text_1252.h"
#include "platform/gui/qt_hilfen.h"

namespace zirko {

namespace {

// These are the client width and height. The constructor fixes them, so the pixel layout of
// anlegen never has to stretch.
constexpr int breite = 588;
constexpr int hoehe = 270;

// Each row describes one construction button.
struct bau_angaben {
  dreieck_bau bau;
  const char* caption;
  const char* hinweis;  // the first line
  bool farbe_aendern;   // the circles and points say "zum Farbe Ändern" and name the middle button
};
// Row i belongs to bau_knoepfe[i] and to bau_ziele[i] in anlegen, which index this table directly.
// All three must keep the same order and count of ten.
constexpr bau_angaben bau_tabelle[] = {
    {dreieck_bau::sa, "Sa", "Seitenhalbierende auf a darstellen", false},
    {dreieck_bau::sb, "Sb", "Seitenhalbierende auf b darstellen", false},
    {dreieck_bau::sc, "Sc", "Seitenhalbierende auf c darstellen", false},
    {dreieck_bau::ha, "Ha", "H\xF6he auf a darstellen", false},
    {dreieck_bau::hb, "Hb", "H\xF6he auf b darstellen", false},
    {dreieck_bau::hc, "Hc", "H\xF6he auf c darstellen", false},
    {dreieck_bau::umkreis, "UK", "Umkreis darstellen", true},
    {dreieck_bau::inkreis, "IK", "Inkreis darstellen", true},
    {dreieck_bau::schwerpunkt, "SP", "Schwerpunkt darstellen", true},
    {dreieck_bau::hoehenschnittpunkt, "HSP", "H\xF6henschnittpunkt darstellen", true},
};

// The tooltip is the first line plus the mouse-button lines. "UK" gets "Umkreis darstellen"
// followed by the colour line and the draw-all line. "Sa" gets its first line followed by the
// line-colour line only.
std::string bau_hinweis(const bau_angaben& b) {
  std::string h = b.hinweis;
  if (b.farbe_aendern) {
    h += "\nrechte Maustaste zum Farbe \xC4ndern\nmittlere Maustaste zum alles Zeichnen";
  } else {
    h += "\nrechte Maustaste zum \xC4ndern der Streckenfarbe";
  }
  return h;
}

QLineEdit* feld_anlegen(QWidget* eltern, int x, int y, const char* hinweis) {
  // Each vertex field starts with the text "1", the same value a failed field later stores.
  auto* f = new QLineEdit(QStringLiteral("1"), eltern);
  f->setGeometry(x, y, 68, 21);
  f->setToolTip(aus_1252(hinweis));
  anfang_zeigen(f);  // a term in it shows its start
  return f;
}

QCheckBox* box_anlegen(QWidget* eltern, const QRect& r, const char* text, const char* hinweis) {
  auto* b = new QCheckBox(aus_1252(text), eltern);
  b->setGeometry(r);
  b->setToolTip(aus_1252(hinweis));
  return b;
}

QGroupBox* gruppe_anlegen(QWidget* eltern, const QRect& r, const char* caption) {
  auto* g = new QGroupBox(aus_1252(caption), eltern);
  g->setGeometry(r);
  return g;
}

// The prefix (rich text, so that indices can be subscripts) and the navy result label
// beside it, in line `zeile` of the group.
QLabel* ergebnis_anlegen(QGroupBox* g, int zeile, const QString& vorsilbe, int vorsilbe_breite = 22) {
  // Rows lie 15 pixels apart, starting at 15. Row 2 sits at y = 45, which fits in the groups that
  // are 66 pixels high.
  const int y = 15 + zeile * 15;
  auto* v = new QLabel(vorsilbe, g);
  v->setTextFormat(Qt::RichText);
  v->setGeometry(6, y, vorsilbe_breite, 15);
  auto* l = new QLabel(g);
  l->setTextFormat(Qt::PlainText);
  // The label takes the group width minus 10 minus the prefix. In the 100-wide "Seitenlängen"
  // group with a 22-wide prefix, it starts at x = 28 and is 68 wide.
  l->setGeometry(6 + vorsilbe_breite, y, g->width() - 10 - vorsilbe_breite, 15);
  palettenfarbe_setzen(l, QColor(0, 0, 128));
  return l;
}

QString mit_index(const char* buchstabe, const char* unten, bool gleich = false) {
  // For example, mit_index("s", "a", true) gives "s<sub>a</sub>=", which the rich-text prefix
  // label shows as s with a subscript a, followed by "=".
  return QStringLiteral("%1<sub>%2</sub>%3")
      .arg(QLatin1String(buchstabe), QLatin1String(unten), gleich ? QStringLiteral("=") : QString());
}

// The Greek letter goes in as a UTF-16 character, bypassing the Windows-1252 conversion the other
// texts use.
QString griechisch(char16_t zeichen) { return QString(QChar(zeichen)) + QLatin1Char('='); }

void text_setzen(QLabel* l, const std::string& text) { l->setText(aus_1252(text)); }

}  // namespace

TForm41::TForm41(QWidget* eltern, dreieck_wirt wirt) : QDialog(eltern), wirt_(std::move(wirt)) {
  setObjectName("Form41");
  bausteine::werkzeugfenster(*this, "Dreieck", "Berechnungen am Dreieck", breite, hoehe);
  // werkzeugfenster only resizes the window; setFixedSize also keeps the user from resizing it.
  setFixedSize(breite, hoehe);
  anlegen();

  // rechnen_knopf is handed to the dialog-wide key handling as its main button, and abbruch_knopf
  // as its closing button.
  dialog_tasten_belegung belegung;
  belegung.haupt_knopf = rechnen_knopf;
  belegung.schliessen_knopf = abbruch_knopf;
  verhalten_ = new dialog_verhalten(this, belegung);
  // F1 is not taken up here: the key step swallows it without a help command.
  verhalten_->verschoben = [this] {
    if (wirt_.verschoben) wirt_.verschoben();
  };
  // Each field gets a limit of 30 through eingabe_begrenzen, the comma-to-point rule and the focus
  // colours. This window also filters the field, so eventFilter sees its focus loss.
  for (QLineEdit* f : felder()) {
    eingabe_begrenzen(f, 30);
    feldregel_setzen(f, komma_zu_punkt);
    verhalten_->fokusfarben(f);
    f->installEventFilter(this);
  }

  // aktivierung_ is created last. berechnen, Formdrucken and bau_maustaste dereference it.
  aktivierung_ = new form_aktivierung(this, [this] { aktiv(); }, [this] { inaktiv(); });
}

TForm41::~TForm41() = default;

void TForm41::anlegen() {
  // The vertices.
  const char* ecken[] = {"A (", "B (", "C ("};
  const char* hinweise[] = {"x-Koordinate des Eckpunktes A", "y-Koordinate des Eckpunktes A",
                            "x-Koordinate des Eckpunktes B", "y-Koordinate des Eckpunktes B",
                            "x-Koordinate des Eckpunktes C", "y-Koordinate des Eckpunktes C"};
  QLineEdit** ziele[] = {&s_p1x, &s_p1y, &s_p2x, &s_p2y, &s_p3x, &s_p3y};
  for (int i = 0; i < 3; ++i) {
    // The vertices sit 194 pixels apart. For C, the label starts at x = 396, the x field at 416,
    // the y field at 495, and ")" at 566.
    const int x = 8 + i * 194;
    bausteine::text_label(this, x, 11, ecken[i]);
    *ziele[2 * i] = feld_anlegen(this, x + 20, 8, hinweise[2 * i]);
    bausteine::text_label(this, x + 91, 11, "/");
    *ziele[2 * i + 1] = feld_anlegen(this, x + 99, 8, hinweise[2 * i + 1]);
    bausteine::text_label(this, x + 170, 11, ")");
  }

  koord_knopf = box_anlegen(this, {8, 37, 70, 17}, "&Koord.",
                            "Koordinatenwerte bei den Eckpunkten ausgeben");
  hili_knopf = box_anlegen(this, {82, 37, 80, 17}, "&Hilfslin.",
                           "Hilfslinien bei den Eckpunkten anzeigen");
  fixier_knopf = box_anlegen(this, {166, 37, 120, 17}, "Punkte &fixieren",
                             "Eckpunkte des Dreiecks fixieren EIN/AUS");

  pform_knopf = bausteine::flach_knopf(this, {300, 34, 40, 23}, "&P",
                                       "Punktform f\xFCr zuk\xFCnftige Punktdarstellungen \xE4ndern");
  rechnen_knopf = bausteine::flach_knopf(this, {344, 34, 78, 23}, "&rechnen",
                                         "Eingaben \xFC" "bernehmen und Berechnungen durchf\xFChren");
  dr_zeichnen_knopf = bausteine::flach_knopf(this, {426, 34, 50, 23}, "&Z", "Dreieck darstellen");
  druck_knopf = bausteine::flach_knopf(this, {480, 34, 50, 23}, "&D", "Formular drucken");
  abbruch_knopf = bausteine::flach_knopf(this, {534, 34, 48, 23}, "&E", "Fenster schlie\xDF" "en");

  QPushButton** bau_ziele[] = {&sa_zeichnen_knopf,  &sb_zeichnen_knopf, &sc_zeichnen_knopf,
                               &ha_zeichnen_knopf,  &hb_zeichnen_knopf, &hc_zeichnen_knopf,
                               &umk_zeichnen_knopf, &ink_zeichnen_knopf, &sp_zeichnen_knopf,
                               &hsp_zeichnen_knopf};
  // The buttons lie 58 pixels apart. The tenth, "HSP", starts at 6 + 9 × 58 = 528 and ends at 583,
  // inside the 588-wide window.
  for (std::size_t i = 0; i < bau_knoepfe.size(); ++i) {
    const dreieck_bau b = bau_tabelle[i].bau;
    QPushButton* k = bausteine::flach_knopf(this, {6 + static_cast<int>(i) * 58, 62, 55, 23},
                                            bau_tabelle[i].caption, {});
    // Each button is kept in the array, which zeichnen_knoepfe and FormShow loop over, and in its
    // named member.
    bau_knoepfe[i] = k;
    *bau_ziele[i] = k;
    // Clicks come from the left button only; right and middle presses are heard here.
    connect(k, &QPushButton::clicked, this, [this, b] { bau_maustaste(b, Qt::LeftButton); });
    // The left button is skipped here because the clicked connection above already handles it.
    new knopf_maustaste(k, [this, b](Qt::MouseButton t) {
      if (t != Qt::LeftButton) bau_maustaste(b, t);
    });
  }

  // The results: the groups of three in the top row, the feet below with the single
  // values beside them, the two circles at the bottom.
  QGroupBox* g = gruppe_anlegen(this, {6, 90, 100, 66}, "Seitenl\xE4ngen");
  s_a = ergebnis_anlegen(g, 0, QStringLiteral("a="));
  s_b = ergebnis_anlegen(g, 1, QStringLiteral("b="));
  s_c = ergebnis_anlegen(g, 2, QStringLiteral("c="));
  g = gruppe_anlegen(this, {110, 90, 112, 66}, "Innenwinkel");
  s_alpha = ergebnis_anlegen(g, 0, griechisch(u'\u03B1'));
  s_beta = ergebnis_anlegen(g, 1, griechisch(u'\u03B2'));
  s_gamma = ergebnis_anlegen(g, 2, griechisch(u'\u03B3'));
  g = gruppe_anlegen(this, {226, 90, 148, 66}, "Seiten-Mittelpunkte");
  s_ma = ergebnis_anlegen(g, 0, mit_index("M", "a"));
  s_mb = ergebnis_anlegen(g, 1, mit_index("M", "b"));
  s_mc = ergebnis_anlegen(g, 2, mit_index("M", "c"));
  g = gruppe_anlegen(this, {378, 90, 102, 66}, "Seitenhalbierende");
  s_sa = ergebnis_anlegen(g, 0, mit_index("s", "a", true));
  s_sb = ergebnis_anlegen(g, 1, mit_index("s", "b", true));
  s_sc = ergebnis_anlegen(g, 2, mit_index("s", "c", true));
  g = gruppe_anlegen(this, {484, 90, 98, 66}, "H\xF6hen");
  s_ha = ergebnis_anlegen(g, 0, mit_index("h", "a", true));
  s_hb = ergebnis_anlegen(g, 1, mit_index("h", "b", true));
  s_hc = ergebnis_anlegen(g, 2, mit_index("h", "c", true));

  g = gruppe_anlegen(this, {6, 158, 164, 66}, "H\xF6henfu\xDFpunkte");
  s_hfa = ergebnis_anlegen(g, 0, mit_index("H", "a"));
  s_hfb = ergebnis_anlegen(g, 1, mit_index("H", "b"));
  s_hfc = ergebnis_anlegen(g, 2, mit_index("H", "c"));
  g = gruppe_anlegen(this, {174, 158, 202, 32}, "Schwerpunkt");
  // "S" and "H" get a 14-pixel prefix, leaving a 178-wide label in their 202-wide groups.
  s_schwerpunkt = ergebnis_anlegen(g, 0, QStringLiteral("S"), 14);
  g = gruppe_anlegen(this, {380, 158, 202, 32}, "H\xF6henschnittpunkt");
  s_hoehensp = ergebnis_anlegen(g, 0, QStringLiteral("H"), 14);
  g = gruppe_anlegen(this, {174, 192, 202, 32}, "Inkreisradius");
  s_inkr = ergebnis_anlegen(g, 0, QStringLiteral("r="));
  g = gruppe_anlegen(this, {380, 192, 202, 32}, "Umkreisradius");
  s_umkr = ergebnis_anlegen(g, 0, QStringLiteral("r="));

  // This group is kept as a member because berechnen replaces its tooltip with the text's
  // inkreis_hinweis.
  inkreis_gruppe = gruppe_anlegen(this, {6, 228, 202, 38}, "Inkreismittelpunkt");
  inkreis_gruppe->setToolTip(aus_1252("Koordinaten des Schnittpunktes der Winkelhalbierenden"));
  s_inkreismp = ergebnis_anlegen(inkreis_gruppe, 0, mit_index("M", "I"));
  g = gruppe_anlegen(this, {212, 228, 202, 38}, "Umkreismittelpunkt");
  s_umkreismp = ergebnis_anlegen(g, 0, mit_index("M", "U"));
  g = gruppe_anlegen(this, {418, 228, 164, 38}, "Fl\xE4" "chenma\xDFzahl");
  s_flaeche = ergebnis_anlegen(g, 0, QStringLiteral("F="));

  connect(rechnen_knopf, &QPushButton::clicked, this, [this] { berechnen(); });
  connect(pform_knopf, &QPushButton::clicked, this, [this] { punktform_setzen(); });
  connect(dr_zeichnen_knopf, &QPushButton::clicked, this, [this] { dreieck_zeichnen(); });
  connect(druck_knopf, &QPushButton::clicked, this, [this] { Formdrucken(); });
  connect(abbruch_knopf, &QPushButton::clicked, this, [this] { ende(); });
}

// eingabewerte_uebernehmen and werte_anliefern map indices 0 to 5 onto A.x, A.y, B.x, B.y, C.x,
// C.y through this order.
std::array<QLineEdit*, 6> TForm41::felder() const {
  return {s_p1x, s_p1y, s_p2x, s_p2y, s_p3x, s_p3y};
}

// This order must match the texte array in berechnen, which writes texte[i] into labels[i].
// Reordering one without the other puts values under the wrong prefixes.
std::array<QLabel*, 25> TForm41::ergebnisse() const {
  return {s_a,    s_b,         s_c,          s_alpha, s_beta,   s_gamma,  s_ma,
          s_mb,   s_mc,        s_sa,         s_sb,    s_sc,     s_schwerpunkt,
          s_hfa,  s_hfb,       s_hfc,        s_ha,    s_hb,     s_hc,     s_hoehensp,
          s_inkreismp, s_umkreismp, s_inkr,  s_umkr,  s_flaeche};
}

// --- Events -------------------------------------------------------------------------------------

void TForm41::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Spontaneous show events come from the window system, for example on restoring. The reset in
  // FormShow runs only when the program itself shows the window.
  if (!e->spontaneous()) FormShow();
}

bool TForm41::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FocusOut) {
    auto* feld = qobject_cast<QLineEdit*>(o);
    // Only a focus that moves to another control of the window leaves the field.
    const Qt::FocusReason grund = static_cast<QFocusEvent*>(e)->reason();
    // A focus loss caused by deactivating the window or opening a popup leaves the term unchecked.
    // It is checked once the user moves to another control of this window.
    if (feld && grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason) pruefe(feld);
  }
  // Returning false lets the field still receive its focus-out event.
  return false;
}

// --- Lifecycle --------------------------------------------------------------------------------

void TForm41::FormShow() {
  zeichnen_knoepfe(false);
  // Only a middle click sets alles_zeichnen, and only for one construction. Every show clears it
  // again.
  dreieck_zustand().alles_zeichnen = false;
  for (std::size_t i = 0; i < bau_knoepfe.size(); ++i)
    bau_knoepfe[i]->setToolTip(aus_1252(bau_hinweis(bau_tabelle[i])));
  ergebnisse_leeren();
  s_p1x->setFocus();
}

void TForm41::aktiv() {
  werte_anliefern();
  dreieck_farben_merken();
}

void TForm41::inaktiv() {
  // The false result of eingabewerte_uebernehmen is ignored here, so leaving the window shows no
  // message and a failed field is stored as 1.
  eingabewerte_uebernehmen();
  dreieck_farben_zurueckgeben();
}

void TForm41::ergebnisse_leeren() {
  for (QLabel* l : ergebnisse()) l->clear();
}

void TForm41::zeichnen_knoepfe(bool an) {
  for (QPushButton* k : bau_knoepfe) k->setEnabled(an);
}

// --- Fields -----------------------------------------------------------------------------------

void TForm41::pruefe(QLineEdit* feld) {
  std::string zahltext;
  int status = 0;
  // term_auswerten reduces the typed term to a number text and a status. A non-zero status, or a
  // number text that zahl_umwandeln rejects, clears the field.
  term_auswerten(nach_1252(feld->text()), zahltext, status);
  long double v = 0;
  if (status != 0 || !zahl_umwandeln(zahltext, v)) {
    feld->clear();
    return;
  }
  // On success, the field shows the number as zahltext_mittel_komma formats it.
  zahltext_mittel_komma(zahltext);
  feld->setText(aus_1252(zahltext));
}

bool TForm41::eingabe_auswerten(QLineEdit* feld, double& wert) {
  std::string zahltext;
  int status = 0;
  term_auswerten(nach_1252(feld->text()), zahltext, status);
  long double v = 0;
  if (status != 0 || !zahl_umwandeln(zahltext, v)) {
    // On failure, wert is set to 0 and the field keeps its text; the caller chooses the fallback.
    wert = 0;
    return false;
  }
  // Unlike pruefe, this writes back the zahltext_grob form and narrows the value from long double
  // to double.
  feld->setText(aus_1252(zahltext_grob(zahltext)));
  wert = static_cast<double>(v);
  return true;
}

bool TForm41::eingabewerte_uebernehmen() {
  std::array<double, 6> werte{};
  bool alle = true;
  const std::array<QLineEdit*, 6> f = felder();
  for (std::size_t i = 0; i < f.size(); ++i) {
    if (!eingabe_auswerten(f[i], werte[i])) {
      // Every field is still read and all three vertices are stored. If only A.y fails, A is
      // stored as (A.x, 1).
      werte[i] = 1;
      alle = false;
    }
  }
  einstellungen_zustand& e = einstellungen();
  // The third component of each vertex is always stored as 0.
  e.dreieck_a = {werte[0], werte[1], 0};
  e.dreieck_b = {werte[2], werte[3], 0};
  e.dreieck_c = {werte[4], werte[5], 0};
  e.dreieck_koordinaten_sichtbar = koord_knopf->isChecked();
  e.dreieck_hilfslinien_sichtbar = hili_knopf->isChecked();
  e.dreieck_punkte_fixieren = fixier_knopf->isChecked();
  return alle;
}

void TForm41::werte_anliefern() {
  const einstellungen_zustand& e = einstellungen();
  const std::array<double, 6> werte{e.dreieck_a.x, e.dreieck_a.y, e.dreieck_b.x,
                                    e.dreieck_b.y, e.dreieck_c.x, e.dreieck_c.y};
  const std::array<QLineEdit*, 6> f = felder();
  for (std::size_t i = 0; i < f.size(); ++i) f[i]->setText(aus_1252(dreieck_feldtext(werte[i])));
  koord_knopf->setChecked(e.dreieck_koordinaten_sichtbar);
  hili_knopf->setChecked(e.dreieck_hilfslinien_sichtbar);
  fixier_knopf->setChecked(e.dreieck_punkte_fixieren);
}

// --- Commands ---------------------------------------------------------------------------------

bool TForm41::berechnen() {
  if (!eingabewerte_uebernehmen()) {
    // While bereich lives, the message box's activation change does not run inaktiv and aktiv.
    form_aktivierung::modal_bereich bereich(*aktivierung_);
    hinweis_zeigen(1, "", "Fehler bei den Punktkoordinaten!", "", "Eingabefehler", 1, 1, true);
    return false;
  }
  const einstellungen_zustand& e = einstellungen();
  // The calculation reads the settings, which eingabewerte_uebernehmen has just written, not the
  // fields.
  const dreieck_texte t = dreieck_texte_bilden(dreieck_rechnen(e.dreieck_a, e.dreieck_b, e.dreieck_c));
  const std::string* texte[] = {&t.s_a,  &t.s_b,  &t.s_c,  &t.s_alpha, &t.s_beta,
                                &t.s_gamma, &t.s_ma, &t.s_mb, &t.s_mc,  &t.s_sa,
                                &t.s_sb, &t.s_sc, &t.s_schwerpunkt, &t.s_hfa, &t.s_hfb,
                                &t.s_hfc, &t.s_ha, &t.s_hb, &t.s_hc,  &t.s_hoehensp,
                                &t.s_inkreismp, &t.s_umkreismp, &t.s_inkr, &t.s_umkr,
                                &t.s_flaeche};
  const std::array<QLabel*, 25> labels = ergebnisse();
  for (std::size_t i = 0; i < labels.size(); ++i) text_setzen(labels[i], *texte[i]);
  inkreis_gruppe->setToolTip(aus_1252(t.inkreis_hinweis));
  return true;
}

void TForm41::Formdrucken() {
  // A print request made while one is already running is ignored.
  if (druck_laeuft()) return;
  form_aktivierung::modal_bereich bereich(*aktivierung_);
  QPrinter& d = drucker();
  // Cancelling the print dialog prints nothing.
  if (!druck_dialog(d, this)) return;
  d.setPageOrientation(QPageLayout::Portrait);
  // The client area as it shows now, stretched by the printer.
  const QImage bild = grab(QRect(0, 0, width(), height())).toImage();
  const druck_flaeche f = druck_flaeche_lesen(d);
  const QRect aussen = frameGeometry();
  // dreieck_druckrechteck gets the printable size and the outer frame size, not the size of the
  // grabbed image.
  bild_drucken(d, bild, dreieck_druckrechteck(f.breite, f.hoehe, aussen.width(), aussen.height()),
               "Dreieck");
}

void TForm41::ende() { close(); }

void TForm41::punktform_setzen() {
  if (wirt_.punktform_edit) wirt_.punktform_edit();
}

void TForm41::dreieck_zeichnen() {
  // The triangle is built also after the message: failed coordinates are 1.
  berechnen();
  dreieck_anlegen(wirt_.konstruktion);
  // The construction buttons are enabled only here, after dreieck_anlegen. FormShow disables them
  // again on each show.
  zeichnen_knoepfe(true);
}

void TForm41::bau_maustaste(dreieck_bau b, Qt::MouseButton taste) {
  if (taste == Qt::LeftButton) {
    dreieck_bauen(b, wirt_.konstruktion);
  } else if (taste == Qt::RightButton) {
    form_aktivierung::modal_bereich bereich(*aktivierung_);
    // dreieck_baufarbe returns a reference, so the chosen colour is written straight into the
    // stored colour for kind b. A cancelled dialog returns an empty optional and leaves the colour
    // unchanged.
    farbwert& farbe = dreieck_baufarbe(b);
    if (const std::optional<std::uint32_t> neu = farb_dialog(farbe, this)) farbe = *neu;
  } else if (taste == Qt::MiddleButton && dreieck_alles_moeglich(b)) {
    dreieck_konstruktion_zustand& z = dreieck_zustand();
    // alles_zeichnen is set only for this one construction and cleared right after, so later left
    // clicks run without it.
    z.alles_zeichnen = true;
    dreieck_bauen(b, wirt_.konstruktion);
    z.alles_zeichnen = false;
  }
}

}  // namespace zirko
