// The birthday list by date and by name, with and without the deceased, compared with golden
// report files and checked where each rule shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "lists/calendar_fixture.h"
#include "lists/lists.h"
#include "store/key_index.h"
#include "support/run_kledg.h"
#include "support/session.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::CalendarFixture;
using testing::cols;
using testing::ListFixture;
using testing::ScopedEnv;
using testing::Session;
using testing::TempDir;

constexpr int kPageLines = 58;  // header 8, body 47, footer 3
constexpr int kHeaderLines = 8;
constexpr int kBodyLines = 47;

struct Listed {
  int rin;
  std::string line;
};

class BirthdayTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::build_list_fixture(dir_.path()); }

  // Runs BIRTHDAY on a key script; returns the report file's bytes.
  std::string run(const std::string& keys) {
    Session s(dir_.path(), keys);
    testing::configure(&s.app->config.dr);
    testing::add_calendar_cases(*s.app->data);
    BIRTHDAY(*s.app);
    screen_ = s.screen();
    keys_left_ = s.keys_left();
    for (int rin = 1; rin <= s.app->data->ind.count(); ++rin) {
      names_[rin] = s.app->data->ind.at(rin).NAME.str();
      birthdays_[rin] = s.app->data->ind.at(rin).BIRTHDAY;
    }
    return testing::read_file(dir_.path() + "birthday.rpt");
  }

  // The detail lines in the order listed.
  static std::vector<Listed> listed(const std::string& bytes) {
    std::vector<Listed> out;
    std::vector<std::string> lines = testing::report_lines(bytes);
    for (size_t i = 0; i < lines.size(); ++i) {
      const int in_page = static_cast<int>(i % kPageLines);
      if (in_page < kHeaderLines || in_page >= kHeaderLines + kBodyLines) continue;
      const std::string rin = cols(lines[i], 13, 4);
      if (rin != "    ") out.push_back({std::stoi(rin), lines[i]});
    }
    return out;
  }
  static const Listed* find(const std::vector<Listed>& list, int rin) {
    for (const Listed& l : list) {
      if (l.rin == rin) return &l;
    }
    return nullptr;
  }

  // By date: month and day ascending, RINs in order on the same day; by name: the name key.
  void expect_order(const std::vector<Listed>& list, bool by_date) {
    for (size_t i = 1; i < list.size(); ++i) {
      const int before = list[i - 1].rin;
      const int rin = list[i].rin;
      if (by_date) {
        EXPECT_TRUE(birthdays_[before] < birthdays_[rin] ||
                    (birthdays_[before] == birthdays_[rin] && before < rin))
            << list[i].line;
      } else {
        EXPECT_LE(text_key(names_[before]), text_key(names_[rin])) << list[i].line;
      }
    }
  }

  TempDir dir_;
  ScopedEnv now_{"KLEDG_NOW", testing::kTestNow};
  std::string screen_;
  size_t keys_left_ = 0;
  std::map<int, std::string> names_;
  std::map<int, int> birthdays_;
};

void expect_pages(const std::string& bytes, int pages) {
  std::vector<std::string> lines = testing::report_lines(bytes);
  ASSERT_EQ(lines.size(), static_cast<size_t>(pages * kPageLines));
  char summary[17];
  std::snprintf(summary, sizeof summary, "%8d%8d", pages * kPageLines, pages);
  EXPECT_EQ(bytes.substr(0, 16), summary);
  for (int page = 1; page <= pages; ++page) {
    const int top = (page - 1) * kPageLines;
    EXPECT_EQ(cols(lines[top], 1, 14),
              "  \x1b@\x1bR\x03\x1b"
              "F\x12\x1b"
              "2  ");
    EXPECT_EQ(cols(lines[top + 1], 16, 50), "            The Example Family Records            ");
    EXPECT_EQ(cols(lines[top + 2], 34, 13), "BIRTHDAY LIST");
    EXPECT_EQ(lines[top + 3], std::string(140, ' '));
    EXPECT_EQ(cols(lines[top + 4], 49, 17), "Date: DEC 21,1994");
    EXPECT_EQ(cols(lines[top + 6], 14, 52), "RIN  Name                             Birthday   Age");
    EXPECT_EQ(cols(lines[top + 7], 12, 57), " " + std::string(55, '=') + " ");
    EXPECT_EQ(cols(lines[top + 55], 12, 57), " " + std::string(55, '-') + " ");
    EXPECT_EQ(cols(lines[top + 56], 14, 53),
              "D - indicates deceased individual            Page   " + std::to_string(page));
    EXPECT_EQ(cols(lines[top + 57], 1, 30), "\f\x1b@\x1bR\x03" + std::string(24, ' '));
  }
}

TEST_F(BirthdayTest, DateOrderWithoutTheDeceased) {
  const std::string bytes = run("{F3}{Enter}{Esc}");
  testing::expect_golden("lists/birthday_date.rpt", bytes);
  testing::expect_golden("lists/birthday_dialog.txt", screen_);
  EXPECT_EQ(keys_left_, 0u);
  expect_pages(bytes, 3);  // 96 = 47 + 47 + 2
  std::vector<Listed> list = listed(bytes);
  ASSERT_EQ(list.size(), static_cast<size_t>(CalendarFixture::kLivingBirthdays));
  // January 1 first, by month and day whatever the year.
  expect_order(list, true);
  for (const Listed& l : list) EXPECT_EQ(cols(l.line, 62, 1), " ") << l.line;
  // Born 01 JAN 1855: 139 in 1994.
  EXPECT_EQ(cols(find(list, ListFixture::kAlice)->line, 13, 54),
            "   3 " + std::string("Alice BROWN") + std::string(24, ' ') + "01 JAN" +
                std::string(4, ' ') + "139 ");
  // A birthday without a year: no age, and the "?".
  EXPECT_EQ(cols(find(list, CalendarFixture::kNoYear)->line, 13, 54),
            "   8 ?" + std::string(34, ' ') + "15 AUG" + std::string(4, ' ') + "   ?");
  // Not listed: the deceased (a death date, or a burial only), no day and month (Mary is
  // christened only, Emma born ABT 1860), the deleted.
  for (int rin :
       {ListFixture::kJohn, CalendarFixture::kBuried, ListFixture::kLongName, ListFixture::kMary,
        ListFixture::kEmma, ListFixture::kDeleted1, ListFixture::kDeleted2}) {
    EXPECT_EQ(find(list, rin), nullptr) << rin;
  }
}

TEST_F(BirthdayTest, NameOrderWithTheDeceased) {
  // "n" and "y" are taken in capitals; the cursor goes from the second answer to the first.
  const std::string bytes = run("ny{F3}{Enter}{Esc}");
  testing::expect_golden("lists/birthday_name_deceased.rpt", bytes);
  expect_pages(bytes, 4);  // 146 = 47 * 3 + 5
  std::vector<Listed> list = listed(bytes);
  ASSERT_EQ(list.size(), static_cast<size_t>(CalendarFixture::kBirthdays));
  expect_order(list, false);
  // Born 12 Mar 1850 and died in 1920: deceased, still 144 in 1994.
  EXPECT_EQ(cols(find(list, ListFixture::kJohn)->line, 13, 54),
            "   1 John Henry SMITH" + std::string(19, ' ') + "12 MAR   D144 ");
  EXPECT_EQ(cols(find(list, CalendarFixture::kBuried)->line, 53, 14), "30 APR   D132 ");
  int marked = 0;
  for (const Listed& l : list) marked += cols(l.line, 62, 1) == "D";
  EXPECT_EQ(marked, CalendarFixture::kBirthdays - CalendarFixture::kLivingBirthdays);
}

TEST_F(BirthdayTest, TheOtherTwoChoices) {
  struct Case {
    std::string keys;
    size_t count;
    bool by_date;
  } cases[] = {
      {"{Down}Y{F3}{Enter}{Esc}", CalendarFixture::kBirthdays, true},
      {"N{F3}{Enter}{Esc}", CalendarFixture::kLivingBirthdays, false},
      // Anything but "Y" leaves the deceased out; anything but "D" is name order.
      {"XZ{F3}{Enter}{Esc}", CalendarFixture::kLivingBirthdays, false},
  };
  for (const Case& c : cases) {
    std::vector<Listed> list = listed(run(c.keys));
    EXPECT_EQ(list.size(), c.count) << c.keys;
    expect_order(list, c.by_date);
  }
}

TEST_F(BirthdayTest, DialogQuestions) {
  run("");
  testing::expect_golden("lists/birthday_dialog_start.txt", screen_);
  EXPECT_NE(screen_.find("Sorted by Date/Name (D/N)? D"), std::string::npos);
  EXPECT_NE(screen_.find("Include Desceased (Y/N)?"), std::string::npos);
}

}  // namespace
}  // namespace kledg
