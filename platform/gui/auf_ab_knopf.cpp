/*
 * Two arrow buttons fill the widget's upper and lower halves. Their clicks go through klicken,
 * which steps the position, clamps it into the range and emits geklickt.
 */
#include "platform/gui/auf_ab_knopf.h"

#include <QToolButton>

#include <algorithm>

auf_ab_knopf::auf_ab_knopf(QWidget* eltern) : QWidget(eltern) {
  auto pfeil = [this](Qt::ArrowType richtung) {
    auto* k = new QToolButton(this);
    k->setArrowType(richtung);
    k->setFocusPolicy(Qt::NoFocus);
    // While an arrow is held, each repeated clicked signal is one more step.
    k->setAutoRepeat(true);
    return k;
  };
  hoch_ = pfeil(Qt::UpArrow);
  runter_ = pfeil(Qt::DownArrow);
  connect(hoch_, &QToolButton::clicked, this, [this] { klicken(true); });
  connect(runter_, &QToolButton::clicked, this, [this] { klicken(false); });
  setFocusPolicy(Qt::NoFocus);
}

void auf_ab_knopf::bereich_setzen(int minimum, int maximum) {
  minimum_ = minimum;
  // An inverted range collapses to its minimum, and the present position is clamped into the new
  // range.
  maximum_ = std::max(minimum, maximum);
  position_setzen(position_);
}

void auf_ab_knopf::position_setzen(int position) {
  position_ = std::clamp(position, minimum_, maximum_);
}

void auf_ab_knopf::klicken(bool hoch) {
  // In 64 bits, so a large step cannot overflow before the clamp.
  const long long neu = static_cast<long long>(position_) + (hoch ? schritt_ : -schritt_);
  position_ = static_cast<int>(std::clamp<long long>(neu, minimum_, maximum_));
  emit geklickt();
}

void auf_ab_knopf::resizeEvent(QResizeEvent*) {
  // With a height of 21, the upper arrow gets 10 pixels and the lower arrow gets 11.
  const int oben = height() / 2;
  hoch_->setGeometry(0, 0, width(), oben);
  runter_->setGeometry(0, oben, width(), height() - oben);
}
