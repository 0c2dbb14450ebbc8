#pragma once
// Today's date and time, from one clock. The environment variable KLEDG_NOW=YYYY-MM-DDTHH:MM
// fixes it, so reports written in tests are the same on every run.

#include <string_view>

namespace kledg {

struct DateTime {
  int year = 0;
  int month = 0;  // 1-12
  int day = 0;    // 1-31
  int hour = 0;
  int minute = 0;
  bool operator==(const DateTime&) const = default;
};

// KLEDG_NOW when it is set and well formed, otherwise the system clock in local time.
DateTime now();

// Reads YYYY-MM-DDTHH:MM; false when the text has another form or a field is out of range.
bool parse_date_time(std::string_view text, DateTime* out);

}  // namespace kledg
