/*
 * Reads the help-text subset of RTF in one forward pass. lesen walks the bytes and keeps a stack
 * of group states: each '{' copies its parent's state and each '}' drops it. Control words go
 * through steuerung to symbol or wort_ausfuehren, and text bytes through byte_lesen to zeichen.
 * zeichen appends UTF-8 to the current paragraph, starting a new run when the formatting changes.
 * absatz_abschliessen stamps the paragraph formatting in force and moves the paragraph into the
 * document. rtf_datei_lesen only fetches the bytes under a size cap.
 */
#include "common/kern/rtf_lesen.h"

#include "common/kern/zeichen_1252.h"

#include <algorithm>
#include <array>
#include <fstream>

std::string rtf_absatz::text() const {
  std::string t;
  for (const rtf_lauf& l : laeufe) t += l.text;
  return t;
}

std::string rtf_dokument::text() const {
  std::string t;
  // Every paragraph, the last one too, is followed by '\n'.
  for (const rtf_absatz& a : absaetze) t += a.text() + '\n';
  return t;
}

namespace {

constexpr char32_t ersatzzeichen = 0xFFFD;
constexpr char32_t zeilenwechsel = 0x2028;  // a line break inside the paragraph
constexpr int twips_je_pixel = 15;
// Indents and spaces beyond this are no layout any more, only a way to stall it.
constexpr long long hoechster_abstand_twips = 30000;

// Where the text of a group goes.
enum class ziel { text, farbtabelle, ueberspringen };

struct zeichenformat {
  bool fett = false;
  bool kursiv = false;
  bool unterstrichen = false;
  int halbpunkte = rtf_standardgroesse;
  long long farbindex = 0;
};

struct gruppe {
  zeichenformat format;
  ziel art = ziel::text;
  long long uc = 1;  // fallback characters after \uN
};

struct absatzformat {
  rtf_ausrichtung ausrichtung = rtf_ausrichtung::links;
  int einzug_links = 0;
  int abstand_vor = 0;
  int abstand_nach = 0;
};

bool ist_buchstabe(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool ist_ziffer(char c) { return c >= '0' && c <= '9'; }

int hexwert(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The value is clamped to 0..30000 twips before dividing: \li300 gives 20 pixels, and the largest
// indent or space is 2000 pixels.
int pixel_aus_twips(long long twips) {
  return static_cast<int>(std::clamp(twips, 0LL, hoechster_abstand_twips) / twips_je_pixel);
}

// Destinations whose whole group is skipped.
bool ist_ueberspringziel(std::string_view wort) {
  static constexpr std::array<std::string_view, 12> ziele = {
      "fonttbl", "stylesheet", "info",    "pict",    "header",  "headerl",
      "headerr", "headerf",    "footer",  "footerl", "footerr", "footerf"};
  return std::find(ziele.begin(), ziele.end(), wort) != ziele.end();
}

class leser {
 public:
  explicit leser(std::string_view d) : d_(d) {}

  rtf_ergebnis lesen() {
    rtf_ergebnis e;
    if (d_.size() > rtf_hoechstgroesse) {
      e.fehler = rtf_fehler::zu_gross;
      return e;
    }
    // substr copes with input shorter than five bytes, which then fails this test.
    if (d_.substr(0, 5) != "{\\rtf") {
      e.fehler = rtf_fehler::kein_rtf;
      return e;
    }
    while (pos_ < d_.size()) {
      const char c = d_[pos_];
      if (c == '{') {
        // The depth is checked before the push, so at most rtf_hoechsttiefe groups are ever open.
        // The next '{' returns zu_tief with an empty document.
        if (stapel_.size() >= static_cast<std::size_t>(rtf_hoechsttiefe)) {
          e.fehler = rtf_fehler::zu_tief;
          return e;
        }
        ++pos_;
        surrogat_abschliessen();
        ueberspringen_noch_ = 0;
        stapel_.push_back(stapel_.empty() ? gruppe{} : stapel_.back());
      } else if (c == '}') {
        ++pos_;
        surrogat_abschliessen();
        ueberspringen_noch_ = 0;
        // The stack is never empty here. The first byte is '{', and the '}' that empties the stack
        // breaks the loop, so aktuell() always has a group.
        stapel_.pop_back();
        if (stapel_.empty()) break;  // the outermost group is closed: the rest is no text
      } else if (c == '\\') {
        ++pos_;
        steuerung();
      } else {
        ++pos_;
        if (c != '\r' && c != '\n') byte_lesen(static_cast<unsigned char>(c));
      }
    }
    // Also when the input ended inside open groups: what was read stays.
    surrogat_abschliessen();
    // A last paragraph without \par is kept only when it has runs.
    if (!absatz_.laeufe.empty()) absatz_abschliessen();
    e.dokument = std::move(dok_);
    return e;
  }

 private:
  gruppe& aktuell() { return stapel_.back(); }

  // After a backslash.
  void steuerung() {
    // A backslash as the last byte is ignored.
    if (pos_ >= d_.size()) return;
    const char c = d_[pos_];
    if (!ist_buchstabe(c)) {
      ++pos_;
      symbol(c);
      return;
    }
    const std::size_t anfang = pos_;
    while (pos_ < d_.size() && ist_buchstabe(d_[pos_])) ++pos_;
    const std::string_view wort = d_.substr(anfang, pos_ - anfang);

    bool hat_wert = false;
    long long wert = 0;
    bool negativ = false;
    // A minus counts only when a digit follows it.
    if (pos_ + 1 < d_.size() && d_[pos_] == '-' && ist_ziffer(d_[pos_ + 1])) {
      negativ = true;
      ++pos_;
    }
    // At most rtf_ziffernzahl digits are read, so wert cannot overflow. In "\fs123456789012",
    // 1234567890 is taken and "12" stays as text.
    for (int n = 0; n < rtf_ziffernzahl && pos_ < d_.size() && ist_ziffer(d_[pos_]); ++n) {
      hat_wert = true;
      wert = wert * 10 + (d_[pos_] - '0');
      ++pos_;
    }
    if (negativ) wert = -wert;
    wert = std::clamp<long long>(wert, INT32_MIN, INT32_MAX);
    if (pos_ < d_.size() && d_[pos_] == ' ') ++pos_;  // the delimiter belongs to the word

    // An ignored overlong word still uses up one fallback character, like \bin below.
    if (wort.size() > static_cast<std::size_t>(rtf_wortlaenge)) {
      if (ueberspringen_noch_ > 0) --ueberspringen_noch_;
      return;
    }
    if (wort == "bin") {
      // Binary data: never text, and never read beyond the input.
      const std::size_t rest = d_.size() - pos_;
      // The skip never passes the end: "\bin5" with 3 bytes left jumps to the end of the input.
      pos_ += std::min<std::size_t>(rest, static_cast<std::size_t>(std::max(0LL, wert)));
      if (ueberspringen_noch_ > 0) --ueberspringen_noch_;
      return;
    }
    // While fallback characters remain, a control word is used up as one of them instead of being
    // run.
    if (ueberspringen_noch_ > 0) {
      --ueberspringen_noch_;
      return;
    }
    wort_ausfuehren(wort, hat_wert, wert);
  }

  void symbol(char c) {
    // Only the backslash and quote are consumed. Characters that are not two hex digits stay and
    // are read normally, so "\'g1" yields "g1".
    if (c == '\'') {
      if (pos_ + 1 < d_.size()) {
        const int hoch = hexwert(d_[pos_]);
        const int tief = hexwert(d_[pos_ + 1]);
        if (hoch >= 0 && tief >= 0) {
          pos_ += 2;
          byte_lesen(static_cast<unsigned char>(hoch * 16 + tief));
        }
      }
      return;  // a broken escape is dropped
    }
    if (ueberspringen_noch_ > 0) {
      --ueberspringen_noch_;
      return;
    }
    switch (c) {
      case '\\':
      case '{':
      case '}': zeichen(static_cast<unsigned char>(c)); break;
      case '~': zeichen(0x00A0); break;
      case '_': zeichen('-'); break;
      // The group becomes an ignored destination; nested groups inherit this, so everything inside
      // is dropped.
      case '*': aktuell().art = ziel::ueberspringen; break;
      case '\r':
      case '\n':
        // A backslash before a line end acts as \par, but only in a text group.
        if (aktuell().art == ziel::text) absatz_abschliessen();
        break;
      default: break;  // \- and any other symbol
    }
  }

  // A text byte from the source or from \'hh.
  void byte_lesen(unsigned char b) {
    if (ueberspringen_noch_ > 0) {
      --ueberspringen_noch_;
      return;
    }
    // A \'09 is dropped like a raw control byte; only \tab gives a tab.
    if (b < 0x20) return;  // control bytes are no text
    zeichen(zeichen_aus_1252(b));
  }

  void wort_ausfuehren(std::string_view wort, bool hat_wert, long long wert) {
    gruppe& g = aktuell();
    // Skip destinations are checked first, so they take effect even inside a colour table. Once a
    // group is skipped, no word in it acts.
    if (ist_ueberspringziel(wort)) {
      g.art = ziel::ueberspringen;
      return;
    }
    if (g.art == ziel::ueberspringen) return;
    if (wort == "colortbl") {
      g.art = ziel::farbtabelle;
      neue_farbe_ = {};
      neue_farbe_gesetzt_ = false;
      return;
    }
    if (g.art == ziel::farbtabelle) {
      // A component is clamped to 0..255, and a word without a value gives 0.
      const auto anteil = static_cast<std::uint8_t>(std::clamp(wert, 0LL, 255LL));
      if (wort == "red") neue_farbe_.rot = anteil;
      else if (wort == "green") neue_farbe_.gruen = anteil;
      else if (wort == "blue") neue_farbe_.blau = anteil;
      else return;
      neue_farbe_gesetzt_ = true;
      return;
    }

    zeichenformat& f = g.format;
    // \b and \b1 switch on, \b0 switches off.
    const bool an = !hat_wert || wert != 0;
    if (wort == "par") absatz_abschliessen();
    else if (wort == "line") zeichen(zeilenwechsel);
    else if (wort == "tab") zeichen('\t');
    else if (wort == "pard") absatzformat_ = {};
    else if (wort == "ql") absatzformat_.ausrichtung = rtf_ausrichtung::links;
    else if (wort == "qc") absatzformat_.ausrichtung = rtf_ausrichtung::mitte;
    else if (wort == "qr") absatzformat_.ausrichtung = rtf_ausrichtung::rechts;
    else if (wort == "qj") absatzformat_.ausrichtung = rtf_ausrichtung::block;
    else if (wort == "li") absatzformat_.einzug_links = pixel_aus_twips(wert);
    else if (wort == "sb") absatzformat_.abstand_vor = pixel_aus_twips(wert);
    else if (wort == "sa") absatzformat_.abstand_nach = pixel_aus_twips(wert);
    else if (wort == "plain") f = {};
    else if (wort == "b") f.fett = an;
    else if (wort == "i") f.kursiv = an;
    else if (wort == "ul") f.unterstrichen = an;
    else if (wort == "ulnone") f.unterstrichen = false;
    else if (wort == "fs")
      f.halbpunkte = hat_wert ? static_cast<int>(std::clamp<long long>(
                                    wert, rtf_kleinste_groesse, rtf_groesste_groesse))
                              : rtf_standardgroesse;
    else if (wort == "cf") f.farbindex = hat_wert ? wert : 0;
    else if (wort == "uc") g.uc = std::max(0LL, wert);
    else if (wort == "u") unicode(wert);
    // Everything else (\rtf, \ansi, \ansicpg, \deff, \f, ...) is ignored.
  }

  void unicode(long long wert) {
    const long long n = wert < 0 ? wert + 65536 : wert;
    const long long uc = aktuell().uc;
    if (n < 0 || n > 0xFFFF) {
      zeichen(ersatzzeichen);
    } else if (n >= 0xD800 && n <= 0xDBFF) {
      // A second high surrogate first flushes the earlier one as U+FFFD.
      surrogat_abschliessen();
      hohes_surrogat_ = static_cast<char32_t>(n);
    } else if (n >= 0xDC00 && n <= 0xDFFF) {
      if (hohes_surrogat_ != 0) {
        const char32_t z =
            0x10000 + ((hohes_surrogat_ - 0xD800) << 10) + (static_cast<char32_t>(n) - 0xDC00);
        hohes_surrogat_ = 0;
        zeichen(z);
      } else {
        zeichen(ersatzzeichen);
      }
    } else {
      zeichen(static_cast<char32_t>(n));
    }
    ueberspringen_noch_ = uc;
  }

  // A high surrogate that found no low one.
  void surrogat_abschliessen() {
    if (hohes_surrogat_ == 0) return;
    hohes_surrogat_ = 0;
    zeichen(ersatzzeichen);
  }

  void zeichen(char32_t z) {
    gruppe& g = aktuell();
    // In a colour table only ';' matters: it closes one entry, and all other text is dropped.
    if (g.art == ziel::farbtabelle) {
      if (z == ';') farbe_abschliessen();
      return;
    }
    if (g.art != ziel::text) return;
    // Text after a stored high surrogate means no low one followed, so that surrogate becomes
    // U+FFFD before this character.
    surrogat_abschliessen();
    // Tab is the only control character kept; U+2028 from \line passes this test.
    if (z < 0x20 && z != '\t') return;

    rtf_lauf neu;
    neu.fett = g.format.fett;
    neu.kursiv = g.format.kursiv;
    neu.unterstrichen = g.format.unterstrichen;
    neu.halbpunkte = g.format.halbpunkte;
    const long long i = g.format.farbindex;
    // Index 0, a negative index or one not yet defined leaves the run in the default colour.
    if (i > 0 && static_cast<std::size_t>(i) < farben_.size())
      neu.farbe = farben_[static_cast<std::size_t>(i)];
    // Characters in equal formatting share one run. A change such as \b opens a new run only when
    // the next character arrives.
    if (absatz_.laeufe.empty() || !absatz_.laeufe.back().gleich_formatiert(neu))
      absatz_.laeufe.push_back(std::move(neu));
    utf8_anhaengen(absatz_.laeufe.back().text, z);
  }

  // ";" ends a colour entry; an entry without components is the default colour.
  void farbe_abschliessen() {
    if (farben_.size() < rtf_farben_hoechstzahl) {
      // A bare ';' still adds an entry, so the later indices keep their positions.
      if (neue_farbe_gesetzt_) farben_.emplace_back(neue_farbe_);
      else farben_.emplace_back(std::nullopt);
    }
    neue_farbe_ = {};
    neue_farbe_gesetzt_ = false;
  }

  void absatz_abschliessen() {
    surrogat_abschliessen();
    // The paragraph takes the formatting in force when it ends. absatzformat_ itself lasts until
    // \pard.
    absatz_.ausrichtung = absatzformat_.ausrichtung;
    absatz_.einzug_links = absatzformat_.einzug_links;
    absatz_.abstand_vor = absatzformat_.abstand_vor;
    absatz_.abstand_nach = absatzformat_.abstand_nach;
    // Empty paragraphs, as from \par\par, are kept.
    dok_.absaetze.push_back(std::move(absatz_));
    absatz_ = {};
  }

  std::string_view d_;
  std::size_t pos_ = 0;
  std::vector<gruppe> stapel_;
  absatzformat absatzformat_;
  rtf_absatz absatz_;
  rtf_dokument dok_;
  std::vector<std::optional<rtf_farbe>> farben_;
  rtf_farbe neue_farbe_;
  bool neue_farbe_gesetzt_ = false;
  long long ueberspringen_noch_ = 0;
  // 0 means no pending high surrogate.
  char32_t hohes_surrogat_ = 0;
};

}  // namespace

rtf_ergebnis rtf_lesen(std::string_view daten) { return leser(daten).lesen(); }

rtf_ergebnis rtf_datei_lesen(const std::string& pfad) {
  rtf_ergebnis e;
  std::ifstream ein(pfad, std::ios::binary);
  if (!ein) {
    e.fehler = rtf_fehler::nicht_lesbar;
    return e;
  }
  // Read in pieces up to one byte more than allowed: that byte tells a file that is too
  // large, without reading it whole.
  std::string daten;
  // The loop stops once the text holds more than rtf_hoechstgroesse bytes, at most one byte past
  // it. A 5 MiB file thus ends at 4 MiB + 1 bytes, and rtf_lesen reports zu_gross.
  std::array<char, 64 * 1024> stueck;
  while (daten.size() <= rtf_hoechstgroesse) {
    ein.read(stueck.data(), static_cast<std::streamsize>(stueck.size()));
    const auto gelesen = static_cast<std::size_t>(ein.gcount());
    daten.append(stueck.data(), std::min(gelesen, rtf_hoechstgroesse + 1 - daten.size()));
    // End of file sets failbit and ends the loop after the last short piece is kept; only badbit
    // counts as a read error.
    if (!ein) break;
  }
  if (ein.bad()) {
    e.fehler = rtf_fehler::nicht_lesbar;
    return e;
  }
  return rtf_lesen(daten);
}
