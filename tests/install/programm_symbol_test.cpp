// A program's window icon holds its menu icon at every menu size, so that a task bar at
// any scale shows a sharp picture (a theme without the program's icon leaves the
// program's own pictures).
#include "platform/gui/programm_symbol.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

namespace {

TEST(ProgrammSymbol, IsTheMenuIconAtEverySize) {
  for (const char* programm : {"zirko", "kfx", "kfxminis", "kalkulixo"}) {
    SCOPED_TRACE(programm);
    const QString name = QStringLiteral("de.zanvo.") + QLatin1String(programm);
    const QIcon symbol = programm_symbol(name.toLatin1().constData());
    ASSERT_FALSE(symbol.isNull());
    for (const int groesse : {16, 24, 32, 48, 64, 128, 256}) {
      const QImage menue = QImage(QStringLiteral(ZANVO_ASSETS "/menue/%1/%2.png")
                                      .arg(groesse)
                                      .arg(name))
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
      const QImage bild =
          symbol.pixmap(groesse, groesse).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
      EXPECT_EQ(bild, menue) << groesse;
    }
  }
}

}  // namespace
