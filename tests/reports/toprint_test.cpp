// Printing a report file: the bytes a destination receives, the stop key with its page eject,
// and the destinations that cannot be used.

#include "reports/toprint.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "reports/report_line.h"
#include "reports/report_test_util.h"
#include "reports/report_text.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/session.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::ScopedEnv;
using testing::Session;
using testing::TempDir;

// Runs TOPRINT on small report files and compares the exact bytes that reach its destination,
// along with the message left on the screen. Each test writes its report, points the port's
// environment variable at a file or a command, and then prints with a key script. The variable
// must be set before printing, because the whole run takes place inside the print helper. The
// returned session keeps the final screen and the unread keys for the checks that follow.
constexpr const char* kTitle = "MRIN REPORT";  // mrinrpt.rpt
// The same five bytes that set_printer_codes puts in F6, so expected output can be built from
// them; the two must change together.
const std::string kInit = "\x1b@\x1bR\x03";

std::string blanks(size_t n) {
  return std::string(n, ' ');
}

class ToPrintTest : public ::testing::Test {
 protected:
  // Saves an empty data set, which is enough for a Session to open; the report alone supplies what
  // is printed.
  void SetUp() override { testing::DiskDataSet(dir_.path()).save(); }
  void write(const std::vector<std::string>& lines) {
    ASSERT_OK(testing::write_report(dir_.path(), "mrinrpt.rpt", lines));
  }
  // Prints on a key script with the configured printer codes and port.
  std::unique_ptr<Session> print(const std::string& keys, const std::string& port = "LPT1") {
    return print_with(keys, port, true);
  }
  // Prints with "Text Only" (no printer codes) chosen.
  std::unique_ptr<Session> print_text(const std::string& keys) {
    return print_with(keys, "LPT1", false);
  }
  // Sets codes and port in the session's own configuration, after it has loaded and before TOPRINT
  // reads it. set_printer_codes leaves F3 alone, so the port can be set after it. With codes
  // false, F6 to F12 stay as loaded.
  std::unique_ptr<Session> print_with(const std::string& keys, const std::string& port,
                                      bool codes) {
    auto s = std::make_unique<Session>(dir_.path(), keys);
    if (codes) testing::set_printer_codes(&s->app->config.dr);
    s->app->config.dr.F3 = port;
    TOPRINT(*s->app, kTitle);
    return s;
  }
  std::string out() const { return dir_.path() + "printer.out"; }

  TempDir dir_;
};

TEST_F(ToPrintTest, LinesGoOutAsStoredWithThe80And132ColumnRules) {
  DR dr;
  testing::set_printer_codes(&dr);
  // Column 9 leaves eight blanks before the code. The five code bytes count towards the 80, so 80
  // - 8 - 5 = 67 blanks follow it in the expected output.
  const std::string setup =
      ReportLine().codes(9, printer_codes(dr, {PrinterCode::kInit}), 80).str();
  write({setup, "short", std::string(80, 'a'), std::string(81, 'b'), std::string(140, 'c'), "",
         form_feed_line(dr)});
  // The destination already holds text, so a run that truncated the file instead of appending
  // would fail the comparison.
  testing::write_file(out(), "EARLIER\n");
  ScopedEnv port("KLEDG_LPT1", out());
  auto s = print("");
  // At the end it says where the report went.
  EXPECT_EQ(s->term->waits(), 1);
  EXPECT_NE(s->screen().find("Printed 7 lines to " + out()), std::string::npos) << s->screen();
  const std::string expected =
      "EARLIER\n"                                                   // a file is appended to
      + blanks(8) + kInit + blanks(80 - 8 - kInit.size()) + "\r\n"  // codes before any text
      + "short" + blanks(75) + "\r\n"                               //
      + std::string(80, 'a') + "\r\n"                               // exactly 80: narrow
      + std::string(81, 'b') + blanks(51) + "\r\n"                  // 81: wide
      + std::string(132, 'c') + "\r\n"                              // 133-140 are lost
      + blanks(80) + "\r\n"                                         //
      + "\f" + kInit + blanks(30 - 1 - kInit.size()) + "\r";  // page end: carriage return only
  EXPECT_EQ(testing::read_file(out()), expected);
}

// The stop key is seen after the first line has gone out, so "second" and "third" are not sent.
// The eject is a 30-character line: form feed, five code bytes, 24 blanks, then a carriage return.
TEST_F(ToPrintTest, StopEjectsThePageWithTheInitialisationCode) {
  write({"first", "second", "third"});
  ScopedEnv port("KLEDG_LPT1", out());
  auto s = print("{!S}");
  EXPECT_EQ(testing::read_file(out()),
            "first" + blanks(75) + "\r\n" + "\f" + kInit + blanks(30 - 1 - kInit.size()) + "\r");
  EXPECT_EQ(s->keys_left(), 0u);
}

// The eject repeats the last page-end line sent, here "\fXY", rather than one built from the
// initialisation code, although that code is configured. XY stands for whatever follows the form
// feed in the report.
TEST_F(ToPrintTest, StopAfterAPageEndSendsThatPageEndAgain) {
  write({"\fXY", "next page"});
  ScopedEnv port("KLEDG_LPT1", out());
  auto s = print("{!s}");
  const std::string eject = "\fXY" + blanks(27) + "\r";
  EXPECT_EQ(testing::read_file(out()), eject + eject);
}

TEST_F(ToPrintTest, OtherKeysDoNotStopPrinting) {
  write({"one", "two"});
  ScopedEnv port("KLEDG_LPT1", out());
  auto s = print("{!x}");
  EXPECT_EQ(testing::read_file(out()), "one" + blanks(77) + "\r\ntwo" + blanks(77) + "\r\n");
}

TEST_F(ToPrintTest, PortsChooseTheirVariableOrTheirFileInTheDataDirectory) {
  write({"x"});
  const std::string line = "x" + blanks(79) + "\r\n";
  {
    ScopedEnv port("KLEDG_LPT1", std::nullopt);
    print("");
    EXPECT_EQ(testing::read_file(dir_.path() + "LPT1.PRN"), line);
  }
  {
    ScopedEnv port("KLEDG_COM2", out());
    print("", "COM2");
    EXPECT_EQ(testing::read_file(out()), line);
  }
  {
    ScopedEnv port("KLEDG_LPT3", std::nullopt);
    print("", "LPT3");
    EXPECT_EQ(testing::read_file(dir_.path() + "LPT3.PRN"), line);
  }
  {
    // A port the configuration cannot hold is taken as LPT1.
    ScopedEnv port("KLEDG_LPT1", std::nullopt);
    print("", "PRN");
    // LPT1.PRN still holds the line from the first block, so finding it twice shows that PRN fell
    // back to LPT1 and appended.
    EXPECT_EQ(testing::read_file(dir_.path() + "LPT1.PRN"), line + line);
  }
}

TEST_F(ToPrintTest, CommandDestinationReadsTheReport) {
  write({"piped", std::string(100, 'p')});
  // A leading bar makes the rest a shell command that reads the report on its standard input. The
  // single quotes keep the path in one piece. The file is read straight after printing, so TOPRINT
  // must have waited for the command to end.
  ScopedEnv port("KLEDG_LPT1", "|cat > '" + out() + "'");
  auto s = print("");
  EXPECT_NE(s->screen().find("Printed 2 lines to |cat > '" + out() + "'"), std::string::npos)
      << s->screen();
  EXPECT_EQ(testing::read_file(out()),
            "piped" + blanks(75) + "\r\n" + std::string(100, 'p') + blanks(32) + "\r\n");
}

// Without printer codes a file or a command is sent UTF-8 text: no trailing blanks, line feeds,
// a form feed at each page end, box characters and accented letters as Unicode.
TEST_F(ToPrintTest, TextOnlyPrinterGetsUtf8TextOnAFileOrACommand) {
  DR dr;  // no codes: the form-feed line is the form feed alone
  // The literal is split before "e" because e is a hex digit and would otherwise be taken into the
  // \x82 escape.
  write(
      {"\xC9\xCD\xBB Ren\x82"
       "e",
       "plain  ", "", form_feed_line(dr), "next"});
  // The page end adds no line feed of its own: "next" follows the form feed directly. The empty
  // record still gives a line feed, and all five records count in the closing message.
  const std::string expected =
      "\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97 Ren\xC3\xA9"
      "e\nplain\n\n\fnext\n";
  {
    ScopedEnv port("KLEDG_LPT1", std::nullopt);
    auto s = print_text("");
    EXPECT_EQ(testing::read_file(dir_.path() + "LPT1.PRN"), expected);
    EXPECT_NE(s->screen().find("Printed 5 lines to " + dir_.path() + "LPT1.PRN"), std::string::npos)
        << s->screen();
  }
  {
    ScopedEnv port("KLEDG_LPT1", "|cat > '" + out() + "'");
    print_text("");
    EXPECT_EQ(testing::read_file(out()), expected);
  }
}

// Without codes the eject is a bare form feed, with no padding and no carriage return.
TEST_F(ToPrintTest, TextOnlyStopEndsThePageWithAFormFeed) {
  write({"first", "second"});
  ScopedEnv port("KLEDG_LPT1", out());
  print_text("{!S}");
  EXPECT_EQ(testing::read_file(out()), "first\n\f");
}

TEST_F(ToPrintTest, CommandThatFailsIsReported) {
  write({"a"});
  // cat reads all the input first, so writing succeeds and the exit status is the only sign of
  // failure.
  ScopedEnv port("KLEDG_LPT1", "|cat > /dev/null; exit 3");
  auto s = print("{Enter}");
  EXPECT_NE(s->screen().find("Cannot print to LPT1 (|cat > /dev/null; exit 3): exit status 3"),
            std::string::npos)
      << s->screen();
}

TEST_F(ToPrintTest, DestinationThatCannotBeOpenedIsNamedInAMessage) {
  write({"a"});
  ScopedEnv port("KLEDG_LPT1", "/nonexistent-kledg/p");
  auto s = print("{Enter}");
  testing::expect_golden("reports/print_cannot_open.txt", s->screen());
  EXPECT_NE(
      s->screen().find("Cannot print to LPT1 (/nonexistent-kledg/p): No such file or directory"),
      std::string::npos);
  // No key left means the message waited for Enter and took it.
  EXPECT_EQ(s->keys_left(), 0u);
}

TEST_F(ToPrintTest, WriteFailureIsNamedInAMessage) {
  // This device opens normally and fails on writing, which separates this case from a destination
  // that cannot be opened. Systems without it skip the test.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  write({"a", "b"});
  ScopedEnv port("KLEDG_LPT1", "/dev/full");
  auto s = print("{Enter}");
  EXPECT_NE(s->screen().find("Cannot print to LPT1 (/dev/full): No space left on device"),
            std::string::npos)
      << s->screen();
}

TEST_F(ToPrintTest, LongDestinationKeepsTheErrorInTheMessage) {
  write({"a"});
  // The path is 111 characters long. The check wants its end and the error text after it, so any
  // shortening has to come out of the earlier part.
  const std::string far = "/nonexistent-kledg-dir/" + std::string(80, 'd') + "/printer";
  ScopedEnv port("KLEDG_LPT1", far);
  auto s = print("{Enter}");
  EXPECT_NE(s->screen().find("dddd/printer): No such file or directory"), std::string::npos)
      << s->screen();
}

TEST_F(ToPrintTest, MissingReportIsToldAndNothingIsSent) {
  ScopedEnv port("KLEDG_LPT1", out());
  auto s = print("{Enter}");
  EXPECT_NE(s->screen().find("NO REPORT AVAILABLE TO VIEW!"), std::string::npos) << s->screen();
  // The report has to be found before the destination is opened, or an empty output file would be
  // left behind.
  EXPECT_FALSE(std::filesystem::exists(out()));
  EXPECT_EQ(s->keys_left(), 0u);
}

TEST_F(ToPrintTest, EmptyReportDoesNotOpenTheDestination) {
  // Unlike a missing report, this file exists and has a summary record, but it counts no lines.
  write({});
  ScopedEnv port("KLEDG_LPT1", out());
  print("");
  EXPECT_FALSE(std::filesystem::exists(out()));
}

}  // namespace
}  // namespace kledg
