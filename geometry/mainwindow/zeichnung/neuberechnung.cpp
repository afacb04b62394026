#include "geometry/mainwindow/zeichnung/neuberechnung.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <span>

#include "geometry/mainwindow/zeichnung/zeichenflaeche.h"
#include "geometry/objects/konstruktion.h"
#include "geometry/objects/koordinaten.h"
#include "geometry/objects/objekt_basis.h"
#include "geometry/objects/zeichnen_grundformen.h"

namespace zirko {

namespace {

constexpr std::uint32_t gaenge = 3;  // the sweeps; pass 3 is the walk

bool gleich(std::span<const std::byte> a, std::span<const std::byte> b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

neuberechnung::neuberechnung() : neuberechnung(arten_in_zeichenfolge()) {}

neuberechnung::neuberechnung(std::span<const objektart_beschreibung* const> arten)
    : arten_(arten) {}

neuberechnung::~neuberechnung() {
  if (zeuge() == this) zeuge_setzen(nullptr);
}

bool neuberechnung::passt() const {
  const konstruktion_zustand& k = konstruktion();
  std::size_t n = 0;
  for (const objektart_beschreibung* b : arten_) {
    const std::size_t m = b->anzahl_in(k);
    for (std::size_t i = 0; i < m; ++i, ++n)
      if (n >= objekte_.size() || objekte_[n].zeiger != b->objekt_in(k, i)) return false;
  }
  return n == objekte_.size();
}

std::size_t neuberechnung::nummernkarte::platz(const objekt_basis* o) const {
  // Fibonacci hashing of the address: the objects lie apart by their sizes, and the high
  // bits of the product spread them over the table.
  const auto a = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(o));
  return verschiebung_ >= 64 ? 0 : static_cast<std::size_t>((a * 0x9E3779B97F4A7C15ull) >> verschiebung_);
}

void neuberechnung::nummernkarte::anlegen(std::size_t anzahl) {
  unsigned bits = 1;
  while ((std::size_t{1} << bits) < 2 * anzahl) ++bits;
  verschiebung_ = 64 - bits;
  plaetze_.assign(std::size_t{1} << bits, {nullptr, 0});
}

void neuberechnung::nummernkarte::eintragen(const objekt_basis* o, std::uint32_t nummer) {
  const std::size_t maske = plaetze_.size() - 1;
  for (std::size_t i = platz(o);; i = (i + 1) & maske) {
    if (plaetze_[i].first == o) return;  // the first number of an address stays
    if (plaetze_[i].first == nullptr) {
      plaetze_[i] = {o, nummer};
      return;
    }
  }
}

std::int64_t neuberechnung::nummernkarte::finden(const objekt_basis* o) const {
  if (plaetze_.empty() || o == nullptr) return -1;
  const std::size_t maske = plaetze_.size() - 1;
  for (std::size_t i = platz(o);; i = (i + 1) & maske) {
    if (plaetze_[i].first == o) return plaetze_[i].second;
    if (plaetze_[i].first == nullptr) return -1;
  }
}

void neuberechnung::anlegen() {
  const konstruktion_zustand& k = konstruktion();
  objekte_.clear();
  std::size_t alle = 0;
  for (const objektart_beschreibung* b : arten_) alle += b->anzahl_in(k);
  nummern_.anlegen(alle);
  listenanfang_.assign(anzahl_listen + 1, 0);
  for (const objektart_beschreibung* b : arten_) {
    listenanfang_[b->nummer] = static_cast<std::uint32_t>(objekte_.size());
    const std::size_t m = b->anzahl_in(k);
    for (std::size_t i = 0; i < m; ++i) {
      objekt o;
      o.art = b;
      o.position = static_cast<std::uint32_t>(i);
      o.zeiger = b->objekt_in(k, i);
      nummern_.eintragen(o.zeiger, static_cast<std::uint32_t>(objekte_.size()));
      objekte_.push_back(std::move(o));
    }
  }
  listenanfang_[anzahl_listen] = static_cast<std::uint32_t>(objekte_.size());
  beruehrt_stand_.assign(objekte_.size(), 0);
  jetzt_.assign((objekte_.size() + 63) / 64, 0);
  spaeter_.clear();
  zwischendurch_.clear();
  unsicher_ = true;
  // Watches from now on: changes between two redraws are told to it.
  zeuge_setzen(this);
}

void neuberechnung::vergessen() { unsicher_ = true; }

std::int64_t neuberechnung::nummer_von(const objekt_basis& o) const { return nummern_.finden(&o); }

bool neuberechnung::rechnen_faellig(const objekt& o) const {
  if (o.nochmal) return true;
  for (const std::uint32_t l : o.liest)
    if (objekte_[l].geaendert > o.gerechnet) return true;
  return o.geaendert > o.gerechnet;
}

bool neuberechnung::zeichnen_faellig(const objekt& o) const {
  if (o.veraendert || o.global || o.erzwungen || o.gezeichnet == 0) return true;
  for (const std::uint32_t l : o.liest)
    if (objekte_[l].geaendert > o.gezeichnet) return true;
  return o.geaendert > o.gezeichnet;
}

void neuberechnung::beruehren(std::uint32_t n) {
  if (beruehrt_stand_[n] == lauf_) return;
  beruehrt_stand_[n] = lauf_;
  beruehrt_.push_back(n);
}

void neuberechnung::einreihen(std::uint32_t n, std::uint32_t nach_nummer) {
  beruehren(n);
  // After the object running in this pass: still in it; else in the next.
  if (n > nach_nummer || nach_nummer == std::numeric_limits<std::uint32_t>::max()) {
    jetzt_setzen(n);
  } else {
    spaeter_.push_back(n);
  }
}

void neuberechnung::geaendert(std::uint32_t n, std::uint32_t nach_nummer) {
  objekte_[n].geaendert = uhr_;
  einreihen(n, nach_nummer);
  for (const std::uint32_t l : objekte_[n].leser) einreihen(l, nach_nummer);
}

neuberechnung::ansicht_stand neuberechnung::ansicht_jetzt() {
  const ansicht_zustand& a = ansicht();
  return {a.massstab_x,      a.massstab_y,           a.ursprung_x_voll,
          a.ursprung_y_voll, a.zeichen_bitmap_breite, a.zeichen_bitmap_hoehe};
}

void neuberechnung::beginnen(bool alles) {
  if (zeuge() != this) zeuge_setzen(this);
  laeuft_ = true;
  ++lauf_;
  gerechnet_ = gezeichnet_ = 0;
  const ansicht_stand jetzt = ansicht_jetzt();
  alles_ = alles || unsicher_ || zwischendurch_ungesehen_ || !(jetzt == ansicht_);
  ansicht_ = jetzt;
  unsicher_ = false;
  zwischendurch_ungesehen_ = false;
  beruehrt_.clear();
  jetzt_leeren();
  ++uhr_;
  // What the last redraw left waiting, and what changed since, wait for the first sweep.
  std::vector<std::uint32_t> offen;
  offen.swap(spaeter_);
  constexpr std::uint32_t vor_allen = std::numeric_limits<std::uint32_t>::max();
  for (const std::uint32_t n : offen)
    if (n < objekte_.size()) einreihen(n, vor_allen);
  for (const objekt_basis* p : zwischendurch_) {
    const std::int64_t n = nummer_von(*p);
    if (n >= 0) geaendert(static_cast<std::uint32_t>(n), vor_allen);
  }
  zwischendurch_.clear();
  for (objekt& o : objekte_) o.erzwungen = false;
}

void neuberechnung::ausfuehren(std::uint32_t n, bool zeichnen) {
  const konstruktion_zustand& k = konstruktion();
  objekt& o = objekte_[n];
  const std::uint64_t t = ++uhr_;
  auf_.aktiv = true;
  auf_.nummer = n;
  auf_.gelesen.clear();
  auf_.geaendert.clear();
  auf_.vorher_anfang.clear();
  auf_.vorher.clear();
  o.art->zustand(k, o.position, auf_.vorher);
  const std::size_t eigene_laenge = auf_.vorher.size();
  const std::uint64_t blink = blinkpunkt().gesetzt;
  if (zeichnen)
    o.art->eines_zeichnen(o.position);
  else
    o.art->eines_berechnen(o.position);
  auf_.aktiv = false;

  // A drawing call recomputes in some kinds only (a display's places its label and reads
  // nothing): what it read counts as taken in from the next sweep call on, not from it.
  if (zeichnen) {
    o.gezeichnet = t;
    o.global = blinkpunkt().gesetzt != blink;
    ++gezeichnet_;
  } else {
    o.gerechnet = t;
    ++gerechnet_;
  }
  bool veraendert = false, andere = false;
  // Who changed: the object, and each object the call changed.
  const auto jetzt = [&](const objekt& ob) {
    auf_.nachher.clear();
    ob.art->zustand(k, ob.position, auf_.nachher);
    return std::span<const std::byte>(auf_.nachher);
  };
  if (!gleich(jetzt(o), std::span(auf_.vorher).first(eigene_laenge))) {
    veraendert = true;
    geaendert(n, n);
  }
  for (std::size_t j = 0; j < auf_.geaendert.size(); ++j) {
    const std::uint32_t g = auf_.geaendert[j];
    const objekt& go = objekte_[g];
    const std::size_t von = auf_.vorher_anfang[j];
    const std::size_t bis = j + 1 < auf_.vorher_anfang.size() ? auf_.vorher_anfang[j + 1]
                                                              : auf_.vorher.size();
    if (!gleich(jetzt(go), std::span(auf_.vorher).subspan(von, bis - von))) {
      veraendert = andere = true;
      geaendert(g, n);
    }
  }
  o.veraendert = veraendert;

  // What it read and changed joins what it is known to read: each new one's readers get it.
  std::vector<std::uint32_t>& neu = auf_.gelesen;
  neu.insert(neu.end(), auf_.geaendert.begin(), auf_.geaendert.end());
  std::sort(neu.begin(), neu.end());
  neu.erase(std::unique(neu.begin(), neu.end()), neu.end());
  const auto selbst = std::lower_bound(neu.begin(), neu.end(), n);
  const bool selbst_gelesen = selbst != neu.end() && *selbst == n;
  if (selbst_gelesen) neu.erase(selbst);
  // A call that changed its own object alone, read nothing of it and is of a kind whose
  // recompute takes nothing from its own values, would change nothing run again: it waits
  // for what it reads to change. Any other call that changed something runs again.
  o.nochmal = veraendert && (zeichnen || andere || selbst_gelesen || !o.art->wiederholung_gleich);
  std::vector<std::uint32_t> dazu;
  std::set_difference(neu.begin(), neu.end(), o.liest.begin(), o.liest.end(),
                      std::back_inserter(dazu));
  if (!dazu.empty()) {
    for (const std::uint32_t d : dazu) objekte_[d].leser.push_back(n);
    std::vector<std::uint32_t> zusammen;
    std::merge(o.liest.begin(), o.liest.end(), dazu.begin(), dazu.end(),
               std::back_inserter(zusammen));
    o.liest.swap(zusammen);
  }
}

bool neuberechnung::naechstes(std::int64_t& zuletzt, std::uint32_t& n) {
  // Every object where everything runs; else the next one waiting after the last.
  if (alles_) {
    if (zuletzt + 1 >= static_cast<std::int64_t>(objekte_.size())) return false;
    n = static_cast<std::uint32_t>(zuletzt + 1);
  } else {
    // The first waiting after the last; those before it are not asked for again in this
    // pass.
    const auto von = static_cast<std::uint64_t>(zuletzt + 1);
    std::size_t w = static_cast<std::size_t>(von / 64);
    if (w >= jetzt_.size()) return false;
    std::uint64_t bits = jetzt_[w] & (~std::uint64_t{0} << (von % 64));
    while (bits == 0) {
      if (++w == jetzt_.size()) return false;
      bits = jetzt_[w];
    }
    n = static_cast<std::uint32_t>(w * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
    jetzt_[w] &= ~(std::uint64_t{1} << (n % 64));
  }
  zuletzt = n;
  aktuell_ = n;
  return true;
}

void neuberechnung::sweeps() {
  const bool pruefen = selbstpruefung_faellig();
  std::vector<std::shared_ptr<void>> vorher;
  if (pruefen) vorher = abbilden();
  for (gang_ = 0; gang_ < gaenge; ++gang_) {
    // Everything waiting for this pass, in order; what a call changes joins it (after
    // the call's object) or waits for the next pass.
    std::int64_t zuletzt = -1;
    for (std::uint32_t n; naechstes(zuletzt, n);) {
      const objekt& o = objekte_[n];
      if (!o.art->eines_berechnen) continue;
      if (alles_ || rechnen_faellig(o)) ausfuehren(n, false);
    }
    // After the last sweep what still waits (a reader before what its last sweep changed)
    // waits for the next redraw's first sweep, where the whole sweeps would take it in.
    if (gang_ + 1 == gaenge) break;
    jetzt_leeren();
    for (const std::uint32_t n : spaeter_) jetzt_setzen(n);
    spaeter_.clear();
  }
  // A read seen unseen made these sweeps whole: nothing to compare.
  if (pruefen && !alles_) selbst_pruefen(vorher);
}

bool neuberechnung::selbstpruefung_faellig() {
#ifdef NDEBUG
  return false;
#else
  if (alles_) return false;
  // The first drag step after the numbering, then one in so many; in a larger construction
  // fewer, so that a check (the whole sweeps once more) stays a small share of a drag.
  const std::size_t takt = 1 + objekte_.size() / 256;
  return teilweise_++ % takt == 0;
#endif
}

std::vector<std::shared_ptr<void>> neuberechnung::abbilden() const {
  const konstruktion_zustand& k = konstruktion();
  std::vector<std::shared_ptr<void>> abbild;
  abbild.reserve(arten_.size());
  for (const objektart_beschreibung* b : arten_) abbild.push_back(b->abbild(k));
  return abbild;
}

void neuberechnung::zurueckspielen(const std::vector<std::shared_ptr<void>>& abbild) const {
  konstruktion_zustand& k = konstruktion();
  for (std::size_t a = 0; a < arten_.size(); ++a) arten_[a]->abbild_zurueck(k, abbild[a].get());
}

void neuberechnung::selbst_pruefen(const std::vector<std::shared_ptr<void>>& vorher) {
  konstruktion_zustand& k = konstruktion();
  ++selbstpruefungen_;
  // What the restricted sweeps gave, as bytes and as values to return to.
  std::vector<std::byte> teil, ganz;
  std::vector<std::size_t> anfang_teil, anfang_ganz;
  for (const objekt& o : objekte_) {
    anfang_teil.push_back(teil.size());
    o.art->zustand(k, o.position, teil);
  }
  const std::vector<std::shared_ptr<void>> nachher = abbilden();
  // The whole sweeps from where the step began, unwatched. The current move's values a
  // recompute may change go back too.
  const std::int32_t zieh_tiefe = k.zieh_tiefe;
  const TKurvenkopie traeger_kurve = k.traeger_kurve;
  zurueckspielen(vorher);
  abhaengigkeits_zeuge* const beobachter = zeuge();
  zeuge_setzen(nullptr);
  for (std::uint32_t g = 0; g < gaenge; ++g)
    for (const objektart_beschreibung* b : arten_)
      if (b->berechnen) b->berechnen();
  zeuge_setzen(beobachter);
  for (const objekt& o : objekte_) {
    anfang_ganz.push_back(ganz.size());
    o.art->zustand(k, o.position, ganz);
  }
  zurueckspielen(nachher);
  k.zieh_tiefe = zieh_tiefe;
  k.traeger_kurve = traeger_kurve;

  for (std::size_t n = 0; n < objekte_.size(); ++n) {
    const std::size_t bis_teil = n + 1 < objekte_.size() ? anfang_teil[n + 1] : teil.size();
    const std::size_t bis_ganz = n + 1 < objekte_.size() ? anfang_ganz[n + 1] : ganz.size();
    if (gleich(std::span(teil).subspan(anfang_teil[n], bis_teil - anfang_teil[n]),
               std::span(ganz).subspan(anfang_ganz[n], bis_ganz - anfang_ganz[n])))
      continue;
    const objekt& o = objekte_[n];
    bei_abweichung("the restricted recompute of a drag step differs from the whole sweeps at " +
                   std::string(o.art->klasse) + " " + o.zeiger->name() + " (position " +
                   std::to_string(o.position) +
                   "): a call reads an object it does not report (objekt_gelesen)");
    return;
  }
}

void neuberechnung::abweichung_abbrechen(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
  std::abort();
}

void neuberechnung::gang(const std::function<void(std::uint32_t)>& vor,
                         const std::function<bool(std::uint32_t)>& nach) {
  const std::uint32_t n_objekte = static_cast<std::uint32_t>(objekte_.size());
  gang_ = gaenge;
  // Whatever this redraw touched, and the objects that set the blinking point. What waits
  // for the next redraw (`spaeter_`) keeps waiting.
  jetzt_leeren();
  if (!alles_) {
    for (const std::uint32_t n : beruehrt_) jetzt_setzen(n);
    for (std::uint32_t n = 0; n < n_objekte; ++n)
      if (objekte_[n].global || objekte_[n].gezeichnet == 0) jetzt_setzen(n);
  }
  std::int64_t zuletzt = -1;
  for (std::uint32_t n; naechstes(zuletzt, n);) {
    if (!alles_ && !zeichnen_faellig(objekte_[n])) continue;
    vor(n);
    ausfuehren(n, true);
    if (nach(n) && n + 1 < n_objekte) {
      objekte_[n + 1].erzwungen = true;
      einreihen(n + 1, n);
    }
  }
}

void neuberechnung::beenden() {
  laeuft_ = false;
  jetzt_leeren();
  // `spaeter_` keeps what waits for the next redraw's first sweep.
  std::sort(spaeter_.begin(), spaeter_.end());
  spaeter_.erase(std::unique(spaeter_.begin(), spaeter_.end()), spaeter_.end());
}

void neuberechnung::ort_gelesen(std::uint32_t liste, std::uint32_t position) {
  if (!auf_.aktiv || liste >= anzahl_listen) return;
  const std::uint32_t n = listenanfang_[liste] + position;
  if (n < objekte_.size() && objekte_[n].art->nummer == liste && objekte_[n].position == position)
    auf_.gelesen.push_back(n);
  else
    unsicher_ = true;
}

void neuberechnung::gelesen(const objekt_basis& gelesenes) {
  if (!auf_.aktiv) return;
  const std::int64_t n = nummer_von(gelesenes);
  if (n < 0)
    unsicher_ = true;
  else
    auf_.gelesen.push_back(static_cast<std::uint32_t>(n));
}

void neuberechnung::wird_geaendert(const objekt_basis& geaendertes) {
  if (!auf_.aktiv) {
    if (laeuft_) unsicher_ = true;  // changed between the calls of a redraw: unforeseen
    zwischendurch_.push_back(&geaendertes);
    return;
  }
  const std::int64_t n = nummer_von(geaendertes);
  if (n < 0) {
    unsicher_ = true;
    return;
  }
  const auto g = static_cast<std::uint32_t>(n);
  if (g == auf_.nummer ||
      std::find(auf_.geaendert.begin(), auf_.geaendert.end(), g) != auf_.geaendert.end())
    return;
  const objekt& go = objekte_[g];
  auf_.geaendert.push_back(g);
  auf_.vorher_anfang.push_back(auf_.vorher.size());
  go.art->zustand(konstruktion(), go.position, auf_.vorher);
}

void neuberechnung::ungesehen_gelesen() {
  if (auf_.aktiv) {
    // What this call read is not known: the rest of this redraw runs every call, and the
    // next one too, so that every object's reads are known again.
    alles_ = true;
    unsicher_ = true;
  } else {
    zwischendurch_ungesehen_ = true;
  }
}

}  // namespace zirko
