/*
 * Non-modal tool window for the view's world range, grid spacing, axis labelling, grid kind and
 * the visibility of grid and axes, all held in the settings state. The fields are filled from the
 * settings on every activation, after a backup `werte_sicherung_` is taken; "&U" has
 * `eingaben_pruefen` judge the fields against the settings and asks the host to redraw only when
 * the stored values differ from that backup. Zoom buttons, the standard view and the variable zoom
 * rewrite the fields and then take over through the same path. A click on a range group or the
 * zoom group switches between typing the range and typing a zoom factor, which `zoom_modus_`
 * records. Host services (redraw, help, screen size, a button in the main window) come through
 * optional callbacks in `wirt_`.
 */
#include "geometry/dialogs/raster_achsen_dialog.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <charconv>
#include <cmath>

#include "common/kern/hinweis.h"
#include "geometry/dialogs/dialog_felder.h"
#include "platform/gui/bildschirm.h"
#include "platform/gui/dialog_antworten.h"
#include "platform/gui/dialog_tasten.h"
#include "platform/gui/form_aktivierung.h"
#include "platform/kern/klang.h"
#include "platform/gui/modern_knopf.h"
#include "platform/kern/text_1252.h"

namespace zirko {

namespace {

// Windows-1252 texts of the window (split where a hex escape would run on).
const char* const text_vergroesserung = "Eine weitere Vergr\xF6\xDF" "erung ist nicht mehr m\xF6glich!";
const char* const text_verkleinerung = "Eine weitere Verkleinerung ist nicht mehr m\xF6glich!";
const char* const text_nicht_mehr = "ist nicht mehr m\xF6glich!";
const char* const text_fehlerhaft = "Fehlerhafte Skalenwerte oder Raster zu dicht!";

// Converts a Windows-1252 literal for display; every visible text here goes through it.
QString t(const char* text_1252) { return aus_1252(text_1252); }

// Small glyph button that never takes focus, so clicking it leaves the keyboard focus in the field
// being edited.
QToolButton* glyphknopf(QWidget* eltern, const QString& text, const char* hinweis) {
  auto* k = new QToolButton(eltern);
  k->setText(text);
  k->setToolTip(t(hinweis));
  k->setFocusPolicy(Qt::NoFocus);
  k->setAutoRaise(false);
  return k;
}

// Spin box from 1 to `bis` with a start value, fixed at 40 pixels.
QSpinBox* spinfeld(QWidget* eltern, int bis, int wert, const char* hinweis) {
  auto* s = new QSpinBox(eltern);
  s->setRange(1, bis);
  s->setValue(wert);
  s->setToolTip(t(hinweis));
  s->setFixedWidth(40);
  return s;
}

// A whole number as typed into the zoom field: digits only.
std::optional<std::int32_t> ganzzahl(const std::string& text) {
  std::int32_t v = 0;
  const char* ende = text.data() + text.size();
  const auto [p, fehler] = std::from_chars(text.data(), ende, v);
  if (fehler != std::errc() || p != ende || text.empty()) return std::nullopt;
  return v;
}

}  // namespace

// The flags give a tool window with title, system menu and close button but no minimise or
// maximise buttons.
TForm11::TForm11(QWidget* eltern, raster_fenster_wirt wirt)
    : QDialog(eltern, Qt::Tool | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      wirt_(std::move(wirt)) {
  setObjectName("Form11");
  setWindowTitle(t("Raster- und Achseneinstellungen"));
  setToolTip(t("Festlegung von Raster- und Achsenwerten"));
  setModal(false);
  anlegen();
  // Activation drives the backup and the refill in `aktiv`; deactivation only hides the host's
  // button.
  aktivierung_ = new form_aktivierung(this, [this] { aktiv(); }, [this] { inaktiv(); });
  // Keys are seen before the focused widget gets them; `tasten` decides which ones are consumed.
  tasten_ = new tasten_vorschau(this, [this](QKeyEvent& k) { return tasten(k); });
}

TForm11::~TForm11() = default;

// Lays the window out as a grid: range groups, grid spacing and automatic axes on the left,
// labelling, grid kind, axes and zoom on the right, buttons in the last row.
void TForm11::anlegen() {
  auto* raster = new QGridLayout(this);
  raster->setContentsMargins(4, 4, 4, 4);
  raster->setSpacing(3);

  // Number field with its default text, a length limit and a filter that lets only number
  // characters in.
  auto zahlfeld = [this](const char* text, const char* hinweis, int laenge) {
    auto* f = new QLineEdit(t(text), this);
    f->setToolTip(t(hinweis));
    f->setFixedWidth(58);
    eingabe_begrenzen(f, laenge);
    feldregel_setzen(f, [](char16_t c) { return zeichen_filtern(zeichenfilter::zahl, c); });
    return f;
  };

  // The two range groups: "von:", "bis:", zoom out/in, standard.
  auto bereich = [&](QGroupBox*& gruppe, const char* titel, const char* hinweis, QLineEdit*& u,
                     QLineEdit*& o, const char* u_text, const char* o_text, const char* u_hinweis,
                     const char* o_hinweis, QToolButton*& klein, QToolButton*& gross,
                     QToolButton*& std, const char* klein_hinweis, const char* gross_hinweis) {
    gruppe = new QGroupBox(t(titel), this);
    gruppe->setToolTip(t(hinweis));
    gruppe->installEventFilter(this);
    // The fields are created on the window and reparented to the group so the layout inside the
    // group owns them.
    u = zahlfeld(u_text, u_hinweis, 8);
    o = zahlfeld(o_text, o_hinweis, 8);
    u->setParent(gruppe);
    o->setParent(gruppe);
    klein = glyphknopf(gruppe, "-", klein_hinweis);
    gross = glyphknopf(gruppe, "+", gross_hinweis);
    std = glyphknopf(gruppe, "S", "als Standardwert \xFC" "bernehmen");
    auto* l = new QHBoxLayout(gruppe);
    l->setContentsMargins(4, 2, 4, 2);
    l->addWidget(new QLabel(t("von:"), gruppe));
    l->addWidget(u);
    l->addWidget(new QLabel(t("bis:"), gruppe));
    l->addWidget(o);
    l->addWidget(klein);
    l->addWidget(gross);
    l->addWidget(std);
  };
  // The "-" button zooms out and "+" zooms in, so the first out-parameter receives the 50% button
  // and the second the 200% one.
  bereich(x_gruppe, "x-Achse", "Betrachtungsintervall in x-Richtung", xu, xo, "-8.2", "8.2",
          "untere Darstellungsgrenze (>=-100)", "obere Darstellungsgrenze (<=100)",
          x_zoom_2_knopf, x_zoom_1_knopf, std_x_knopf, "Verkleinerung in x-Richtung / Zoom  50%",
          "Vergr\xF6\xDF" "erung in x-Richtung / Zoom  200%");
  bereich(y_gruppe, "y-Achse", "Betrachtungsintervall in y-Richtung", yu, yo, "-5.0", "5.0",
          "kleinster Ordinatenwert (>=-100)", "gr\xF6\xDF" "ter Ordinatenwert (<=100)",
          y_zoom_2_knopf, y_zoom_1_knopf, std_y_knopf, "Verkleinerung in y-Richtung / Zoom  50%",
          "Vergr\xF6\xDF" "erung in y-Richtung / Zoom  200%");
  raster->addWidget(x_gruppe, 0, 0, 1, 2);
  raster->addWidget(y_gruppe, 1, 0, 1, 2);

  // "Rasterabstand".
  rasterabstand_gruppe = new QGroupBox(t("Rasterabstand"), this);
  rasterabstand_gruppe->setToolTip(t("Abstand der darzustellenden Rasterlinien"));
  horraster = zahlfeld("1", "Abstand zweier Rasterlinien in x-Richtung", 5);
  vertraster = zahlfeld("1", "Abstand zweier Rasterlinien in y-Richtung", 5);
  horraster->setParent(rasterabstand_gruppe);
  vertraster->setParent(rasterabstand_gruppe);
  const char* const std_hinweis = "angezeigten Wert als Standardwert \xFC" "bernehmen";
  xrasterstd_knopf = glyphknopf(rasterabstand_gruppe, "S", std_hinweis);
  yrasterstd_knopf = glyphknopf(rasterabstand_gruppe, "S", std_hinweis);
  {
    auto* l = new QHBoxLayout(rasterabstand_gruppe);
    l->setContentsMargins(4, 2, 4, 2);
    l->addWidget(new QLabel(t("x :"), rasterabstand_gruppe));
    l->addWidget(horraster);
    l->addWidget(xrasterstd_knopf);
    l->addWidget(new QLabel(t("y :"), rasterabstand_gruppe));
    l->addWidget(vertraster);
    l->addWidget(yrasterstd_knopf);
  }
  raster->addWidget(rasterabstand_gruppe, 2, 0, 1, 2);

  // "Achsenbeschriftung".
  beschriftung_gruppe = new QGroupBox(t("Achsenbeschriftung"), this);
  beschriftung_gruppe->setToolTip(t("Art und Gr\xF6\xDF" "e der Achsenbeschriftung"));
  achsenart = spinfeld(beschriftung_gruppe, 3, 3,
                       "Kennziffer der Achsenbeschriftung: 1=keine, 2=minimal, 3=normal");
  schriftgroesse = spinfeld(beschriftung_gruppe, 3, 2,
                            "Kennziffer der Beschriftungsg\xF6r\xDF" "e: 1=minimal, 2=normal, 3=maximal");
  artstd_knopf = glyphknopf(beschriftung_gruppe, "S", std_hinweis);
  schriftstd_knopf = glyphknopf(beschriftung_gruppe, "S", std_hinweis);
  {
    auto* l = new QHBoxLayout(beschriftung_gruppe);
    l->setContentsMargins(4, 2, 4, 2);
    l->addWidget(new QLabel(t("Art:"), beschriftung_gruppe));
    l->addWidget(achsenart);
    l->addWidget(artstd_knopf);
    l->addWidget(new QLabel(t("Gr\xF6\xDF" "e:"), beschriftung_gruppe));
    l->addWidget(schriftgroesse);
    l->addWidget(schriftstd_knopf);
  }
  raster->addWidget(beschriftung_gruppe, 0, 2);

  // "Raster": kind, on/off.
  raster_gruppe = new QGroupBox(t("Raster"), this);
  raster_gruppe->setToolTip(t("Art und Sichtbarkeit der Rasterlinien"));
  rasterform = spinfeld(raster_gruppe, 5, 5, "Kennziffer des Rasters: 1=rabiat, 5=moderat");
  rasterein = new QRadioButton(t("EIN"), raster_gruppe);
  rasteraus = new QRadioButton(t("AUS"), raster_gruppe);
  rasterein->setToolTip(t("Rasterlinien einschalten"));
  rasteraus->setToolTip(t("Rasterlinien ausschalten"));
  rasterein->setChecked(true);
  rasterartstd_knopf =
      glyphknopf(raster_gruppe, "S", "angezeigte Werte als Standardwerte \xFC" "bernehmen");
  {
    auto* l = new QHBoxLayout(raster_gruppe);
    l->setContentsMargins(4, 2, 4, 2);
    l->addWidget(new QLabel(t("Art:"), raster_gruppe));
    l->addWidget(rasterform);
    l->addWidget(rasterein);
    l->addWidget(rasteraus);
    l->addWidget(rasterartstd_knopf);
  }
  raster->addWidget(raster_gruppe, 1, 2);

  // "Achsen" and "variabler Zoom".
  achsen_gruppe = new QGroupBox(t("Achsen"), this);
  achsen_gruppe->setToolTip(t("Koordinatenachsen sichtbar/unsichtbar"));
  achsenein = new QRadioButton(t("EIN"), achsen_gruppe);
  achsenaus = new QRadioButton(t("AUS"), achsen_gruppe);
  achsenein->setToolTip(t("Koordinatenachsen sichtbar"));
  achsenaus->setToolTip(t("Koordinatenachsen unsichtbar"));
  achsenein->setChecked(true);
  {
    auto* l = new QHBoxLayout(achsen_gruppe);
    l->setContentsMargins(4, 2, 4, 2);
    l->addWidget(achsenein);
    l->addWidget(achsenaus);
  }
  zoom_gruppe = new QGroupBox(t("variabler Zoom"), this);
  zoom_gruppe->setToolTip(t("Achsenskalierung mit variablem Zoomfaktor ver\xE4ndern"));
  zoom_gruppe->installEventFilter(this);
  // Three characters are enough for factors up to 999 percent.
  s_zoom_faktor = zahlfeld("100", "Zoomfaktor in %", 3);
  s_zoom_faktor->setParent(zoom_gruppe);
  s_zoom_faktor->setFixedWidth(36);
  // The zoom field gets a digit-only rule on top of the general number filter from `zahlfeld`.
  feldregel_setzen(s_zoom_faktor, ziffern_zeichen);
  {
    auto* l = new QHBoxLayout(zoom_gruppe);
    l->setContentsMargins(4, 2, 4, 2);
    l->addWidget(new QLabel(t("Zoomfaktor:"), zoom_gruppe));
    l->addWidget(s_zoom_faktor);
    l->addWidget(new QLabel(t("%"), zoom_gruppe));
  }
  auto* achsen_zoom = new QHBoxLayout();
  achsen_zoom->addWidget(achsen_gruppe);
  achsen_zoom->addWidget(zoom_gruppe);
  raster->addLayout(achsen_zoom, 2, 2);

  // "Automatik" and the buttons.
  automatik_gruppe = new QGroupBox(t("Automatik"), this);
  x_knopf = new modern_knopf(t("&x-Achse"), automatik_gruppe);
  y_knopf = new modern_knopf(t("&y-Achse"), automatik_gruppe);
  x_knopf->setToolTip(
      t("automatische Erzeugung der x-Achseneinteilung anhand der y-Achsenwerte"));
  y_knopf->setToolTip(
      t("automatische Erzeugung der y-Achseneinteilung anhand der x-Achsenwerte"));
  {
    auto* l = new QHBoxLayout(automatik_gruppe);
    l->setContentsMargins(4, 2, 4, 2);
    l->addWidget(x_knopf);
    l->addWidget(y_knopf);
  }
  raster->addWidget(automatik_gruppe, 3, 0);

  // Main buttons are not auto-default, so Enter reaches `tasten` instead of pressing whichever
  // button has focus.
  auto knopf = [this](const char* text, const char* hinweis) {
    auto* k = new modern_knopf(t(text), this);
    k->setToolTip(t(hinweis));
    k->setAutoDefault(false);
    k->setFixedWidth(34);
    return k;
  };
  zoom_2_knopf = knopf("&K", "Verkleinerung in x- und y-Richtung / Zoom  50%");
  zoom_1_knopf = knopf("&G", "Vergr\xF6\xDF" "erung in x- und y-Richtung / Zoom  200%");
  std_knopf = knopf("&S", "Standardkoordinatenwerte in x- und y-Richtung");
  rfarbe_knopf = knopf("&R", "Rasterfarbe");
  hfarbe_knopf = knopf("&H", "Hintergrundfarbe");
  abbruch_knopf = knopf("&E", "Fenster ohne \xDC" "bernahme der ge\xE4nderten Werte schlie\xDF" "en");
  ueber_knopf = knopf("&U", "\xC4nderungen \xFC" "bernehmen und aktivieren");
  ok_knopf = knopf("O&K", "\xDC" "bernahme der ge\xE4nderten Werte und Fenster schlie\xDF" "en");
  auto* knoepfe = new QHBoxLayout();
  for (QWidget* k : {static_cast<QWidget*>(zoom_2_knopf), static_cast<QWidget*>(zoom_1_knopf),
                     static_cast<QWidget*>(std_knopf), static_cast<QWidget*>(rfarbe_knopf),
                     static_cast<QWidget*>(hfarbe_knopf)}) {
    knoepfe->addWidget(k);
  }
  raster->addLayout(knoepfe, 3, 1);
  auto* schluss = new QHBoxLayout();
  schluss->addWidget(abbruch_knopf);
  schluss->addWidget(ueber_knopf);
  schluss->addWidget(ok_knopf);
  raster->addLayout(schluss, 3, 2, Qt::AlignRight);

  // Spin boxes take only whole-number characters; an emptied box is later read as missing.
  for (QSpinBox* s : {achsenart, schriftgroesse, rasterform}) feldregel_setzen(s, ganzzahl_zeichen);

  connect(zoom_2_knopf, &QAbstractButton::clicked, this, [this] { zoom_2(); });
  connect(zoom_1_knopf, &QAbstractButton::clicked, this, [this] { zoom_1(); });
  connect(x_zoom_2_knopf, &QAbstractButton::clicked, this, [this] { zoom_2_x(); });
  connect(x_zoom_1_knopf, &QAbstractButton::clicked, this, [this] { zoom_1_x(); });
  connect(y_zoom_2_knopf, &QAbstractButton::clicked, this, [this] { zoom_2_y(); });
  connect(y_zoom_1_knopf, &QAbstractButton::clicked, this, [this] { zoom_1_y(); });
  connect(std_knopf, &QAbstractButton::clicked, this, [this] { std_koord(); });
  connect(std_x_knopf, &QAbstractButton::clicked, this, [this] { x_std_setzen(); });
  connect(std_y_knopf, &QAbstractButton::clicked, this, [this] { y_std_setzen(); });
  connect(xrasterstd_knopf, &QAbstractButton::clicked, this, [this] { xrasterstd_knopfClick(); });
  connect(yrasterstd_knopf, &QAbstractButton::clicked, this, [this] { yrasterstd_knopfClick(); });
  connect(artstd_knopf, &QAbstractButton::clicked, this, [this] { artstd_knopfClick(); });
  connect(schriftstd_knopf, &QAbstractButton::clicked, this, [this] { schriftstd_knopfClick(); });
  connect(rasterartstd_knopf, &QAbstractButton::clicked, this,
          [this] { rasterartstd_knopfClick(); });
  connect(x_knopf, &QAbstractButton::clicked, this, [this] { x_knopfClick(); });
  connect(y_knopf, &QAbstractButton::clicked, this, [this] { y_knopfClick(); });
  connect(rfarbe_knopf, &QAbstractButton::clicked, this, [this] { rfarbe_setzen(); });
  connect(hfarbe_knopf, &QAbstractButton::clicked, this, [this] { hfarbe_setzen(); });
  connect(abbruch_knopf, &QAbstractButton::clicked, this, [this] { abbruch(); });
  connect(ueber_knopf, &QAbstractButton::clicked, this, [this] { ueber_knopfClick(); });
  connect(ok_knopf, &QAbstractButton::clicked, this, [this] { ok_knopfClick(); });

  // The size is fixed to what the finished layout asks for, so groups never stretch.
  setFixedSize(sizeHint());

  dialog_tasten_belegung belegung;
  belegung.haupt_knopf = ok_knopf;
  belegung.schliessen_knopf = abbruch_knopf;
  verhalten_ = new dialog_verhalten(this, belegung);
  // Help and window-moved reports go to the host only when it set those callbacks; otherwise they
  // do nothing.
  verhalten_->hilfe = [this] {
    if (wirt_.hilfe) wirt_.hilfe();
  };
  verhalten_->verschoben = [this] {
    if (wirt_.verschoben) wirt_.verschoben();
  };
  // Every input field gets the shared focus colouring, including the zoom field while it is
  // greyed.
  for (QWidget* feld : std::initializer_list<QWidget*>{xu, xo, yu, yo, horraster, vertraster,
                                                        achsenart, schriftgroesse, rasterform,
                                                        s_zoom_faktor}) {
    verhalten_->fokusfarben(feld);
  }
}

// --- Events ----------------------------------------------------------------------------------

void TForm11::showEvent(QShowEvent* e) {
  // Unlike the other dialogs the base handler runs first; the show step still runs only for
  // program-requested shows.
  QDialog::showEvent(e);
  if (!e->spontaneous()) FormShow();
}

// Closing by any route ends like losing activation: the host's button is hidden.
void TForm11::closeEvent(QCloseEvent* e) {
  QDialog::closeEvent(e);
  schliessen();
}

bool TForm11::eventFilter(QObject* o, QEvent* e) {
  // A click into a group: a left press that reaches it, on its free area or on a greyed
  // field, which passes its presses on. A right press a button of the group passes on is
  // none.
  if (e->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    // Clicks on the two range groups go to range input, clicks on the zoom group to zoom input;
    // both paths then let the event continue.
    if (o == x_gruppe || o == y_gruppe) von_bis_eingeben();
    if (o == zoom_gruppe) zoom_faktor_eingeben();
  }
  // The filter never consumes the event, so the group and its children still handle the press.
  return false;
}

// Enter and Esc act twice, in this order: the key moves the focus (the key step), then
// the character takes over and closes, or closes (the character step). The other keys
// are the dialogs' common ones.
bool TForm11::tasten(QKeyEvent& taste) {
  switch (taste.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // The focus moves on first, so the field being left finishes its edit before the take-over
      // reads it.
      verhalten_->fokus_weiter(true);
      ok_knopfClick();
      return true;
    case Qt::Key_Escape:
      abbruch();
      return true;
    default:
      return false;
  }
}

// --- Show, activation ------------------------------------------------------------------------

void TForm11::FormShow() {
  // The drawing area's width over height, used by the automatic axes; 0 when the host gives no
  // size or a zero height.
  const QSize flaeche = wirt_.schirm_groesse ? wirt_.schirm_groesse() : QSize();
  bildverhaeltnis_ =
      flaeche.height() > 0 ? static_cast<double>(flaeche.width()) / flaeche.height() : 0;
  // The current screen resolution is stored in the settings as well as shown in the tooltip.
  const QSize schirm = bildschirm_groesse();
  einstellungen_zustand& z = einstellungen();
  z.bildschirm_breite = schirm.width();
  z.bildschirm_hoehe = schirm.height();
  std::string zeile_2 = "anhand der aktuellen Bildschirmaufl\xF6sung (" +
                        std::to_string(schirm.width()) + " x " + std::to_string(schirm.height()) +
                        ")";
  // The second tooltip line is capped at 100 characters.
  if (zeile_2.size() > 100) zeile_2.resize(100);
  automatik_gruppe->setToolTip(
      aus_1252("automatische Erzeugung der zweiten Achseneinteilung\n" + zeile_2));
  // Each showing starts in range input with the zoom factor reset to 100.
  von_bis_modus();
  s_zoom_faktor->setText("100");
}

// The backup is taken before the refill, so it holds exactly what the fields show from now on;
// unsaved edits from before leaving the window are replaced by the stored values.
void TForm11::aktiv() {
  if (wirt_.knopf_zeigen) wirt_.knopf_zeigen(true);
  werte_merken();
  felder_fuellen();
}

// Only the host's button reacts; the fields keep their text until the next activation refills
// them.
void TForm11::inaktiv() {
  if (wirt_.knopf_zeigen) wirt_.knopf_zeigen(false);
}

void TForm11::schliessen() { inaktiv(); }

// Copies every stored value into its control; the radio pairs are set by ticking the button that
// matches the flag.
void TForm11::felder_fuellen() {
  const einstellungen_zustand& z = einstellungen();
  zahl_zeigen(xu, z.welt_xmin);
  zahl_zeigen(xo, z.welt_xmax);
  zahl_zeigen(yu, z.welt_ymin);
  zahl_zeigen(yo, z.welt_ymax);
  zahl_zeigen(horraster, z.rasterabstand_x);
  zahl_zeigen(vertraster, z.rasterabstand_y);
  achsenart->setValue(z.achsenbeschriftung);
  schriftgroesse->setValue(z.achsenbeschriftung_groesse);
  rasterform->setValue(z.rasterart);
  (z.raster_sichtbar ? rasterein : rasteraus)->setChecked(true);
  (z.achsen_sichtbar ? achsenein : achsenaus)->setChecked(true);
}

// The backup is what "&U" compares against and what a refused take-over restores.
void TForm11::werte_merken() { werte_sicherung_ = raster_werte_lesen(einstellungen()); }

// Restores the backup into the settings, then refreshes only the six number fields; spin boxes and
// radio buttons keep what they show.
void TForm11::werte_zuruecksetzen() {
  raster_werte_schreiben(werte_sicherung_, einstellungen());
  const einstellungen_zustand& z = einstellungen();
  zahl_zeigen(xu, z.welt_xmin);
  zahl_zeigen(xo, z.welt_xmax);
  zahl_zeigen(yu, z.welt_ymin);
  zahl_zeigen(yo, z.welt_ymax);
  zahl_zeigen(horraster, z.rasterabstand_x);
  zahl_zeigen(vertraster, z.rasterabstand_y);
}

// --- Field modes -----------------------------------------------------------------------------

void TForm11::von_bis_modus() {
  for (QLineEdit* f : {xu, xo, yu, yo}) {
    f->setEnabled(true);
    grundfarbe_setzen(f, fenster_systemfarbe);
  }
  s_zoom_faktor->setEnabled(false);
  grundfarbe_setzen(s_zoom_faktor, silber);
  xu->setFocus();
  zoom_modus_ = false;
}

// Zoom input, the mirror of range input: range fields greyed and disabled, zoom field enabled and
// focused.
void TForm11::zoomfaktor_modus() {
  for (QLineEdit* f : {xu, xo, yu, yo}) {
    f->setEnabled(false);
    grundfarbe_setzen(f, silber);
  }
  s_zoom_faktor->setEnabled(true);
  grundfarbe_setzen(s_zoom_faktor, fenster_systemfarbe);
  s_zoom_faktor->setFocus();
  zoom_modus_ = true;
}

void TForm11::von_bis_eingeben() { von_bis_modus(); }

// A factor that is not a whole number of at least 10 is reset to 100 when this mode starts.
void TForm11::zoom_faktor_eingeben() {
  zoomfaktor_modus();
  const std::optional<std::int32_t> p = ganzzahl(nach_1252(s_zoom_faktor->text()));
  if (!p || *p < 10) s_zoom_faktor->setText("100");
}

// --- Fields ------------------------------------------------------------------------------------

void TForm11::zahl_zeigen(QLineEdit* feld, double v) { feld->setText(aus_1252(raster_zahltext(v))); }

// An unreadable field is reset to its fallback text and the fallback's value is returned; the
// fallback goes through the same parser, so it has to be text that parser accepts.
double TForm11::feld_lesen(QLineEdit* feld, const char* ersatz) {
  if (const std::optional<double> v = raster_zahl(nach_1252(feld->text()))) return *v;
  feld->setText(ersatz);
  return *raster_zahl(ersatz);
}

// Reads the six number fields, repairing unreadable ones on screen with the start values of the
// window.
TForm11::gelesen TForm11::eingaben_lesen() {
  gelesen g{};
  g.xu = feld_lesen(xu, "-8.2");
  g.xo = feld_lesen(xo, "8.2");
  g.yu = feld_lesen(yu, "-5.0");
  g.yo = feld_lesen(yo, "5.0");
  g.rx = feld_lesen(horraster, "1.0");
  g.ry = feld_lesen(vertraster, "1.0");
  return g;
}

// Collects the raw field texts for the checker; an emptied spin box becomes `nullopt` so it is not
// taken for its last value.
raster_eingaben TForm11::eingaben() const {
  auto spin = [](const QSpinBox* s) -> std::optional<std::int32_t> {
    if (s->cleanText().isEmpty()) return std::nullopt;
    return s->value();
  };
  raster_eingaben e;
  e.xu = nach_1252(xu->text());
  e.xo = nach_1252(xo->text());
  e.yu = nach_1252(yu->text());
  e.yo = nach_1252(yo->text());
  e.horraster = nach_1252(horraster->text());
  e.vertraster = nach_1252(vertraster->text());
  e.achsenart = spin(achsenart);
  e.schriftgroesse = spin(schriftgroesse);
  e.rasterform = spin(rasterform);
  e.raster_ein = rasterein->isChecked();
  e.achsen_ein = achsenein->isChecked();
  return e;
}

// Shows a message and returns its answer. When the window is hidden nothing else happens; when
// shown, the `modal_bereich` guard, `inaktiv` before and `aktiv` after make the message count as
// leaving and re-entering the window.
int TForm11::meldung(int symbol, const std::string& zeile_2, const std::string& zeile_3,
                     const std::string& caption, bool klang) {
  if (!isVisible()) return hinweis_zeigen(symbol, "", zeile_2, zeile_3, caption, 1, 1, klang);
  // The activation helper does not count the window's own message; the window behaves as
  // if it had been left for it and came back afterwards.
  form_aktivierung::modal_bereich bereich(*aktivierung_);
  inaktiv();
  const int antwort = hinweis_zeigen(symbol, "", zeile_2, zeile_3, caption, 1, 1, klang);
  // This `aktiv` takes a new backup and refills every field from the settings, so callers must not
  // rely on the fields as they were before the message.
  aktiv();
  return antwort;
}

// Redraws only through the host; without that callback the view is not refreshed.
void TForm11::neu_zeichnen() {
  if (wirt_.neuzeichnen) wirt_.neuzeichnen();
}

// --- The take-over -----------------------------------------------------------------------------

void TForm11::ueber_knopfClick() {
  if (zoom_modus_) zoomfaktor_anwenden();
  const raster_urteil urteil = eingaben_pruefen(eingaben(), einstellungen());
  if (!urteil.gueltig) {
    // The message's return activates the window again, which takes a new backup; "Nein"
    // and "Abbruch" restore the one from before the take-over.
    const raster_werte vorher = werte_sicherung_;
    const int antwort = meldung(4, text_fehlerhaft, "", "Achtung", true);
    // "Ja" keeps the window open with no redraw.
    if (antwort == hinweis_ja) return;
    // An answer other than yes, no or cancel continues as if the input were accepted.
    if (antwort == hinweis_nein || antwort == hinweis_abbruch) {
      werte_sicherung_ = vorher;
      werte_zuruecksetzen();
      close();
      return;
    }
  }
  // Compared with the backup from the last activation or take-over; a take-over that leaves the
  // stored values unchanged causes no redraw.
  const bool geaendert = raster_werte_lesen(einstellungen()) != werte_sicherung_;
  // The new backup makes this take-over the state a later refusal returns to.
  werte_merken();
  if (geaendert) neu_zeichnen();
}

// Always closes, also when the take-over was refused with "Ja".
void TForm11::ok_knopfClick() {
  ueber_knopfClick();
  close();
}

void TForm11::abbruch() { close(); }

// A factor under 10 or unreadable is shown as 10 and used as 10. The range is scaled by `f` and
// the spacing by `g` in long double, and the fields change only if neither axis hits a zoom limit.
void TForm11::zoomfaktor_anwenden() {
  std::optional<std::int32_t> p = ganzzahl(nach_1252(s_zoom_faktor->text()));
  if (!p || *p < 10) {
    s_zoom_faktor->setText("10");
    p = 10;
  }
  const zoomfaktoren zf = zoomfaktoren_berechnen(*p);
  const gelesen g = eingaben_lesen();
  auto mal = [](double v, long double faktor) { return static_cast<double>(v * faktor); };
  const double nxu = mal(g.xu, zf.f), nxo = mal(g.xo, zf.f);
  const double nyu = mal(g.yu, zf.f), nyo = mal(g.yo, zf.f);
  const double nrx = mal(g.rx, zf.g), nry = mal(g.ry, zf.g);
  // The enlargement limit is checked before the reduction limit, so only one message appears even
  // if both would apply.
  if (vergroesserung_gesperrt(nxu, nxo, nrx) || vergroesserung_gesperrt(nyu, nyo, nry)) {
    meldung(1, text_vergroesserung, "", "Hinweis", false);
  } else if (verkleinerung_gesperrt(nxu, nxo, nrx) || verkleinerung_gesperrt(nyu, nyo, nry)) {
    meldung(1, text_verkleinerung, "", "Hinweis", false);
  } else {
    zahl_zeigen(xu, nxu);
    zahl_zeigen(xo, nxo);
    zahl_zeigen(yu, nyu);
    zahl_zeigen(yo, nyo);
    zahl_zeigen(horraster, nrx);
    zahl_zeigen(vertraster, nry);
  }
}

// --- Fixed zoom and standard view --------------------------------------------------------------

void TForm11::zoom_fest(bool x, bool y, double faktor) {
  // A fixed zoom always works on the range fields, so zoom input is left first.
  if (zoom_modus_) von_bis_modus();
  const gelesen g = eingaben_lesen();
  const bool verkleinern = faktor > 1;
  auto gesperrt = [verkleinern](double von, double bis, double abstand) {
    return verkleinern ? verkleinerung_gesperrt(von, bis, abstand)
                       : vergroesserung_gesperrt(von, bis, abstand);
  };
  // If either chosen axis is at its limit, neither axis changes.
  if ((x && gesperrt(g.xu, g.xo, g.rx)) || (y && gesperrt(g.yu, g.yo, g.ry))) {
    // Both axes give one general message; a single axis names its direction in the message.
    if (x && y) {
      meldung(1, verkleinern ? text_verkleinerung : text_vergroesserung, "", "Hinweis", false);
    } else {
      std::string zeile = verkleinern ? "Eine weitere Verkleinerung in "
                                      : "Eine weitere Vergr\xF6\xDF" "erung in ";
      zeile += x ? "x-Richtung" : "y-Richtung";
      meldung(1, zeile, text_nicht_mehr, "Hinweis", false);
    }
    return;
  }
  if (x) {
    zahl_zeigen(xu, g.xu * faktor);
    zahl_zeigen(xo, g.xo * faktor);
    zahl_zeigen(horraster, g.rx * faktor);
  }
  if (y) {
    zahl_zeigen(yu, g.yu * faktor);
    zahl_zeigen(yo, g.yo * faktor);
    zahl_zeigen(vertraster, g.ry * faktor);
  }
  ueber_knopfClick();
}

// Factor 2 is the 50% zoom ("&K" and "-"), factor 0.5 the 200% zoom ("&G" and "+").
void TForm11::zoom_2() { zoom_fest(true, true, 2); }
void TForm11::zoom_1() { zoom_fest(true, true, 0.5); }
void TForm11::zoom_2_x() { zoom_fest(true, false, 2); }
void TForm11::zoom_1_x() { zoom_fest(true, false, 0.5); }
void TForm11::zoom_2_y() { zoom_fest(false, true, 2); }
void TForm11::zoom_1_y() { zoom_fest(false, true, 0.5); }

// Shows every standard value, with the axes always on, and takes over at once.
void TForm11::std_koord() {
  if (zoom_modus_) von_bis_modus();
  const einstellungen_zustand& z = einstellungen();
  zahl_zeigen(xu, z.welt_xmin_standard);
  zahl_zeigen(xo, z.welt_xmax_standard);
  zahl_zeigen(yu, z.welt_ymin_standard);
  zahl_zeigen(yo, z.welt_ymax_standard);
  zahl_zeigen(horraster, z.rasterabstand_x_standard);
  zahl_zeigen(vertraster, z.rasterabstand_y_standard);
  achsenart->setValue(z.achsenbeschriftung_standard);
  schriftgroesse->setValue(z.achsenbeschriftung_groesse_standard);
  rasterform->setValue(z.rasterart_standard);
  // An exclusive radio button cannot be unticked: "AUS" stands for the grid turned off.
  (z.raster_sichtbar_standard ? rasterein : rasteraus)->setChecked(true);
  achsenein->setChecked(true);
  ueber_knopfClick();
}

// --- Automatic axes ----------------------------------------------------------------------------

void TForm11::y_knopfClick() {
  einstellungen_zustand& z = einstellungen();
  if (!y_achse_automatisch(nach_1252(xu->text()), nach_1252(xo->text()), nach_1252(yu->text()),
                           bildverhaeltnis_, z)) {
    // When the helper refuses, the backup is written back to the settings and the number fields.
    werte_zuruecksetzen();
    return;
  }
  zahl_zeigen(yu, z.welt_ymin);
  zahl_zeigen(yo, z.welt_ymax);
  zahl_zeigen(vertraster, z.rasterabstand_y);
  // The x spacing is shown too because the helper may change it.
  zahl_zeigen(horraster, z.rasterabstand_x);
}

// Mirror of the y case: x range from the y range, the lower x bound and the aspect ratio.
void TForm11::x_knopfClick() {
  einstellungen_zustand& z = einstellungen();
  if (!x_achse_automatisch(nach_1252(yu->text()), nach_1252(yo->text()), nach_1252(xu->text()),
                           bildverhaeltnis_, z)) {
    werte_zuruecksetzen();
    return;
  }
  zahl_zeigen(xu, z.welt_xmin);
  zahl_zeigen(xo, z.welt_xmax);
  zahl_zeigen(horraster, z.rasterabstand_x);
  zahl_zeigen(vertraster, z.rasterabstand_y);
}

// --- Standard values ---------------------------------------------------------------------------

void TForm11::x_std_setzen() {
  // Unreadable bounds are shown and used as the start values -8.2 and 8.2.
  const double von = feld_lesen(xu, "-8.2");
  const double bis = feld_lesen(xo, "8.2");
  if (std::fabs(bis - von) > raster_grenze) {
    meldung(1, "Der Darstellungsbereich in x-Richtung ist zu gro\xDF!", "", "Hinweis", false);
    return;
  }
  // A standard window without width would reach the drawing with the next "&S".
  if (std::fabs(bis - von) <= raster_mindestspanne) {
    klang::meldungston();
    return;
  }
  einstellungen().welt_xmin_standard = von;
  einstellungen().welt_xmax_standard = bis;
}

// Same rule for y, with -5.0 and 5.0 as fallbacks.
void TForm11::y_std_setzen() {
  const double von = feld_lesen(yu, "-5.0");
  const double bis = feld_lesen(yo, "5.0");
  if (std::fabs(bis - von) > raster_grenze) {
    meldung(1, "Der Darstellungsbereich in y-Richtung ist zu gro\xDF!", "", "Hinweis", false);
    return;
  }
  if (std::fabs(bis - von) <= raster_mindestspanne) {
    klang::meldungston();
    return;
  }
  einstellungen().welt_ymin_standard = von;
  einstellungen().welt_ymax_standard = bis;
}

namespace {

// A spacing above 0 and at most `raster_grenze` becomes the standard; anything else leaves the
// standard as it was and shows 1.0 in the field.
void abstand_standard(QLineEdit* feld, double& ziel) {
  const std::optional<double> v = raster_zahl(nach_1252(feld->text()));
  if (v && *v > 0 && *v <= raster_grenze) {
    ziel = *v;
  } else {
    feld->setText("1.0");
  }
}

// An emptied spin box is shown as 3 and nothing is stored; otherwise its value becomes the
// standard.
void kennziffer_standard(QSpinBox* spin, std::int32_t& ziel) {
  if (spin->cleanText().isEmpty()) {
    spin->setValue(3);
    return;
  }
  ziel = spin->value();
}

}  // namespace

void TForm11::xrasterstd_knopfClick() {
  abstand_standard(horraster, einstellungen().rasterabstand_x_standard);
}

void TForm11::yrasterstd_knopfClick() {
  abstand_standard(vertraster, einstellungen().rasterabstand_y_standard);
}

void TForm11::artstd_knopfClick() {
  kennziffer_standard(achsenart, einstellungen().achsenbeschriftung_standard);
}

void TForm11::schriftstd_knopfClick() {
  kennziffer_standard(schriftgroesse, einstellungen().achsenbeschriftung_groesse_standard);
}

// An emptied grid-kind box is set to 1 and then stored; the on/off choice is stored with it.
void TForm11::rasterartstd_knopfClick() {
  if (rasterform->cleanText().isEmpty()) rasterform->setValue(1);
  einstellungen().rasterart_standard = rasterform->value();
  einstellungen().raster_sichtbar_standard = rasterein->isChecked();
}

// --- Colours -----------------------------------------------------------------------------------

void TForm11::rfarbe_setzen() {
  form_aktivierung::modal_bereich bereich(*aktivierung_);
  if (const std::optional<farbwert> f = farb_dialog(einstellungen().rasterfarbe, this)) {
    einstellungen().rasterfarbe = *f;
  }
}

// Same for the background colour.
void TForm11::hfarbe_setzen() {
  form_aktivierung::modal_bereich bereich(*aktivierung_);
  if (const std::optional<farbwert> f = farb_dialog(einstellungen().bild_hintergrundfarbe, this)) {
    einstellungen().bild_hintergrundfarbe = *f;
  }
}

}  // namespace zirko
