#include "geometry/files/szenen_befehle.h"

#include <QString>

#include "common/hinweis.h"
#include "common/texthelfer.h"
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/files/szenendatei.h"
#include "platform/text_1252.h"

namespace zirko {

hauptfenster_dienste& szenen_dienste() {
  static hauptfenster_dienste d;
  return d;
}

std::string psd_name(std::string_view name) {
  std::string n(name);
  std::string ende = n.size() >= 4 ? n.substr(n.size() - 4) : n;
  for (char& c : ende)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (ende != ".psd") n += ".psd";
  return n;
}

namespace {

// The hourglass for the time of one command; back to the default cursor on every path.
class sanduhr_zeit {
 public:
  sanduhr_zeit() {
    if (szenen_dienste().sanduhr) szenen_dienste().sanduhr(true);
  }
  ~sanduhr_zeit() {
    if (szenen_dienste().sanduhr) szenen_dienste().sanduhr(false);
  }
  sanduhr_zeit(const sanduhr_zeit&) = delete;
  sanduhr_zeit& operator=(const sanduhr_zeit&) = delete;
};

void zeichenaktion_beenden() {
  const hauptfenster_dienste& d = szenen_dienste();
  if (d.zeichenaktion_aktiv && d.zeichenaktion_aktiv() && d.ende) d.ende();
}

szenen_dialog_vorgaben vorgaben(std::string_view titel, bool speichern) {
  const einstellungen_zustand& e = einstellungen();
  szenen_dialog_vorgaben v;
  v.titel = std::string(titel);
  v.ordner = e.szenenordner;
  v.dateiname = e.szenenname;
  v.filter = std::string(szenen_filter);
  v.endung = std::string(szenen_endung);
  v.ueberschreiben_fragen = speichern;
  return v;
}

// Folder and name of the chosen file go into the settings as soon as the dialog is
// confirmed, whatever happens to the file afterwards. Returns the path to use.
std::string gewaehlt_uebernehmen(const std::string& pfad) {
  einstellungen_zustand& e = einstellungen();
  const std::size_t schnitt = pfad.find_last_of('/');
  std::string ordner = schnitt == std::string::npos ? std::string() : pfad.substr(0, schnitt + 1);
  backslash_entfernen(ordner);
  e.szenenordner = ordner;
  e.szenenname = psd_name(schnitt == std::string::npos ? pfad : pfad.substr(schnitt + 1));
  return e.szenenordner + "/" + e.szenenname;
}

}  // namespace

void szene_speichern() {
  zeichenaktion_beenden();
  const hauptfenster_dienste& d = szenen_dienste();
  const std::optional<std::string> antwort =
      d.speichern_dialog ? d.speichern_dialog(vorgaben(szene_speichern_titel, true))
                         : std::nullopt;
  if (!antwort) return;
  const std::string pfad = gewaehlt_uebernehmen(*antwort);
  const sanduhr_zeit sanduhr;
  if (!szene_schreiben(pfad))
    hinweis_zeigen(4, "", "Die Szene kann nicht gespeichert werden!", "", "Datei-Schreibfehler",
                   1, 1, false);
}

void szene_laden() {
  zeichenaktion_beenden();
  const hauptfenster_dienste& d = szenen_dienste();
  const std::optional<std::string> antwort =
      d.oeffnen_dialog ? d.oeffnen_dialog(vorgaben(szene_laden_titel, false)) : std::nullopt;
  if (!antwort) return;
  const std::string pfad = gewaehlt_uebernehmen(*antwort);
  const sanduhr_zeit sanduhr;
  if (szene_lesen(pfad, true)) {
    if (d.statuszeile_hinweis)
      d.statuszeile_hinweis(std::string(szenenname_hinweis) +
                            nach_1252(QString::fromStdString(pfad)));
  } else {
    hinweis_zeigen(1, "", "Die Szene kann nicht eingelesen werden!", "", "Datei-Lesefehler", 1, 1,
                   false);
  }
}

}  // namespace zirko
