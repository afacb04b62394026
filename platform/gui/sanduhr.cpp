/*
 * A count shared by all guards in the process lets only the outermost guard, and only under a GUI
 * application, set the one override cursor.
 */
#include "platform/gui/sanduhr.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

int offene_sanduhren = 0;

}  // namespace

sanduhr::sanduhr() {
  // The count rises even without a GUI application, so tiefe counts every live guard while
  // gesetzt_ stays false.
  if (offene_sanduhren++ == 0 && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    gesetzt_ = true;
  }
}

sanduhr::~sanduhr() {
  --offene_sanduhren;
  if (gesetzt_) QGuiApplication::restoreOverrideCursor();
}

int sanduhr::tiefe() { return offene_sanduhren; }
