// Creating a report file: the progress window, the stop key, and the rule that a report file is
// replaced only by a complete new one.

#include "reports/report_run.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <utime.h>

#include <filesystem>
#include <string>
#include <vector>

#include "reports/catalogue.h"
#include "reports/page_model.h"
#include "reports/report_test_util.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/session.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::ScopedEnv;
using testing::Session;
using testing::TempDir;
using V = std::vector<std::string>;

// A report of n numbered lines on pages of a one-line header, 10 body lines and a footer of the
// page number and the form-feed line, written the way report procedures write theirs. Returns
// the number of lines the loop produced.
int run_report(App& app, int n) {
  ReportRun run(app, kStatisticsTitle);
  const ReportBasics& b = run.basics();
  PageModel pages(run.output(), {10, [&](int) { return V{"HEADER " + b.date}; },
                                 [&](int page) {
                                   return V{"Page " + std::to_string(page), b.form_feed};
                                 }});
  int produced = 0;
  for (int i = 1; i <= n; ++i) {
    if (run.stopped()) break;
    run.progress("Line " + std::to_string(i));
    pages.detail("line " + std::to_string(i));
    ++produced;
  }
  pages.finish();
  run.complete();
  return produced;
}

class ReportRunTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::DiskDataSet(dir_.path()).save(); }
  std::string report() const { return dir_.path() + "statist.rpt"; }
  std::string temp() const { return dir_.path() + "temp$$.tmp"; }
  // Creates the report once, completely, and returns its bytes.
  std::string earlier_report(int lines) {
    Session s(dir_.path(), "{Enter}");
    run_report(*s.app, lines);
    return testing::read_file(report());
  }

  TempDir dir_;
  ScopedEnv now_{"KLEDG_NOW", testing::kTestNow};
};

TEST_F(ReportRunTest, CompleteRunWritesTheReportFileAndDeletesTheTemporaryFile) {
  Session s(dir_.path(), "{Enter}");
  EXPECT_EQ(run_report(*s.app, 25), 25);
  EXPECT_EQ(s.keys_left(), 0u);
  testing::expect_golden("reports/progress_finished.txt", s.screen());
  EXPECT_EQ(s.app->report_file, report());
  EXPECT_FALSE(std::filesystem::exists(temp()));
  EXPECT_FALSE(std::filesystem::exists(report() + ".new"));

  // 3 pages of 1 header, 10 body and 2 footer lines; the last page filled with blanks.
  std::string bytes = testing::read_file(report());
  ASSERT_EQ(bytes.size(), 40u * 141u);
  auto record = [&](int n) { return bytes.substr((n - 1) * 141, 141); };
  auto padded = [](std::string text) {
    text.resize(140, ' ');
    return text + "\n";
  };
  EXPECT_EQ(record(1), padded("      39       3"));
  EXPECT_EQ(record(2), padded("HEADER DEC 21,1994"));
  EXPECT_EQ(record(3), padded("line 1"));
  EXPECT_EQ(record(13), padded("Page 1"));
  EXPECT_EQ(record(14), padded("\f"));
  EXPECT_EQ(record(33), padded("line 25"));
  EXPECT_EQ(record(34), padded(""));
  EXPECT_EQ(record(39), padded("Page 3"));
  EXPECT_EQ(record(40), padded("\f"));
}

TEST_F(ReportRunTest, StopLeavesTheEarlierReportExactlyAsItWas) {
  const std::string before = earlier_report(25);
  const auto stamp = std::filesystem::last_write_time(report());
  Session s(dir_.path(), "{!S}{Enter}");
  EXPECT_EQ(run_report(*s.app, 50), 0);
  testing::expect_golden("reports/progress_interrupted.txt", s.screen());
  EXPECT_EQ(testing::read_file(report()), before);
  EXPECT_EQ(std::filesystem::last_write_time(report()), stamp);
  // The temporary file is kept after a stop.
  EXPECT_TRUE(std::filesystem::exists(temp()));
  EXPECT_EQ(s.keys_left(), 0u);
}

TEST_F(ReportRunTest, LowerCaseSStopsAndOtherKeysAreDiscarded) {
  const std::string before = earlier_report(5);
  Session s(dir_.path(), "{!x}{!y}{!s}{Enter}");
  EXPECT_EQ(run_report(*s.app, 50), 2);
  EXPECT_EQ(testing::read_file(report()), before);
  EXPECT_NE(s.screen().find("Printing Interupted!"), std::string::npos);
}

TEST_F(ReportRunTest, KeysTypedDuringTheRunDoNotAnswerTheClosingMessage) {
  Session s(dir_.path(), "{!x}{!y}{Enter}{Esc}");
  run_report(*s.app, 1);
  // x is discarded by the loop's key test, y before the closing wait; Enter answers it.
  EXPECT_EQ(s.keys_left(), 1u);
}

// While the object lives, files grow no larger than limit bytes: writing beyond it fails as a
// full disk does.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limit) {
    getrlimit(RLIMIT_FSIZE, &old_);
    old_handler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit lower = old_;
    lower.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &lower);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, old_handler_);
  }

 private:
  rlimit old_{};
  sighandler_t old_handler_;
};

TEST_F(ReportRunTest, DiskFullWhileWritingTheReportKeepsTheEarlierOne) {
  const std::string before = earlier_report(3);
  Session s(dir_.path(), "{Enter}");
  {
    // The report's 40 records do not fit.
    FileSizeLimit limit(39 * 141 + 70);
    run_report(*s.app, 25);
  }
  EXPECT_NE(s.screen().find("Cannot write statist.rpt: File too large"), std::string::npos)
      << s.screen();
  EXPECT_EQ(testing::read_file(report()), before);
  EXPECT_FALSE(std::filesystem::exists(report() + ".new"));
  EXPECT_EQ(s.keys_left(), 0u);
}

TEST_F(ReportRunTest, ReportFileThatCannotBeCreatedIsNamedInAMessage) {
  const std::string before = earlier_report(3);
  std::filesystem::create_directory(report() + ".new");
  Session s(dir_.path(), "{Enter}");
  run_report(*s.app, 25);
  EXPECT_NE(s.screen().find("Cannot write statist.rpt: Is a directory"), std::string::npos)
      << s.screen();
  EXPECT_EQ(testing::read_file(report()), before);
}

TEST_F(ReportRunTest, StoppedRunKeepsItsLinesInTheTemporaryFile) {
  // y and x pass two loop steps: the header and lines 1 and 2 were written before the stop.
  Session s(dir_.path(), "{!y}{!x}{!S}{Enter}");
  EXPECT_EQ(run_report(*s.app, 50), 2);
  std::string temp_bytes = testing::read_file(temp());
  ASSERT_EQ(temp_bytes.size(), 13u * 141u) << "a page of 1 header, 10 body and 2 footer lines";
  auto record = [&](int n) { return temp_bytes.substr((n - 1) * 141, 141); };
  auto padded = [](std::string text) {
    text.resize(140, ' ');
    return text + "\n";
  };
  EXPECT_EQ(record(1), padded("HEADER DEC 21,1994"));
  EXPECT_EQ(record(3), padded("line 2"));
  EXPECT_EQ(record(4), padded(""));
  EXPECT_EQ(record(13), padded("\f"));
  EXPECT_FALSE(std::filesystem::exists(report()));
  EXPECT_FALSE(std::filesystem::exists(report() + ".new"));
}

TEST_F(ReportRunTest, CompleteRunDeletesATemporaryFileLeftByAStoppedOne) {
  {
    Session s(dir_.path(), "{!S}{Enter}");
    run_report(*s.app, 5);
  }
  ASSERT_TRUE(std::filesystem::exists(temp()));
  Session s(dir_.path(), "{Enter}");
  run_report(*s.app, 5);
  EXPECT_FALSE(std::filesystem::exists(temp()));
  EXPECT_EQ(testing::read_file(report()).substr(0, 16), "      13       1");
}

TEST_F(ReportRunTest, TemporaryFileThatCannotBeWrittenAfterAStopIsNamedInAMessage) {
  const std::string before = earlier_report(3);
  std::filesystem::create_directory(temp());
  Session s(dir_.path(), "{!S}{Enter}");
  run_report(*s.app, 25);
  EXPECT_NE(s.screen().find("Cannot write temp$$.tmp: Is a directory"), std::string::npos)
      << s.screen();
  EXPECT_EQ(testing::read_file(report()), before);
  EXPECT_FALSE(std::filesystem::exists(report() + ".new"));
}

TEST_F(ReportRunTest, StoppedRunLeftWithoutCompletingStillKeepsItsLines) {
  Session s(dir_.path(), "{!S}");
  {
    ReportRun run(*s.app, kStatisticsTitle);
    run.output().line("first");
    EXPECT_TRUE(run.stopped());
  }
  EXPECT_EQ(testing::read_file(temp()), std::string("first") + std::string(135, ' ') + "\n");
  EXPECT_FALSE(std::filesystem::exists(report() + ".new"));
}

TEST_F(ReportRunTest, RunLeftWithoutCompletingShowsNothingMoreAndWritesNothing) {
  Session s(dir_.path(), "{Enter}");
  const Screen before = s.app->screen;
  { ReportRun run(*s.app, kStatisticsTitle); }
  EXPECT_EQ(s.term->waits(), 0);
  EXPECT_EQ(s.app->screen.text_utf8(), before.text_utf8());
  EXPECT_FALSE(std::filesystem::exists(report()));
  EXPECT_FALSE(std::filesystem::exists(report() + ".new"));
  EXPECT_FALSE(std::filesystem::exists(temp()));
}

// A run that finds nothing keeps the earlier report, which F7 and F8 would then show and
// print: the closing message says when that one was made, and says nothing when there is none.
TEST_F(ReportRunTest, NothingFoundNamesTheEarlierReportThatStays) {
  ScopedEnv tz("TZ", "UTC");
  // The birthday list of an empty data set finds nothing.
  const std::string keys = "{F6}{Down}{Down}{Enter}{F3}";
  testing::RunResult none = testing::run_kledg(dir_.path(), keys);
  EXPECT_NE(testing::screen_line(none.screen, 12).find(kNothingFoundText), std::string::npos);
  EXPECT_EQ(testing::screen_line(none.screen, 13).find("earlier"), std::string::npos)
      << testing::screen_line(none.screen, 13);

  const std::string earlier = dir_.path() + "birthday.rpt";
  ASSERT_OK(testing::write_report(dir_.path(), "birthday.rpt", {"an earlier list"}));
  const struct utimbuf at = {1798137000, 1798137000};  // 24 Dec 2026 18:30 UTC
  ASSERT_EQ(::utime(earlier.c_str(), &at), 0);
  const std::string before = testing::read_file(earlier);
  testing::RunResult kept = testing::run_kledg(dir_.path(), keys);
  EXPECT_NE(testing::screen_line(kept.screen, 12).find(kNothingFoundText), std::string::npos);
  EXPECT_NE(testing::screen_line(kept.screen, 13).find("F7/F8: earlier report, 24 Dec 2026 18:30"),
            std::string::npos)
      << testing::screen_line(kept.screen, 13);
  EXPECT_EQ(testing::read_file(earlier), before);
}

}  // namespace
}  // namespace kledg
