#include "trainer/kern/bestenliste.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/kern/datei_sicher.h"
#include "platform/kern/zeilen_datei.h"

namespace trainer {
namespace {

constexpr std::size_t name_max = 20;
constexpr std::size_t zeit_max = 10;
// "00:00,0": the piece of a line the order goes by when it holds no readable time.
constexpr std::size_t zeit_vergleich_laenge = 7;
// More minute digits than this would not fit the sum; such a line sorts by its text.
constexpr std::size_t minuten_stellen_max = 9;

std::string pfad_von(const std::string& ordner, const std::string& dateiname) {
  return ordner + "/" + dateiname;
}

bool ziffer(char c) { return c >= '0' && c <= '9'; }

// The tenths of a line that ends in "m...m:ss,t"; nothing for any other line.
std::optional<long long> zeitwert(std::string_view zeile) {
  // ":ss,t" are the last five bytes; at least one minute digit before them.
  if (zeile.size() < 6) return std::nullopt;
  const std::size_t doppelpunkt = zeile.size() - 5;
  const std::string_view rest = zeile.substr(doppelpunkt);
  if (rest[0] != ':' || !ziffer(rest[1]) || !ziffer(rest[2]) || rest[3] != ',' ||
      !ziffer(rest[4]))
    return std::nullopt;
  std::size_t anfang = doppelpunkt;
  while (anfang > 0 && ziffer(zeile[anfang - 1])) --anfang;
  const std::size_t stellen = doppelpunkt - anfang;
  if (stellen == 0 || stellen > minuten_stellen_max) return std::nullopt;
  long long minuten = 0;
  for (std::size_t i = anfang; i < doppelpunkt; ++i) minuten = minuten * 10 + (zeile[i] - '0');
  const int sekunden = (rest[1] - '0') * 10 + (rest[2] - '0');
  return minuten * 600 + sekunden * 10 + (rest[4] - '0');
}

std::string_view letzte_zeichen(std::string_view zeile) {
  return zeile.size() <= zeit_vergleich_laenge
             ? zeile
             : zeile.substr(zeile.size() - zeit_vergleich_laenge);
}

// A whole number as `bestenzeile` writes one, from `pos` on; moves `pos` past it.
bool zahl_bei(std::string_view zeile, std::size_t& pos) {
  if (pos < zeile.size() && zeile[pos] == '-') ++pos;
  const std::size_t anfang = pos;
  while (pos < zeile.size() && ziffer(zeile[pos])) ++pos;
  return pos > anfang;
}

bool text_bei(std::string_view zeile, std::size_t& pos, std::string_view text) {
  if (zeile.substr(pos, text.size()) != text) return false;
  pos += text.size();
  return true;
}

// What follows the name: "(P=3/S=5/A=10): 02:41,7" from `pos` to the end.
bool rest_gueltig(std::string_view zeile, std::size_t pos) {
  if (!text_bei(zeile, pos, " (P=") || !zahl_bei(zeile, pos)) return false;
  if (text_bei(zeile, pos, "/S=") && !zahl_bei(zeile, pos)) return false;
  if (!text_bei(zeile, pos, "/A=") || !zahl_bei(zeile, pos) || !text_bei(zeile, pos, "): "))
    return false;
  const std::string_view zeit = zeile.substr(pos);
  if (zeit.size() > zeit_max) return false;
  std::size_t z = 0;
  if (z < zeit.size() && zeit[z] == '-') ++z;
  const std::size_t minuten = z;
  while (z < zeit.size() && ziffer(zeit[z])) ++z;
  return z > minuten && zeit.substr(z).size() == 5 && zeitwert(zeit.substr(minuten));
}

// -1, with an empty list, when the source did not open or reading failed.
int bestenliste_lesen(TBestenliste& liste, zeilen_leser leser, bool* beschaedigt) {
  TBestenliste neu;
  std::string zeile;
  bool schaden = false;
  while (neu.bestenzahl < besten_hoechstzahl && leser.naechste(zeile, bestenzeile_max)) {
    if (zeile.empty() || zeile[0] == ' ' || zeile[0] == '\r') continue;
    if (!bestenzeile_gueltig(zeile)) {
      schaden = true;
      continue;
    }
    neu.eintraege[neu.bestenzahl++] = zeile;
  }
  if (beschaedigt) *beschaedigt = schaden;
  if (!leser.in_ordnung()) {
    liste = TBestenliste{};
    return -1;
  }
  liste = std::move(neu);
  return liste.bestenzahl;
}

}  // namespace

int bestenliste_lesen(TBestenliste& liste, std::istream& ein, bool* beschaedigt) {
  return bestenliste_lesen(liste, zeilen_leser::strom(ein), beschaedigt);
}

int bestenliste_lesen(TBestenliste& liste, const std::string& ordner,
                      const std::string& dateiname, bool* beschaedigt) {
  return bestenliste_lesen(liste, zeilen_leser::datei(pfad_von(ordner, dateiname)), beschaedigt);
}

bool bestenzeile_gueltig(std::string_view zeile) {
  // The name may hold " (P=" itself: each place where the rest could begin is tried.
  for (std::size_t name = 0; name <= name_max && name < zeile.size(); ++name) {
    const unsigned char c = static_cast<unsigned char>(zeile[name]);
    if (zeile.substr(name, 4) == " (P=" && rest_gueltig(zeile, name)) return true;
    if (c < 0x20) return false;
  }
  return false;
}

std::string bestenliste_text(const TBestenliste& liste) {
  std::string text;
  const int n = std::clamp(liste.bestenzahl, 0, besten_hoechstzahl);
  for (int i = 0; i < n; ++i) zeile_anhaengen(text, liste.eintraege[i]);
  return text;
}

bool bestenliste_schreiben(const TBestenliste& liste, const std::string& ordner,
                           const std::string& dateiname) {
  return datei_sicher_schreiben(pfad_von(ordner, dateiname), bestenliste_text(liste));
}

int besten_sieger(const std::array<besten_sportler, 4>& sportler) {
  // By the number, not by the time text: "100:00,0" is smaller than "99:00,0" as text.
  int sieger = 0;
  for (int i = 1; i < 4; ++i)
    if (!sportler[i].name.empty() && sportler[i].gesamtzeit < sportler[sieger].gesamtzeit)
      sieger = i;
  return sieger;
}

std::string bestenzeile(const besten_sportler& sieger, const besten_lauf& lauf) {
  std::string zeile = sieger.name.substr(0, name_max);
  zeile += " (P=" + std::to_string(lauf.sportplatz);
  if (lauf.mit_schwierigkeit) zeile += "/S=" + std::to_string(lauf.schwierigkeit);
  zeile += "/A=" + std::to_string(lauf.runden) + "): ";
  zeile += sieger.gesamtzeit_text.substr(0, zeit_max);
  if (zeile.size() > bestenzeile_max) zeile.resize(bestenzeile_max);
  return zeile;
}

bool bestenzeile_schneller(const std::string& a, const std::string& b) {
  const std::optional<long long> za = zeitwert(a), zb = zeitwert(b);
  if (za && zb) return *za < *zb;
  return letzte_zeichen(a) < letzte_zeichen(b);
}

void bestenliste_sortieren(TBestenliste& liste) {
  // No window events between the comparisons: a run's Start or the program's end could
  // otherwise come in while the list is half sorted.
  const int n = std::clamp(liste.bestenzahl, 0, besten_hoechstzahl);
  for (int runde = 0; runde + 1 < n; ++runde)
    for (int i = 0; i + 1 < n - runde; ++i)
      if (bestenzeile_schneller(liste.eintraege[i], liste.eintraege[i + 1]))
        std::swap(liste.eintraege[i], liste.eintraege[i + 1]);
}

void bestenzeile_eintragen(TBestenliste& liste, const std::string& zeile) {
  liste.bestenzahl = std::clamp(liste.bestenzahl, 0, besten_hoechstzahl);
  if (liste.bestenzahl == besten_hoechstzahl)
    liste.eintraege[0] = zeile;
  else
    liste.eintraege[liste.bestenzahl++] = zeile;
  bestenliste_sortieren(liste);
}

void bestenliste_eintragen(TBestenliste& liste, const std::array<besten_sportler, 4>& sportler,
                           const besten_lauf& lauf, const std::function<void()>& geaendert) {
  bestenzeile_eintragen(liste, bestenzeile(sportler[besten_sieger(sportler)], lauf));
  if (geaendert) geaendert();
}

}  // namespace trainer
