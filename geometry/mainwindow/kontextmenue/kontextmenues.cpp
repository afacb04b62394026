// What the popup menus of all kinds share: building them from the family files' menus and
// commands, the kinds' rows by list number, the preparation that asks the selections in
// the kinds' order, the shared line style and colour commands, and the right press.
#include <QMenu>
#include <QPointer>

#include <algorithm>
#include <array>
#include <cassert>
#include <map>
#include <numeric>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/files/programm_helfer.h"
#include "geometry/mainwindow/kontextmenue/geteilte_menues.h"
#include "geometry/mainwindow/kontextmenue/kontextmenue.h"
#include "geometry/mainwindow/kontextmenue/kontextmenue_intern.h"
#include "geometry/mainwindow/zeiger/maus.h"
#include "platform/kern/text_1252.h"

namespace zirko {

namespace {

using kontext::familie;
using kontext::kontext_art;

// The menus kinds of several families share, then the families in the order they were
// handed down; their menus are built in this order.
std::vector<familie>& familien() {
  static std::vector<familie> f{kontext::geteilte_menues()};
  return f;
}

std::vector<optionen::familie>& optionszeilen() {
  static std::vector<optionen::familie> f;
  return f;
}

// The kinds' rows at their list numbers. Every list number has one row: no kind is asked
// twice or never.
using art_tabelle = std::array<const kontext_art*, anzahl_listen>;

art_tabelle arten_sammeln() {
  art_tabelle t{};
  for (const familie& f : familien()) {
    for (const kontext_art& a : f.arten) {
      assert(a.listennummer < anzahl_listen && !t[a.listennummer]);
      t[a.listennummer] = &a;
    }
  }
  assert(std::ranges::none_of(t, [](const kontext_art* a) { return a == nullptr; }));
  return t;
}

const art_tabelle& arten() {
  static const art_tabelle t = arten_sammeln();
  return t;
}

// The rows in the pointer's hover order, the order a press found the objects in: the
// selections are asked in it.
const std::vector<const kontext_art*>& arten_nach_rang() {
  static const std::vector<const kontext_art*> reihe = [] {
    std::vector<const kontext_art*> r(arten().begin(), arten().end());
    const auto rang = [](const kontext_art* a) {
      return schritte::zeigerart_von(a->listennummer).rang;
    };
    std::sort(r.begin(), r.end(), [&](auto* x, auto* y) { return rang(x) < rang(y); });
    return r;
  }();
  return reihe;
}

// The items of the menu of this object name, from the families; empty when there is none.
std::span<const kontext::menue_zeile> menuezeilen(std::string_view menue) {
  for (const familie& f : familien())
    for (const kontext::menue_angaben& m : f.menues)
      if (menue == m.name) return m.zeilen;
  return {};
}

struct menue_eintrag {
  QPointer<QMenu> menue;
  bool breit = false;
};
struct menue_zustand {
  QPointer<TForm1> form;
  std::map<std::string, menue_eintrag, std::less<>> menues;
};
menue_zustand& menuezustand() {
  static menue_zustand z;
  return z;
}

QString latin(std::string_view s) {
  return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

// --- Building -------------------------------------------------------------------------------

void kontextmenues_anlegen(TForm1& form) {
  menue_zustand& z = menuezustand();
  z.form = &form;
  z.menues.clear();
  // Every handler name is entered by one family only.
  kontext::befehlstabelle befehle;
  for (const familie& f : familien()) {
    kontext::befehlstabelle eigene;
    if (f.befehle) f.befehle(eigene);
    for (auto& [name, befehl] : eigene) {
      [[maybe_unused]] const bool neu = befehle.emplace(name, std::move(befehl)).second;
      assert(neu && "one family enters each command");
    }
  }
  for (const familie& f : familien()) {
    for (const kontext::menue_angaben& m : f.menues) {
      auto* menue = new QMenu(&form);
      menue->setObjectName(QString::fromLatin1(m.name));
      for (const kontext::menue_zeile& r : m.zeilen) {
        if (!r.name) {
          menue->addSeparator();
          continue;
        }
        QAction* a = menue->addAction(aus_1252(r.caption));
        a->setObjectName(QString::fromLatin1(r.name));
        a->setCheckable(r.pruefbar);
        if (!r.befehl) continue;  // the closing item: the menu closes by itself
        const auto b = befehle.find(std::string_view(r.befehl));
        assert(b != befehle.end());
        if (b == befehle.end()) continue;
        kontext::befehl c = b->second;
        QObject::connect(a, &QAction::triggered, menue, [c, a] { c(*a); });
      }
      z.menues[m.name] = {menue, m.breit};
    }
  }
  kontextmenue_einsetzen([](std::int32_t x, std::int32_t y) { kontextmenue_oeffnen(x, y); });
}

std::span<const optionen::familie> optionen_familien() {
  const std::vector<optionen::familie>& f = optionszeilen();
  assert(std::accumulate(f.begin(), f.end(), std::size_t{0},
                         [](std::size_t n, const optionen::familie& g) {
                           return n + g.punkte.size() + g.linien.size() + g.weitere.size();
                         }) == anzahl_listen &&
         "every kind's options row was handed down");
  return f;
}

QMenu* kontextmenue(std::string_view name) {
  menue_zustand& z = menuezustand();
  const auto it = z.menues.find(name);
  return it == z.menues.end() ? nullptr : it->second.menue.data();
}

QAction* kontextmenuepunkt(std::string_view name) {
  const QString n = latin(name);
  for (const auto& [_, m] : menuezustand().menues) {
    if (!m.menue) continue;
    for (QAction* a : m.menue->actions())
      if (a->objectName() == n) return a;
  }
  return nullptr;
}

namespace kontext {

void familie_eintragen(familie f) { familien().push_back(f); }
void optionen_eintragen(optionen::familie f) { optionszeilen().push_back(f); }

TForm1* fenster() { return menuezustand().form.data(); }
QAction* punkt(std::string_view name) { return kontextmenuepunkt(name); }
void marke(std::string_view name, bool an) {
  if (QAction* a = punkt(name)) a->setChecked(an);
}
void caption(std::string_view name, const std::string& text) {
  if (QAction* a = punkt(name)) a->setText(aus_1252(text));
}
void caption(std::string_view name, const char* text) {
  if (text) caption(name, std::string(text));
}
void frei(std::string_view name, bool an) {
  if (QAction* a = punkt(name)) a->setEnabled(an);
}

std::int32_t& auswahl_zu(std::size_t listennummer) { return hauptzustand().auswahl[listennummer]; }

std::span<const kontext_art* const> arten_mit_befehl(std::string_view befehl) {
  static std::map<std::string, std::vector<const kontext_art*>, std::less<>> je_befehl;
  auto it = je_befehl.find(befehl);
  if (it == je_befehl.end()) {
    std::vector<const kontext_art*> r;
    for (const kontext_art* a : arten_nach_rang())
      if (!punkt_mit_befehl(a->menue, befehl).empty()) r.push_back(a);
    it = je_befehl.emplace(std::string(befehl), std::move(r)).first;
  }
  return it->second;
}

std::string_view punkt_mit_befehl(std::string_view menue, std::string_view befehl) {
  for (const menue_zeile& z : menuezeilen(menue))
    if (z.befehl && befehl == z.befehl) return z.name;
  return {};
}

}  // namespace kontext

// --- The commands every line, frame and connecting line shares ------------------------------
//
// The first kind by list number whose selection names an object: the lines, the text
// element's frame, the mirror point's connecting line, the displays' frames.

void rmsform_setzen() {
  for (const kontext_art* a : arten())
    if (a->linienform && a->linienform()) return;
}

void rmsfarbe_setzen() {
  for (const kontext_art* a : arten())
    if (a->linienfarbe && a->linienfarbe()) return;
}

// --- Preparation and the right press ---------------------------------------------------------

QMenu* kontextmenue_vorbereiten() {
  for (const kontext_art* a : arten_nach_rang())
    if (a->vorbereiten(*a)) return kontextmenue(a->menue);
  return nullptr;
}

QPoint kontextmenue_platz(std::int32_t x, std::int32_t y, bool breit) {
  const TForm1* f = kontext::fenster();
  const QPoint fenster = f ? f->pos() : QPoint();
  int links = 0, oben = 0;
  fenstergroesse_begrenzen(breit ? 120 : 100, 150, x + (breit ? 90 : 50) + fenster.x(),
                           y + 40 + fenster.y(), links, oben);
  return {links, oben};
}

void kontextmenue_oeffnen(std::int32_t x, std::int32_t y) {
  QMenu* m = kontextmenue_vorbereiten();
  if (!m) return;
  const auto it = menuezustand().menues.find(m->objectName().toStdString());
  const bool breit = it != menuezustand().menues.end() && it->second.breit;
  m->popup(kontextmenue_platz(x, y, breit));
}

}  // namespace zirko
