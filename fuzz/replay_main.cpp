// Stands in for libFuzzer in the normal build: feeds every file named on the command
// line, or found in a named folder, to the fuzz target once. A finding aborts; a run
// that found no input at all fails too, so a misplaced corpus cannot pass silently.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse);

namespace {

bool einspielen(const std::filesystem::path& datei) {
  std::ifstream ein(datei, std::ios::binary);
  if (!ein) {
    std::fprintf(stderr, "cannot read %s\n", datei.c_str());
    return false;
  }
  const std::string inhalt{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(inhalt.data()), inhalt.size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> dateien;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path pfad(argv[i]);
    std::error_code fehler;
    if (std::filesystem::is_directory(pfad, fehler)) {
      for (const auto& eintrag : std::filesystem::directory_iterator(pfad, fehler))
        if (eintrag.is_regular_file()) dateien.push_back(eintrag.path());
    } else {
      dateien.push_back(pfad);
    }
  }
  std::sort(dateien.begin(), dateien.end());
  int gelesen = 0;
  for (const auto& datei : dateien)
    if (einspielen(datei)) ++gelesen;
  std::printf("replayed %d inputs\n", gelesen);
  return gelesen > 0 && gelesen == static_cast<int>(dateien.size()) ? 0 : 1;
}
