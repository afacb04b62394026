/*
 * Opens the file, folder, print, page, colour and font dialogs, or, while a skript is current,
 * records each question and returns the next queued answer instead. Real file dialogs show German
 * sizes and dates and take filters converted by filter_nach_qt from the description|masks form. A
 * save with a target rule uses ziel_dialog, which asks about overwriting the file the rule makes
 * rather than the typed name.
 */
#include "platform/gui/dialog_antworten.h"

#include "platform/gui/farben.h"
#include "platform/gui/schrift_dialog.h"
#include "platform/kern/text_1252.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTreeView>

#include <algorithm>
#include <memory>

namespace dialog_antworten {
namespace {

// Innermost living skript, or null when the real dialogs are shown; each skript keeps the one
// before it in vorher_.
skript* aktuell = nullptr;

// The scripted answer, or std::nullopt when the real dialog is to be shown.
std::optional<datei_dialog_antwort> aus_skript(art was, const datei_dialog_vorgaben& v) {
  if (!aktuell) return std::nullopt;
  // The question is recorded before the answer is taken, so a test sees it even when the queue is
  // empty.
  aktuell->fragen.push_back({was, v});
  // An empty queue answers like abbrechen, with a default answer, and never falls back to the real
  // dialog.
  if (aktuell->antworten.empty()) return datei_dialog_antwort{};
  datei_dialog_antwort a = aktuell->antworten.front();
  aktuell->antworten.pop_front();
  // A chosen answer with filter index 0 takes the caller's index: a default of 3 gives 3.
  if (a.gewaehlt && a.filterindex == 0) a.filterindex = v.filterindex;
  // Saving with a rule turns the scripted name into the written file, the same way ziel_dialog
  // does.
  if (a.gewaehlt && was == art::speichern && v.ziel) a.pfad = v.ziel(a.pfad, a.filterindex);
  return a;
}

}  // namespace

skript* laufendes_skript();

// Scripts nest: each becomes current and its destructor restores the previous one, so they must
// end in the reverse order of their creation.
skript::skript() : vorher_(aktuell) { aktuell = this; }
skript::~skript() { aktuell = vorher_; }

skript& skript::waehlen(std::string pfad, int filterindex) {
  // Answers are taken in call order from one queue shared by the file, folder, print and page
  // dialogs.
  antworten.push_back({true, std::move(pfad), filterindex});
  return *this;
}

skript& skript::abbrechen() {
  antworten.push_back({});
  return *this;
}

skript& skript::farbe_waehlen(std::uint32_t farbe) {
  farb_antworten.push_back(farbe);
  return *this;
}

skript& skript::farbe_abbrechen() {
  farb_antworten.push_back(std::nullopt);
  return *this;
}

skript& skript::schrift_waehlen(const schrift_angaben& schrift) {
  schrift_antworten.push_back(schrift);
  return *this;
}

skript& skript::schrift_abbrechen() {
  schrift_antworten.push_back(std::nullopt);
  return *this;
}

skript* laufendes_skript() { return aktuell; }

skript& skript::drucken(std::string pdf_datei) {
  // A chosen answer whose path druck_dialog turns into PDF output to that file.
  antworten.push_back({true, std::move(pdf_datei), 1});
  return *this;
}

skript& skript::seite_einrichten() {
  // Chosen with an empty path, so druck_dialog taking it leaves the printer as it is, and
  // seiten_dialog accepts.
  antworten.push_back({true, {}, 1});
  return *this;
}

}  // namespace dialog_antworten

namespace {

QString pfad_text(const std::string& pfad) { return QString::fromStdString(pfad); }

// The programs speak German, whatever the user's locale: Qt's file model writes dates and
// sizes in the system locale ("13 Dec 2026"), so the dialog's views read them through this
// model, which writes them the German way.
class deutsche_dateiangaben : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  // Only display texts of a file system model are rewritten; other roles, models and invalid
  // indexes pass through.
  QVariant data(const QModelIndex& index, int rolle) const override {
    const auto* quelle = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (rolle != Qt::DisplayRole || !quelle || !index.isValid())
      return QIdentityProxyModel::data(index, rolle);
    const QModelIndex q = mapToSource(index);
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    switch (index.column()) {
      case 1:
        // Column 1 is the size; folders keep the source model's text.
        if (!quelle->isDir(q)) return deutsch.formattedDataSize(quelle->size(q));
        break;
      case 3:
        return deutsch.toString(quelle->lastModified(q), QLocale::ShortFormat);
      default:
        break;
    }
    return QIdentityProxyModel::data(index, rolle);
  }
};

// The dialog's detail view: the name takes the room the other columns leave, and size,
// type and date are as wide as their texts; the dialog itself is large enough for that.
void spalten_einrichten(QFileDialog& dialog) {
  // The proxy is owned by the dialog, so it goes with it.
  dialog.setProxyModel(new deutsche_dateiangaben(&dialog));
  // The view is looked up by Qt's object name; when none is found, only the dialog's size changes.
  if (auto* liste = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* kopf = liste->header();
    kopf->setStretchLastSection(false);
    kopf->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int spalte = 1; spalte < kopf->count(); ++spalte)
      kopf->setSectionResizeMode(spalte, QHeaderView::ResizeToContents);
  }
  // Each side grows to at least 780 by 460 but never shrinks: 600 by 500 becomes 780 by 500.
  dialog.resize(dialog.size().expandedTo(QSize(780, 460)));
}

// A save dialog whose entries say what is written: the name the user chose becomes the
// file the rule makes of it under the selected entry, and the overwrite question asks
// about that file. Qt's own question would ask about the name as typed ("plan.jpg" while
// "plan.jpg.bmp" is written) and is off.
class ziel_dialog : public QFileDialog {
 public:
  ziel_dialog(QWidget* eltern, const QString& titel, const QString& ordner,
              datei_dialog_vorgaben::zielregel regel, bool fragen)
      : QFileDialog(eltern, titel, ordner), regel_(regel), fragen_(fragen) {
    setOption(QFileDialog::DontConfirmOverwrite, true);
  }

  const std::string& ziel() const { return ziel_; }

  void accept() override {
    const QStringList gewaehlt = selectedFiles();
    // A folder typed in is opened by Qt's own handling.
    if (gewaehlt.isEmpty() || QFileInfo(gewaehlt.first()).isDir()) return QFileDialog::accept();
    // Entries count from 1, and a filter not in the list gives -1 + 1 = 0; with filters A and B
    // and B selected, the result is 2.
    const int eintrag = static_cast<int>(nameFilters().indexOf(selectedNameFilter())) + 1;
    const std::string ziel = regel_(gewaehlt.first().toStdString(), eintrag);
    const QFileInfo datei(pfad_text(ziel));
    // Answering No returns without accepting, so the dialog stays open for another name.
    if (fragen_ && datei.exists()) {
      // Qt's own words for it, in the language of the installed translation.
      const QString frage =
          QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(datei.fileName());
      if (QMessageBox::warning(this, windowTitle(), frage, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) != QMessageBox::Yes)
        return;
    }
    // Set only on the path that accepts.
    ziel_ = ziel;
    QFileDialog::accept();
  }

 private:
  datei_dialog_vorgaben::zielregel regel_;
  bool fragen_;
  std::string ziel_;
};

datei_dialog_antwort datei_dialog(bool speichern, const datei_dialog_vorgaben& v,
                                  QWidget* eltern) {
  using dialog_antworten::art;
  if (auto a = dialog_antworten::aus_skript(speichern ? art::speichern : art::oeffnen, v))
    return *a;

  // Only a save with a rule uses ziel_dialog; the rule makes the file name, so no default suffix
  // is set for it below.
  const bool mit_ziel = speichern && v.ziel;
  std::unique_ptr<QFileDialog> d =
      mit_ziel ? std::make_unique<ziel_dialog>(eltern, aus_1252(v.titel), pfad_text(v.ordner),
                                               v.ziel, v.ueberschreiben_fragen)
               : std::make_unique<QFileDialog>(eltern, aus_1252(v.titel), pfad_text(v.ordner));
  QFileDialog& dialog = *d;
  dialog.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!mit_ziel)
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(speichern && v.ueberschreiben_fragen));
  spalten_einrichten(dialog);
  const QStringList filter = filter_nach_qt(v.filter);
  if (!filter.isEmpty()) {
    dialog.setNameFilters(filter);
    // filterindex counts from 1; a value out of range leaves Qt's own choice.
    if (v.filterindex >= 1 && v.filterindex <= filter.size())
      dialog.selectNameFilter(filter[v.filterindex - 1]);
  }
  if (!v.endung.empty() && !mit_ziel) dialog.setDefaultSuffix(aus_1252(v.endung));
  if (!v.dateiname.empty()) dialog.selectFile(pfad_text(v.dateiname));

  // A cancel, or an acceptance with nothing selected, gives the default answer.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  datei_dialog_antwort a;
  a.gewaehlt = true;
  a.pfad = mit_ziel ? static_cast<ziel_dialog&>(dialog).ziel()
                    : dialog.selectedFiles().first().toStdString();
  const qsizetype index = filter.indexOf(dialog.selectedNameFilter());
  // When the shown filter is not one of the given ones, the caller's index is handed back.
  a.filterindex = index >= 0 ? static_cast<int>(index) + 1 : v.filterindex;
  return a;
}

}  // namespace

datei_dialog_antwort oeffnen_dialog(const datei_dialog_vorgaben& vorgaben, QWidget* eltern) {
  return datei_dialog(false, vorgaben, eltern);
}

datei_dialog_antwort speichern_dialog(const datei_dialog_vorgaben& vorgaben, QWidget* eltern) {
  return datei_dialog(true, vorgaben, eltern);
}

std::optional<std::string> ordner_dialog(const std::string& titel, const std::string& start,
                                         QWidget* eltern) {
  datei_dialog_vorgaben v;
  v.titel = titel;
  v.ordner = start;
  // A scripted folder answer uses only gewaehlt and pfad.
  if (auto a = dialog_antworten::aus_skript(dialog_antworten::art::ordner, v)) {
    if (!a->gewaehlt) return std::nullopt;
    return a->pfad;
  }
  QFileDialog dialog(eltern, aus_1252(titel), pfad_text(start));
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly, true);
  spalten_einrichten(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

bool druck_dialog(QPrinter& drucker, QWidget* eltern) {
  if (auto a = dialog_antworten::aus_skript(dialog_antworten::art::drucken, {})) {
    // A chosen answer with a path redirects the printer to that PDF file; with an empty path, the
    // printer is left as it is.
    if (a->gewaehlt && !a->pfad.empty()) {
      drucker.setOutputFormat(QPrinter::PdfFormat);
      drucker.setOutputFileName(pfad_text(a->pfad));
    }
    return a->gewaehlt;
  }
  QPrintDialog dialog(&drucker, eltern);
  return dialog.exec() == QDialog::Accepted;
}

bool seiten_dialog(QPrinter& drucker, QWidget* eltern) {
  if (auto a = dialog_antworten::aus_skript(dialog_antworten::art::seite, {}))
    return a->gewaehlt;
  QPageSetupDialog dialog(&drucker, eltern);
  return dialog.exec() == QDialog::Accepted;
}

QStringList filter_nach_qt(const std::string& filter) {
  // The text alternates descriptions and masks: "Bilder (*.bmp)|*.bmp;*.jpg" gives the one entry
  // "Bilder (*.bmp *.jpg)", whose description's own mask bracket is replaced.
  const QStringList teile = aus_1252(filter).split(u'|');
  QStringList aus;
  // i + 1 < size stops at the last complete pair, so a trailing description without masks is
  // dropped.
  for (qsizetype i = 0; i + 1 < teile.size(); i += 2) {
    const QString beschreibung = teile[i].trimmed();
    QStringList masken = teile[i + 1].split(u';', Qt::SkipEmptyParts);
    for (QString& m : masken) m = m.trimmed();
    const QString klammer = u'(' + masken.join(u' ') + u')';
    // Qt reads the masks from the last bracket of the entry. A description that names
    // some of the masks in its last bracket already gets all of them there (one
    // bracket, not two); any other bracket is kept and the masks follow it.
    QString text = beschreibung;
    const qsizetype auf = text.lastIndexOf(u'(');
    if (text.endsWith(u')') && auf >= 0) {
      const QStringList genannt =
          text.mid(auf + 1, text.size() - auf - 2).split(u' ', Qt::SkipEmptyParts);
      const bool nur_masken =
          !genannt.isEmpty() && std::all_of(genannt.begin(), genannt.end(),
                                            [](const QString& w) { return w.contains(u'*'); });
      // Only when every word is a mask is the bracket dropped; "Text (alt)" keeps it and gets the
      // masks after it.
      if (nur_masken) text = text.left(auf).trimmed();
    }
    // An empty description leaves just the bracket, e.g. "(*.txt)".
    aus << (text.isEmpty() ? klammer : text + u' ' + klammer);
  }
  return aus;
}

std::optional<std::uint32_t> farb_dialog(std::uint32_t vorgabe, QWidget* eltern) {
  if (auto* s = dialog_antworten::laufendes_skript()) {
    // The default is recorded even when the queue is empty, and an empty queue answers as
    // cancelled.
    s->farb_fragen.push_back(vorgabe);
    if (s->farb_antworten.empty()) return std::nullopt;
    auto a = s->farb_antworten.front();
    s->farb_antworten.pop_front();
    return a;
  }
  const QColor c = QColorDialog::getColor(farbe_als_qcolor(vorgabe), eltern);
  if (!c.isValid()) return std::nullopt;
  // Packs red into the low byte, then green and blue: red 255, green 128 and blue 0 give 0x0080FF.
  return static_cast<std::uint32_t>(c.red()) | static_cast<std::uint32_t>(c.green()) << 8 |
         static_cast<std::uint32_t>(c.blue()) << 16;
}

std::optional<schrift_angaben> schrift_dialog(const schrift_angaben& vorgabe, QWidget* eltern) {
  if (auto* s = dialog_antworten::laufendes_skript()) {
    // Same scheme as for colours: record the default, then take the next font answer, or cancel
    // when none is queued.
    s->schrift_fragen.push_back(vorgabe);
    if (s->schrift_antworten.empty()) return std::nullopt;
    auto a = s->schrift_antworten.front();
    s->schrift_antworten.pop_front();
    return a;
  }
  schrift_auswahl dialog(vorgabe, eltern);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.gewaehlt();
}
