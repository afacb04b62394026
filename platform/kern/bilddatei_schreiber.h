#pragma once
// Picture files written row by row from a picture the caller holds: a Windows bitmap
// (24 bits, bottom-up), a JPEG file (libjpeg-turbo, quality 90, baseline) and an enhanced
// metafile (a header, one stretched 24-bit DIB, the end record). Each goes through the
// streaming form of `datei_sicher_schreiben`: the old file stays when anything fails, and
// no second copy of the picture is made (a 1080p drawing bitmap is 7456 x 3832 pixels).
//
// Plain C++ (no Qt): the rows come from a `zeilenquelle`, 32 bits per pixel in memory order
// blue, green, red, unused (QImage::Format_RGB32 on a little-endian machine).
#include <cstdint>
#include <string>
#include <string_view>

namespace bilddatei {

struct zeilenquelle {
  std::int32_t breite = 0;
  std::int32_t hoehe = 0;
  // Row y (0 = top) of the picture: `breite` pixels of 4 bytes.
  const std::uint8_t* (*zeile)(const void* kontext, std::int32_t y) = nullptr;
  const void* kontext = nullptr;
};

// Each answers true when the file was written and has replaced the old one. A picture
// without pixels, a file that would exceed 4 GiB, a JPEG side above 65500 pixels or any
// failure of the codec or of writing answers false; the old file is then untouched.
bool bmp_schreiben(const std::string& pfad, const zeilenquelle& bild);
bool jpeg_schreiben(const std::string& pfad, const zeilenquelle& bild, int qualitaet = 90);

// The reference device of an enhanced metafile: the screen's size in pixels (taken at
// 96 dpi for its millimetres).
struct emf_geraet {
  std::int32_t breite_px = 1024;
  std::int32_t hoehe_px = 768;
};
// The size the metafile declares (bounds in reference pixels, frame in hundredths of a
// millimetre at 96 dpi): what a reader places. The picture's pixels are stretched into it,
// so a picture drawn at a higher resolution keeps every pixel for printing. Zero or less:
// the picture's own size.
struct emf_groesse {
  std::int32_t breite_px = 0;
  std::int32_t hoehe_px = 0;
};
// The description is stored as UTF-16LE (ASCII expected), ended by two NULs.
bool emf_schreiben(const std::string& pfad, const zeilenquelle& bild, const emf_geraet& geraet,
                   std::string_view beschreibung = "Zanvo-Grafik", emf_groesse groesse = {});

}  // namespace bilddatei
