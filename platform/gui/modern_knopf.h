#pragma once
// The suite's modern-style button: it paints itself flat in its face colour with a thin
// 3D edge in a shadow and a light colour, takes a colour of its own while it is down, and
// a hot-track colour (and, when switched on, a hot-track font colour) while the pointer
// is over it. Everything else (clicks, the mnemonic "&" of the caption, keyboard focus,
// default button, icon, checkable) is QPushButton's.
//
// Look by state, from the highest priority down:
//   disabled  face colour (a checked button: the down look), grey caption (the shadow
//             colour) engraved with a white copy one pixel lower right, icon in its
//             disabled form; never hot
//   down      colour when down, edge sunken (shadow top left, light bottom right), the
//             content one pixel right and down; a checked button looks the same
//   hot       hot-track colour
//   normal    face colour
// The caption takes the hot-track font colour while the pointer is over the enabled
// button and that font is on (also while the button is held down), else the font colour.
// A flat button (QPushButton::setFlat) shows its edge only while it is hot or down; any
// other shows it always, raised. A focused button has a dotted rectangle inside its edge,
// the default button a dark line around it.
//
// Colours can be given as QColor or as a Windows colour value 0x00BBGGRR (as settings
// files and the window descriptions store them; through `farbe_als_qcolor`, so 0xFF00000F
// is the button face of the palette). A QRgb (0xAARRGGBB) is NOT such a value: pass it
// as QColor(rgb). Colours left unset follow the palette: face = Button, down = face a
// little darker, shadow = Dark, light = Light, hot-track = face, font = ButtonText.
#include <QPushButton>

#include <cstdint>
#include <optional>

class QWidget;

class modern_knopf : public QPushButton {
  Q_OBJECT

 public:
  explicit modern_knopf(QWidget* parent = nullptr);
  explicit modern_knopf(const QString& text, QWidget* parent = nullptr);

  // Face colour of the button at rest.
  void farbe_setzen(const QColor& c);
  void farbe_setzen(std::uint32_t win_farbe);
  void farbe_setzen(Qt::GlobalColor c) { farbe_setzen(QColor(c)); }
  QColor farbe() const;

  // Face colour while the button is down (pressed, or checked).
  void farbe_gedrueckt_setzen(const QColor& c);
  void farbe_gedrueckt_setzen(std::uint32_t win_farbe);
  void farbe_gedrueckt_setzen(Qt::GlobalColor c) { farbe_gedrueckt_setzen(QColor(c)); }
  QColor farbe_gedrueckt() const;

  // The dark and the bright side of the 3D edge.
  void schattenfarbe_setzen(const QColor& c);
  void schattenfarbe_setzen(std::uint32_t win_farbe);
  void schattenfarbe_setzen(Qt::GlobalColor c) { schattenfarbe_setzen(QColor(c)); }
  QColor schattenfarbe() const;

  void lichtfarbe_setzen(const QColor& c);
  void lichtfarbe_setzen(std::uint32_t win_farbe);
  void lichtfarbe_setzen(Qt::GlobalColor c) { lichtfarbe_setzen(QColor(c)); }
  QColor lichtfarbe() const;

  // Face colour while the pointer is over the enabled button.
  void hotfarbe_setzen(const QColor& c);
  void hotfarbe_setzen(std::uint32_t win_farbe);
  void hotfarbe_setzen(Qt::GlobalColor c) { hotfarbe_setzen(QColor(c)); }
  QColor hotfarbe() const;

  // Caption colour at rest (and while down).
  void schriftfarbe_setzen(const QColor& c);
  void schriftfarbe_setzen(std::uint32_t win_farbe);
  void schriftfarbe_setzen(Qt::GlobalColor c) { schriftfarbe_setzen(QColor(c)); }
  QColor schriftfarbe() const;

  // Caption colour while the pointer is over the button. Setting the colour switches the
  // hot-track font on; `hotschrift_setzen(false)` switches it off again (the caption then
  // keeps its font colour when hot).
  void hotschriftfarbe_setzen(const QColor& c);
  void hotschriftfarbe_setzen(std::uint32_t win_farbe);
  void hotschriftfarbe_setzen(Qt::GlobalColor c) { hotschriftfarbe_setzen(QColor(c)); }
  QColor hotschriftfarbe() const;
  void hotschrift_setzen(bool an);
  bool hotschrift() const { return hotschrift_; }

  // True while the pointer is over the enabled button.
  bool ist_hot() const { return hot_ && isEnabled(); }

  // What the button shows now (the same choice the painting makes); for tests and for
  // windows that draw something matching.
  QColor aktuelle_flaeche() const;
  QColor aktuelle_schrift() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void setzen(std::optional<QColor>& feld, const QColor& c);

  std::optional<QColor> farbe_;
  std::optional<QColor> gedrueckt_;
  std::optional<QColor> schatten_;
  std::optional<QColor> licht_;
  std::optional<QColor> hot_farbe_;
  std::optional<QColor> schrift_;
  QColor hotschrift_farbe_{Qt::black};
  bool hotschrift_ = false;
  bool hot_ = false;
};

// The two ready-made looks.
// kfx: hot-track $C0C0C0, down $9B9B9B, black hot-track font (the face and edge stay).
void aussehen_kfx(modern_knopf& k);
// kfxminis, which is also the trainer button look of the trainers' own windows: face
// RGB(230,230,230), down RGB(149,149,149), shadow RGB(128,128,128), light
// RGB(230,230,230), hot-track RGB(186,207,220), black hot-track font.
void aussehen_kfxminis(modern_knopf& k);

// The same for every modern_knopf inside `fenster` that belongs to the same window (not
// the buttons of other windows parented to it). Returns how many.
int aussehen_kfx(QWidget& fenster);
int aussehen_kfxminis(QWidget& fenster);
