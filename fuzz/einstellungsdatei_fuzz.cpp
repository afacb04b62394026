// Fuzz target for the settings file reader (`ini_aus_text`) and its writer. Besides the
// sanitizers it checks the contracts callers rely on and aborts when one breaks:
//   - the file is accepted exactly when its first line (ended by CR LF, LF or a CR alone)
//     is "ZIRKO_V1.2"; a refused file leaves the built-in defaults;
//   - every value read keeps to its line: integers and reals within their ranges (reals
//     finite), texts within their widths, world-window pairs increasing;
//   - the writer gives 261 lines, each ended by CR LF, that are accepted again;
//   - after one round of writing and reading, writing and reading change nothing more
//     (but for the one trailing separator the scene folder loses on every read).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "geometry/einstellungen/einstellungs_tabelle.h"
#include "geometry/files/einstellungsdatei.h"
#include "platform/kern/ordner.h"

namespace {

using namespace zirko;

const bildschirm_mass schirm{1024, 768};

void pruefen(bool bedingung) {
  if (!bedingung) std::abort();
}

bool kennung_vorn(std::string_view text) {
  return text.substr(0, text.find_first_of("\r\n")) == ini_kennung;
}

void werte_pruefen(einstellungen_zustand& z) {
  for (const auto& r : einstellungs_tabelle()) {
    std::visit(
        [&](const auto& e) {
          if (e.zeile == 0) return;
          using T = std::decay_t<decltype(e.zugriff(z))>;
          const T& w = e.zugriff(z);
          if constexpr (std::is_same_v<T, std::int32_t>) {
            double max = e.max;
            if (e.sonder == sonderzeile::fenster_hoehe) max = schirm.hoehe;
            if (e.sonder == sonderzeile::fenster_breite) max = schirm.breite;
            pruefen(w >= e.min && w <= max);
          } else if constexpr (std::is_same_v<T, double>) {
            pruefen(std::isfinite(w) && w >= e.min &&
                    (e.max_ausgeschlossen ? w < e.max : w <= e.max));
            if (e.paar_zeile != 0) {
              const auto& unten =
                  std::get<einstellung<double>>(*einstellungs_zeile_zu(e.paar_zeile));
              pruefen(unten.zugriff(z) < w);
            }
          } else if constexpr (std::is_same_v<T, std::string>) {
            if (e.breite > 0) pruefen(w.size() <= static_cast<std::size_t>(e.breite));
            pruefen(w.size() <= ini_zeile_hoechstens + 4);  // ".psd" may be appended
          } else if constexpr (std::is_same_v<T, TVektor>) {
            pruefen(std::isfinite(w.x) && std::isfinite(w.y) && std::isfinite(w.z));
          }
        },
        r);
  }
}

void zeilen_pruefen(const std::string& text) {
  std::size_t zeilen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      pruefen(i > 0 && text[i - 1] == '\r');
      ++zeilen;
    } else if (text[i] == '\r') {
      pruefen(i + 1 < text.size() && text[i + 1] == '\n');
    }
  }
  pruefen(zeilen == static_cast<std::size_t>(ini_zeilenzahl));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  static const bool vorbereitet = [] {
    // The default scene folder, without asking the system.
    ordner_wurzeln_setzen("/nonexistent/zanvo-fuzz-dokumente", "");
    return true;
  }();
  (void)vorbereitet;

  const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
  einstellungen_zustand z;
  const bool angenommen = ini_aus_text(text, z, schirm);
  pruefen(angenommen == kennung_vorn(text));

  if (!angenommen) {
    einstellungen_zustand eingebaut;
    standardwerte(eingebaut, schirm);
    pruefen(ini_als_text(z) == ini_als_text(eingebaut));
    return 0;
  }
  werte_pruefen(z);

  const std::string erster = ini_als_text(z);
  zeilen_pruefen(erster);
  einstellungen_zustand z2;
  pruefen(ini_aus_text(erster, z2, schirm));
  werte_pruefen(z2);
  const std::string zweiter = ini_als_text(z2);
  einstellungen_zustand z3;
  pruefen(ini_aus_text(zweiter, z3, schirm));
  // The scene folder loses one trailing separator per read, so a run of them shrinks
  // from round to round (and a lone one gives the default folder); everything else must
  // stay.
  pruefen((z3.szenenordner.size() + 1 >= z2.szenenordner.size() &&
           z2.szenenordner.compare(0, z3.szenenordner.size(), z3.szenenordner) == 0) ||
          z3.szenenordner == standard_dokumentordner());
  z3.szenenordner = z2.szenenordner;
  pruefen(ini_als_text(z3) == zweiter);
  return 0;
}
