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

// Point kinds: name and label.
void neuer_punktname(std::string& name, std::string& beschriftung);
void neuer_mittelpunktname(std::string& name, std::string& beschriftung);
void neuer_lotfusspunktname(std::string& name, std::string& beschriftung);
void neuer_schnittpunktname(std::string& name, std::string& beschriftung);
void neuer_spiegelpunktname(std::string& name, std::string& beschriftung);

// Every other kind: the name only.
std::string neuer_streckenname();
std::string neuer_strahlname();
std::string neuer_geradenname();
std::string neuer_mittelsenkrechtenname();
std::string neuer_lotstreckenname();
std::string neuer_lotgeradenname();
std::string neuer_winkelhalbierende1name();
std::string neuer_winkelhalbierende2name();
std::string neuer_senkrechtenname();
std::string neuer_parallelenname();
std::string neuer_kreisname();
std::string neuer_textname();
std::string neuer_winkelanzeigename();
std::string neuer_laengenanzeigename();
std::string neuer_kurvenname();
std::string neuer_winkelstrahlname();
std::string neuer_winkelgeradenname();

// Called once when the letter labels switch themselves off (the menu item of the option
// loses its check mark). The main window sets it; an empty function is allowed.
void punktbuchstaben_abschaltung_einsetzen(std::function<void()> rueckruf);

}  // namespace zirko
