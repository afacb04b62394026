#include "bench/maschine.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int laeufe = 5;
constexpr int faeden = 4;

std::string prozessor_modell() {
  std::ifstream ein("/proc/cpuinfo");
  std::string zeile;
  while (std::getline(ein, zeile)) {
    if (zeile.rfind("model name", 0) != 0) continue;
    const std::size_t doppelpunkt = zeile.find(':');
    if (doppelpunkt == std::string::npos) break;
    std::size_t anfang = zeile.find_first_not_of(" \t", doppelpunkt + 1);
    return anfang == std::string::npos ? std::string() : zeile.substr(anfang);
  }
  return "unbekannt";
}

// Far above the last-level cache, so that the copy runs from and to memory: twice what the
// system reports, between 256 and 512 MiB (virtual machines often report the cache of the
// whole package, or nothing; a single core never sees more than a fraction of it).
std::size_t puffer_groesse() {
  const long cache = sysconf(_SC_LEVEL3_CACHE_SIZE);
  const std::size_t doppelt = cache > 0 ? std::size_t(cache) * 2 : 0;
  return std::clamp(doppelt, std::size_t{256} << 20, std::size_t{512} << 20);
}

// Runs aufgabe(faden, anfang, ende) over `anzahl` equal slices of [0, bytes) on as many
// threads and returns the wall time in seconds; slice 0 runs on the calling thread.
template <typename Aufgabe>
double parallel_messen(std::size_t bytes, int anzahl, Aufgabe aufgabe) {
  const std::size_t stueck = bytes / std::size_t(anzahl);
  std::vector<std::thread> andere;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 1; i < anzahl; ++i) {
    const std::size_t anfang = stueck * std::size_t(i);
    const std::size_t ende = i + 1 == anzahl ? bytes : anfang + stueck;
    andere.emplace_back([=] { aufgabe(i, anfang, ende); });
  }
  aufgabe(0, 0, anzahl == 1 ? bytes : stueck);
  for (std::thread& t : andere) t.join();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Buffers whose pages are touched before any timing, so that no run pays for first faults.
std::unique_ptr<unsigned char[]> beruehrter_puffer(std::size_t bytes, int wert) {
  std::unique_ptr<unsigned char[]> puffer(new unsigned char[bytes]);
  std::memset(puffer.get(), wert, bytes);
  return puffer;
}

double kopieren_gb_s(const unsigned char* quelle, unsigned char* ziel, std::size_t bytes,
                     int anzahl) {
  double beste = 0;
  for (int lauf = 0; lauf < laeufe; ++lauf) {
    const double sekunden = parallel_messen(bytes, anzahl, [&](int, std::size_t a, std::size_t e) {
      std::memcpy(ziel + a, quelle + a, e - a);
    });
    benchmark::DoNotOptimize(ziel);
    benchmark::ClobberMemory();
    if (lauf == 0 || sekunden < beste) beste = sekunden;
  }
  return double(bytes) / beste * 1e-9;
}

std::string gb_s_text(double gb_s, std::size_t bytes) {
  char text[96];
  std::snprintf(text, sizeof text, "%.1f GB/s (memcpy of %zu MiB, best of %d)", gb_s, bytes >> 20,
                laeufe);
  return text;
}

}  // namespace

void maschine_angeben() {
  benchmark::AddCustomContext("prozessor", prozessor_modell());
  const std::size_t bytes = puffer_groesse();
  const auto quelle = beruehrter_puffer(bytes, 1);
  const auto ziel = beruehrter_puffer(bytes, 2);
  benchmark::AddCustomContext("kopieren_1_thread",
                              gb_s_text(kopieren_gb_s(quelle.get(), ziel.get(), bytes, 1), bytes));
  benchmark::AddCustomContext(
      "kopieren_4_threads",
      gb_s_text(kopieren_gb_s(quelle.get(), ziel.get(), bytes, faeden), bytes));
}

double fuellen_und_lesen_sekunden(std::size_t bytes) {
  const auto puffer = beruehrter_puffer(bytes, 0);
  std::vector<std::uint64_t> summen(faeden);
  double beste = 0;
  for (int lauf = 0; lauf < laeufe; ++lauf) {
    const double sekunden =
        parallel_messen(bytes, faeden, [&](int faden, std::size_t a, std::size_t e) {
          std::memset(puffer.get() + a, 0xff - lauf, e - a);
          std::uint64_t summe = 0;
          for (std::size_t i = a; i + 8 <= e; i += 8) {
            std::uint64_t wort;
            std::memcpy(&wort, puffer.get() + i, 8);
            summe += wort;
          }
          summen[std::size_t(faden)] = summe;
        });
    benchmark::DoNotOptimize(summen.data());
    benchmark::ClobberMemory();
    if (lauf == 0 || sekunden < beste) beste = sekunden;
  }
  return beste;
}
