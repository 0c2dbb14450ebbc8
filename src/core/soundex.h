#pragma once
// Soundex: a surname as its first letter and three digits for the consonants that follow, so
// names that sound alike share a code (SMITH, SMYTHE and SCHMIDT are all S530).

#include <string>
#include <string_view>

namespace kledg {

// The four-character code; "" when the name has no ASCII letter. Letters outside A-Z (accented
// code page 437 letters included) are skipped.
std::string soundex(std::string_view name);

}  // namespace kledg
