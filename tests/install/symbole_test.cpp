// The icon of a program's menu entry is its window icon: at the window icon's own size the
// two pictures agree pixel for pixel, and every menu size holds a square picture of its size.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

namespace {

const QString assets = QStringLiteral(ZANVO_ASSETS);

TEST(MenuIcons, AreTheWindowIconAtEverySize) {
  struct fall {
    const char* programm;
    const char* fenster_symbol;  // as the main window sets it (a resource from assets/)
    int groesse;
  };
  const fall faelle[] = {{"zirko", "zirko/zirko_symbol.png", 32},
                         {"kfx", "kfx/quizzano.png", 48},
                         {"kfxminis", "kfxminis/symbol.png", 32},
                         {"kalkulixo", "kalkulixo/kalkulixo.png", 32}};
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.programm);
    const QString name = QStringLiteral("/de.zanvo.%1.png").arg(QLatin1String(f.programm));
    const QImage fenster =
        QImage(assets + "/" + f.fenster_symbol).convertToFormat(QImage::Format_ARGB32);
    const QImage menue = QImage(assets + "/menue/" + QString::number(f.groesse) + name)
                             .convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(fenster.isNull());
    EXPECT_EQ(menue, fenster);
    for (const int groesse : {16, 24, 32, 48, 64, 128, 256}) {
      const QImage bild(assets + "/menue/" + QString::number(groesse) + name);
      EXPECT_EQ(bild.size(), QSize(groesse, groesse)) << groesse;
      EXPECT_TRUE(bild.hasAlphaChannel()) << groesse;
    }
  }
}

}  // namespace
