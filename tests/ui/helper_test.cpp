// The help viewer on a small fixture manual and index in the test's directory, the lookup of
// the data files, and checks of the manual and help index the build installs.

#include "ui/helper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app.h"
#include "core/openfiles.h"
#include "screen/colour.h"
#include "screen/screen.h"
#include "screen/script_terminal.h"
#include "support/run_kledg.h"
#include "support/session.h"
#include "support/test_util.h"
#include "ui/data_files.h"
#include "ui/help_index.h"
#include "ui/help_manual.h"

namespace kledg {
namespace {

using testing::TempDir;

// Screen places of the help window (it opens at row 3, column 5).
constexpr int kLineNumberRow = 4;
constexpr int kLineNumberCol = 72;
constexpr int kFirstPageRow = 6;
constexpr int kTextCol = 7;
constexpr int kFixtureLines = 40;

constexpr uint8_t kGrey = attr(kLightGrey, kBlack);
constexpr uint8_t kWhiteText = attr(kWhite, kBlack);
constexpr uint8_t kYellowText = attr(kYellow, kBlack);

// The fixture manual: headings on lines 1 and 15, "banana" only on line 5, "apple" on lines
// 10, 20 and 33 in different cases, an end-of-file mark on line 30.
std::vector<std::string> fixture_lines() {
  std::vector<std::string> lines;
  for (int n = 1; n <= kFixtureLines; ++n) lines.push_back("plain line " + std::to_string(n));
  lines[0] = ".FIRST HEADING";
  lines[4] = "banana only here";
  lines[9] = "an apple a day";
  lines[14] = ".SECOND HEADING";
  lines[19] = "APPLE pie on line 20";
  lines[29] = "\x1a hidden text";
  lines[32] = "            Apple again";
  lines[39] = "last line 40";
  return lines;
}

std::string manual_bytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (std::string line : lines) {
    line.resize(70, ' ');
    bytes += line + "\r\n";
  }
  return bytes;
}

// The index entries, alphabetically; entry i points at line i + 2.
const std::vector<std::string>& fruits() {
  static const std::vector<std::string> names = {
      "Apple", "Apricot", "Banana", "Blackberry", "Cherry", "Date",  "Elderberry", "Fig",
      "Grape", "Guava",   "Kiwi",   "Lemon",      "Lime",   "Mango", "Melon",      "Nectarine",
      "Olive", "Orange",  "Papaya", "Peach",      "Pear",   "Plum",  "Quince",     "Raspberry"};
  return names;
}

int fruit_line(const std::string& name) {
  const auto& names = fruits();
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<int>(i) + 2;
  }
  return 0;
}

// Topics 1, 2 and 3 start at lines 1, 10 and 35, the others at 15. The index entries are
// stored in reverse order, so only the name key puts them in order.
void write_index(const std::string& path) {
  RealFileSystem fs;
  Table<HLP> index = help_table(path);
  index.start_new(true);
  for (int topic = 1; topic <= kHelpTopics; ++topic) {
    HLP rec;
    rec.NAME = "#" + std::to_string(100 + topic).substr(1) + " topic";
    rec.LINE = static_cast<int16_t>(topic == 1 ? 1 : topic == 2 ? 10 : topic == 3 ? 35 : 15);
    ASSERT_EQ(index.add(rec), topic);
  }
  for (auto it = fruits().rbegin(); it != fruits().rend(); ++it) {
    HLP rec;
    rec.NAME = *it;
    rec.LINE = static_cast<int16_t>(fruit_line(*it));
    ASSERT_NE(index.add(rec), 0);
  }
  ASSERT_OK(index.file().write_changes(fs));
}

void write_fixture(const std::string& dir) {
  testing::write_file(dir + "manual.txt", manual_bytes(fixture_lines()));
  write_index(dir + "help.idx");
}

// The number after "Line:"; -1 when there is none.
int top_line(const Screen& screen) {
  std::string digits = screen.row_text(kLineNumberRow).substr(kLineNumberCol - 1, 5);
  int n = -1;
  for (char c : digits) {
    if (c >= '0' && c <= '9') n = (n < 0 ? 0 : n * 10) + (c - '0');
  }
  return n;
}

// Page line i (1-15) as shown: the 70 columns inside the frame.
std::string page_line(const Screen& screen, int i) {
  return screen.row_text(kFirstPageRow + i - 1).substr(kTextCol - 1, 70);
}

std::string clipped(const std::string& text) {
  return std::string(rtrim_blanks(text));
}

// Runs the help viewer on a key script and keeps the screen of every wait for a key.
struct HelpRun {
  HelpRun(const std::string& dir, const std::string& script) : session(dir, script) {
    App* app = session.app.get();
    session.term->set_before_wait([this, app] {
      app->commit_before_wait();
      screens.push_back(app->screen);
    });
  }
  void help(int topic) { HELPER(*session.app, topic); }
  // The screen when the last key was read.
  const Screen& last() const { return screens.back(); }

  testing::Session session;
  std::vector<Screen> screens;
};

class HelpViewerTest : public ::testing::Test {
 protected:
  void SetUp() override { write_fixture(dir_.path()); }

  // The top line after running the script from a topic.
  int top_after(int topic, const std::string& script) {
    HelpRun run(dir_.path(), script);
    run.help(topic);
    EXPECT_EQ(run.session.keys_left(), 0u) << script;
    return top_line(run.last());
  }

  TempDir dir_;
};

TEST_F(HelpViewerTest, OpensAtTheLineOfTheTopic) {
  struct Case {
    int topic;
    int line;
  };
  // A topic without a record leaves the viewer on line 1.
  for (Case c : {Case{1, 1}, Case{2, 10}, Case{3, 35}, Case{43, 15}, Case{0, 1}, Case{99, 1}}) {
    HelpRun run(dir_.path(), "{Esc}");
    run.help(c.topic);
    ASSERT_EQ(run.screens.size(), 1u);
    EXPECT_EQ(top_line(run.last()), c.line) << "topic " << c.topic;
    EXPECT_EQ(clipped(page_line(run.last(), 1)), clipped(fixture_lines()[c.line - 1]))
        << "topic " << c.topic;
  }
}

TEST_F(HelpViewerTest, HelpWindowGolden) {
  HelpRun run(dir_.path(), "{Esc}");
  run.help(1);
  testing::expect_golden("home/help_window.txt", run.last().text_utf8());
}

TEST_F(HelpViewerTest, HeadingsAreBrightWhiteAndEndOfFileMarksShowBlank) {
  {
    HelpRun run(dir_.path(), "{F3}15{Enter}{Esc}");
    run.help(1);
    const Screen& s = run.last();
    ASSERT_EQ(top_line(s), 15);
    EXPECT_EQ(clipped(page_line(s, 1)), ".SECOND HEADING");
    EXPECT_EQ(s.at(kFirstPageRow, kTextCol).attr, kWhiteText);
    EXPECT_EQ(s.at(kFirstPageRow, kTextCol + 69).attr, kWhiteText);
    EXPECT_EQ(s.at(kFirstPageRow + 1, kTextCol).attr, kGrey);
  }
  // Line 30 starts with CHR(26): it shows blank, the lines around it as they are.
  HelpRun run(dir_.path(), "{F3}16{Enter}{Esc}");
  run.help(1);
  EXPECT_EQ(clipped(page_line(run.last(), 14)), "plain line 29");
  EXPECT_EQ(page_line(run.last(), 15), std::string(70, ' '));
}

TEST_F(HelpViewerTest, ScrollingStopsAtBothEnds) {
  struct Case {
    int topic;
    const char* script;
    int top;
  };
  const Case cases[] = {
      {1, "{Down}{Down}{Esc}", 3},
      {1, "{Up}{Esc}", 1},
      {2, "{Up}{Esc}", 9},
      {2, "{PgUp}{Esc}", 1},         // near the start PgUp stops at line 1
      {1, "{PgDn}{PgDn}{Esc}", 31},  // lines 31-40 and five blank rows
      {1, "{PgDn}{PgDn}{PgDn}{Esc}", 31},
      {1, "{F3}26{Enter}{Down}{Esc}", 27},  // line 40 on the last row: one more Down
      {1, "{F3}26{Enter}{Down}{Down}{Down}{Esc}", 27},
      {3, "{Down}{Esc}", 35},  // the page already reaches past the end
      {3, "{PgUp}{Esc}", 20},
  };
  for (const Case& c : cases) EXPECT_EQ(top_after(c.topic, c.script), c.top) << c.script;
}

TEST_F(HelpViewerTest, PageBeyondTheLastLineIsBlank) {
  HelpRun run(dir_.path(), "{PgDn}{PgDn}{Esc}");
  run.help(1);
  const Screen& s = run.last();
  EXPECT_EQ(clipped(page_line(s, 10)), "last line 40");
  for (int i = 11; i <= 15; ++i) EXPECT_EQ(clipped(page_line(s, i)), "") << "row " << i;
}

// The fixture manual has 40 lines: its last page starts at line 26.
TEST_F(HelpViewerTest, LineNumberIsKeptBetweenOneAndTheLastPage) {
  struct Case {
    const char* script;
    int top;
  };
  const Case cases[] = {
      {"{F3}17{Enter}{Esc}", 17},   {"{F3}0{Enter}{Esc}", 1},   {"{F3}{Enter}{Esc}", 1},
      {"{F3}26{Enter}{Esc}", 26},   {"{F3}27{Enter}{Esc}", 26}, {"{F3}99999{Enter}{Esc}", 26},
      {"{F3}1539{Enter}{Esc}", 26}, {"{F3}17{Esc}{Esc}", 10},  // Esc in the dialog changes nothing
  };
  for (const Case& c : cases) EXPECT_EQ(top_after(2, c.script), c.top) << c.script;
}

TEST_F(HelpViewerTest, LineNumberAboveTheLimitShowsTheLimitOfALongManual) {
  std::vector<std::string> lines;
  for (int n = 1; n <= kHelpMaxLines + 100; ++n) lines.push_back("line " + std::to_string(n));
  testing::write_file(dir_.path() + "manual.txt", manual_bytes(lines));
  EXPECT_EQ(top_after(2, "{F3}99999{Enter}{Esc}"), kHelpMaxLines);
  EXPECT_EQ(top_after(2, "{F3}" + std::to_string(kHelpMaxLines + 1) + "{Enter}{Esc}"),
            kHelpMaxLines);
  EXPECT_EQ(top_after(2, "{F3}1500{Enter}{Esc}"), 1500);
}

TEST_F(HelpViewerTest, LineNumberPastTheEndShowsTheLastPage) {
  HelpRun run(dir_.path(), "{F3}99999{Enter}{Up}{Esc}");
  run.help(1);
  // While the number is typed the dialog shows over the bottom of the window.
  const Screen& typing = run.screens[run.screens.size() - 4];
  EXPECT_NE(typing.row_text(21).find("Enter line number:"), std::string::npos);
  const Screen& last_page = run.screens[run.screens.size() - 2];
  EXPECT_EQ(top_line(last_page), 26);
  EXPECT_EQ(clipped(page_line(last_page, 15)), "last line 40");
  EXPECT_EQ(top_line(run.last()), 25);
}

TEST_F(HelpViewerTest, SearchFindsTheNextLineAndMarksTheWord) {
  // From topic 2 (line 10, which holds "apple"), the search starts on line 11.
  HelpRun run(dir_.path(), "{F4}apple{Enter}{Esc}");
  run.help(2);
  const Screen& s = run.last();
  ASSERT_EQ(top_line(s), 19);
  EXPECT_EQ(clipped(page_line(s, 2)), "APPLE pie on line 20");
  // The word on screen row 7, yellow on black; the rest of the row stays grey.
  for (int c = 0; c < 5; ++c) EXPECT_EQ(s.at(7, kTextCol + c).attr, kYellowText) << c;
  EXPECT_EQ(s.at(7, kTextCol + 5).attr, kGrey);
  EXPECT_EQ(s.at(6, kTextCol).attr, kGrey);
}

TEST_F(HelpViewerTest, SearchMarksTheWordWhereItStandsInTheLine) {
  {
    HelpRun run(dir_.path(), "{F3}25{Enter}{F4}aPPle{Enter}{Esc}");
    run.help(1);
    const Screen& s = run.last();
    ASSERT_EQ(top_line(s), 32);
    EXPECT_EQ(s.at(7, kTextCol + 11).attr, kGrey);
    for (int c = 12; c < 17; ++c) EXPECT_EQ(s.at(7, kTextCol + c).attr, kYellowText) << c;
    EXPECT_EQ(s.at(7, kTextCol + 17).attr, kGrey);
  }
  // The mark goes with the next key.
  HelpRun run(dir_.path(), "{F3}25{Enter}{F4}apple{Enter}{Down}{Esc}");
  run.help(1);
  EXPECT_EQ(run.last().at(6, kTextCol + 12).attr, kGrey);
  EXPECT_EQ(run.last().at(7, kTextCol + 12).attr, kGrey);
}

TEST_F(HelpViewerTest, SearchSkipsTheTopLineAndKeepsThePageWhenNotFound) {
  struct Case {
    int topic;
    const char* script;
    int top;
  };
  const Case cases[] = {
      // "banana" is on line 5 only: from line 5 it is not found (a key closes the message).
      {1, "{F3}5{Enter}{F4}banana{Enter}{Enter}{Esc}", 5},
      {1, "{F4}banana{Enter}{Esc}", 4},
      {2, "{F4}cherry{Enter}{Enter}{Esc}", 10},
      {2, "{F4}{Esc}{Esc}", 10},    // Esc in the dialog
      {2, "{F4}{Enter}{Esc}", 10},  // no word
      // The word is kept: Down, then F4 and Enter find the next place.
      {2, "{F4}apple{Enter}{Down}{F4}{Enter}{Esc}", 32},
      // Searching again at once goes on after the line found, to the next one.
      {2, "{F4}apple{Enter}{F4}{Enter}{Esc}", 32},
      {2, "{F4}apple{Enter}{F4}{Enter}{F4}{Enter}{Enter}{Esc}", 32},
  };
  for (const Case& c : cases) EXPECT_EQ(top_after(c.topic, c.script), c.top) << c.script;
}

TEST_F(HelpViewerTest, SearchThatFindsNothingSaysSo) {
  HelpRun run(dir_.path(), "{F4}apple{Enter}{F4}{Enter}{F4}{Enter}{Enter}{Esc}");
  run.help(2);
  // Third search, after the last apple on line 33: the message names the word and the line.
  const Screen& told = run.screens[run.screens.size() - 2];
  EXPECT_NE(told.text_utf8().find("\"apple\" is not in the manual after line 33"),
            std::string::npos)
      << told.text_utf8();
  EXPECT_EQ(top_line(run.last()), 32);
}

TEST_F(HelpViewerTest, SearchDialogsCloseAgain) {
  HelpRun run(dir_.path(), "{F4}zzz{Enter}{Enter}{Esc}");
  run.help(1);
  // While the word is typed its dialog covers the bottom of the window; after the search (and
  // its message) the window is as it was.
  const Screen& asking = run.screens[run.screens.size() - 3];
  EXPECT_NE(asking.row_text(21).find("Enter Word to search:"), std::string::npos);
  EXPECT_EQ(run.last().text_utf8(), run.screens.front().text_utf8());
}

TEST_F(HelpViewerTest, ViewerWritesNothing) {
  std::string manual = testing::read_file(dir_.path() + "manual.txt");
  std::string index = testing::read_file(dir_.path() + "help.idx");
  HelpRun run(dir_.path(), "{PgDn}{F2}pe{Enter}{F3}7{Enter}{F4}apple{Enter}{Esc}");
  run.help(1);
  ASSERT_OK(run.session.app->commit());
  EXPECT_EQ(testing::read_file(dir_.path() + "manual.txt"), manual);
  EXPECT_EQ(testing::read_file(dir_.path() + "help.idx"), index);
}

class HelpIndexTest : public HelpViewerTest {};

TEST_F(HelpIndexTest, IndexWindowGolden) {
  HelpRun run(dir_.path(), "{F2}pe{Esc}{Esc}");
  run.help(1);
  // The wait for the Esc that closes the index.
  testing::expect_golden("home/help_index.txt", run.screens[run.screens.size() - 2].text_utf8());
}

TEST_F(HelpIndexTest, EnterShowsTheLineOfTheEntryUnderTheBar) {
  struct Case {
    const char* script;
    const char* entry;  // nullptr: the top line stays at 1
  };
  const Case cases[] = {
      {"{F2}{Enter}{Esc}", "Apple"},   // the list starts after the 43 topics
      {"{F2}#{Enter}{Esc}", "Apple"},  // never before the 44th entry
      {"{F2}pe{Enter}{Esc}", "Peach"},
      {"{F2}PEA{Enter}{Esc}", "Peach"},
      {"{F2}pear{Enter}{Esc}", "Pear"},
      {"{F2}pex{Enter}{Esc}", "Plum"},  // the first entry not less than the prefix
      {"{F2}pex{Bksp}{Enter}{Esc}", "Peach"},
      {"{F2}p{Bksp}{Enter}{Esc}", "Apple"},
      {"{F2}zz{Enter}{Esc}", "Raspberry"},  // not beyond the last entry
      {"{F2}{Down}{Down}{Enter}{Esc}", "Banana"},
      {"{F2}{End}{Enter}{Esc}", "Guava"},
      {"{F2}{PgDn}{Enter}{Esc}", "Kiwi"},
      {"{F2}{PgDn}{PgDn}{Enter}{Esc}", "Pear"},
      {"{F2}{PgDn}{PgDn}{PgDn}{Enter}{Esc}", "Raspberry"},  // at most to the last entry
      {"{F2}{PgDn}{PgDn}{PgDn}{PgUp}{Enter}{Esc}", "Mango"},
      {"{F2}{PgDn}{PgUp}{PgUp}{Enter}{Esc}", "Apple"},
      {"{F2}ma{PgUp}{Enter}{Esc}", "Blackberry"},
      {"{F2}zz{Down}{Down}{Enter}{Esc}", "Raspberry"},  // the bar stays on the one entry
      {"{F2}pe{Esc}{Esc}", nullptr},
  };
  for (const Case& c : cases) {
    int expected = c.entry ? fruit_line(c.entry) : 1;
    EXPECT_EQ(top_after(1, c.script), expected) << c.script;
  }
}

TEST_F(HelpIndexTest, TypedPrefixIsShownInCapitalsAndPagingClearsIt) {
  HelpRun run(dir_.path(), "{F2}pe{PgDn}{Esc}{Esc}");
  run.help(1);
  // Screen row 7 is the prefix row of the index window (row 4, column 14).
  const Screen& typed = run.screens[run.screens.size() - 3];
  EXPECT_EQ(typed.row_text(7).substr(16, 30), std::string("PE").append(28, ' '));
  EXPECT_EQ(typed.row_text(9).substr(16, 5), "Peach");
  EXPECT_EQ(typed.at(9, 17).attr, attr(kWhite, kBlue));  // the bar
  EXPECT_EQ(typed.at(10, 17).attr, attr(kBlack, kCyan));
  const Screen& paged = run.screens[run.screens.size() - 2];
  EXPECT_EQ(paged.row_text(7).substr(16, 30), std::string(30, ' '));
  EXPECT_EQ(paged.row_text(9).substr(16, 9), "Raspberry");
  EXPECT_EQ(paged.row_text(10).substr(16, 30), std::string(30, ' '));
}

TEST(HelpManualTest, LinesAreFixedRecordsAndAShortLastLineCounts) {
  struct Case {
    std::string bytes;
    int lines;
    std::string last;  // the last line's text, without trailing blanks
  };
  std::string two = manual_bytes({"first", "second"});
  const Case cases[] = {
      {"", 0, ""},
      {two, 2, "second"},
      {two + "third", 3, "third"},
      {two + "third\r\n", 3, "third"},
      {two + "x" + std::string(69, ' ') + "\r", 3, "x"},
  };
  for (const Case& c : cases) {
    HelpManual manual(c.bytes);
    EXPECT_EQ(manual.lines(), c.lines) << c.bytes.size();
    if (c.lines == 0) continue;
    EXPECT_EQ(manual.text(c.lines).size(), 70u);
    EXPECT_EQ(clipped(manual.text(c.lines)), c.last);
    EXPECT_EQ(clipped(manual.text(1)), "first");
  }
  // Searching looks at the 70 characters of one line only.
  HelpManual manual(manual_bytes({std::string(68, ' ') + "ab", "cd"}));
  EXPECT_EQ(manual.find_in_line(1, "AB"), 68);
  EXPECT_EQ(manual.find_in_line(1, "ABCD"), -1);
  EXPECT_EQ(manual.find_in_line(2, "CD"), 0);
}

// A file system that hides the installed copies, so a test sees what happens without them.
class WithoutInstalledCopies : public RealFileSystem {
 public:
  bool exists(const std::string& path) override {
    return !installed(path) && RealFileSystem::exists(path);
  }
  Status read_file(const std::string& path, std::string* contents) override {
    if (installed(path)) return Status::NotFound(path);
    return RealFileSystem::read_file(path, contents);
  }

 private:
  static bool installed(const std::string& path) {
    return path.find("/share/kledg/") != std::string::npos;
  }
};

TEST(HelpFilesTest, MissingManualIsReportedAndWaitsForAKey) {
  TempDir dir;
  WithoutInstalledCopies fs;
  std::string error;
  auto term = ScriptTerminal::from_script("{Down}{Esc}", ScriptOutputs{}, &error);
  ASSERT_TRUE(term) << error;
  App app(fs, *term, dir.path().substr(0, dir.path().size() - 1));
  ASSERT_OK(OPENFILES(app));
  HELPER(app, 1);
  EXPECT_EQ(term->waits(), 1);
  EXPECT_EQ(top_line(term->last_screen()), -1);
  EXPECT_EQ(term->keys_left(), 1u);
  std::string row = term->last_screen().row_text(6);
  EXPECT_NE(row.find("The Help file - KLMANUAL.TXT - was not found!"), std::string::npos);
  testing::expect_golden("home/help_missing.txt", term->last_screen().text_utf8());
  // The window is gone afterwards.
  EXPECT_EQ(app.screen.row_text(6).find("KLMANUAL"), std::string::npos);
}

TEST(HelpFilesTest, DamagedIndexIsReportedAndTheManualShownFromLineOne) {
  TempDir dir;
  write_fixture(dir.path());
  testing::write_file(dir.path() + "help.idx", "not an index");
  HelpRun run(dir.path(), "{Enter}{Down}{Esc}");
  run.help(2);
  ASSERT_EQ(run.screens.size(), 3u);
  EXPECT_NE(run.screens[0].text_utf8().find("help.idx is not a data file"), std::string::npos);
  EXPECT_EQ(top_line(run.last()), 2);
}

TEST(HelpFilesTest, CurrentDirectoryFirstThenTheInstalledCopy) {
  TempDir dir;
  RealFileSystem fs;
  std::string cwd = dir.path().substr(0, dir.path().size() - 1);
  std::string installed = installed_data_dir();
  ASSERT_FALSE(installed.empty());
  EXPECT_EQ(find_data_file(fs, cwd, "manual.txt"), installed + "manual.txt");
  testing::write_file(dir.path() + "manual.txt", "x");
  EXPECT_EQ(find_data_file(fs, cwd, "manual.txt"), dir.path() + "manual.txt");
  EXPECT_EQ(find_data_file(fs, cwd, "no-such-data-file"), "");
}

TEST(HelpFilesTest, InstalledCopyIsShownWhenTheCurrentDirectoryHasNone) {
  TempDir dir;
  RealFileSystem fs;
  Table<HLP> index = help_table(installed_data_dir() + "help.idx");
  ASSERT_OK(index.load(fs));
  std::optional<HelpManual> manual = HelpManual::read(fs, installed_data_dir() + "manual.txt");
  ASSERT_TRUE(manual);
  HLP topic;
  ASSERT_TRUE(index.get(12, &topic));
  HelpRun run(dir.path(), "{Esc}");
  run.help(12);
  EXPECT_EQ(top_line(run.last()), topic.LINE);
  EXPECT_EQ(page_line(run.last(), 1), manual->text(topic.LINE));
}

// The manual and help index the build installs.
class HelpDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(installed_data_dir().empty());
    bytes_ = testing::read_file(installed_data_dir() + "manual.txt");
    ASSERT_FALSE(bytes_.empty()) << "no manual.txt in " << installed_data_dir();
    ASSERT_OK(index_.load(fs_));
  }

  RealFileSystem fs_;
  std::string bytes_;
  Table<HLP> index_ = help_table(installed_data_dir() + "help.idx");
};

TEST_F(HelpDataTest, ManualIsFixedLinesOfPlainText) {
  ASSERT_EQ(bytes_.size() % 72, 0u);
  size_t lines = bytes_.size() / 72;
  EXPECT_LE(lines, static_cast<size_t>(kHelpMaxLines));
  for (size_t n = 0; n < lines; ++n) {
    std::string line = bytes_.substr(n * 72, 72);
    ASSERT_EQ(line.substr(70), "\r\n") << "line " << n + 1;
    for (char c : line.substr(0, 70)) {
      ASSERT_TRUE(c >= ' ' && c <= '~') << "line " << n + 1 << " is not plain ASCII";
    }
  }
}

TEST_F(HelpDataTest, EveryTopicStartsAtASectionHeading) {
  HelpManual manual(bytes_);
  ASSERT_GE(index_.count(), kHelpTopics);
  for (int topic = 1; topic <= kHelpTopics; ++topic) {
    HLP rec;
    ASSERT_TRUE(index_.get(topic, &rec)) << "topic " << topic;
    ASSERT_GE(rec.LINE, 1) << "topic " << topic;
    ASSERT_LE(rec.LINE, manual.lines()) << "topic " << topic;
    EXPECT_EQ(manual.text(rec.LINE)[0], '.')
        << "topic " << topic << " starts at line " << rec.LINE << ": " << manual.text(rec.LINE);
  }
}

TEST_F(HelpDataTest, IndexHasItsEntriesAfterTheTopics) {
  HelpManual manual(bytes_);
  int entries = index_.count() - kHelpTopics;
  EXPECT_GE(entries, 60);
  // The viewer lists the name key from its 44th entry: the topics must take the first 43.
  for (int ordinal = 1; ordinal <= index_.key_size(kHelpNameKey); ++ordinal) {
    int record = index_.key_record(kHelpNameKey, ordinal);
    EXPECT_EQ(record <= kHelpTopics, ordinal <= kHelpTopics)
        << "record " << record << " (" << index_.at(record).NAME.clip() << ") at " << ordinal;
  }
  for (int n = kHelpTopics + 1; n <= index_.count(); ++n) {
    HLP rec = index_.at(n);
    EXPECT_GE(rec.LINE, 1) << rec.NAME.clip();
    EXPECT_LE(rec.LINE, manual.lines()) << rec.NAME.clip();
    EXPECT_FALSE(rec.NAME.blank()) << "record " << n;
  }
}

}  // namespace
}  // namespace kledg
