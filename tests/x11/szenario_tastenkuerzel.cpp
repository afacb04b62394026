// zirko's tool windows on the keyboard under a window manager: Alt with a letter presses
// the active window's own control and never the main window's menu of the same letter,
// the window that opened the help has the keyboard again when the help closes, and the
// dialogs offer the window manager no minimising and, where their size is fixed, no
// maximising.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "x11_szenario.h"
#include "zirko_hauptfenster.h"

// After Qt's headers: Xlib defines names such as None and Bool.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {

using namespace x11_szenario;

// Client-area places of the main window: the tool bar's buttons (30 pixels, one apart)
// and the tool column.
QPoint leiste(int nummer) { return {18 + 31 * nummer, 37}; }
const QPoint raster_knopf = leiste(10);
QPoint werkzeug(int nummer) { return {18, 73 + 31 * nummer}; }
const QPoint punkt_werkzeug = werkzeug(0);
const QPoint kurven_knopf = werkzeug(21);
const QPoint animations_knopf = werkzeug(22);

// A place of the screen where the pointer raises no tool tip.
const QPoint abseits{1910, 1070};

Display* anzeige(bildschirm& b) { return static_cast<Display*>(b.verbindung()); }

// The menus on the screen (windows the window manager does not frame), in root
// coordinates; tool tips are too small to count.
std::vector<QRect> menues(bildschirm& b) {
  Display* d = anzeige(b);
  Window wurzel = 0, eltern = 0;
  Window* kinder = nullptr;
  unsigned int n = 0;
  std::vector<QRect> r;
  if (!XQueryTree(d, DefaultRootWindow(d), &wurzel, &eltern, &kinder, &n)) return r;
  for (unsigned int i = 0; i < n; ++i) {
    XWindowAttributes a{};
    if (!XGetWindowAttributes(d, kinder[i], &a)) continue;
    if (a.override_redirect && a.map_state == IsViewable && a.width > 40 && a.height > 40)
      r.emplace_back(a.x, a.y, a.width, a.height);
  }
  if (kinder) XFree(kinder);
  return r;
}

// A menu of the main window's menu bar hangs from the bar at the window's top left.
bool ist_hauptmenue(const QRect& menue, const fenster_info& haupt) {
  return menue.top() >= haupt.client.top() && menue.top() <= haupt.client.top() + 40 &&
         menue.left() < haupt.client.left() + 400;
}

std::optional<QRect> hauptmenue(bildschirm& b, const fenster_info& haupt) {
  for (const QRect& m : menues(b))
    if (ist_hauptmenue(m, haupt)) return m;
  return std::nullopt;
}

// A 32-bit property of a window (atoms, cardinals).
std::vector<unsigned long> eigenschaft(bildschirm& b, const fenster_info& f, const char* name,
                                       Atom typ) {
  Display* d = anzeige(b);
  Atom gelesen_typ = 0;
  int format = 0;
  unsigned long anzahl = 0, rest = 0;
  unsigned char* daten = nullptr;
  std::vector<unsigned long> werte;
  if (XGetWindowProperty(d, f.id, XInternAtom(d, name, False), 0, 64, False, typ, &gelesen_typ,
                         &format, &anzahl, &rest, &daten) == Success &&
      daten && format == 32) {
    const auto* w = reinterpret_cast<const unsigned long*>(daten);
    werte.assign(w, w + anzahl);
  }
  if (daten) XFree(daten);
  return werte;
}

bool erlaubt(bildschirm& b, const fenster_info& f, const char* aktion) {
  const Atom gesucht = XInternAtom(anzeige(b), aktion, False);
  for (unsigned long a : eigenschaft(b, f, "_NET_WM_ALLOWED_ACTIONS", XA_ATOM))
    if (a == gesucht) return true;
  return false;
}

class tastenkuerzel : public zirko_szenario_test {
 protected:
  fenster_info haupt;

  void SetUp() override { haupt = starten(); }

  // A window the main window opens, active, its mapping read by the program, the pointer
  // out of the way.
  fenster_info bereit(const std::string& titel) {
    fenster_info w = zirko->warte_auf_fenster(titel);
    schirm().warte_bis_aktiv(w);
    schirm().warte_bis_verarbeitet(w);
    schirm().zeiger_bewegen(abseits);
    return schirm().aktualisiert(w);
  }

  fenster_info ueber_werkzeug(QPoint knopf, const std::string& titel) {
    schirm().klicken(haupt, knopf);
    return bereit(titel);
  }

  // Opened from the menu bar by its letters while the main window is active.
  fenster_info ueber_menue(unsigned long menue, unsigned long eintrag, const std::string& titel) {
    schirm().taste(menue, {XK_Alt_L});
    schirm().taste(eintrag);
    return bereit(titel);
  }

  // The drawing (below the tool bar, left of the scroll bar).
  QRect zeichnung() const {
    return QRect(40, 60, haupt.client.width() - 70, haupt.client.height() - 110);
  }

  // After the key's effect: no menu of the main window opened, and the window that got
  // the key still holds the keyboard.
  void kein_hauptmenue(const fenster_info& w, const std::string& nach) {
    schirm().warte_bis_verarbeitet(w);
    const auto m = hauptmenue(schirm(), haupt);
    EXPECT_FALSE(m.has_value()) << nach << " ist ein Menü des Hauptfensters offen";
    EXPECT_EQ(schirm().aktives_fenster(), w.id) << nach;
  }
};

// --- Alt letters ------------------------------------------------------------------------

// "Implizite Kurve": Alt+Z presses "&zeichnen" (a curve appears) and opens no menu, at
// every press (Qt alone took turns between the button and the menu bar's "&Zeichnen").
TEST_F(tastenkuerzel, kurvendialog_alt_z_zeichnet) {
  bildschirm& b = schirm();
  const fenster_info kurve = ueber_werkzeug(kurven_knopf, "Implizite Kurve");
  const QImage vorher = b.bild(haupt);
  b.taste(XK_z, {XK_Alt_L});
  b.warte_bis_bild_anders(haupt, zeichnung(), vorher, standard_frist, "eine Kurve erscheint");
  kein_hauptmenue(kurve, "Nach Alt+Z im Kurvendialog");
  b.taste(XK_z, {XK_Alt_L});
  kein_hauptmenue(kurve, "Nach dem zweiten Alt+Z im Kurvendialog");
}

// "Dreieck": Alt+Z presses "&Z" (the triangle is built in the drawing), at every press.
TEST_F(tastenkuerzel, dreieck_alt_z_baut_das_dreieck) {
  bildschirm& b = schirm();
  const fenster_info dreieck = ueber_menue(XK_n, XK_r, "Dreieck");
  const QImage vorher = b.bild(haupt);
  b.taste(XK_z, {XK_Alt_L});
  b.warte_bis_bild_anders(haupt, zeichnung(), vorher, standard_frist, "das Dreieck erscheint");
  kein_hauptmenue(dreieck, "Nach Alt+Z im Dreieck");
  b.taste(XK_z, {XK_Alt_L});
  kein_hauptmenue(dreieck, "Nach dem zweiten Alt+Z im Dreieck");
}

// A list editor: Alt+B presses "&B", which opens the context menu of the chosen row beside
// the editor, not the main window's "Bearbeiten".
TEST_F(tastenkuerzel, listeneditor_alt_b_oeffnet_das_kontextmenue) {
  bildschirm& b = schirm();
  b.klicken(haupt, punkt_werkzeug);
  b.warte_bis_verarbeitet(haupt);
  const QPoint p{600, 300};
  const QImage vorher = b.bild(haupt);
  b.klicken(haupt, p);
  b.warte_bis_bild_anders(haupt, um(p), vorher, standard_frist, "der Punkt ist gezeichnet");
  const fenster_info liste = ueber_menue(XK_b, XK_p, "Punkte bearbeiten");
  // The first row.
  const QImage zeilen = b.bild(liste);
  b.klicken(liste, {40, 16});
  b.warte_bis_bild_anders(liste, QRect(10, 8, 80, 16), zeilen, standard_frist,
                          "die erste Zeile ist gewählt");
  b.warte_bis_verarbeitet(liste);
  b.zeiger_bewegen(abseits);
  b.taste(XK_b, {XK_Alt_L});
  b.warte_bis("ein Menü ist offen", [&] { return !menues(b).empty(); });
  for (const QRect& m : menues(b))
    EXPECT_FALSE(ist_hauptmenue(m, haupt)) << "Alt+B öffnete \"Bearbeiten\" des Hauptfensters";
  b.taste(XK_Escape);
  b.warte_bis("das Menü ist zu", [&] { return menues(b).empty(); });
}

// "Raster- und Achseneinstellungen": Alt+H presses "&H" (the colour dialog opens), not the
// main window's "&Hilfe".
TEST_F(tastenkuerzel, rasterdialog_alt_h_waehlt_die_hintergrundfarbe) {
  bildschirm& b = schirm();
  const fenster_info raster = ueber_werkzeug(raster_knopf, "Raster- und Achseneinstellungen");
  b.taste(XK_h, {XK_Alt_L});
  suche neu;
  neu.pid = zirko->pid();
  neu.ausser = {haupt.id, raster.id};
  const fenster_info farbe = b.warte_auf_fenster(neu);
  EXPECT_NE(farbe.titel, "Hilfe") << "Alt+H öffnete die Hilfe";
  b.schliessen_anfordern(farbe);
  b.warte_bis_fenster_weg(farbe);
}

// The main window keeps its menu letters: Alt+Z opens "Zeichnen".
TEST_F(tastenkuerzel, hauptfenster_alt_z_oeffnet_zeichnen) {
  bildschirm& b = schirm();
  b.zeiger_bewegen(abseits);
  b.taste(XK_z, {XK_Alt_L});
  b.warte_bis("das Menü \"Zeichnen\" ist offen",
              [&] { return hauptmenue(b, haupt).has_value(); });
  b.taste(XK_Escape);
}

// --- The help --------------------------------------------------------------------------------

// F1 in the grid dialog opens the help; Esc closes it, and the grid dialog has the
// keyboard again (before, it went to the main window, whose next Esc asked to quit).
TEST_F(tastenkuerzel, nach_der_hilfe_ist_der_dialog_wieder_aktiv) {
  bildschirm& b = schirm();
  const fenster_info raster = ueber_werkzeug(raster_knopf, "Raster- und Achseneinstellungen");
  b.taste(XK_F1);
  const fenster_info hilfe = bereit("Hilfe");
  b.taste(XK_Escape);
  b.warte_bis_fenster_weg(hilfe);
  b.warte_bis_aktiv(raster);
  b.warte_bis_verarbeitet(raster);
  EXPECT_EQ(b.aktives_fenster(), raster.id);
}

// --- The window manager's buttons -----------------------------------------------------------

// The dialogs ask for the system menu and the close box only, no minimise and no maximise
// button (the Motif hints, which most window managers follow; openbox, the harness's,
// keeps its minimise button on every window whatever the hints say); those whose size is
// fixed cannot be maximised at all. The main window keeps its buttons.
TEST_F(tastenkuerzel, dialoge_nur_mit_systemmenue_und_schliessfeld) {
  bildschirm& b = schirm();
  constexpr unsigned long funktionen = 1, minimieren = 1 << 3, maximieren = 1 << 4;
  constexpr unsigned long dekor_menue = 1 << 4;
  const Atom motif_atom = XInternAtom(anzeige(b), "_MOTIF_WM_HINTS", False);
  auto motif = [&](const fenster_info& f) { return eigenschaft(b, f, "_MOTIF_WM_HINTS", motif_atom); };
  const std::vector<unsigned long> h = motif(haupt);
  ASSERT_GE(h.size(), 2u);
  EXPECT_TRUE(!(h[0] & funktionen) || (h[1] & minimieren)) << "Hauptfenster";

  std::vector<std::pair<fenster_info, bool>> dialoge;  // the window, its size fixed
  dialoge.emplace_back(ueber_menue(XK_n, XK_r, "Dreieck"), true);
  dialoge.emplace_back(ueber_werkzeug(kurven_knopf, "Implizite Kurve"), true);
  dialoge.emplace_back(ueber_werkzeug(raster_knopf, "Raster- und Achseneinstellungen"), true);
  dialoge.emplace_back(ueber_werkzeug(animations_knopf, "Animation"), true);
  b.aktivieren(haupt);
  b.warte_bis_aktiv(haupt);
  b.warte_bis_verarbeitet(haupt);
  dialoge.emplace_back(ueber_menue(XK_b, XK_p, "Punkte bearbeiten"), false);
  for (const auto& [f, fest] : dialoge) {
    const std::vector<unsigned long> m = motif(f);
    ASSERT_GE(m.size(), 3u) << f.titel;
    EXPECT_TRUE(m[0] & funktionen) << f.titel;
    EXPECT_FALSE(m[1] & minimieren) << f.titel;
    EXPECT_FALSE(m[1] & maximieren) << f.titel;
    EXPECT_TRUE(m[2] & dekor_menue) << f.titel << ": kein Systemmenü";
    if (fest) {
      EXPECT_FALSE(erlaubt(b, f, "_NET_WM_ACTION_MAXIMIZE_HORZ")) << f.titel;
      EXPECT_FALSE(erlaubt(b, f, "_NET_WM_ACTION_RESIZE")) << f.titel;
    }
  }
}

}  // namespace
