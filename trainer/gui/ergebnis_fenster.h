#pragma once
// The results window of both trainers (`TForm2`): the totals of the players of the last
// competition and the best list. It opens at the end of a competition, from the status
// bar or from the settings window, stays on top and can be enlarged within the limits
// the main window's placement gives it; its button or Esc closes it.
//
// The best list is drawn by hand: rows of 13 pixels alternately in a light and a white
// colour, selected rows in the edition's colour, and the empty space below the last
// entry continues the stripes.
#include <QColor>
#include <QListWidget>
#include <QSize>
#include <QStyledItemDelegate>
#include <QWidget>

#include <array>
#include <functional>
#include <string>

#include "trainer/kern/bestenliste.h"

class QFrame;
class QKeyEvent;
class QLabel;
class modern_knopf;

namespace trainer {

// What the two editions show differently.
struct ergebnis_ausgabe {
  std::string caption = "Wettkampf-Ergebnisse";
  std::string hinweis = "hier siehst du die aktuellen Wettkampfergebnisse";
  std::string liste_hinweis =
      "Bestenliste (P=Sportplatz, S=Schwierigkeitsgrad, A=Aufgabenanzahl)";
  QColor auswahlfarbe{130, 189, 188};  // $BCBD82
  QSize client{402, 129};              // the size before the placement sets its own
};
ergebnis_ausgabe ergebnis_ausgabe_kfx();
// The children's edition: capitals, no difficulty in the list, orange selection, 500 x 180.
ergebnis_ausgabe ergebnis_ausgabe_kfxminis();

// What the window asks of its main window. Every hook may stay empty.
struct ergebnis_wirt {
  // The four players of the last competition (name and total time text).
  std::function<std::array<besten_sportler, 4>()> sportler;
  // The best list; nullptr or an empty hook shows an empty list.
  std::function<const TBestenliste*()> bestenliste;
  // Closes both feedback windows if they are open.
  std::function<void()> rueckmeldungen_schliessen;
  // The window was moved (the main window keeps its offset).
  std::function<void()> verschoben;
};

// The colours of the rows: even rows $E7E6DC, odd rows white.
inline const QColor zeile_gerade{220, 230, 231};
inline const QColor zeile_ungerade{255, 255, 255};
inline constexpr int ergebnis_zeilenhoehe = 13;

// The list box: fixed rows, several selectable, the stripes in its background.
class ergebnis_liste : public QListWidget {
  Q_OBJECT

 public:
  ergebnis_liste(QWidget* eltern, QColor auswahlfarbe);

  const QColor& auswahlfarbe() const { return auswahlfarbe_; }
  static const QColor& zeilenfarbe(int zeile) {
    return zeile % 2 == 0 ? zeile_gerade : zeile_ungerade;
  }

 protected:
  // Fills the whole area with stripes of the row height, starting with the colour of the
  // top row's index, before the rows are drawn over them.
  void paintEvent(QPaintEvent* ereignis) override;

 private:
  QColor auswahlfarbe_;
};

// Draws one row: its rectangle widened to 800 pixels in the selection colour or the
// row's colour, the text 2 pixels from the left.
class ergebnis_zeile : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit ergebnis_zeile(ergebnis_liste* liste);

  void paint(QPainter* maler, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  ergebnis_liste* liste_;
};

class ergebnis_fenster : public QWidget {
  Q_OBJECT

 public:
  ergebnis_fenster(QWidget* hauptfenster, ergebnis_ausgabe ausgabe = {},
                   ergebnis_wirt wirt = {});
  ~ergebnis_fenster() override;

  const ergebnis_ausgabe& ausgabe() const { return ausgabe_; }

  // Show: the trainer button look; both feedback windows closed; label 1 := player 1's
  // name + ":  " + his total, labels 2 to 4 the same for players with a name, else
  // empty; the list holds the best list in its order (slowest first).
  void FormShow();
  // The form's key handler (it sees every key first): Esc shows `ende_knopf` down for
  // 200 ms, then it clicks. True when the key was taken.
  bool FormKeyDown(QKeyEvent& taste);
  // The click of `ende_knopf`: closes the window.
  void beenden();
  // Empties the list and fills it with the best list.
  void liste_fuellen();
  // Widens the frame for the longest total and the window for the longest list entry.
  void platz_fuer_texte();
  // The best list changed: refills the list while the window is visible.
  void bestenliste_auffrischen();

  QFrame* Bevel1 = nullptr;
  std::array<QLabel*, 4> namen{};  // name_1 .. name_4
  ergebnis_liste* liste = nullptr;
  modern_knopf* ende_knopf = nullptr;

 protected:
  void showEvent(QShowEvent* ereignis) override;
  void resizeEvent(QResizeEvent* ereignis) override;
  void moveEvent(QMoveEvent* ereignis) override;

 private:
  // Places the list and the button by the window's size and the frame's width.
  void anordnen();

  ergebnis_ausgabe ausgabe_;
  ergebnis_wirt wirt_;
  int bevel_breite_ = 0;
};

}  // namespace trainer

namespace kfx {
using TForm2 = trainer::ergebnis_fenster;
}  // namespace kfx
namespace kfxminis {
using TForm2 = trainer::ergebnis_fenster;
}  // namespace kfxminis
