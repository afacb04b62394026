#pragma once
// Pictures out of the drawing: the region export (the release of the region tool: the
// size check, the chooser `TForm95`, then saving, printing or copying the region) and the
// export of the whole drawing bitmap ("Grafik als &Bild exportieren"), with the switch of
// the region mode ("Bild&ausschnitt exportieren", `bild_export_knopf`).
//
// A region is taken from the screen bitmap exactly as the paint box shows it: corners
// clamped into the paint box, (|x2 - x1| + 1) x (|y2 - y1| + 1) pixels from the scroll
// position. Files are written atomically by the picture writers of
// platform/kern/bilddatei_schreiber.h; ".emf" and ".wmf" both hold an enhanced metafile.
#include <QImage>

#include <cstdint>
#include <functional>
#include <string>

namespace zirko {

class TForm1;

// --- Names and formats (no window) ----------------------------------------------------------

enum class bildformat { keines, bmp, jpg, emf };
// The format of a file extension (any case, without the point): "BMP", "JPG" and "JPEG",
// "EMF", "WMF"; anything else (".png", none) is none.
bildformat format_von_endung(const std::string& endung);
// The extension word of a filter entry (counted from 1) of the whole-drawing dialog
// ("bmp", "emf", "wmf", "jpg") and of the region dialog ("jpg", "bmp", "emf", "wmf");
// entry 5 gives "", any other the chosen file's own extension.
std::string bild_endungswort(int filterindex, const std::string& eigene_endung);
std::string ausschnitt_endungswort(int filterindex, const std::string& eigene_endung);
// The file written for the name chosen under filter entry `eintrag` of the whole-drawing
// dialog (`bild_zielpfad`) or of the region dialog (`ausschnitt_zielpfad`): the entry's
// format decides. A name whose extension names that format keeps it, in lower case, and a
// metafile takes the entry's own extension (".emf" or ".wmf"); any other name, one without
// an extension too, gets the entry's extension added ("plan.jpg" under "Bitmaps (*.bmp)"
// is written as "plan.jpg.bmp"), so no file holds another format than its name says. An
// entry beyond the four leaves the name as it is. For the file dialogs' `ziel` rule.
std::string bild_zielpfad(const std::string& pfad, int eintrag);
std::string ausschnitt_zielpfad(const std::string& pfad, int eintrag);

// Writes `bild` (Format_RGB32) to `pfad` in `format`; the reference device of a metafile
// is the screen. A metafile declares the size `angezeigt` (screen pixels; empty: the
// picture's own size) and holds all of the picture's pixels stretched into it. False when
// nothing was written (unknown format or a failure).
bool bild_schreiben(const std::string& pfad, const QImage& bild, bildformat format,
                    QSize angezeigt = {});

// The filters of the two dialogs.
inline constexpr const char* bild_filter =
    "Bitmaps (*.bmp)|*.bmp|Erweiterte Metadateien (*.emf)|*.emf|Metadateien (*.wmf)|*.wmf|"
    "JPEG-Dateien (*.jpg)|*.jpg;*.jpeg";
inline constexpr const char* ausschnitt_filter =
    "JPEG-Dateien (*.jpg)|*.jpg|Bitmaps (*.bmp)|*.bmp|Erweiterte Metadateien (*.emf)|*.emf|"
    "Metadateien (*.wmf)|*.wmf";

// --- The region -------------------------------------------------------------------------------

// The region R of the screen bitmap between paint-box corners (x1, y1) and (x2, y2),
// already clamped and ordered, read at the scroll position (hor, vert); with `rahmen` a
// 1-pixel border in `rahmenfarbe` (0x00BBGGRR).
QImage ausschnitt_kopieren(const QImage& schirm_bitmap, int hor, int vert, std::int32_t x1,
                           std::int32_t y1, std::int32_t x2, std::int32_t y2, bool rahmen,
                           std::uint32_t rahmenfarbe);

// The release of the region tool at paint-box (x, y) (the corners are in the main
// window's state).
void bereich_loslassen(TForm1& form, std::int32_t x, std::int32_t y);

// The chooser of the region's action, given both lines; answers 9, 2, 1 or 3. Set by the
// maker of `TForm95`; without one every region answers 9 (nothing).
using ausschnitt_waehler = std::function<std::int32_t(const std::string&, const std::string&)>;
void ausschnitt_waehler_einsetzen(ausschnitt_waehler waehler);

// The region answer of the last release (0 before the chooser was first shown).
std::int32_t letzte_ausschnitt_aktion();

// --- The main window's commands ------------------------------------------------------------

// "Grafik als &Bild exportieren".
void bild_speichern(TForm1& form);
// "Bild&ausschnitt exportieren" and `bild_export_knopf`: the region mode on or off.
void bild_export(TForm1& form);

// Makes `bild_export_knopf` and the two items of "&Datei" (when missing) and connects
// them; plugs the region release into the pointer handlers. Once per window.
void export_anschliessen(TForm1& form);

}  // namespace zirko
