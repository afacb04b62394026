#include "trainer/kfxminis/aufgabenblatt_druck.h"

#include <QFont>
#include <QFontMetricsF>
#include <QMenu>

#include <cmath>

#include "common/texthelfer.h"
#include "platform/modern_knopf.h"
#include "platform/dialog_antworten.h"
#include "platform/qt_hilfen.h"
#include "platform/sanduhr.h"
#include "platform/text_1252.h"
#include "trainer/kfxminis/hauptfenster.h"
#include "trainer/meldung.h"

namespace kfxminis {

namespace {

// Type heights and row places are rounded to whole pixels, halves to even.
int gerundet(double wert) { return static_cast<int>(std::nearbyint(wert)); }

}  // namespace

// --- the program's printer ---------------------------------------------------------------

drucker_qt::drucker_qt(QWidget* eltern) : eltern_(eltern) {}

bool drucker_qt::beschaeftigt() { return printer_.printerState() == QPrinter::Active; }

bool drucker_qt::dialog_zeigen() { return druck_dialog(printer_, eltern_); }

bool drucker_qt::beginnen() { return maler_.begin(&printer_); }

drucker_seite drucker_qt::seite() {
  return {printer_.width(), printer_.height(), printer_.widthMM(), printer_.heightMM()};
}

void drucker_qt::schrift(int pixelhoehe, bool unterstrichen) {
  QFont f("Lucida Console");
  f.setStyleHint(QFont::TypeWriter);
  f.setPixelSize(std::max(1, pixelhoehe));
  f.setUnderline(unterstrichen);
  maler_.setFont(f);
}

void drucker_qt::text(int x, int y, const std::string& text) {
  // QPainter writes on the base line; the sheet gives the cell's top.
  const QFontMetricsF masse(maler_.font(), &printer_);
  maler_.drawText(QPointF(x, y + masse.ascent()), aus_1252(text));
}

void drucker_qt::neue_seite() { printer_.newPage(); }

bool drucker_qt::beenden() {
  const bool beendet = maler_.end();
  return beendet && printer_.printerState() != QPrinter::Error;
}

// --- the recorder --------------------------------------------------------------------------

bool drucker_aufnahme::dialog_zeigen() {
  ++dialoge;
  return dialog_antwort;
}

bool drucker_aufnahme::beginnen() {
  if (!beginn_gelingt) return false;
  ++jobs;
  job_offen = true;
  hoehe_ = 0;
  unterstrichen_ = false;
  return true;
}

void drucker_aufnahme::schrift(int pixelhoehe, bool unterstrichen) {
  hoehe_ = pixelhoehe;
  unterstrichen_ = unterstrichen;
}

void drucker_aufnahme::text(int x, int y, const std::string& text) {
  druck_eintrag e;
  e.x = x;
  e.y = y;
  e.pixelhoehe = hoehe_;
  e.unterstrichen = unterstrichen_;
  e.text = text;
  protokoll.push_back(std::move(e));
}

void drucker_aufnahme::neue_seite() {
  druck_eintrag e;
  e.seitenwechsel = true;
  protokoll.push_back(e);
}

bool drucker_aufnahme::beenden() {
  job_offen = false;
  return ende_gelingt;
}

std::vector<druck_eintrag> drucker_aufnahme::texte() const {
  std::vector<druck_eintrag> t;
  for (const druck_eintrag& e : protokoll)
    if (!e.seitenwechsel) t.push_back(e);
  return t;
}

int drucker_aufnahme::seiten() const {
  int n = jobs;
  for (const druck_eintrag& e : protokoll) n += e.seitenwechsel ? 1 : 0;
  return n;
}

// --- the sheet -----------------------------------------------------------------------------

blatt_masse blatt_masse_berechnen(const drucker_seite& s) {
  blatt_masse m;
  m.e = s.breite_px / std::max(1, s.breite_mm);
  m.f = s.hoehe_px / std::max(1, s.hoehe_mm);
  m.g = m.e * 254 / 10;   // e x 25.4, cut
  m.h = m.g * 38 / 300;
  m.m = m.h * 13 / 10;    // h x 1.3, cut
  return m;
}

blatt_druck aufgabenblatt_ausgeben(drucker& d, TTrainervorgaben& vorgaben, blatt_art art,
                                   const std::function<void()>& uebernehmen) {
  blatt_druck aus;
  if (d.beschaeftigt()) {
    trainer::meldung_zeigen("DRUCKER IST NOCH BESCH\xC4" "FTIGT - BITTE WARTEN!", "",
                            "AUSDRUCK ABWARTEN ...", 1, 1);
    aus.ergebnis = druck_ergebnis::beschaeftigt;
    return aus;
  }
  if (!d.dialog_zeigen()) return aus;
  if (!d.beginnen()) {
    trainer::meldung_zeigen("DRUCKEN IST NICHT M\xD6GLICH!", "", "DRUCKFEHLER", 1, 1);
    aus.ergebnis = druck_ergebnis::nicht_begonnen;
    return aus;
  }
  d.text(0, 0, " ");
  const blatt_masse bm = blatt_masse_berechnen(d.seite());
  const int e = bm.e, f = bm.f, h = bm.h, m = bm.m;
  sanduhr sanduhr_zeigen;
  std::string& ordner = vorgaben.blatt_ordner;
  if (!ordner.empty() && (ordner.back() == '/' || ordner.back() == '\\')) ordner.pop_back();

  // One reading of the clock for the name and the stamp.
  const uhr::datum_zeit jetzt = uhr::lokalzeit();
  const std::string name = blatt_dateiname(jetzt);
  aus.blatt_datei = ordner + "/" + name;
  if (uebernehmen) uebernehmen();
  const aufgabenblatt blatt = aufgabenblatt_erzeugen(vorgaben, art);
  const std::string stempel = blatt_stempel(jetzt);

  const std::string kopf =
      auffuellen(vorgaben.hinweis_1 + ", " + vorgaben.hinweis_2, ' ', 140, 0) + stempel;
  const int spalten_x[blatt_spalten] = {16 * e, 80 * e, 144 * e};
  auto seite_drucken = [&](const char* titel, int titel_x, double zeilen_hoehe,
                           int erste_zeile_in_m,
                           const std::array<std::string, blatt_zellen>& zellen) {
    d.schrift(gerundet(h * 0.6), true);
    d.text(16 * e, 10 * f, kopf);
    d.schrift(gerundet(h * 1.5), false);
    d.text(titel_x, 16 * f + m * 2, titel);
    double y = 16 * f + m * 2 + m * erste_zeile_in_m;
    for (int r = 1; r <= blatt_zeilen; ++r) {
      d.schrift(gerundet(h * zeilen_hoehe), false);
      for (int c = 1; c <= blatt_spalten; ++c) {
        const int n = (c - 1) * blatt_zeilen + r;
        d.text(spalten_x[c - 1], gerundet(y),
               nummerierte_zelle(n, zellen[static_cast<std::size_t>(n - 1)]));
      }
      y += m * 2.3;
    }
  };
  seite_drucken(blatt_titel, 56 * e, 1.2, 4, blatt.aufgaben);
  d.neue_seite();
  seite_drucken(ergebnis_titel, 36 * e, 1.4, 6, blatt.ergebnisse);

  aus.gespeichert = blatt_datei_schreiben(ordner, name, blatt_textzeilen(blatt, stempel));
  if (!d.beenden()) {
    trainer::meldung_zeigen("DER AUSDRUCK IST FEHLGESCHLAGEN!", "", "DRUCKFEHLER", 1, 1);
    aus.ergebnis = druck_ergebnis::druckfehler;
    return aus;
  }
  aus.ergebnis = druck_ergebnis::gedruckt;
  return aus;
}

// --- the main window's print menu ------------------------------------------------------------

void TForm1::drucken_menu_anlegen() {
  drucken_menu = new QMenu(this);
  drucken_menu->setObjectName("drucken_menu");
  drucken_menu->addAction(aus_1252("&KLASSISCHE AUFGABEN"), this,
                          &TForm1::aufgabenblatt_drucken);
  drucken_menu->addAction(aus_1252("&L\xDC" "CKENAUFGABEN"), this,
                          &TForm1::lueckenaufgabenblatt_drucken);
  drucken_menu->addSeparator();
  drucken_menu->addAction(aus_1252("DATEN&VERZEICHNIS SETZEN"), this,
                          &TForm1::daten_verzeichnis_setzen);
  drucken_menu->addSeparator();
  // Choosing it closes the menu, as any item does.
  drucken_menu->addAction(aus_1252("MEN\xDC SCHLI&ESSEN"));
  connect(drucken_knopf, &QAbstractButton::clicked, this, &TForm1::drucken_menu_oeffnen);
}

void TForm1::drucken_menu_oeffnen() { drucken_menu->popup(zeiger_position() + QPoint(30, 15)); }

drucker& TForm1::aktueller_drucker() {
  if (drucker_ersatz_) return *drucker_ersatz_;
  if (!drucker_) drucker_ = std::make_unique<drucker_qt>(this);
  return *drucker_;
}

void TForm1::blatt_drucken(blatt_art art) {
  TTrainervorgaben& v = einheit_.vorgaben;
  const blatt_druck d = aufgabenblatt_ausgeben(aktueller_drucker(), v, art, [this, &v] {
    TForm4* f4 = n_.form4;
    if (!f4) return;
    sportarten_merken(f4->sportarten_gedrueckt(), v);
    const int index = f4->raum_index();
    if (index >= 0) v.sportplatz = index + 1;
  });
  if (!d.blatt_datei.empty()) blatt_datei_ = d.blatt_datei;
}

void TForm1::aufgabenblatt_drucken() { blatt_drucken(blatt_art::klassisch); }

void TForm1::lueckenaufgabenblatt_drucken() { blatt_drucken(blatt_art::luecken); }

void TForm1::daten_verzeichnis_setzen() {
  std::string& ordner = einheit_.vorgaben.blatt_ordner;
  const std::string titel =
      "Datenverzeichnis ausw\xE4hlen (z.Z. " + nach_1252(QString::fromStdString(ordner)) + ")";
  const std::optional<std::string> gewaehlt = ordner_dialog(titel, ordner, this);
  if (gewaehlt && !gewaehlt->empty()) ordner = *gewaehlt;
}

void TForm1::drucker_setzen(drucker* ersatz) { drucker_ersatz_ = ersatz; }

}  // namespace kfxminis
