#pragma once
// The recompute of the redraw (three sweeps in the kind order, then the drawing walk, whose
// `zeichnen` recomputes most kinds once more), run again only where something can have
// changed, with the results of running all of it, bit for bit.
//
// Every call (an object's `berechnen` in a sweep, its `zeichnen` in the walk) runs watched:
// what it reads and changes of other objects is noted (geometry/objects/abhaengigkeiten.h),
// and the bytes of its object, and of every object it changes, are compared before and
// after it. A call is a function of what it reads and of its own object, so it may be left
// out where neither changed since it last ran and its last run changed nothing: it would
// change nothing again. So a drag step runs the calls of the dragged point's dependants,
// each as often and in the same order as the full sweeps would, and every call that would
// change something runs; a construction the sweeps do not settle (a dependency against the
// kind order deeper than they reach) keeps running where it moves, as it would whole: a
// reader whose parent changed in the last sweep after it ran waits for the next redraw's
// first sweep, whatever moves then. A drawing call does not count as a recompute (most
// kinds recompute as they draw, but a display only places its label).
//
// Objects are numbered in drawing order, which is also the sweeps' order. What changed
// between two redraws is told through `objekt_wird_geaendert` (a drag's move of a point,
// a pull, a box dragged); a change made any other way is not seen, and so every redraw
// but a drag step's runs every call (`beginnen(true)`).
//
// All of this rests on every read being told. In builds with asserts (every test and
// scenario) the sweeps of a drag step check themselves at a sampled rate: the values every
// object had before the step are put back, the whole sweeps run, and every object's bytes
// must equal what the restricted sweeps gave; the step then goes on with those. A kind
// that reads another object past the finders without telling it fails the first such
// check of a drag that moves what it reads.
#include <QImage>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "geometry/objects/abhaengigkeiten.h"
#include "geometry/objects/objektarten.h"

namespace zirko {

class neuberechnung final : private abhaengigkeits_zeuge {
 public:
  // The rows of the redraw, in drawing order.
  neuberechnung();
  // The rows given, in drawing order (a test's own kinds).
  explicit neuberechnung(std::span<const objektart_beschreibung* const> arten);
  ~neuberechnung();
  neuberechnung(const neuberechnung&) = delete;
  neuberechnung& operator=(const neuberechnung&) = delete;

  // Whether the numbering holds the current construction's objects (the same objects in
  // the same places of the same lists).
  bool passt() const;
  // Numbers the current construction's objects afresh; nothing is known of them, so the
  // next redraw runs every call.
  void anlegen();
  std::size_t anzahl() const { return objekte_.size(); }

  // Starts a redraw: with `alles` every call runs, otherwise only those that can change
  // something. Changes told since the last redraw count from here.
  void beginnen(bool alles);
  // The three sweeps.
  void sweeps();
  // The walk in drawing order: for every object whose drawing must run, `vor(nummer)`,
  // the object's `zeichnen` (watched), then `nach(nummer)`, which answers whether the next
  // object must draw as well (the canvas state it leaves is not the one the next met).
  void gang(const std::function<void(std::uint32_t)>& vor,
            const std::function<bool(std::uint32_t)>& nach);
  // Ends the redraw. Changes told from here on count for the next one.
  void beenden();
  // Whether this redraw ran every call.
  bool alles() const { return alles_; }
  // How many calls the last redraw ran, in the sweeps and in the walk.
  std::size_t gerechnet() const { return gerechnet_; }
  std::size_t gezeichnet() const { return gezeichnet_; }
  // Forgets everything: the next redraw runs every call.
  void vergessen();

  // The self-check. How many drag steps it checked; and what it does with a difference
  // (the text names the first object that differs): by default it writes the text to the
  // error output and aborts, so that the test or scenario that dragged fails loudly.
  std::size_t selbstpruefungen() const { return selbstpruefungen_; }
  static void abweichung_abbrechen(const std::string& text);
  static inline void (*bei_abweichung)(const std::string& text) = abweichung_abbrechen;

 private:
  struct objekt {
    const objektart_beschreibung* art = nullptr;
    std::uint32_t position = 0;
    const objekt_basis* zeiger = nullptr;
    // The last call that ran, the last `zeichnen` that ran, the last change seen.
    std::uint64_t gerechnet = 0, gezeichnet = 0, geaendert = 0;
    bool veraendert = true;  // its last call changed something
    bool nochmal = true;     // its last call must run again, as run again it may change more
    bool global = false;     // its drawing sets the blinking point
    bool erzwungen = false;  // must draw in this walk
    std::uint32_t eingereiht = 0;  // the pass it waits for (plus one), 0: none
    std::vector<std::uint32_t> liest;  // what its calls read or change, sorted
    std::vector<std::uint32_t> leser;  // whose calls read or change it
  };

  // abhaengigkeits_zeuge
  void ort_gelesen(std::uint32_t liste, std::uint32_t position) override;
  void gelesen(const objekt_basis& objekt) override;
  void wird_geaendert(const objekt_basis& objekt) override;
  void ungesehen_gelesen() override;

  std::int64_t nummer_von(const objekt_basis& o) const;
  bool rechnen_faellig(const objekt& o) const;
  bool zeichnen_faellig(const objekt& o) const;
  // Runs one call of object `n` watched: `zeichnen` its walk call, else its sweep call.
  void ausfuehren(std::uint32_t n, bool zeichnen);
  // Object `n` changed at the current time: it and whoever reads it wait for their next call.
  void geaendert(std::uint32_t n, std::uint32_t nach_nummer);
  void einreihen(std::uint32_t n, std::uint32_t nach_nummer);
  void beruehren(std::uint32_t n);
  // The next object of the pass after `zuletzt`: false when the pass is done.
  bool naechstes(std::int64_t& zuletzt, std::uint32_t& n);

  // Whether this drag step's sweeps check themselves (sampled); the check itself, from the
  // copies of every list taken before the sweeps.
  bool selbstpruefung_faellig();
  std::vector<std::shared_ptr<void>> abbilden() const;
  void zurueckspielen(const std::vector<std::shared_ptr<void>>& abbild) const;
  void selbst_pruefen(const std::vector<std::shared_ptr<void>>& vorher);

  std::span<const objektart_beschreibung* const> arten_;
  std::vector<objekt> objekte_;
  std::vector<std::uint32_t> listenanfang_;  // the first number of each list, by table row
  // The number of each object by its address, asked by every report of a read or a change
  // that names an object: open addressing in a table of a power of two at least twice as
  // long as the objects, so a report costs a probe or two, not a node of a hash map.
  class nummernkarte {
   public:
    void anlegen(std::size_t anzahl);
    void eintragen(const objekt_basis* o, std::uint32_t nummer);
    std::int64_t finden(const objekt_basis* o) const;

   private:
    std::size_t platz(const objekt_basis* o) const;
    std::vector<std::pair<const objekt_basis*, std::uint32_t>> plaetze_;
    unsigned verschiebung_ = 64;
  };
  nummernkarte nummern_;

  // The view the last sweeps ran with: the displays place their frames in screen pixels,
  // so a recompute in another view may give other positions (the view is set by the erase,
  // after the sweeps).
  struct ansicht_stand {
    double massstab_x = 0, massstab_y = 0;
    std::int64_t ursprung_x = 0, ursprung_y = 0;
    std::int32_t breite = 0, hoehe = 0;
    bool operator==(const ansicht_stand&) const = default;
  };
  static ansicht_stand ansicht_jetzt();
  ansicht_stand ansicht_;

  std::uint64_t uhr_ = 0;
  bool alles_ = true;
  bool unsicher_ = true;  // something was read unseen: the next redraw runs everything
  bool laeuft_ = false;
  // The pass running (0..2 the sweeps, 3 the walk) and the object in it.
  std::uint32_t gang_ = 0;
  std::uint32_t aktuell_ = 0;
  // Waiting for this pass (a bit per object: the pass takes them in order, and a drag of a
  // point everything depends on queues nearly every object, often several times) and for
  // the next one; touched in this redraw.
  std::vector<std::uint64_t> jetzt_;
  std::vector<std::uint32_t> spaeter_, beruehrt_;
  void jetzt_leeren() { std::fill(jetzt_.begin(), jetzt_.end(), 0); }
  void jetzt_setzen(std::uint32_t n) { jetzt_[n / 64] |= std::uint64_t{1} << (n % 64); }
  std::vector<std::uint32_t> beruehrt_stand_;  // per object: the redraw it was touched in
  std::uint32_t lauf_ = 0;
  // Changes told between redraws.
  std::vector<const objekt_basis*> zwischendurch_;
  bool zwischendurch_ungesehen_ = false;

  // The call running: its object, what it read, and the objects it changes with their
  // bytes before.
  struct aufnahme {
    bool aktiv = false;
    std::uint32_t nummer = 0;
    std::vector<std::uint32_t> gelesen;
    std::vector<std::uint32_t> geaendert;
    std::vector<std::size_t> vorher_anfang;
    std::vector<std::byte> vorher, nachher;
  };
  aufnahme auf_;
  std::size_t gerechnet_ = 0, gezeichnet_ = 0;
  std::size_t teilweise_ = 0, selbstpruefungen_ = 0;
  abhaengigkeits_zeuge* voriger_zeuge_ = nullptr;
};

}  // namespace zirko
