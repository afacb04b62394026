#pragma once
// The feedback windows of both trainers: after a wrong answer (`TForm10`, an icon and
// four centred lines: the blame, "Das richtige Ergebnis für", the task and the result)
// and after a right one (`TForm11`, an icon and a pair of praise lines). They have no
// title bar, stay on top and close themselves: when their timer fires, on a mouse
// button pressed on the window, its panel or its lines, and on any key. The run sets the
// timer's interval (6 s right, 30 s wrong) and shows the window without waiting.
//
// The children's edition derives its windows from the same class: it colours the
// window and the panel and plays a sound while the window is open (`beim_zeigen`,
// `beim_verstecken`).
#include <QColor>
#include <QSize>
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

class QFrame;
class QKeyEvent;
class QLabel;
class QTimer;

namespace trainer {

struct rueckmeldung_ausgabe {
  std::string caption;                       // the window's name (there is no title bar)
  std::string hinweis = "Hinweisfenster";
  QString symbol;                            // the icon, a Qt resource
  bool symbol_schliesst = true;              // a press on the icon closes too
  int zeilen = 4;
  QSize client{321, 85};
  QString schrift = "Tahoma";
  int punkte = 8;
  bool fett = false;
};
// "falsch": four lines, 321 x 85, the icon closes as well.
rueckmeldung_ausgabe rueckmeldung_falsch_kfx();
// "richtig": two lines, 332 x 68, the icon does not take part.
rueckmeldung_ausgabe rueckmeldung_richtig_kfx();

class rueckmeldung_fenster : public QWidget {
  Q_OBJECT

 public:
  explicit rueckmeldung_fenster(const rueckmeldung_ausgabe& ausgabe, QWidget* eltern = nullptr);
  ~rueckmeldung_fenster() override;

  const rueckmeldung_ausgabe& ausgabe() const { return ausgabe_; }

  // Line 1 .. `zeilen` (meldung_1 ...), Windows-1252; other numbers do nothing.
  void zeile_setzen(int nummer, const std::string& text);
  std::string zeile(int nummer) const;
  // The run's way to open the window: the timer's interval, then show.
  void zeigen(int intervall_ms);
  // Closes the window (the timer, a press, a key).
  void schliessen();

  QFrame* panel1 = nullptr;
  QLabel* Image1 = nullptr;
  std::vector<QLabel*> meldung;  // meldung_1 .. meldung_n
  // Off while the window is hidden; showing switches it on with its interval.
  QTimer* Timer1 = nullptr;

 protected:
  // For the editions: after the timer was switched on / off.
  virtual void beim_zeigen() {}
  virtual void beim_verstecken() {}

  void showEvent(QShowEvent* ereignis) override;
  void hideEvent(QHideEvent* ereignis) override;
  void mousePressEvent(QMouseEvent* ereignis) override;
  bool eventFilter(QObject* ziel, QEvent* ereignis) override;

 private:
  rueckmeldung_ausgabe ausgabe_;
};

}  // namespace trainer

namespace kfx {
using TForm10 = trainer::rueckmeldung_fenster;  // wrong answer
using TForm11 = trainer::rueckmeldung_fenster;  // right answer
}  // namespace kfx
