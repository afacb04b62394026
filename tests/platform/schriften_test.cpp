/*
 * Checks that after the font setup, asking Qt for a common Windows face gives the first of its
 * listed substitutes that this machine has installed. The monospaced faces must also resolve to a
 * fixed-pitch font. Calling the setup a second time must not change the result.
 */
#include "platform/gui/schriften.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

struct Fall {
  const char* windows;
  QStringList erlaubt;  // the stand-ins in the order they are preferred
  bool feste_breite;
};

TEST(Schriften, WindowsFacesResolveToInstalledStandIns) {
  schriften_einrichten();
  schriften_einrichten();  // a second call changes nothing
  const Fall faelle[] = {
      {"Arial", {"Liberation Sans"}, false},
      {"MS Sans Serif", {"DejaVu Sans", "Liberation Sans"}, false},
      {"Tahoma", {"DejaVu Sans", "Liberation Sans"}, false},
      {"Lucida Console", {"Liberation Mono", "DejaVu Sans Mono"}, true},
      {"Courier New", {"Liberation Mono", "DejaVu Sans Mono"}, true},
      {"Times New Roman", {"Liberation Serif", "DejaVu Serif"}, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.windows);
    QString bevorzugt;  // the first stand-in this machine has
    for (const QString& s : f.erlaubt) {
      if (QFontDatabase::hasFamily(s)) {
        bevorzugt = s;
        break;
      }
    }
    // Fails the case, rather than passing with nothing checked, when none of the listed
    // substitutes is installed here.
    ASSERT_FALSE(bevorzugt.isEmpty()) << "no stand-in installed";
    // QFontInfo reports the family Qt actually matched, not the one requested.
    const QFontInfo info(QFont(QString::fromLatin1(f.windows), 10));
    EXPECT_EQ(info.family().toStdString(), bevorzugt.toStdString());
    if (f.feste_breite) {
      EXPECT_TRUE(info.fixedPitch());
    }
  }
}

}  // namespace
