#pragma once
// The suite's one seam for the answers of the system's modal dialogs: file open, file
// save, folder choice, print and page set-up, colour and font. Production shows
// QFileDialog, QPrintDialog, QPageSetupDialog, QColorDialog and the suite's own font
// dialog (platform/gui/schrift_dialog.h); while a
// `dialog_antworten::skript` lives, each call records its question and takes the next
// scripted answer instead, so no window blocks a test.
//
// Texts the user reads (title, filter) are Windows-1252; paths are UTF-8, as everywhere
// in platform/kern/ordner.h.
#include <QStringList>

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

class QPrinter;
class QWidget;

struct datei_dialog_vorgaben {
  std::string titel;
  std::string ordner;     // start folder
  std::string dateiname;  // file name offered, with or without folder
  // Entries as "description|pattern|description|pattern", a pattern being one or more
  // masks separated by ";": "ZanvoGeo-Szene (*.psd)|*.psd|alle Dateien (*.*)|*.*".
  std::string filter;
  int filterindex = 1;  // entry selected at first, counted from 1
  std::string endung;   // added when the user types a name without one ("psd"); may be empty
  bool ueberschreiben_fragen = false;  // save: ask before an existing file is replaced
  // Save: the file written for the name the user chose under the filter entry selected
  // when the dialog closed (from 1), for a dialog whose entries say what is written. The
  // answer's path is that file, and the overwrite question asks about it, not about the
  // name as typed. With a rule `endung` is not added: the rule decides the extension.
  using zielregel = std::string (*)(const std::string& pfad, int filterindex);
  zielregel ziel = nullptr;
  bool operator==(const datei_dialog_vorgaben&) const = default;
};

struct datei_dialog_antwort {
  bool gewaehlt = false;  // false: cancelled, the other fields say nothing
  std::string pfad;       // the chosen file with its folder
  int filterindex = 1;    // the entry selected when the dialog closed, from 1
  bool operator==(const datei_dialog_antwort&) const = default;
};

// Asks for a file to read; only an existing file can be chosen.
datei_dialog_antwort oeffnen_dialog(const datei_dialog_vorgaben& vorgaben,
                                    QWidget* eltern = nullptr);
// Asks for a file to write. Qt's dialogs of this seam show dates in German and give their
// columns room for their texts.
datei_dialog_antwort speichern_dialog(const datei_dialog_vorgaben& vorgaben,
                                      QWidget* eltern = nullptr);
// Asks for a folder; std::nullopt when cancelled.
std::optional<std::string> ordner_dialog(const std::string& titel, const std::string& start,
                                         QWidget* eltern = nullptr);

// Asks where and how to print on `drucker` (printer, pages, copies, or a file). True
// when the user accepted: the printer then carries the choices. False when cancelled.
bool druck_dialog(QPrinter& drucker, QWidget* eltern = nullptr);
// The page set-up of `drucker` (paper, orientation, margins); true when accepted. The
// choices stay with the printer for its later jobs.
bool seiten_dialog(QPrinter& drucker, QWidget* eltern = nullptr);

// The filter entries as QFileDialog takes them: "Bitmaps|*.bmp" becomes
// "Bitmaps (*.bmp)"; a description that already ends in its masks stays as it is. A
// trailing description without masks is dropped.
QStringList filter_nach_qt(const std::string& filter);

// What a font dialog presets and answers. The programs never use the font's name.
struct schrift_angaben {
  int groesse = 10;              // points
  std::uint32_t farbe = 0;       // 0x00BBGGRR
  bool fett = false;
  bool kursiv = false;
  bool unterstrichen = false;
  bool durchgestrichen = false;
  bool operator==(const schrift_angaben&) const = default;
};

// The full colour dialog preset with `vorgabe` (0x00BBGGRR); the chosen colour in the
// same form, std::nullopt when cancelled.
std::optional<std::uint32_t> farb_dialog(std::uint32_t vorgabe, QWidget* eltern = nullptr);
// The font dialog preset with `vorgabe`; std::nullopt when cancelled.
std::optional<schrift_angaben> schrift_dialog(const schrift_angaben& vorgabe,
                                              QWidget* eltern = nullptr);

namespace dialog_antworten {

enum class art { oeffnen, speichern, ordner, drucken, seite };  // colour and font apart

struct frage {
  art was = art::oeffnen;
  // For a folder only `titel` and `ordner` are set; for the print and page set-up
  // dialogs nothing.
  datei_dialog_vorgaben vorgaben;
  bool operator==(const frage&) const = default;
};

// Scripted answers for tests. While it lives every dialog call of this seam appends its
// question to `fragen` and takes the front answer; with none left it is cancelled. It
// puts back the seam before it (or the real dialogs) when it ends.
class skript {
 public:
  skript();
  ~skript();
  skript(const skript&) = delete;
  skript& operator=(const skript&) = delete;

  // The next dialog answers this path, as typed by the user; a file dialog with this
  // filter entry (0: the entry it was opened with). A save dialog with a `ziel` rule
  // answers the file the rule makes of it.
  skript& waehlen(std::string pfad, int filterindex = 0);
  // The next dialog is cancelled.
  skript& abbrechen();
  // The next print dialog is accepted. With a path the printer writes a PDF file there;
  // without one it keeps the output it had.
  skript& drucken(std::string pdf_datei = {});
  // The next page set-up dialog is accepted, the printer's page unchanged.
  skript& seite_einrichten();
  // The next colour dialog answers this colour / is cancelled.
  skript& farbe_waehlen(std::uint32_t farbe);
  skript& farbe_abbrechen();
  // The next font dialog answers this font / is cancelled.
  skript& schrift_waehlen(const schrift_angaben& schrift);
  skript& schrift_abbrechen();

  std::vector<frage> fragen;
  std::deque<datei_dialog_antwort> antworten;
  // Colour and font dialogs keep their own questions (the presets) and answers; with
  // no answer left they are cancelled.
  std::vector<std::uint32_t> farb_fragen;
  std::deque<std::optional<std::uint32_t>> farb_antworten;
  std::vector<schrift_angaben> schrift_fragen;
  std::deque<std::optional<schrift_angaben>> schrift_antworten;

 private:
  skript* vorher_;
};

}  // namespace dialog_antworten
