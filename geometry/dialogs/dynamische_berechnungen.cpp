/*
 * Shows the program's term history lists in the four term boxes of the "Dynamische Berechnungen"
 * window. Each box gets a list model that holds a reference to one list, so the model reads the
 * list in place. When the lists are read from file, the observer set up in the constructor runs
 * `terme_anzeigen`, which resets each model and restores each box's edit text. The destructor
 * removes the observer again.
 */
#include "geometry/dialogs/dynamische_berechnungen.h"

#include "geometry/dialogs/dialog_bausteine.h"
#include "platform/gui/qt_hilfen.h"
#include "platform/kern/text_1252.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMoveEvent>

namespace zirko {

term_historie_modell::term_historie_modell(term_liste& liste, QObject* eltern)
    : QAbstractListModel(eltern), liste_(liste) {}

int term_historie_modell::rowCount(const QModelIndex& eltern) const {
  // A flat list: only the invisible root has rows.
  return eltern.isValid() ? 0 : static_cast<int>(liste_.size());
}

QVariant term_historie_modell::data(const QModelIndex& index, int rolle) const {
  if (!index.isValid() || index.row() < 0 || static_cast<std::size_t>(index.row()) >= liste_.size())
    return {};
  if (rolle != Qt::DisplayRole && rolle != Qt::EditRole) return {};
  // The entries are kept in Windows-1252 and converted only for display.
  return aus_1252(liste_[static_cast<std::size_t>(index.row())]);
}

void term_historie_modell::neu_lesen() {
  // An empty reset makes every view query the rows again, which is needed because the list grew
  // outside the model.
  beginResetModel();
  endResetModel();
}

Tform40::Tform40(QWidget* hauptfenster, term_listen& listen) : QDialog(hauptfenster) {
  setObjectName(QStringLiteral("form40"));
  bausteine::werkzeugfenster(*this, "Dynamische Berechnungen", "Dynamische Berechnungen", 610,
                             329);
  for (std::size_t i = 0; i < s_term.size(); ++i) {
    auto* box = new QComboBox(this);
    box->setObjectName(QStringLiteral("s_term_%1").arg(i + 1));
    bearbeitbar_machen(*box);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setGeometry(8, 8 + static_cast<int>(i) * 32, 594, 21);
    box->lineEdit()->setMaxLength(term_laenge);
    anfang_zeigen(box->lineEdit());
    // The box is the model's parent, so the model is deleted together with the box.
    modelle_[i] = new term_historie_modell(listen[i], box);
    box->setModel(modelle_[i]);
    // The boxes start with an empty edit field instead of a history entry.
    box->setEditText({});
    s_term[i] = box;
  }
  // Reading "zirko.pti" appends to the lists; the boxes then show the new entries.
  term_historien_beobachten(this, [this] { terme_anzeigen(); });
}

// The empty function removes the observer, so a later file read does not call into a destroyed
// window.
Tform40::~Tform40() { term_historien_beobachten(this, {}); }

void Tform40::terme_anzeigen() {
  for (std::size_t i = 0; i < s_term.size(); ++i) {
    // A model reset can change the box's current text, so the typed text is saved before the reset
    // and written back after it.
    const QString text = s_term[i]->currentText();
    modelle_[i]->neu_lesen();
    s_term[i]->setEditText(text);
  }
}

void Tform40::moveEvent(QMoveEvent* e) {
  QDialog::moveEvent(e);
  if (wirt_.verschoben) wirt_.verschoben();
}

}  // namespace zirko
