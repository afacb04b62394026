#include "platform/gui/klang_system.h"

#include "platform/kern/ordner.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include <QDir>
#include <QRegularExpression>

#include <cstdio>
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
    if (!tonausgabe_vorhanden() || QMediaDevices::audioOutputs().isEmpty()) return;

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

void systemklang_einrichten() {
  senke_setzen(&systemklang());
  tonausgabe_vorhanden();
}

bool alsa_wiedergabe_vorhanden(const std::string& geraete_ordner) {
  static const QRegularExpression wiedergabe("^pcmC\\d+D\\d+p$");
  const QStringList namen =
      QDir(QString::fromStdString(geraete_ordner)).entryList(QDir::System | QDir::Files);
  for (const QString& name : namen)
    if (wiedergabe.match(name).hasMatch()) return true;
  return false;
}

namespace {
void nachricht_verschlucken(QtMsgType, const QMessageLogContext&, const QString&) {}
}  // namespace

bool tonausgabe_vorhanden() {
  static const bool vorhanden = [] {
    bool qt_ausgabe = false;
    if (QCoreApplication::instance()) {
      // Without a sound server the multimedia layer prints its failed connection; the
      // one line below says what matters to the user.
      const QtMessageHandler vorher = qInstallMessageHandler(nachricht_verschlucken);
      qt_ausgabe = !QMediaDevices::audioOutputs().isEmpty();
      qInstallMessageHandler(vorher);
    }
    const bool ja = qt_ausgabe || alsa_wiedergabe_vorhanden("/dev/snd");
    if (!ja)
      std::fputs("Keine Tonausgabe gefunden: Kl\xC3\xA4nge und Sprache bleiben stumm.\n", stderr);
    return ja;
  }();
  return vorhanden;
}

std::optional<std::string> klang_datei(const std::string& ordner, const std::string& name) {
  if (name.empty() || name == "." || name == ".." ||
      name.find_first_of("/\\") != std::string::npos || ordner.empty())
    return std::nullopt;
  const std::string pfad = ordner + "/" + name;
  if (!QFileInfo(QString::fromStdString(pfad)).isFile()) return std::nullopt;
  return pfad;
}

}  // namespace klang
