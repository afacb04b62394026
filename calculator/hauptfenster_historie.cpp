// The term fields' history lists: taking a term in, emptying a list, and saving and
// loading all four lists as a file.
#include "calculator/hauptfenster.h"

#include "calculator/kalkulixo_zustand.h"
#include "common/kern/hinweis.h"
#include "platform/gui/dialog_antworten.h"
#include "platform/gui/form_aktivierung.h"
#include "platform/kern/text_1252.h"

#include <QComboBox>
#include <QLineEdit>
#include <QValidator>
#include <QSignalBlocker>

namespace kalkulixo {
namespace {

datei_dialog_vorgaben history_dialog(const char* titel, const std::string& name) {
  datei_dialog_vorgaben v;
  v.titel = titel;
  v.ordner = dialog_ordner(name);
  const std::size_t schnitt = name.find_last_of('/');
  v.dateiname = schnitt == std::string::npos ? name : name.substr(schnitt + 1);
  v.filter = "Termhistorydateien (*.hke)|*.hke|alle Dateien (*)|*";
  v.endung = "hke";
  return v;
}

}  // namespace

void Tform1::term_uebernehmen(int zeile) {
  const std::size_t i = static_cast<std::size_t>(zeile - 1);
  QComboBox* feld = term[i];
  const QString text = feld->currentText();
  termliste& liste = zustand().listen[i];
  if (!term_in_liste(nach_1252(text), liste)) return;
  const QSignalBlocker sperre(feld);
  feld->addItem(aus_1252(liste.back()));
  // The first entry of an empty list would otherwise become the field's text.
  if (feld->currentText() != text) feld->setEditText(text);
}

void Tform1::liste_anzeigen(int zeile) {
  const std::size_t i = static_cast<std::size_t>(zeile - 1);
  QComboBox* feld = term[i];
  const QString text = feld->currentText();
  const QSignalBlocker sperre(feld);
  // An empty editable box makes its first new entry its text for a moment: one longer
  // than the field takes is no refusal of the user's, so the field's check waits.
  QLineEdit* eingabe = feld->lineEdit();
  const QValidator* pruefer = eingabe->validator();
  eingabe->setValidator(nullptr);
  feld->clear();
  for (const std::string& t : zustand().listen[i]) feld->addItem(aus_1252(t));
  feld->setCurrentIndex(-1);
  feld->setEditText(text);
  eingabe->setValidator(pruefer);
}

void Tform1::loeschen_liste(int zeile) {
  const int antwort =
      hinweis_zeigen(1, "", "willst du wirklich alle History-Eintr\xE4ge l\xF6schen?", "",
                     "alle Rechenterme #" + std::to_string(zeile) + " l\xF6schen", 3, 2, false);
  if (antwort != hinweis_ja) return;
  zustand().listen[static_cast<std::size_t>(zeile - 1)].clear();
  liste_anzeigen(zeile);  // the field keeps its text
}

void Tform1::history_speichern(std::string& name) {
  if (listen_leer()) {
    hinweis_zeigen(1, "", "die History-Listen der Rechenterme sind leer -",
                   "es gibt nichts zum Speichern.", "Speichern sinnlos ...", 1, 1, false);
    return;
  }
  datei_dialog_vorgaben v = history_dialog("Rechenterme aus History-Liste abspeichern", name);
  v.ueberschreiben_fragen = true;
  datei_dialog_antwort a;
  {
    form_aktivierung::modal_bereich bereich(*aktivierung_);
    a = speichern_dialog(v, this);
  }
  if (!a.gewaehlt) return;
  name = a.pfad;  // kept even when the write fails
  if (!history_schreiben(name))
    hinweis_zeigen(1, "", "Die Datei konnte nicht gespeichert werden.", "", "Speicherfehler", 1,
                   1, false);
}

void Tform1::history_einlesen(std::string& name) {
  datei_dialog_antwort a;
  {
    form_aktivierung::modal_bereich bereich(*aktivierung_);
    a = oeffnen_dialog(history_dialog("Rechenterme in History-Liste einlesen", name), this);
  }
  if (!a.gewaehlt) return;
  const int antwort =
      hinweis_zeigen(1, "sollen die eingelesenen Terme zu den",
                     "bereits in der History-Liste vorhandenen", "hinzugef\xFCgt werden?",
                     "weitere Terme einlesen", 3, 2, false);
  // Only Ja and Nein read the file: Abbruch, or a dialog closed without a button (as when
  // the program is ended meanwhile), leaves the lists as they are.
  if (antwort != hinweis_ja && antwort != hinweis_nein) return;
  name = a.pfad;  // kept even when the file cannot be read

  // The lists change only once the whole file has been read: a foreign or broken file
  // beeps and loses nothing.
  termlisten neu;
  if (!history_datei_lesen(name, neu)) return;
  if (antwort != hinweis_ja)
    for (termliste& l : zustand().listen) l.clear();
  listen_anhaengen(neu);
  for (int r = 1; r <= 4; ++r) liste_anzeigen(r);
}

}  // namespace kalkulixo
