// Results leave their panels through the context menu (clipboard) or by dragging them
// onto a term field; a number on the clipboard can be put into a panel.
#include "calculator/hauptfenster.h"

#include "calculator/kalkulixo_zustand.h"
#include "platform/kern/text_1252.h"

#include <QComboBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>

namespace kalkulixo {

void ergebnis_panel::mousePressEvent(QMouseEvent* e) {
  auto* form = dynamic_cast<Tform1*>(window());
  if (e->button() == Qt::RightButton && form) {
    form->ergebnisMouseDown(zeile_, e->position().toPoint());
    return;
  }
  if (e->button() == Qt::LeftButton) {
    // The drag starts with the press; only the program's own term fields take it.
    auto* daten = new QMimeData;
    daten->setData(ergebnis_mime, QByteArray::number(zeile_));
    auto* ziehen = new QDrag(this);
    ziehen->setMimeData(daten);
    ziehen->exec(Qt::CopyAction);
    return;
  }
  QLabel::mousePressEvent(e);
}

// Over a result panel a drag shows the normal pointer; dropping there does nothing.
void ergebnis_panel::dragEnterEvent(QDragEnterEvent* e) {
  auto* form = dynamic_cast<Tform1*>(window());
  if (form && form->termDragOver(e->mimeData(), e->source()))
    e->acceptProposedAction();
  else
    e->ignore();
}

void ergebnis_panel::dragMoveEvent(QDragMoveEvent* e) {
  auto* form = dynamic_cast<Tform1*>(window());
  if (form && form->termDragOver(e->mimeData(), e->source()))
    e->acceptProposedAction();
  else
    e->ignore();
}

void ergebnis_panel::dropEvent(QDropEvent* e) { e->ignore(); }

void Tform1::ergebnisMouseDown(int zeile, QPoint position) {
  menu_zeile = zeile;
  const QWidget* panel = ergebnis[static_cast<std::size_t>(zeile - 1)];
  rm_menu->popup(QPoint(x() + panel->x() + position.x() + 25,
                        y() + panel->y() + position.y() + 50));
}

void Tform1::kopieren() {
  const std::string text = nach_1252(ergebnis[static_cast<std::size_t>(menu_zeile - 1)]->text());
  ablage().text_setzen(aus_1252(kopier_text(text)));
}

void Tform1::einfuegen() {
  const std::optional<QString> text = ablage().text_lesen();
  if (!text) return;
  std::string anzeige;
  if (!einfuege_text(nach_1252(*text), anzeige)) return;  // silently, as the menu promises
  ergebnis[static_cast<std::size_t>(menu_zeile - 1)]->setText(aus_1252(anzeige));
}

bool Tform1::termDragOver(const QMimeData* daten, const QObject* quelle) const {
  if (!daten || !daten->hasFormat(ergebnis_mime)) return false;
  return std::find(ergebnis.begin(), ergebnis.end(), quelle) != ergebnis.end();
}

bool Tform1::termDragDrop(int zeile, const QMimeData* daten, const QObject* quelle) {
  if (!termDragOver(daten, quelle)) return false;
  const auto* panel = static_cast<const ergebnis_panel*>(quelle);
  QComboBox* feld = term[static_cast<std::size_t>(zeile - 1)];
  const std::string zahl = ablege_text(nach_1252(panel->text()));
  feld->setEditText(feld->currentText() + aus_1252(zahl));
  feld->setFocus();
  feld->lineEdit()->setCursorPosition(static_cast<int>(feld->currentText().size()));
  return true;
}

}  // namespace kalkulixo
