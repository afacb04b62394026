// Qt's own dialog texts in German, and a program that runs on without the translation.
#include "platform/kern/qt_deutsch.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

namespace {

// The texts Qt's standard buttons take (file, print and message dialogs alike).
QString knopftext(const char* text) {
  return QCoreApplication::translate("QPlatformTheme", text).remove(u'&');
}

TEST(QtDeutsch, MissingFileLeavesEnglishWithOneLine) {
  QTemporaryDir leer;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(qt_dialoge_deutsch(leer.path().toStdString()));
  const std::string meldung = testing::internal::GetCapturedStderr();
  EXPECT_NE(meldung.find("qtbase_de"), std::string::npos) << meldung;
  EXPECT_EQ(meldung.find('\n'), meldung.size() - 1) << meldung;
  EXPECT_EQ(knopftext("Cancel"), "Cancel");
}

// Whatever the locale says: the test runs in the C locale.
TEST(QtDeutsch, StandardButtonsSpeakGerman) {
  testing::internal::CaptureStderr();
  ASSERT_TRUE(qt_dialoge_deutsch());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(knopftext("Save"), "Speichern");
  EXPECT_EQ(knopftext("Cancel"), "Abbrechen");
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Suchen in:");
}

}  // namespace
