/*
 * Turns drawn tasks into fixed-width text cells and assembles them into the lines of a worksheet
 * file. aufgabenblatt_erzeugen draws one task per cell and stores its task and result cells column
 * by column. blatt_textzeilen reads them back row by row through blatt_zeile and adds titles and
 * the stamp from blatt_stempel. blatt_datei_schreiben saves the lines.
 */
#include "trainer/kern/aufgabenblatt.h"

#include <cmath>
#include <cstdio>

#include "common/kern/texthelfer.h"
#include "platform/kern/datei_sicher.h"

namespace kfxminis {

namespace {

std::string teil(std::string_view s, std::size_t von, std::size_t laenge) {
  // std::string_view::substr throws when its start lies past the end; this guard makes a short
  // date text give an empty piece instead.
  if (von >= s.size()) return {};
  return std::string(s.substr(von, laenge));
}

std::string zweistellig(int n) {
  char puffer[16];
  std::snprintf(puffer, sizeof puffer, "%02d", n);
  return puffer;
}

std::string leer(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Filled with blanks to `breite` (on the left for mode 1) but never cut: a cell that
// lost characters would print a wrong task or result ("-10" for -100).
std::string mindestens(const std::string& text, int breite, int modus) {
  if (text.size() >= static_cast<std::size_t>(breite)) return text;
  return auffuellen(text, ' ', breite, modus);
}

}  // namespace

std::string datum_umstellen(std::string_view datum) {
  return teil(datum, 6, 4) + "." + teil(datum, 3, 2) + "." + teil(datum, 0, 2);
}

// Example: "7 + 3 = " (8 characters) is filled to 15, then "______" makes 21, and the whole is
// then filled to 24.
std::string klassische_aufgabenzelle(const std::string& zeile_mitte) {
  // "(-100) : (-50) = " has 17 characters; the cell still fits 24.
  return mindestens(mindestens(zeile_mitte, 15, 1) + "______", 24, 0);
}

std::string klassische_ergebniszelle(double wert) {
  // std::llround yields whole digits, whereas std::to_string of the double itself would print six
  // decimals ("12.000000").
  const std::string zahl = std::to_string(std::llround(wert));
  return mindestens(mindestens(zahl, 4, 1), 20, 0);
}

std::string luecken_aufgabenzelle(const lueckenaufgabe& a) {
  // Example: operand 7, sign "+" and result 10 give "   7 + _____ = 10", 17 characters, which is
  // then filled to 24.
  return mindestens(
      mindestens(a.operand_1, 4, 1) + " " + a.zeichen + " _____ = " + a.ergebnis, 24, 0);
}

std::string luecken_ergebniszelle(const lueckenaufgabe& a) {
  // Filled to 3 but never cut: -100 keeps its four characters.
  return mindestens(mindestens(a.operand_2, 3, 1), 20, 0);
}

std::string nummerierte_zelle(int n, const std::string& zelle) {
  return auffuellen(std::to_string(n), ' ', 2, 1) + ". " + zelle;
}

aufgabenblatt aufgabenblatt_erzeugen(TTrainervorgaben& vorgaben, blatt_art art) {
  aufgabenblatt blatt;
  for (int r = 1; r <= blatt_zeilen; ++r) {
    for (int c = 1; c <= blatt_spalten; ++c) {
      // Tasks are drawn row by row but stored column by column: row 1, column 2 goes to index 25,
      // so the numbers run down each column.
      const auto i = static_cast<std::size_t>((c - 1) * blatt_zeilen + r - 1);
      // The kind is chosen anew for every cell, so the sheet mixes the switched-on kinds; this
      // call may also set vorgaben.plus.
      const int sportart = sportart_waehlen(vorgaben);
      if (art == blatt_art::klassisch) {
        const auto a = aufgabe_erzeugen(vorgaben.sportplatz, sportart);
        blatt.aufgaben[i] = klassische_aufgabenzelle(a.aufgabe.zeile_mitte);
        blatt.ergebnisse[i] = klassische_ergebniszelle(a.aufgabe.wert);
      } else {
        const auto a = lueckenaufgabe_erzeugen(vorgaben.sportplatz, sportart);
        blatt.aufgaben[i] = luecken_aufgabenzelle(a);
        blatt.ergebnisse[i] = luecken_ergebniszelle(a);
      }
    }
  }
  return blatt;
}

std::string blatt_zeile(const std::array<std::string, blatt_zellen>& zellen, int r) {
  std::string zeile;
  for (int c = 1; c <= blatt_spalten; ++c) {
    // This reverses the storing order: row 2 reads numbers 2, 27 and 52 from indices 1, 26 and 51.
    const int n = (c - 1) * blatt_zeilen + r;
    zeile += nummerierte_zelle(n, zellen[static_cast<std::size_t>(n - 1)]);
  }
  return zeile;
}

std::string blatt_stempel(const uhr::datum_zeit& t) {
  return zweistellig(t.tag) + "." + zweistellig(t.monat) + "." + std::to_string(t.jahr) +
         ", " + zweistellig(t.stunde) + ":" + zweistellig(t.minute) + ":" +
         zweistellig(t.sekunde);
}

std::string blatt_dateiname(const uhr::datum_zeit& t) {
  // The date is built as dd.mm.yyyy so that datum_umstellen can reorder it; its dots are then
  // removed to give yyyymmdd.
  std::string datum = datum_umstellen(zweistellig(t.tag) + "." + zweistellig(t.monat) +
                                      "." + std::to_string(t.jahr));
  std::erase(datum, '.');
  std::string zeit =
      zweistellig(t.stunde) + ":" + zweistellig(t.minute) + ":" + zweistellig(t.sekunde);
  for (char& z : zeit)
    if (z == ':') z = 'h';
  return "aufgabenblatt_" + datum + "_" + zeit + ".txt";
}

std::vector<std::string> blatt_textzeilen(const aufgabenblatt& blatt,
                                          const std::string& stempel) {
  std::vector<std::string> z;
  // Blank lines hold a single space. The text has 113 lines, with each of the 25 task rows and 25
  // result rows followed by a blank line.
  z.push_back(leer(25) + blatt_titel);
  z.insert(z.end(), 2, " ");
  z.push_back(leer(44) + "Ausdruck vom " + stempel);
  z.insert(z.end(), 3, " ");
  for (int r = 1; r <= blatt_zeilen; ++r) {
    z.push_back(blatt_zeile(blatt.aufgaben, r));
    z.push_back(" ");
  }
  z.insert(z.end(), 3, " ");
  z.push_back(leer(15) + ergebnis_titel);
  z.insert(z.end(), 2, " ");
  for (int r = 1; r <= blatt_zeilen; ++r) {
    z.push_back(blatt_zeile(blatt.ergebnisse, r));
    z.push_back(" ");
  }
  return z;
}

bool blatt_datei_schreiben(const std::string& ordner, const std::string& name,
                           const std::vector<std::string>& zeilen) {
  std::string pfad = ordner;
  // Only one trailing separator is dropped, so "dir/" gives "dir/name" rather than "dir//name".
  if (!pfad.empty() && (pfad.back() == '/' || pfad.back() == '\\')) pfad.pop_back();
  pfad += "/" + name;
  std::string bytes;
  for (const auto& zeile : zeilen) bytes += zeile + "\r\n";
  return datei_sicher_schreiben(pfad, bytes);
}

}  // namespace kfxminis
