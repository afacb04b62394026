#pragma once
// The settings state of the geometry program: every user-adjustable default (object
// styles, world window and grid, window size, label font, print scaling, folders, the
// values the dialogs remember, the colours of the edit fields) plus a few values of the
// current run. Whoever changes a value writes the field; whoever needs it reads it when
// it acts. There is no change notification.
//
// A value passes through up to three layers: the start value (`startwerte_setzen`, once
// at start), the built-in default (`standardwerte`, at the beginning of every attempt to
// read the settings file) and the settings file itself (geometry/files/einstellungsdatei.h),
// whose lines carry defaults of their own. All three are described by one table
// (geometry/einstellungen/einstellungs_tabelle.h); nothing here sets a value by hand.
//
// Texts are Windows-1252 bytes; the folder `szenenordner` is a file-system path (UTF-8).
// Colours are 0x00BBGGRR, or with the high byte 0xFF a system colour (platform/gui/farben.h).
// The angle mode lives with the evaluator (`bogenmass`, common/kern/term.h); the drag depth and
// trace step live with the construction, the scroll offsets with the view.
#include <array>
#include <cstdint>
#include <string>

#include "common/kern/farbwert.h"
#include "geometry/einstellungen/objektarten_tabelle.h"

namespace zirko {

// The screen size in logical pixels; the main window's default size derives from it.
struct bildschirm_mass {
  int breite = 1024;
  int hoehe = 768;
};

// Defaults of one point kind.
struct TPunktVorgaben {
  std::int32_t stil = 0;          // point style code given to new points
  std::int32_t stil_gemerkt = 0;  // `stil` kept while the style dialog edits one object
  farbwert farbe_standard = 0;    // the saved colour; clearing the scene copies it to `farbe`
  farbwert farbe = 0;             // colour of new points
  bool werkzeug_aktiv = false;    // the kind's tool is on; not saved
  bool autofarbe = false;         // new points get a random colour
  bool beschriftung_sichtbar = false;
  bool hilfslinien_sichtbar = false;
  bool koordinaten_sichtbar = false;
};

// The foot point's record: as TPunktVorgaben, but the foot point has no tool of its own.
struct TLotfusspunktVorgaben {
  std::int32_t stil = 0;
  std::int32_t stil_gemerkt = 0;
  farbwert farbe_standard = 0;
  farbwert farbe = 0;
  bool autofarbe = false;
  bool beschriftung_sichtbar = false;
  bool hilfslinien_sichtbar = false;
  bool koordinaten_sichtbar = false;
};

// The mirror point's record continues with the defaults of its connecting line.
struct TSpiegelpunktVorgaben : TPunktVorgaben {
  bool verbindungslinie_sichtbar = false;
  std::int32_t verbindungslinie_stil = 0;    // pen style code
  std::int32_t verbindungslinie_breite = 0;  // 1 to 5
  std::int32_t verbindungslinie_stil_gemerkt = 0;
  std::int32_t verbindungslinie_breite_gemerkt = 0;
  farbwert verbindungslinie_farbe = 0;
};

// Defaults of one line kind.
struct TLinienVorgaben {
  std::int32_t breite = 0;  // pen width 1 to 5
  std::int32_t breite_gemerkt = 0;
  std::int32_t stil = 0;  // line style code 1 to 127
  std::int32_t stil_gemerkt = 0;
  farbwert farbe_standard = 0;
  farbwert farbe = 0;
  bool werkzeug_aktiv = false;
  bool autofarbe = false;
  bool beschriftung_sichtbar = false;
};

// Curves keep no remembered style.
struct TKurvenVorgaben {
  std::int32_t breite = 0;
  std::int32_t breite_gemerkt = 0;
  std::int32_t stil = 0;
  farbwert farbe_standard = 0;
  farbwert farbe = 0;
  bool werkzeug_aktiv = false;
  bool autofarbe = false;
  bool beschriftung_sichtbar = false;
};

// Rays and lines at a given angle also say whether new objects show their angle.
struct TWinkellinienVorgaben {
  std::int32_t breite = 0;
  std::int32_t breite_gemerkt = 0;
  std::int32_t stil = 0;
  std::int32_t stil_gemerkt = 0;
  farbwert farbe_standard = 0;
  farbwert farbe = 0;
  bool werkzeug_aktiv = false;
  bool autofarbe = false;
  bool beschriftung_sichtbar = false;
  bool winkel_sichtbar = false;
};

// Defaults of new text elements. Each `*_standard` colour is the saved one, its twin the
// one given to new objects.
struct TTextVorgaben {
  std::int32_t rahmenstrichbreite = 0;  // frame pen width 1 to 5
  std::int32_t rahmenstrichbreite_gemerkt = 0;
  std::int32_t rahmenstil = 0;  // frame pen style 1 to 127
  std::int32_t rahmenstil_gemerkt = 0;
  std::int32_t schriftgroesse = 0;  // 8 to 40
  std::int32_t rahmenbreite = 0;    // 10 to 400
  std::int32_t rahmenhoehe = 0;     // 10 to 400
  std::int32_t lage = 0;            // placement code 1 to 8 against the anchor
  farbwert rahmenfarbe_standard = 0;
  farbwert rahmenfarbe = 0;
  farbwert hintergrundfarbe_standard = 0;
  farbwert hintergrundfarbe = 0;
  farbwert schriftfarbe_standard = 0;
  farbwert schriftfarbe = 0;
  bool fett = false;
  bool kursiv = false;
  bool unterstrichen = false;
  bool werkzeug_aktiv = false;
  bool beschriftung_sichtbar = false;
  bool transparent = false;                // no background fill
  bool rahmenlinie_sichtbar = false;       // the frame line is drawn
  bool verbindungslinie_sichtbar = false;  // the line to the anchor is drawn
};

// The two shapes of the display records (TAnzeigeVorgaben): the same fields, with the
// placement fields of each kind in the middle.
struct TWinkelanzeigeVorgaben {
  std::int32_t rahmenstrichbreite = 0;
  std::int32_t rahmenstrichbreite_gemerkt = 0;
  std::int32_t rahmenstil = 0;
  std::int32_t rahmenstil_gemerkt = 0;
  std::int32_t schriftgroesse = 0;
  std::int32_t rahmenradius = 0;  // 10 to 400
  std::int32_t lage = 0;          // 1 to 8
  double abstand = 0;
  double richtung = 0;  // radians
  farbwert rahmenfarbe_standard = 0;
  farbwert rahmenfarbe = 0;
  farbwert hintergrundfarbe_standard = 0;
  farbwert hintergrundfarbe = 0;
  farbwert schriftfarbe_standard = 0;
  farbwert schriftfarbe = 0;
  bool fett = false;
  bool kursiv = false;
  bool unterstrichen = false;
  bool werkzeug_aktiv = false;
  bool beschriftung_sichtbar = false;
  bool transparent = false;
  bool rahmenlinie_sichtbar = false;
  bool verbindungslinie_sichtbar = false;
};

struct TLaengenanzeigeVorgaben {
  std::int32_t rahmenstrichbreite = 0;
  std::int32_t rahmenstrichbreite_gemerkt = 0;
  std::int32_t rahmenstil = 0;
  std::int32_t rahmenstil_gemerkt = 0;
  std::int32_t schriftgroesse = 0;
  std::int32_t rahmenradius = 0;
  std::int32_t lage1 = 0;  // placement codes of the two ends, 1 to 8
  std::int32_t lage2 = 0;
  double zahl_ungenutzt = 0;  // kept in the settings file, read by nothing else
  double anteil = 0;
  farbwert rahmenfarbe_standard = 0;
  farbwert rahmenfarbe = 0;
  farbwert hintergrundfarbe_standard = 0;
  farbwert hintergrundfarbe = 0;
  farbwert schriftfarbe_standard = 0;
  farbwert schriftfarbe = 0;
  bool fett = false;
  bool kursiv = false;
  bool unterstrichen = false;
  bool werkzeug_aktiv = false;
  bool beschriftung_sichtbar = false;
  bool transparent = false;
  bool rahmenlinie_sichtbar = false;
  bool verbindungslinie_sichtbar = false;
};

// One channel of the animation dialog; its timer runs every 101 - `tempo` ms.
struct TAnimationskanal {
  std::string punkt;  // name of the moved point, at most 5 characters
  double von = 0;
  double bis = 0;
  double schrittweite = 0;
  std::int32_t tempo = 0;  // 0 to 100
  bool in_x_richtung = false;
};

struct TVektor {
  double x = 0;
  double y = 0;
  double z = 0;
  bool operator==(const TVektor&) const = default;
};

// Four text lines of at most 60 characters; line 1 on top.
using TTextzeilen = std::array<std::string, 4>;

struct einstellungen_zustand {
  // One record per object kind, in the order of the kinds table.
#define ZIRKO_VORGABEN(klasse, liste, buchstabe, zeichen, code, wert, letzte, rang, rechner, \
                       entfernen, suchen, typ, feld, ...)                                 \
  typ feld;
  ZIRKO_OBJEKTARTEN(ZIRKO_VORGABEN)
#undef ZIRKO_VORGABEN
  // The angle of new rays and lines at a given angle, radians, 0 to 2 pi.
  double winkelstrahl_winkel = 0;
  double winkelgeraden_winkel = 0;
  TTextzeilen textzeilen_eingabe;  // lines typed for the next text element; not saved

  // World window, grid and axes; the standard values are what "Standardkoordinaten-
  // einstellungen" copies into the current ones.
  double welt_xmin_standard = 0;
  double welt_xmax_standard = 0;
  double welt_ymin_standard = 0;
  double welt_ymax_standard = 0;
  double welt_xmin = 0;
  double welt_xmax = 0;
  double welt_ymin = 0;
  double welt_ymax = 0;
  std::int32_t achsenbeschriftung = 0;          // 1 none, 2 minimal, 3 normal
  std::int32_t achsenbeschriftung_groesse = 0;  // size class 1 to 3
  double rasterabstand_x = 0;
  double rasterabstand_y = 0;
  bool raster_sichtbar = false;
  std::int32_t rasterart = 0;  // 1 to 5
  farbwert rasterfarbe = 0;
  farbwert bild_hintergrundfarbe = 0;
  std::int32_t achsenbeschriftung_standard = 0;
  std::int32_t achsenbeschriftung_groesse_standard = 0;
  double rasterabstand_x_standard = 0;
  double rasterabstand_y_standard = 0;
  bool raster_sichtbar_standard = false;
  std::int32_t rasterart_standard = 0;
  bool achsen_sichtbar = false;  // not saved
  std::int32_t bildschirm_breite = 0;  // screen size, written by the grid window; not saved
  std::int32_t bildschirm_hoehe = 0;

  // Main window and user notes. `fenster_hoehe`/`fenster_breite` are the client-area
  // size, the `_geladen` copies the size as read, kept for the first showing.
  std::int32_t fenster_hoehe_standard = 0;
  std::int32_t fenster_breite_standard = 0;
  std::int32_t fenster_hoehe = 0;
  std::int32_t fenster_breite = 0;
  std::int32_t fenster_hoehe_geladen = 0;
  std::int32_t fenster_breite_geladen = 0;
  bool fenster_maximiert = false;
  bool fenster_mitfuehren = false;  // moving the main window moves the dialogs along
  std::string nutzerhinweis1;
  std::string nutzerhinweis2;
  std::string titelzusatz;  // suffix of the main window's caption

  // Labels of new objects.
  std::string beschriftung_schriftname;
  std::int32_t beschriftung_schriftgroesse = 0;
  farbwert beschriftung_schriftfarbe = 0;
  bool beschriftung_fett = false;
  bool beschriftung_kursiv = false;
  bool beschriftung_unterstrichen = false;
  bool punktbuchstaben = false;     // new points are labelled A, B, C, ...
  std::int32_t punktbuchstabe = 0;  // next letter label, 1 = A; not saved

  // Printing and picture export.
  std::int32_t druckmodus = 0;  // 1: percent of the page width; 2: lengths
  std::int32_t druck_prozent = 0;
  double druck_laenge_bild = 0;
  double druck_laenge_papier = 0;
  std::int32_t druckrand_links = 0;  // mm
  std::int32_t druckrand_oben = 0;
  double druck_hoehenfaktor = 0;
  bool exportrahmen = false;
  farbwert exportrahmen_farbe = 0;

  // Folders and file names.
  std::string szenenordner;  // without a trailing separator
  std::string szenenname;
  std::string bildname;    // with extension, without folder
  std::string bildendung;  // at most 4 characters
  std::int32_t bild_filterindex = 0;

  // Values the dialogs remember.
  std::string kurventerm;  // at most 100 characters
  double kurve_von_x = 0;
  double kurve_bis_x = 0;
  std::string rechner_term;                                // at most 100 characters
  std::string rechner_speicher;                            // at most 20 characters; not saved
  std::string dyn_term1, dyn_term2, dyn_term3, dyn_term4;  // at most 200 characters
  std::string dyn_ziel1, dyn_ziel2, dyn_ziel3, dyn_ziel4;  // object names
  std::string dyn_punkt1, dyn_punkt2, dyn_x_punkt, dyn_y_punkt, dyn_strecke, dyn_winkel, dyn_kreis;
  bool dyn_aktiv1 = false, dyn_aktiv2 = false, dyn_aktiv3 = false, dyn_aktiv4 = false;
  TAnimationskanal animation1;
  TAnimationskanal animation2;
  TAnimationskanal animation3;
  TVektor dreieck_a;
  TVektor dreieck_b;
  TVektor dreieck_c;
  bool dreieck_koordinaten_sichtbar = false;
  bool dreieck_hilfslinien_sichtbar = false;
  bool dreieck_punkte_fixieren = false;
  std::string punkt_x_text;  // at most 10 characters
  std::string punkt_y_text;
  double koordinate_min = 0;  // bounds for a typed coordinate; not saved
  double koordinate_max = 0;

  // Colours of the user interface.
  farbwert blinkfarbe = 0;
  farbwert fokusfarbe = 0;                        // edit field with the focus
  farbwert feldfarbe = 0;                         // edit fields without the focus
  farbwert farbe_ungenutzt = 0;                   // kept in the settings file, read by nothing else
  std::array<farbwert, 2> listenzeilen_farben{};  // row colours of the list editors

  // Hatching (kept in the settings file).
  std::int32_t schraffur1_breite = 0;
  std::int32_t schraffur1_stil = 0;
  farbwert schraffur1_farbe_standard = 0;
  farbwert schraffur1_farbe = 0;
  std::int32_t schraffur2_breite = 0;
  std::int32_t schraffur2_stil = 0;
  farbwert schraffur2_farbe_standard = 0;
  farbwert schraffur2_farbe = 0;
  std::int32_t schraffur_muster = 0;
  farbwert schraffur_farbe_standard = 0;
  farbwert schraffur_farbe = 0;
  bool schraffur_modus = false;

  // Values of the run, not saved.
  bool konstruktion_begonnen = false;
  bool binden_modus = false;
  bool werkzeug_wiederholen = false;
  bool bildausschnitt_modus = false;
  bool verschieben_aktiv = false;
  bool zeichnen_unterdruecken = false;
  bool programmende_erlaubt = false;
  bool ini_ordner_modus = false;
  bool startszene_vorhanden = false;
  std::string startszene;
  std::string kommandozeile;
  std::string eingabehinweis;         // prompt of the current construction step
  std::int32_t dialog_objektart = 0;  // kind code the shared style dialogs edit
};

// The settings of the current geometry document (geometry/objects/dokument.h); in a program
// without one, a state of its own. Like all storage it starts zeroed; the start-up calls
// `startwerte_setzen()` before any window exists. Global because the objects' constructors,
// the printer and the settings file read it where no document is handed to them.
einstellungen_zustand& einstellungen();

namespace detail {
// The document layer points `einstellungen()` at the current document's settings; nullptr
// points it back at the state of its own.
void einstellungen_binden(einstellungen_zustand* z);
}  // namespace detail

// Start values. Clears the whole state first (so a fresh state looks like the program at
// start) and then sets every start value, the notes and `titelzusatz` empty.
void startwerte_setzen(einstellungen_zustand& z);
void startwerte_setzen();

// Built-in defaults, and nothing else: values without one keep what they hold. The
// default window size is 80 % of the screen height and 70 % of its width, truncated; the
// current world window, every current colour and the notes, `titelzusatz`,
// `textzeilen_eingabe`, `bildausschnitt_modus` and the evaluator's `bogenmass` (true:
// radians) are set too.
void standardwerte(einstellungen_zustand& z, bildschirm_mass schirm);
void standardwerte(bildschirm_mass schirm);

// Clearing the scene: every object kind's colour of new objects (`farbe`, a random one
// after an automatic colour) becomes its saved colour (`farbe_standard`) again. The text
// element's and the displays' colours and every other colour are left alone.
void objektfarben_zuruecksetzen(einstellungen_zustand& z);

// The caption suffix from the two notes: " (a, b)", " (a)", " (b)" or "".
std::string nutzer_hinweistext(const einstellungen_zustand& z);
std::string nutzer_hinweistext();

}  // namespace zirko
