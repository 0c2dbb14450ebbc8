// The ANSEL table: generated from the project's ansel.tsv (byte, Unicode code point, spacing or
// combining, name), one entry per defined byte. tests/gedcom/ansel_test.cpp compares it with
// that file, so the two cannot drift apart.

#include <array>

#include "gedcom/ansel.h"

namespace kledg {

namespace {

constexpr std::array<AnselChar, 70> kAnsel = {{
    {0xA1, 0x0141, false},  // LATIN CAPITAL LETTER L WITH STROKE
    {0xA2, 0x00D8, false},  // LATIN CAPITAL LETTER O WITH STROKE
    {0xA3, 0x0110, false},  // LATIN CAPITAL LETTER D WITH STROKE
    {0xA4, 0x00DE, false},  // LATIN CAPITAL LETTER THORN
    {0xA5, 0x00C6, false},  // LATIN CAPITAL LETTER AE
    {0xA6, 0x0152, false},  // LATIN CAPITAL LIGATURE OE
    {0xA7, 0x02B9, false},  // MODIFIER LETTER PRIME (soft sign)
    {0xA8, 0x00B7, false},  // MIDDLE DOT
    {0xA9, 0x266D, false},  // MUSIC FLAT SIGN
    {0xAA, 0x00AE, false},  // REGISTERED SIGN
    {0xAB, 0x00B1, false},  // PLUS-MINUS SIGN
    {0xAC, 0x01A0, false},  // LATIN CAPITAL LETTER O WITH HORN
    {0xAD, 0x01AF, false},  // LATIN CAPITAL LETTER U WITH HORN
    {0xAE, 0x02BC, false},  // MODIFIER LETTER APOSTROPHE (alif)
    {0xB0, 0x02BB, false},  // MODIFIER LETTER TURNED COMMA (ayn)
    {0xB1, 0x0142, false},  // LATIN SMALL LETTER L WITH STROKE
    {0xB2, 0x00F8, false},  // LATIN SMALL LETTER O WITH STROKE
    {0xB3, 0x0111, false},  // LATIN SMALL LETTER D WITH STROKE
    {0xB4, 0x00FE, false},  // LATIN SMALL LETTER THORN
    {0xB5, 0x00E6, false},  // LATIN SMALL LETTER AE
    {0xB6, 0x0153, false},  // LATIN SMALL LIGATURE OE
    {0xB7, 0x02BA, false},  // MODIFIER LETTER DOUBLE PRIME (hard sign)
    {0xB8, 0x0131, false},  // LATIN SMALL LETTER DOTLESS I
    {0xB9, 0x00A3, false},  // POUND SIGN
    {0xBA, 0x00F0, false},  // LATIN SMALL LETTER ETH
    {0xBC, 0x01A1, false},  // LATIN SMALL LETTER O WITH HORN
    {0xBD, 0x01B0, false},  // LATIN SMALL LETTER U WITH HORN
    {0xBE, 0x25A1, false},  // WHITE SQUARE (GEDCOM addition: empty box)
    {0xBF, 0x25A0, false},  // BLACK SQUARE (GEDCOM addition: black box)
    {0xC0, 0x00B0, false},  // DEGREE SIGN
    {0xC1, 0x2113, false},  // SCRIPT SMALL L
    {0xC2, 0x2117, false},  // SOUND RECORDING COPYRIGHT
    {0xC3, 0x00A9, false},  // COPYRIGHT SIGN
    {0xC4, 0x266F, false},  // MUSIC SHARP SIGN
    {0xC5, 0x00BF, false},  // INVERTED QUESTION MARK
    {0xC6, 0x00A1, false},  // INVERTED EXCLAMATION MARK
    {0xC7, 0x00DF, false},  // LATIN SMALL LETTER SHARP S (later MARC-8 addition)
    {0xC8, 0x20AC, false},  // EURO SIGN (later MARC-8 addition)
    {0xCD, 0x0065, false},  // LATIN SMALL LETTER E (GEDCOM addition: midline e)
    {0xCE, 0x006F, false},  // LATIN SMALL LETTER O (GEDCOM addition: midline o)
    {0xCF, 0x00DF, false},  // LATIN SMALL LETTER SHARP S (GEDCOM addition)
    {0xE0, 0x0309, true},   // COMBINING HOOK ABOVE
    {0xE1, 0x0300, true},   // COMBINING GRAVE ACCENT
    {0xE2, 0x0301, true},   // COMBINING ACUTE ACCENT
    {0xE3, 0x0302, true},   // COMBINING CIRCUMFLEX ACCENT
    {0xE4, 0x0303, true},   // COMBINING TILDE
    {0xE5, 0x0304, true},   // COMBINING MACRON
    {0xE6, 0x0306, true},   // COMBINING BREVE
    {0xE7, 0x0307, true},   // COMBINING DOT ABOVE
    {0xE8, 0x0308, true},   // COMBINING DIAERESIS
    {0xE9, 0x030C, true},   // COMBINING CARON
    {0xEA, 0x030A, true},   // COMBINING RING ABOVE
    {0xEB, 0xFE20, true},   // COMBINING LIGATURE LEFT HALF (with EC over two letters: one U+0361)
    {0xEC, 0xFE21, true},   // COMBINING LIGATURE RIGHT HALF
    {0xED, 0x0315, true},   // COMBINING COMMA ABOVE RIGHT
    {0xEE, 0x030B, true},   // COMBINING DOUBLE ACUTE ACCENT
    {0xEF, 0x0310, true},   // COMBINING CANDRABINDU
    {0xF0, 0x0327, true},   // COMBINING CEDILLA
    {0xF1, 0x0328, true},   // COMBINING OGONEK (right hook)
    {0xF2, 0x0323, true},   // COMBINING DOT BELOW
    {0xF3, 0x0324, true},   // COMBINING DIAERESIS BELOW
    {0xF4, 0x0325, true},   // COMBINING RING BELOW
    {0xF5, 0x0333, true},   // COMBINING DOUBLE LOW LINE
    {0xF6, 0x0332, true},   // COMBINING LOW LINE
    {0xF7, 0x0326, true},   // COMBINING COMMA BELOW (left hook)
    {0xF8, 0x031C, true},   // COMBINING LEFT HALF RING BELOW (right cedilla)
    {0xF9, 0x032E, true},   // COMBINING BREVE BELOW
    {0xFA, 0xFE22,
     true},  // COMBINING DOUBLE TILDE LEFT HALF (with FB over two letters: one U+0360)
    {0xFB, 0xFE23, true},  // COMBINING DOUBLE TILDE RIGHT HALF
    {0xFE, 0x0313, true},  // COMBINING COMMA ABOVE
}};

}  // namespace

std::span<const AnselChar> ansel_table() {
  return kAnsel;
}

}  // namespace kledg
