#pragma once
// Automatic names of new objects: the kind's name letter and the number of objects now in
// its list plus one, at least two digits (P01 ... P09, P10, ..., P100). The routines do not
// look whether the name is taken: after an undo the next point gets the freed name again.
//
// The five point kinds also give a first label: the name, or, while the option
// `punktbuchstaben` of the settings is on, the next capital letter A ... Y, counted by
// `punktbuchstabe` (shared by all five kinds). When the letters are used up the option
// switches itself off and the menu item that shows it is told through the callback below.
//
// Call a routine before the new object is appended to its list. Texts are Windows-1252.
#include <cstddef>
#include <functional>
#include <string>

namespace zirko {

// The name text of the `anzahl + 1`-th object of the kind with the letter `buchstabe`.
std::string objektname(char buchstabe, std::size_t anzahl);

// The name of a new object of the kind in row `liste` of the table (`listennummer`).
std::string neuer_name(std::size_t liste);
// The same for the point kinds, with their first label.
void neuer_name_mit_beschriftung(std::size_t liste, std::string& name, std::string& beschriftung);

// Each kind's own routine (`neuer_..._name`) sits in its header and calls one of these two
// with its row.

// Called once when the letter labels switch themselves off (the menu item of the option
// loses its check mark). The main window sets it; an empty function is allowed.
void punktbuchstaben_abschaltung_einsetzen(std::function<void()> rueckruf);

}  // namespace zirko
