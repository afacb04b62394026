#pragma once
// The record lines of the scene file: one writer and one reader per tag, the tokenizer
// they share and the number forms of their fields.
//
// A writer returns the record line of an object without changing it: every field in the
// kind's order, turned into text, cut to the kind's writer width and followed by "|". An
// empty text is written "?"; a "|", CR or LF inside a text becomes the broken bar (byte
// 166) or a blank, so it cannot shift the later fields or lines.
//
// A reader fills a freshly created object from a record line. Only an empty line fails
// (false, object untouched); any other line succeeds, however malformed: a missing or bad
// field takes its row's default. Fields go through the class's setters in record order,
// so their side effects happen in that order (clearing `aktiv` hides a point, binding a
// point snaps it onto its carrier, a parent setter may recompute; the cached geometry read
// afterwards overwrites what a recompute gave until the next redraw).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zirko {

class TPunkt;
class TMittelpunkt;
class TLotfusspunkt;
class TSchnittpunkt;
class TSpiegelpunkt;
class TStrecke;
class TStrahl;
class TGerade;
class TMittelsenkrechte;
class TLotStrecke;
class TLotgerade;
class TWinkelhalbierende1;
class TWinkelhalbierende2;
class TSenkrechte;
class TParallele;
class TKreis;
class TTextelement;
class TKurve;
class TWinkelelement;
class TLaengenelement;
class TWinkelstrahl;
class TWinkelgerade;

// --- Tokenizer ------------------------------------------------------------------------------
// Splits a record line into `anzahl` tokens of at most `breite` bytes. "|" and CR separate;
// a run of separators counts as one (so an empty field shifts the later ones left), a
// leading separator gives an empty first token, excess bytes of a token are dropped, and
// tokens the line does not reach stay empty.
std::vector<std::string> zeile_zerlegen(std::string_view zeile, std::size_t anzahl,
                                        std::size_t breite);

// --- Number forms ---------------------------------------------------------------------------
// A real: six decimals (fix(v, 1, 6)) when that fits into `breite`, else the shortest text
// that reads back to the same double (at most 24 bytes). Not finite: "NAN", "INF", "-INF".
std::string real_als_text(double v, std::size_t breite);
// The full scientific form of the displays: sign place, d.14 digits, "E", sign, four
// exponent digits (pi/4 gives " 7.85398163397448E-0001").
std::string real_voll_als_text(double v);
// The suite's strict reading: a finite double, or false and `v` unchanged.
bool real_lesen(std::string_view text, double& v);
// A signed decimal integer, optionally after blanks; nothing else. False when it does not
// fit into 64 bits.
bool ganz_lesen(std::string_view text, std::int64_t& v);

// --- The codec pairs ------------------------------------------------------------------------
std::string punkt_als_zeile(const TPunkt& o);
bool punkt_aus_zeile(std::string_view zeile, TPunkt& o);
std::string mittelpunkt_als_zeile(const TMittelpunkt& o);
bool mittelpunkt_aus_zeile(std::string_view zeile, TMittelpunkt& o);
std::string lotfusspunkt_als_zeile(const TLotfusspunkt& o);
bool lotfusspunkt_aus_zeile(std::string_view zeile, TLotfusspunkt& o);
std::string schnittpunkt_als_zeile(const TSchnittpunkt& o);
bool schnittpunkt_aus_zeile(std::string_view zeile, TSchnittpunkt& o);
std::string spiegelpunkt_als_zeile(const TSpiegelpunkt& o);
bool spiegelpunkt_aus_zeile(std::string_view zeile, TSpiegelpunkt& o);

std::string strecke_als_zeile(const TStrecke& o);
bool strecke_aus_zeile(std::string_view zeile, TStrecke& o);
std::string strahl_als_zeile(const TStrahl& o);
bool strahl_aus_zeile(std::string_view zeile, TStrahl& o);
std::string gerade_als_zeile(const TGerade& o);
bool gerade_aus_zeile(std::string_view zeile, TGerade& o);
std::string mittelsenkrechte_als_zeile(const TMittelsenkrechte& o);
bool mittelsenkrechte_aus_zeile(std::string_view zeile, TMittelsenkrechte& o);
std::string lotstrecke_als_zeile(const TLotStrecke& o);
bool lotstrecke_aus_zeile(std::string_view zeile, TLotStrecke& o);
std::string lotgerade_als_zeile(const TLotgerade& o);
bool lotgerade_aus_zeile(std::string_view zeile, TLotgerade& o);
std::string winkelhalbierende1_als_zeile(const TWinkelhalbierende1& o);
bool winkelhalbierende1_aus_zeile(std::string_view zeile, TWinkelhalbierende1& o);
std::string winkelhalbierende2_als_zeile(const TWinkelhalbierende2& o);
bool winkelhalbierende2_aus_zeile(std::string_view zeile, TWinkelhalbierende2& o);
std::string senkrechte_als_zeile(const TSenkrechte& o);
bool senkrechte_aus_zeile(std::string_view zeile, TSenkrechte& o);
std::string parallele_als_zeile(const TParallele& o);
bool parallele_aus_zeile(std::string_view zeile, TParallele& o);
std::string kreis_als_zeile(const TKreis& o);
bool kreis_aus_zeile(std::string_view zeile, TKreis& o);

std::string text_als_zeile(const TTextelement& o);
bool text_aus_zeile(std::string_view zeile, TTextelement& o);
// The term is stored without sampling; the container samples the curve once afterwards.
std::string kurve_als_zeile(const TKurve& o);
bool kurve_aus_zeile(std::string_view zeile, TKurve& o);
std::string winkelanzeige_als_zeile(const TWinkelelement& o);
bool winkelanzeige_aus_zeile(std::string_view zeile, TWinkelelement& o);
std::string laengenanzeige_als_zeile(const TLaengenelement& o);
bool laengenanzeige_aus_zeile(std::string_view zeile, TLaengenelement& o);
std::string winkelstrahl_als_zeile(const TWinkelstrahl& o);
bool winkelstrahl_aus_zeile(std::string_view zeile, TWinkelstrahl& o);
std::string winkelgerade_als_zeile(const TWinkelgerade& o);
bool winkelgerade_aus_zeile(std::string_view zeile, TWinkelgerade& o);

}  // namespace zirko
