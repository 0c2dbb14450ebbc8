/*
 * Formats the small texts that report layouts share, mostly to fixed widths so that columns stay
 * in place. report_basics() gathers those for the page headers into one struct.
 */
#include "reports/report_text.h"

#include <array>

#include "store/text.h"

namespace kledg {

namespace {

constexpr std::array<const char*, 12> kMonths = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                 "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

std::string two_digits(int n) {
  // The second % 10 keeps the tens to a single digit: 5 gives "05" and 123 gives "23".
  return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10);
}

std::string trim_blanks(std::string_view s) {
  size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::string();
  return std::string(rtrim_blanks(s.substr(first)));
}

const Str<40>& code_field(const DR& dr, PrinterCode code) {
  switch (code) {
    case PrinterCode::kInit:
      return dr.F6;
    case PrinterCode::kBoldOn:
      return dr.F7;
    case PrinterCode::kBoldOff:
      return dr.F8;
    case PrinterCode::k16Cpi:
      return dr.F9;
    case PrinterCode::k10Cpi:
      return dr.F10;
    case PrinterCode::k6Lpi:
      return dr.F11;
    case PrinterCode::k8Lpi:
      // Leaves the switch for the return below it, so the function has a result on every path.
      break;
  }
  return dr.F12;
}

}  // namespace

bool has_form_feed(std::string_view line) {
  return line.find(kFormFeed) != std::string_view::npos;
}

std::string report_date(const DateTime& t) {
  std::string month = t.month >= 1 && t.month <= 12 ? kMonths[t.month - 1] : "???";
  std::string year = std::to_string(t.year);
  if (year.size() < 4) year.insert(0, 4 - year.size(), '0');
  // Exactly four year digits are used, so 95 prints as "0095" and 12024 as "2024".
  return month + " " + two_digits(t.day) + "," + year.substr(year.size() - 4);
}

std::string centred(std::string_view text, int width) {
  std::string t = trim_blanks(text);
  if (static_cast<int>(t.size()) >= width) return t.substr(0, static_cast<size_t>(width));
  // The text is shorter than width here, so the subtraction cannot wrap. Nine characters in 50 get
  // 20 blanks on the left and 21 on the right.
  size_t left = (static_cast<size_t>(width) - t.size()) / 2;
  std::string out(left, ' ');
  out += t;
  out.resize(static_cast<size_t>(width), ' ');
  return out;
}

std::string printer_codes(const DR& dr, std::initializer_list<PrinterCode> codes) {
  std::string out;
  for (PrinterCode c : codes) out += code_field(dr, c).clip();
  return out;
}

std::string form_feed_line(const DR& dr) {
  std::string line = std::string(1, kFormFeed) + dr.F6.clip();
  // One place goes to the form feed, so at most 29 characters of the code fit.
  line.resize(kFormFeedWidth, ' ');
  return line;
}

std::string report_name(const Str<32>& name) {
  std::string s = given_of(name) + " " + surname_of(name);
  // When the given names are empty the joining blank comes first, and it is removed here.
  size_t first = s.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : s.substr(first);
}

ReportBasics report_basics(App& app) {
  ReportBasics b;
  b.dr = app.config.dr;
  USR usr = app.data->usr.at(1);
  b.title = centred(usr.RTITLE.view(), 50);
  b.date = report_date(now());
  // Reads b.dr, so the configuration has to be copied before this.
  b.form_feed = form_feed_line(b.dr);
  return b;
}

}  // namespace kledg
