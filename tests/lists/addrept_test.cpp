// The address list and the mailing labels: name order, the blocks of each entry, the pages of
// the list, and an empty address book, compared with golden report files.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "lists/list_fixture.h"
#include "lists/lists.h"
#include "support/run_kledg.h"
#include "support/session.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::cols;
using testing::DiskDataSet;
using testing::ScopedEnv;
using testing::Session;
using testing::TempDir;

// A page of the list: 8 header lines, 50 body lines, 2 footer lines.
constexpr int kPageLines = 60;
constexpr int kBody = 8;

ADD entry(const char* name, int rin, const char* a1, const char* a2, const char* a3,
          const char* phone) {
  ADD add;
  add.NAME = name;
  add.RIN = static_cast<int16_t>(rin);
  add.ADD1 = a1;
  add.ADD2 = a2;
  add.ADD3 = a3;
  add.PHONE = phone;
  return add;
}

const char* const kLongLine = "1234 Long Road With A Name Of Forty Chrs";

// Eighteen entries, added out of name order: one tied to an individual, one with only a first
// address line, one without a surname, one without given names, an address line of 40
// characters, and thirteen plain ones.
void build(const std::string& dir, bool with_entries) {
  DiskDataSet disk(dir);
  DataSet& d = disk.data();
  disk.build().person("SMITH", "John", "M");
  if (with_entries) {
    d.add.add(entry("SMITH^John", 1, "12 High Street", "Springfield", "Illinois 62701",
                    "(217) 555-0100"));
    d.add.add(entry("ZIMMER^", 0, kLongLine, "Second line", "Third line", ""));
    d.add.add(entry("ADAMS^Anne", 0, "1 Only Line", "", "", ""));
    d.add.add(entry("^Nobody", 0, "Nowhere", "", "", "555-0199"));
    for (int i = 13; i >= 1; --i) {
      char name[32];
      char street[40];
      std::snprintf(name, sizeof name, "BULK^Entry %02d", i);
      std::snprintf(street, sizeof street, "%d Bulk Lane", i);
      d.add.add(entry(name, 0, street, "Bulkton", "", ""));
    }
    d.add.add(entry("SMITH^Adam", 0, "3 Low Street", "Springfield", "", "555-0102"));
  }
  disk.build().user("The Example Family Records", "A. Researcher");
  disk.save();
}

std::string run(const std::string& dir, int mode, std::string* screen = nullptr) {
  Session s(dir, "{F3}{Enter}{Esc}");
  testing::configure(&s.app->config.dr);
  ADDREPT(*s.app, mode);
  EXPECT_EQ(s.keys_left(), 0u);
  if (screen) *screen = s.screen();
  return testing::read_file(dir + (mode == 1 ? "address.rpt" : "mailing.rpt"));
}

std::string blanks(int n) {
  return std::string(static_cast<size_t>(n), ' ');
}

std::string line(const std::string& text) {
  std::string l = text;
  l.resize(140, ' ');
  return l;
}

// A label line at column 9.
std::string label(const std::string& text) {
  return line(blanks(8) + text);
}

const std::string kInit = "\x1b@\x1bR\x03";

void expect_list_page(const std::vector<std::string>& lines, int top) {
  EXPECT_EQ(lines[top], line(kInit + "\x1b" + "E\x12\x1b" + "0"));
  EXPECT_EQ(lines[top + 1], blanks(140));
  EXPECT_EQ(cols(lines[top + 2], 16, 50), "            The Example Family Records            ");
  EXPECT_EQ(cols(lines[top + 3], 35, 12), "ADDRESS LIST");
  EXPECT_EQ(lines[top + 4], line("\x1b" + std::string("F\x0f")));
  EXPECT_EQ(lines[top + 5], line(blanks(6) + "Date: 21 DEC 1994"));
  EXPECT_EQ(lines[top + 6], line(blanks(6) + std::string(117, '=')));
  EXPECT_EQ(lines[top + 7], blanks(140));
  EXPECT_EQ(lines[top + 58], line(blanks(6) + std::string(117, '-')));
  EXPECT_EQ(lines[top + 59], line("\f" + kInit));
}

TEST(AddressReportTest, AddressListInNameOrder) {
  TempDir dir;
  ScopedEnv now("KLEDG_NOW", testing::kTestNow);
  build(dir.path(), true);
  std::string screen;
  const std::string bytes = run(dir.path(), 1, &screen);
  testing::expect_golden("lists/addrept_dialog.txt", screen);
  testing::expect_golden("lists/address.rpt", bytes);
  EXPECT_EQ(bytes.substr(0, 16), "     120       2");
  std::vector<std::string> lines = testing::report_lines(bytes);
  ASSERT_EQ(lines.size(), 120u);
  expect_list_page(lines, 0);
  expect_list_page(lines, kPageLines);

  // Name order, whether tied or not: the entry without a surname first (the caret sorts
  // first), then ADAMS, the thirteen BULK entries, ...
  EXPECT_EQ(lines[kBody], line(blanks(6) + "Nobody" + blanks(68) + "Phone: 555-0199"));
  EXPECT_EQ(lines[kBody + 1], line(blanks(11) + "Nowhere"));
  EXPECT_EQ(lines[kBody + 2], blanks(140));
  EXPECT_EQ(lines[kBody + 3], line(blanks(6) + "Anne ADAMS" + blanks(64) + "Phone:"));
  EXPECT_EQ(lines[kBody + 6], line(blanks(6) + "Entry 01 BULK" + blanks(61) + "Phone:"));
  EXPECT_EQ(lines[kBody + 7], line(blanks(11) + "1 Bulk Lane" + blanks(26) + "Bulkton"));
  // ... 16 entries fill 48 of the 50 body lines; the 17th starts page 2.
  EXPECT_EQ(cols(lines[kBody + 45], 7, 13), "Adam SMITH   ");
  EXPECT_EQ(lines[kBody + 48], blanks(140));
  EXPECT_EQ(lines[kBody + 49], blanks(140));
  EXPECT_EQ(lines[kPageLines + kBody],
            line(blanks(6) + "John SMITH" + blanks(64) + "Phone: (217) 555-0100"));
  EXPECT_EQ(lines[kPageLines + kBody + 1], line(blanks(11) + "12 High Street" + blanks(23) +
                                                "Springfield" + blanks(26) + "Illinois 62701"));
  // Without given names: the surname alone. Address columns are cut to 36 characters.
  EXPECT_EQ(cols(lines[kPageLines + kBody + 3], 1, 20), blanks(6) + "ZIMMER" + blanks(8));
  EXPECT_EQ(lines[kPageLines + kBody + 4], line(blanks(11) + std::string(kLongLine).substr(0, 36) +
                                                " " + "Second line" + blanks(26) + "Third line"));
  EXPECT_EQ(lines[kPageLines + kBody + 6], blanks(140));
}

TEST(AddressReportTest, MailingLabels) {
  TempDir dir;
  ScopedEnv now("KLEDG_NOW", testing::kTestNow);
  build(dir.path(), true);
  std::string screen;
  const std::string bytes = run(dir.path(), 2, &screen);
  testing::expect_golden("lists/mailing_dialog.txt", screen);
  testing::expect_golden("lists/mailing.rpt", bytes);
  // The codes line, six lines an entry, the form-feed line.
  EXPECT_EQ(bytes.substr(0, 16), "     110       1");
  std::vector<std::string> lines = testing::report_lines(bytes);
  ASSERT_EQ(lines.size(), 110u);
  EXPECT_EQ(lines[0], line(kInit + "\x12"));
  EXPECT_EQ(lines[109], line("\f" + kInit));
  // A label with only a first address line: the name, that line and four blank lines.
  const std::vector<std::string> adams = {label("Anne ADAMS"), label("1 Only Line"), blanks(140),
                                          blanks(140),         blanks(140),          blanks(140)};
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 7, lines.begin() + 13), adams);
  // A 40-character address line is printed whole.
  const std::vector<std::string> zimmer = {label("ZIMMER"),      label(kLongLine),
                                           label("Second line"), label("Third line"),
                                           blanks(140),          blanks(140)};
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 103, lines.begin() + 109), zimmer);
  EXPECT_EQ(lines[1], label("Nobody"));
  EXPECT_EQ(lines[97], label("John SMITH"));
}

TEST(AddressReportTest, EmptyAddressBook) {
  TempDir dir;
  ScopedEnv now("KLEDG_NOW", testing::kTestNow);
  build(dir.path(), false);
  // The list: one page of header, blank body and footer.
  const std::string list = run(dir.path(), 1);
  testing::expect_golden("lists/address_empty.rpt", list);
  EXPECT_EQ(list.substr(0, 16), "      60       1");
  std::vector<std::string> lines = testing::report_lines(list);
  ASSERT_EQ(lines.size(), 60u);
  expect_list_page(lines, 0);
  for (int i = kBody; i < kBody + 50; ++i) EXPECT_EQ(lines[i], blanks(140)) << i;
  // The labels: the first and the last line only.
  const std::string labels = run(dir.path(), 2);
  EXPECT_EQ(labels.substr(0, 16), "       2       1");
  lines = testing::report_lines(labels);
  EXPECT_EQ(lines, (std::vector<std::string>{line(kInit + "\x12"), line("\f" + kInit)}));
}

}  // namespace
}  // namespace kledg
