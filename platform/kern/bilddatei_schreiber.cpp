/*
 * Writes a picture given row by row by a zeilenquelle as BMP, JPEG or EMF, each through
 * datei_sicher_schreiben, whose callback passes bytes on in pieces via a stueck_ausgabe. Rows are
 * fetched one at a time through q.zeile with 4 bytes per pixel; BMP and EMF turn each into a
 * padded 24-bit DIB row written bottom-up, JPEG hands them to libjpeg as BGRX top-down. Headers
 * are built little-endian in a puffer. A writer answers false for an unusable source, a size its
 * format cannot hold, a row the source fails to give, or a failed write.
 */
#include "platform/kern/bilddatei_schreiber.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <jpeglib.h>

#include "platform/kern/datei_sicher.h"

namespace bilddatei {

namespace {

// BMP and EMF store their file length in 32 bits; a length at or above this is refused.
constexpr std::uint64_t grenze_4gib = std::uint64_t{1} << 32;

// Little-endian fields into a byte buffer.
struct puffer {
  std::vector<char> b;
  void u16(std::uint32_t v) {
    b.push_back(static_cast<char>(v & 0xFF));
    b.push_back(static_cast<char>((v >> 8) & 0xFF));
  }
  void u32(std::uint32_t v) {
    // Low half first: u32(0x12345678) pushes the bytes 78 56 34 12.
    u16(v & 0xFFFF);
    u16(v >> 16);
  }
  void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
  std::string_view sicht() const { return {b.data(), b.size()}; }
};

bool brauchbar(const zeilenquelle& q) {
  // A zero or negative size, or no row callback, makes every writer refuse.
  return q.breite > 0 && q.hoehe > 0 && q.zeile != nullptr;
}

// Bytes of one 24-bit row, padded to 4.
std::uint64_t zeilenbytes(std::int32_t breite) {
  // For breite 5: 15 bytes, rounded up to 16.
  return (static_cast<std::uint64_t>(breite) * 3 + 3) / 4 * 4;
}

void infokopf(puffer& p, const zeilenquelle& q, std::uint32_t bildbytes) {
  p.u32(40);
  p.i32(q.breite);
  // A positive height means bottom-up rows, the order dib_zeilen writes.
  p.i32(q.hoehe);  // positive: rows bottom-up
  p.u16(1);
  p.u16(24);
  p.u32(0);  // BI_RGB
  p.u32(bildbytes);
  // Pixels per metre.
  p.i32(3780);  // 96 dpi
  p.i32(3780);
  p.u32(0);
  p.u32(0);
}

// The DIB rows, bottom-up, each converted into one reused row buffer.
bool dib_zeilen(const zeilenquelle& q, const stueck_ausgabe& aus) {
  // Zeroed once; the loop writes only the first 3 * breite bytes, so the padding stays zero for
  // every row.
  std::vector<char> zeile(zeilenbytes(q.breite), 0);
  for (std::int32_t y = q.hoehe - 1; y >= 0; --y) {
    const std::uint8_t* quelle = q.zeile(q.kontext, y);
    // A row the source cannot give ends the whole write with false.
    if (!quelle) return false;
    char* ziel = zeile.data();
    for (std::int32_t x = 0; x < q.breite; ++x, quelle += 4, ziel += 3) {
      // The first three bytes of each source pixel are copied in order and the fourth dropped, the
      // same layout the JPEG path declares as BGRX.
      ziel[0] = static_cast<char>(quelle[0]);
      ziel[1] = static_cast<char>(quelle[1]);
      ziel[2] = static_cast<char>(quelle[2]);
    }
    if (!aus(std::string_view(zeile.data(), zeile.size()))) return false;
  }
  return true;
}

}  // namespace

// --- BMP -----------------------------------------------------------------------------------

bool bmp_schreiben(const std::string& pfad, const zeilenquelle& q) {
  if (!brauchbar(q)) return false;
  const std::uint64_t bild = zeilenbytes(q.breite) * static_cast<std::uint64_t>(q.hoehe);
  // 14 bytes of file header plus the 40-byte info header.
  const std::uint64_t laenge = 54 + bild;
  if (laenge >= grenze_4gib) return false;
  return datei_sicher_schreiben(pfad, [&](const stueck_ausgabe& aus) {
    puffer k;
    k.b.push_back('B');
    k.b.push_back('M');
    // The check above keeps the length within 32 bits.
    k.u32(static_cast<std::uint32_t>(laenge));
    k.u32(0);
    // Reserved field 0, then the offset of the pixel data right after the 54 header bytes.
    k.u32(54);
    infokopf(k, q, static_cast<std::uint32_t>(bild));
    return aus(k.sicht()) && dib_zeilen(q, aus);
  });
}

// --- JPEG ----------------------------------------------------------------------------------

namespace {

struct jpeg_fehler {
  jpeg_error_mgr basis;
  std::jmp_buf sprung;
};

// libjpeg would end the process; the writer is left instead and reports the failure.
[[noreturn]] void fehler_ausgang(j_common_ptr info) {
  // Replaces libjpeg's error_exit: jumps back to the setjmp in jpeg_kodieren.
  std::longjmp(reinterpret_cast<jpeg_fehler*>(info->err)->sprung, 1);
}
// libjpeg's warnings and messages are dropped.
void keine_meldung(j_common_ptr) {}

// Hands the codec's output on in pieces of the buffer's size. A failed write is
// remembered; the rest is then discarded and the writer answers false.
struct jpeg_ziel {
  jpeg_destination_mgr basis;
  const stueck_ausgabe* aus;
  bool fehler;
  // 64 KiB, which is why the whole struct is made on the heap at 838.
  JOCTET puffer[64 * 1024];
};

void ziel_beginnen(j_compress_ptr info) {
  auto* z = reinterpret_cast<jpeg_ziel*>(info->dest);
  z->basis.next_output_byte = z->puffer;
  z->basis.free_in_buffer = sizeof z->puffer;
}
// After a failed write the codec goes on, but each further buffer is dropped; TRUE tells libjpeg
// the buffer is free again.
boolean ziel_voll(j_compress_ptr info) {
  auto* z = reinterpret_cast<jpeg_ziel*>(info->dest);
  if (!z->fehler &&
      !(*z->aus)(std::string_view(reinterpret_cast<const char*>(z->puffer), sizeof z->puffer)))
    z->fehler = true;
  ziel_beginnen(info);
  return TRUE;
}
void ziel_ende(j_compress_ptr info) {
  auto* z = reinterpret_cast<jpeg_ziel*>(info->dest);
  // What the last, partly filled buffer holds.
  const std::size_t n = sizeof z->puffer - z->basis.free_in_buffer;
  if (!z->fehler && n > 0 &&
      !(*z->aus)(std::string_view(reinterpret_cast<const char*>(z->puffer), n)))
    z->fehler = true;
}

// Kept free of C++ objects with destructors: a longjmp may leave it.
bool jpeg_kodieren(jpeg_compress_struct& info, jpeg_fehler& fehler, jpeg_ziel& ziel,
                   const zeilenquelle& q, int qualitaet) {
  // setjmp answers nonzero when fehler_ausgang jumped back: the compressor is destroyed and the
  // write fails.
  if (setjmp(fehler.sprung)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  info.dest = &ziel.basis;
  info.image_width = static_cast<JDIMENSION>(q.breite);
  info.image_height = static_cast<JDIMENSION>(q.hoehe);
  info.input_components = 4;
  // Four bytes per pixel in BGRX order, a libjpeg-turbo extended colour space, so the source rows
  // go in unconverted.
  info.in_color_space = JCS_EXT_BGRX;
  jpeg_set_defaults(&info);
  // TRUE restricts the quantisation tables to baseline values.
  jpeg_set_quality(&info, qualitaet, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // next_scanline advances with each written row, so JPEG reads the source top-down.
    const std::uint8_t* zeile = q.zeile(q.kontext, static_cast<std::int32_t>(info.next_scanline));
    if (!zeile) {
      jpeg_destroy_compress(&info);
      return false;
    }
    // libjpeg takes non-const rows; the row is only read.
    JSAMPROW reihe = const_cast<JSAMPROW>(zeile);
    jpeg_write_scanlines(&info, &reihe, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // A write that failed, even during jpeg_finish_compress, makes the result false.
  return !ziel.fehler;
}

}  // namespace

bool jpeg_schreiben(const std::string& pfad, const zeilenquelle& q, int qualitaet) {
  // Sizes above libjpeg's limit are refused before any file is started.
  if (!brauchbar(q) || q.breite > JPEG_MAX_DIMENSION || q.hoehe > JPEG_MAX_DIMENSION)
    return false;
  return datei_sicher_schreiben(pfad, [&](const stueck_ausgabe& aus) {
    jpeg_compress_struct info{};
    jpeg_fehler fehler{};
    info.err = jpeg_std_error(&fehler.basis);
    fehler.basis.error_exit = fehler_ausgang;
    fehler.basis.output_message = keine_meldung;
    auto ziel = std::make_unique<jpeg_ziel>();
    ziel->basis.init_destination = ziel_beginnen;
    ziel->basis.empty_output_buffer = ziel_voll;
    ziel->basis.term_destination = ziel_ende;
    ziel->aus = &aus;
    ziel->fehler = false;
    return jpeg_kodieren(info, fehler, *ziel, q, qualitaet);
  });
}

// --- EMF -----------------------------------------------------------------------------------

namespace {

constexpr std::uint32_t emr_header = 1;
constexpr std::uint32_t emr_eof = 14;
constexpr std::uint32_t emr_stretchdibits = 81;
constexpr std::uint32_t emf_signatur = 0x464D4520;  // " EMF"
constexpr std::uint32_t srccopy = 0x00CC0020;

// Hundredths of a millimetre of n pixels at 96 dpi.
std::int32_t hundertstel_mm(std::int32_t pixel) {
  // Rounded to nearest: 96 pixels give 2540, 1 pixel gives (2540 + 48) / 96 = 27.
  return static_cast<std::int32_t>((static_cast<std::int64_t>(pixel) * 2540 + 48) / 96);
}

}  // namespace

bool emf_schreiben(const std::string& pfad, const zeilenquelle& q, const emf_geraet& geraet,
                   std::string_view beschreibung, emf_groesse groesse) {
  if (!brauchbar(q)) return false;
  // The description in UTF-16LE with two closing NULs, padded to 4 bytes.
  const std::uint64_t zeichen = beschreibung.size() + 2;
  const std::uint64_t kopf_laenge = 108 + (zeichen * 2 + 3) / 4 * 4;
  const std::uint64_t bild = zeilenbytes(q.breite) * static_cast<std::uint64_t>(q.hoehe);
  // 80 bytes of record fields, the 40-byte info header, then the bits.
  const std::uint64_t dib_laenge = 80 + 40 + bild;
  // 20 bytes for the EOF record.
  const std::uint64_t laenge = kopf_laenge + dib_laenge + 20;
  if (laenge >= grenze_4gib) return false;

  return datei_sicher_schreiben(pfad, [&](const stueck_ausgabe& aus) {
    const std::int32_t w = q.breite, h = q.hoehe;
    // The declared size: the destination of the one picture record.
    const std::int32_t zw = groesse.breite_px > 0 ? groesse.breite_px : w;
    const std::int32_t zh = groesse.hoehe_px > 0 ? groesse.hoehe_px : h;
    puffer k;
    // EMR_HEADER
    k.u32(emr_header);
    k.u32(static_cast<std::uint32_t>(kopf_laenge));
    k.i32(0), k.i32(0), k.i32(zw - 1), k.i32(zh - 1);  // bounds, device pixels, inclusive
    k.i32(0), k.i32(0), k.i32(hundertstel_mm(zw) - 1), k.i32(hundertstel_mm(zh) - 1);  // frame
    k.u32(emf_signatur);
    k.u32(0x10000);
    k.u32(static_cast<std::uint32_t>(laenge));
    k.u32(3);  // records
    k.u16(1);  // handles
    k.u16(0);
    k.u32(static_cast<std::uint32_t>(zeichen));
    k.u32(108);  // description offset
    k.u32(0);    // palette entries
    // A missing device size counts as 1 pixel.
    const std::int32_t gw = geraet.breite_px > 0 ? geraet.breite_px : 1;
    const std::int32_t gh = geraet.hoehe_px > 0 ? geraet.hoehe_px : 1;
    // Millimetres at 96 dpi, rounded: 1920 pixels give 488160 / 960 = 508.
    const std::int32_t mm_w = static_cast<std::int32_t>((static_cast<std::int64_t>(gw) * 254 + 480) / 960);
    const std::int32_t mm_h = static_cast<std::int32_t>((static_cast<std::int64_t>(gh) * 254 + 480) / 960);
    k.i32(gw), k.i32(gh);
    k.i32(mm_w), k.i32(mm_h);
    k.u32(0), k.u32(0), k.u32(0);  // no pixel format, no OpenGL
    // The device size again, in micrometres.
    k.i32(mm_w * 1000), k.i32(mm_h * 1000);
    for (char c : beschreibung) k.u16(static_cast<unsigned char>(c));
    k.u16(0);
    k.u16(0);
    while (k.b.size() % 4) k.b.push_back(0);

    // EMR_STRETCHDIBITS
    k.u32(emr_stretchdibits);
    k.u32(static_cast<std::uint32_t>(dib_laenge));
    k.i32(0), k.i32(0), k.i32(zw - 1), k.i32(zh - 1);  // bounds
    k.i32(0), k.i32(0);                                // destination
    k.i32(0), k.i32(0);                              // source
    k.i32(w), k.i32(h);                              // source size
    // Offsets count from the record's start: the info header follows the 80 bytes of fields, the
    // bits follow it at 120.
    k.u32(80), k.u32(40);                            // header offset and size
    k.u32(120), k.u32(static_cast<std::uint32_t>(bild));  // bits offset and size
    k.u32(0);                                        // DIB_RGB_COLORS
    k.u32(srccopy);
    k.i32(zw), k.i32(zh);  // destination size
    infokopf(k, q, static_cast<std::uint32_t>(bild));
    // The header records and then the rows are streamed, so the picture is never held whole in
    // memory.
    if (!aus(k.sicht()) || !dib_zeilen(q, aus)) return false;

    // EMR_EOF
    puffer e;
    e.u32(emr_eof);
    e.u32(20);
    // No palette entries; the palette offset 16 and the size 20 are repeated at the record's end.
    e.u32(0);
    e.u32(16);
    e.u32(20);
    return aus(e.sicht());
  });
}

}  // namespace bilddatei
