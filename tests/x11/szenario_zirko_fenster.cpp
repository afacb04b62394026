// zirko's windows as a user opens them under a window manager: what a window shows before
// any click into it, and the texts of Qt's own dialogs.
#include <X11/keysym.h>

#include <cstdio>

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

#include "x11_szenario.h"
#include "zirko_hauptfenster.h"

#include <memory>

namespace {

using namespace x11_szenario;

// Client-area places of the main window: the tool column's first button (point tool) and
// the menu bar's "Datei".
const QPoint punkt_werkzeug{18, 73};

// Even list rows are drawn on this colour.
const QRgb zeilenfarbe = qRgb(220, 230, 231);

int pixel_mit_farbe(const QImage& b, QRgb farbe) {
  int n = 0;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) n += (b.pixel(x, y) & 0xFFFFFF) == (farbe & 0xFFFFFF);
  return n;
}

class zirko_fenster_szenario : public zirko_szenario_test {
 protected:
  // Two free points by the point tool; waits until each one is drawn.
  void zwei_punkte(const fenster_info& f) {
    for (QPoint p : {QPoint(600, 300), QPoint(900, 420)}) {
      const QRect status(4, f.client.height() - 18, 300, 14);
      QImage vorher = schirm().bild(f);
      schirm().klicken(f, punkt_werkzeug);
      schirm().warte_bis_bild_anders(f, status, vorher);
      vorher = schirm().bild(f);
      schirm().klicken(f, p);
      schirm().warte_bis_bild_anders(f, QRect(p - QPoint(3, 3), QSize(7, 7)), vorher);
    }
  }

  // Opens a window from the menu bar by its mnemonics (Alt+menu letter, item letter),
  // without touching the window itself, and waits until it is drawn.
  fenster_info oeffnen(programm& p, unsigned long menue, unsigned long eintrag,
                       const std::string& titel) {
    schirm().taste(menue, {XK_Alt_L});
    schirm().taste(eintrag);
    const fenster_info w = p.warte_auf_fenster(titel);
    schirm().warte_bis("\"" + titel + "\" gezeichnet", [&] {
      const QImage b = schirm().bild(w);
      return !b.isNull() && b.pixel(b.width() / 2, b.height() / 2) != qRgb(0, 0, 0);
    });
    return schirm().aktualisiert(w);
  }

  // What the window shows before a click, and after the activation a click into its
  // frame brings (a pager's activation: no control of the window is touched).
  std::pair<QImage, QImage> vor_und_nach_aktivierung(const fenster_info& w) {
    // Long enough for a late activation by the window manager to have arrived.
    const QImage vorher = schirm().warte_bis_ruhig(w);
    schirm().aktivieren(w);
    schirm().warte_bis_aktiv(w);
    return {vorher, schirm().warte_bis_ruhig(w)};
  }
};

// Objects present, the point list opened from "Bearbeiten" and not clicked: its rows are
// there at once, and the window manager's activation changes nothing of what it shows.
TEST_F(zirko_fenster_szenario, listenfenster_zeigen_zeilen_ohne_klick) {
  bildschirm& b = schirm();
  zwei_punkte(starten());
  const fenster_info liste = oeffnen(*zirko, XK_b, XK_p, "Punkte bearbeiten");
  const auto [vorher, nachher] = vor_und_nach_aktivierung(liste);
  b.bild_speichern(vorher, "punktliste");
  EXPECT_GT(pixel_mit_farbe(vorher, zeilenfarbe), 100) << "keine Zeile ohne Klick";
  EXPECT_LT(anteil_anders(vorher, nachher), 0.001) << "die Aktivierung ändert das Fenster";
}

// The triangle window shows the stored vertices before any click: the activation the
// window manager or a click brings changes nothing in it.
TEST_F(zirko_fenster_szenario, dreieck_zeigt_die_gespeicherten_werte_ohne_klick) {
  bildschirm& b = schirm();
  starten();
  const fenster_info dreieck = oeffnen(*zirko, XK_n, XK_r, "Dreieck");
  const auto [vorher, nachher] = vor_und_nach_aktivierung(dreieck);
  b.bild_speichern(vorher, "dreieck");
  // Right of the first field, which holds the focus and looks different once active.
  const QRect werte(100, 0, vorher.width() - 100, vorher.height());
  EXPECT_LT(anteil_anders(vorher.copy(werte), nachher.copy(werte)), 0.0005)
      << "die Werte kamen erst mit der Aktivierung";
}

// The print-size window ("Optionen", "Druckgröße wählen", an item without a mnemonic: the
// third from the menu's end) shows the stored margins and lengths before any click.
TEST_F(zirko_fenster_szenario, druckgroesse_zeigt_die_gespeicherten_werte_ohne_klick) {
  bildschirm& b = schirm();
  const fenster_info f = starten();
  const QImage vorher = b.bild(f);
  b.taste(XK_o, {XK_Alt_L});
  b.warte_bis_bild_anders(f, QRect(300, 20, 150, 40), vorher);
  for (int i = 0; i < 3; ++i) b.taste(XK_Up);
  b.taste(XK_Return);
  const fenster_info druck = zirko->warte_auf_fenster("Druckgr\u00f6\u00dfe");
  const auto [gezeigt, aktiviert] = vor_und_nach_aktivierung(druck);
  b.bild_speichern(gezeigt, "druckgroesse");
  // Lengths and margins, below the factor field, which holds the focus.
  const QRect werte(0, 55, gezeigt.width(), gezeigt.height() - 55);
  EXPECT_LT(anteil_anders(gezeigt.copy(werte), aktiviert.copy(werte)), 0.0005)
      << "die Werte kamen erst mit der Aktivierung";
}

// --- Texts in a window's picture ------------------------------------------------------------

// The scene dialog is Qt's own file dialog: its buttons speak German.
TEST_F(zirko_fenster_szenario, dateidialog_deutsch) {
  bildschirm& b = schirm();
  const fenster_info f = starten();
  const fenster_info dialog = szene_speichern_dialog(b, *zirko, f);
  const QImage bild = schirm().warte_bis_ruhig(dialog);
  b.bild_speichern(bild, "dateidialog");
  // The buttons lie at the bottom right.
  const QImage knoepfe = bild.copy(QRect(bild.width() / 2, bild.height() * 2 / 3,
                                         bild.width() / 2, bild.height() / 3));
  const double speichern = text_treffer(knoepfe, QStringLiteral("Speichern"));
  const double abbrechen = text_treffer(knoepfe, QStringLiteral("Abbrechen"));
  std::printf("Treffer: Speichern %.2f Abbrechen %.2f Save %.2f Cancel %.2f\n", speichern, abbrechen,
              text_treffer(knoepfe, QStringLiteral("Save")), text_treffer(knoepfe, QStringLiteral("Cancel")));
  EXPECT_GT(speichern, 0.6);
  EXPECT_GT(abbrechen, 0.6);
  EXPECT_GT(speichern, text_treffer(knoepfe, QStringLiteral("Save")));
  EXPECT_GT(abbrechen, text_treffer(knoepfe, QStringLiteral("Cancel")));
  // The folder's row: its type whole, its date in German ("13.12.26 14:36", not
  // "13 Dec…").
  const QDateTime geaendert =
      QFileInfo(QString::fromStdString(heim.daten_ordner().string())).lastModified();
  const QString datum =
      QLocale(QLocale::German, QLocale::Germany).toString(geaendert, QLocale::ShortFormat);
  const QImage liste = bild.copy(QRect(100, 40, bild.width() - 100, 60));
  EXPECT_GT(text_treffer(liste, QStringLiteral("Verzeichnis")), 0.8);
  EXPECT_GT(text_treffer(liste, datum), 0.8) << datum.toStdString();
  b.taste(XK_Escape);
  b.warte_bis_fenster_weg(dialog);
}

}  // namespace
