/*
 * Checks the mapping between code page 437 bytes and Unicode in both directions, first one code at
 * a time and then over whole UTF-8 strings. The sweeps over the code range show that the two
 * directions agree, while the fixed pairs pin codes to their glyphs, because a table with two
 * entries swapped would still round-trip.
 */
#include "screen/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace kledg {
namespace {

TEST(Cp437, EveryCodeButZeroRoundTrips) {
  // Code 0 is left out because it shows the same blank as 32, and a glyph maps back to one code.
  for (int code = 1; code < 256; ++code) {
    char32_t glyph = cp437_to_unicode(static_cast<uint8_t>(code));
    std::optional<uint8_t> back = unicode_to_cp437(glyph);
    // An ASSERT, so that the next line does not dereference an empty optional.
    ASSERT_TRUE(back.has_value()) << "code " << code;
    EXPECT_EQ(*back, code) << "code " << code;
  }
}

TEST(Cp437, EveryGlyphIsVisibleAndOnlyZeroSharesOne) {
  std::set<char32_t> glyphs;
  for (int code = 0; code < 256; ++code) {
    char32_t g = cp437_to_unicode(static_cast<uint8_t>(code));
    EXPECT_GE(g, 0x20u) << "code " << code;
    // DEL and U+0080 to U+009F are control characters with no glyph. U+00A0, the glyph of 0xFF,
    // just passes.
    EXPECT_FALSE(g == 0x7F || (g >= 0x80 && g < 0xA0)) << "code " << code;
    glyphs.insert(g);
  }
  EXPECT_EQ(glyphs.size(), 255u);  // 0 and 32 are both a blank
  EXPECT_EQ(cp437_to_unicode(0), U' ');
}

TEST(Cp437, KnownGlyphs) {
  struct Case {
    uint8_t code;
    char32_t glyph;
  };
  const Case cases[] = {
      {0x01, U'☺'},      {0x02, U'☻'}, {0x03, U'♥'}, {0x0F, U'☼'}, {0x1B, U'←'}, {0x1F, U'▼'},
      {'A', U'A'},       {'~', U'~'},  {0x7F, U'⌂'}, {0x80, U'Ç'}, {0x82, U'é'}, {0x9E, U'₧'},
      {0xA8, U'¿'},      {0xB0, U'░'}, {0xB3, U'│'}, {0xC4, U'─'}, {0xDA, U'┌'}, {0xBF, U'┐'},
      {0xC0, U'└'},      {0xD9, U'┘'}, {0xCD, U'═'}, {0xBA, U'║'}, {0xC9, U'╔'}, {0xBB, U'╗'},
      {0xC8, U'╚'},      {0xBC, U'╝'}, {0xDB, U'█'}, {0xE1, U'ß'}, {0xE6, U'µ'}, {0xFE, U'■'},
      {0xFF, U'\u00A0'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cp437_to_unicode(c.code), c.glyph) << "code " << int(c.code);
    EXPECT_EQ(unicode_to_cp437(c.glyph), c.code) << "code " << int(c.code);
  }
  EXPECT_EQ(cp437_to_unicode(kBoxH), U'─');
  EXPECT_EQ(cp437_to_unicode(kBox2TopLeft), U'╔');
}

TEST(Cp437, ReverseMapRefusesWhatHasNoCode) {
  // U+0000 is refused although code 0 exists, since that code shows as U+0020.
  for (char32_t c : {U'\0', U'\n', U'\t', U'\x7F', U'\u0085', U'€', U'Ł', U'日', U'😀'}) {
    EXPECT_FALSE(unicode_to_cp437(c).has_value()) << "U+" << std::hex << uint32_t(c);
  }
}

TEST(Cp437, Utf8Conversion) {
  // A hex escape runs on while hex digits follow, so the blank after \x82 is what ends it.
  EXPECT_EQ(cp437_to_utf8("Caf\x82 \xC9\xCD\xBB"), "Café ╔═╗");
  std::string all;
  for (int code = 1; code < 256; ++code) all.push_back(static_cast<char>(code));
  std::string back;
  ASSERT_TRUE(utf8_to_cp437(cp437_to_utf8(all), &back));
  EXPECT_EQ(back, all);

  std::string out;
  ASSERT_TRUE(utf8_to_cp437("Müller ─┼", &out));
  EXPECT_EQ(out, "M\x81ller \xC4\xC5");
  EXPECT_FALSE(utf8_to_cp437("price 5€", &out));
  EXPECT_FALSE(utf8_to_cp437("line\nbreak", &out));
  // Broken UTF-8: a cut sequence, a stray continuation byte, an overlong form, a surrogate.
  for (const char* bad : {"\xC3", "a\x80", "\xC0\x80", "\xED\xA0\x80", "\xE2\x95"}) {
    EXPECT_FALSE(utf8_to_cp437(bad, &out)) << bad;
  }
}

TEST(Cp437, NextUtf8StopsOnBrokenSequenceWithoutMoving) {
  // The é fills bytes 0 and 1. \xE2 opens a three-byte sequence that x breaks off, so the position
  // stays at 2.
  std::string_view s = "é\xE2\x95x";
  size_t pos = 0;
  EXPECT_EQ(next_utf8(s, &pos), U'é');
  EXPECT_EQ(pos, 2u);
  EXPECT_FALSE(next_utf8(s, &pos).has_value());
  EXPECT_EQ(pos, 2u);
}

TEST(Cp437, UpperCase) {
  EXPECT_EQ(cp437_upper('a'), 'A');
  EXPECT_EQ(cp437_upper('z'), 'Z');
  EXPECT_EQ(cp437_upper('A'), 'A');
  EXPECT_EQ(cp437_upper('1'), '1');
  // Subtracting 0x20, as for ASCII letters, would turn 0x82 into 0x62, the letter b.
  EXPECT_EQ(cp437_upper(0x82), 0x90);  // é -> É
  EXPECT_EQ(cp437_upper(0x81), 0x9A);  // ü -> Ü
  EXPECT_EQ(cp437_upper(0xE1), 0xE1);  // ß has no upper-case code
}

}  // namespace
}  // namespace kledg
