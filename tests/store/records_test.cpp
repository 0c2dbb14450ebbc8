// Record layouts: every field of every record type at its documented offset and width.

#include "store/records.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kledg {
namespace {

// One field (or one entry of an array field) of a record type: where it must land, and a
// distinctive value for it.
template <class T>
struct FieldCase {
  std::string name;  // as fields() names it; array entries share their field's name
  int offset;
  int width;
  bool number;                  // SHORT or BYTE: 0 bytes when blank; text: blanks
  std::function<void(T&)> set;  // stores the distinctive value
  std::string bytes;            // the bytes the value must give at offset
};

// A distinctive text of a field's full width, different for every offset.
std::string pattern(int width, int offset) {
  // Steps of 7 letters visit all 26 before repeating, because 7 and 26 share no factor. At offset
  // 2 and width 3 the text is "CJQ". No letter is a blank, so a stored pattern can't be mistaken
  // for padding.
  std::string s;
  for (int i = 0; i < width; ++i) s += static_cast<char>('A' + (offset + i * 7) % 26);
  return s;
}

// N is deduced from the member pointer, so the width in the case comes from the record's own
// declaration and a wrong width shows up in the tiling check. The lambda holds copies of the
// member pointer and the value because it is run long after this function has returned.
template <class T, int N>
FieldCase<T> text(const char* name, int offset, Str<N> T::*member) {
  std::string v = pattern(N, offset);
  return {name, offset, N, false, [member, v](T& r) { r.*member = v; }, v};
}

// A SHORT value whose two bytes differ from each other and from blank and zero.
int16_t short_value(int offset) {
  // The remainder keeps the sum between 0x5A01 and 0x5AC8: the high byte stays 0x5A, the low byte
  // is never zero, and the value fits a positive int16_t. Offset 80 gives 0x5A51.
  return static_cast<int16_t>(0x5A01 + offset % 200);
}
// Spells out the stored form, low byte first, without calling the encoder under test. 0x5A51 gives
// 0x51 and then 0x5A. The mask after the shift drops the sign bits that a negative value would
// bring in.
std::string short_bytes(int16_t v) {
  return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}

// Counterpart of text() for a SHORT. The width is fixed at 2 and the blank form is zero bytes.
template <class T>
FieldCase<T> number(const char* name, int offset, int16_t T::*member) {
  int16_t v = short_value(offset);
  return {name, offset, 2, true, [member, v](T& r) { r.*member = v; }, short_bytes(v)};
}

// Entries 0..K-1 of a SHORT array starting at offset.
template <class T, size_t K>
void add_number_list(std::vector<FieldCase<T>>& cases, const char* name, int offset,
                     std::array<int16_t, K> T::*member) {
  // One case per entry lets the tiling and stray-write checks look at every slot by itself. Entry
  // 3 of a list at offset 167 lands at 167 + 2 * 3 = 173. All entries carry the same name, which
  // check_layout folds back into one.
  for (size_t i = 0; i < K; ++i) {
    int at = offset + 2 * static_cast<int>(i);
    int16_t v = short_value(at);
    cases.push_back(
        {name, at, 2, true, [member, i, v](T& r) { (r.*member)[i] = v; }, short_bytes(v)});
  }
}

// Checks a record type against its layout: the cases tile the record exactly, a blank record
// holds blanks and zeros, each value lands at its offset and nowhere else, a record built from
// the documented bytes decodes to the same values, and fields() lists the fields in order.
template <class T>
void check_layout(const std::vector<FieldCase<T>>& cases) {
  // The table must be in offset order, since each case has to start exactly where the one before
  // it ended.
  int at = 0;
  for (const FieldCase<T>& c : cases) {
    EXPECT_EQ(c.offset, at) << c.name << ": the case table has a gap or an overlap";
    at += c.width;
  }
  // Fatal, because the code below cuts substrings at the table's offsets and a table longer than
  // the record would run past the end.
  ASSERT_EQ(at, T::kLength);

  // The encoding of an untouched record is the baseline for the stray-write check further down.
  std::string blank = T().encode();
  ASSERT_EQ(blank.size(), static_cast<size_t>(T::kLength));
  for (const FieldCase<T>& c : cases) {
    std::string expected(c.width, c.number ? '\0' : ' ');
    EXPECT_EQ(blank.substr(c.offset, c.width), expected) << c.name << " is not blank";
  }

  // Collects every value while the loop also tests each one alone, so the full record and its
  // expected bytes grow in step.
  T all;
  std::string documented;
  for (const FieldCase<T>& c : cases) {
    // A fresh record for each case means that any byte differing from the blank one was written by
    // this field.
    T one;
    c.set(one);
    std::string b = one.encode();
    ASSERT_EQ(b.size(), static_cast<size_t>(T::kLength));
    EXPECT_EQ(b.substr(c.offset, c.width), c.bytes) << c.name << " at offset " << c.offset;
    std::string rest = b;
    // Putting the blank bytes back over the field must restore the blank record. Anything still
    // different was written outside the field.
    rest.replace(c.offset, c.width, blank.substr(c.offset, c.width));
    EXPECT_EQ(rest, blank) << c.name << " writes outside its bytes";
    c.set(all);
    documented += c.bytes;
  }
  // Joining the bytes in table order gives the whole record only because the cases tile it without
  // gaps.
  EXPECT_EQ(all.encode(), documented);
  EXPECT_TRUE(T::decode(documented) == all);
  // Reading blanks and zeros must give the same values as default construction, so an empty record
  // survives a round trip.
  EXPECT_TRUE(T::decode(blank) == T());

  std::vector<std::string> names;
  // Neighbouring cases with one name count as one field, as fields() lists an array once. The 31
  // cut cases of IND, with eight for MRIN, shrink to 25 names only when those entries stand next
  // to each other.
  for (const FieldCase<T>& c : cases) {
    if (names.empty() || names.back() != c.name) names.push_back(c.name);
  }
  std::vector<std::string> listed;
  for (const FieldValue& f : all.fields()) listed.push_back(f.name);
  EXPECT_EQ(listed, names);
}

// Literal sizes pin the records down independently of the case tables. A field added both to a
// type and to its table would still pass check_layout but fail here.
TEST(RecordLayout, Lengths) {
  EXPECT_EQ(IND::kLength, 185);
  EXPECT_EQ(MAR::kLength, 73);
  EXPECT_EQ(PLA::kLength, 32);
  EXPECT_EQ(HIS::kLength, 74);
  EXPECT_EQ(ADD::kLength, 174);
  EXPECT_EQ(USR::kLength, 204);
  EXPECT_EQ(TL::kLength, 41);
  EXPECT_EQ(DR::kLength, 499);
  EXPECT_EQ(PRT::kLength, 325);
  EXPECT_EQ(RPT::kLength, 140);
}

TEST(RecordLayout, Ind) {
  using T = IND;
  std::vector<FieldCase<T>> c = {text("NAME", 0, &T::NAME),
                                 text("SEX", 32, &T::SEX),
                                 text("OCCUP", 33, &T::OCCUP),
                                 text("FLAG1", 65, &T::FLAG1),
                                 text("FLAG2", 66, &T::FLAG2),
                                 text("FLAG3", 67, &T::FLAG3),
                                 text("FLAG4", 68, &T::FLAG4),
                                 text("BIRTHDATE", 69, &T::BIRTHDATE),
                                 number("BIRTHDAY", 80, &T::BIRTHDAY),
                                 number("BIRTHPLACE", 82, &T::BIRTHPLACE),
                                 text("CHRDATE", 84, &T::CHRDATE),
                                 number("CHRPLACE", 95, &T::CHRPLACE),
                                 text("DEATHDATE", 97, &T::DEATHDATE),
                                 number("DEATHPLACE", 108, &T::DEATHPLACE),
                                 text("BURDATE", 110, &T::BURDATE),
                                 number("BURPLACE", 121, &T::BURPLACE),
                                 text("BAPDATE", 123, &T::BAPDATE),
                                 text("BAPTEMP", 134, &T::BAPTEMP),
                                 text("ENDDATE", 137, &T::ENDDATE),
                                 text("ENDTEMP", 148, &T::ENDTEMP),
                                 text("SEALDATE", 151, &T::SEALDATE),
                                 text("SEALTEMP", 162, &T::SEALTEMP),
                                 number("PAR_MRIN", 165, &T::PAR_MRIN)};
  // Has to come between PAR_MRIN and HISTORY to keep offset order. Eight entries fill 167 to 182,
  // so HISTORY starts at 183 and the record ends at 185.
  add_number_list(c, "MRIN", 167, &T::MRIN);
  c.push_back(number("HISTORY", 183, &T::HISTORY));
  check_layout(c);
}

TEST(RecordLayout, Mar) {
  using T = MAR;
  std::vector<FieldCase<T>> c = {
      number("HUSBAND", 0, &T::HUSBAND),    number("WIFE", 2, &T::WIFE),
      text("MARDATE", 4, &T::MARDATE),      number("ANNIV", 15, &T::ANNIV),
      number("MARPLACE", 17, &T::MARPLACE), text("SEALDATE", 19, &T::SEALDATE),
      text("SEALPLACE", 30, &T::SEALPLACE)};
  // The list runs to the end of the record: 73 - 33 = 40 bytes, which is 20 children. A different
  // array size would miss kLength.
  add_number_list(c, "CHILD", 33, &T::CHILD);
  check_layout(c);
}

TEST(RecordLayout, PlaAndRpt) {
  // The type is named in the call because a braced list gives the compiler nothing to deduce T
  // from.
  check_layout<PLA>({text("NAME", 0, &PLA::NAME)});
  check_layout<RPT>({text("LINE", 0, &RPT::LINE)});
}

TEST(RecordLayout, His) {
  using T = HIS;
  check_layout<T>({number("INDIV", 0, &T::INDIV), text("NOTE", 2, &T::NOTE),
                   number("NEXTPTR", 72, &T::NEXTPTR)});
}

TEST(RecordLayout, Add) {
  using T = ADD;
  check_layout<T>({number("RIN", 0, &T::RIN), text("NAME", 2, &T::NAME), text("ADD1", 34, &T::ADD1),
                   text("ADD2", 74, &T::ADD2), text("ADD3", 114, &T::ADD3),
                   text("PHONE", 154, &T::PHONE)});
}

TEST(RecordLayout, Usr) {
  using T = USR;
  check_layout<T>({text("RTITLE", 0, &T::RTITLE), text("UNAME", 50, &T::UNAME),
                   text("UADD1", 82, &T::UADD1), text("UADD2", 114, &T::UADD2),
                   text("PHONE", 146, &T::PHONE), text("USTAKE", 160, &T::USTAKE),
                   text("STAKENO", 192, &T::STAKENO)});
}

TEST(RecordLayout, Tl) {
  using T = TL;
  // BYTE values above 127 show that they are stored unsigned.
  auto byte = [](const char* name, int offset, uint8_t T::*member, uint8_t v) {
    // Built here rather than by number(), which handles only two-byte fields. It still counts as a
    // number, so its blank form is a zero byte.
    return FieldCase<T>{name,
                        offset,
                        1,
                        true,
                        [member, v](T& r) { r.*member = v; },
                        std::string(1, static_cast<char>(v))};
  };
  check_layout<T>({text("NAME", 0, &T::NAME), byte("BIR", 38, &T::BIR, 200),
                   byte("MAR", 39, &T::MAR, 129), byte("DTH", 40, &T::DTH, 255)});
  TL t;
  t.BIR = 200;
  // Read back through a signed byte, 200 would come out as 200 - 256 = -56.
  EXPECT_EQ(TL::decode(t.encode()).BIR, 200);
}

TEST(RecordLayout, Dr) {
  using T = DR;
  check_layout<T>({text("F1", 0, &T::F1),     text("F2", 30, &T::F2),    text("F3", 50, &T::F3),
                   text("F4", 62, &T::F4),    text("F5", 63, &T::F5),    text("F6", 83, &T::F6),
                   text("F7", 123, &T::F7),   text("F8", 163, &T::F8),   text("F9", 203, &T::F9),
                   text("F10", 243, &T::F10), text("F11", 283, &T::F11), text("F12", 323, &T::F12),
                   text("F13", 363, &T::F13), text("F14", 367, &T::F14), text("F15", 397, &T::F15),
                   text("F16", 401, &T::F16), text("F17", 431, &T::F17), text("F18", 435, &T::F18),
                   text("F19", 465, &T::F19), text("F20", 469, &T::F20)});
}

TEST(RecordLayout, Prt) {
  using T = PRT;
  std::vector<FieldCase<T>> c = {text("NAME", 0, &T::NAME)};
  // text() takes a pointer to a plain text member, so the entries of this array are built by hand.
  // The last one starts at 25 + 20 * 14 = 305 and ends at 325, the record length.
  for (size_t i = 0; i < 15; ++i) {
    int at = 25 + 20 * static_cast<int>(i);
    std::string v = pattern(20, at);
    c.push_back({"CODES", at, 20, false, [i, v](T& r) { r.CODES[i] = v; }, v});
  }
  check_layout(c);
}

TEST(RecordCodec, ShortsAreLittleEndianTwosComplement) {
  // Values with a zero byte are given as character lists, because a string literal would be cut at
  // the zero.
  struct Case {
    int16_t value;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {0x1234, "\x34\x12"},     {-1, "\xFF\xFF"},      {-2, "\xFE\xFF"},      {32767, "\xFF\x7F"},
      {-32768, {'\0', '\x80'}}, {255, {'\xFF', '\0'}}, {256, {'\0', '\x01'}},
  };
  // INDIV is the first field of HIS, so its two bytes are simply the start of the encoding.
  for (const Case& c : cases) {
    HIS h;
    h.INDIV = c.value;
    std::string b = h.encode();
    EXPECT_EQ(b.substr(0, 2), c.bytes) << c.value;
    EXPECT_EQ(HIS::decode(b).INDIV, c.value) << c.value;
  }
}

TEST(RecordCodec, TextIsStoredBlankPaddedAndCut) {
  PLA p;
  p.NAME = "Provo, Utah";
  // The name has 11 characters and the field 32, which leaves 21 blanks.
  EXPECT_EQ(p.encode(), "Provo, Utah" + std::string(21, ' '));
  p.NAME = std::string(40, 'x');
  EXPECT_EQ(p.encode(), std::string(32, 'x'));
  // An empty view (a clipped blank text) has no data pointer at all.
  p.NAME = std::string_view();
  EXPECT_EQ(p.encode(), std::string(32, ' '));
  // Code page 437 bytes above 127 and control codes pass through unchanged.
  p.NAME = "\x01\x01";
  // The third byte shows that padding begins right after the two control codes.
  EXPECT_EQ(p.encode().substr(0, 3), "\x01\x01 ");
  p.NAME = "M\x81nchen";
  EXPECT_EQ(PLA::decode(p.encode()).NAME.clip(), "M\x81nchen");
}

TEST(RecordCodec, RoundTripOfAFilledIndividual) {
  IND r;
  r.NAME = "SMITH^John Henry";
  r.SEX = "M";
  r.OCCUP = "Farmer";
  r.FLAG1 = "Y";
  r.FLAG4 = "N";
  r.BIRTHDATE = "05 MAR 1890";
  r.BIRTHDAY = 305;
  r.BIRTHPLACE = 12;
  r.CHRDATE = "ABT 1890";
  r.CHRPLACE = -3;
  r.BURPLACE = 32767;
  r.SEALTEMP = "SLC";
  r.PAR_MRIN = 7;
  // Fills all eight slots and makes the last one negative, so both the end of the array and the
  // sign have to survive.
  r.MRIN = {1, 2, 3, 4, 5, 6, 7, -8};
  r.HISTORY = 101;
  std::string b = r.encode();
  EXPECT_TRUE(IND::decode(b) == r);
  IND other = r;
  other.MRIN[7] = 8;
  // Shows that equality looks at the last array entry too; without that, the successful comparison
  // above would prove little.
  EXPECT_FALSE(IND::decode(b) == other);
}

TEST(RecordFields, KindsAndValues) {
  IND r;
  r.NAME = "SMITH^John";
  r.BIRTHDAY = -5;
  r.MRIN = {4, 9};
  std::vector<FieldValue> f = r.fields();
  // Fatal, since the lines below index up to entry 23.
  ASSERT_EQ(f.size(), 25u);
  EXPECT_EQ(f[0].kind, FieldValue::Kind::kText);
  EXPECT_EQ(f[0].text, "SMITH^John");  // trailing blanks clipped
  EXPECT_EQ(f[1].text, "");
  EXPECT_EQ(f[8].name, "BIRTHDAY");
  EXPECT_EQ(f[8].kind, FieldValue::Kind::kNumber);
  EXPECT_EQ(f[8].number, -5);
  EXPECT_EQ(f[23].name, "MRIN");
  EXPECT_EQ(f[23].kind, FieldValue::Kind::kNumberList);
  // Unused slots are listed as zeros rather than left out, so a position in the list is also the
  // slot number.
  EXPECT_EQ(f[23].numbers, (std::vector<int>{4, 9, 0, 0, 0, 0, 0, 0}));

  TL t;
  t.DTH = 250;
  EXPECT_EQ(t.fields()[3].number, 250);

  PRT p;
  p.CODES[0] = "<27>@";
  // Only the trailing blanks are clipped. The codes stay as typed text here and are not turned
  // into bytes.
  p.CODES[14] = "<27>R<0>  ";
  std::vector<FieldValue> pf = p.fields();
  ASSERT_EQ(pf.size(), 2u);
  EXPECT_EQ(pf[1].kind, FieldValue::Kind::kTextList);
  ASSERT_EQ(pf[1].texts.size(), 15u);
  EXPECT_EQ(pf[1].texts[0], "<27>@");
  EXPECT_EQ(pf[1].texts[1], "");
  EXPECT_EQ(pf[1].texts[14], "<27>R<0>");
}

}  // namespace
}  // namespace kledg
