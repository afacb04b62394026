#pragma once
// The children's feedback windows: "FALSCH" (`TForm10`, red) and "RICHTIG" (`TForm11`,
// green), the trainer's windows coloured at show and playing a sound while open.
#include "trainer/gui/rueckmeldung_fenster.h"
#include "trainer/kern/rueckmeldung_ton.h"

namespace kfxminis {

trainer::rueckmeldung_ausgabe rueckmeldung_falsch_kfxminis();   // 500 x 164, four lines
trainer::rueckmeldung_ausgabe rueckmeldung_richtig_kfxminis();  // 520 x 112, two lines

class rueckmeldung_minis : public trainer::rueckmeldung_fenster {
  Q_OBJECT

 public:
  // `laut_faktor` points at the main window's volume.
  rueckmeldung_minis(bool richtig, const int* laut_faktor, QWidget* eltern = nullptr);

 protected:
  void beim_zeigen() override;
  void beim_verstecken() override;

 private:
  QColor farbe_;
  rueckmeldung_ton ton_;
  const int* laut_faktor_;
};

using TForm10 = rueckmeldung_minis;
using TForm11 = rueckmeldung_minis;

}  // namespace kfxminis
