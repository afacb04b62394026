// The programs give each window their icon once: its pictures at every size make one large
// request to the X server, which a start that sent it twice per window paid for in time.
// The X server's record extension lists every icon a program sends, by window.
// The harness (with Qt and GoogleTest) first: Xlib's macros (Status, None, Bool) would
// break their headers.
#include "x11_szenario.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/extensions/record.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace x11_szenario;

// Counts the requests that set a window's icon (_NET_WM_ICON) sent by the client that made
// the window, from the counter's making on.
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
    bereich->core_requests.first = X_ChangeProperty;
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

 private:
  static void aufgezeichnet(XPointer selbst, XRecordInterceptData* d) {
    auto* z = reinterpret_cast<symbol_zaehler*>(selbst);
    if (d->category == XRecordFromClient && d->data_len * 4 >= 16) {
      const unsigned char* a = d->data;
      std::uint16_t laenge = 0;
      std::memcpy(&laenge, a + 2, 2);
      // A large request (BIG-REQUESTS) carries its length in four more bytes.
      if (laenge == 0) a += 4;
      std::uint32_t fenster = 0, eigenschaft = 0;
      std::memcpy(&fenster, a + 4, 4);
      std::memcpy(&eigenschaft, a + 8, 4);
      // Only what a program sends for its own windows: a window manager gives a window
      // without an icon one of its own.
      const bool eigenes = (fenster & ~std::uint32_t{0x1FFFFF}) == d->id_base;
      if (d->data[0] == X_ChangeProperty && eigenschaft == z->symbol_ && eigenes)
        ++z->je_fenster_[fenster];
    }
    XRecordFreeData(d);
  }

  Display* steuerung_;
  Display* daten_;
  Atom symbol_ = 0;
  XRecordContext kontext_ = 0;
  std::map<unsigned long, int> je_fenster_;
};

class programm_symbol_szenario : public szenario_test {};

// Each program up and idle: every window it shows has its icon, sent once.
TEST_F(programm_symbol_szenario, jedes_fenster_bekommt_sein_symbol_einmal) {
  struct fall {
    const char* name;
    std::size_t fenster;  // shown once the start is over
  };
  for (const fall f : {fall{"zirko", 1}, fall{"kfx", 2}, fall{"kfxminis", 2}, fall{"kalkulixo", 1}}) {
    SCOPED_TRACE(f.name);
    bildschirm& b = schirm();
    symbol_zaehler zaehler(b.anzeige());
    heimordner heim;
    programm p(b, f.name, heim);
    std::vector<fenster_info> fenster;
    b.warte_bis("die Fenster des Starts sind da und haben ihr Symbol", [&] {
      fenster.clear();
      for (const fenster_info& i : b.fenster_liste())
        if (i.pid == p.pid()) fenster.push_back(i);
      if (fenster.size() != f.fenster) return false;
      for (const fenster_info& i : fenster)
        if (!zaehler.je_fenster().count(i.id)) return false;
      return true;
    });
    // Whatever the start still had to send has been sent.
    for (const fenster_info& i : fenster) b.warte_bis_verarbeitet(i);
    for (const auto& [id, n] : zaehler.je_fenster()) EXPECT_EQ(n, 1) << "window " << id;
  }
}

}  // namespace
