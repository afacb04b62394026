#pragma once
// Every sound of the suite goes through one sink: the message beep, WAV sounds played
// at a volume of their own, and stopping them. Tests put in a recording sink.
//
// The sink installed by `klang::systemklang_einrichten()` (platform/gui/klang_system.h, in
// zanvo_platform_gui; every main block calls it once) gives the system beep for
// `meldungston` and plays the WAV files of the program folder. Until a sink is
// installed, sounds are dropped silently.
#include <string>
#include <vector>

namespace klang {

class senke {
 public:
  virtual ~senke() = default;
  virtual void piepen() = 0;
  // `name`: the sound's file name as the programs give it ("chord.wav"); the playing
  // sink looks for it in the program folder. Never waits for the end of the sound.
  virtual void abspielen(const std::string& name, double lautstaerke) = 0;
  // Stops every sound that is playing.
  virtual void stoppen() = 0;
};

// The system's message beep.
void meldungston();
// Plays a sound at a volume from 0 (silent) to 1 (full); values outside are clamped, a
// value that is not a number counts as 0.
void abspielen(const std::string& name, double lautstaerke);
void stoppen();

// Volume steps as the programs count them: 0 (silent) to 65535 (full).
inline constexpr int lautstaerke_stufen = 65535;
// Plays a sound at volume step `stufe` (values outside 0..65535 are clamped): the same as
// abspielen(name, stufe / 65535). The volume belongs to this sound alone, never to the
// whole output, and a new sound stops the one still playing.
void abspielen_stufe(const std::string& name, int stufe);

// Puts in a sink; nullptr drops every sound. The caller keeps ownership and must reset
// before the sink dies.
void senke_setzen(senke* s);
senke* aktuelle_senke();

// While one lives, message beeps are dropped; sounds pass to the sink before it. For a
// search that tries several files with readers that beep on every failure, when the
// search gives one beep of its own instead.
class ohne_piepen : public senke {
 public:
  ohne_piepen() : vorher_(aktuelle_senke()) { senke_setzen(this); }
  ~ohne_piepen() override { senke_setzen(vorher_); }
  ohne_piepen(const ohne_piepen&) = delete;
  ohne_piepen& operator=(const ohne_piepen&) = delete;
  void piepen() override {}
  void abspielen(const std::string& name, double lautstaerke) override {
    if (vorher_) vorher_->abspielen(name, lautstaerke);
  }
  void stoppen() override {
    if (vorher_) vorher_->stoppen();
  }

 private:
  senke* vorher_;
};

// The sink for tests: logs every call in order.
class aufnahme : public senke {
 public:
  enum class art { piep, abspielen, stoppen };
  struct eintrag {
    art was;
    std::string name;         // abspielen only
    double lautstaerke = 0;   // abspielen only, already clamped
    bool operator==(const eintrag&) const = default;
  };

  void piepen() override { protokoll.push_back({art::piep, {}, 0}); }
  void abspielen(const std::string& name, double lautstaerke) override {
    protokoll.push_back({art::abspielen, name, lautstaerke});
  }
  void stoppen() override { protokoll.push_back({art::stoppen, {}, 0}); }

  std::vector<eintrag> protokoll;
};

}  // namespace klang
