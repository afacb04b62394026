#pragma once
// The calculator program as its main block sets it up: the application's title, tooltip
// timings and fonts, then its five windows, created once in a fixed order and kept until
// the program ends. It also is what the main window opens besides its own dialogs: the
// information window (modal) and the help window (shown or closed again).
#include "calculator/hauptfenster.h"
#include "calculator/info_fenster.h"
#include "common/gui/frage_dialog.h"
#include "common/gui/hilfe_fenster.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kalkulixo {

inline constexpr const char* programm_titel = "Kalkulo II (XL)";
// How long a tooltip stays visible.
inline constexpr int hinweis_dauer_ms = 10000;
inline constexpr const char* hilfe_dateiname = "kalkulixo_help.rtf";

// Before any window: the application's title (its name, which the window system shows
// for the program), the font stand-ins and the tooltip timings. The program ends only
// through `programm::bei_ende`, not when its last window closes: a tool window left open
// on top must not keep it alive, nor end it early.
void anwendung_einrichten();

class programm : public zusatzfenster {
 public:
  // Creates form1 (which sets up the folders from `parameter`), Form9, Form4, Form90 and
  // Form91, in this order, and wires them up.
  explicit programm(const std::vector<std::string>& parameter);
  ~programm() override;

  // Form9, modally.
  void programm_info() override;
  // Form90: closed when it is visible, else shown without waiting.
  void hilfe_anzeigen() override;

  // The windows; form1 owns the others.
  std::unique_ptr<Tform1> form1;
  TForm9* Form9 = nullptr;
  TForm4* Form4 = nullptr;
  TForm90* Form90 = nullptr;
  TForm91* Form91 = nullptr;

  // The object names of the windows in the order they were created.
  std::vector<std::string> reihenfolge;

  // Runs once form1 has closed (after its close handler wrote both files); the program
  // quits the event loop, tests put in their own.
  std::function<void()> bei_ende;

 private:
  class ende_filter;
  ende_filter* ende_filter_ = nullptr;
};

}  // namespace kalkulixo
