// Main of every GUI test program: a headless QApplication, then GoogleTest.
#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Qt wants a private runtime folder; without one it falls back to a fixed name in /tmp.
// Make a random one of our own (mode 0700) and remove it again at exit.
std::string eigener_laufzeitordner;

void laufzeitordner_entfernen() {
  if (!eigener_laufzeitordner.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(eigener_laufzeitordner, ec);
  }
}

void laufzeitordner_sichern() {
  const char* vorhanden = std::getenv("XDG_RUNTIME_DIR");
  if (vorhanden && *vorhanden) return;
  const char* tmp = std::getenv("TMPDIR");
  std::string muster = std::string(tmp && *tmp ? tmp : "/tmp") + "/zanvo-test-XXXXXX";
  if (char* ordner = mkdtemp(muster.data())) {
    eigener_laufzeitordner = ordner;
    setenv("XDG_RUNTIME_DIR", ordner, 1);
    std::atexit(laufzeitordner_entfernen);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // gtest_discover_tests runs this binary at build time without the ctest environment,
  // and a QApplication without a display would abort there.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  laufzeitordner_sichern();
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
