#pragma once
// The lanes of the four players. A lane is a white picture down which the task falls and
// on whose floor brick rows pile up; beside it runs a narrow side strip. The pictures
// (`bahnsatz`) belong to the run and keep their contents between turns; the main window
// shows one lane and its strip at a time in two paint boxes (`bahn_anzeige`).
//
// Players are numbered 1..4 as in the run. A number outside 1..4 means player 1 for
// showing and drawing, and all four players for clearing.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

#include <array>
#include <string>

namespace trainer {

inline constexpr int bahn_anzahl = 4;

// The sizes and places of one edition.
struct bahn_ausgabe {
  QSize bahn;
  QSize streifen;
  QPoint bahn_ort;      // PaintBox1 in the main window
  QPoint streifen_ort;  // PaintBox2
};
// 286 x 469 and 65 x 469 at (120, 8) and (405, 8).
bahn_ausgabe bahn_ausgabe_kfx();

class bahnsatz {
 public:
  // Four lanes and four strips in Format_RGB32 at 96 dpi, white.
  bahnsatz(QSize bahn, QSize streifen);
  explicit bahnsatz(const bahn_ausgabe& ausgabe) : bahnsatz(ausgabe.bahn, ausgabe.streifen) {}

  // 1..4; anything else counts as 1.
  static int nummer(int n) { return n >= 1 && n <= bahn_anzahl ? n : 1; }

  QImage& bahn(int n) { return bahnen_[nummer(n) - 1]; }
  const QImage& bahn(int n) const { return bahnen_[nummer(n) - 1]; }
  QImage& streifen(int n) { return streifen_[nummer(n) - 1]; }
  const QImage& streifen(int n) const { return streifen_[nummer(n) - 1]; }

  // The height of a lane: where the floors start (`bahnhoehe`).
  int bahnhoehe() const { return bahnen_[0].height(); }

  // Fills lane n and strip n white from the top down to y (the rows 0 .. y-1); any other
  // n does so on all four lanes and strips. y is clamped to 0 .. the height.
  void bahn_loeschen(int n, int y);

  // Writes `text` (Windows-1252) on lane n with its text cell's top-left corner at
  // `oben_links` (not the baseline), in the font family (a Windows name such as
  // "Tahoma", through the suite's font table), point size (at 96 dpi) and colour.
  void text_zeichnen(int n, QPoint oben_links, const std::string& text, const QString& familie,
                     int punkte, const QColor& farbe);

  // Plain copies of the brick row onto lane n and the side brick onto strip n, both
  // with their top-left corner at (0, boden).
  void ziegel_legen(int n, const QImage& reihe, const QImage& stein, int boden);

  // Combines `bild` with lane n by a bitwise AND, its top-left corner at `ort`: the
  // picture's white parts leave the lane as it is.
  void bild_verknuepfen(int n, const QImage& bild, QPoint ort);

 private:
  std::array<QImage, bahn_anzahl> bahnen_;
  std::array<QImage, bahn_anzahl> streifen_;
};

// A paint box: shows one picture of the set, white where there is none.
class bahn_feld : public QWidget {
  Q_OBJECT

 public:
  explicit bahn_feld(QWidget* eltern);

  // What the next paint shows.
  void bild_setzen(const QImage* bild) { bild_ = bild; }
  // Where a picture larger than the box (a window made smaller for a small screen) goes once
  // it is made smaller to fit the box whole: at its left or its right edge.
  void ausrichtung_setzen(Qt::Alignment a) { ausrichtung_ = a; }
  // The picture the last paint showed (nullptr before the first paint); for tests.
  const QImage* gezeigt() const { return gezeigt_; }

 protected:
  void paintEvent(QPaintEvent* ereignis) override;

 private:
  const QImage* bild_ = nullptr;
  const QImage* gezeigt_ = nullptr;
  Qt::Alignment ausrichtung_ = Qt::AlignLeft;
};

// The two paint boxes of the main window and which lane they show.
class bahn_anzeige {
 public:
  // The boxes become children of `hauptfenster` at the edition's places, sized as the
  // lanes; `satz` must outlive them.
  bahn_anzeige(QWidget* hauptfenster, const bahnsatz& satz, const bahn_ausgabe& ausgabe);

  // Paints lane n into PaintBox1 and strip n into PaintBox2 at once (n outside 1..4
  // counts as 1). Every other paint, such as the window system's after an overlap,
  // shows player 1: the run shows the current player at every tick anyway.
  void bahn_zeigen(int n);

  bahn_feld* PaintBox1 = nullptr;
  bahn_feld* PaintBox2 = nullptr;

 private:
  void ruhe();

  const bahnsatz& satz_;
};

}  // namespace trainer
