#pragma once
// Every window of the children's edition, made once in the program's order (main window,
// results, calculator, settings, info, wrong and right answer, the lanes' pictures, the
// picture window, personalisation, notice, question) and wired together. The main block
// makes one; tests make one to drive the program as a whole.
#include <string>
#include <vector>

#include "trainer/kfxminis/hauptfenster.h"

namespace kfxminis {

struct programm {
  explicit programm(const std::vector<std::string>& argumente);
  ~programm();
  programm(const programm&) = delete;
  programm& operator=(const programm&) = delete;

  // The picture window comes before the info window, which needs it when it is made.
  TForm1 form1;
  TForm2 form2;
  TForm3 form3;
  TForm4 form4;
  TForm87 form87;
  TForm9 form9;
  TForm10 form10;
  TForm11 form11;
  trainer::bildspeicher form12;
  TForm97 form97;
  trainer::hinweis_dialog form91;
  trainer::hinweis_dialog form92;

 private:
  int laut_faktor_;
};

}  // namespace kfxminis
