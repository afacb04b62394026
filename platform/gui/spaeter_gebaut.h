#pragma once
// A window that makes its controls only when it is first shown (or when something needs
// them before): a program with many windows that are seldom opened does not pay for all
// their controls at every start. Until then the window has no layout, so what its
// controls need of room is not known yet; whoever sizes the window before then hears of
// it through `nach_dem_bau` and sizes it again with the room known.
#include <functional>
#include <utility>
#include <vector>

class spaeter_gebaut {
 public:
  virtual ~spaeter_gebaut() = default;

  bool gebaut() const { return gebaut_; }
  // Runs `f` once the controls exist, right after they were made (at once when they
  // exist already), in the order given.
  void nach_dem_bau(std::function<void()> f) {
    if (gebaut_)
      f();
    else
      warten_.push_back(std::move(f));
  }

 protected:
  // The window's build calls this once its controls exist.
  void gebaut_melden() {
    gebaut_ = true;
    std::vector<std::function<void()>> jetzt = std::move(warten_);
    warten_.clear();
    for (const std::function<void()>& f : jetzt) f();
  }

 private:
  bool gebaut_ = false;
  std::vector<std::function<void()>> warten_;
};
