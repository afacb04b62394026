#include "trainer/kfxminis/aufgabenblatt_druck.h"

#include <QFont>
#include <QFontMetricsF>
#include <QMenu>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "common/kern/texthelfer.h"
#include "platform/gui/dialog_antworten.h"
#include "platform/gui/modern_knopf.h"
#include "platform/gui/qt_hilfen.h"
#include "platform/gui/sanduhr.h"
#include "platform/kern/text_1252.h"
#include "trainer/kern/meldung.h"
#include "trainer/kfxminis/hauptfenster.h"

namespace kfxminis {

namespace {

// Type heights and row places are rounded to whole pixels, halves to even.
int gerundet(double wert) { return static_cast<int>(std::nearbyint(wert)); }

// One text of the sheet: on which page, where (the top-left corner of its cell), in
// which type.
struct blatt_text {
  int seite = 1;
  int x = 0, y = 0;
  int hoehe = 0;
  bool unterstrichen = false;
  std::string text;
};

// Blanks at the end of a cell print nothing.
std::string_view sichtbar(const std::string& text) {
  const std::size_t ende = text.find_last_not_of(' ');
  return ende == std::string::npos ? std::string_view() : std::string_view(text).substr(0, ende + 1);
}

// The printed area of the texts, in device pixels of the printable page.
QRect druckbereich(drucker& d, const std::vector<blatt_text>& texte) {
  QRect bereich;
  for (const blatt_text& t : texte) {
    const std::string_view s = sichtbar(t.text);
    if (s.empty()) continue;
    d.schrift(t.hoehe, t.unterstrichen);
    bereich |= QRect(t.x, t.y, std::max(1, d.textbreite(std::string(s))), std::max(1, t.hoehe));
  }
  return bereich;
}

// The sheet on the paper. The layout puts its columns for a wide page and its head line
// at a fixed distance from the printable page's top; here the sheet is moved so that
// its printed area keeps equal margins left and right, at least `rand_mm` each, and at
// least that much from the top and the bottom edge. A sheet too large for the paper is
// made smaller as a whole (type and distances alike) first.
void einpassen(drucker& d, std::vector<blatt_text>& texte, const drucker_seite& seite,
               double rand_mm) {
  const int papier_b = seite.papier_breite_px > 0 ? seite.papier_breite_px : seite.breite_px;
  const int papier_h = seite.papier_hoehe_px > 0 ? seite.papier_hoehe_px : seite.hoehe_px;
  const double px_je_mm_x = static_cast<double>(seite.breite_px) / std::max(1, seite.breite_mm);
  const double px_je_mm_y = static_cast<double>(seite.hoehe_px) / std::max(1, seite.hoehe_mm);
  const int rand_x = static_cast<int>(std::ceil(rand_mm * px_je_mm_x));
  const int rand_y = static_cast<int>(std::ceil(rand_mm * px_je_mm_y));
  const int platz_b = papier_b - 2 * rand_x;
  const int platz_h = papier_h - 2 * rand_y;

  QRect b = druckbereich(d, texte);
  if (b.isEmpty() || platz_b <= 0 || platz_h <= 0) return;
  // Smaller as a whole until it fits; the type does not shrink quite in proportion, so
  // it is measured again each time.
  const std::vector<blatt_text> vorlage = texte;
  const QPoint ecke = b.topLeft();
  double faktor = 1.0;
  for (int versuch = 0; versuch < 8 && (b.width() > platz_b || b.height() > platz_h);
       ++versuch) {
    faktor *= std::min(static_cast<double>(platz_b) / b.width(),
                       static_cast<double>(platz_h) / b.height());
    for (std::size_t i = 0; i < texte.size(); ++i) {
      texte[i].x = ecke.x() + gerundet((vorlage[i].x - ecke.x()) * faktor);
      texte[i].y = ecke.y() + gerundet((vorlage[i].y - ecke.y()) * faktor);
      texte[i].hoehe = std::max(1, gerundet(vorlage[i].hoehe * faktor));
    }
    b = druckbereich(d, texte);
  }
  // Centred across the paper; down from the top edge's margin or up from the bottom
  // edge's where needed.
  const int dx = (papier_b - b.width()) / 2 - seite.papier_links_px - b.left();
  const int oben = seite.papier_oben_px + b.top();
  const int unten = seite.papier_oben_px + b.bottom() + 1;
  int dy = 0;
  if (oben < rand_y)
    dy = rand_y - oben;
  else if (unten > papier_h - rand_y)
    dy = papier_h - rand_y - unten;
  for (blatt_text& t : texte) {
    t.x += dx;
    t.y += dy;
  }
}

}  // namespace

// --- the program's printer ---------------------------------------------------------------

drucker_qt::drucker_qt(QWidget* eltern) : eltern_(eltern) {}

bool drucker_qt::beschaeftigt() { return printer_.printerState() == QPrinter::Active; }

bool drucker_qt::dialog_zeigen() { return druck_dialog(printer_, eltern_); }

bool drucker_qt::beginnen() { return maler_.begin(&printer_); }

drucker_seite drucker_qt::seite() {
  const int dpi = printer_.resolution();
  const QRect druckbar = printer_.pageLayout().paintRectPixels(dpi);
  const QRect papier = printer_.pageLayout().fullRectPixels(dpi);
  return {printer_.width(),   printer_.height(),  printer_.widthMM(),  printer_.heightMM(),
          druckbar.x(),       druckbar.y(),       papier.width(),      papier.height()};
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

int drucker_qt::textbreite(const std::string& text) {
  const QFontMetricsF masse(maler_.font(), &printer_);
  return static_cast<int>(std::ceil(masse.horizontalAdvance(aus_1252(text))));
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

int drucker_aufnahme::textbreite(const std::string& text) {
  return static_cast<int>(std::lround(static_cast<double>(text.size()) * hoehe_ * zeichenbreite));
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
    trainer::meldung_zeigen(druck_unmoeglich_text, "", "DRUCKFEHLER", 1, 1);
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
  std::vector<blatt_text> texte;
  auto seite_setzen = [&](int seite, const char* titel, int titel_x, double zeilen_hoehe,
                          int erste_zeile_in_m,
                          const std::array<std::string, blatt_zellen>& zellen) {
    texte.push_back({seite, 16 * e, 10 * f, gerundet(h * 0.6), true, kopf});
    texte.push_back({seite, titel_x, 16 * f + m * 2, gerundet(h * 1.5), false, titel});
    double y = 16 * f + m * 2 + m * erste_zeile_in_m;
    for (int r = 1; r <= blatt_zeilen; ++r) {
      for (int c = 1; c <= blatt_spalten; ++c) {
        const int n = (c - 1) * blatt_zeilen + r;
        texte.push_back({seite, spalten_x[c - 1], gerundet(y), gerundet(h * zeilen_hoehe), false,
                         nummerierte_zelle(n, zellen[static_cast<std::size_t>(n - 1)])});
      }
      y += m * 2.3;
    }
  };
  seite_setzen(1, blatt_titel, 56 * e, 1.2, 4, blatt.aufgaben);
  seite_setzen(2, ergebnis_titel, 36 * e, 1.4, 6, blatt.ergebnisse);
  // Both pages moved alike, so that the wider one keeps equal margins.
  einpassen(d, texte, d.seite(), blatt_rand_mm);
  int seite = 1;
  for (const blatt_text& t : texte) {
    if (t.seite != seite) {
      d.neue_seite();
      seite = t.seite;
    }
    d.schrift(t.hoehe, t.unterstrichen);
    d.text(t.x, t.y, t.text);
  }

  aus.gespeichert = blatt_datei_schreiben(ordner, name, blatt_textzeilen(blatt, stempel));
  if (!d.beenden()) {
    trainer::meldung_zeigen(druck_fehlgeschlagen_text, "", "DRUCKFEHLER", 1, 1);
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
