#include "platform/klang_system.h"

#include "platform/ordner.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include <map>

namespace klang {
namespace {

class system_senke : public senke {
 public:
  void piepen() override {
    // Without a widget application there is nothing to beep through.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::beep();
  }

  void abspielen(const std::string& name, double lautstaerke) override {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    const std::optional<std::string> datei = klang_datei(programm_ordner(), name);
    if (!datei) return;
    // Without an output a sound effect would never finish; there is nothing to hear.
    if (QMediaDevices::audioOutputs().isEmpty()) return;

    stoppen();
    // One effect per file, kept for the next time (the trainers play the same sounds
    // again and again). The application owns it, so it ends before the application.
    QPointer<QSoundEffect>& effekt = effekte_[*datei];
    if (!effekt) {
      effekt = new QSoundEffect(app);
      effekt->setSource(QUrl::fromLocalFile(QString::fromStdString(*datei)));
    }
    effekt->setVolume(static_cast<float>(lautstaerke));
    effekt->play();  // starts once the file is loaded; never waited for
  }

  void stoppen() override {
    for (auto& [datei, effekt] : effekte_)
      if (effekt) effekt->stop();
  }

 private:
  std::map<std::string, QPointer<QSoundEffect>> effekte_;
};

}  // namespace

senke& systemklang() {
  static system_senke s;
  return s;
}

void systemklang_einrichten() { senke_setzen(&systemklang()); }

std::optional<std::string> klang_datei(const std::string& ordner, const std::string& name) {
  if (name.empty() || name == "." || name == ".." ||
      name.find_first_of("/\\") != std::string::npos || ordner.empty())
    return std::nullopt;
  const std::string pfad = ordner + "/" + name;
  if (!QFileInfo(QString::fromStdString(pfad)).isFile()) return std::nullopt;
  return pfad;
}

}  // namespace klang
