// Report lines as plain text: trailing blanks, the printer's prepared codes and other control
// characters are taken out, so a line that held only blanks and a code is an empty line.

#include "reports/report_plain.h"

#include <gtest/gtest.h>

#include <string>

namespace kledg {
namespace {

TEST(ReportPlainTest, BlanksAndPrinterCodesLeaveWhatCanBeRead) {
  DR dr;
  dr.F6 =
      "\x1b"
      "E";  // bold on
  dr.F7 =
      "\x1b"
      "F";  // bold off
  struct Case {
    const char* what;
    std::string line;
    std::string text;
  } cases[] = {
      {"blanks, then a printer code",
       std::string(30, ' ') +
           "\x1b"
           "E" +
           std::string(20, ' '),
       "\n"},
      {"a printer code, then blanks",
       "\x1b"
       "F" +
           std::string(40, ' '),
       "\n"},
      {"words in bold",
       "  \x1b"
       "ESMITH\x1b"
       "F, John   ",
       "  SMITH, John\n"},
      {"a stray control character", "Ann\x07 Lee  ", "Ann Lee\n"},
      {"a page end", "\f", "\f"},
      {"nothing", "", "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(plain_text_line(c.line, dr, true), c.text);
  }
  EXPECT_TRUE(printer_sends_codes(dr));
  EXPECT_FALSE(printer_sends_codes(DR()));
}

}  // namespace
}  // namespace kledg
