#pragma once
// A small up-down control: two arrow buttons stacked in a narrow column beside a field,
// with a whole-number position kept within its range. Unlike QSpinBox it owns no text:
// the form shows the position in a field of its own and may hold any text there, also
// one outside the range, until it decides what to take over.
//
// A click on an arrow moves the position by the step, stopping at the ends, and then
// reports `geklickt` (also at an end, where the position stays). Holding an arrow
// repeats. The arrows never take the focus, so keys stay with the field.
#include <QWidget>

class QToolButton;

class auf_ab_knopf : public QWidget {
  Q_OBJECT

 public:
  explicit auf_ab_knopf(QWidget* eltern = nullptr);

  void bereich_setzen(int minimum, int maximum);
  int minimum() const { return minimum_; }
  int maximum() const { return maximum_; }
  void schritt_setzen(int schritt) { schritt_ = schritt; }

  // Clamped to the range; reports nothing.
  void position_setzen(int position);
  int position() const { return position_; }

  // As a click on the upper (`hoch`) or the lower arrow.
  void klicken(bool hoch);

  QToolButton* hoch_pfeil() const { return hoch_; }
  QToolButton* runter_pfeil() const { return runter_; }

 signals:
  void geklickt();

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  QToolButton* hoch_ = nullptr;
  QToolButton* runter_ = nullptr;
  int minimum_ = 0;
  int maximum_ = 100;
  int schritt_ = 1;
  int position_ = 0;
};
