#pragma once
// Worksheets of the children's edition: 75 tasks in 25 rows of 3 columns with a second
// page of results, as classic tasks ("7 + 3 = ______") or gap tasks ("7 + _____ = 10").
// This part makes the cells and the lines of the sheet's text file; printing them lies
// with the window (kfxminis/aufgabenblatt_druck.h).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kern/uhr.h"
#include "trainer/kern/aufgaben_minis.h"
#include "trainer/kern/vorgaben_minis.h"

namespace kfxminis {

inline constexpr int blatt_zeilen = 25;
inline constexpr int blatt_spalten = 3;
inline constexpr int blatt_zellen = blatt_zeilen * blatt_spalten;

enum class blatt_art { klassisch, luecken };

// "dd.mm.yyyy" -> "yyyy.mm.dd": characters 7-10, 4-5 and 1-2 (shorter texts give what
// they hold).
std::string datum_umstellen(std::string_view datum);

// The cells of one task; a gap task's result cell holds its second operand.
std::string klassische_aufgabenzelle(const std::string& zeile_mitte);
std::string klassische_ergebniszelle(double wert);
std::string luecken_aufgabenzelle(const lueckenaufgabe& a);
std::string luecken_ergebniszelle(const lueckenaufgabe& a);
// Number n filled to 2 on the left, ". " and the cell.
std::string nummerierte_zelle(int n, const std::string& zelle);

struct aufgabenblatt {
  // Index (column - 1) * 25 + row - 1, i.e. column by column.
  std::array<std::string, blatt_zellen> aufgaben;
  std::array<std::string, blatt_zellen> ergebnisse;
};

// Draws the sheet row by row, in each row column 1 to 3: kind by `sportart_waehlen`
// (which may switch plus on in `vorgaben`), then the task in `vorgaben.sportplatz`.
aufgabenblatt aufgabenblatt_erzeugen(TTrainervorgaben& vorgaben, blatt_art art);

// Row r (1..25) of the task or result page: its three numbered cells joined.
std::string blatt_zeile(const std::array<std::string, blatt_zellen>& zellen, int r);

// "dd.MM.yyyy, HH:mm:ss" (24 hours), whatever the system's own format.
std::string blatt_stempel(const uhr::datum_zeit& t);
// "aufgabenblatt_yyyymmdd_HHhMMhSS.txt".
std::string blatt_dateiname(const uhr::datum_zeit& t);

inline constexpr const char* blatt_titel = "Aufgabenblatt _____________________";
inline constexpr const char* ergebnis_titel =
    "Ergebnisse zum Aufgabenblatt _____________________";

// All lines of the sheet's text file (the personal head line is printed only).
std::vector<std::string> blatt_textzeilen(const aufgabenblatt& blatt,
                                          const std::string& stempel);

// Writes the lines with CR LF, atomically, to `ordner` + "/" + `name` (a final "/" or
// "\" of the folder is dropped). False when the file could not be written; the old file,
// if any, then stays as it was.
bool blatt_datei_schreiben(const std::string& ordner, const std::string& name,
                           const std::vector<std::string>& zeilen);

}  // namespace kfxminis
