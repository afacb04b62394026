#pragma once
// "Grafik beschriften": the up to four lines of a text element and the font of its text.
// It edits the shared buffer `textzeilen_eingabe` and the font fields of
// `textelement_vorgaben`; the memo is filled from the buffer at every activation.
#include "geometry/dialogs/wertdialog_rahmen.h"

#include <QString>

#include <vector>

class QPlainTextEdit;

namespace zirko {

class Tform6 : public wertdialog {
 public:
  explicit Tform6(QWidget* hauptfenster = nullptr);

  void aktiv();        // buffer into the memo, empty lines skipped
  void uebernehmen();  // "O&K": the first four shown lines into the buffer, then close
  void abbruch();
  void loesch_knopfClick();
  void schriftart();

  // The memo's lines as it shows them: a long line wrapped at the memo's width counts
  // as several.
  std::vector<QString> angezeigte_zeilen() const;

  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* loesch_knopf = nullptr;
  QPushButton* font_knopf = nullptr;

  form_aktivierung& aktivierung() const { return *aktivierung_; }

 private:
  form_aktivierung* aktivierung_ = nullptr;
};

}  // namespace zirko
