// Keys of the main window and of its term fields, and the fields' focus colour.
#include "calculator/hauptfenster.h"

#include "calculator/kalkulixo_zustand.h"
#include "platform/gui/dialog_tasten.h"
#include "platform/gui/farben.h"
#include "platform/gui/modern_knopf.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace kalkulixo {
namespace {

// The focused term field's background (0x00BBGGRR).
constexpr std::uint32_t fokusfarbe = 15197916;  // $E7E6DC
constexpr std::uint32_t druckzeit_ms = 200;

bool nur_alt(const QKeyEvent& taste) {
  return (taste.modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier;
}

}  // namespace

bool Tform1::FormKeyDown(QKeyEvent& taste) {
  const Qt::KeyboardModifiers mod = taste.modifiers() & ~Qt::KeypadModifier;
  switch (taste.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // An Enter typed while "&rechnen" is still shown down presses it again after the
      // click (the keys typed during a press wait for it); a held key's repeats do not.
      knopf_druecken(ok_knopf, druckzeit_ms);
      return true;
    case Qt::Key_Escape:
      knopf_druecken(abbruch_knopf, druckzeit_ms);
      return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (mod & (Qt::AltModifier | Qt::ControlModifier)) return false;
      focusNextPrevChild(taste.key() == Qt::Key_Down);
      return false;  // the control that had the key still gets it
    case Qt::Key_F1:
      hilfe_anzeigen();
      return true;
    case Qt::Key_PageDown:
      if (mod != Qt::AltModifier) return false;
      knopf_druecken(ok_knopf, druckzeit_ms);
      return true;
    default:
      return false;
  }
}

bool Tform1::F_Taste_gedrueckt(int zeile, QKeyEvent& taste) {
  if (!nur_alt(taste)) return false;
  const std::size_t i = static_cast<std::size_t>(zeile - 1);
  switch (taste.key()) {
    case Qt::Key_Delete: {
      // The entry picked from the list, as long as the field still shows it.
      QComboBox* feld = term[i];
      const int eintrag = feld->currentIndex();
      termliste& liste = zustand().listen[i];
      if (eintrag >= 0 && static_cast<std::size_t>(eintrag) < liste.size() &&
          feld->itemText(eintrag) == feld->currentText()) {
        liste.erase(liste.begin() + eintrag);
        liste_anzeigen(zeile);
      }
      return true;
    }
    case Qt::Key_F2:
      history_speichern(zustand().history_dateiname);
      return true;
    case Qt::Key_F3:
      history_einlesen(zustand().history_dateiname);
      return true;
    default:
      return false;
  }
}

bool Tform1::wandle(int zeile, QKeyEvent& taste) {
  if (taste.key() == Qt::Key_Escape) return true;
  if (taste.text() == "." &&
      !(taste.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
    term[static_cast<std::size_t>(zeile - 1)]->lineEdit()->insert(",");
    return true;
  }
  return false;
}

void Tform1::Farbe_ein(int zeile) {
  // The focus can move on while another window (a modal message) holds the activation;
  // the field that had it then never hears that it lost it. It leaves now.
  if (gefaerbte_zeile_ != 0 && gefaerbte_zeile_ != zeile) Farbe_aus(gefaerbte_zeile_);
  gefaerbte_zeile_ = zeile;
  QComboBox* feld = term[static_cast<std::size_t>(zeile - 1)];
  QPalette p = feld_palette_;
  p.setColor(QPalette::Base, farbe_als_qcolor(fokusfarbe));
  feld->setPalette(p);
  feld->lineEdit()->setPalette(p);
  fokus_zeile = zeile;
}

void Tform1::Farbe_aus(int zeile) {
  if (gefaerbte_zeile_ == zeile) gefaerbte_zeile_ = 0;
  QComboBox* feld = term[static_cast<std::size_t>(zeile - 1)];
  feld->setPalette(feld_palette_);
  feld->lineEdit()->setPalette(feld_palette_);
  term_uebernehmen(zeile);
}

}  // namespace kalkulixo
