#include "platform/gui/klang_system.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <cstring>

namespace {

void datei_anlegen(const QString& pfad) {
  QFile f(pfad);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("RIFF");
}

TEST(KlangSystem, SoundsComeFromTheProgramFolderOnly) {
  QTemporaryDir programm, arbeit;
  ASSERT_TRUE(programm.isValid() && arbeit.isValid());
  datei_anlegen(programm.filePath("chord.wav"));
  datei_anlegen(arbeit.filePath("fremd.wav"));
  QDir(programm.path()).mkdir("unter");
  datei_anlegen(programm.filePath("unter/tief.wav"));
  const std::string ordner = programm.path().toStdString();

  EXPECT_EQ(klang::klang_datei(ordner, "chord.wav"), ordner + "/chord.wav");
  // A file beside the working directory is never taken, whatever the name says.
  const QString alt = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(arbeit.path()));
  EXPECT_EQ(klang::klang_datei(ordner, "fremd.wav"), std::nullopt);
  QDir::setCurrent(alt);
  // Only bare names: no way out of the folder, no subfolder, no folder as a sound.
  for (const char* name : {"", ".", "..", "../chord.wav", "unter/tief.wav", "unter\\tief.wav",
                           "unter", "/etc/passwd", "fehlt.wav"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(klang::klang_datei(ordner, name), std::nullopt);
  }
  EXPECT_EQ(klang::klang_datei("", "chord.wav"), std::nullopt);
}

// Playback devices are the ALSA nodes ending in "p"; capture and control nodes are not.
TEST(KlangSystem, AlsaPlaybackDevicesByTheirNodes) {
  QTemporaryDir ohne, mit, fremd;
  ASSERT_TRUE(ohne.isValid() && mit.isValid() && fremd.isValid());
  for (const char* name : {"controlC0", "pcmC0D0c", "timer", "seq"})
    datei_anlegen(ohne.filePath(name));
  datei_anlegen(mit.filePath("controlC1"));
  datei_anlegen(mit.filePath("pcmC1D3p"));
  datei_anlegen(fremd.filePath("xpcmC0D0p"));
  EXPECT_FALSE(klang::alsa_wiedergabe_vorhanden(ohne.path().toStdString()));
  EXPECT_TRUE(klang::alsa_wiedergabe_vorhanden(mit.path().toStdString()));
  EXPECT_FALSE(klang::alsa_wiedergabe_vorhanden(fremd.path().toStdString()));
  EXPECT_FALSE(klang::alsa_wiedergabe_vorhanden(ohne.path().toStdString() + "/fehlt"));
}

TEST(KlangSystem, ChordLiesInTheProgramFolderAs16BitPcm) {
  const auto pfad = klang::klang_datei(ZANVO_PROGRAMMORDNER, "chord.wav");
  ASSERT_TRUE(pfad.has_value());
  QFile f(QString::fromStdString(*pfad));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray kopf = f.read(44);
  ASSERT_EQ(kopf.size(), 44);
  EXPECT_EQ(kopf.mid(0, 4), "RIFF");
  EXPECT_EQ(kopf.mid(8, 8), "WAVEfmt ");
  auto wort = [&](int stelle) {
    return static_cast<unsigned char>(kopf[stelle]) | static_cast<unsigned char>(kopf[stelle + 1]) << 8;
  };
  EXPECT_EQ(wort(20), 1);   // PCM
  EXPECT_EQ(wort(34), 16);  // bits per sample

  // Qt Multimedia decodes it (this needs no audio device).
  QSoundEffect effekt;
  QSignalSpy status(&effekt, &QSoundEffect::statusChanged);
  effekt.setSource(QUrl::fromLocalFile(QString::fromStdString(*pfad)));
  while (effekt.status() == QSoundEffect::Loading || effekt.status() == QSoundEffect::Null)
    ASSERT_TRUE(status.wait(5000));
  EXPECT_EQ(effekt.status(), QSoundEffect::Ready);
}

TEST(KlangSystem, ProductionSinkReturnsAtOnceWithoutADevice) {
  // Headless there is no audio output: playing must neither block nor fail.
  klang::systemklang_einrichten();
  klang::abspielen("chord.wav", 0.5);
  klang::abspielen("fehlt.wav", 1.0);
  klang::stoppen();
  klang::senke_setzen(nullptr);
}

}  // namespace
