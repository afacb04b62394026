/*
 * Checks the wait-cursor guard against Qt's override-cursor stack. Nested guards put one override
 * on the stack between them and count their depth. A return or a throw out of a guarded scope
 * still restores the cursor. A cursor set before the guard comes back once the guard is gone.
 */
#include "platform/gui/sanduhr.h"

#include <QCursor>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Maps "no override" to BlankCursor so the tests can compare shapes without a null check.
Qt::CursorShape zeiger() {
  const QCursor* c = QGuiApplication::overrideCursor();
  return c ? c->shape() : Qt::BlankCursor;  // Blank: no override
}

TEST(Sanduhr, NestedGuardsSetOneOverride) {
  ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
  {
    sanduhr aussen;
    EXPECT_EQ(zeiger(), Qt::WaitCursor);
    {
      sanduhr innen;
      EXPECT_EQ(sanduhr::tiefe(), 2);
      // Only one cursor lies on Qt's stack: taking it off leaves none.
      QGuiApplication::restoreOverrideCursor();
      EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
      // Puts the override back so the stack is as the outer guard left it when that guard ends.
      QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    EXPECT_EQ(zeiger(), Qt::WaitCursor);  // the inner guard does not restore
  }
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(sanduhr::tiefe(), 0);
}

TEST(Sanduhr, EarlyExitsRestoreTheCursor) {
  auto befehl = [](bool frueh) {
    sanduhr s;
    if (frueh) return 1;
    throw std::runtime_error("abgebrochen");
  };
  EXPECT_EQ(befehl(true), 1);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_THROW(befehl(false), std::runtime_error);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(Sanduhr, KeepsACursorSetBeforeIt) {
  QGuiApplication::setOverrideCursor(Qt::CrossCursor);
  {
    sanduhr s;
    EXPECT_EQ(zeiger(), Qt::WaitCursor);
  }
  EXPECT_EQ(zeiger(), Qt::CrossCursor);
  QGuiApplication::restoreOverrideCursor();
}

}  // namespace
