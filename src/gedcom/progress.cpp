/*
 * Fills digits from the right over a string of zeros; 100000 or -1 comes back unpadded.
 */
#include "gedcom/progress.h"

namespace kledg {

std::string five_digits(int number) {
  if (number < 0 || number > 99999) return std::to_string(number);
  std::string out(5, '0');
  for (int i = 4; i >= 0 && number > 0; --i, number /= 10)
    out[i] = static_cast<char>('0' + number % 10);
  return out;
}

}  // namespace kledg
