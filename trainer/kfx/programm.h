#pragma once
// Every window of the trainer, made once in the program's order and wired together:
// main window, results, calculator, settings, info, wrong and right answer, the lanes'
// pictures, the author's picture, notice and question. The main block makes one; tests
// make one to drive the program as a whole.
#include <string>
#include <vector>

#include "common/gui/kalkulo_fenster.h"
#include "trainer/gui/bildspeicher.h"
#include "trainer/gui/ergebnis_fenster.h"
#include "trainer/gui/hinweis_dialog.h"
#include "trainer/gui/rueckmeldung_fenster.h"
#include "trainer/kfx/einstellungen_fenster.h"
#include "trainer/kfx/hauptfenster.h"
#include "trainer/kfx/info_fenster.h"

namespace kfx {

struct programm {
  // `argumente`: the command line without the program name.
  explicit programm(const std::vector<std::string>& argumente);
  ~programm();
  programm(const programm&) = delete;
  programm& operator=(const programm&) = delete;

  // The members are made in this order (and end in the reverse one). The picture
  // window comes before the info window, which needs it when it is made.
  TForm1 form1;
  TForm2 form2;
  TForm3 form3;
  TForm4 form4;
  TForm87 form87;
  TForm9 form9;
  TForm10 form10;
  TForm11 form11;
  TForm12 form12;
  TForm91 form91;
  TForm92 form92;
};

}  // namespace kfx
