#pragma once
// "Punktattribute": the marker style and the automatic-colour flag of one point kind, or
// of all five at once (kind 999). It reads and writes only the kind records of the
// settings state, never an object, and never redraws. The kind is taken from
// `dialog_objektart` when the dialog is shown and kept for that showing: later changes of
// `dialog_objektart` do not redirect what it writes.
//
// Used modelessly for the defaults of new points and modally for one point (the caller
// lends the point's style to the kind record around the modal run).
#include <QDialog>

#include <cstdint>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class dialog_verhalten;
class form_aktivierung;

namespace zirko {

class TForm3 : public QDialog {
 public:
  explicit TForm3(QWidget* hauptfenster = nullptr);

  // Handlers.
  void FormShow();     // working copy and texts for `dialog_objektart`
  void aktiv();        // working copy into the controls
  void inaktiv();      // controls into the working copy
  void uebernehmen();  // "&U": controls into the kind record(s)
  void ok_knopfClick();
  void abbruch();
  // Shown already and asked for another kind: the first showing's unsaved choices go,
  // the show step runs again for the kind now in `dialog_objektart`.
  void erneut_zeigen();

  // The kind this showing writes (0 before the first showing).
  std::int32_t art() const { return art_; }

  std::int32_t arbeits_stil = 0;
  bool arbeits_autofarbe = false;

  QListWidget* ListBox1 = nullptr;
  QSpinBox* s_pform = nullptr;
  QLabel* Label1 = nullptr;
  QCheckBox* voll_schalter = nullptr;
  QCheckBox* auto_knopf = nullptr;
  QPushButton* ok_knopf = nullptr;
  QPushButton* ueber_knopf = nullptr;
  QPushButton* abbruch_knopf = nullptr;

  dialog_verhalten& verhalten() const { return *verhalten_; }
  form_aktivierung& aktivierung() const { return *aktivierung_; }

 protected:
  void showEvent(QShowEvent* ereignis) override;

 private:
  std::int32_t code_aus_controls() const;

  dialog_verhalten* verhalten_ = nullptr;
  form_aktivierung* aktivierung_ = nullptr;
  std::int32_t art_ = 0;
};

}  // namespace zirko
