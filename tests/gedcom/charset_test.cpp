// Character sets of GEDCOM files: the ANSEL table and decoder, detecting the set of a file,
// decoding with iconv, and the conversion to code page 437.

#include "gedcom/charset.h"

#include <iconv.h>

#include <fstream>
#include <sstream>

#include "gedcom/ansel.h"
#include "gedcom/cp437_text.h"
#include "gedcom_test_util.h"
#include "screen/cp437.h"

namespace kledg {
namespace {

std::string utf8_of(char32_t c) {
  std::string s;
  append_utf8(c, &s);
  return s;
}

TEST(AnselTest, TableIsExactlyTheSharedTable) {
  std::ifstream in(std::string(KLEDG_TEST_FILES) + "/ansel.tsv");
  ASSERT_TRUE(in) << "ansel.tsv not found in \"" KLEDG_TEST_FILES "\"";
  std::string line;
  size_t i = 0;
  auto table = ansel_table();
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#' || line.rfind("byte", 0) == 0) continue;
    std::istringstream fields(line);
    std::string byte, code, kind;
    std::getline(fields, byte, '\t');
    std::getline(fields, code, '\t');
    std::getline(fields, kind, '\t');
    ASSERT_LT(i, table.size()) << "the table lacks " << line;
    EXPECT_EQ(table[i].byte, std::stoul(byte, nullptr, 16)) << line;
    EXPECT_EQ(table[i].unicode, std::stoul(code, nullptr, 16)) << line;
    EXPECT_EQ(table[i].combining, kind == "c") << line;
    ++i;
  }
  EXPECT_EQ(i, table.size());
}

TEST(AnselTest, CombiningMarksMoveAfterTheirLetter) {
  int undefined = 0;
  // E2 = acute, E8 = diaeresis, F0 = cedilla; A5 = AE (spacing); 0xAF is undefined.
  EXPECT_EQ(ansel_to_utf8("Jos\xE2"
                          "e M\xE8uller \xF0"
                          "c \xA5",
                          &undefined),
            "Jose\xCC\x81 Mu\xCC\x88ller c\xCC\xA7 \xC3\x86");
  EXPECT_EQ(undefined, 0);
  EXPECT_EQ(ansel_to_utf8("a\xAF"
                          "b",
                          &undefined),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(undefined, 1);
  // Two marks on one letter keep their order; a mark before a line end stays on its line.
  EXPECT_EQ(ansel_to_utf8("\xE3\xE2"
                          "a\xE2\r\nb",
                          &undefined),
            "a\xCC\x82\xCC\x81\xCC\x81\r\nb");
}

TEST(CharsetTest, DetectsByteOrderMarksAndUtf16WithoutOne) {
  struct Case {
    std::string bytes;
    Encoding::Kind kind;
    size_t skip;
  };
  const std::vector<Case> cases = {
      {"\xEF\xBB\xBF"
       "0 HEAD\r\n1 CHAR ANSEL\r\n",
       Encoding::kUtf8, 3},
      {std::string("\xFF\xFE"
                   "0\0 \0",
                   6),
       Encoding::kUtf16Le, 2},
      {std::string("\xFE\xFF\0"
                   "0\0 ",
                   6),
       Encoding::kUtf16Be, 2},
      {std::string("0\0 \0H\0", 6), Encoding::kUtf16Le, 0},
      {std::string("\0"
                   "0\0 \0H",
                   6),
       Encoding::kUtf16Be, 0},
  };
  for (const Case& c : cases) {
    Encoding e = detect_encoding(c.bytes);
    EXPECT_EQ(e.kind, c.kind) << e.description;
    EXPECT_EQ(e.skip, c.skip) << e.description;
  }
}

TEST(CharsetTest, CharValuesNameTheirSets) {
  struct Case {
    const char* value;
    Encoding::Kind kind;
    const char* iconv_name;
  };
  const std::vector<Case> cases = {
      {"UTF-8", Encoding::kUtf8, ""},
      {"UNICODE", Encoding::kUtf8, ""},
      {"ASCII", Encoding::kUtf8, ""},
      {"ANSEL", Encoding::kAnsel, ""},
      {"ANSI", Encoding::kIconv, "CP1252"},
      {"IBMPC", Encoding::kIconv, "CP437"},
      {"IBM PC", Encoding::kIconv, "CP437"},
      {"OEM", Encoding::kIconv, "CP437"},
      {"MSDOS", Encoding::kIconv, "CP850"},
      {"ansel", Encoding::kAnsel, ""},
      {"", Encoding::kUtf8, ""},
      {"NO-SUCH-SET", Encoding::kUtf8, ""},
  };
  for (const Case& c : cases) {
    bool known = false;
    Encoding e = encoding_for_char(c.value, &known);
    EXPECT_EQ(e.kind, c.kind) << c.value;
    EXPECT_EQ(e.iconv_name, c.iconv_name) << c.value;
    EXPECT_EQ(known, std::string(c.value) != "NO-SUCH-SET") << c.value;
  }
  EXPECT_EQ(declared_charset("0 HEAD\n1 SOUR X\n2 CHAR WRONG\n1 CHAR IBMPC\n0 TRLR\n"), "IBMPC");
  EXPECT_EQ(declared_charset("0 HEAD\n1 SOUR X\n0 @I1@ INDI\n1 CHAR ANSEL\n"), "");
  EXPECT_EQ(detect_encoding("0 HEAD\r1 CHAR MSDOS\r0 TRLR\r").iconv_name, "CP850");
}

std::string decode(std::string_view bytes, DecodeReport* report) {
  std::string utf8;
  Status s = decode_to_utf8(bytes, detect_encoding(bytes), &utf8, report);
  EXPECT_TRUE(s.ok()) << s.message();
  return utf8;
}

TEST(CharsetTest, DecodesEachSingleByteSet) {
  DecodeReport r;
  // The same letters: e acute, u diaeresis, and code page 850's O with stroke (0x9D).
  EXPECT_EQ(decode("0 HEAD\n1 CHAR ANSI\n1 X \xE9\xFC\n", &r),
            "0 HEAD\n1 CHAR ANSI\n1 X \xC3\xA9\xC3\xBC\n");
  EXPECT_EQ(decode("0 HEAD\n1 CHAR IBMPC\n1 X \x82\x81\n", &r),
            "0 HEAD\n1 CHAR IBMPC\n1 X \xC3\xA9\xC3\xBC\n");
  EXPECT_EQ(decode("0 HEAD\n1 CHAR MSDOS\n1 X \x82\x9D\n", &r),
            "0 HEAD\n1 CHAR MSDOS\n1 X \xC3\xA9\xC3\x98\n");
  EXPECT_EQ(r.undefined, 0);
  EXPECT_EQ(r.guessed, 0);
}

TEST(CharsetTest, WithoutCharUtf8IsReadAndOtherBytesAsWindows1252) {
  DecodeReport r;
  // Valid UTF-8 e acute, then a Windows-1252 right quote (0x92) and e acute (0xE9).
  const std::string input = "0 HEAD\n0 @I1@ INDI\n1 NAME Jos\xC3\xA9 /O\x92Hara/ Ren\xE9\n";
  EXPECT_EQ(decode(input, &r),
            "0 HEAD\n0 @I1@ INDI\n1 NAME Jos\xC3\xA9 /O\xE2\x80\x99Hara/ Ren\xC3\xA9\n");
  EXPECT_EQ(r.guessed, 2);
  EXPECT_EQ(r.guessed_at, (std::vector<size_t>{input.find('\x92'), input.find('\xE9')}));
}

TEST(CharsetTest, WellFormedUtf8PassesAndEveryMalformedByteIsGuessed) {
  struct Case {
    std::string in;
    std::string out;
    int guessed;
  };
  // Malformed bytes read one by one as Windows-1252: C0 is A grave, 80 the euro sign, A0 a
  // no-break space.
  const std::string a_grave = "\xC3\x80", euro = "\xE2\x82\xAC", nbsp = "\xC2\xA0";
  const std::vector<Case> cases = {
      // The edges of each sequence length come through as they are.
      {"\xC2\x80 \xDF\xBF \xE0\xA0\x80 \xEF\xBF\xBD", "\xC2\x80 \xDF\xBF \xE0\xA0\x80 \xEF\xBF\xBD",
       0},
      {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF\xC3\xA9", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF\xC3\xA9", 0},
      {"x\xC0\x80y", "x" + a_grave + euro + "y", 2},  // overlong
      {"\xE0\x80\x80", "\xC3\xA0" + euro + euro, 3},  // overlong
      {"\xED\xA0\x80", "\xC3\xAD" + nbsp + euro, 3},  // a surrogate
      {"\xE2\x82x", "\xC3\xA2\xE2\x80\x9Ax", 2},      // cut short before ASCII
      {"ab\xC3", "ab\xC3\x83", 1},                    // cut short at the end
      {"\xC3\xA9\xC3\xA9\x80\xC3\xA9", "\xC3\xA9\xC3\xA9" + euro + "\xC3\xA9", 1},  // a stray byte
  };
  for (const Case& c : cases) {
    std::string utf8;
    DecodeReport r;
    ASSERT_TRUE(decode_to_utf8(c.in, Encoding{}, &utf8, &r).ok());
    EXPECT_EQ(utf8, c.out) << c.in;
    EXPECT_EQ(r.guessed, c.guessed) << c.in;
  }
}

TEST(CharsetTest, Utf16IsDecodedWithItsLineEnds) {
  // "0 A", LF CR, e acute (U+00E9): little-endian without a mark.
  const std::string le("0\0 \0A\0\n\0\r\0\xE9\0", 12);
  DecodeReport r;
  EXPECT_EQ(decode(le, &r), "0 A\n\r\xC3\xA9");
  EXPECT_EQ(r.undefined, 0);
  // An odd last byte is not a character.
  EXPECT_EQ(decode(le + "x", &r), "0 A\n\r\xC3\xA9\xEF\xBF\xBD");
  EXPECT_EQ(r.undefined, 1);
}

TEST(Cp437Test, IconvAgreesWithTheScreenForEveryPrintableCode) {
  // The conversion back to code page 437 uses the screen's table; iconv reads IBMPC files.
  iconv_t cd = iconv_open("UTF-8", "CP437");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  for (int code = 0x20; code < 0x100; ++code) {
    if (code == 0x7F) continue;
    char in = static_cast<char>(code);
    char out[8] = {};
    char* ip = &in;
    char* op = out;
    size_t il = 1, ol = sizeof out;
    ASSERT_NE(iconv(cd, &ip, &il, &op, &ol), static_cast<size_t>(-1)) << code;
    EXPECT_EQ(std::string(out, op - out), utf8_of(cp437_to_unicode(static_cast<uint8_t>(code))))
        << "code " << code;
  }
  iconv_close(cd);
}

TEST(Cp437Test, AccentsJoinTheirLetterOrFallAway) {
  struct Case {
    std::string utf8;
    std::string cp437;
    size_t lost;
  };
  const std::vector<Case> cases = {
      {"Jos\xC3\xA9", "Jos\x82", 0},   // precomposed e acute
      {"Jose\xCC\x81", "Jos\x82", 0},  // e + combining acute
      {"A\xCC\x8A", "\x8F", 0},        // A + ring = A ring
      {"\xC5\x91", "o", 1},            // o double acute: base letter
      {"o\xCC\x8B", "o", 1},           // the same decomposed: the mark falls
      {"\xE1\xBA\xA5", "\x83", 1},     // a circumflex acute -> a circumflex
      {"\xC5\x81\xC3\xB8", "Lo", 2},   // L and o with stroke
      {"\xD0\x96", "?", 1},            // Cyrillic Zhe: no base letter
      {"\xCE\xA3", "\xE4", 0},         // Greek Sigma is in the code page
      {"O\xE2\x80\x99"
       "Brien \xE2\x80\x93 x",
       "O'Brien - x", 2},  // typographic quote, dash
      {"\xCC\x81"
       "a",
       "a", 1},                     // a mark with nothing before it
      {"\xE2\x98\xBA", "\x01", 0},  // the glyph of code 1 comes back as 1
      {"a\tb", "a b", 1},
      {"\xFF"
       "b",
       "?b", 1},  // not UTF-8
  };
  Cp437Encoder encoder;
  for (const Case& c : cases) {
    std::vector<Replacement> lost;
    EXPECT_EQ(encoder.convert(c.utf8, &lost), c.cp437) << c.utf8;
    EXPECT_EQ(lost.size(), c.lost) << c.utf8;
  }
}

TEST(Cp437Test, EveryCodeComesBackFromItsGlyph) {
  Cp437Encoder encoder;
  for (int code = 1; code < 256; ++code) {
    std::vector<Replacement> lost;
    std::string back =
        encoder.convert(utf8_of(cp437_to_unicode(static_cast<uint8_t>(code))), &lost);
    EXPECT_EQ(back, std::string(1, static_cast<char>(code))) << "code " << code;
    EXPECT_TRUE(lost.empty()) << "code " << code;
  }
}

}  // namespace
}  // namespace kledg
