#pragma once
// Printing the worksheets of the children's edition: one page of 75 tasks under the
// personal head line and the date stamp, a second page with the results, and the same
// sheet as a text file in the worksheet folder (trainer/kern/aufgabenblatt.h makes the cells
// and the lines).
//
// The print routine talks to a `drucker`: the program's one is `drucker_qt` (QPrinter,
// the print dialog of platform/dialog_antworten, QPainter); tests use `drucker_aufnahme`,
// which records every text with its place and type.
#include <QPainter>
#include <QPrinter>

#include <functional>
#include <string>
#include <vector>

#include "trainer/kern/aufgabenblatt.h"
#include "trainer/kern/vorgaben_minis.h"

class QWidget;

namespace kfxminis {

// The printable page in device pixels and in millimetres, and where it lies on the paper:
// its top-left corner and the paper's size in device pixels. A paper of size 0 is the
// printable page itself.
struct drucker_seite {
  int breite_px = 0, hoehe_px = 0;
  int breite_mm = 0, hoehe_mm = 0;
  int papier_links_px = 0, papier_oben_px = 0;
  int papier_breite_px = 0, papier_hoehe_px = 0;
};

// What the worksheet needs of a printer. Positions are device pixels and name the
// top-left corner of the text cell, not its base line; texts are Windows-1252.
class drucker {
 public:
  virtual ~drucker() = default;
  // A job of this printer is still running.
  virtual bool beschaeftigt() = 0;
  // The print dialog; false when the user cancelled it.
  virtual bool dialog_zeigen() = 0;
  // Begins a job; false when it cannot begin.
  virtual bool beginnen() = 0;
  virtual drucker_seite seite() = 0;
  // The monospaced worksheet face at this height in device pixels.
  virtual void schrift(int pixelhoehe, bool unterstrichen) = 0;
  virtual void text(int x, int y, const std::string& text) = 0;
  // The width of a text in the current type, in device pixels.
  virtual int textbreite(const std::string& text) = 0;
  virtual void neue_seite() = 0;
  // Ends the job; false when the printer reports an error.
  virtual bool beenden() = 0;
};

// The program's printer, kept for the whole run so that the choices made in its dialog
// carry over to the next sheet. "Lucida Console" comes from the suite's font table.
class drucker_qt : public drucker {
 public:
  explicit drucker_qt(QWidget* eltern = nullptr);
  bool beschaeftigt() override;
  bool dialog_zeigen() override;
  bool beginnen() override;
  drucker_seite seite() override;
  void schrift(int pixelhoehe, bool unterstrichen) override;
  void text(int x, int y, const std::string& text) override;
  int textbreite(const std::string& text) override;
  void neue_seite() override;
  bool beenden() override;

  QPrinter& qprinter() { return printer_; }

 private:
  QPrinter printer_{QPrinter::HighResolution};
  QPainter maler_;
  QWidget* eltern_;
};

// One entry of the recorder: a text with the type it was printed in, or a page break.
struct druck_eintrag {
  bool seitenwechsel = false;
  int x = 0, y = 0;
  int pixelhoehe = 0;  // 0: before any type was chosen
  bool unterstrichen = false;
  std::string text;
  bool operator==(const druck_eintrag&) const = default;
};

// A printer for tests: answers from its fields and records what it is given.
class drucker_aufnahme : public drucker {
 public:
  bool beschaeftigt() override { return ist_beschaeftigt; }
  bool dialog_zeigen() override;
  bool beginnen() override;
  drucker_seite seite() override { return geraet; }
  void schrift(int pixelhoehe, bool unterstrichen) override;
  void text(int x, int y, const std::string& text) override;
  // A monospaced face: every character `zeichenbreite` times the type height.
  int textbreite(const std::string& text) override;
  void neue_seite() override;
  bool beenden() override;

  // The texts printed, in order, without the page breaks.
  std::vector<druck_eintrag> texte() const;
  // Pages of the finished jobs and of the one running.
  int seiten() const;

  bool ist_beschaeftigt = false;
  bool dialog_antwort = true;
  bool beginn_gelingt = true;
  bool ende_gelingt = true;
  drucker_seite geraet{2480, 3508, 210, 297};  // A4 at 300 dpi
  double zeichenbreite = 0.6;

  int dialoge = 0;
  int jobs = 0;          // jobs begun
  bool job_offen = false;
  std::vector<druck_eintrag> protokoll;

 private:
  int hoehe_ = 0;
  bool unterstrichen_ = false;
};

// The measures of a sheet, whole numbers with the fractions cut off: e and f pixels per
// millimetre across and down, g pixels per inch, h the base type height, m the base line
// step.
struct blatt_masse {
  int e = 0, f = 0, g = 0, h = 0, m = 0;
  bool operator==(const blatt_masse&) const = default;
};
blatt_masse blatt_masse_berechnen(const drucker_seite& seite);

enum class druck_ergebnis {
  beschaeftigt,    // a job was still running: notice, nothing else
  abgebrochen,     // the print dialog was cancelled
  nicht_begonnen,  // the job could not begin: notice, nothing printed or saved
  druckfehler,     // the printer reported an error at the end: notice
  gedruckt,
};

struct blatt_druck {
  druck_ergebnis ergebnis = druck_ergebnis::abgebrochen;
  // The text file's path once the job began; `gespeichert` says whether it was written
  // (a folder that cannot take it is no error: the printout is made all the same).
  std::string blatt_datei;
  bool gespeichert = false;
};

// The least margin of the printed area on every side of the paper, in millimetres.
inline constexpr double blatt_rand_mm = 10.0;

// The notices when the printer cannot start the job or fails at its end.
inline constexpr const char* druck_unmoeglich_text = "DRUCKEN IST NICHT M\xD6GLICH!";
inline constexpr const char* druck_fehlgeschlagen_text = "DER AUSDRUCK IST FEHLGESCHLAGEN!";

// Prints one sheet and saves its text file. `uebernehmen` runs once the job has begun
// and copies the kinds and the range from the settings window into `vorgaben` before the
// tasks are drawn. Both pages are placed alike on the paper: the printed area of the
// wider one centred across it, at least `blatt_rand_mm` from every edge (on a paper too
// small for the sheet, the sheet made smaller as a whole). Notices go through trainer::meldung_zeigen; the wait cursor shows
// while the pages are made. A final "/" or "\" of `blatt_ordner` is removed.
blatt_druck aufgabenblatt_ausgeben(drucker& d, TTrainervorgaben& vorgaben, blatt_art art,
                                   const std::function<void()>& uebernehmen = {});

}  // namespace kfxminis
