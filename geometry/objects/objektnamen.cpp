#include "geometry/objects/objektnamen.h"

#include <utility>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/objects/konstruktion.h"

namespace zirko {

namespace {

std::function<void()>& abschaltung() {
  static std::function<void()> rueckruf;
  return rueckruf;
}

template <class T>
std::string name_der_art() {
  using a = objektart_angaben<T>;
  return objektname(a::kennbuchstabe, (konstruktion().*(a::liste)).size());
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

template <class T>
void punktname_der_art(std::string& name, std::string& beschriftung) {
  name = name_der_art<T>();
  beschriftung = beschriftung_zu(name);
}

}  // namespace

std::string objektname(char buchstabe, std::size_t anzahl) {
  std::string zahl = std::to_string(anzahl + 1);
  if (zahl.size() == 1) zahl.insert(zahl.begin(), '0');
  return std::string(1, buchstabe) + zahl;
}

void neuer_punktname(std::string& name, std::string& beschriftung) {
  punktname_der_art<TPunkt>(name, beschriftung);
}
void neuer_mittelpunktname(std::string& name, std::string& beschriftung) {
  punktname_der_art<TMittelpunkt>(name, beschriftung);
}
void neuer_lotfusspunktname(std::string& name, std::string& beschriftung) {
  punktname_der_art<TLotfusspunkt>(name, beschriftung);
}
void neuer_schnittpunktname(std::string& name, std::string& beschriftung) {
  punktname_der_art<TSchnittpunkt>(name, beschriftung);
}
void neuer_spiegelpunktname(std::string& name, std::string& beschriftung) {
  punktname_der_art<TSpiegelpunkt>(name, beschriftung);
}

std::string neuer_streckenname() { return name_der_art<TStrecke>(); }
std::string neuer_strahlname() { return name_der_art<TStrahl>(); }
std::string neuer_geradenname() { return name_der_art<TGerade>(); }
std::string neuer_mittelsenkrechtenname() { return name_der_art<TMittelsenkrechte>(); }
std::string neuer_lotstreckenname() { return name_der_art<TLotStrecke>(); }
std::string neuer_lotgeradenname() { return name_der_art<TLotgerade>(); }
std::string neuer_winkelhalbierende1name() { return name_der_art<TWinkelhalbierende1>(); }
std::string neuer_winkelhalbierende2name() { return name_der_art<TWinkelhalbierende2>(); }
std::string neuer_senkrechtenname() { return name_der_art<TSenkrechte>(); }
std::string neuer_parallelenname() { return name_der_art<TParallele>(); }
std::string neuer_kreisname() { return name_der_art<TKreis>(); }
std::string neuer_textname() { return name_der_art<TTextelement>(); }
std::string neuer_winkelanzeigename() { return name_der_art<TWinkelelement>(); }
std::string neuer_laengenanzeigename() { return name_der_art<TLaengenelement>(); }
std::string neuer_kurvenname() { return name_der_art<TKurve>(); }
std::string neuer_winkelstrahlname() { return name_der_art<TWinkelstrahl>(); }
std::string neuer_winkelgeradenname() { return name_der_art<TWinkelgerade>(); }

void punktbuchstaben_abschaltung_einsetzen(std::function<void()> rueckruf) {
  abschaltung() = std::move(rueckruf);
}

}  // namespace zirko
