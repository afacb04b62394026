#pragma once
// "Dynamische Berechnungen" (`Tform40`): made at start and never shown (its menu item and
// tool button stay disabled). Its four term fields `s_term_1` to `s_term_4` carry the
// program's four term histories as their item lists: the lists of `term_historien()`
// (geometry/files/termhistorie.h) are their home, the combo boxes show them through a
// model, so reading and writing "zirko.pti" at start and exit keeps working on the same
// lists.
#include <QAbstractListModel>
#include <QDialog>

#include <array>
#include <functional>

#include "geometry/files/termhistorie.h"

class QComboBox;

namespace zirko {

// One history list as the items of a combo box. The list stays where it lives; the model
// only shows it and hears when it has grown.
class term_historie_modell : public QAbstractListModel {
  Q_OBJECT

 public:
  term_historie_modell(term_liste& liste, QObject* eltern = nullptr);

  int rowCount(const QModelIndex& eltern = {}) const override;
  QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
  // The list changed behind the model's back (read from a file).
  void neu_lesen();

 private:
  term_liste& liste_;
};

// What the window asks of the main window; the hook may stay empty.
struct dynamische_berechnungen_wirt {
  std::function<void()> verschoben;  // the window was moved (its offset row)
};

class Tform40 : public QDialog {
  Q_OBJECT

 public:
  explicit Tform40(QWidget* hauptfenster = nullptr, term_listen& listen = term_historien());
  ~Tform40() override;

  static constexpr int term_laenge = 200;
  std::array<QComboBox*, 4> s_term{};  // s_term_1 .. s_term_4

  // Shows the lists anew (after they were read).
  void terme_anzeigen();

  void wirt_setzen(dynamische_berechnungen_wirt wirt) { wirt_ = std::move(wirt); }

 protected:
  void moveEvent(QMoveEvent* e) override;

 private:
  std::array<term_historie_modell*, 4> modelle_{};
  dynamische_berechnungen_wirt wirt_;
};

}  // namespace zirko
