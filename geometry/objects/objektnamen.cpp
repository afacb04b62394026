#include "geometry/objects/objektnamen.h"

#include <utility>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/objects/objektarten.h"

namespace zirko {

namespace {

std::function<void()>& abschaltung() {
  static std::function<void()> rueckruf;
  return rueckruf;
}

// The label of a new point; uses up one letter while the letters are on.
std::string beschriftung_zu(const std::string& name) {
  einstellungen_zustand& e = einstellungen();
  if (!e.punktbuchstaben) return name;
  if (e.punktbuchstabe >= 26) {
    // Past Y: the option ends itself; no point is ever labelled Z.
    e.punktbuchstaben = false;
    if (abschaltung()) abschaltung()();
    return name;
  }
  std::string buchstabe(1, static_cast<char>(64 + e.punktbuchstabe));
  ++e.punktbuchstabe;
  return buchstabe;
}

}  // namespace

std::string objektname(char buchstabe, std::size_t anzahl) {
  std::string zahl = std::to_string(anzahl + 1);
  if (zahl.size() == 1) zahl.insert(zahl.begin(), '0');
  return std::string(1, buchstabe) + zahl;
}

std::string neuer_name(std::size_t liste) {
  const objektart_beschreibung& art = objektarten()[liste];
  return objektname(art.kennbuchstabe, art.anzahl());
}

void neuer_name_mit_beschriftung(std::size_t liste, std::string& name, std::string& beschriftung) {
  name = neuer_name(liste);
  beschriftung = beschriftung_zu(name);
}

void punktbuchstaben_abschaltung_einsetzen(std::function<void()> rueckruf) {
  abschaltung() = std::move(rueckruf);
}

}  // namespace zirko
