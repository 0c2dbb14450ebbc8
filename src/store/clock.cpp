/*
 * Supplies the local time to the minute, or a fixed one taken from the environment. now() tries
 * the variable first and falls back to the system clock when the text fails parse_date_time() in
 * shape or in range.
 */
#include "store/clock.h"

#include <cstdlib>
#include <ctime>

namespace kledg {

namespace {

// The number in text[from, from + len) when it is all digits; -1 otherwise.
int digits(std::string_view text, size_t from, size_t len) {
  int value = 0;
  for (size_t i = from; i < from + len; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

DateTime system_now() {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min};
}

}  // namespace

bool parse_date_time(std::string_view text, DateTime* out) {
  // The length is tested first, so the positions read here and by digits() all lie inside the
  // text.
  if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':') {
    return false;
  }
  DateTime t{digits(text, 0, 4), digits(text, 5, 2), digits(text, 8, 2), digits(text, 11, 2),
             digits(text, 14, 2)};
  // A field with a non-digit arrives as -1 and fails its lower bound here.
  if (t.year < 0 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour < 0 ||
      t.hour > 23 || t.minute < 0 || t.minute > 59) {
    return false;
  }
  *out = t;
  return true;
}

DateTime now() {
  DateTime fixed;
  const char* env = std::getenv("KLEDG_NOW");
  if (env != nullptr && parse_date_time(env, &fixed)) return fixed;
  return system_now();
}

}  // namespace kledg
