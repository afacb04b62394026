/*
 * Scene load and save commands. Each asks a caller-supplied dialog for a path, seeded with the
 * scene folder and name from the settings, writes the chosen folder and name back into the
 * settings, then reads or writes the file. The outcome, the path and any message request go into a
 * szenen_ergebnis. A missing or cancelled dialog returns a default result and leaves the settings
 * alone.
 */
#include "geometry/files/szenen_befehle.h"

#include <QString>

#include "common/kern/texthelfer.h"
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/files/szenendatei.h"
#include "platform/kern/text_1252.h"

namespace zirko {

std::string gelesen_bis_text(std::size_t zeile) {
  return "Gelesen bis Zeile " + std::to_string(zeile) + ".";
}

std::string psd_name(std::string_view name) {
  std::string n(name);
  // A name shorter than 4 characters is compared whole, so it always gets ".psd"; only ASCII
  // letters are lowered.
  std::string ende = n.size() >= 4 ? n.substr(n.size() - 4) : n;
  for (char& c : ende)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  // "Szene.PSD" stays as it is; "szene" becomes "szene.psd".
  if (ende != ".psd") n += ".psd";
  return n;
}

namespace {

szenen_dialog_vorgaben vorgaben(std::string_view titel, bool speichern) {
  const einstellungen_zustand& e = einstellungen();
  szenen_dialog_vorgaben v;
  v.titel = std::string(titel);
  v.ordner = e.szenenordner;
  v.dateiname = e.szenenname;
  v.filter = std::string(szenen_filter);
  v.endung = std::string(szenen_endung);
  // Only saving asks before overwriting.
  v.ueberschreiben_fragen = speichern;
  return v;
}

// Folder and name of the chosen file go into the settings as soon as the dialog is
// confirmed, whatever happens to the file afterwards. Returns the path to use.
std::string gewaehlt_uebernehmen(const std::string& pfad) {
  einstellungen_zustand& e = einstellungen();
  // Only '/' is looked for here; without one the folder is empty and the whole path is the name.
  const std::size_t schnitt = pfad.find_last_of('/');
  std::string ordner = schnitt == std::string::npos ? std::string() : pfad.substr(0, schnitt + 1);
  backslash_entfernen(ordner);
  e.szenenordner = ordner;
  e.szenenname = psd_name(schnitt == std::string::npos ? pfad : pfad.substr(schnitt + 1));
  // The returned path is rebuilt from the settings, so it can differ from the dialog's answer, for
  // example by the added ".psd".
  return e.szenenordner + "/" + e.szenenname;
}

}  // namespace

szenen_ergebnis szene_speichern(const szenen_dialog& frage) {
  szenen_ergebnis r;
  // An empty dialog function counts as a cancel.
  const std::optional<std::string> antwort =
      frage ? frage(vorgaben(szene_speichern_titel, true)) : std::nullopt;
  if (!antwort) return r;
  r.pfad = gewaehlt_uebernehmen(*antwort);
  // The settings already hold the new folder and name, even when the write then fails.
  if (szene_schreiben(r.pfad)) {
    r.art = szenen_ergebnis::ausgang::gespeichert;
  } else {
    r.art = szenen_ergebnis::ausgang::gescheitert;
    r.meldung = hinweis_anfrage{4, "", "Die Szene kann nicht gespeichert werden!", "",
                                "Datei-Schreibfehler", 1, 1, false};
  }
  return r;
}

szenen_ergebnis szene_laden(const szenen_dialog& frage) {
  szenen_ergebnis r;
  const std::optional<std::string> antwort =
      frage ? frage(vorgaben(szene_laden_titel, false)) : std::nullopt;
  if (!antwort) return r;
  r.pfad = gewaehlt_uebernehmen(*antwort);
  r.lesung = szene_lesen(r.pfad, true);
  if (r.lesung) {
    r.art = szenen_ergebnis::ausgang::geladen;
    // The path is turned into Windows-1252 before being joined to the hint.
    r.hinweis = std::string(szenenname_hinweis) + nach_1252(QString::fromStdString(r.pfad));
    // The objects before a damaged record or a read error are shown; the user is told
    // that the rest of the file is missing from the drawing.
    if (!r.lesung.vollstaendig) {
      r.meldung = hinweis_anfrage{1,  "", "Die Szene kann nicht eingelesen werden!",
                                  gelesen_bis_text(r.lesung.bis_zeile), "Datei-Lesefehler",
                                  1,  1,  false};
    }
  } else {
    r.art = szenen_ergebnis::ausgang::gescheitert;
    r.meldung = hinweis_anfrage{1, "", "Die Szene kann nicht eingelesen werden!", "",
                                "Datei-Lesefehler", 1, 1, false};
  }
  return r;
}

}  // namespace zirko
