#include "platform/klang_system.h"

#include <QApplication>

namespace klang {
namespace {

class system_senke : public senke {
 public:
  void piepen() override {
    // Without a widget application there is nothing to beep through.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::beep();
  }
  void abspielen(const std::string&, double) override {}
  void stoppen() override {}
};

}  // namespace

senke& systemklang() {
  static system_senke s;
  return s;
}

void systemklang_einrichten() { senke_setzen(&systemklang()); }

}  // namespace klang
