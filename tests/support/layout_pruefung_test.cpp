// The layout check finds each kind of broken window and is silent on a sound one.
#include "layout_pruefung.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// One case: a name for the failure message, a function that puts controls into the 400×100 test
// window, and a part of the single expected finding, or nullptr when none is expected.
struct fall {
  const char* name;
  void (*bauen)(QWidget&);
  const char* erwartet;  // part of the one finding, or nullptr for none
};

const fall faelle[] = {
    {"sound window",
     [](QWidget& w) {
       auto* l = new QLabel("Radius:", &w);
       l->setGeometry(10, 10, 120, 20);
     },
     nullptr},
    {"label too narrow",
     [](QWidget& w) {
       auto* l = new QLabel("Mittelpunkt des Kreises", &w);
       l->setGeometry(10, 10, 40, 20);
     },
     "is cut"},
    {"check box too narrow",
     [](QWidget& w) {
       auto* c = new QCheckBox("Beschriftung", &w);
       c->setGeometry(10, 10, 30, 20);
     },
     "is cut"},
    {"control past the right edge",
     [](QWidget& w) {
       auto* l = new QLabel("x", &w);
       // The label spans x 380 to 440, past the window's 400-pixel width.
       l->setGeometry(380, 10, 60, 20);
     },
     "outside"},
    {"value covered by a later sibling",
     [](QWidget& w) {
       auto* l = new QLabel("voll: 12", &w);
       l->setGeometry(10, 10, 150, 20);
       auto* swatch = new QWidget(&w);
       // The swatch spans x 12..52 and y 8..32, over the label's start at 10..160, 10..30; made
       // later, it lies above the label.
       swatch->setGeometry(12, 8, 40, 24);
     },
     "covered"},
    {"value lying on an earlier sibling",
     [](QWidget& w) {
       auto* swatch = new QWidget(&w);
       // Made first, the swatch spans y 8..28, under the label's y 14..34.
       swatch->setGeometry(12, 8, 20, 20);
       auto* l = new QLabel("ja", &w);
       l->setGeometry(10, 14, 150, 20);
     },
     "covered"},
    {"list row wider than its list",
     [](QWidget& w) {
       auto* l = new QListWidget(&w);
       l->addItem("Dreieck, Spitze oben");
       // With the scroll bar off, the row cannot be reached by scrolling, so the 60-pixel list
       // cuts it.
       l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
       l->setGeometry(10, 10, 60, 60);
     },
     "is cut"},
    {"label squeezed in height",
     [](QWidget& w) {
       auto* l = new QLabel("voll:", &w);
       // Six pixels leave the label's text too little height.
       l->setGeometry(10, 10, 150, 6);
     },
     "in height"},
};

TEST(layout_pruefung, findet_jede_art_von_fehler) {
  for (const fall& f : faelle) {
    // A fresh window for each case keeps one case's controls out of the next.
    QWidget w;
    w.resize(400, 100);
    f.bauen(w);
    w.show();
    layout_pruefung::optionen o;
    // The title check is off, so that only the finding a case builds counts.
    o.titel_pruefen = false;
    const auto p = layout_pruefung::probleme(w, o);
    if (!f.erwartet) {
      EXPECT_TRUE(p.empty()) << f.name << ":\n" << layout_pruefung::als_text(p);
    } else {
      // An ASSERT here keeps `p[0]` from being read when nothing was found; it also ends the test,
      // skipping the cases after it.
      ASSERT_EQ(p.size(), 1u) << f.name << ":\n" << layout_pruefung::als_text(p);
      EXPECT_NE(p[0].find(f.erwartet), std::string::npos) << f.name << ": " << p[0];
    }
  }
}

TEST(layout_pruefung, titel_breiter_als_das_fenster) {
  QWidget w;
  w.setWindowTitle("Punktkoordinaten eingeben und bestätigen");
  // At 120 pixels, the window is too narrow for this title plus the default 110-pixel
  // `titel_rand`.
  w.resize(120, 60);
  w.show();
  const auto p = layout_pruefung::probleme(w);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_NE(p[0].find("window title"), std::string::npos);
}

}  // namespace
