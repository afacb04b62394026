// The picture writers on a small synthetic picture: the bytes of each format, atomic
// replacement on failure, and the limits.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "platform/kern/bilddatei_schreiber.h"
#include "platform/kern/datei_sicher.h"

namespace {

// A W x H picture in RGB32 byte order (B, G, R, X) with a smooth gradient and one
// distinct probe pixel.
struct bild {
  std::int32_t w, h;
  std::vector<std::uint8_t> pixel;
  bild(std::int32_t breite, std::int32_t hoehe) : w(breite), h(hoehe), pixel(std::size_t(breite) * hoehe * 4) {
    for (std::int32_t y = 0; y < h; ++y)
      for (std::int32_t x = 0; x < w; ++x) {
        std::uint8_t* p = &pixel[(std::size_t(y) * w + x) * 4];
        p[0] = static_cast<std::uint8_t>(x * 255 / std::max(1, w - 1));
        p[1] = static_cast<std::uint8_t>(y * 255 / std::max(1, h - 1));
        p[2] = 128;
        p[3] = 0xFF;
      }
  }
  bilddatei::zeilenquelle quelle() const {
    return {w, h,
            [](const void* k, std::int32_t y) {
              const bild* b = static_cast<const bild*>(k);
              return &b->pixel[std::size_t(y) * b->w * 4];
            },
            this};
  }
};

std::string lesen(const std::string& pfad) {
  std::ifstream f(pfad, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}
std::uint32_t u32(const std::string& s, std::size_t i) {
  return std::uint32_t(std::uint8_t(s[i])) | std::uint32_t(std::uint8_t(s[i + 1])) << 8 |
         std::uint32_t(std::uint8_t(s[i + 2])) << 16 | std::uint32_t(std::uint8_t(s[i + 3])) << 24;
}
std::int32_t i32(const std::string& s, std::size_t i) { return std::int32_t(u32(s, i)); }
std::uint16_t u16(const std::string& s, std::size_t i) {
  return std::uint16_t(std::uint8_t(s[i]) | std::uint8_t(s[i + 1]) << 8);
}

class Schreiber : public ::testing::Test {
 protected:
  void TearDown() override { datei_fehler_einspielen(datei_fehler::keiner); }
  std::string pfad(const char* name) { return tmp.filePath(name).toStdString(); }
  QTemporaryDir tmp;
};

TEST_F(Schreiber, BmpHeaderRowsAndProbePixel) {
  bild b(7, 5);  // 21 bytes per row, padded to 24
  std::uint8_t* probe = &b.pixel[(std::size_t(1) * 7 + 3) * 4];
  probe[0] = 0x11, probe[1] = 0x22, probe[2] = 0x33;
  ASSERT_TRUE(bilddatei::bmp_schreiben(pfad("a.bmp"), b.quelle()));
  const std::string s = lesen(pfad("a.bmp"));
  ASSERT_EQ(s.size(), 54u + 24u * 5u);
  EXPECT_EQ(s.substr(0, 2), "BM");
  EXPECT_EQ(u32(s, 2), s.size());
  EXPECT_EQ(u32(s, 10), 54u);
  EXPECT_EQ(u32(s, 14), 40u);
  EXPECT_EQ(i32(s, 18), 7);
  EXPECT_EQ(i32(s, 22), 5);  // positive: bottom-up
  EXPECT_EQ(u16(s, 28), 24);
  EXPECT_EQ(u32(s, 30), 0u);  // BI_RGB
  // Row 1 from the top is stored as row 3 from the bottom; pixel 3 in B, G, R order.
  const std::size_t i = 54 + 3 * 24 + 3 * 3;
  EXPECT_EQ(std::uint8_t(s[i]), 0x11);
  EXPECT_EQ(std::uint8_t(s[i + 1]), 0x22);
  EXPECT_EQ(std::uint8_t(s[i + 2]), 0x33);
  EXPECT_EQ(s[54 + 21], 0);  // padding
}

// Decodes a JPEG file into RGB rows; empty on failure.
struct entpackt {
  int w = 0, h = 0;
  std::vector<std::uint8_t> rgb;
};
struct fehler_sprung {
  jpeg_error_mgr m;
  std::jmp_buf j;
};
entpackt jpeg_lesen(const std::string& daten) {
  entpackt e;
  jpeg_decompress_struct info{};
  fehler_sprung f{};
  info.err = jpeg_std_error(&f.m);
  f.m.error_exit = [](j_common_ptr c) { std::longjmp(reinterpret_cast<fehler_sprung*>(c->err)->j, 1); };
  if (setjmp(f.j)) {
    jpeg_destroy_decompress(&info);
    return {};
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(daten.data()), daten.size());
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  e.w = int(info.output_width);
  e.h = int(info.output_height);
  e.rgb.resize(std::size_t(e.w) * e.h * 3);
  while (info.output_scanline < info.output_height) {
    JSAMPROW r = &e.rgb[std::size_t(info.output_scanline) * e.w * 3];
    jpeg_read_scanlines(&info, &r, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return e;
}

TEST_F(Schreiber, JpegBaselineQuality90AndDecodesClose) {
  bild b(64, 48);
  ASSERT_TRUE(bilddatei::jpeg_schreiben(pfad("a.jpg"), b.quelle()));
  const std::string s = lesen(pfad("a.jpg"));
  ASSERT_GT(s.size(), 4u);
  EXPECT_EQ(std::uint8_t(s[0]), 0xFF);
  EXPECT_EQ(std::uint8_t(s[1]), 0xD8);
  EXPECT_EQ(std::uint8_t(s[s.size() - 2]), 0xFF);
  EXPECT_EQ(std::uint8_t(s[s.size() - 1]), 0xD9);
  const std::size_t sof = s.find("\xFF\xC0");
  ASSERT_NE(sof, std::string::npos);
  EXPECT_EQ(s.find("\xFF\xC2"), std::string::npos);  // not progressive
  EXPECT_EQ((std::uint8_t(s[sof + 5]) << 8) | std::uint8_t(s[sof + 6]), 48);  // height
  EXPECT_EQ((std::uint8_t(s[sof + 7]) << 8) | std::uint8_t(s[sof + 8]), 64);  // width
  EXPECT_EQ(std::uint8_t(s[sof + 9]), 3);
  EXPECT_EQ(std::uint8_t(s[sof + 11]), 0x22);
  EXPECT_EQ(std::uint8_t(s[sof + 14]), 0x11);
  EXPECT_EQ(std::uint8_t(s[sof + 17]), 0x11);
  // Quality 90 scales the first entry of both standard tables (16 and 17) to 3.
  int tabellen = 0;
  for (std::size_t i = s.find("\xFF\xDB"); i != std::string::npos; i = s.find("\xFF\xDB", i + 2)) {
    const std::size_t laenge = (std::uint8_t(s[i + 2]) << 8) | std::uint8_t(s[i + 3]);
    for (std::size_t t = i + 4; t + 65 <= i + 2 + laenge; t += 65, ++tabellen)
      EXPECT_EQ(std::uint8_t(s[t + 1]), 3);
  }
  EXPECT_EQ(tabellen, 2);

  const entpackt e = jpeg_lesen(s);
  ASSERT_EQ(e.w, 64);
  ASSERT_EQ(e.h, 48);
  double summe = 0;
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x)
      for (int c = 0; c < 3; ++c)
        summe += std::abs(int(e.rgb[(std::size_t(y) * 64 + x) * 3 + c]) -
                          int(b.pixel[(std::size_t(y) * 64 + x) * 4 + (2 - c)]));
  EXPECT_LT(summe / (64 * 48 * 3), 2.0);
}

TEST_F(Schreiber, EmfRecords) {
  bild b(5, 3);
  ASSERT_TRUE(bilddatei::emf_schreiben(pfad("a.emf"), b.quelle(), {1920, 1080}));
  const std::string s = lesen(pfad("a.emf"));
  EXPECT_EQ(u32(s, 0), 1u);
  EXPECT_EQ(u32(s, 40), 0x464D4520u);
  EXPECT_EQ(u32(s, 44), 0x10000u);
  EXPECT_EQ(u32(s, 48), s.size());
  EXPECT_EQ(u32(s, 52), 3u);
  EXPECT_EQ(u16(s, 56), 1);
  EXPECT_EQ(i32(s, 72), 1920);
  EXPECT_EQ(i32(s, 76), 1080);
  EXPECT_EQ(i32(s, 80), 508);  // 1920 px at 96 dpi in mm
  const std::size_t kopf = u32(s, 4);
  EXPECT_EQ(kopf % 4, 0u);
  const std::u16string text = u"Zanvo-Grafik";
  EXPECT_EQ(u32(s, 60), text.size() + 2);
  for (std::size_t i = 0; i < text.size(); ++i) EXPECT_EQ(u16(s, u32(s, 64) + 2 * i), text[i]);
  // The DIB record: 24-bit header of W x H, source = destination.
  ASSERT_EQ(u32(s, kopf), 81u);
  const std::size_t dib = kopf;
  EXPECT_EQ(i32(s, dib + 40), 5);
  EXPECT_EQ(i32(s, dib + 44), 3);
  EXPECT_EQ(u32(s, dib + 64), 0u);           // DIB_RGB_COLORS
  EXPECT_EQ(u32(s, dib + 68), 0x00CC0020u);  // SRCCOPY
  EXPECT_EQ(i32(s, dib + 72), 5);
  EXPECT_EQ(i32(s, dib + 76), 3);
  const std::size_t info = dib + u32(s, dib + 48);
  EXPECT_EQ(i32(s, info + 4), 5);
  EXPECT_EQ(i32(s, info + 8), 3);
  EXPECT_EQ(u16(s, info + 14), 24);
  const std::size_t ende = dib + u32(s, dib + 4);
  EXPECT_EQ(u32(s, ende), 14u);
  EXPECT_EQ(ende + 20, s.size());
}

// A picture drawn at four times the screen resolution declares its size on the screen:
// bounds and frame of the header and the record's destination; every pixel stays inside.
TEST_F(Schreiber, EmfErklaerteGroesse) {
  bild b(8, 4);
  ASSERT_TRUE(bilddatei::emf_schreiben(pfad("g.emf"), b.quelle(), {1920, 1080}, "Zanvo-Grafik",
                                       {2, 1}));
  const std::string s = lesen(pfad("g.emf"));
  EXPECT_EQ(i32(s, 16), 1);   // bounds right
  EXPECT_EQ(i32(s, 20), 0);   // bounds bottom
  EXPECT_EQ(i32(s, 32), 52);  // frame: 2 px at 96 dpi = 0.53 mm
  EXPECT_EQ(i32(s, 36), 25);
  const std::size_t dib = u32(s, 4);
  EXPECT_EQ(i32(s, dib + 16), 1);
  EXPECT_EQ(i32(s, dib + 40), 8);  // source: the whole picture
  EXPECT_EQ(i32(s, dib + 44), 4);
  EXPECT_EQ(i32(s, dib + 72), 2);  // destination: the declared size
  EXPECT_EQ(i32(s, dib + 76), 1);
  const std::size_t info = dib + u32(s, dib + 48);
  EXPECT_EQ(i32(s, info + 4), 8);
  EXPECT_EQ(i32(s, info + 8), 4);
}

TEST_F(Schreiber, FailuresKeepTheOldFile) {
  bild b(4, 4);
  const std::string p = pfad("alt.bin");
  std::ofstream(p, std::ios::binary) << "ALT";
  for (auto schreiben : {+[](const std::string& f, const bilddatei::zeilenquelle& q) {
                           return bilddatei::bmp_schreiben(f, q);
                         },
                         +[](const std::string& f, const bilddatei::zeilenquelle& q) {
                           return bilddatei::jpeg_schreiben(f, q);
                         },
                         +[](const std::string& f, const bilddatei::zeilenquelle& q) {
                           return bilddatei::emf_schreiben(f, q, {});
                         }}) {
    datei_fehler_einspielen(datei_fehler::schreiben);
    EXPECT_FALSE(schreiben(p, b.quelle()));
    EXPECT_FALSE(schreiben(p, bilddatei::zeilenquelle{}));  // no pixels
    EXPECT_EQ(lesen(p), "ALT");
  }
  // libjpeg's side limit is a failure, never an ended process.
  bild breit(1, 1);
  bilddatei::zeilenquelle q{65501, 1, [](const void*, std::int32_t) -> const std::uint8_t* {
                              static std::vector<std::uint8_t> zeile(65501 * 4);
                              return zeile.data();
                            }, nullptr};
  EXPECT_FALSE(bilddatei::jpeg_schreiben(p, q));
  // Over 4 GiB in all: refused before anything is written.
  bilddatei::zeilenquelle riesig{40000, 40000, q.zeile, nullptr};
  EXPECT_FALSE(bilddatei::bmp_schreiben(p, riesig));
  EXPECT_FALSE(bilddatei::emf_schreiben(p, riesig, {}));
  EXPECT_EQ(lesen(p), "ALT");
}

}  // namespace
