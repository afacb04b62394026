#pragma once
// One window of a program opened on a small screen and checked: once the window manager
// framed it and the program fitted it, its title bar and client area lie on the screen and
// its whole frame fits it (a border may hang over an edge the window lies flush with).
#include <functional>
#include <string>

#include "kleine_schirme.h"
#include "x11_szenario.h"

namespace x11_szenario {

// The window of `p` that `oeffnen` brings up (any window of `p` not open before it).
inline fenster_info neues_fenster(bildschirm& b, programm& p, const std::function<void()>& oeffnen,
                                  QSize mindestgroesse = {}) {
  suche s;
  s.pid = p.pid();
  s.mindestgroesse = mindestgroesse;
  for (const fenster_info& i : b.fenster_liste())
    if (i.pid == p.pid()) s.ausser.push_back(i.id);
  oeffnen();
  return p.warte_auf_fenster(s);
}

// Checks `f` once it is framed and the program has handled its events (it fits a window
// again once it knows its frame); on a fault, or with `bild` set, a screenshot named `wer`.
inline fenster_info ganz_auf_dem_schirm(bildschirm& b, const fenster_info& f,
                                        const std::string& wer, bool bild = false) {
  b.warte_bis("gerahmt", [&] { return b.aktualisiert(f).gerahmt; });
  b.warte_bis_verarbeitet(f);
  b.warte_bis_verarbeitet(f);
  const fenster_info g = b.aktualisiert(f);
  const QRect schirm(QPoint(0, 0), b.groesse());
  const QRect sichtbar(QPoint(g.client.left(), g.rahmen.top()), g.client.bottomRight());
  const bool auf = schirm.contains(sichtbar) && g.rahmen.width() <= schirm.width() &&
                   g.rahmen.height() <= schirm.height();
  EXPECT_TRUE(auf) << wer << ": " << g.titel << " liegt bei " << rechteck(g.rahmen) << " auf "
                   << rechteck(schirm);
  if (!auf || bild) b.bild_speichern(b.bild(), wer);
  return g;
}

// The button `text` reads whole in the client area of `f`: the window was not made smaller
// than its controls, nor hides that button. The word is matched in the programs' font at
// 100 %. At the scale `s` the picture is shrunk back first (the search is the scenario's
// slowest step) and the word drawn as that scale draws it, then shrunk alike; the blur
// leaves less of a match there (a whole word scores 0.54 to 0.88, a cut one well below;
// a short word reversed may score as high as itself, so no reversed control). On a fault,
// a screenshot named `wer`.
inline void knopf_ganz(bildschirm& b, const fenster_info& f, const char* text, int s,
                       const std::string& wer) {
  QImage bild = b.bild(f);
  if (s != 1) bild = bild.scaled(bild.size() / s, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const double treffer = text_treffer(bild, QString::fromUtf8(text), s);
  const bool ganz = treffer > (s == 1 ? 0.7 : 0.5);
  EXPECT_TRUE(ganz) << wer << ": the button \"" << text << "\" is not seen whole (" << treffer
                    << ")";
  if (!ganz) b.bild_speichern(b.bild(), wer + "_knopf");
}

}  // namespace x11_szenario
