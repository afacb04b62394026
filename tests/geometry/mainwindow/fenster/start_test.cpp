// The start of the program: command line, folders, the splash with its steps, the first
// show with the reload, placement of the dialogs, closing with its files.
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "geometry/dialogs/startfenster.h"
#include "geometry/files/einstellungsdatei.h"
#include "geometry/files/szenendatei.h"
#include "geometry/objects/dokument.h"
#include "geometry/files/termhistorie.h"
#include "geometry/mainwindow/fenster/layout.h"
#include "geometry/mainwindow/anschluss/optionen.h"
#include "geometry/mainwindow/fenster/start.h"
#include "geometry/mainwindow/kontextmenue/kontextmenue.h"
#include "geometry/mainwindow/programm/programm.h"
#include "geometry/objects/koordinaten.h"
#include "platform/kern/datei_sicher.h"
#include "platform/kern/ordner.h"
#include "platform/gui/meldungsbox.h"
#include "platform/kern/speicher_meldung.h"
#include "platform/kern/speicher_sperre.h"
#include "tests/geometry/mainwindow/fenster/hauptfenster_hilfen.h"
#include "tests/support/fenster_auf_bildschirm.h"
#include "tests/support/fremde_sperre.h"

namespace zirko::test {
namespace {

// --- Command line and captions ------------------------------------------------------------

TEST_F(Hauptfenster, CommandLineParametersAsTyped) {
  const std::string szene = ini + "/MixedCase.psd";
  schreiben(szene, "x");
  struct fall {
    std::vector<std::string> args;
    bool ini_modus;
    std::string ordner;
    std::string startszene;
  };
  const fall faelle[] = {
      {{"/ini=" + ini + "/", szene}, true, ini, szene},
      {{"/INI"}, false, "", ""},  // a bare "/INI" is a file name, and there is none
      {{szene, ini + "/fehlt.psd"}, false, "", ""},  // the last one decides
      {{szene}, false, "", szene},
      {{ini}, false, "", ""},  // a folder is no scene
  };
  for (const fall& f : faelle) {
    const startparameter s = startparameter_lesen(f.args);
    EXPECT_EQ(s.ini_ordner_modus, f.ini_modus) << f.args[0];
    if (f.ini_modus) {
      EXPECT_EQ(s.ini_ordner, f.ordner);
    }
    EXPECT_EQ(s.startszene_vorhanden, !f.startszene.empty()) << f.args[0];
    EXPECT_EQ(s.startszene, f.startszene);
  }
}

TEST(Druckgroesse, CaptionByPrintMode) {
  einstellungen_zustand e;
  e.druckmodus = 1;
  e.druck_prozent = 25;
  EXPECT_EQ(druck_groesse_caption(e), "Druckgr\xF6\xDF" "e w\xE4hlen (25%)");
  e.druckmodus = 2;
  e.druck_laenge_bild = 1;
  e.druck_laenge_papier = 2;
  EXPECT_EQ(druck_groesse_caption(e), "Druckgr\xF6\xDF" "e w\xE4hlen (1.0->2.0cm)");
  e.druckmodus = 3;
  EXPECT_EQ(druck_groesse_caption(e), std::nullopt);
}

// --- First show ----------------------------------------------------------------------------

class Start : public Hauptfenster {
 protected:
  // The three files of a last run in `ordner`: settings with notes, one term, a point.
  void drei_dateien(const std::string& ordner) {
    einstellungen_zustand z;
    startwerte_setzen(z);
    standardwerte(z, bildschirm_mass{1280, 1024});
    z.nutzerhinweis1 = "Klasse 7b";
    z.nutzerhinweis2 = "Schule am Park";
    z.punkt_vorgaben.beschriftung_sichtbar = true;
    z.punkt_vorgaben.koordinaten_sichtbar = false;
    ASSERT_TRUE(ini_speichern(ordner + "/zirko.ini", z));
    term_listen t;
    t[0] = {"x^2"};
    ASSERT_TRUE(terme_speichern(ordner + "/zirko.pti", t));
    konstruktion().zuruecksetzen();
    punkt("P01", 1, 2);
    ASSERT_TRUE(szene_schreiben(ordner + "/zirko.psi"));
    konstruktion().zuruecksetzen();
  }
  // The scene text of three free points (the construction is empty again afterwards):
  // line 1 the magic, then a tag line and a record per point.
  std::string drei_punkte_szene() {
    konstruktion().zuruecksetzen();
    punkt("P01", 1, 2);
    punkt("P02", 3, 4);
    punkt("P03", 5, 6);
    std::string text;
    EXPECT_TRUE(szene_als_text(text));
    konstruktion().zuruecksetzen();
    return text;
  }
  // Where line `zeile` (from 1) of a CR LF text starts.
  static std::size_t zeilenanfang(const std::string& text, int zeile) {
    std::size_t anfang = 0;
    for (int z = 1; z < zeile; ++z) anfang = text.find("\r\n", anfang) + 2;
    return anfang;
  }
  // A setting of the user's: an idle window writes no zirko.ini.
  static void einstellung_aendern() {
    bool& b = einstellungen().punkt_vorgaben.beschriftung_sichtbar;
    b = !b;
  }
  void zeigen() {
    form->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->formshow_gelaufen(); }));
  }
};

TEST_F(Start, ReloadFromTheIniFolderWithoutBeep) {
  drei_dateien(ini);
  TForm1& f = fenster_mit_ini();
  QAction* marke = f.optionen_menu->addAction("&Beschriftung anzeigen");
  marke->setObjectName("puna_ausgeben");
  QAction* ohne = f.optionen_menu->addAction("&Koordinaten ausgeben");
  ohne->setObjectName("pko_ausgeben");
  ohne->setCheckable(true);
  ohne->setChecked(true);
  optionen_anschliessen(f, optionen_familien());  // the items move into their submenus
  zeigen();
  EXPECT_EQ(f.windowTitle(), "Zanvo Geometrie (Klasse 7b, Schule am Park)");
  ASSERT_EQ(konstruktion().punkt_liste.size(), 1u);
  EXPECT_EQ(term_historien()[0].back(), "x^2");
  EXPECT_EQ(f.fuss->toolTip().toStdString(), "aktueller Szenename: " + ini + "/zirko.psi");
  EXPECT_TRUE(marke->isChecked());
  EXPECT_FALSE(ohne->isChecked());
  EXPECT_EQ(pieptoene(), 0u);
  EXPECT_TRUE(f.rueck_knopf->isEnabled());  // the reloaded construction can be undone
}

TEST_F(Start, FilesFoundAlongTheFoldersOrBeepedFor) {
  // Only the settings, and only in the data folder's fallback copies in temp-d. A copy
  // lying directly in temp-d (an older version's, whose folder nobody knows) is not read.
  einstellungen_zustand z;
  startwerte_setzen(z);
  standardwerte(z, bildschirm_mass{1280, 1024});
  z.nutzerhinweis2 = "ohne Herkunft";
  QDir().mkpath(QString::fromStdString(temp_ordner_pfad(laufwerk_d)));
  ASSERT_TRUE(ini_speichern(temp_ordner_pfad(laufwerk_d) + "/zirko.ini", z));
  const datenordner_kandidat temp_d = schreibordner("")[1];
  ASSERT_TRUE(ausweichordner_anlegen(temp_d));
  z.nutzerhinweis2 = "aus temp-d";
  ASSERT_TRUE(ini_speichern(temp_d.pfad + "/zirko.ini", z));
  std::filesystem::last_write_time(temp_d.pfad + "/zirko.ini",
                                   std::filesystem::file_time_type::clock::now() -
                                       std::chrono::hours(1));
  form = std::make_unique<TForm1>();
  ASSERT_TRUE(form->bild_init({}));
  EXPECT_EQ(einstellungen().nutzerhinweis2, "aus temp-d");
  EXPECT_EQ(pieptoene(), 0u);
  zeigen();
  // Neither term histories nor a construction anywhere: a beep each, the hint "?".
  EXPECT_EQ(pieptoene(), 2u);
  EXPECT_EQ(form->fuss->toolTip(), "aktueller Szenename: ?");
}

TEST_F(Start, NothingAnywhereInIniModeIsSilent) {
  TForm1& f = fenster_mit_ini();
  zeigen();
  EXPECT_EQ(pieptoene(), 0u);
  EXPECT_EQ(f.fuss->toolTip(), "aktueller Szenename: ");
}

TEST_F(Start, CommandLineFileThatIsNoSceneKeepsTheConstruction) {
  drei_dateien(ini);
  const std::string kein = ini + "/notiz.psd";
  schreiben(kein, "kein Szenenkopf\r\n");
  fenster_mit_ini({kein});
  hinweis_aufnahme meldungen;
  zeigen();
  ASSERT_EQ(meldungen.protokoll.size(), 1u);
  EXPECT_EQ(meldungen.protokoll[0], (hinweis_anfrage{1, "", "Fehler beim Lesen der Konstruktions-Szene!",
                                                      "", "Datei-Lesefehler", 1, 1, true}));
  EXPECT_EQ(konstruktion().punkt_liste.size(), 1u);
  EXPECT_EQ(form->fuss->toolTip().toStdString(), "aktueller Szenename: " + ini + "/zirko.psi");
}

// A command-line scene that breaks off after line 3 (a damaged tag line): its first point
// is drawn, and one notice says so and where the read stopped.
TEST_F(Start, CommandLineSceneBrokenOffIsShownInPartWithOneNotice) {
  drei_dateien(ini);
  std::string text = drei_punkte_szene();
  text[zeilenanfang(text, 4) + 1] = '\0';
  const std::string szene = ini + "/abgebrochen.psd";
  schreiben(szene, text);
  fenster_mit_ini({szene});
  hinweis_aufnahme meldungen;
  zeigen();
  ASSERT_EQ(meldungen.protokoll.size(), 1u);
  EXPECT_EQ(meldungen.protokoll[0],
            (hinweis_anfrage{1, "", "Fehler beim Lesen der Konstruktions-Szene!",
                             "Gelesen bis Zeile 3.", "Datei-Lesefehler", 1, 1, true}));
  ASSERT_EQ(konstruktion().punkt_liste.size(), 1u);
  EXPECT_EQ(konstruktion().punkt_liste[0]->name(), "P01");
}

// The first start (no settings file anywhere): a unit is as long down as across, the
// title and the standard view are those every later start gives. A window from a settings
// file is kept as stored.
TEST_F(Start, FirstStartEqualScaleSameTitleAndStandardView) {
  TForm1& f = fenster_mit_ini();
  zeigen();
  const einstellungen_zustand& e = einstellungen();
  const ansicht_zustand& a = ansicht();
  EXPECT_EQ(e.welt_xmin, -8.2);
  EXPECT_EQ(e.welt_xmax, 8.2);
  EXPECT_NEAR(a.massstab_x, a.massstab_y, 1e-3 * a.massstab_x);  // the stored decimals
  EXPECT_NEAR(e.welt_ymin, -e.welt_ymax, 1e-12);  // about the same centre as -5..5
  const std::string erster_titel = f.windowTitle().toStdString();
  EXPECT_EQ(erster_titel, "Zanvo Geometrie (Mathematik, Schule)");
  EXPECT_EQ(e.achsenbeschriftung_standard, 3);
  EXPECT_EQ(e.rasterart_standard, 5);

  // The second start reads what the first one wrote: same title, same standard view.
  ASSERT_TRUE(ini_speichern(ini + "/zirko.ini", einstellungen()));
  form.reset();
  startwerte_setzen();
  TForm1& g = fenster_mit_ini();
  zeigen();
  EXPECT_EQ(g.windowTitle().toStdString(), erster_titel);
  EXPECT_EQ(einstellungen().achsenbeschriftung_standard, 3);
  EXPECT_EQ(einstellungen().rasterart_standard, 5);
}

TEST_F(Start, WindowFromTheSettingsFileAsStored) {
  einstellungen_zustand z;
  startwerte_setzen(z);
  standardwerte(z, bildschirm_mass{1280, 1024});
  z.welt_xmin = -3;
  z.welt_xmax = 9;
  z.welt_ymin = -1;
  z.welt_ymax = 2;
  ASSERT_TRUE(ini_speichern(ini + "/zirko.ini", z));
  fenster_mit_ini();
  zeigen();
  const einstellungen_zustand& e = einstellungen();
  EXPECT_EQ(e.welt_xmin, -3);
  EXPECT_EQ(e.welt_xmax, 9);
  EXPECT_EQ(e.welt_ymin, -1);
  EXPECT_EQ(e.welt_ymax, 2);
}

TEST_F(Start, MaximisedAtLastExitFirstShownAtTheMinimum) {
  einstellungen_zustand z;
  startwerte_setzen(z);
  standardwerte(z, bildschirm_mass{1280, 1024});
  z.fenster_maximiert = true;
  ASSERT_TRUE(ini_speichern(ini + "/zirko.ini", z));
  TForm1& f = fenster_mit_ini();
  zeigen();
  EXPECT_FALSE(f.isMaximized());
  EXPECT_EQ(f.frameGeometry().size(), QSize(900, 700));
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.isMaximized(); }, 2000));
  EXPECT_FALSE(f.Timer1->isActive());
}

TEST_F(Start, DialogsPlacedAndFollowingTheMainWindow) {
  TForm1& f = fenster_mit_ini();
  einstellungen().fenster_mitfuehren = true;
  QWidget liste(nullptr, Qt::Tool), info(nullptr, Qt::Tool);
  f.fenster_eintragen("TForm15", &liste);
  f.fenster_eintragen("TForm9", &info);
  zeigen();
  const QRect h = f.frameGeometry();
  EXPECT_EQ(liste.pos(), QPoint(h.x() + h.width() - 321, h.y() + 60));
  EXPECT_EQ(liste.size(), QSize(297, 201));
  EXPECT_EQ(liste.minimumSize(), QSize(297, 201));
  EXPECT_EQ(liste.maximumWidth(), 397);
  // The user moves the info window; its new offset is kept.
  info.move(info.pos() + QPoint(-40, 25));
  dialog_versatz_speichern(dialog_zeile("TForm9"), info);
  const QPoint info_vorher = info.pos();
  const QPoint liste_vorher = liste.pos();
  f.move(f.pos() + QPoint(30, 0));
  QApplication::processEvents();
  EXPECT_EQ(liste.pos(), liste_vorher + QPoint(30, 0));
  EXPECT_EQ(info.pos(), info_vorher + QPoint(30, 0));
}

// --- Closing -------------------------------------------------------------------------------

TEST_F(Start, ClosingWithJaWritesTheThreeFilesAndEndsARunningToolFirst) {
  TForm1& f = fenster_mit_ini();
  zeigen();
  punkt("P01", 3, 4);
  term_historien()[0].push_back("3*4");
  einstellung_aendern();
  einstellungen().kreis_vorgaben.werkzeug_aktiv = true;  // waits for its first pick
  hinweis_aufnahme fragen({hinweis_ja});
  f.prog_ende();  // ends the tool
  EXPECT_FALSE(f.dateien_geschrieben());
  einstellungen().kreis_vorgaben.werkzeug_aktiv = true;
  f.schliessen();
  EXPECT_FALSE(einstellungen().kreis_vorgaben.werkzeug_aktiv);
  for (const char* d : {"zirko.ini", "zirko.pti", "zirko.psi"}) {
    EXPECT_TRUE(vorhanden(ini + "/" + d)) << d;
  }
  geometrie_dokument gelesen;
  std::ifstream datei(ini + "/zirko.psi", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(datei)), {});
  ASSERT_TRUE(szene_einlesen(bytes, gelesen));
  EXPECT_EQ(gelesen.konstruktion.punkt_liste.size(), 1u);
}

TEST_F(Start, CloseByWindowButtonAsksAndWritesOnJa) {
  TForm1& f = fenster_mit_ini();
  zeigen();
  // Work to write: an idle window writes nothing.
  term_historien()[0].push_back("3*4");
  hinweis_aufnahme fragen({hinweis_ja});
  f.close();
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.dateien_geschrieben(); }, 2000));
  EXPECT_EQ(fragen.protokoll.size(), 1u);
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(vorhanden(ini + "/zirko.pti"));
}

TEST_F(Start, UnwritableDataFolderFallsBackToTempD) {
  // Documents and its subfolder cannot hold files: a plain file stands where they would be.
  const std::string datei_statt_ordner = tmp.filePath("kein_ordner").toStdString();
  schreiben(datei_statt_ordner, "x");
  ordner_wurzeln_setzen(datei_statt_ordner, cache);
  form = std::make_unique<TForm1>();
  ASSERT_TRUE(form->bild_init({}));
  zeigen();
  punkt("P01", 3, 4);
  term_historien()[0].push_back("3*4");
  einstellung_aendern();
  form->schliessen();
  const std::string d = schreibordner("")[1].pfad;
  EXPECT_EQ(d.rfind(temp_ordner_pfad(laufwerk_d) + "/", 0), 0u);
  for (const char* n : {"zirko.ini", "zirko.pti", "zirko.psi"}) {
    EXPECT_TRUE(vorhanden(d + "/" + n)) << n;
  }
}

// A save that had to fall back is read at the next start, not shadowed by the older
// copies in the data folder; the user is told once where the files went. When nothing
// can be written, the message names the file and the old files stay.
TEST_F(Start, FallbackSaveIsToldOnceAndReadAtTheNextStart) {
  const std::string daten = dokumente + "/Zanvo";
  QDir().mkpath(QString::fromStdString(daten));
  drei_dateien(daten);
  for (const char* n : {"zirko.ini", "zirko.pti", "zirko.psi"})
    std::filesystem::last_write_time(daten + "/" + n, std::filesystem::file_time_type::clock::now() -
                                                          std::chrono::hours(2));
  speicher_meldungen_zuruecksetzen();
  hinweis_aufnahme meldungen;
  form = std::make_unique<TForm1>();
  ASSERT_TRUE(form->bild_init({}));
  zeigen();
  ASSERT_EQ(konstruktion().punkt_liste.size(), 1u);
  punkt("P02", 5, 6);
  term_historien()[0].push_back("5*6");
  einstellung_aendern();
  const std::string d = schreibordner("")[1].pfad;
  for (int mal = 0; mal < 2; ++mal) {
    datei_fehler_einspielen(datei_fehler::umbenennen, 3, daten);  // the data folder refuses
    form->sitzung_endet();
  }
  ASSERT_EQ(meldungen.protokoll.size(), 1u);
  EXPECT_EQ(meldungen.protokoll[0].zeile_2, d);
  for (const char* n : {"zirko.ini", "zirko.pti", "zirko.psi"}) EXPECT_TRUE(vorhanden(d + "/" + n));

  form.reset();
  konstruktion().zuruecksetzen();
  form = std::make_unique<TForm1>();
  ASSERT_TRUE(form->bild_init({}));
  zeigen();
  EXPECT_EQ(konstruktion().punkt_liste.size(), 2u);
  EXPECT_EQ(form->fuss->toolTip().toStdString(), "aktueller Szenename: " + d + "/zirko.psi");

  // Nothing takes the files.
  std::ifstream alt_datei(daten + "/zirko.psi", std::ios::binary);
  const std::string alt((std::istreambuf_iterator<char>(alt_datei)), {});
  meldungen.protokoll.clear();
  datei_fehler_einspielen(datei_fehler::umbenennen, -1);
  form->sitzung_endet();
  datei_fehler_einspielen(datei_fehler::keiner);
  // One message names all three.
  ASSERT_EQ(meldungen.protokoll.size(), 1u);
  EXPECT_EQ(meldungen.protokoll[0].zeile_1, "Nicht gespeichert: zirko.ini, zirko.pti, zirko.psi");
  EXPECT_EQ(meldungen.protokoll[0].zeile_2, daten);
  std::ifstream neu_datei(daten + "/zirko.psi", std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(neu_datei)), {}), alt);
  speicher_meldungen_zuruecksetzen();
}

TEST_F(Start, SessionEndWritesWithoutQuestion) {
  TForm1& f = fenster_mit_ini();
  zeigen();
  hinweis_aufnahme fragen;
  punkt("P01", 3, 4);
  einstellung_aendern();
  f.sitzung_endet();
  EXPECT_TRUE(fragen.protokoll.empty());
  EXPECT_TRUE(vorhanden(ini + "/zirko.ini"));
  EXPECT_TRUE(vorhanden(ini + "/zirko.psi"));
}

// A run with "/INI=" naming a folder that does not exist saves to the fallback folders;
// the next normal run shows its own construction and leaves the data folder's files as
// they were.
TEST_F(Start, AnIniRunNeverLendsItsFilesToTheDataFolder) {
  const std::string daten = dokumente + "/Zanvo";
  // One run: start with `argumente`, `aktion` on what it shows, the end of the session.
  const auto lauf = [&](const std::vector<std::string>& argumente,
                        const std::function<void()>& aktion) {
    form.reset();
    konstruktion().zuruecksetzen();
    term_historien() = {};  // a new process starts with empty lists
    form = std::make_unique<TForm1>();
    ASSERT_TRUE(form->bild_init(argumente));
    zeigen();
    aktion();
    form->sitzung_endet();
  };
  lauf({}, [&] {
    punkt("P01", 1, 2);
    term_historien()[0].push_back("1+2");
    einstellung_aendern();
  });
  // Once more, so that the files are what a normal run writes after reading them.
  lauf({}, [] {});
  std::map<std::string, std::string> vorher;
  for (const char* n : {"zirko.ini", "zirko.pti", "zirko.psi"}) {
    std::filesystem::last_write_time(daten + "/" + n, std::filesystem::file_time_type::clock::now() -
                                                          std::chrono::hours(1));
    std::ifstream d(daten + "/" + n, std::ios::binary);
    vorher[n] = std::string((std::istreambuf_iterator<char>(d)), {});
  }

  lauf({"/INI=" + tmp.filePath("fehlt").toStdString()}, [&] {
    EXPECT_TRUE(konstruktion().punkt_liste.empty());
    punkt("P01", 7, 7);
    punkt("P02", 8, 8);
  });
  lauf({}, [] { EXPECT_EQ(konstruktion().punkt_liste.size(), 1u); });
  for (const auto& [n, bytes] : vorher) {
    std::ifstream d(daten + "/" + n, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(d)), {}), bytes) << n;
  }
}

// A saved construction that cannot be read (over the reader's bound) is moved aside and
// told, never written over by the empty drawing; one with old-Macintosh line ends reads.
TEST_F(Start, AnUnreadableConstructionIsMovedAsideAndACrOnlyOneReads) {
  konstruktion().zuruecksetzen();
  punkt("P01", 1, 2);
  const std::string eine = ini + "/eine.psd";
  ASSERT_TRUE(szene_schreiben(eine));
  konstruktion().zuruecksetzen();
  std::ifstream f(eine, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(f)), {});
  // The point, then blank lines up to one byte over the reader's size bound.
  const std::string zu_viel =
      text + std::string(static_cast<std::size_t>(szene_hoechstgroesse) + 1 - text.size(), '\n');
  schreiben(ini + "/zirko.psi", zu_viel);

  TForm1& f1 = fenster_mit_ini();
  hinweis_aufnahme meldungen;
  zeigen();
  EXPECT_TRUE(konstruktion().punkt_liste.empty());
  ASSERT_EQ(meldungen.protokoll.size(), 1u);
  const hinweis_anfrage& m = meldungen.protokoll[0];
  EXPECT_EQ(m.caption, "Datei-Lesefehler");
  EXPECT_EQ(m.zeile_1, "zirko.psi war nicht lesbar und liegt jetzt hier:");
  EXPECT_EQ(m.zeile_2.rfind(ini + "/zirko.psi.unlesbar-", 0), 0u) << m.zeile_2;
  f1.sitzung_endet();
  std::ifstream beiseite(m.zeile_2, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(beiseite)), {}), zu_viel);

  std::string nur_cr = text;
  for (std::size_t i = 0; (i = nur_cr.find("\r\n", i)) != std::string::npos;) nur_cr.erase(i + 1, 1);
  schreiben(ini + "/zirko.psi", nur_cr);
  form.reset();
  konstruktion().zuruecksetzen();
  fenster_mit_ini();
  zeigen();
  EXPECT_EQ(konstruktion().punkt_liste.size(), 1u);
  EXPECT_EQ(meldungen.protokoll.size(), 1u);
}

namespace {

std::string inhalt_von(const std::string& pfad) {
  std::ifstream f(pfad, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), {});
}

}  // namespace

// A construction whose file breaks off at a damaged record (zero bytes, as a crash leaves
// them): the points before it stay on screen; at the end the file is moved aside, byte for
// byte, before the save, and the notice names the last line read.
TEST_F(Start, AConstructionReadInPartIsKeptAsideBeforeTheSave) {
  unlesbare_kopien_vergessen();
  speicher_meldungen_zuruecksetzen();
  const std::string text = drei_punkte_szene();
  // Line 1 the magic, then tag and record per point: the second record is line 5.
  const std::size_t anfang = zeilenanfang(text, 5);
  std::string kaputt = text;
  kaputt.replace(anfang + 2, 6, std::string(6, '\0'));
  schreiben(ini + "/zirko.psi", kaputt);

  TForm1& f1 = fenster_mit_ini();
  hinweis_aufnahme meldungen;
  zeigen();
  ASSERT_EQ(konstruktion().punkt_liste.size(), 1u);
  EXPECT_EQ(konstruktion().punkt_liste[0]->name(), "P01");
  // Told at the start, not only when the program ends.
  ASSERT_EQ(meldungen.protokoll.size(), 1u);
  hinweis_anfrage start{1, "zirko.psi konnte nur zum Teil gelesen werden:", ini + "/zirko.psi",
                        "Gelesen bis Zeile 4.", "Datei-Lesefehler", 1, 1, false};
  start.ganze_pfade = true;
  EXPECT_EQ(meldungen.protokoll[0], start);
  f1.sitzung_endet();
  ASSERT_EQ(meldungen.protokoll.size(), 2u);
  const hinweis_anfrage& m = meldungen.protokoll[1];
  EXPECT_EQ(m.caption, "Datei-Lesefehler");
  EXPECT_EQ(m.zeile_1, "zirko.psi war nur bis Zeile 4 lesbar und liegt jetzt hier:");
  EXPECT_EQ(m.zeile_2.rfind(ini + "/zirko.psi.unlesbar-", 0), 0u) << m.zeile_2;
  EXPECT_EQ(inhalt_von(m.zeile_2), kaputt);
  // What was on screen is saved.
  std::string eins;
  ASSERT_TRUE(szene_als_text(eins));
  EXPECT_EQ(inhalt_von(ini + "/zirko.psi"), eins);
  speicher_meldungen_zuruecksetzen();
}

// A damaged construction in a folder that refuses writes and renames: run 1 says the file is
// kept and saves to the fallback; run 2, the folder writable, reads the fallback copy and
// still moves the older damaged original aside (byte for byte) instead of replacing it.
TEST_F(Start, ADamagedConstructionInAReadOnlyFolderIsMovedAsideAtTheNextStart) {
  const std::string kaputt = "ZIRKX kaputt\r\n[Punkt]\r\nP09|\r\n";
  schreiben(ini + "/zirko.psi", kaputt);
  const auto lauf = [&](bool schreibgeschuetzt, const std::function<void()>& aktion) {
    unlesbare_kopien_vergessen();
    speicher_meldungen_zuruecksetzen();
    form.reset();
    konstruktion().zuruecksetzen();
    if (schreibgeschuetzt) datei_fehler_einspielen(datei_fehler::umbenennen, -1, ini);
    TForm1& f = fenster_mit_ini();
    zeigen();
    aktion();
    f.sitzung_endet();
    datei_fehler_einspielen(datei_fehler::keiner);
  };
  hinweis_aufnahme meldungen;
  lauf(true, [&] {
    EXPECT_TRUE(konstruktion().punkt_liste.empty());
    punkt("P01", 1, 2);
  });
  const std::string d = schreibordner(ini)[1].pfad;
  ASSERT_EQ(meldungen.protokoll.size(), 2u);
  EXPECT_EQ(meldungen.protokoll[0].zeile_1, "zirko.psi ist nicht lesbar und bleibt unver\xE4ndert:");
  EXPECT_EQ(meldungen.protokoll[0].zeile_2, ini + "/zirko.psi");
  EXPECT_EQ(meldungen.protokoll[1].zeile_2, d);
  EXPECT_EQ(inhalt_von(ini + "/zirko.psi"), kaputt);
  EXPECT_TRUE(vorhanden(d + "/zirko.psi"));
  std::filesystem::last_write_time(ini + "/zirko.psi", std::filesystem::file_time_type::clock::now() -
                                                           std::chrono::hours(2));

  meldungen.protokoll.clear();
  lauf(false, [&] { EXPECT_EQ(konstruktion().punkt_liste.size(), 1u); });
  ASSERT_EQ(meldungen.protokoll.size(), 1u);
  const hinweis_anfrage& m = meldungen.protokoll[0];
  EXPECT_EQ(m.zeile_1, "zirko.psi war nicht lesbar und liegt jetzt hier:");
  EXPECT_EQ(inhalt_von(m.zeile_2), kaputt);
  // The save went home and took the place of the fallback copy.
  EXPECT_FALSE(vorhanden(d + "/zirko.psi"));
  EXPECT_NE(inhalt_von(ini + "/zirko.psi").find("P01"), std::string::npos);
  speicher_meldungen_zuruecksetzen();
}

// The settings are read while the main window is made, before any notice dialog exists:
// the notice of a settings file that could not be read waits for the first show.
TEST_F(Start, AnUnreadableSettingsFileIsToldAtTheFirstShow) {
  schreiben(ini + "/zirko.ini", "kaputt\r\n");
  speicher_meldungen_zuruecksetzen();
  fenster_mit_ini();
  hinweis_aufnahme meldungen;
  zeigen();
  ASSERT_EQ(meldungen.protokoll.size(), 1u);
  const hinweis_anfrage& m = meldungen.protokoll[0];
  EXPECT_EQ(m.caption, "Datei-Lesefehler");
  EXPECT_EQ(m.zeile_1, "zirko.ini war nicht lesbar und liegt jetzt hier:");
  EXPECT_EQ(m.zeile_2.rfind(ini + "/zirko.ini.unlesbar-", 0), 0u) << m.zeile_2;
  speicher_meldungen_nachholen();
  EXPECT_EQ(meldungen.protokoll.size(), 1u);
}

// Two windows of the program: the one that ends last never writes over the construction
// the other one saved meanwhile; its own goes beside it, and one notice names both places.
// A window that made nothing (the empty drawing it started with) leaves no file beside and
// says nothing. The term histories keep both windows' new entries either way.
TEST_F(Start, TheWindowThatEndsLastKeepsTheOthersConstruction) {
  punkt("A", 1, 1);
  punkt("B", 2, 1);
  punkt("C", 1, 2);
  const std::string andere = tmp.filePath("andere.psi").toStdString();
  ASSERT_TRUE(szene_schreiben(andere));
  konstruktion().zuruecksetzen();
  const auto inhalt = [](const std::string& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(ein)), {});
  };
  const std::string drei = inhalt(andere);
  const auto daneben = [&] {
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(ini)) {
      const std::string n = e.path().filename().string();
      if (n.rfind("zirko-", 0) == 0) namen.push_back(n);
    }
    return namen;
  };

  for (const bool eigene_arbeit : {false, true}) {
    SCOPED_TRACE(eigene_arbeit ? "with a construction of its own" : "idle");
    for (const std::string& n : daneben()) std::filesystem::remove(ini + "/" + n);
    std::filesystem::remove(ini + "/zirko.psi");
    std::filesystem::remove(ini + "/zirko.pti");
    unlesbare_kopien_vergessen();
    term_historien() = {};
    TForm1& f = fenster_mit_ini();
    zeigen();  // nothing saved yet: the empty drawing
    if (eigene_arbeit) punkt("D", 5, 5);
    term_historien()[0].push_back("b^2");
    // The other window ends first.
    schreiben(ini + "/zirko.psi", drei);
    term_listen t;
    t[0] = {"a^2"};
    ASSERT_TRUE(terme_speichern(ini + "/zirko.pti", t));

    speicher_meldungen_zuruecksetzen();
    hinweis_aufnahme meldungen;
    f.sitzung_endet();
    EXPECT_EQ(inhalt(ini + "/zirko.psi"), drei);
    term_listen beide;
    ASSERT_TRUE(terme_laden(ini + "/zirko.pti", beide));
    EXPECT_EQ(beide[0], (term_liste{"a^2", "b^2"}));
    if (!eigene_arbeit) {
      EXPECT_TRUE(daneben().empty());
      EXPECT_TRUE(meldungen.protokoll.empty());
      continue;
    }
    ASSERT_EQ(meldungen.protokoll.size(), 1u);
    const hinweis_anfrage& m = meldungen.protokoll[0];
    EXPECT_EQ(m.caption, "Zwei Konstruktionen");
    EXPECT_EQ(m.zeile_1, "Diese Konstruktion liegt jetzt hier:");
    EXPECT_EQ(m.zeile_2.rfind(ini + "/zirko-", 0), 0u) << m.zeile_2;
    EXPECT_EQ(m.zeile_3, "Die Konstruktion eines anderen Fensters liegt in: " + ini + "/zirko.psi");
    geometrie_dokument eigene;
    ASSERT_TRUE(szene_einlesen(inhalt(m.zeile_2), eigene));
    EXPECT_EQ(eigene.konstruktion.punkt_liste.size(), 1u);
    EXPECT_EQ(daneben().size(), 1u);
  }
  term_historien() = {};
}

// Another run holds the folder's save lock and does not let go: the construction this
// window made goes beside "zirko.psi", never over it, and the notice says where; a window
// that made nothing writes nothing beside.
TEST_F(Start, WithoutTheLockTheConstructionGoesBeside) {
  punkt("A", 1, 1);
  const std::string andere = tmp.filePath("andere.psi").toStdString();
  ASSERT_TRUE(szene_schreiben(andere));
  konstruktion().zuruecksetzen();
  std::ifstream ein(andere, std::ios::binary);
  const std::string eins((std::istreambuf_iterator<char>(ein)), {});
  schreiben(ini + "/zirko.psi", eins);
  const fremde_sperre anderer(ini);
  ASSERT_TRUE(anderer.gehalten());
  speicher_sperre_frist_setzen(std::chrono::milliseconds(0));

  for (const bool eigene_arbeit : {false, true}) {
    SCOPED_TRACE(eigene_arbeit ? "with a construction of its own" : "idle");
    unlesbare_kopien_vergessen();
    TForm1& f = fenster_mit_ini();
    zeigen();
    if (eigene_arbeit) punkt("D", 5, 5);
    speicher_meldungen_zuruecksetzen();
    hinweis_aufnahme meldungen;
    f.sitzung_endet();
    std::ifstream jetzt(ini + "/zirko.psi", std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(jetzt)), {}), eins);
    std::vector<std::string> daneben;
    for (const auto& e : std::filesystem::directory_iterator(ini))
      if (e.path().filename().string().rfind("zirko-", 0) == 0) daneben.push_back(e.path());
    if (!eigene_arbeit) {
      EXPECT_TRUE(daneben.empty());
      EXPECT_TRUE(meldungen.protokoll.empty());
      continue;
    }
    ASSERT_EQ(daneben.size(), 1u);
    ASSERT_EQ(meldungen.protokoll.size(), 1u);
    EXPECT_EQ(meldungen.protokoll[0].zeile_1, "zirko.psi war gesperrt, diese Daten liegen jetzt hier:");
    EXPECT_EQ(meldungen.protokoll[0].zeile_2, daneben[0]);
  }
  speicher_sperre_frist_setzen(std::chrono::milliseconds(5000));
  konstruktion().zuruecksetzen();
}

// Two windows on a data folder that refuses their files end at the same moment; the other
// one has the lock first and makes the fallback folder with its construction while this
// one waits for the lock. What this one finds there once it has the lock stays, and its
// own construction goes beside it.
TEST_F(Start, AFallbackFolderMadeWhileTheWindowWaitsForTheLockIsLookedIn) {
  const std::string daten = dokumente + "/Zanvo";
  QDir().mkpath(QString::fromStdString(daten));
  datei_fehler_einspielen(datei_fehler::umbenennen, -1, daten);
  const std::string ausweich = schreibordner("")[1].pfad;
  const auto inhalt = [](const std::string& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(ein)), {});
  };
  // The other window's save as the program makes it, held aside as new files (another
  // process's) until this window waits.
  form = std::make_unique<TForm1>();
  ASSERT_TRUE(form->bild_init({}));
  zeigen();
  punkt("P01", 1, 2);
  punkt("P02", 3, 4);
  punkt("P03", 5, 6);
  form->sitzung_endet();
  form.reset();
  konstruktion().zuruecksetzen();
  const std::string drei = inhalt(ausweich + "/zirko.psi");
  ASSERT_FALSE(drei.empty());
  const std::string spaeter = tmp.filePath("spaeter").toStdString();
  std::filesystem::copy(ausweich, spaeter, std::filesystem::copy_options::recursive);
  std::filesystem::remove_all(ausweich);
  unlesbare_kopien_vergessen();

  form = std::make_unique<TForm1>();
  ASSERT_TRUE(form->bild_init({}));
  zeigen();
  ASSERT_TRUE(konstruktion().punkt_liste.empty());
  punkt("D", 5, 5);
  speicher_sperre_frist_setzen(std::chrono::minutes(5));
  speicher_meldungen_zuruecksetzen();
  hinweis_aufnahme meldungen;
  {
    const fremde_sperre anderer(daten, spaeter, ausweich);
    ASSERT_TRUE(anderer.gehalten());
    form->sitzung_endet();
  }
  speicher_sperre_frist_setzen(std::chrono::milliseconds(5000));
  datei_fehler_einspielen(datei_fehler::keiner);

  EXPECT_EQ(inhalt(ausweich + "/zirko.psi"), drei);
  const auto zwei = std::find_if(meldungen.protokoll.begin(), meldungen.protokoll.end(),
                                 [](const hinweis_anfrage& m) { return m.caption == "Zwei Konstruktionen"; });
  ASSERT_NE(zwei, meldungen.protokoll.end());
  geometrie_dokument eigene;
  ASSERT_TRUE(szene_einlesen(inhalt(zwei->zeile_2), eigene));
  EXPECT_EQ(eigene.konstruktion.punkt_liste.size(), 1u);
  speicher_meldungen_zuruecksetzen();
  konstruktion().zuruecksetzen();
}

// --- The whole start -------------------------------------------------------------------------

TEST_F(Hauptfenster, StartShowsTheSplashWithItsSixteenSteps) {
  programm p;
  std::vector<int> schritte;
  std::vector<int> balken;
  // No page of the drawing bitmap (114 MB at full HD) is touched by the start: only a
  // picture fills what it draws on.
  std::vector<double> ungefuellt;
  p.nach_schritt = [&](int w) {
    schritte.push_back(w);
    balken.push_back(p.startfenster()->ProgressBar->value());
    ungefuellt.push_back(zeichen_bitmap_ungefuellt());
  };
  ASSERT_TRUE(p.starten({"/INI=" + ini}));
  EXPECT_EQ(schritte, (std::vector<int>{8, 16, 24, 32, 40, 48, 56, 64, 72, 80, 88, 96, 100,
                                        100, 100, 100}));
  EXPECT_EQ(ungefuellt, std::vector<double>(ungefuellt.size(), 1.0));
  EXPECT_EQ(balken.back(), 82);
  EXPECT_EQ(balken[10], 82);  // the 11th step (88) already shows a full bar
  TForm99* s = p.startfenster();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->isVisible());
  // No settings file: the built-in notes, the same as an empty line gives.
  EXPECT_EQ(s->Label1->text(), "Mathematik");
  EXPECT_EQ(s->Label2->text(), "Schule");
  EXPECT_NE(p.hauptfenster().fenster("TForm91"), nullptr);
  zeichen_bitmap_bereit();
  EXPECT_EQ(zeichenflaeche().zeichen_bitmap.pixel(0, 0), 0xFFFFFFFFu);
  const QImage& gross = zeichenflaeche().zeichen_bitmap;
  EXPECT_EQ(gross.pixel(gross.width() - 1, gross.height() - 1), 0xFFFFFFFFu);
  p.hauptfenster().show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return p.hauptfenster().formshow_gelaufen(); }));
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(p.startfenster(), nullptr);
  if (const char* foto = std::getenv("ZIRKO_FOTO")) p.hauptfenster().grab().save(foto);
}

// The empty window's first picture fills only the blocks it draws on (the frame, the axes
// and their labels), and shows what it shows with the whole bitmap filled beforehand, also
// after a whole redraw.
TEST_F(Hauptfenster, TheFirstPictureFillsOnlyTheBlocksItDrawsOn) {
  programm p;
  ASSERT_TRUE(p.starten({"/INI=" + ini}));
  p.hauptfenster().show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return p.hauptfenster().formshow_gelaufen(); }));
  QApplication::processEvents();
  EXPECT_GT(zeichen_bitmap_ungefuellt(), 0.9);
  const QImage gezeigt = zeichenflaeche().schirm_bitmap.copy();
  neuzeichnen();
  EXPECT_GT(zeichen_bitmap_ungefuellt(), 0.9);
  EXPECT_TRUE(zeichenflaeche().schirm_bitmap == gezeigt);
  zeichen_bitmap_bereit();
  bild_verkleinern();
  EXPECT_TRUE(zeichenflaeche().schirm_bitmap == gezeigt);
  neuzeichnen();
  EXPECT_TRUE(zeichenflaeche().schirm_bitmap == gezeigt);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The "&Optionen" toggles show the settings file's flags once the window is first shown,
// on and off, whichever kind's submenu holds them; a flag changed after the menus are
// built and before the first show is the one shown.
TEST_F(Hauptfenster, OptionsMarksShowTheSettingsFileAtTheFirstShow) {
  struct fall {
    const char* punkt;
    bool& (*feld)(einstellungen_zustand&);
    bool an;
  };
  using E = einstellungen_zustand;
  const fall faelle[] = {
      {"pko_ausgeben", [](E& e) -> bool& { return e.punkt_vorgaben.koordinaten_sichtbar; }, true},
      {"lfphi_ausgeben", [](E& e) -> bool& { return e.lotfusspunkt_vorgaben.hilfslinien_sichtbar; },
       true},
      {"spna_ausgeben", [](E& e) -> bool& { return e.schnittpunkt_vorgaben.beschriftung_sichtbar; },
       false},
      {"vl_anzeigen", [](E& e) -> bool& { return e.spiegelpunkt_vorgaben.verbindungslinie_sichtbar; },
       false},
      {"ge_namen_ausgeben", [](E& e) -> bool& { return e.geraden_vorgaben.beschriftung_sichtbar; },
       false},
      {"panamen_ausgeben", [](E& e) -> bool& { return e.parallelen_vorgaben.beschriftung_sichtbar; },
       false},
      {"krnamen_ausgeben", [](E& e) -> bool& { return e.kreis_vorgaben.beschriftung_sichtbar; },
       true},
      {"kuna_ausgeben", [](E& e) -> bool& { return e.kurven_vorgaben.beschriftung_sichtbar; },
       false},
      {"wiswinkel_ausgeben", [](E& e) -> bool& { return e.winkelstrahl_vorgaben.winkel_sichtbar; },
       true},
      {"wigwinkel_ausgeben", [](E& e) -> bool& { return e.winkelgeraden_vorgaben.winkel_sichtbar; },
       false},
      {"text_trans_ausgeben", [](E& e) -> bool& { return e.textelement_vorgaben.transparent; }, true},
      {"winkel_rl_ausgeben",
       [](E& e) -> bool& { return e.winkelanzeige_vorgaben.rahmenlinie_sichtbar; }, false},
      {"laenge_vl_ausgeben",
       [](E& e) -> bool& { return e.laengenanzeige_vorgaben.verbindungslinie_sichtbar; }, false},
      {"punkt_buchstaben_beschriftung", [](E& e) -> bool& { return e.punktbuchstaben; }, true},
  };
  einstellungen_zustand z;
  startwerte_setzen(z);
  standardwerte(z, bildschirm_mass{1280, 1024});
  for (const fall& f : faelle) f.feld(z) = f.an;
  z.strecken_vorgaben.beschriftung_sichtbar = true;
  ASSERT_TRUE(ini_speichern(ini + "/zirko.ini", z));

  programm p;
  ASSERT_TRUE(p.starten({"/INI=" + ini}));
  einstellungen().strecken_vorgaben.beschriftung_sichtbar = false;
  TForm1& f = p.hauptfenster();
  f.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.formshow_gelaufen(); }));
  for (const fall& c : faelle) {
    QAction* a = f.menuepunkt(c.punkt);
    ASSERT_NE(a, nullptr) << c.punkt;
    EXPECT_TRUE(a->isCheckable()) << c.punkt;
    EXPECT_EQ(a->isChecked(), c.an) << c.punkt;
  }
  EXPECT_FALSE(f.menuepunkt("str_namen_ausgeben")->isChecked());
}

TEST_F(Hauptfenster, BitmapThatCannotBeMadeEndsTheStartWithAMessage) {
  bildschirm_groesse_setzen(QSize(20, 20));
  meldungsbox_aufnahme meldungen;
  programm p;
  EXPECT_FALSE(p.starten({"/INI=" + ini}));
  ASSERT_EQ(meldungen.protokoll.size(), 1u);
  EXPECT_EQ(meldungen.protokoll[0].text, speicher_fehlt_text);
  EXPECT_EQ(meldungen.protokoll[0].caption, "Zanvo Geometrie");
}

}  // namespace
}  // namespace zirko::test

namespace zirko::test {
namespace {

// At the smallest size the window allows, with a window manager's frame taken off (title
// bar and borders), every button of the tool column lies whole inside the column and
// above the horizontal scroll bar.
TEST_F(Hauptfenster, ToolColumnReachableAtTheMinimumSize) {
  programm p;
  TForm1* gestartet = gezeigt_starten(p);
  ASSERT_NE(gestartet, nullptr);
  TForm1& f = *gestartet;
  const QSize rahmen(2 * 4, 4 + 30);  // a typical frame: borders and title bar
  f.setMinimumSize(0, 0);
  f.resize(QSize(hauptfenster_min_breite, hauptfenster_min_hoehe) - rahmen);
  QApplication::processEvents();
  const QList<QToolButton*> knoepfe = f.Panel1->findChildren<QToolButton*>();
  ASSERT_GE(knoepfe.size(), 20);
  const QRect balken = f.hor_scrollBar->geometry();
  for (QToolButton* k : knoepfe) {
    const QRect r(k->mapTo(f.Panel1->parentWidget(), QPoint(0, 0)), k->size());
    EXPECT_TRUE(f.Panel1->geometry().contains(r)) << k->objectName().toStdString();
    EXPECT_LT(r.bottom(), balken.top()) << k->objectName().toStdString();
    EXPECT_GE(k->height(), 20) << k->objectName().toStdString();
  }
  // Large again: full size, 31 px apart.
  f.resize(1200, 900);
  QApplication::processEvents();
  for (qsizetype i = 0; i < knoepfe.size(); ++i) {
    EXPECT_EQ(knoepfe[i]->height(), 30) << i;
    if (i > 0) {
      EXPECT_EQ(knoepfe[i]->y() - knoepfe[i - 1]->y(), 31) << i;
    }
  }
}

// On a 960 x 540 screen (1920 x 1080 at 200 %) the main window, at least 700 pixels high
// as designed, gets the screen's height below its title bar, its top edge (the menu) on
// the screen; the drawing becomes smaller and stays above the status bar.
TEST_F(Hauptfenster, OnASmallScreenTheWindowGetsTheScreen) {
  bildschirm_groesse_setzen(QSize(960, 540));
  programm p;
  TForm1* gestartet = gezeigt_starten(p);
  ASSERT_NE(gestartet, nullptr);
  TForm1& f = *gestartet;
  QApplication::processEvents();
  EXPECT_EQ(fenster_neben_dem_bildschirm(QSize(960, 540)), "");
  EXPECT_LT(f.height(), 540);
  EXPECT_GT(f.PaintBox->height(), 200);
  EXPECT_LE(f.PaintBox->mapTo(&f, QPoint(0, f.PaintBox->height())).y(), f.fuss->y());
}

}  // namespace
}  // namespace zirko::test
