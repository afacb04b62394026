/*
 * Loads an edition's bricks and pile pictures, from Qt resources or files, into Format_RGB32
 * images at 96 dpi. The constructor first registers the compiled-in resources, then loads each
 * entry of the set into its image.
 */
#include "trainer/gui/bildspeicher.h"

#include <QPainter>

// Outside any namespace, as Qt's resource initialiser must be.
static void trainer_bilder_laden() { Q_INIT_RESOURCE(trainer_bilder); }

namespace trainer {
namespace {

constexpr int punkte_je_meter = 3780;  // 96 dpi, as the lanes

QImage laden(const bild_eintrag& eintrag) {
  QImage bild(eintrag.pfad);
  // An unreadable picture becomes white of the expected size, so copying it or combining it by AND
  // leaves the lanes white.
  if (bild.isNull()) {
    bild = QImage(eintrag.groesse, QImage::Format_RGB32);
    bild.fill(Qt::white);
  } else {
    // A picture with transparent parts stands on white, as the lanes do.
    if (bild.hasAlphaChannel()) {
      // Painting onto a white image first makes the transparent parts come out white after the
      // RGB32 conversion.
      QImage weiss(bild.size(), QImage::Format_ARGB32_Premultiplied);
      weiss.fill(Qt::white);
      QPainter p(&weiss);
      p.drawImage(0, 0, bild);
      p.end();
      bild = weiss;
    }
    bild = bild.convertToFormat(QImage::Format_RGB32);
    // An empty expected size keeps the picture's own size; for example, a 572 x 82 brick row
    // becomes 286 x 41.
    if (bild.size() != eintrag.groesse && !eintrag.groesse.isEmpty())
      bild = bild.scaled(eintrag.groesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  bild.setDotsPerMeterX(punkte_je_meter);
  bild.setDotsPerMeterY(punkte_je_meter);
  return bild;
}

}  // namespace

bildsatz bildsatz_kfx() {
  return {
      {":/trainer/ziegelreihe.png", {286, 41}},
      {":/trainer/ziegel_seite.png", {65, 41}},
      {":/trainer/bahnbild_1.png", {97, 105}},
      {":/trainer/bahnbild_2.png", {113, 120}},
      {":/trainer/bahnbild_3.png", {92, 87}},
  };
}

void bilder_einbinden() { trainer_bilder_laden(); }

bildspeicher::bildspeicher(const bildsatz& satz) {
  bilder_einbinden();
  Image1 = laden(satz.ziegelreihe);
  Image2 = laden(satz.ziegelstein);
  // Image5 takes bild_2 and Image4 takes bild_3, as the header pairs them.
  Image3 = laden(satz.bild_1);
  Image5 = laden(satz.bild_2);
  Image4 = laden(satz.bild_3);
}

}  // namespace trainer
