#pragma once
// Controls placed by pixel that follow their window's size as the forms' anchors say: a
// control anchored left and right widens with the window, one anchored right alone moves
// with the window's right edge, and the same for top and bottom; one anchored neither way
// (the forms' default is left and top) keeps its place. A window made smaller than designed
// (a small screen) moves and shrinks its controls the same way.
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <vector>

namespace anker {
inline constexpr unsigned links = 1;
inline constexpr unsigned oben = 2;
inline constexpr unsigned rechts = 4;
inline constexpr unsigned unten = 8;
inline constexpr unsigned alle = links | oben | rechts | unten;
}  // namespace anker

class anker_satz {
 public:
  // The client size the controls' places were designed for.
  explicit anker_satz(QSize entwurf = {}) : entwurf_(entwurf) {}

  // `w` takes its present place and size as designed, with the anchors `seiten`.
  void setzen(QWidget* w, unsigned seiten);
  // Places every control for the client size `jetzt`.
  void anwenden(QSize jetzt) const;
  // Where `w` lies for the client size `jetzt` (its design place when it has no anchors here).
  QRect ort(const QWidget* w, QSize jetzt) const;

 private:
  struct eintrag {
    QPointer<QWidget> w;
    QRect entwurf;
    unsigned seiten;
  };
  QSize entwurf_;
  std::vector<eintrag> liste_;
};
