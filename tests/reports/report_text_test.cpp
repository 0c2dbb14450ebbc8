// The clock, the texts page headers use, the summary record and the report catalogue.

#include "reports/report_text.h"

#include <gtest/gtest.h>

#include <ctime>

#include "reports/catalogue.h"
#include "reports/report_file.h"
#include "reports/report_test_util.h"
#include "store/clock.h"

namespace kledg {
namespace {

using testing::ScopedEnv;

// Pins the results of the clock parser, the header texts, the summary record and the title lookup
// with literal values. Where a test has a table of cases, it loops over them and streams the input
// into most checks, so a failure names its case. The tests share no state of their own, but now()
// reads KLEDG_NOW from the process environment, so that test sets the variable through ScopedEnv,
// which puts the old value back at the end of the scope.
TEST(ClockTest, ReadsTheFixedDateAndRefusesOtherForms) {
  struct Case {
    const char* text;
    bool ok;
    DateTime expected;
  };
  const Case cases[] = {
      {"1994-12-21T10:30", true, {1994, 12, 21, 10, 30}},
      {"2001-01-05T00:00", true, {2001, 1, 5, 0, 0}},
      {"2001-01-05T23:59", true, {2001, 1, 5, 23, 59}},
      {"1994-12-21", false, {}},
      {"1994-12-21 10:30", false, {}},
      {"1994-13-21T10:30", false, {}},
      {"1994-00-21T10:30", false, {}},
      {"1994-12-32T10:30", false, {}},
      {"1994-12-21T24:00", false, {}},
      {"1994-12-21T10:60", false, {}},
      {"19a4-12-21T10:30", false, {}},
      {"1994-12-21T10:300", false, {}},
  };
  for (const Case& c : cases) {
    // The sevens are a marker: a refused text such as "1994-13-21T10:30" must return false and
    // also leave the caller's value untouched.
    DateTime t{7, 7, 7, 7, 7};
    EXPECT_EQ(parse_date_time(c.text, &t), c.ok) << c.text;
    const DateTime expected = c.ok ? c.expected : DateTime{7, 7, 7, 7, 7};
    EXPECT_EQ(t, expected) << c.text;
  }
}

TEST(ClockTest, EnvironmentFixesTheClockAndABadValueFallsBackToTheSystem) {
  {
    ScopedEnv env("KLEDG_NOW", "1994-12-21T10:30");
    EXPECT_EQ(now(), (DateTime{1994, 12, 21, 10, 30}));
  }
  // "soon" is set but cannot be parsed, and the empty optional makes ScopedEnv unset the variable;
  // both must lead to the system clock.
  for (std::optional<std::string> value :
       {std::optional<std::string>("soon"), std::optional<std::string>()}) {
    ScopedEnv env("KLEDG_NOW", value);
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    DateTime n = now();
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 11 mean December 2024. Finer fields
    // are not compared, because the clock is read twice and may move on in between.
    EXPECT_EQ(n.year, local.tm_year + 1900);
    EXPECT_EQ(n.month, local.tm_mon + 1);
  }
}

TEST(ReportTextTest, ReportDate) {
  EXPECT_EQ(report_date({1994, 12, 21, 10, 30}), "DEC 21,1994");
  // The day keeps its leading zero, so the text is 3 + 1 + 2 + 1 + 4 = 11 characters whatever the
  // date.
  EXPECT_EQ(report_date({1995, 1, 5, 0, 0}), "JAN 05,1995");
  EXPECT_EQ(report_date({2024, 2, 29, 0, 0}).size(), 11u);
}

TEST(ReportTextTest, CentredTrimsAndCentres) {
  // Trimming comes first: the 12 characters left in a field of 50 leave 38 blanks, 19 on each
  // side.
  EXPECT_EQ(centred("  Smith Family  ", 50),
            std::string(19, ' ') + "Smith Family" + std::string(19, ' '));
  // An odd remainder puts the extra blank on the right: 3 spare blanks split into 1 and 2.
  EXPECT_EQ(centred("abc", 6), " abc  ");
  EXPECT_EQ(centred("", 4), "    ");
  EXPECT_EQ(centred("abcdefgh", 5), "abcde");
}

TEST(ReportTextTest, PrinterCodesAreJoinedWithoutTheirTrailingBlanks) {
  DR dr;
  testing::set_printer_codes(&dr);
  using P = PrinterCode;
  // The codes follow the order of the list, here F6, F7, F10 and F12. The literals are split after
  // \x1b because E and 0 are hex digits and would be read as part of the escape.
  EXPECT_EQ(printer_codes(dr, {P::kInit, P::kBoldOn, P::k10Cpi, P::k8Lpi}),
            "\x1b@\x1bR\x03\x1b"
            "E\x12\x1b"
            "0");
  EXPECT_EQ(printer_codes(dr, {P::kBoldOff, P::k16Cpi}),
            "\x1b"
            "F\x0f");
  EXPECT_EQ(printer_codes(dr, {P::k6Lpi}),
            "\x1b"
            "2");
  // A code that holds a blank inside keeps it; only trailing blanks go.
  dr.F7 = "A B  ";
  // Asking for the code twice shows that each one is trimmed before joining; trimming the joined
  // text would leave two blanks in the middle.
  EXPECT_EQ(printer_codes(dr, {P::kBoldOn, P::kBoldOn}), "A BA B");
}

TEST(ReportTextTest, FormFeedLineIsThirtyCharacters) {
  DR dr;
  EXPECT_EQ(form_feed_line(dr), "\f" + std::string(29, ' '));
  testing::set_printer_codes(&dr);
  // 1 form feed, 5 code bytes and 24 blanks make 30; the longer code below is cut to 29 characters
  // to keep that length.
  EXPECT_EQ(form_feed_line(dr), "\f\x1b@\x1bR\x03" + std::string(24, ' '));
  dr.F6 = std::string(40, 'x');
  EXPECT_EQ(form_feed_line(dr), "\f" + std::string(29, 'x'));
  EXPECT_TRUE(has_form_feed(form_feed_line(dr)));
  EXPECT_TRUE(has_form_feed("in the \f middle"));
  EXPECT_FALSE(has_form_feed("plain"));
}

TEST(ReportTextTest, ReportNameGivenNamesThenSurname) {
  struct Case {
    const char* stored;
    const char* shown;
  };
  // The part before ^ is the surname. The joining blank depends on the surname's side too:
  // "SMITH^" gets none, while "^John" keeps one at its end.
  const Case cases[] = {
      {"SMITH^John Henry", "John Henry SMITH"},
      {"SMITH^", "SMITH"},
      {"SMITH", "SMITH"},
      {"^John", "John "},
      {"SMITH^  John", "John SMITH"},
      {"?^", "?"},
  };
  for (const Case& c : cases) EXPECT_EQ(report_name(Str<32>(c.stored)), c.shown) << c.stored;
}

TEST(ReportFileTest, SummaryRecordHoldsLinesAndPagesRightAligned) {
  std::string r = summary_record(1234, 25);
  ASSERT_EQ(r.size(), 140u);
  // Each number fills 8 columns, so lines and pages take the first 16 and blanks the other 124.
  EXPECT_EQ(r.substr(0, 16), "    1234      25");
  EXPECT_EQ(r.substr(16), std::string(124, ' '));
  EXPECT_EQ(summary_record(0, 0).substr(0, 16), "       0       0");

  struct Case {
    std::string record;
    int lines;
    int pages;
  };
  // The fields are read independently: "  12ab  " counts as 0 yet the pages after it still give 3,
  // and a record that ends after the first field has 0 pages.
  const Case cases[] = {
      {r, 1234, 25},       {"   12345       1", 12345, 1}, {"", 0, 0}, {"  12ab         3", 0, 3},
      {"      78", 78, 0},
  };
  for (const Case& c : cases) {
    // Starting from -1 proves that a result of 0 was written by the parser.
    int lines = -1;
    int pages = -1;
    parse_summary(c.record, &lines, &pages);
    EXPECT_EQ(lines, c.lines) << c.record;
    EXPECT_EQ(pages, c.pages) << c.record;
  }
}

TEST(CatalogueTest, TitlesFindTheirFiles) {
  struct Case {
    const char* title;
    const char* file;  // nullptr: not in the catalogue
  };
  // Trailing blanks of a title are ignored, but case, leading blanks and extra words make it a
  // different title.
  const Case cases[] = {
      {"PEDIGREE", "pedigree.rpt"},
      {"FAMILY GROUP", "famgs.rpt"},
      {"INDIVIDUAL FORM", "tempsub.rpt"},
      {"RIN REPORT #1", "rinrpt1.rpt"},
      {"RIN REPORT #2   ", "rinrpt2.rpt"},
      {"MRIN REPORT", "mrinrpt.rpt"},
      {"MAIL LABELS", "mailing.rpt"},
      {"pedigree", nullptr},
      {" PEDIGREE", nullptr},
      {"PEDIGREE CHART", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    const ReportKind* kind = find_report(c.title);
    if (c.file == nullptr) {
      EXPECT_EQ(kind, nullptr) << c.title;
    } else {
      // ASSERT ends the test here, before a null kind would be dereferenced below.
      ASSERT_NE(kind, nullptr) << c.title;
      EXPECT_STREQ(kind->file, c.file);
    }
  }
}

}  // namespace
}  // namespace kledg
