#pragma once
// The letters of code page 437, the character set of stored text, and the stand-ins for the
// letters it lacks. One table serves every way text comes in (typed keys, key scripts, GEDCOM
// files), so a letter the code page lacks becomes the same base letter wherever it is met.

#include <cstdint>

namespace kledg {

// The code page 437 letter of a base letter and a combining mark written as one; 0 when the
// code page has no such letter.
uint8_t cp437_composed(char32_t base, char32_t mark);
// The code page 437 stand-in for a character the code page lacks: its base letter (a Latin
// letter's letter without its accent or stroke), a plain quote, dash or blank for their
// typographic forms; 0 when there is none.
uint8_t cp437_stand_in(char32_t c);
// True for the combining marks that follow their letter in Unicode text.
bool is_combining_mark(char32_t c);
// The ASCII letter an accented code page 437 letter is written with (0x90 É gives 'E', 0x84 ä
// gives 'a', 0x92 Æ gives 'A'); 0 for every code that is not such a letter.
uint8_t cp437_base_letter(uint8_t code);

}  // namespace kledg
