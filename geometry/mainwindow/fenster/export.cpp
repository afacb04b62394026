/*
 * Exports the drawing as pictures in two ways: the whole drawing bitmap goes through a save dialog
 * into a BMP, JPEG or metafile, or a rectangle the user drags goes to a file, the printer or the
 * clipboard. export_anschliessen wires the menu entries, the toolbar button and the mouse-release
 * hook. bild_export switches the region mode on, so the next release reaches bereich_loslassen.
 * That function clamps the corners, asks the installed chooser, copies the pixels from the screen
 * bitmap and dispatches on the answer. State is shared through the settings (folder, names, filter
 * index, frame colour, mode flag), the main window's corner fields and this file's chooser, last
 * answer and region filter entry.
 */
#include "geometry/mainwindow/fenster/export.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QPrinter>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <cmath>

#include "common/kern/hinweis.h"
#include "common/kern/texthelfer.h"
#include "common/kern/zahlformat.h"
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/files/programm_helfer.h"
#include "geometry/mainwindow/fenster/hauptfenster.h"
#include "geometry/mainwindow/zeichnung/zeichenflaeche.h"
#include "geometry/mainwindow/zeichnung/zeichnung_drucken.h"
#include "geometry/mainwindow/zeiger/bewegen.h"
#include "geometry/mainwindow/zeiger/maus.h"
#include "geometry/objects/koordinaten.h"
#include "platform/kern/bilddatei_schreiber.h"
#include "platform/gui/bildschirm.h"
#include "platform/gui/cursor_tabelle.h"
#include "platform/gui/dialog_antworten.h"
#include "platform/gui/farben.h"
#include "platform/kern/klang.h"
#include "platform/gui/sanduhr.h"
#include "platform/kern/warten.h"

namespace zirko {

namespace {

// Function-local static, so the chooser exists on first use. It stays empty until
// ausschnitt_waehler_einsetzen fills it, and while it tests false bereich_loslassen asks nothing
// and the answer stays aktion_nichts.
ausschnitt_waehler& waehler() {
  static ausschnitt_waehler w;
  return w;
}
// Answer of the latest region question, read through letzte_ausschnitt_aktion. It is 0 until the
// first release, then one of the chooser's codes or aktion_nichts.
std::int32_t letzte_aktion = 0;
// The region dialog keeps its own filter entry between uses; JPEG at first.
int ausschnitt_filterindex = 1;

// Codes the chooser returns. bereich_loslassen treats every value other than 1, 2 and 3 as "do
// nothing", not only 9.
constexpr std::int32_t aktion_nichts = 9;
constexpr std::int32_t aktion_speichern = 2;
constexpr std::int32_t aktion_drucken = 1;
constexpr std::int32_t aktion_kopieren = 3;

// Folder part of a path, cut at the last slash or backslash, with trailing slashes dropped except
// a lone "/". Example: "/home/a/plan.bmp" gives "/home/a"; a bare "plan.bmp" gives an empty
// string.
std::string ordner_von(const std::string& pfad) {
  const std::size_t i = pfad.find_last_of("/\\");
  std::string ordner = i == std::string::npos ? std::string() : pfad.substr(0, i);
  backslash_entfernen(ordner);
  while (ordner.size() > 1 && ordner.back() == '/') ordner.pop_back();
  return ordner;
}

// Drops the first character of the extension that dateiname_zerlegen yields, so "plan.jpg" gives
// "jpg". A name without an extension gives an empty string.
std::string endung_ohne_punkt(const std::string& pfad) {
  std::string name, endung;
  dateiname_zerlegen(pfad, name, endung);
  return endung.empty() ? endung : endung.substr(1);
}

void unbekannte_endung_melden() {
  hinweis_zeigen(1, "", "Unbekannte Dateiendung - es wurde nichts gespeichert!", "",
                 "Bild speichern", 1, 1, false);
}
void schreibfehler_melden() {
  hinweis_zeigen(4, "", "Das Bild kann nicht gespeichert werden!", "", "Datei-Schreibfehler", 1,
                 1, false);
}

// The folder of the picture dialogs without a trailing separator.
std::string bildordner() {
  std::string o = einstellungen().szenenordner;
  backslash_entfernen(o);
  while (o.size() > 1 && o.back() == '/') o.pop_back();
  return o;
}

// Writes `bild` under `name` into the picture folder, reporting a failure.
void bild_ablegen(const QImage& bild, const std::string& name, bildformat format,
                  QSize angezeigt = {}) {
  const std::string pfad = einstellungen().szenenordner + "/" + name;
  bool gelungen;
  {
    // The hourglass is scoped to the write alone, so it is gone before any error message box
    // appears.
    sanduhr warten_bitte;
    gelungen = bild_schreiben(pfad, bild, format, angezeigt);
  }
  if (!gelungen) schreibfehler_melden();
}

// Releases a tool button: unchecked if checkable, no longer pressed. A null button is ignored.
void hoch(QAbstractButton* k) {
  if (!k) return;
  if (k->isCheckable()) k->setChecked(false);
  k->setDown(false);
}

}  // namespace

// --- Names and formats -------------------------------------------------------------------------

bildformat format_von_endung(const std::string& endung) {
  // Case-insensitive through grossschreiben. "jpeg" and "JPG" both map to jpg, and WMF shares the
  // metafile writer with EMF. Any other word, including an empty one, gives keines.
  const std::string e = grossschreiben(endung);
  if (e == "BMP") return bildformat::bmp;
  if (e == "JPG" || e == "JPEG") return bildformat::jpg;
  if (e == "EMF" || e == "WMF") return bildformat::emf;
  return bildformat::keines;
}

namespace {
// Filter entries 1–4 take the dialog's table word, entry 5 has no fixed extension and gives an
// empty word, and any other entry falls back to the extension the user typed. The two dialogs list
// their formats in different orders, so entry 2 means "emf" for the whole picture but "bmp" for a
// region.
std::string endungswort(int filterindex, const std::string& eigene,
                        const std::array<const char*, 4>& woerter) {
  if (filterindex >= 1 && filterindex <= 4) return woerter[filterindex - 1];
  if (filterindex == 5) return {};
  return eigene;
}
}  // namespace

std::string bild_endungswort(int filterindex, const std::string& eigene_endung) {
  return endungswort(filterindex, eigene_endung, {"bmp", "emf", "wmf", "jpg"});
}
std::string ausschnitt_endungswort(int filterindex, const std::string& eigene_endung) {
  return endungswort(filterindex, eigene_endung, {"jpg", "bmp", "emf", "wmf"});
}

namespace {

// Builds the path the dialog shows for a filter word. Examples with "jpg": "plan" gives
// "plan.jpg", "plan." gives "plan.jpg", and "plan.txt" gives "plan.txt.jpg" because txt is another
// format. "plan.JPEG" keeps its own extension, passed through klein_umlaute. For the metafile word
// the extension is always replaced, so "plan.wmf" with "emf" gives "plan.emf".
std::string zielpfad(const std::string& pfad, const std::string& wort) {
  const bildformat format = format_von_endung(wort);
  if (format == bildformat::keines) return pfad;
  // "plan." has no extension either; its point stays the one before the new extension.
  if (!pfad.empty() && pfad.back() == '.') return pfad + wort;
  const std::string eigene = endung_ohne_punkt(pfad);
  if (format_von_endung(eigene) != format) return pfad + "." + wort;
  const std::string ohne = pfad.substr(0, pfad.size() - eigene.size());
  return ohne + (format == bildformat::emf ? wort : klein_umlaute(eigene));
}

}  // namespace

// Entries outside 1–4 leave the typed path as it is.
std::string bild_zielpfad(const std::string& pfad, int eintrag) {
  return eintrag >= 1 && eintrag <= 4 ? zielpfad(pfad, bild_endungswort(eintrag, {})) : pfad;
}

std::string ausschnitt_zielpfad(const std::string& pfad, int eintrag) {
  return eintrag >= 1 && eintrag <= 4 ? zielpfad(pfad, ausschnitt_endungswort(eintrag, {}))
                                      : pfad;
}

// Returns false for a null picture or for keines. Other formats are converted to RGB32, so the
// writers always receive 32-bit scan lines. umgewandelt lives until return, which keeps the
// pointer inside q valid during the write.
bool bild_schreiben(const std::string& pfad, const QImage& bild, bildformat format,
                    QSize angezeigt) {
  if (format == bildformat::keines || bild.isNull()) return false;
  const QImage* quelle = &bild;
  QImage umgewandelt;
  if (bild.format() != QImage::Format_RGB32 && bild.format() != QImage::Format_ARGB32) {
    umgewandelt = bild.convertToFormat(QImage::Format_RGB32);
    quelle = &umgewandelt;
  }
  // The line callback captures nothing; it reaches the picture through the context pointer passed
  // beside it.
  const bilddatei::zeilenquelle q{
      quelle->width(), quelle->height(),
      [](const void* k, std::int32_t y) {
        return static_cast<const QImage*>(k)->constScanLine(y);
      },
      quelle};
  switch (format) {
    case bildformat::bmp: return bilddatei::bmp_schreiben(pfad, q);
    case bildformat::jpg: return bilddatei::jpeg_schreiben(pfad, q, 90);
    case bildformat::emf: {
      // The metafile receives the screen size in pixels and the declared display size. A default
      // QSize hands over -1 for both of its dimensions.
      const QSize s = bildschirm_groesse();
      return bilddatei::emf_schreiben(pfad, q, {s.width(), s.height()}, "Zanvo-Grafik",
                                      {angezeigt.width(), angezeigt.height()});
    }
    case bildformat::keines: break;
  }
  return false;
}

// --- The region ---------------------------------------------------------------------------------

QImage ausschnitt_kopieren(const QImage& schirm, int hor, int vert, std::int32_t x1,
                           std::int32_t y1, std::int32_t x2, std::int32_t y2, bool rahmen,
                           std::uint32_t rahmenfarbe) {
  // Corners are inclusive, so x1 = 10 and x2 = 19 give a width of 10. hor and vert are the scroll
  // offsets into the screen bitmap.
  const int w = x2 - x1 + 1, h = y2 - y1 + 1;
  QImage r(w, h, QImage::Format_RGB32);
  // A null image, from an invalid size or a failed allocation, is returned unfilled.
  if (r.isNull()) return r;
  r.fill(Qt::white);
  // Only pixels that exist are read; the rest stays white.
  const int sx = hor + x1, sy = vert + y1;
  for (int y = 0; y < h; ++y) {
    const int qy = sy + y;
    if (qy < 0 || qy >= schirm.height()) continue;
    // Only the columns that exist in the source are copied. Example: sx = -3 and w = 10 on a
    // 100-pixel-wide source give von = 3 and bis = 10, so the three left columns stay white.
    const int von = std::max(0, -sx), bis = std::min(w, schirm.width() - sx);
    if (von >= bis) continue;
    const auto* q = reinterpret_cast<const QRgb*>(schirm.constScanLine(qy)) + sx;
    auto* z = reinterpret_cast<QRgb*>(r.scanLine(y));
    std::copy(q + von, q + bis, z + von);
  }
  if (rahmen) {
    const QRgb f = farbe_als_qcolor(rahmenfarbe).rgb();
    // The optional frame is one pixel wide and overwrites the region's outermost rows and columns.
    for (int x = 0; x < w; ++x) r.setPixel(x, 0, f), r.setPixel(x, h - 1, f);
    for (int y = 0; y < h; ++y) r.setPixel(0, y, f), r.setPixel(w - 1, y, f);
  }
  return r;
}

// Replaces the chooser. An empty one turns every release into "do nothing".
void ausschnitt_waehler_einsetzen(ausschnitt_waehler w) { waehler() = std::move(w); }
std::int32_t letzte_ausschnitt_aktion() { return letzte_aktion; }

namespace {

// The region dialog keeps its filter entry in this file rather than in the settings. The picture
// name is stripped of its extension before it is offered. The format follows the extension in the
// returned path, not the chosen entry.
void ausschnitt_speichern(TForm1& form, const QImage& r) {
  einstellungen_zustand& e = einstellungen();
  datei_dialog_vorgaben v;
  v.titel = "Bildausschnitt speichern";
  v.filter = ausschnitt_filter;
  v.ordner = bildordner();
  e.bildname = dateiname_ohne_endung(e.bildname);
  v.dateiname = e.bildname;
  v.filterindex = ausschnitt_filterindex;
  v.ziel = ausschnitt_zielpfad;
  // A region saved over an existing picture is asked for, as scenes are.
  v.ueberschreiben_fragen = true;
  const datei_dialog_antwort a = speichern_dialog(v, &form);
  if (!a.gewaehlt) return;
  ausschnitt_filterindex = a.filterindex;
  const std::string& pfad = a.pfad;
  e.szenenordner = ordner_von(pfad);
  std::string datei, endung;
  dateiname_zerlegen(pfad, datei, endung);
  e.bildname = datei;
  const std::string eigene = endung_ohne_punkt(pfad);
  // Stored extension word, at most four characters; entry 5 stores an empty word.
  e.bildendung = ausschnitt_endungswort(a.filterindex, eigene).substr(0, 4);
  const bildformat format = format_von_endung(eigene);
  if (format == bildformat::keines) return unbekannte_endung_melden();
  bild_ablegen(r, e.bildname, format);
}

// False when nothing was printed because the printer was busy or the dialog cancelled.
bool ausschnitt_drucken(TForm1& form, const QImage& r, double welt_b, double welt_h) {
  if (zeichenaktion_aktiv()) form.ende();
  QPrinter& d = drucker();
  if (druck_laeuft() || !druck_dialog(d, &form)) return false;
  form.statusfeld_setzen(0, druck_status_text);
  // Repaints the footer at once, so the status text shows before printing blocks.
  if (form.fuss) form.fuss->sofort_malen(0);
  const einstellungen_zustand& e = einstellungen();
  // Placement comes from the print presets, the printable area, the region's pixel size and its
  // world size.
  const druck_rechteck_werte rechteck = druck_rechteck(
      druck_vorgaben_lesen(15), druck_flaeche_lesen(d), r.width(), r.height(), welt_b, welt_h);
  bild_drucken(d, r, rechteck, e.druckmodus == 1 ? "Zanvo-Geometrie-Grafik" : "ZanvoGeo-Grafik");
  return true;
}

// Sounds the message beep when there is no clipboard, when the region is empty, or when the
// clipboard's image reads back at another size.
void ausschnitt_kopieren_in_ablage(const QImage& r) {
  QClipboard* ablage = QGuiApplication::clipboard();
  if (!ablage || r.isNull()) {
    klang::meldungston();
    return;
  }
  ablage->setImage(r);
  if (ablage->image().size() != r.size()) klang::meldungston();
}

}  // namespace

// The mouse-release hook. Its coordinates are ignored, and the corners come from the main window
// state.
void bereich_loslassen(TForm1& form, std::int32_t, std::int32_t) {
  einstellungen_zustand& e = einstellungen();
  hauptfenster_zustand& z = hauptzustand();
  e.konstruktion_begonnen = false;
  bewegenzustand().rahmen_sichtbar = false;

  // Only pixels the paint box shows can be copied: the corners are clamped into it first.
  const QSize flaeche = form.malflaeche_groesse();
  // Corners are clamped into the visible paint area. Example: on an 800×600 area, x1 = -20 and x2
  // = 900 become 0 and 799. The swaps then allow dragging leftward or upward, and the normalised
  // corners are written back.
  const int max_x = std::max(0, flaeche.width() - 1), max_y = std::max(0, flaeche.height() - 1);
  std::int32_t x1 = std::clamp(z.ausschnitt_x1, 0, max_x), x2 = std::clamp(z.ausschnitt_x2, 0, max_x);
  std::int32_t y1 = std::clamp(z.ausschnitt_y1, 0, max_y), y2 = std::clamp(z.ausschnitt_y2, 0, max_y);
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  z.ausschnitt_x1 = x1, z.ausschnitt_x2 = x2, z.ausschnitt_y1 = y1, z.ausschnitt_y2 = y2;

  // The chosen region is marked over the picture while the chooser is open.
  if (form.PaintBox)
    form.PaintBox->rahmen_setzen(QRect(QPoint(x1, y1), QPoint(x2, y2)),
                                 PaintBox::rahmenart::markiert);
  bild_verkleinern();

  const double wx1 = welt_x(x1), wy1 = welt_y(y1), wx2 = welt_x(x2), wy2 = welt_y(y2);
  std::int32_t aktion = aktion_nichts;
  // A region narrower or lower than 0.1 world units only gets the message; the answer stays
  // aktion_nichts.
  if (std::abs(wx1 - wx2) < 0.1 || std::abs(wy1 - wy2) < 0.1) {
    hinweis_zeigen(1, "", "Der gew\xFCnschte Bildausschnitt ist etwas zu klein geraten!", "",
                   "Fehlerhafter Bildausschnitt", 1, 1, true);
  } else if (waehler()) {
    // The question's second line shows the region in world coordinates with two decimals.
    const std::string zeile2 = "x_li = " + fix(wx1, 0, 2) + "   x_re = " + fix(wx2, 0, 2) +
                               "   y_li = " + fix(wy1, 0, 2) + "   y_re = " + fix(wy2, 0, 2);
    aktion = waehler()("Ist dieser Bildausschnitt ok?", zeile2);
  }
  // Recorded for every release, including "nothing".
  letzte_aktion = aktion;

  if (form.PaintBox) form.PaintBox->rahmen_setzen(std::nullopt);
  form.statusfeld_setzen(1, std::string(15, ' '));

  // Any other answer removes the marking but leaves the region mode on, so the user can drag
  // again.
  if (aktion != aktion_speichern && aktion != aktion_drucken && aktion != aktion_kopieren) {
    bild_verkleinern();
    return;
  }
  // Pixels come from the screen bitmap at the current scroll offsets, with the frame if the
  // settings ask for it.
  const QImage r = ausschnitt_kopieren(zeichenflaeche().schirm_bitmap, form.hor_position(),
                                       form.vert_position(), x1, y1, x2, y2, e.exportrahmen,
                                       e.exportrahmen_farbe);
  if (form.PaintBox) form.PaintBox->setCursor(cursor_tabelle::cursor(zeiger_normal));
  cursor_tabelle::bildschirm_setzen(cursor_tabelle::standard);

  switch (aktion) {
    case aktion_speichern: ausschnitt_speichern(form, r); break;
    case aktion_drucken:
      // A print that did not happen returns before the mode ends. Saving and copying always end
      // it, even when cancelled or failed.
      if (!ausschnitt_drucken(form, r, std::abs(wx2 - wx1), std::abs(wy2 - wy1))) return;
      break;
    default: ausschnitt_kopieren_in_ablage(r); break;
  }

  // The end: the region tool is off.
  if (form.hor_scrollBar) form.hor_scrollBar->setEnabled(true);
  if (form.vert_scrollBar) form.vert_scrollBar->setEnabled(true);
  bild_verkleinern();
  e.bildausschnitt_modus = false;
  cursor_tabelle::bildschirm_setzen(cursor_tabelle::standard);
  if (form.PaintBox) form.PaintBox->setCursor(cursor_tabelle::cursor(zeiger_normal));
  hoch(form.werkzeugknopf(werkzeug::bildausschnitt));
  form.ok_anzeige();
}

// --- The commands ---------------------------------------------------------------------------------

void bild_speichern(TForm1& form) {
  einstellungen_zustand& e = einstellungen();
  if (zeichenaktion_aktiv()) form.ende();
  datei_dialog_vorgaben v;
  v.titel = "Grafik auf Datentr\xE4ger speichern";
  v.filter = bild_filter;
  v.ordner = bildordner();
  v.filterindex = e.bild_filterindex;
  v.dateiname = e.bildname;
  // The whole drawing replaces an existing picture without a question.
  v.ziel = bild_zielpfad;
  const datei_dialog_antwort a = speichern_dialog(v, &form);
  if (!a.gewaehlt) return;
  const std::string& pfad = a.pfad;
  e.szenenordner = ordner_von(pfad);
  std::string datei, endung;
  dateiname_zerlegen(pfad, datei, endung);
  e.bildname = datei;
  const std::string eigene = endung_ohne_punkt(pfad);
  e.bild_filterindex = a.filterindex;
  // Stored extension word, at most four characters.
  e.bildendung = bild_endungswort(a.filterindex, eigene).substr(0, 4);
  const bildformat format = format_von_endung(eigene);
  if (format == bildformat::keines) {
    unbekannte_endung_melden();
  } else {
    // A word processor places a metafile at its declared size: the drawing as large as
    // it is on the screen, not the four-fold drawing bitmap.
    const zeichenflaeche_zustand& z = zeichenflaeche();
    zeichen_bitmap_bereit();
    bild_ablegen(z.zeichen_bitmap, e.bildname, format, {z.schirm_breite, z.schirm_hoehe});
  }
  // The remembered name loses its extension again, whatever the outcome.
  e.bildname = dateiname_ohne_endung(e.bildname);
}

// Toggles the region mode. Turning it off also clears a rectangle already begun and re-enables the
// scroll bars.
void bild_export(TForm1& form) {
  einstellungen_zustand& e = einstellungen();
  if (e.bildausschnitt_modus) {
    e.bildausschnitt_modus = false;
    form.ok_anzeige();
    hoch(form.werkzeugknopf(werkzeug::bildausschnitt));
    if (e.konstruktion_begonnen) {
      e.konstruktion_begonnen = false;
      if (form.PaintBox) form.PaintBox->rahmen_setzen(std::nullopt);
      bewegenzustand().rahmen_sichtbar = false;
      bild_verkleinern();
    }
    if (form.hor_scrollBar) form.hor_scrollBar->setEnabled(true);
    if (form.vert_scrollBar) form.vert_scrollBar->setEnabled(true);
    return;
  }
  if (zeichenaktion_aktiv()) form.ende();
  form.fuss_anzeige("Modus Bildausschnitt exportieren aktiv");
  e.bildausschnitt_modus = true;
  if (QAbstractButton* k = form.werkzeugknopf(werkzeug::bildausschnitt)) {
    if (k->isCheckable()) k->setChecked(true);
  }
  // The frame colour is the picture's colour just right of and below the world origin,
  // probed inside the picture the paint box shows.
  const QImage& schirm = zeichenflaeche().schirm_bitmap;
  if (!schirm.isNull()) {
    const QSize flaeche = form.malflaeche_groesse();
    // The probe point, one pixel right of and below the origin, is clamped into the visible area.
    // It is then shifted by the scroll offsets and clamped into the bitmap, whose width is
    // non-zero past the isNull check.
    const int px = std::clamp(schirm_x(0) + 1, 0, std::max(0, flaeche.width() - 1));
    const int py = std::clamp(schirm_y(0) + 1, 0, std::max(0, flaeche.height() - 1));
    const int sx = std::clamp(form.hor_position() + px, 0, schirm.width() - 1);
    const int sy = std::clamp(form.vert_position() + py, 0, schirm.height() - 1);
    const QRgb c = schirm.pixel(sx, sy);
    // Packed with red in the low byte: pure blue (0, 0, 255) gives 0xFF0000.
    e.exportrahmen_farbe = static_cast<farbwert>(qRed(c)) |
                           static_cast<farbwert>(qGreen(c)) << 8 |
                           static_cast<farbwert>(qBlue(c)) << 16;
  }
}

// --- Wiring ------------------------------------------------------------------------------------------

void export_anschliessen(TForm1& form) {
  // The hook holds a guarded pointer, so a release after the window is gone does nothing.
  QPointer<TForm1> p(&form);
  mauserweiterungen().bereich_loslassen = [p](std::int32_t x, std::int32_t y) {
    if (p) bereich_loslassen(*p, x, y);
  };
  // Each command runs only when the befehlssperre taken on its menu action tests true.
  auto befehl = [&form](QObject* quelle, void (*f)(TForm1&)) {
    return [&form, quelle, f] {
      befehlssperre sperre(quelle);
      if (sperre) f(form);
    };
  };
  if (QMenu* m = form.datei_menu) {
    // New entries go before the separator just above Programmende1 when there is one, otherwise
    // before Programmende1 itself. Without it they are appended.
    QAction* vor = form.Programmende1;
    const QList<QAction*> alle = m->actions();
    if (vor) {
      const qsizetype i = alle.indexOf(vor);
      if (i > 0 && alle[i - 1]->isSeparator()) vor = alle[i - 1];
    }
    auto eintrag = [&](const char* name, const char* text, void (*f)(TForm1&)) {
      // An action already present under that object name is reused and only connected.
      QAction* a = form.menuepunkt(name);
      if (!a) {
        a = new QAction(QString::fromLatin1(text), m);
        a->setObjectName(QString::fromLatin1(name));
        m->insertAction(vor, a);
      }
      QObject::connect(a, &QAction::triggered, &form, befehl(a, f));
    };
    eintrag("Grafikexportieren1", "Grafik als &Bild exportieren", bild_speichern);
    eintrag("Bildausschnittexportieren1", "Bild&ausschnitt exportieren", bild_export);
  }
  // The toolbar button is looked up by name and otherwise created as a checkable button.
  QAbstractButton* k = form.knopf("bild_export_knopf");
  if (!k) {
    QToolButton* t = form.leistenknopf("bild_export_knopf", "Bildausschnitt exportieren",
                                       ":/zirko/knoepfe/bild_export_knopf.png");
    t->setCheckable(true);
    k = t;
  }
  // The click toggles the mode; the mode sets the button's state itself.
  QObject::connect(k, &QAbstractButton::clicked, &form, [p, k] {
    if (!p) return;
    bild_export(*p);
    k->setChecked(einstellungen().bildausschnitt_modus);
  });
}

}  // namespace zirko
