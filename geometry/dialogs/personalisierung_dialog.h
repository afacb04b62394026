#pragma once
// The personalisation dialog "Personalisierung" (`TForm97`): two notes about the program's
// user (a class, a school) that the main window shows in its title, the settings file
// keeps and the splash window shows at the next start. Modal; a tool window on top.
#include <QDialog>

class QFrame;
class dialog_verhalten;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zirko {

class TForm97 : public QDialog {
 public:
  static constexpr int klientbreite = 268;
  static constexpr int klienthoehe = 144;
  // Characters a note may get by typing or pasting.
  static constexpr int hinweis_laenge = 40;

  // `hauptfenster`: the parent, whose title shows the notes.
  explicit TForm97(QWidget* hauptfenster = nullptr);

  // Show handler: the caption, the fields from the two notes of the settings.
  void FormShow();
  // "O&K": stores both notes, the title suffix and the main window's title; closes.
  void ok_knopfClick();
  // "&E": closes without storing.
  void schliessen();

  QFrame* rahmen = nullptr;
  QLabel* name_label = nullptr;
  QLabel* hinweis_label = nullptr;
  QLineEdit* name_1 = nullptr;
  QLineEdit* name_2 = nullptr;
  QPushButton* ok_knopf = nullptr;
  QPushButton* abbruch_knopf = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  // Keys, typed-length limits and focus colours, as in the program's other dialogs.
  dialog_verhalten* verhalten_ = nullptr;
  QWidget* hauptfenster_;
};

}  // namespace zirko
