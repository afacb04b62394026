/*
 * A list editor window shaped by one listen_art row. Its beschreibung fixes the caption, the
 * parent combos, the attribute fields and the double-click actions. Its zugriff gives the object
 * count, names and values and takes the changes back. The rows of all kinds are gathered from
 * registered families into one table indexed by list number, checked once at first use. Choosing a
 * row fills the combos and the panel. A combo edit, a field double-click or the context menu
 * changes the object through zugriff or a hook of the shared listen_editor_dienste, after which a
 * redraw is asked for and the panel is shown again.
 */
#include "geometry/dialogs/listen_editor.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cassert>
#include <cctype>
#include <numbers>

#include "common/kern/zahlformat.h"
#include "common/kern/zahltexte.h"
#include "geometry/dialogs/koordinaten_dialog.h"
#include "geometry/dialogs/listen_tabelle.h"
#include "geometry/files/programm_helfer.h"
#include "geometry/objects/konstruktion.h"
#include "platform/gui/dialog_tasten.h"
#include "platform/gui/farben.h"
#include "platform/gui/fenster_einpassen.h"
#include "platform/gui/form_aktivierung.h"
#include "platform/gui/qt_hilfen.h"
#include "platform/kern/text_1252.h"

namespace zirko {

// --- Number texts ---------------------------------------------------------------------------

namespace {
// Takes at most n bytes. A shorter text is returned whole, since substr clamps the count.
std::string erste(std::string_view t, std::size_t n) { return std::string(t.substr(0, n)); }
}  // namespace

// The 10-byte cut is applied twice: to the text from fix before zahltext_grob tidies it, and again
// afterwards, so the result never exceeds 10 bytes.
std::string listen_zahl(double wert, int nachkomma) {
  return erste(zahltext_grob(erste(fix(wert, 1, nachkomma), 10)), 10);
}

std::string listen_paar(double x, double y) {
  // Two numbers joined by " / ", at most 23 bytes in all.
  return listen_zahl(x, 4) + " / " + listen_zahl(y, 4);
}

std::string listen_grad(double bogen, int nachkomma, bool grad_zeichen) {
  // Turns radians into degrees before formatting; for example, half of pi gives 90.
  std::string t = listen_zahl(bogen * 180.0 / std::numbers::pi, nachkomma);
  // With grad_zeichen, one character is appended after the number.
  if (grad_zeichen) t += '\xB0';
  return t;
}

std::string listen_janein(bool an) { return an ? "ja" : "nein"; }

std::string listen_zeile(std::string_view name, std::string_view beschriftung) {
  // Name, two blanks, then the label, cut to 60 bytes; for example, "P1" and "Mitte" give "P1
  // Mitte".
  return erste(std::string(name) + "  " + std::string(beschriftung), 60);
}

// --- Menu priming ---------------------------------------------------------------------------

namespace {
// Searches depth-first through the submenus, and the first item with a matching object name wins.
// An action without a submenu gives a null menu here, which ends that branch.
QAction* suchen(const QMenu* m, const QString& name) {
  if (!m) return nullptr;
  for (QAction* a : m->actions()) {
    if (a->objectName() == name) return a;
    if (QAction* b = suchen(a->menu(), name)) return b;
  }
  return nullptr;
}
QString qname(std::string_view n) {
  // Names are taken byte for byte as Latin-1, the same way qname sets object names in this file.
  return QString::fromLatin1(n.data(), static_cast<qsizetype>(n.size()));
}
}  // namespace

std::string namens_caption(std::string_view punkt, std::string_view name) {
  // The first namens_punkt in any kind whose punkt equals the item name gives the caption: its
  // vorne, the object name and ")". Item names that no kind lists give an empty string, which
  // element_bearbeiten takes to mean the text stays.
  for (const listen_art& a : listen_arten())
    for (const namens_punkt& n : a.namens_punkte)
      if (n.punkt == punkt) return std::string(n.vorne) + std::string(name) + ")";
  return {};
}

std::string winkel_angeben_caption(double winkel, std::string_view name) {
  // The angle arrives in radians and is shown in degrees; for example, a quarter of pi becomes 45
  // before formatting.
  return "&Winkel angeben \xDF=" + zahltext_grob(fix(winkel / std::numbers::pi * 180, 1, 3)) +
         "\xB0 (" + std::string(name) + ")";
}

QAction* menue_vorbereitung::punkt(std::string_view name) const {
  return suchen(menue_, qname(name));
}
void menue_vorbereitung::haken(std::string_view name, bool an) const {
  // Each of these helpers does nothing when the menu has no item of that name.
  if (QAction* a = punkt(name)) {
    // The item is made checkable first; otherwise setChecked would have no effect on an item
    // created without a check mark.
    a->setCheckable(true);
    a->setChecked(an);
  }
}
bool menue_vorbereitung::hat_haken(std::string_view name) const {
  QAction* a = punkt(name);
  return a && a->isChecked();
}
void menue_vorbereitung::text(std::string_view name, std::string_view caption) const {
  if (QAction* a = punkt(name)) a->setText(aus_1252(caption));
}
void menue_vorbereitung::frei(std::string_view name, bool an) const {
  if (QAction* a = punkt(name)) a->setEnabled(an);
}

// --- Services -------------------------------------------------------------------------------

listen_editor_dienste& listen_dienste() {
  // One set of hooks shared by all editors, made on first use. Each hook may be empty, and every
  // caller tests it before calling.
  static listen_editor_dienste d;
  return d;
}

// --- The rows of the list kinds -------------------------------------------------------------

namespace {
std::vector<std::span<const listen_art>>& listen_familien() {
  // Filled by listen_arten_eintragen. Every family must be in before listen_arten is first called,
  // since that table is built only once.
  static std::vector<std::span<const listen_art>> f;
  return f;
}
}  // namespace

void listen_arten_eintragen(std::span<const listen_art> familie) {
  listen_familien().push_back(familie);
}

std::span<const listen_art> listen_arten() {
  // Built on the first call only; families registered afterwards are never seen.
  static const std::array<listen_art, anzahl_listen> zeilen = [] {
    std::array<listen_art, anzahl_listen> z{};
    std::array<bool, anzahl_listen> da{};
    for (const std::span<const listen_art> familie : listen_familien()) {
      for (const listen_art& a : familie) {
        // Each list number must be in range and taken only once, and each row must have a class
        // name and a beschreibung.
        assert(a.liste < anzahl_listen && !da[a.liste]);
        assert(!a.klasse.empty() && a.beschreibung);
        z[a.liste] = a;
        da[a.liste] = true;
      }
    }
    assert(std::all_of(da.begin(), da.end(), [](bool d) { return d; }) &&
           "every kind's row was handed down before the first use");
    // The program registers the editors by class name: one window per name.
    for (std::size_t i = 0; i < z.size(); ++i)
      for (std::size_t j = i + 1; j < z.size(); ++j) assert(z[i].klasse != z[j].klasse);
    return z;
  }();
  return zeilen;
}

// --- Row drawing ----------------------------------------------------------------------------

void listen_zeilen_delegate::paint(QPainter* p, const QStyleOptionViewItem& o,
                                   const QModelIndex& i) const {
  QRect r = o.rect;
  // The row is painted only bandbreite wide from its left edge, whatever the width of the view,
  // and the text is clipped to that band.
  r.setRight(r.left() + bandbreite - 1);
  const QString text = i.data(Qt::DisplayRole).toString();
  p->save();
  if (o.state & QStyle::State_Selected) {
    // A selected row gets a fixed fill colour and the palette's highlighted-text pen.
    p->fillRect(r, QColor(249, 123, 70));
    p->setPen(o.palette.color(QPalette::HighlightedText));
  } else {
    const auto& farben = einstellungen().listenzeilen_farben;
    // Unselected rows alternate by row parity: rows 0 and 2 take the first colour of
    // listenzeilen_farben, rows 1 and 3 the second.
    p->fillRect(r, farbe_als_qcolor(farben[static_cast<std::size_t>(i.row() & 1)]));
    p->setPen(o.palette.color(QPalette::Text));
  }
  p->setClipRect(r);
  p->setFont(o.font);
  p->drawText(QRect(r.left() + 2, r.top(), r.width() - 2, r.height()),
              Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
  p->restore();
}

QSize listen_zeilen_delegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
  // Every row has the same size, which fits the setUniformItemSizes set on the list.
  return QSize(bandbreite, zeilenhoehe);
}

// --- The frame ------------------------------------------------------------------------------

namespace {
constexpr int combo_breite = 70;

QLabel* label(QWidget* eltern, std::string_view text, bool fett) {
  auto* l = new QLabel(aus_1252(text), eltern);
  l->setTextFormat(Qt::PlainText);
  if (fett) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  return l;
}

void farbe_setzen(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  // Both the background and the text colour become c, so a colour frame shows one solid colour.
  p.setColor(QPalette::Window, c);
  p.setColor(QPalette::WindowText, c);
  w->setPalette(p);
}

// The names of the combos' sources: the point lists, then the straight line lists, the
// circles and the curves, each group in list order.
std::vector<std::string> quellnamen(unsigned quellen) {
  std::vector<std::string> n;
  for (const combo_quelle q : {quelle_punkte, quelle_linien, quelle_kreise, quelle_kurven}) {
    if (!(quellen & q)) continue;
    for (const listen_art& a : listen_arten())
      if (a.quelle == q) a.namen(n);
  }
  return n;
}

// Case-insensitive, ties by bytes; equal names stay.
bool vor(const std::string& a, const std::string& b) {
  const auto klein = [](unsigned char c) { return static_cast<unsigned char>(std::tolower(c)); };
  const bool kleiner =
      std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) {
        return klein(static_cast<unsigned char>(x)) < klein(static_cast<unsigned char>(y));
      });
  const bool groesser =
      std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), [&](char x, char y) {
        return klein(static_cast<unsigned char>(x)) < klein(static_cast<unsigned char>(y));
      });
  // When neither name is smaller without regard to case, they differ only in case or are equal,
  // and plain byte order decides: "aB" comes before "ab" because 'B' is below 'b'.
  if (kleiner != groesser) return kleiner;
  return a < b;
}
}  // namespace

listen_editor::listen_editor(const listen_art& art, QWidget* eltern, bool erst_beim_zeigen)
    : QWidget(eltern,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      klasse_(art.klasse),
      b_(art.beschreibung()) {
  // The object name is the class name without its first character.
  setObjectName(qname(std::string_view(klasse_).substr(1)));
  setWindowTitle(aus_1252(b_.caption));
  setToolTip(aus_1252(b_.form_hinweis.empty() ? "Liste der " + b_.plural + " zum Bearbeiten"
                                              : b_.form_hinweis));
  QFont schrift(QStringLiteral("Tahoma"));
  schrift.setPixelSize(11);
  setFont(schrift);
  // With erst_beim_zeigen the controls are made later by bauen, and the resize below uses only the
  // window without them.
  if (!erst_beim_zeigen) widgets_anlegen();
  // The designed size, or more where the texts need more room at the running font.
  resize(b_.groesse.expandedTo(fenster_mindestgroesse(*this)));

  // Only an activation step is given; losing activation does nothing here.
  aktivierung_ = new form_aktivierung(this, [this] { aktiv(); });
  // FormKeyDown's return value tells whether the key was taken.
  tasten_ = new tasten_vorschau(this, [this](QKeyEvent& k) { return FormKeyDown(k); });
  // When the controls were made at once they are reported here, after sizing. Otherwise bauen
  // reports them.
  if (!erst_beim_zeigen) gebaut_melden();
}

listen_editor::~listen_editor() = default;

void listen_editor::bauen() {
  // Handlers call bauen first, so the controls exist before they are touched. Every call after the
  // first returns at once.
  if (gebaut()) return;
  widgets_anlegen();
  // Styled as controls made at start are by the time anyone sizes them (the style's
  // polish can change what they need), then what they need at the running font.
  ensurePolished();
  resize(size().expandedTo(fenster_mindestgroesse(*this)));
  gebaut_melden();
}

void listen_editor::setVisible(bool sichtbar) {
  // Before the window is shown: it is laid out and sized with its controls.
  if (sichtbar) bauen();
  // Building comes before the base call, so the window is shown already laid out.
  QWidget::setVisible(sichtbar);
}

void listen_editor::widgets_anlegen() {
  auto* gitter = new QGridLayout(this);
  gitter->setContentsMargins(4, 4, 4, 4);
  gitter->setSpacing(4);
  // No size constraint: the layout does not fix the window size, and werte_zeigen grows the window
  // itself.
  gitter->setSizeConstraint(QLayout::SetNoConstraint);

  if (!b_.gruppe.empty()) {
    GroupBox1 = new QGroupBox(aus_1252(b_.gruppe), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* zeile = new QHBoxLayout(GroupBox1);
    zeile->setContentsMargins(4, 2, 4, 2);
    // The index i captured in the lambdas links each combo to its b_.combos entry and to the
    // parent slot of zugriff.
    for (std::size_t i = 0; i < b_.combos.size(); ++i) {
      const combo_beschreibung& c = b_.combos[i];
      zeile->addWidget(label(GroupBox1, c.caption, false));
      auto* combo = new QComboBox(GroupBox1);
      combo->setObjectName(qname(c.name));
      bearbeitbar_machen(*combo);
      combo->setInsertPolicy(QComboBox::NoInsert);
      combo->setCompleter(nullptr);  // a typed "P0" stays "P0"
      combo->setFixedWidth(combo_breite);
      // Combos start disabled. listeClick enables them once a row is chosen (unless
      // combos_traege), and aktiv disables them again.
      combo->setEnabled(false);
      // Only what the user does: every keystroke and every choice from the list.
      connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this, i] { combo_geaendert(i); });
      connect(combo, &QComboBox::activated, this, [this, i] { combo_geaendert(i); });
      zeile->addWidget(combo);
      combos.push_back(combo);
    }
    zeile->addStretch(1);
    gitter->addWidget(GroupBox1, 0, 0, 1, 2);
  }

  liste = new QListWidget(this);
  liste->setObjectName(QStringLiteral("liste"));
  liste->setToolTip(aus_1252("Liste der dargestellten " + b_.plural + " zum Bearbeiten"));
  liste->setItemDelegate(new listen_zeilen_delegate(liste));
  liste->setUniformItemSizes(true);
  liste->setSelectionMode(QAbstractItemView::SingleSelection);
  liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Room for a row's name and the start of its label, whatever the panel needs.
  liste->setMinimumSize(
      liste->fontMetrics().horizontalAdvance(QStringLiteral("P001  ABCDEFGHIJ")) +
          2 * liste->frameWidth() + 4,
      20);
  // Filtering the viewport catches right presses before the list can use them to move the
  // selection.
  liste->viewport()->installEventFilter(this);
  // Connected to both signals, so a click on the row that is already selected changes no selection
  // but still shows that row again.
  connect(liste, &QListWidget::itemSelectionChanged, this, [this] { listeClick(); });
  connect(liste, &QListWidget::clicked, this, [this] { listeClick(); });
  connect(liste, &QListWidget::doubleClicked, this, [this] { element_bearbeiten(); });
  gitter->addWidget(liste, 1, 0, 2, 1);

  rahmen = new QGroupBox(QStringLiteral("Attribute"), this);
  rahmen->setObjectName(QStringLiteral("rahmen"));
  if (!b_.rahmen_hinweis.empty()) rahmen->setToolTip(aus_1252(b_.rahmen_hinweis));
  auto* felder = new QGridLayout(rahmen);
  felder->setContentsMargins(4, 2, 4, 2);
  felder->setHorizontalSpacing(4);
  felder->setVerticalSpacing(0);
  int reihe = 0;
  int wertspalte = 0;
  for (const feld_beschreibung& f : b_.felder) {
    if (f.trenner_davor) {
      auto* linie = new QFrame(rahmen);
      linie->setFrameShape(QFrame::HLine);
      linie->setFrameShadow(QFrame::Sunken);
      felder->addWidget(linie, reihe++, 0, 1, 2);
    }
    // captions keeps a null entry for fields without a caption, so captions, werte and b_.felder
    // share one index.
    QLabel* c = f.caption.empty() ? nullptr : label(rahmen, f.caption, false);
    if (c) {
      if (!f.caption_name.empty()) c->setObjectName(qname(f.caption_name));
      if (!f.hinweis.empty()) c->setToolTip(aus_1252(f.hinweis));
      c->installEventFilter(this);
      felder->addWidget(c, reihe, 0);
    }
    captions.push_back(c);
    QWidget* w = nullptr;
    if (f.art == feldart::text) {
      auto* l = label(rahmen, "", true);
      // The value column keeps room for the values a drawing usually shows, so choosing
      // a row does not shift the panel into the list.
      wertspalte = std::max(wertspalte, l->fontMetrics().horizontalAdvance(
          f.paar ? QStringLiteral("-88.8888 / -88.8888") : QStringLiteral("-8888.8888")));
      l->installEventFilter(this);  // colour swatches take no double-click of their own
      w = l;
    } else {
      // Fields other than text become 20 x 20 frames filled with their colour; farbe_panel ones
      // are raised panels, the rest plain boxes.
      auto* swatch = new QFrame(rahmen);
      swatch->setFixedSize(20, 20);
      swatch->setAutoFillBackground(true);
      swatch->setFrameShape(f.art == feldart::farbe_panel ? QFrame::Panel : QFrame::Box);
      swatch->setFrameShadow(f.art == feldart::farbe_panel ? QFrame::Raised : QFrame::Plain);
      w = swatch;
    }
    w->setObjectName(qname(f.wertname));
    if (!f.hinweis.empty()) w->setToolTip(aus_1252(f.hinweis));
    felder->addWidget(w, reihe, 1, Qt::AlignLeft);
    werte.push_back(w);
    ++reihe;
  }
  // The stretch in the row after the last field keeps the fields packed at the top.
  felder->setRowStretch(reihe, 1);
  felder->setColumnMinimumWidth(1, wertspalte);
  gitter->addWidget(rahmen, 1, 1, Qt::AlignTop);

  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch(1);
  bearbeiten_knopf = new QToolButton(this);
  bearbeiten_knopf->setObjectName(QStringLiteral("bearbeiten_knopf"));
  bearbeiten_knopf->setText(QStringLiteral("&B"));
  bearbeiten_knopf->setToolTip(QStringLiteral("markierten Eintrag bearbeiten"));
  // Neither button takes the focus from the list. Return and Escape reach them through
  // FormKeyDown.
  bearbeiten_knopf->setFocusPolicy(Qt::NoFocus);
  connect(bearbeiten_knopf, &QToolButton::clicked, this, [this] { element_bearbeiten(); });
  abbruch_knopf = new QToolButton(this);
  abbruch_knopf->setObjectName(QStringLiteral("abbruch_knopf"));
  abbruch_knopf->setText(QStringLiteral("&E"));
  abbruch_knopf->setToolTip(
      aus_1252("Fenster schlie\xDF"
               "en"));
  abbruch_knopf->setFocusPolicy(Qt::NoFocus);
  connect(abbruch_knopf, &QToolButton::clicked, this, [this] { abbruch(); });
  knoepfe->addWidget(bearbeiten_knopf);
  knoepfe->addWidget(abbruch_knopf);
  gitter->addLayout(knoepfe, 2, 1, Qt::AlignBottom | Qt::AlignRight);

  gitter->setColumnStretch(0, 1);
  gitter->setRowStretch(1, 1);
}

QWidget* listen_editor::wert(std::string_view wertname) const {
  // werte and b_.felder share indices: the first field with that name wins, and nullptr is
  // returned when none matches.
  for (std::size_t i = 0; i < werte.size(); ++i)
    if (b_.felder[i].wertname == wertname) return werte[i];
  return nullptr;
}

QLabel* listen_editor::wert_label(std::string_view wertname) const {
  // Also gives nullptr for colour fields, which are frames, not labels.
  return qobject_cast<QLabel*>(wert(wertname));
}

// --- Refresh, reset, activation ---------------------------------------------------------------

void listen_editor::aktualisieren() {
  bauen();
  {
    // Signals are blocked so that clearing does not run listeClick for a selection that no longer
    // exists.
    const QSignalBlocker sperre(liste);
    liste->clear();
  }
  const std::int32_t n = b_.zugriff->anzahl();
  // With no objects, the combos are not filled, and the panel and combos are blanked through
  // FormShow instead.
  if (n == 0) {
    FormShow();
    return;
  }
  for (std::int32_t i = 0; i < n; ++i)
    liste->addItem(aus_1252(listen_zeile(b_.zugriff->name(i), b_.zugriff->beschriftung(i))));
  combos_fuellen();
  liste->clearSelection();
  // After filling, no row is selected and none is current, so the panel stays as it was until the
  // user picks a row.
  liste->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
}

void listen_editor::combos_fuellen() {
  // With combos_traege the combos are never filled, enabled or set from rows.
  if (b_.combos_traege) return;
  for (std::size_t i = 0; i < combos.size(); ++i) {
    QComboBox* c = combos[i];
    std::vector<std::string> namen = quellnamen(b_.combos[i].quellen);
    // stable_sort with vor keeps equal names in source order: point lists before line lists,
    // circles and curves.
    std::stable_sort(namen.begin(), namen.end(), vor);
    const QSignalBlocker sperre(c);
    c->clear();
    // The edit text is cleared before and after filling, since adding to an empty combo can make
    // the first item current; index -1 and an empty text leave no name showing.
    c->setEditText(QString());
    for (const std::string& name : namen) c->addItem(aus_1252(name));
    c->setCurrentIndex(-1);
    c->setEditText(QString());
  }
}

void listen_editor::combo_text(QComboBox* c, const std::string& text) {
  const QSignalBlocker sperre(c);
  // Index -1 first, so the text shown is exactly the given one and not a list item.
  c->setCurrentIndex(-1);
  c->setEditText(aus_1252(text));
}

void listen_editor::felder_leeren() {
  // Colour frames are reset to the button colour; text values are cleared unless their field is
  // marked behalten.
  const QColor knopf = palette().color(QPalette::Button);
  for (std::size_t i = 0; i < werte.size(); ++i) {
    const feld_beschreibung& f = b_.felder[i];
    if (f.art != feldart::text) {
      farbe_setzen(werte[i], knopf);
    } else if (!f.behalten) {
      static_cast<QLabel*>(werte[i])->clear();
    }
  }
}

void listen_editor::FormShow() {
  bauen();
  // The title has no name until a row is chosen.
  rahmen->setTitle(QStringLiteral("Attribute von"));
  felder_leeren();
  for (QComboBox* c : combos) combo_text(c, {});
}

void listen_editor::combos_freigeben(bool an) {
  for (QComboBox* c : combos) c->setEnabled(an);
}

void listen_editor::aktiv() {
  bauen();
  // With aktivierung_nur_zeilen only the rows are rebuilt; the combos and the panel keep their
  // state.
  if (b_.aktivierung_nur_zeilen) {
    aktualisieren();
    return;
  }
  combos_freigeben(false);
  // Combos off, then rows rebuilt (combos filled, selection cleared), then the panel blanked, so
  // after an activation no row and no attributes are shown.
  aktualisieren();
  FormShow();
}

void listen_editor::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // The base handler runs first; only shows the program asks for blank the panel.
  if (!e->spontaneous()) FormShow();
}

void listen_editor::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  listen_editor_dienste& d = listen_dienste();
  // The hook learns the class name and the window after every move.
  if (d.verschoben) d.verschoben(klasse(), *this);
}

void listen_editor::abbruch() { close(); }

// --- Rows ---------------------------------------------------------------------------------------

std::int32_t listen_editor::gewaehlte_zeile() const {
  const QList<QListWidgetItem*> gewaehlt = liste->selectedItems();
  if (gewaehlt.isEmpty()) return -1;
  // Single selection gives at most one item.
  return liste->row(gewaehlt.first());
}

bool listen_editor::zeile_gueltig(std::int32_t zeile) {
  if (zeile >= 0 && zeile < b_.zugriff->anzahl()) return true;
  // For an invalid row, the list and the panel are rebuilt from the current objects, so a list
  // that is stale after deletions is corrected, and false is returned.
  aktualisieren();
  FormShow();
  return false;
}

void listen_editor::listeClick() {
  bauen();
  const std::int32_t zeile = gewaehlte_zeile();
  if (zeile < 0 || !zeile_gueltig(zeile)) return;
  if (!b_.combos_traege) combos_freigeben(true);
  // zeilen_index_ follows the row only when b_.zeilen_index is set; otherwise combo_geaendert uses
  // whatever index is stored there.
  if (b_.zeilen_index) zeilen_index_ = zeile;
  objekt_zugriff& z = *b_.zugriff;
  // The title is cut to 74 bytes.
  rahmen->setTitle(aus_1252(erste("Attribute von " + z.name(zeile), 74)));
  if (!b_.combos_traege) {
    for (std::size_t i = 0; i < combos.size(); ++i) combo_text(combos[i], z.eltern(zeile, i));
    // The first five bytes of each parent name are remembered; combo_geaendert falls back on them
    // when a combo is emptied.
    if (!combos.empty()) name1_gemerkt_ = erste(nach_1252(combos[0]->currentText()), 5);
    if (combos.size() > 1) name2_gemerkt_ = erste(nach_1252(combos[1]->currentText()), 5);
  }
  werte_zeigen(zeile);
}

void listen_editor::werte_auffrischen() {
  // Without controls no row is selected.
  if (!gebaut()) return;
  const std::int32_t zeile = gewaehlte_zeile();
  // Nothing happens when no row is selected or the selection lies beyond the current object count.
  if (zeile < 0 || zeile >= b_.zugriff->anzahl()) return;
  werte_zeigen(zeile);
}

void listen_editor::werte_zeigen(std::int32_t zeile) {
  objekt_zugriff& z = *b_.zugriff;
  for (std::size_t i = 0; i < werte.size(); ++i) {
    const feld_beschreibung& f = b_.felder[i];
    const feldwert w = z.feld(zeile, i);
    if (f.art != feldart::text) {
      farbe_setzen(werte[i], farbe_als_qcolor(w.farbe));
      continue;
    }
    auto* l = static_cast<QLabel*>(werte[i]);
    if (f.caption_nach_wert) {
      // With caption_nach_wert, an empty value or "?" greys the caption and leaves the value
      // blank.
      const bool da = !w.text.empty() && w.text != "?";
      if (captions[i]) captions[i]->setEnabled(da);
      l->setText(da ? aus_1252(w.text) : QString());
    } else {
      l->setText(aus_1252(w.text));
    }
  }
  // A value wider than the room kept for it widens the window instead of squeezing the
  // list or cutting the value. (The layouts learn of the new texts only later, by event.)
  rahmen->layout()->invalidate();
  layout()->invalidate();
  const QSize noetig = fenster_mindestgroesse(*this);
  if (noetig.width() > width() || noetig.height() > height()) {
    // The maximum size is raised first, since resize cannot go beyond it. The window only ever
    // grows here, never shrinks.
    setMaximumSize(maximumSize().expandedTo(noetig));
    resize(size().expandedTo(noetig));
  }
}

void listen_editor::combo_geaendert(std::size_t combo) {
  bauen();
  if (b_.combos_traege || combo >= combos.size()) return;
  // The stored row is checked against the current count; an invalid one rebuilds the window, and
  // nothing is changed.
  if (!zeile_gueltig(zeilen_index_)) return;
  const std::string text = nach_1252(combos[combo]->currentText());
  const std::string& gemerkt = combo == 0 ? name1_gemerkt_ : name2_gemerkt_;
  // An empty combo text means the remembered parent, and names are cut to 5 bytes; for example,
  // clearing a combo that showed "P12" sets "P12" again.
  const std::string neu = erste(text.empty() ? gemerkt : text, 5);
  if (b_.eltern_verschieden && combos.size() == 2 && !neu.empty() &&
      neu == b_.zugriff->eltern(zeilen_index_, 1 - combo)) {
    // One point twice gives no direction: refused as the tools refuse it, and the combo
    // shows the parent the object kept.
    klang_abspielen();
    combo_text(combos[combo], b_.zugriff->eltern(zeilen_index_, combo));
    return;
  }
  // The object is changed through zugriff only after the check on different parents has passed.
  b_.zugriff->eltern_setzen(zeilen_index_, combo, neu);
  neu_zeichnen();
  // The redraw recomputed the object: the panel shows it as it is now.
  if (zeile_gueltig(zeilen_index_)) werte_zeigen(zeilen_index_);
}

// --- Double-clicks ------------------------------------------------------------------------------

void listen_editor::eigenschaft_aendern(std::int32_t code) {
  bauen();
  for (std::size_t i = 0; i < b_.felder.size(); ++i) {
    // Code 0 never matches a field, and the first field with an equal code wins. Without a match,
    // the selected row is shown again and a redraw is asked for.
    if (code != 0 && b_.felder[i].code == code) {
      feld_doppelklick(i);
      return;
    }
  }
  const std::int32_t zeile = gewaehlte_zeile();
  if (zeile < 0 || !zeile_gueltig(zeile)) return;
  listeClick();
  neu_zeichnen();
}

void listen_editor::feld_doppelklick(std::size_t feld) {
  bauen();
  if (feld >= b_.felder.size()) return;
  const feld_beschreibung& f = b_.felder[feld];
  if (f.aktion == doppelklick::keiner) return;
  const std::int32_t zeile = gewaehlte_zeile();
  if (zeile < 0 || !zeile_gueltig(zeile)) return;
  // The four style and colour actions run a command dialog, so the row is made the selection
  // first.
  const bool dialog = f.aktion == doppelklick::punktstil || f.aktion == doppelklick::punktfarbe ||
                      f.aktion == doppelklick::linienstil || f.aktion == doppelklick::linienfarbe;
  if (b_.auswahl_immer || dialog) auswahl_setzen(zeile);
  listen_editor_dienste& d = listen_dienste();
  switch (f.aktion) {
    case doppelklick::keiner:
      return;
    case doppelklick::umschalten:
      b_.zugriff->umschalten(zeile, feld);
      break;
    case doppelklick::voll: {
      const std::int32_t s = b_.zugriff->stil(zeile);
      // Switches the hundreds digit between 1 and the rest: 103 becomes 3, 3 becomes 103, 205
      // becomes 305.
      b_.zugriff->stil_setzen(zeile, s / 100 == 1 ? s - 100 : s + 100);
      break;
    }
    case doppelklick::punktstil:
      befehl(d.rm_form_setzen);
      break;
    case doppelklick::punktfarbe:
      befehl(d.rm_farbe_setzen);
      break;
    case doppelklick::linienstil:
      befehl(d.rmsform_setzen);
      break;
    case doppelklick::linienfarbe:
      befehl(d.rmsfarbe_setzen);
      break;
    case doppelklick::koordinaten:
      koordinaten_aendern(zeile);
      return;
  }
  // A dialog may have run; the lists may have changed meanwhile.
  if (gewaehlte_zeile() >= b_.zugriff->anzahl()) {
    // A selection beyond the current count makes the list and the panel rebuild; -1 is never
    // beyond it.
    zeile_gueltig(-1);
    return;
  }
  listeClick();
  neu_zeichnen();
}

void listen_editor::befehl(const std::function<void()>& f) {
  // An empty hook skips only the command; feld_doppelklick still shows the row again and asks for
  // a redraw.
  if (!f) return;
  // The command's dialog is the editor's own: its return is no activation from elsewhere.
  form_aktivierung::modal_bereich bereich(*aktivierung_);
  f();
}

void listen_editor::koordinaten_aendern(std::int32_t zeile) {
  listen_editor_dienste& dienste = listen_dienste();
  TForm10* d = nullptr;
  // Without a factory, or when it gives no dialog, nothing happens, not even a change of the
  // selection.
  if (dienste.koordinaten_dialog) d = dienste.koordinaten_dialog();
  if (!d) return;
  // The settings learn this list's kind before the dialog runs.
  einstellungen().dialog_objektart = b_.art;
  auswahl_setzen(zeile);
  double x = 0, y = 0;
  std::string text;
  b_.zugriff->position(zeile, x, y, text);
  // Cut to 25 bytes, the most that beschriftung takes in the coordinate dialog.
  d->beschriftung = erste(text, 25);
  d->x = x;
  d->y = y;
  // Beside the pointer, with all of the dialog's frame on the screen (it is larger than the
  // box it is placed for).
  d->move(zeiger_platz(*d, 200, 100));
  {
    // As in befehl, the dialog's return does not count as an activation from elsewhere, so the
    // list is not rebuilt under the editor.
    form_aktivierung::modal_bereich bereich(*aktivierung_);
    d->exec();
  }
  // Always moved: a cancelled dialog leaves x and y, which puts a bound point back onto
  // its carrier.
  if (!zeile_gueltig(zeile)) return;
  b_.zugriff->verschieben(zeile, d->x, d->y);
  listeClick();
  neu_zeichnen();
}

// --- Context menu, keys, pointer ----------------------------------------------------------------

void listen_editor::element_bearbeiten() {
  bauen();
  const std::int32_t zeile = gewaehlte_zeile();
  if (zeile < 0 || !zeile_gueltig(zeile)) return;
  auswahl_setzen(zeile);
  if (b_.zeilen_index) zeilen_index_ = zeile;
  listen_editor_dienste& d = listen_dienste();
  QMenu* m = d.menue ? d.menue(b_.menue) : nullptr;
  if (!m) return;
  // The menu's checks, texts and enabled states are set for this row through menue_vorbereitung.
  b_.zugriff->menue_vorbereiten(zeile, menue_vorbereitung(m));
  // The items that name their object name this one, whatever the menu named last.
  const std::string name = b_.zugriff->name(zeile);
  for (QAction* a : m->findChildren<QAction*>()) {
    const std::string text = namens_caption(a->objectName().toStdString(), name);
    if (!text.empty()) a->setText(aus_1252(text));
  }
  const QRect aussen = frameGeometry();
  // The menu opens just right of the window's outer frame, shifted by b_.dx and b_.dy.
  const QPoint platz(aussen.left() + aussen.width() + b_.dx, aussen.top() + b_.dy);
  if (d.menue_zeigen)
    d.menue_zeigen(*m, platz);
  else
    m->popup(platz);
}

bool listen_editor::FormKeyDown(QKeyEvent& taste) {
  switch (taste.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Return and Enter press the edit button through knopf_druecken with 200, rather than
      // calling the handler directly.
      knopf_druecken(bearbeiten_knopf, 200);
      return true;
    case Qt::Key_Escape:
      knopf_druecken(abbruch_knopf, 200);
      return true;
    case Qt::Key_F1: {
      listen_editor_dienste& d = listen_dienste();
      if (d.hilfe) d.hilfe();
      return true;
    }
    default:
      // Other keys are not taken and go on to the controls.
      return false;
  }
}

bool listen_editor::eventFilter(QObject* o, QEvent* e) {
  // The list may not exist yet before bauen, so it is checked first.
  if (liste && o == liste->viewport() && e->type() == QEvent::MouseButtonPress) {
    const auto* m = static_cast<QMouseEvent*>(e);
    if (m->button() != Qt::RightButton) return false;
    // A right press never moves the selection; it acts only without modifiers and with no
    // other button held.
    if (m->buttons() == Qt::RightButton && m->modifiers() == Qt::NoModifier) element_bearbeiten();
    // Every right press on the list is swallowed, even one with modifiers or another button held,
    // which then does nothing.
    return true;
  }
  if (e->type() == QEvent::MouseButtonDblClick) {
    for (std::size_t i = 0; i < b_.felder.size(); ++i) {
      const bool caption = captions[i] == o;
      // "Farbe:" is a caption-only target; text values take the double-click too.
      const bool wert_ = werte[i] == o && b_.felder[i].art == feldart::text;
      if (!caption && !wert_) continue;
      // A second line under one caption (the other coordinate pair) has no action.
      feld_doppelklick(i);
      return true;
    }
  }
  return QWidget::eventFilter(o, e);
}

void listen_editor::neu_zeichnen() {
  listen_editor_dienste& d = listen_dienste();
  // A redraw happens only through the hook; without one, nothing is drawn.
  if (d.neuzeichnen) d.neuzeichnen();
}

void listen_editor::auswahl_setzen(std::int32_t zeile) {
  listen_editor_dienste& d = listen_dienste();
  // The selection is reported with the class name, so the hook can tell which list the row belongs
  // to.
  if (d.auswahl_setzen) d.auswahl_setzen(klasse(), zeile);
}

}  // namespace zirko
