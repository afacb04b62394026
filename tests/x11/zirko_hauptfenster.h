#pragma once
// zirko's main window in a scenario: found once the splash that shares its title has gone,
// the window holds the focus and the program has read that. The splash is told apart by
// its size: a scenario on a small or scaled screen names the least size of the main window
// there (at 200 % the splash is as large as the main window at 100 %).
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "x11_szenario.h"

namespace x11_szenario {

inline fenster_info zirko_hauptfenster(bildschirm& b, programm& p,
                                       QSize mindestgroesse = {800, 600}) {
  suche s;
  s.titel_enthaelt = "Zanvo Geometrie";  // the title names the user once personalised
  s.mindestgroesse = mindestgroesse;
  const fenster_info f = p.warte_auf_fenster(s);
  b.warte_bis("Startbild von zirko geschlossen", [&] {
    int fenster = 0;
    for (const auto& g : b.fenster_liste()) fenster += g.pid == p.pid();
    return fenster == 1;
  });
  b.warte_bis_aktiv(f);
  // The first click (a tool) must not meet focus changes the program has yet to read.
  b.warte_bis_verarbeitet(f);
  return b.aktualisiert(f);
}

// The report zirko writes, when started with ZIRKO_TEST_KNOEPFE naming it, of where its
// bars and their buttons lie: each control's object name and its rectangle in the main
// window's client pixels. Read once it names `knopf` (the program writes it again, whole,
// after every change of the bars' layout; the main window has settled before this is
// asked).
inline std::map<std::string, QRect> zirko_knoepfe(bildschirm& b,
                                                  const std::filesystem::path& bericht,
                                                  const std::string& knopf) {
  std::map<std::string, QRect> k;
  b.warte_bis("zirko nennt die Lage von " + knopf, [&] {
    k.clear();
    for (const std::string& zeile : datei_zeilen(bericht)) {
      std::istringstream z(zeile);
      std::string name;
      int x = 0, y = 0, w = 0, h = 0;
      if (z >> name >> x >> y >> w >> h) k[name] = QRect(x, y, w, h);
    }
    return k.count(knopf) > 0;
  });
  return k;
}

// "Datei" > "Szene speichern" with the pointer, as a user does: the menu's first item is
// picked only once it shows its hover highlight, so the click reaches the open menu and
// not the tool bar beneath it (a key typed at once may arrive before the menu holds the
// keyboard). Returns the file dialog.
inline fenster_info szene_speichern_dialog(bildschirm& b, programm& p, const fenster_info& f) {
  const QPoint datei_menue{25, 9};
  const QPoint erster_eintrag{70, 30};
  const QRect eintrag_zeile(erster_eintrag.x() - 30, erster_eintrag.y() - 6, 80, 12);
  const QImage vorher = b.bild(f);
  b.klicken(f, datei_menue);
  const QImage offen = b.warte_bis_bild_anders(f, eintrag_zeile, vorher, standard_frist,
                                               "das Menü \"Datei\" ist offen");
  b.zeiger_bewegen(f.client.topLeft() + erster_eintrag);
  b.warte_bis_bild_anders(f, eintrag_zeile, offen, standard_frist,
                          "\"Szene speichern\" ist unter dem Zeiger hervorgehoben");
  b.klicken(f, erster_eintrag);
  return p.warte_auf_fenster("Szene auf Datentr\u00e4ger speichern");
}

// A small square around a point: enough to see a point or a line appear or go.
inline QRect um(QPoint p, int r = 3) {
  return QRect(p - QPoint(r, r), QSize(2 * r + 1, 2 * r + 1));
}

// True when every pixel of `r` is white (nothing drawn there).
inline bool weiss(const QImage& b, const QRect& r) {
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (b.pixel(x, y) != qRgb(255, 255, 255)) return false;
  return true;
}

// Rests the pointer on an object of zirko's drawing: the status bar's middle field then
// describes it. The pointer first goes to an empty place, where that field is blank, so
// that the description seen afterwards is the one of this object. `s`: the screen's scale
// (the status bar and its text grow with it).
inline void zeigen_auf(bildschirm& b, const fenster_info& f, QPoint p, int s = 1) {
  const int breite = f.client.width();
  const int p2 = std::max(60 * s, static_cast<int>(breite * 70.0 / 363.0 + 0.5));
  const int p0 = static_cast<int>((breite - p2) * 0.5 + 0.5);
  const QRect mitte(p0 + 6 * s, f.client.height() - 16 * s, 300 * s, 10 * s);
  auto leer = [&] {
    const QImage feld = b.bild(f).copy(mitte);
    for (int y = 0; y < feld.height(); ++y)
      for (int x = 0; x < feld.width(); ++x)
        if (feld.pixel(x, y) != feld.pixel(0, 0)) return false;
    return true;
  };
  b.zeiger_bewegen(f.client.topLeft() + QPoint(breite - 250, f.client.height() - 120));
  b.warte_bis("mittleres Statusfeld leer", leer);
  // A hand resting on the object trembles by a pixel: each poll moves the pointer a
  // little on the object, so that a motion the program dropped is followed by another.
  int zittern = 0;
  b.warte_bis("mittleres Statusfeld beschreibt das Objekt unter dem Zeiger", [&] {
    b.zeiger_bewegen(f.client.topLeft() + p + QPoint(zittern++ % 2, 0));
    return !leer();
  });
  b.zeiger_bewegen(f.client.topLeft() + p);
}

// The middle of the pixels of exactly this colour in the drawing surface of the client
// area's picture `bild` (the tool icons around it have such colours too), if any; `s`: the
// screen's scale.
inline std::optional<QPoint> mitte_der_farbe(const QImage& bild, QRgb farbe, int s = 1) {
  const QRect flaeche(40 * s, 60 * s, bild.width() - 80 * s, bild.height() - 130 * s);
  long sx = 0, sy = 0, n = 0;
  for (int y = flaeche.top(); y <= flaeche.bottom(); ++y)
    for (int x = flaeche.left(); x <= flaeche.right(); ++x)
      if ((bild.pixel(x, y) & 0xFFFFFFu) == (farbe & 0xFFFFFFu)) {
        sx += x;
        sy += y;
        ++n;
      }
  if (n == 0) return std::nullopt;
  return QPoint(static_cast<int>(sx / n), static_cast<int>(sy / n));
}

// zirko started in a fresh home folder, with its main window.
class zirko_szenario_test : public szenario_test {
 protected:
  fenster_info starten() {
    zirko = std::make_unique<programm>(schirm(), "zirko", heim);
    return zirko_hauptfenster(schirm(), *zirko);
  }

  heimordner heim;
  std::unique_ptr<programm> zirko;
};

}  // namespace x11_szenario
