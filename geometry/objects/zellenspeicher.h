#pragma once
// The canvas's cells: labels and point symbols made once and copied from there as runs of
// pixels. A text cell is made in the font and brush the canvas names, set from images of
// its glyphs or drawn by the painter on a kept image and read back; a symbol cell is a
// small filled ellipse the painter draws once per look. The cells live in a store bounded
// in bytes, the least recently used out first, found by their key's hash.
//
// The store does not know who copies its cells, nor when: whoever hands a cell's copy on
// to be made later marks the cell (`vormerken`) and, once those copies are made, says so
// (`kopien_erledigt`). A marked cell goes only after the owner was asked to make its
// waiting copies (`abwarten_setzen`). Copies read the cells and the glyph images and
// nothing else: while the store is not asked for a cell, any number of threads may copy.
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPen>
#include <QRawFont>
#include <QRect>
#include <QString>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/kern/farbwert.h"
#include "geometry/objects/kurzlisten_karte.h"
#include "geometry/objects/laufspeicher.h"
#include "geometry/objects/spanraster.h"

namespace zirko {

class zellenspeicher {
 public:
  // The bitmap's 96 dpi, at which cells are drawn as well.
  static constexpr int punkte_pro_meter = 3780;

  // A font as the canvas names it.
  struct schrift_angaben {
    std::string name;  // Windows-1252
    int groesse = 8;   // points on the bitmap
    farbwert farbe = 0;
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
    bool operator==(const schrift_angaben&) const = default;
  };

  // A glyph of one face at one fraction of a pixel (1/64) as the painter fills it alone:
  // the runs of its pixels, each row (from its pen position's baseline), first column and
  // the column after, and the box they lie in. A label is the union of its glyphs at the
  // layout's pen positions, the painter's own text pixel for pixel (checked once per font),
  // so a glyph is rasterised once per face and not per label, and a new label is neither
  // drawn nor read back.
  struct glyphbild {
    bool brauchbar = false;
    std::vector<std::array<std::int32_t, 3>> laeufe;
    int oben = 0, unten = 0, links = 0, rechts = 0;  // rows oben .. unten-1, columns likewise
    // Row oben + i's runs are laeufe[zeilen[i]] .. laeufe[zeilen[i + 1]] - 1.
    std::vector<std::uint32_t> zeilen;
  };
  // A glyph's image and where its pen position's baseline lies in a cell.
  struct zellglyph {
    const glyphbild* bild = nullptr;
    std::int32_t x = 0, y = 0;
  };

  // A text cell in one font and brush: what the label covers and nothing more. Drawn by
  // the painter, it keeps the runs of equal pixel values of each row read back (a clear
  // brush leaves gaps between the runs, a solid one fills them with its colour). Set from
  // glyph images, it keeps the glyphs at their places and the brush's box under them:
  // copied in that order, they give the same pixels, and making the cell composes nothing.
  struct textzelle {
    // The cell's top-left corner from the text's, and its size.
    int links = 0;
    int oben = 0;
    int breite = 0;
    int hoehe = 0;
    // The values the runs set (a cell has at most two: the font's and the brush's). A cell
    // set from glyphs has the font's first, and the brush's where it is solid.
    std::array<std::uint32_t, 2> werte{};
    // Row r's runs are laeufe[zeilen[r]] .. laeufe[zeilen[r + 1]] - 1; a run is its first
    // column (bits 0-15), the column after it (bits 16-30) and which value (bit 31).
    laufvektor zeilen;
    laufvektor laeufe;
    // Set from glyph images: the glyphs that cover pixels, and the brush's box in the cell
    // (empty where the brush is clear).
    bool gesetzt = false;
    QRect pinselkasten;
    std::vector<zellglyph, laufallokator<zellglyph>> glyphen;
    // The mark of the copies it was last handed to (`vormerken`): while they are not made,
    // they may still refer to the cell.
    std::uint64_t ziehung = 0;
    // What it holds: a recycled cell may keep more than its runs need.
    std::size_t bytes() const {
      return (zeilen.capacity() + laeufe.capacity()) * 4 + glyphen.capacity() * sizeof(zellglyph) +
             sizeof(textzelle);
    }
  };

  // The cell a text's line takes: a margin left and right (`rand_x`) and above and below
  // (`rand_y`), since the painter's glyphs may reach beyond the line (italic and bold ones to
  // the right, some to the left, marks above), and the height with both margins.
  struct rahmen {
    int rand_x, rand_y, hoehe;
  };
  static rahmen rahmen_fuer(int zeilenhoehe) {
    const int rand_y = zeilenhoehe / 8 + 2;
    return {zeilenhoehe / 4 + 2, rand_y, zeilenhoehe + 2 * rand_y};
  }

  // What a text cell is made with: the font as the canvas applied it (none without a
  // QGuiApplication, and then no cell is made), the brush under the text, and the bitmap,
  // on whose device the text is laid out and whose area bounds a cell.
  struct textlage {
    const schrift_angaben* angaben = nullptr;
    const QFont* schrift = nullptr;
    const QFontMetrics* metrik = nullptr;
    // Counts the fonts the canvas applied: a number names one font for good.
    std::uint64_t schrift_nummer = 0;
    int zeilenhoehe = 0, oberlaenge = 0;  // of `metrik`
    bool pinsel_voll = false;
    farbwert pinsel_farbe = 0;
    QImage* bild = nullptr;
  };
  // What a symbol cell is made with: the box's size, the pen's width and colour, the solid
  // brush's colour, and the pen itself (solid and copying), asked of `stift(stift_daten)`
  // only when a cell is made.
  struct symbollage {
    int breite = 0, hoehe = 0;
    int stift_breite = 1;
    farbwert stift_farbe = 0, pinsel_farbe = 0;
    QPen (*stift)(const void* daten) = nullptr;
    const void* stift_daten = nullptr;
  };

  zellenspeicher();
  ~zellenspeicher();
  zellenspeicher(const zellenspeicher&) = delete;
  zellenspeicher& operator=(const zellenspeicher&) = delete;

 private:
  // A stored cell under its key (the look's number, then the text).
  struct vorratseintrag {
    std::string schluessel;
    std::uint64_t streuwert = 0;  // the key's hash, under which the index files it
    textzelle zelle;
  };
  // The entries live in the runs' blocks too: ten thousand new labels would otherwise take
  // their fresh heap memory a 4 KB page fault at a time.
  using vorratsliste = std::list<vorratseintrag, laufallokator<vorratseintrag>>;

 public:
  // A text cell as the store handed it out, to be had again without its key (a journal
  // draws a label again from it). Good only while no cell has left the store since: the
  // memory of one that goes is the next new cell's, so an older handle may name another
  // label's cell by then. `stand` tells which store and when; 0 names no cell.
  struct zellgriff {
    vorratsliste::iterator eintrag{};
    std::uint64_t stand = 0;
  };
  // The cell of the text, from the store or made and stored; nullptr where none can be
  // made (the painter then draws the text itself). With `griff`, its handle (none where
  // there is no cell).
  textzelle* textzelle_holen(std::string_view text, const textlage& lage,
                             zellgriff* griff = nullptr);
  // The cell of a handle, counted as used as `textzelle_holen` would count it; nullptr
  // where the handle is no longer good (then the text is looked up by its key).
  textzelle* wiederfinden(const zellgriff& g);
  // The cell of the ellipse in a box of that size, likewise. Symbols share the labels'
  // store under keys no label can have.
  textzelle* symbolzelle_holen(const symbollage& lage);

  // --- Copies ---
  // The cell's pixels with its top-left corner at (x, y), in rows erste_zeile .. hoehe-1
  // and columns erste_spalte .. breite-1 of the target.
  static void kopieren(const spanziel& ziel, int x, int y, const textzelle& z);
  // Columns von .. bis-1 of one row; none where von >= bis.
  struct spalten {
    int von = 0, bis = 0;
  };
  // The groups of rows `frei` is given by, counted from the target's first row.
  static constexpr int gruppenzeilen = 8;
  // A cell set from glyph images. With `frei`, the copy writes a row only within the
  // columns its group of rows leaves free: frei[0] for the group of the cell's first row in
  // the target.
  static void gesetzt_kopieren(const spanziel& ziel, int x, int y, const textzelle& z,
                               const spalten* frei = nullptr);

  // --- Copies that wait ---
  // Asked, with `daten`, to make every copy handed on that may still refer to a cell,
  // before a marked cell goes.
  using abwarten = void (*)(void* daten);
  void abwarten_setzen(abwarten f, void* daten) {
    abwarten_ = f;
    abwarten_daten_ = daten;
  }
  // The cell's copy is handed on, to be made later.
  void vormerken(textzelle& z) const { z.ziehung = ziehung_; }
  // Every copy handed on so far is made: no cell waits any more.
  void kopien_erledigt() { ++ziehung_; }

  // --- Bounds and counters ---
  // The store's bound in bytes (tests make it small to see cells go mid-redraw).
  void grenze_setzen(std::size_t bytes) { vorrat_grenze_ = bytes; }
  // The glyph images' bound in bytes, beyond which they are made anew (tests make it small).
  void glyphgrenze_setzen(std::size_t bytes) { glyphvorrat_grenze_ = bytes; }
  // Off, the painter draws every new cell, also where glyph images would set it.
  void glyphsatz_setzen(bool an) { glyphsatz_ = an; }
  // Off, every label set from glyph images is laid out; on, one whose characters' layout in
  // its font is their advances and kerning takes its glyphs' places from those.
  void vorschubsatz_setzen(bool an) { vorschubsatz_ = an; }
  // What the store holds now: cells and their bytes; the text and symbol cells made so
  // far, the glyph images made so far and the cells set from them.
  std::size_t zellen() const { return textvorrat_.size(); }
  std::size_t bytes() const { return textvorrat_bytes_; }
  std::uint64_t textzellen_gemacht() const { return zellen_gemacht_; }
  std::uint64_t symbolzellen_gemacht() const { return symbolzellen_gemacht_; }
  std::uint64_t glyphbilder_gemacht() const { return glyphbilder_gemacht_; }
  std::uint64_t zellen_gesetzt() const { return zellen_gesetzt_; }
  // Of those, the cells whose glyphs were placed by the font's advances, not a layout.
  std::uint64_t zellen_vorgeschoben() const { return zellen_vorgeschoben_; }
  // The checks of the fonts' advances made so far: a character's alone or the pairs of two
  // groups.
  std::uint64_t tafelteile_geprueft() const { return tafelteile_geprueft_; }

 private:
  bool zelle_machen(std::string_view text, const textlage& l, textzelle& z);
  bool symbolzelle_machen(const symbollage& s, textzelle& z);
  bool zellbild_bereit(int breite, int hoehe);
  // `setzen`: from the glyph images if they can be had; afterwards whether they were.
  bool zelle_zeichnen(std::string_view text, const textlage& l, textzelle& z, bool& setzen);
  bool glyphen_legen(std::string_view text, const textlage& l, int x, int grundlinie,
                     int& vorschub);
  bool glyph_legen(const QRawFont& schrift, std::uint32_t glyph, std::int64_t x64, int x,
                   int grundlinie, std::uint32_t* nummern = nullptr);
  void gesicht_waehlen(const textlage& l, const QString& familie);
  struct vorschubtafel;
  vorschubtafel* tafel_fuer(const textlage& l);
  bool tafel_einrichten(const textlage& l, vorschubtafel& t);
  bool tafel_legen(vorschubtafel& t, const QString& text);
  bool tafel_deckt(const textlage& l, vorschubtafel& t, std::string_view text);
  bool allein_pruefen(const textlage& l, vorschubtafel& t, std::size_t stelle);
  bool paar_pruefen(const textlage& l, vorschubtafel& t, int g1, int g2);
  bool glyphen_setzen(const textlage& l, textzelle& z, const QRect& kasten);
  template <class F>
  bool zeilen_zusammensetzen(const textlage& l, textzelle& z, const QRect& kasten, F&& spannen);
  bool glyphbild_machen(const QRawFont& schrift, std::uint32_t glyph, int achtel, glyphbild& g);
  bool schrift_setzbar(const textlage& l);
  static std::string schriftteil(const schrift_angaben& s);

  // Glyph images by face (a number for each font and family of the glyphs' raw font),
  // glyph and fraction of a pixel: a label looks its glyphs up by number, not by name.
  std::unordered_map<std::string, std::uint32_t> gesichter_;
  // The face last looked up: for the font numbered `gesicht_fuer_` (0: none yet) and the
  // family `gesicht_familie_`.
  std::uint64_t gesicht_fuer_ = 0;
  QString gesicht_familie_;
  std::uint32_t gesicht_ = 0;
  // Kept in a deque, where they stay put for the cells that point at them; found through
  // a flat index, since every glyph of every new label looks one up.
  std::deque<glyphbild> glyphvorrat_;
  detail::kurzlisten_karte<std::uint32_t> glyphindex_;
  std::size_t glyphvorrat_bytes_ = 0;
  std::size_t glyphvorrat_grenze_ = std::size_t{8} << 20;
  std::unordered_map<std::string, bool> schrift_geprueft_;
  std::uint64_t setzbar_fuer_ = 0;  // the font number whose answer `setzbar_` holds, 0: none
  bool setzbar_ = false;
  std::vector<zellglyph> glyphlagen_;
  // The layout of every new label, in the font numbered `satz_schrift_` (0: none yet) as
  // resolved for the device `satz_geraet_`.
  std::optional<QTextLayout> satz_;
  std::uint64_t satz_schrift_ = 0;
  const QPaintDevice* satz_geraet_ = nullptr;
  void satz_einrichten(const textlage& l);
  // A font's glyphs and advances (in 1/64 pixel) for the characters a label may set
  // without a layout: each character's advance alone and kerned against each character
  // after it. Where the layout puts every glyph of a text of them where these advances do,
  // such a text needs no shaping. What a label needs is checked when a label first needs
  // it, once per font: each of its characters laid out alone (a layout each, so only the
  // characters labels use), and the pairs between the groups the characters fall into
  // (capitals, small letters, digits, the rest), two groups or within one, in walks that
  // take every pair at once. A label with a character or a pair of groups that failed is
  // laid out. `gueltig` stays false where the font has no table, and every label is laid out.
  struct vorschubtafel {
    static constexpr int gruppen = 4;
    // The bit of the check of the pairs of two groups (either order) in `gut` and `schlecht`.
    static constexpr std::uint32_t paar_bit(int g1, int g2) {
      return std::uint32_t{1} << (gruppen + std::min(g1, g2) * gruppen + std::max(g1, g2));
    }
    bool gueltig = false;
    QRawFont schrift;
    QString familie;
    std::array<std::int16_t, 256> stelle{};  // a byte's place among the characters, -1: none
    QString zeichen;                         // by place
    std::vector<std::uint8_t> gruppe;        // by place
    std::vector<std::uint32_t> glyph;        // by place
    std::vector<std::int32_t> vorschub;      // alone, by place
    // Each place's check alone: 0 not made yet, 1 checked out (`vorschub` holds its advance),
    // 2 failed.
    std::vector<std::uint8_t> allein;
    std::vector<std::int32_t> gekernt;       // of a before b: [a * glyph.size() + b]
    std::array<std::vector<int>, gruppen> mitglieder;  // each group's places
    std::uint32_t gut = 0, schlecht = 0;               // the checks made, by their bits
    // The glyph images the labels placed from the table found, by place and fraction of a
    // pixel ([place * 64 + fraction]): their numbers in the store plus one, 0 where not
    // looked up yet. Emptied when the store starts anew.
    std::vector<std::uint32_t> bilder;
  };
  std::unordered_map<std::string, vorschubtafel> vorschubtafeln_;
  vorschubtafel* tafel_ = nullptr;  // for the font numbered `tafel_fuer_` (0: none)
  std::uint64_t tafel_fuer_ = 0;
  bool vorschubsatz_ = true;
  std::uint64_t zellen_vorgeschoben_ = 0;
  std::uint64_t tafelteile_geprueft_ = 0;
  // The last text `tafel_legen` laid out: its glyphs, their places and its width in 1/64.
  QList<quint32> tafel_glyphen_;
  std::vector<std::int64_t> tafel_lagen_;
  std::int64_t tafel_breite_ = 0;
  bool vorgeschoben_ = false;  // whether the last glyphs laid came from the table
  std::vector<std::uint32_t> tafelglyphen_;  // a label's glyphs, kept for their memory
  std::vector<std::pair<int, int>> glyphspannen_;  // one row's covered spans, kept for its memory
  std::string glyphschluessel_;
  std::uint64_t glyphbilder_gemacht_ = 0;
  std::uint64_t zellen_gesetzt_ = 0;
  bool glyphsatz_ = true;
  // Cells by font, brush and text, the most recently used first; labels repeat from redraw
  // to redraw and from object to object. Bounded by `vorrat_grenze_` bytes, least recently
  // used first out, also while copies wait: a marked cell that goes has them made first.
  // The index holds the entries by their key's hash (a hash that two keys share lists
  // both). Flat, so that looking up a new label reads one slot and no chain of nodes.
  struct eintragsverweis {
    vorratsliste::iterator eintrag;
    bool operator==(const eintragsverweis&) const = default;
    bool operator<(const eintragsverweis& b) const {
      return std::less<const vorratseintrag*>{}(&*eintrag, &*b.eintrag);
    }
  };
  using textindex = detail::kurzlisten_karte<eintragsverweis>;
  static std::size_t eintragsbytes(const vorratseintrag& e) {
    return e.zelle.bytes() + e.schluessel.capacity();
  }
  void vorrat_raeumen(std::size_t platz);
  template <class F>
  textzelle* aus_vorrat(F&& machen);
  laufspeicher laufspeicher_;  // before the cells, which give their runs back to it
  vorratsliste textvorrat_{laufallokator<vorratseintrag>(&laufspeicher_)};
  textindex textindex_;
  std::size_t textvorrat_bytes_ = 0;
  // An entry that went, whose memory the next new cell takes: a redraw of many new labels
  // replaces one cell by another without allocating.
  vorratsliste ersatz_{laufallokator<vorratseintrag>(&laufspeicher_)};
  std::string textschluessel_;
  // Names this store and how far cells have left it: each time one goes it takes a number no
  // store took before, which no handle handed out earlier holds.
  static std::uint64_t neuer_stand();
  std::uint64_t stand_ = neuer_stand();
  // A label's font, colour and brush as one number (a key of a few bytes holds it and the
  // text, mostly without an allocation of its own), and the number for the applied font
  // numbered `aussehen_schrift_` (0: none) in that colour and brush.
  std::unordered_map<std::string, std::uint32_t> aussehen_;
  std::string aussehen_schluessel_;
  std::uint64_t aussehen_schrift_ = 0;
  farbwert aussehen_farbe_ = 0;
  std::uint32_t aussehen_pinsel_ = 0;
  std::uint32_t aussehen_nummer_ = 0;
  std::uint32_t aussehen_nummer(const textlage& l);
  // The mark `vormerken` gives; each `kopien_erledigt` moves it on.
  std::uint64_t ziehung_ = 1;
  abwarten abwarten_ = nullptr;
  void* abwarten_daten_ = nullptr;
  std::size_t vorrat_grenze_ = std::size_t{32} << 20;
  std::uint64_t zellen_gemacht_ = 0;
  std::uint64_t symbolzellen_gemacht_ = 0;
  // The image a label's text is drawn on before its runs are taken (coverage only, a byte a
  // pixel: the font's and the brush's colours are laid on the covered spans and the box),
  // its painter and the runs of the cell being made: kept from label to label, as a fresh
  // image and painter for each cost more than most labels themselves. The image only grows,
  // up to `zellbild_hoechstens` pixels; a larger label is drawn on an image of its own.
  static constexpr std::int64_t zellbild_hoechstens = std::int64_t{1} << 20;
  QImage zellbild_;
  QPainter zellmaler_;
  // What the kept painter holds (a label sets only what changed) and the rectangle of the
  // kept image that may hold pixels: the rest is clear, and a label clears only that one.
  struct malerstand {
    QRect klammer;
    std::uint64_t schrift = 0;  // the number of its font, 0: none
  };
  malerstand zellmaler_stand_;
  QRect zellbild_dreckig_;
  void zellbild_leeren();
  std::vector<std::uint32_t> zelllaeufe_;
};

}  // namespace zirko
