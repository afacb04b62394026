#pragma once
// Writing a file so that it is never half-written: the content goes into a temporary file
// in the same folder, which replaces the old file only after writing, flushing and
// closing succeeded. On any failure the old file stays byte for byte as it was and the
// temporary file is removed. A path naming a symbolic link replaces the link's target
// when the link is the user's own in a folder no one else may write to; in a sticky or
// world-writable folder, or for another user's link, the link itself is replaced, so that
// nobody can redirect a save into another file. Paths are the file system's bytes (see
// platform/kern/ordner.h).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

bool datei_sicher_schreiben(const std::string& pfad, std::string_view bytes);

// Gives the file `von` the name `nach` in the same file system, but never over a file that
// has that name: the rename itself takes the name, so that two runs that want one name at
// the same moment get one each (no look first, then rename). On a file system without the
// no-replace rename a hard link takes the name; without hard links either (FAT), an empty
// file made exclusively under the name reserves it before the rename. Answers 0, or the
// error: EEXIST when the name was taken.
int umbenennen_ohne_ersetzen(const std::string& von, const std::string& nach);

// Opens `pfad` for reading (O_RDONLY and `zusatz`, always O_CLOEXEC and O_NOCTTY). A
// symbolic link is followed only where the user or the administrator owns it, link by link
// (another user could point a link at any file the user may read, and its bytes would
// reach a file the program writes); another user's link is not opened (ELOOP). Answers
// the descriptor or -1 with errno set.
int zum_lesen_oeffnen(const std::string& pfad, int zusatz = 0);

// For content made in pieces (a picture written row by row): `inhalt` calls `ausgabe`
// once per piece. `ausgabe` answers false once writing failed; `inhalt` may stop then
// and must answer false when it could not make the content. Either way nothing replaces
// the old file.
using stueck_ausgabe = std::function<bool(std::string_view stueck)>;
bool datei_sicher_schreiben(const std::string& pfad,
                            const std::function<bool(const stueck_ausgabe& ausgabe)>& inhalt);

// Test seam: the next `anzahl` writes (all of them for a negative count) fail at the
// given step, through the same clean-up as a real failure; with `nur_in`, only writes of
// files directly in that folder count. `keiner` ends it.
enum class datei_fehler { keiner, schreiben, schliessen, umbenennen };
void datei_fehler_einspielen(datei_fehler schritt, int anzahl = 1, std::string nur_in = {});
// True while the seam makes every rename of a file directly in `ordner` fail, as in a
// read-only folder (step `umbenennen` for all writes, there or everywhere): moving an
// unreadable file aside (platform/kern/ordner.h) fails there too. For tests as root,
// whom a folder's mode does not stop.
bool umbenennen_eingespielt_gesperrt(const std::string& ordner);

// Removes the temporary files a killed write left behind: in `ordner`, exactly the names
// this writer gives for the files `dateinamen` (".<name>.<8 hex digits>.tmp") that were
// last written more than `mindestalter_s` seconds ago. A younger one may belong to a
// write still running in another instance. Nothing else is touched. Answers how many
// were removed.
int alte_temp_dateien_entfernen(const std::string& ordner,
                                const std::vector<std::string>& dateinamen,
                                int mindestalter_s = 3600);
