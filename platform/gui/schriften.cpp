#include "platform/gui/schriften.h"

#include <QFont>
#include <QString>
#include <QStringList>

void schriften_einrichten() {
  static bool eingerichtet = false;
  if (eingerichtet) return;
  eingerichtet = true;

  // Each list is tried in order: the first installed family wins.
  const QStringList sans_ohne_serifen = {QStringLiteral("Liberation Sans")};
  const QStringList dialogschrift = {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")};
  const QStringList feste_breite = {QStringLiteral("Liberation Mono"),
                                    QStringLiteral("DejaVu Sans Mono")};

  QFont::insertSubstitutions(QStringLiteral("Arial"), sans_ohne_serifen);
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), dialogschrift);
  QFont::insertSubstitutions(QStringLiteral("Tahoma"), dialogschrift);
  QFont::insertSubstitutions(QStringLiteral("Lucida Console"), feste_breite);
  // Further Windows faces an old settings file may name, with their metric twins.
  QFont::insertSubstitutions(QStringLiteral("Courier New"), feste_breite);
  QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                             {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
}
