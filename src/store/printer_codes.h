#pragma once
// The notation for printer control codes typed in the printer setup: text outside angle
// brackets stands for itself; inside "<" ... ">" a list of decimal codes separated by ","
// gives the characters with those codes ("<27>E" is ESC E).

#include <string>
#include <string_view>

namespace kledg {

// Converts typed control text into the control characters. A code above 255 cannot be a
// character: it produces nothing and *bad_code (when given) is set, so the caller can warn
// instead of sending a wrong byte to the printer. An empty code ("<>") is code 0.
std::string FIXCTRL(std::string_view typed, bool* bad_code = nullptr);

}  // namespace kledg
