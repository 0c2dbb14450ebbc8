#pragma once
// The texts that every report layout uses: the report date, the centred report title, the
// printer setup codes and the form-feed line, and names as reports print them.

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/app.h"
#include "store/clock.h"
#include "store/records.h"

namespace kledg {

// The character that ends a page in a report file.
inline constexpr char kFormFeed = '\f';
// Width of the form-feed line and of the eject string sent to the printer.
inline constexpr int kFormFeedWidth = 30;

// True when the line holds the form-feed character anywhere: it ends a page.
bool has_form_feed(std::string_view line);

// A date as page headers show it, 11 characters: "DEC 21,1994"; a one-digit day has a
// leading zero ("JAN 05,1995").
std::string report_date(const DateTime& t);

// The text without leading and trailing blanks, centred in width characters (a spare blank
// goes to the right); cut to width when longer.
std::string centred(std::string_view text, int width);

// The prepared printer codes of the configuration record (its fields 6 to 12).
enum class PrinterCode { kInit, kBoldOn, kBoldOff, k16Cpi, k10Cpi, k6Lpi, k8Lpi };
// The codes one after the other, each without its trailing blanks, as a printer setup field
// holds them: printer_codes(dr, {PrinterCode::kInit, PrinterCode::kBoldOn}).
std::string printer_codes(const DR& dr, std::initializer_list<PrinterCode> codes);
// The line that ends every page: the form-feed character followed by the initialisation
// code, cut or blank-padded to 30 characters.
std::string form_feed_line(const DR& dr);

// A name as reports print it: the given names, a blank and the surname, each without
// trailing blanks, leading blanks removed.
std::string report_name(const Str<32>& name);

// What the page headers of a report show, read once when the report is created.
struct ReportBasics {
  DR dr;                  // the configuration record
  std::string title;      // the user's report title (USR:RTITLE) centred in 50 characters
  std::string date;       // today's date, as report_date gives it
  std::string form_feed;  // form_feed_line(dr)
};
// Reads the configuration, the user record and the clock.
ReportBasics report_basics(App& app);

}  // namespace kledg
