/*
 * Builds every window in member order and wires them together. Members start in declaration order:
 * form1 exists before the windows that take it as parent or read its parts, and form87 before
 * form9, which keeps its pointer. form10 and form11 keep only the address of laut_faktor_, whose
 * value is written last.
 */
#include "trainer/kfxminis/programm.h"

#include "platform/kern/speicher_meldung.h"
#include "trainer/kern/meldung.h"

namespace kfxminis {

programm::programm(const std::vector<std::string>& argumente)
    : form1(argumente),
      form2(&form1, trainer::ergebnis_ausgabe_kfxminis(), form1.wirt_ergebnis()),
      form3(&form1, common::kalkulo_kfxminis(), form1.wirt_rechner()),
      form4(&form1, form1.einheit(), form1.wirt_einstellungen()),
      form87(&form1),
      form9(&form1, &form87),
      form10(false, &laut_faktor_, &form1),
      form11(true, &laut_faktor_, &form1),
      form12(bildsatz_kfxminis()),
      form97(&form1, form1.einheit().vorgaben, [this] { form1.personalisierung_uebernommen(); }),
      form91(trainer::dialog_art::meldung, dialog_ausgabe_kfxminis(), &form1),
      form92(trainer::dialog_art::frage, dialog_ausgabe_kfxminis(), &form1),
      laut_faktor_(kfxminis::laut_faktor(form1.laut())) {
  // The main window gets every other window only after all are built.
  form1.nebenfenster_setzen({&form2, &form3, &form4, &form9, &form10, &form11, &form12, &form87,
                             &form97, &form91, &form92});
  trainer::dialoge_einsetzen(form91, form92);
}

programm::~programm() {
  // The dialogs go before the main window; nothing may answer through them afterwards.
  trainer::meldung_ziel_setzen({});
  speicher_meldung_ziel_setzen({});
}

}  // namespace kfxminis
