// The notes editor: the chain made on first opening, a short or damaged chain lengthened, the
// ten lines saved by Esc, and the refusal when history.dat is full.

#include "notes_places/histedit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "notes_places/notes_places_test_util.h"
#include "store/numbering.h"
#include "store/record_file.h"
#include "store/text.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/session.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::broken_links;
using testing::cells;
using testing::DiskDataSet;
using testing::Session;
using testing::TempDir;
using testing::Waits;

// The editor's window opens at screen row 9, column 2: line n's input is at screen row 11 + n,
// column 7.
std::string shown_line(const Screen& screen, int n) {
  return cells(screen, 11 + n, 7, 70);
}

// The record numbers of rin's chain, following NEXTPTR from IND::HISTORY for at most 12 lines.
std::vector<int> chain_of(DataSet& data, int rin) {
  std::vector<int> lines;
  int n = data.ind.at(rin).HISTORY;
  while (n != 0 && lines.size() < 12) {
    lines.push_back(n);
    n = data.his.at(n).NEXTPTR;
  }
  return lines;
}

std::vector<int> numbers(int first, int last) {
  std::vector<int> out;
  for (int n = first; n <= last; ++n) out.push_back(n);
  return out;
}

// SMITH John (RIN 1, no notes) and DOE Jane (RIN 2, whose chain is history records 1-10).
void two_people(const std::string& dir) {
  DiskDataSet d(dir);
  d.build().person("SMITH", "John", "M");
  int jane = d.build().person("DOE", "Jane", "F");
  create_notes_chain(d.data().his, d.data().ind, jane);
  d.save();
}

TEST(HisteditTest, FirstOpeningAppendsTenChainedLinesAtTheEnd) {
  TempDir dir;
  two_people(dir.path());
  {
    Session s(dir.path(), "");
    Waits waits(s);
    HISTEDIT(*s.app, 1, "John SMITH");
    DataSet& data = *s.app->data;
    EXPECT_EQ(data.ind.at(1).HISTORY, 11);  // the old count + 1
    ASSERT_EQ(data.his.count(), 20);
    for (int n = 11; n <= 20; ++n) {
      SCOPED_TRACE(n);
      HIS line = data.his.at(n);
      EXPECT_EQ(line.INDIV, 1);
      EXPECT_EQ(line.NEXTPTR, n < 20 ? n + 1 : 0);
      EXPECT_TRUE(line.NOTE.blank());
    }
    EXPECT_EQ(chain_of(data, 2), numbers(1, 10));  // Jane's chain is untouched
    EXPECT_EQ(broken_links(*s.app), "");
    testing::expect_golden("notes_places/notes_new.txt", waits.at_end.text_utf8());
  }

  // The chain is there from the first wait for a key, before anything is typed or saved.
  Session again(dir.path(), "");
  EXPECT_EQ(again.app->data->his.count(), 20);
  EXPECT_EQ(again.app->data->ind.at(1).HISTORY, 11);
  HISTEDIT(*again.app, 1, "John SMITH");
  EXPECT_EQ(again.app->data->his.count(), 20);  // a second opening appends nothing
}

TEST(HisteditTest, EscSavesAllTenLinesAndEachWaitKeepsThem) {
  TempDir dir;
  two_people(dir.path());
  const std::string full(70, 'x');
  {
    // Line 1, line 2 (reached with Down), line 10 (reached with Up from line 1), then line 5
    // typed and changed back to blank.
    Session s(dir.path(), "Born in a barn{Down}Second line{Up}{Up}" + full +
                              "{Down}{Down}{Down}{Down}{Down}temporary{Home}{Del}{Del}{Del}{Del}"
                              "{Del}{Del}{Del}{Del}{Del}{Esc}");
    std::vector<std::string> first_line_at_wait;
    s.term->set_before_wait([&] {
      s.app->commit_before_wait();
      first_line_at_wait.push_back(s.app->data->his.at(11).NOTE.clip());
    });
    HISTEDIT(*s.app, 1, "John SMITH");
    EXPECT_EQ(s.keys_left(), 0u);
    ASSERT_FALSE(first_line_at_wait.empty());
    // What the lines show reaches the disk at every wait, so a crash loses no more.
    EXPECT_EQ(first_line_at_wait.front(), "");
    EXPECT_EQ(first_line_at_wait.back(), "Born in a barn");
    DataSet& data = *s.app->data;
    std::vector<int> chain = chain_of(data, 1);
    ASSERT_EQ(chain, numbers(11, 20));
    EXPECT_EQ(data.his.at(11).NOTE.clip(), "Born in a barn");
    EXPECT_EQ(data.his.at(12).NOTE.clip(), "Second line");
    EXPECT_EQ(data.his.at(20).NOTE.str(), full);  // a 70-character line is stored whole
    for (int n = 13; n <= 19; ++n) EXPECT_TRUE(data.his.at(n).NOTE.blank()) << n;
    EXPECT_EQ(broken_links(*s.app), "");
    ASSERT_OK(s.app->commit());  // as the home screen's next wait for a key does
  }

  // Reopened, the lines come back; Esc without typing stores them as they are.
  Session again(dir.path(), "{Esc}");
  Waits waits(again);
  HISTEDIT(*again.app, 1, "John SMITH");
  ASSERT_FALSE(waits.screens.empty());
  const Screen& shown = waits.screens.front();
  EXPECT_EQ(shown_line(shown, 1), "Born in a barn");
  EXPECT_EQ(shown_line(shown, 2), "Second line");
  EXPECT_EQ(shown_line(shown, 10), full);
  testing::expect_golden("notes_places/notes_existing.txt", shown.text_utf8());
  EXPECT_EQ(again.app->data->his.at(12).NOTE.clip(), "Second line");
  EXPECT_EQ(again.app->data->his.count(), 20);
}

// Lines of a damaged chain for RIN 1, written straight into history.dat: record 1 is someone
// else's line, records 2-5 are RIN 1's lines "line 1" .. "line 4", and the fifth record of the
// file (another released line) follows them.
struct Damage {
  const char* what;
  int last_next;  // NEXTPTR of "line 4" (record 5)
};

TEST(HisteditTest, ChainShorterThanTenIsLengthenedFromItsLastGoodLine) {
  const Damage cases[] = {
      {"ends early", 0},
      {"points past the end of the file", 200},
      {"loops back to its first line", 2},
      {"runs into another individual's line", 1},
  };
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    {
      DiskDataSet d(dir.path());
      int john = d.build().person("SMITH", "John", "M");
      int jane = d.build().person("DOE", "Jane", "F");
      Table<HIS>& his = d.data().his;
      HIS other;
      other.INDIV = static_cast<int16_t>(jane);
      other.NOTE = "Jane's only line";
      his.add(other);
      for (int i = 1; i <= 4; ++i) {
        HIS line;
        line.INDIV = static_cast<int16_t>(john);
        line.NOTE = "line " + std::to_string(i);
        line.NEXTPTR = static_cast<int16_t>(i < 4 ? i + 2 : c.last_next);
        his.add(line);
      }
      his.add(HIS());  // record 6, released
      IND p = d.data().ind.at(john);
      p.HISTORY = 2;
      d.data().ind.put(john, p);
      d.save();
    }
    Session s(dir.path(), "");
    Waits waits(s);
    HISTEDIT(*s.app, 1, "John SMITH");
    DataSet& data = *s.app->data;
    // The four good lines keep their records and text; six are appended after record 6.
    std::vector<int> expected = {2, 3, 4, 5};
    for (int n = 7; n <= 12; ++n) expected.push_back(n);
    EXPECT_EQ(chain_of(data, 1), expected);
    EXPECT_EQ(data.his.count(), 12);
    for (int n = 7; n <= 12; ++n) EXPECT_EQ(data.his.at(n).INDIV, 1) << n;
    EXPECT_EQ(data.his.at(1).NOTE.clip(), "Jane's only line");
    EXPECT_EQ(data.his.at(1).NEXTPTR, 0);
    for (int i = 1; i <= 4; ++i) {
      EXPECT_EQ(shown_line(waits.at_end, i), "line " + std::to_string(i));
    }
    EXPECT_EQ(shown_line(waits.at_end, 5), "");
    EXPECT_EQ(broken_links(*s.app), "");
  }
}

TEST(HisteditTest, ChainWhoseFirstLineIsMissingStartsAgainAtTheEnd) {
  TempDir dir;
  {
    DiskDataSet d(dir.path());
    int john = d.build().person("SMITH", "John", "M");
    d.data().his.add(HIS());
    IND p = d.data().ind.at(john);
    p.HISTORY = 40;  // beyond the file
    d.data().ind.put(john, p);
    d.save();
  }
  Session s(dir.path(), "");
  HISTEDIT(*s.app, 1, "John SMITH");
  EXPECT_EQ(s.app->data->ind.at(1).HISTORY, 2);
  EXPECT_EQ(chain_of(*s.app->data, 1), numbers(2, 11));
  EXPECT_EQ(broken_links(*s.app), "");
}

// history.dat filled with released lines up to `count` records, then RIN 1's chain of
// `chain_lines` lines at its end (0 = no notes).
void history_of(const std::string& dir, int count, int chain_lines) {
  DiskDataSet d(dir);
  int john = d.build().person("SMITH", "John", "M");
  Table<HIS>& his = d.data().his;
  while (his.count() < count - chain_lines) his.add(HIS());
  if (chain_lines > 0) {
    IND p = d.data().ind.at(john);
    p.HISTORY = static_cast<int16_t>(his.count() + 1);
    d.data().ind.put(john, p);
  }
  for (int i = 1; i <= chain_lines; ++i) {
    HIS line;
    line.INDIV = static_cast<int16_t>(john);
    line.NEXTPTR = static_cast<int16_t>(i < chain_lines ? his.count() + 2 : 0);
    his.add(line);
  }
  d.save();
}

TEST(HisteditTest, FullHistoryFileIsRefusedWithAMessageAndNothingWritten) {
  const struct {
    int count;
    int chain_lines;
    bool fits;
  } cases[] = {
      {kMaxRecords - 10, 0, true},  // the tenth new line is record 32767
      {kMaxRecords - 9, 0, false},
      {kMaxRecords - 6, 4, true},  // six more lines, the last is record 32767
      {kMaxRecords - 5, 4, false},
      {kMaxRecords, 10, true},  // a whole chain needs nothing more
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " records, chain of " + std::to_string(c.chain_lines));
    TempDir dir;
    history_of(dir.path(), c.count, c.chain_lines);
    Session s(dir.path(), "");
    Waits waits(s);
    const int history_before = s.app->data->ind.at(1).HISTORY;
    HISTEDIT(*s.app, 1, "John SMITH");
    DataSet& data = *s.app->data;
    const Screen& first = waits.screens.at(0);
    const bool opened = first.text_utf8().find("NOTES FOR :") != std::string::npos;
    EXPECT_EQ(opened, c.fits);
    if (c.fits) {
      EXPECT_EQ(chain_of(data, 1).size(), 10u);
      EXPECT_EQ(data.his.count(), c.count + 10 - c.chain_lines);
      EXPECT_EQ(broken_links(*s.app), "");
      continue;
    }
    EXPECT_EQ(waits.screens.size(), 1u);  // the message, then nothing more
    EXPECT_NE(
        first.text_utf8().find("history.dat is full: 32767 records is the most a file can hold"),
        std::string::npos);
    EXPECT_EQ(data.his.count(), c.count);
    EXPECT_EQ(data.ind.at(1).HISTORY, history_before);
    if (c.chain_lines == 0) {
      testing::expect_golden("notes_places/notes_full.txt", first.text_utf8());
    }
  }
}

TEST(HisteditTest, NoWindowForAnIndividualThatIsNotThere) {
  TempDir dir;
  {
    DiskDataSet d(dir.path());
    d.build().person("SMITH", "John", "M");
    int gone = d.build().person("GONE", "Ann", "F");
    delete_individual_record(d.data().ind, d.data().his, gone);
    d.save();
  }
  for (int rin : {0, 2, 3, -1}) {
    SCOPED_TRACE(rin);
    Session s(dir.path(), "");
    HISTEDIT(*s.app, rin, "");
    EXPECT_EQ(s.term->waits(), 0);
    EXPECT_EQ(s.app->data->his.count(), 0);
    EXPECT_EQ(broken_links(*s.app), "");
  }
}

}  // namespace
}  // namespace kledg

namespace kledg {
namespace {

// A line takes 70 characters and refuses the next ones with a beep, at the end or inserted
// into a full line; nothing typed is dropped without a sound.
TEST(HisteditTest, AFullLineRefusesMoreWithABeep) {
  testing::TempDir dir;
  two_people(dir.path());
  const std::string full(70, 'x');
  testing::Session s(dir.path(), full + "yyyyy{Home}z{Esc}");
  HISTEDIT(*s.app, 1, "John SMITH");
  EXPECT_EQ(s.term->beeps(), 6);
  EXPECT_EQ(s.app->data->his.at(s.app->data->ind.at(1).HISTORY).NOTE.str(), full);
}

}  // namespace
}  // namespace kledg
