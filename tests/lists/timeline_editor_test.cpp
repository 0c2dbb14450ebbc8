// The time-line editor on the script terminal: the scale and bars, scrolling sideways and by
// pages with their limits, Ins through the name search, Del, and saving to timeline.dat.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lists/lists.h"
#include "lists/timeline.h"
#include "lists/timeline_fixture.h"
#include "support/run_kledg.h"
#include "support/session.h"
#include "support/test_util.h"
#include "ui/dialog_colours.h"

namespace kledg {
namespace {

using testing::ScopedEnv;
using testing::Session;
using testing::TempDir;
using testing::TimeLineFixture;

// Screen places of the editor (its window opens at screen row 4).
constexpr int kScaleRow = 7;
constexpr int kFirstRow = 8;
constexpr int kNameCol = 4;
constexpr int kBarCol = 35;

// The entries of the nine fixture individuals, then "Entry 10" to "Entry 12".
std::vector<TL> twelve_entries(App& app) {
  std::vector<TL> entries;
  for (int rin = 1; rin <= TimeLineFixture::kPeople; ++rin) {
    entries.push_back(timeline_entry(app, rin));
  }
  std::vector<TL> more = testing::numbered_entries(12);
  entries.insert(entries.end(), more.begin() + 9, more.end());
  return entries;
}

class TimeLineEditorTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::build_timeline_people(dir_.path()); }

  // Runs the editor on a key script, its list first set to the entries; returns the screen
  // as it was when the keys ran out.
  std::string run(const std::string& keys, const std::vector<TL>& entries) {
    return run_with(keys, [&](App&) { return entries; });
  }
  std::string run(const std::string& keys) { return run(keys, {}); }
  std::string run_twelve(const std::string& keys) { return run_with(keys, twelve_entries); }
  std::string run_with(const std::string& keys,
                       const std::function<std::vector<TL>(App&)>& entries) {
    session_.reset();
    session_ = std::make_unique<Session>(dir_.path(), keys);
    save_timeline(*session_->app, entries(*session_->app));
    TIMELINE(*session_->app);
    screen_ = session_->term->last_screen();
    return screen_.text_utf8();
  }

  std::string row(int r) const { return screen_.row_text(r); }
  std::string name_on(int list_row) const {
    return row(kFirstRow + list_row - 1).substr(kNameCol - 1, 30);
  }
  // The list row (1-10) under the cursor; 0 when none shows it.
  int cursor_row() const {
    for (int r = 1; r <= 10; ++r) {
      if (screen_.at(kFirstRow + r - 1, kNameCol).attr == kDialogFieldAttr) return r;
    }
    return 0;
  }
  // The names of the saved time line, read back from disk once the session has committed
  // (as the program does at its next wait) and let the data directory go.
  std::vector<std::string> saved_names() {
    EXPECT_TRUE(session_->app->commit().ok());
    session_.reset();
    Session reread(dir_.path(), "");
    std::vector<std::string> names;
    for (const TL& e : load_timeline(*reread.app)) names.push_back(e.NAME.clip());
    return names;
  }

  TempDir dir_;
  ScopedEnv now_{"KLEDG_NOW", testing::kTestNow};
  std::unique_ptr<Session> session_;
  Screen screen_;
};

TEST_F(TimeLineEditorTest, EmptyTimeLine) {
  std::string screen = run("");
  testing::expect_golden("lists/timeline_empty.txt", screen);
  EXPECT_EQ(name_on(1), "  --Empty Timeline--          ");
  EXPECT_EQ(cursor_row(), 1);
  // Del on the empty list does nothing; it is still no entry once saved.
  EXPECT_EQ(run("{Del}{Down}{PgDn}"), screen);
  EXPECT_TRUE(saved_names().empty());
}

TEST_F(TimeLineEditorTest, ScaleAndBarsFromEighteenFifty) {
  std::string screen = run_twelve("");
  testing::expect_golden("lists/timeline_page1.txt", screen);
  // h = 56: the scale from position 56, the bars from position 58.
  EXPECT_EQ(row(kScaleRow).substr(kBarCol - 1, 44), scale_text().substr(55, 44));
  EXPECT_EQ(row(kScaleRow).substr(kBarCol - 1, 12), "1850      19");
  // John, born 1850 (position 60), living: "B" on the third bar column, a line up to 89.
  const std::string john = row(kFirstRow);
  EXPECT_EQ(john.substr(kNameCol - 1, 16), "John SMITH-   1 ");
  EXPECT_EQ(john.substr(kBarCol - 1, 3), "  B");
  EXPECT_EQ(john.substr(kBarCol + 2, 29), std::string(29, '\xc4'));
  EXPECT_EQ(john.substr(kBarCol + 31, 12), std::string(12, ' '));
  // Thomas OLD and Only DEATH: no birth mark, no bar.
  EXPECT_EQ(row(kFirstRow + 3).substr(kBarCol - 1, 44), std::string(44, ' '));
  EXPECT_EQ(row(kFirstRow + 5).substr(kBarCol - 1, 44), std::string(44, ' '));
  // Lucy LATE: the death mark just after position 100, the last column.
  EXPECT_EQ(row(kFirstRow + 8).substr(kBarCol - 1, 44),
            std::string(30, ' ') + "B" + std::string(12, '\xc4') + "D");
  EXPECT_EQ(name_on(10), "Entry 10                      ");
  EXPECT_EQ(cursor_row(), 1);
}

TEST_F(TimeLineEditorTest, HorizontalScrollingStopsAtBothEnds) {
  const std::string start = run_twelve("");
  // Right at h = 56 does nothing.
  EXPECT_EQ(run_twelve("{Right}"), start);
  std::string lefts;
  for (int i = 0; i < 11; ++i) lefts += "{Left}";
  const std::string at_1600 = run_twelve(lefts);
  testing::expect_golden("lists/timeline_from_1600.txt", at_1600);
  EXPECT_EQ(row(kScaleRow).substr(kBarCol - 1, 9), "     1600");
  // Anne EARLY, born 1600 (position 10) and died 1660 (22): "B" under the scale's 8th column.
  EXPECT_EQ(row(kFirstRow + 6).substr(kBarCol - 1, 24),
            std::string(7, ' ') + "B" + std::string(12, '\xc4') + "D   ");
  // Left at h = 1 does nothing; Right goes back step by step.
  EXPECT_EQ(run_twelve(lefts + "{Left}"), at_1600);
  EXPECT_EQ(run_twelve(lefts + "{Right}{Left}"), at_1600);
  run_twelve("{Left}");
  EXPECT_EQ(row(kScaleRow).substr(kBarCol - 1, 19), "     1850      1900");
}

TEST_F(TimeLineEditorTest, PagingStopsAtTheLastPage) {
  const std::string first = run_twelve("{Down}{Down}");
  EXPECT_EQ(cursor_row(), 3);
  EXPECT_EQ(run_twelve("{Down}{Down}{PgUp}"), first);
  const std::string second = run_twelve("{Down}{Down}{PgDn}");
  testing::expect_golden("lists/timeline_page2.txt", second);
  EXPECT_EQ(name_on(1), "Entry 11                      ");
  EXPECT_EQ(name_on(2), "Entry 12                      ");
  EXPECT_EQ(name_on(3), std::string(30, ' '));
  // The cursor stays on the entries of the page.
  EXPECT_EQ(cursor_row(), 2);
  EXPECT_EQ(run_twelve("{Down}{Down}{PgDn}{PgDn}"), second);
  EXPECT_EQ(run_twelve("{Down}{Down}{PgDn}{Down}{Down}"), second);
  run_twelve("{PgDn}{PgUp}");
  EXPECT_EQ(name_on(1), "John SMITH-   1               ");
}

TEST_F(TimeLineEditorTest, FiftyEntriesGiveFivePages) {
  run("{PgDn}{PgDn}{PgDn}{PgDn}{PgDn}{PgDn}", testing::numbered_entries(50));
  EXPECT_EQ(name_on(1), "Entry 41                      ");
  EXPECT_EQ(name_on(10), "Entry 50                      ");
}

TEST_F(TimeLineEditorTest, InsAddsAfterTheCursorThroughTheNameSearch) {
  const std::string screen = run("{Ins}JONES{Enter}");
  testing::expect_golden("lists/timeline_first_entry.txt", screen);
  EXPECT_EQ(name_on(1), "Mary JONES-   2               ");
  EXPECT_EQ(row(kFirstRow).substr(kBarCol - 1, 18), std::string(3, ' ') +
                                                        "B\xc4\xc4\xc4M\xc4\xc4\xc4\xc4\xc4\xc4"
                                                        "D" +
                                                        "   ");
  EXPECT_EQ(saved_names(), std::vector<std::string>{"Mary JONES-   2"});

  run("{Down}{Ins}SMITH{Enter}", testing::numbered_entries(3));
  EXPECT_EQ(saved_names(),
            (std::vector<std::string>{"Entry  1", "Entry  2", "John SMITH-   1", "Entry  3"}));
  // The cursor stays where it was.
  EXPECT_EQ(cursor_row(), 2);
  // Leaving the name search without a choice adds nothing.
  run("{Ins}{Esc}", testing::numbered_entries(3));
  EXPECT_EQ(saved_names().size(), 3u);
}

TEST_F(TimeLineEditorTest, TheFiftyFirstInsDoesNothing) {
  const std::string screen = run("{Ins}JONES{Enter}{End}{Ins}", testing::numbered_entries(49));
  EXPECT_EQ(screen.find("NAME SEARCH"), std::string::npos);
  EXPECT_NE(screen.find("EDIT TIME LINE"), std::string::npos);
  std::vector<std::string> names = saved_names();
  ASSERT_EQ(names.size(), 50u);
  EXPECT_EQ(names[1], "Mary JONES-   2");
  EXPECT_EQ(names[49], "Entry 49");
}

TEST_F(TimeLineEditorTest, DelRemovesTheEntryUnderTheCursor) {
  run("{Down}{Del}", testing::numbered_entries(3));
  EXPECT_EQ(name_on(2), "Entry  3                      ");
  EXPECT_EQ(saved_names(), (std::vector<std::string>{"Entry  1", "Entry  3"}));
  // Removing the last entry of a page keeps the cursor on the page's entries.
  run("{Down}{Down}{Del}", testing::numbered_entries(3));
  EXPECT_EQ(cursor_row(), 2);
  // Removing the only entry brings back the empty text.
  run("{Del}", testing::numbered_entries(1));
  EXPECT_EQ(name_on(1), "  --Empty Timeline--          ");
  EXPECT_TRUE(saved_names().empty());
}

TEST_F(TimeLineEditorTest, RemovingTheOnlyEntryOfThePageGoesBackAPage) {
  const std::string screen = run("{PgDn}{Del}", testing::numbered_entries(11));
  testing::expect_golden("lists/timeline_back_a_page.txt", screen);
  EXPECT_EQ(name_on(1), "Entry  1                      ");
  EXPECT_EQ(name_on(10), "Entry 10                      ");
  EXPECT_EQ(cursor_row(), 10);
  EXPECT_EQ(saved_names().size(), 10u);
}

TEST_F(TimeLineEditorTest, F3SavesAndPrints) {
  run("{Ins}JONES{Enter}{F3}{F3}{Enter}{Esc}");
  std::string report = testing::read_file(dir_.path() + "timeline.rpt");
  EXPECT_NE(report.find("Mary JONES-   2"), std::string::npos);
  // Saved before printing: the list is in timeline.dat even before the editor is left.
  EXPECT_EQ(session_->app->data->tl.count(), 1);
}

}  // namespace
}  // namespace kledg
