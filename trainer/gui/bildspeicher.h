#pragma once
// The pictures the runs put on the lanes: the brick row and the side brick laid on the
// floor after a wrong answer, and three pictures combined with the pile (by AND, so they
// stand on white). The store is never shown; it only holds the pictures, in the lanes'
// format. Each edition brings its own set (its pictures and sizes).
#include <QImage>
#include <QSize>
#include <QString>

namespace trainer {

// Makes the trainer's compiled-in pictures (":/trainer/...") available; every window
// that uses them calls it before loading one.
void bilder_einbinden();

struct bild_eintrag {
  QString pfad;   // a Qt resource (":/...") or a file
  QSize groesse;  // the size the runs expect; a picture of another size is scaled
};

struct bildsatz {
  bild_eintrag ziegelreihe;  // Image1: the brick row, as wide as a lane
  bild_eintrag ziegelstein;  // Image2: the side brick, as wide as a side strip
  bild_eintrag bild_1;       // Image3: the first picture on the pile
  bild_eintrag bild_2;       // Image5: the second
  bild_eintrag bild_3;       // Image4: the third
};

// The trainer's set: bricks 286 x 41 and 65 x 41, pictures 97 x 105, 113 x 120 and
// 92 x 87, compiled in.
bildsatz bildsatz_kfx();

class bildspeicher {
 public:
  // Loads the set in Format_RGB32 at 96 dpi. A picture that cannot be read becomes a
  // white one of its size: the lanes then only miss that picture.
  explicit bildspeicher(const bildsatz& satz = bildsatz_kfx());

  QImage Image1;  // brick row
  QImage Image2;  // side brick
  QImage Image3;  // first picture
  QImage Image5;  // second picture
  QImage Image4;  // third picture
};

}  // namespace trainer

namespace kfx {
using TForm12 = trainer::bildspeicher;
}  // namespace kfx
