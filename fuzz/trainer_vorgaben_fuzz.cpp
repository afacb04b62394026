// Fuzz target for the trainers' settings files, the trainer's "kfx.ini" and the children's
// edition's "kfxminis.ini"; every input goes through both readers. Besides the
// sanitizers it checks what the programs rely on after a read, and aborts when one
// breaks:
//   - a read from memory never fails;
//   - every number lies in its range, names keep 20 bytes, the term 1 to 200 (1 to 100
//     in the children's edition), the personal lines 40; the worksheet folder is never
//     empty;
//   - what is written reads back as the same settings once the line breaks inside the
//     values are gone (write, read, write again gives the same state).
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "trainer/kern/vorgaben_kfx.h"
#include "trainer/kern/vorgaben_minis.h"

namespace {

void pruefen(bool bedingung) {
  if (!bedingung) std::abort();
}

kfx::TTrainervorgaben lesen(const std::string& text) {
  std::istringstream ein(text);
  kfx::TTrainervorgaben v = kfx::vorgaben_start();
  pruefen(kfx::vorgaben_lesen(ein, v));
  return v;
}

kfxminis::TTrainervorgaben minis_lesen(const std::string& text) {
  std::istringstream ein(text);
  kfxminis::TTrainervorgaben v = kfxminis::vorgaben_start();
  pruefen(kfxminis::vorgaben_lesen(ein, v));
  return v;
}

void minis_pruefen(const std::string& text) {
  const kfxminis::TTrainervorgaben v = minis_lesen(text);
  pruefen(v.sportplatz >= 1 && v.sportplatz <= 8);
  pruefen(v.runden >= 5 && v.runden <= 99);
  for (const std::string& name : v.spielernamen) pruefen(name.size() <= 20);
  pruefen(!v.rechner_term.empty() && v.rechner_term.size() <= 100);
  pruefen(v.hinweis_1.size() <= 40 && v.hinweis_2.size() <= 40);
  pruefen(!v.blatt_ordner.empty());
  pruefen(v.schwierigkeit == 1 && v.tempo == (trainer::lauf_tempo{273, 60}));

  const kfxminis::TTrainervorgaben einmal = minis_lesen(kfxminis::vorgaben_text(v));
  pruefen(minis_lesen(kfxminis::vorgaben_text(einmal)) == einmal);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string text(reinterpret_cast<const char*>(daten), groesse);
  minis_pruefen(text);
  const kfx::TTrainervorgaben v = lesen(text);

  pruefen(v.sportplatz >= 1 && v.sportplatz <= 8);
  pruefen(v.schwierigkeit >= 1 && v.schwierigkeit <= 10);
  pruefen(v.runden >= 5 && v.runden <= 99);
  for (const std::string& name : v.spielernamen) pruefen(name.size() <= 20);
  pruefen(!v.rechner_term.empty() && v.rechner_term.size() <= 200);

  const kfx::TTrainervorgaben einmal = lesen(kfx::vorgaben_text(v));
  pruefen(lesen(kfx::vorgaben_text(einmal)) == einmal);
  return 0;
}
