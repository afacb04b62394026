// The programs give each window their icon once: its pictures at every size make one large
// request to the X server, which a start that sent it twice per window paid for in time.
// The X server's record extension lists every icon a program sends, by window.
// The harness (with Qt and GoogleTest) first: Xlib's macros (Status, None, Bool) would
// break their headers.
#include "x11_szenario.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <X11/Xproto.h>
#include <X11/extensions/record.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace x11_szenario;

// Counts the requests that set a window's icon (_NET_WM_ICON) sent by the client that made
// the window, from the counter's making on, and notes the windows it mapped before their
// icon (a task bar shows those with a stand-in picture first).
class symbol_zaehler {
 public:
  explicit symbol_zaehler(const std::string& anzeige)
      : steuerung_(XOpenDisplay(anzeige.c_str())), daten_(XOpenDisplay(anzeige.c_str())) {
    if (!steuerung_ || !daten_) throw szenario_fehler("keine Verbindung zu " + anzeige);
    int haupt = 0, neben = 0;
    if (!XRecordQueryVersion(steuerung_, &haupt, &neben))
      throw szenario_fehler("der X-Server kann keine Anfragen aufzeichnen (RECORD)");
    symbol_ = XInternAtom(steuerung_, "_NET_WM_ICON", False);
    XRecordRange* bereich = XRecordAllocRange();
    bereich->core_requests.first = X_MapWindow;
    bereich->core_requests.last = X_ChangeProperty;
    XRecordClientSpec alle = XRecordAllClients;
    kontext_ = XRecordCreateContext(steuerung_, 0, &alle, 1, &bereich, 1);
    XFree(bereich);
    XSync(steuerung_, False);
    if (!XRecordEnableContextAsync(daten_, kontext_, &symbol_zaehler::aufgezeichnet,
                                   reinterpret_cast<XPointer>(this)))
      throw szenario_fehler("die Aufzeichnung beginnt nicht");
  }
  ~symbol_zaehler() {
    XRecordDisableContext(steuerung_, kontext_);
    XSync(steuerung_, False);
    XRecordProcessReplies(daten_);
    XRecordFreeContext(steuerung_, kontext_);
    XCloseDisplay(daten_);
    XCloseDisplay(steuerung_);
  }
  symbol_zaehler(const symbol_zaehler&) = delete;
  symbol_zaehler& operator=(const symbol_zaehler&) = delete;

  // How often each window got its icon so far.
  const std::map<unsigned long, int>& je_fenster() {
    XRecordProcessReplies(daten_);
    return je_fenster_;
  }

  // The windows mapped while they had no icon yet, among those that got one.
  std::set<unsigned long> ohne_symbol_gezeigt() {
    XRecordProcessReplies(daten_);
    std::set<unsigned long> w;
    for (const unsigned long id : ohne_symbol_gezeigt_)
      if (je_fenster_.count(id)) w.insert(id);
    return w;
  }

 private:
  static void aufgezeichnet(XPointer selbst, XRecordInterceptData* d) {
    auto* z = reinterpret_cast<symbol_zaehler*>(selbst);
    if (d->category == XRecordFromClient && d->data_len * 4 >= 8) {
      const unsigned char* a = d->data;
      std::uint16_t laenge = 0;
      std::memcpy(&laenge, a + 2, 2);
      // A large request (BIG-REQUESTS) carries its length in four more bytes.
      if (laenge == 0) a += 4;
      std::uint32_t fenster = 0, eigenschaft = 0;
      std::memcpy(&fenster, a + 4, 4);
      // Only what a program sends for its own windows: a window manager gives a window
      // without an icon one of its own.
      const bool eigenes = (fenster & ~std::uint32_t{0x1FFFFF}) == d->id_base;
      if (d->data[0] == X_MapWindow && eigenes && !z->je_fenster_.count(fenster))
        z->ohne_symbol_gezeigt_.insert(fenster);
      if (d->data[0] == X_ChangeProperty && d->data_len * 4 >= 16) {
        std::memcpy(&eigenschaft, a + 8, 4);
        if (eigenschaft == z->symbol_ && eigenes) ++z->je_fenster_[fenster];
      }
    }
    XRecordFreeData(d);
  }

  Display* steuerung_;
  Display* daten_;
  Atom symbol_ = 0;
  XRecordContext kontext_ = 0;
  std::map<unsigned long, int> je_fenster_;
  std::set<unsigned long> ohne_symbol_gezeigt_;
};

// Each program with its main window and the number of windows its start shows.
struct start_fall {
  const char* name;
  suche haupt;
  std::size_t fenster;
};

const std::vector<start_fall>& start_faelle() {
  static const std::vector<start_fall> f = [] {
    const auto haupt = [](const char* titel, QSize mindestens) {
      suche s;
      s.titel_enthaelt = titel;
      s.mindestgroesse = mindestens;
      return s;
    };
    return std::vector<start_fall>{
        {"zirko", haupt("Zanvo Geometrie (", {600, 400}), 1},
        {"kfx", haupt("Quizzano", {400, 400}), 2},
        {"kfxminis", haupt("QUIZZANO FOR KIDS", {600, 600}), 2},
        {"kalkulixo", haupt("Kalkulo II", {400, 150}), 1},
    };
  }();
  return f;
}

class programm_symbol_szenario : public szenario_test {
 protected:
  // The windows the program shows once its start is over, each with its icon, and whatever
  // the start still had to send sent.
  // The main window is waited for first: zirko's splash, alone on the screen for a while,
  // has its icon too.
  std::vector<fenster_info> start_fenster(programm& p, symbol_zaehler& zaehler,
                                          const suche& haupt, std::size_t anzahl) {
    bildschirm& b = schirm();
    p.warte_auf_fenster(haupt);
    std::vector<fenster_info> fenster;
    b.warte_bis("die Fenster des Starts sind da und haben ihr Symbol", [&] {
      fenster.clear();
      for (const fenster_info& i : b.fenster_liste())
        if (i.pid == p.pid()) fenster.push_back(i);
      if (fenster.size() != anzahl) return false;
      for (const fenster_info& i : fenster)
        if (!zaehler.je_fenster().count(i.id)) return false;
      return true;
    });
    for (const fenster_info& i : fenster) b.warte_bis_verarbeitet(i);
    return fenster;
  }
};

// Each program up and idle: every window it shows has its icon, sent once, and had it when
// it was mapped.
TEST_F(programm_symbol_szenario, jedes_fenster_bekommt_sein_symbol_einmal) {
  for (const start_fall& f : start_faelle()) {
    SCOPED_TRACE(f.name);
    bildschirm& b = schirm();
    symbol_zaehler zaehler(b.anzeige());
    heimordner heim;
    programm p(b, f.name, heim);
    start_fenster(p, zaehler, f.haupt, f.fenster);
    for (const auto& [id, n] : zaehler.je_fenster()) EXPECT_EQ(n, 1) << "window " << id;
    EXPECT_TRUE(zaehler.ohne_symbol_gezeigt().empty());
  }
}

// A window opened long after the start (help, a notice, a question) gets the icon once
// too, and the start's windows get it no more.
TEST_F(programm_symbol_szenario, ein_spaeter_geoeffnetes_fenster_bekommt_es_einmal) {
  using oeffner = void (*)(bildschirm& b, const fenster_info& haupt);
  const oeffner f1 = [](bildschirm& b, const fenster_info&) { b.taste(XK_F1); };
  // Each opened from the main window, which holds the focus.
  const std::pair<const char*, oeffner> spaeter_fenster[] = {
      {"die Hilfe", f1},
      {"die Frage vor dem Ende",
       [](bildschirm& b, const fenster_info& haupt) { b.schliessen_anfordern(haupt); }},
      {"die Startparameter", f1},
      {"die Hilfe", f1},
  };
  for (std::size_t n = 0; n < start_faelle().size(); ++n) {
    const start_fall& f = start_faelle()[n];
    SCOPED_TRACE(std::string(f.name) + ": " + spaeter_fenster[n].first);
    bildschirm& b = schirm();
    symbol_zaehler zaehler(b.anzeige());
    heimordner heim;
    programm p(b, f.name, heim);
    const std::vector<fenster_info> start = start_fenster(p, zaehler, f.haupt, f.fenster);
    const fenster_info haupt = p.warte_auf_fenster(f.haupt);
    b.warte_bis_aktiv(haupt);
    b.warte_bis_verarbeitet(haupt);
    spaeter_fenster[n].second(b, haupt);
    suche neu;
    for (const fenster_info& i : start) neu.ausser.push_back(i.id);
    const fenster_info spaeter = p.warte_auf_fenster(neu);
    b.warte_bis("das neue Fenster hat sein Symbol",
                [&] { return zaehler.je_fenster().count(spaeter.id) > 0; });
    b.warte_bis_verarbeitet(spaeter);
    for (const auto& [id, mal] : zaehler.je_fenster()) EXPECT_EQ(mal, 1) << "window " << id;
    EXPECT_TRUE(zaehler.ohne_symbol_gezeigt().empty());
  }
}

}  // namespace
