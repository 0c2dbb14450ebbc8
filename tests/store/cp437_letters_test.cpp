// The accented letters of code page 437: each is made from its base letter and mark, and reads
// back as its base letter (for keys and sorting), the table's last one, y with diaeresis, too.

#include "store/cp437_letters.h"

#include <gtest/gtest.h>

namespace kledg {
namespace {

TEST(Cp437LettersTest, EveryComposedLetterMapsBackToItsBaseLetter) {
  constexpr char32_t kGrave = 0x0300, kAcute = 0x0301, kCircumflex = 0x0302, kTilde = 0x0303,
                     kDiaeresis = 0x0308, kRing = 0x030A, kCedilla = 0x0327;
  struct Letter {
    uint8_t code;
    char base;
    char32_t mark;
  } letters[] = {
      {0x8E, 'A', kDiaeresis},  {0x8F, 'A', kRing},       {0x80, 'C', kCedilla},
      {0x90, 'E', kAcute},      {0xA5, 'N', kTilde},      {0x99, 'O', kDiaeresis},
      {0x9A, 'U', kDiaeresis},  {0x85, 'a', kGrave},      {0xA0, 'a', kAcute},
      {0x83, 'a', kCircumflex}, {0x84, 'a', kDiaeresis},  {0x86, 'a', kRing},
      {0x87, 'c', kCedilla},    {0x8A, 'e', kGrave},      {0x82, 'e', kAcute},
      {0x88, 'e', kCircumflex}, {0x89, 'e', kDiaeresis},  {0x8D, 'i', kGrave},
      {0xA1, 'i', kAcute},      {0x8C, 'i', kCircumflex}, {0x8B, 'i', kDiaeresis},
      {0xA4, 'n', kTilde},      {0x95, 'o', kGrave},      {0xA2, 'o', kAcute},
      {0x93, 'o', kCircumflex}, {0x94, 'o', kDiaeresis},  {0x97, 'u', kGrave},
      {0xA3, 'u', kAcute},      {0x96, 'u', kCircumflex}, {0x81, 'u', kDiaeresis},
      {0x98, 'y', kDiaeresis},
  };
  for (const Letter& l : letters) {
    SCOPED_TRACE(static_cast<int>(l.code));
    EXPECT_EQ(cp437_composed(static_cast<unsigned char>(l.base), l.mark), l.code);
    EXPECT_EQ(cp437_base_letter(l.code), static_cast<uint8_t>(l.base));
  }
  // The ligatures sort with their first letter; codes that are no letter have no base.
  EXPECT_EQ(cp437_base_letter(0x91), 'a');
  EXPECT_EQ(cp437_base_letter(0x92), 'A');
  for (uint8_t code : {0x41, 0x7A, 0x9B, 0xB3, 0xDB, 0xFF}) EXPECT_EQ(cp437_base_letter(code), 0);
}

}  // namespace
}  // namespace kledg
