#pragma once
// Tiles of the drawing bitmap: squares of `seite` pixels, one bit each. The redraw of a
// drag step marks the tiles where a changed call's old or new shape lies and draws, reduces
// and shows only those; a whole redraw marks the tiles that hold anything but the sheet's
// background, and erases and reduces only those. A shape marks every tile it can touch, so
// a tile left unmarked is one it leaves alone.
#include <QRect>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zirko {

class kachelmaske {
 public:
  // The tiles of a changed region: 64 pixels of the drawing bitmap, 16 of the screen, so a
  // line's band is a few tiles wide and a drawing of 1920 x 1080 has about 7,000 of them.
  // What holds anything but the background is kept by the 4 x 4 block of one screen pixel
  // (`ueberabtastung`): lines across the drawing touch most tiles, but few blocks.
  static constexpr int kachel = 64;

  // No tile set, for a bitmap of `breite` x `hoehe` pixels in tiles of `seite` pixels.
  void anlegen(int breite, int hoehe, int seite = kachel);
  void leeren();
  int seite() const { return seite_; }
  int breite() const { return breite_; }
  int hoehe() const { return hoehe_; }
  int spalten() const { return spalten_; }
  int zeilen() const { return zeilen_; }
  // Tile row `zeile`'s bits, `woerter()` words of 64 tiles each (bits beyond the last
  // tile are clear).
  const std::uint64_t* zeilenbits(int zeile) const { return bits_.data() + wort(0, zeile); }
  int woerter() const { return woerter_; }

  bool gesetzt(int spalte, int zeile) const {
    return (bits_[wort(spalte, zeile)] >> (spalte % 64)) & 1;
  }
  // Tiles of tile row `zeile`, columns von .. bis (inclusive, clipped).
  void zeile_setzen(int zeile, int von, int bis);
  void alle_setzen();
  std::size_t anzahl() const;
  bool leer() const { return anzahl() == 0; }
  // Whether any tile of the box (pixels, half-open) is set.
  bool trifft(int links, int oben, int rechts, int unten) const;
  kachelmaske& operator|=(const kachelmaske& b);
  // Only the tiles set in both; the tiles of `b` cleared. A mask of other tiles changes
  // nothing.
  kachelmaske& operator&=(const kachelmaske& b);
  void ohne(const kachelmaske& b);
  // Every tile that was clear is set, and the other way round.
  void umkehren();
  // In the tile rows of the pixel rows oben .. unten-1: `b` keeps only its tiles also set
  // here, and those are cleared here (a mask of other tiles changes nothing).
  void entnehmen(kachelmaske& b, int oben, int unten);
  // No tile of the pixel rows oben .. unten-1 set.
  void zeilen_leeren(int oben, int unten);
  // The tiles within `bereich` (pixels) take their bits from `quelle` (of the same tiles);
  // the others stay.
  void uebernehmen(const kachelmaske& quelle, const QRect& bereich);

  // The shapes, in bitmap pixels (any doubles: far and broken ones are clipped or mark
  // everything): the box [links, rechts) x [oben, unten); the pixels within `radius` of
  // the segment; the ring between the radii around (mx, my).
  void kasten(double links, double oben, double rechts, double unten);
  void kapsel(double x1, double y1, double x2, double y2, double radius);
  void ring(double mx, double my, double innen, double aussen);

  // While set, the shapes above mark only tiles in the rows of pixels oben .. unten-1 (a
  // redraw that needs the tiles of one rectangle spares the rest of a long line).
  void zeilen_begrenzen(int oben, int unten);
  void zeilen_freigeben() { begrenzt_von_ = 0, begrenzt_bis_ = zeilen_ - 1; }

  // The set tiles as rectangles of pixels (clipped to the bitmap): per tile row, one for
  // each run of set tiles, rows top to bottom.
  void rechtecke(std::vector<QRect>& aus) const;

 private:
  std::size_t wort(int spalte, int zeile) const {
    return static_cast<std::size_t>(zeile) * static_cast<std::size_t>(woerter_) +
           static_cast<std::size_t>(spalte / 64);
  }
  // Tile columns of the pixel columns [von, bis] in tile row `zeile`.
  void spalten_setzen(int zeile, double von, double bis);

  int seite_ = kachel, breite_ = 0, hoehe_ = 0, spalten_ = 0, zeilen_ = 0, woerter_ = 0;
  int begrenzt_von_ = 0, begrenzt_bis_ = -1;  // tile rows the shapes may mark
  std::vector<std::uint64_t> bits_;
};

// The objects of a picture filed under the tiles their calls can touch (by number, each
// tile's ascending): a redraw of a few tiles visits only the objects filed there, in the
// picture's order, instead of every call whose rows cross them.
class kachelablage {
 public:
  // Empty, for tiles as those of `maske`.
  void anlegen(const kachelmaske& maske);
  // Whether it has the tiles of `maske`.
  bool passt(const kachelmaske& maske) const {
    return maske.spalten() == spalten_ && maske.zeilen() == zeilen_ && maske.seite() == seite_;
  }
  // Files `nummer` under every tile set in `m` (tiles as those given to `anlegen`), or takes
  // it out of them.
  void einordnen(std::uint32_t nummer, const kachelmaske& m);
  void entnehmen(std::uint32_t nummer, const kachelmaske& m);
  // The numbers filed under any tile of `bereich` (pixels): ascending, each once.
  void sammeln(const QRect& bereich, std::vector<std::uint32_t>& aus) const;

 private:
  template <class F>
  void je_kachel(const kachelmaske& m, F&& f);

  int seite_ = kachelmaske::kachel, spalten_ = 0, zeilen_ = 0;
  std::vector<std::vector<std::uint32_t>> faecher_;  // by tile, row by row
};

}  // namespace zirko
