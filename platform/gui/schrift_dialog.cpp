/*
 * Builds the font dialog from a starting set of font settings: a size spin box, a colour button
 * and four style check boxes each feed a sample label, which muster_zeigen redraws on every
 * change. The colour lives in farbe_ rather than in a control. gewaehlt reads the controls and
 * that colour back into a schrift_angaben.
 */
#include "platform/gui/schrift_dialog.h"

#include "platform/gui/farben.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

schrift_auswahl::schrift_auswahl(const schrift_angaben& vorgabe, QWidget* eltern)
    : QDialog(eltern), farbe_(vorgabe.farbe) {
  setWindowTitle(QStringLiteral("Schriftart"));
  auto* form = new QFormLayout;
  groesse = new QSpinBox(this);
  // A starting size outside 1 to 400 is clamped by QSpinBox::setValue.
  groesse->setRange(1, 400);
  groesse->setValue(vorgabe.groesse);
  form->addRow(QStringLiteral("&Grad:"), groesse);
  farb_knopf = new QPushButton(QStringLiteral("&Farbe..."), this);
  form->addRow(QStringLiteral("Farbe:"), farb_knopf);

  fett = new QCheckBox(QStringLiteral("f&ett"), this);
  kursiv = new QCheckBox(QStringLiteral("&kursiv"), this);
  unterstrichen = new QCheckBox(QStringLiteral("&unterstrichen"), this);
  durchgestrichen = new QCheckBox(QStringLiteral("&durchgestrichen"), this);
  fett->setChecked(vorgabe.fett);
  kursiv->setChecked(vorgabe.kursiv);
  unterstrichen->setChecked(vorgabe.unterstrichen);
  durchgestrichen->setChecked(vorgabe.durchgestrichen);

  muster = new QLabel(QStringLiteral("AaBbYyZz"), this);
  muster->setMinimumHeight(60);
  muster->setAlignment(Qt::AlignCenter);

  auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // Only Cancel is relabelled; Ok keeps Qt's text.
  knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
  connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* spalte = new QVBoxLayout(this);
  spalte->addLayout(form);
  for (QCheckBox* k : {fett, kursiv, unterstrichen, durchgestrichen}) {
    spalte->addWidget(k);
    connect(k, &QCheckBox::toggled, this, [this] { muster_zeigen(); });
  }
  spalte->addWidget(muster);
  spalte->addWidget(knoepfe);

  connect(groesse, &QSpinBox::valueChanged, this, [this] { muster_zeigen(); });
  connect(farb_knopf, &QPushButton::clicked, this, [this] {
    // farbe_ changes only when farb_dialog answers a colour; otherwise the previous colour stays
    // and no redraw happens.
    if (auto f = farb_dialog(farbe_, this)) {
      farbe_ = *f;
      muster_zeigen();
    }
  });
  muster_zeigen();
}

schrift_angaben schrift_auswahl::gewaehlt() const {
  schrift_angaben s;
  s.groesse = groesse->value();
  s.farbe = farbe_;
  s.fett = fett->isChecked();
  s.kursiv = kursiv->isChecked();
  s.unterstrichen = unterstrichen->isChecked();
  s.durchgestrichen = durchgestrichen->isChecked();
  return s;
}

void schrift_auswahl::muster_zeigen() {
  // Starts from the label's own font, so its family stays; the size is set in points, unlike the
  // pixel fonts of schrift_in_pixeln.
  QFont f = muster->font();
  f.setPointSize(groesse->value());
  f.setBold(fett->isChecked());
  f.setItalic(kursiv->isChecked());
  f.setUnderline(unterstrichen->isChecked());
  f.setStrikeOut(durchgestrichen->isChecked());
  muster->setFont(f);
  QPalette p = muster->palette();
  // The colour goes into the label's palette; farbe_ is the stored colour value, converted for Qt
  // by farbe_als_qcolor.
  p.setColor(QPalette::WindowText, farbe_als_qcolor(farbe_));
  muster->setPalette(p);
}
