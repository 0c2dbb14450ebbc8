// The notes list: which individuals and which note lines are printed, and notes running on
// to the next page, compared with a golden report file.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "lists/list_fixture.h"
#include "lists/lists.h"
#include "store/numbering.h"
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

// A page: 7 header lines, 68 body lines, 3 footer lines.
constexpr int kPageLines = 78;
constexpr int kBody = 7;  // index of the first body line of page 1

// Gives rin a notes chain with these texts (blank where empty); a text beyond the tenth line
// is chained on after the ten lines the editor makes, as a damaged or imported chain may be.
void write_notes(DataSet& d, int rin, const std::vector<std::string>& texts) {
  int n = create_notes_chain(d.his, d.ind, rin);
  HIS line;
  int last = n;
  for (size_t i = 0; i < texts.size(); ++i) {
    if (i >= static_cast<size_t>(kNotesLines)) {
      HIS extra;
      extra.INDIV = static_cast<int16_t>(rin);
      n = d.his.add(extra);
      d.his.get(last, &line);
      line.NEXTPTR = static_cast<int16_t>(n);
      d.his.put(last, line);
    }
    d.his.get(n, &line);
    line.NOTE = texts[i];
    d.his.put(n, line);
    last = n;
    n = line.NEXTPTR;
  }
}

std::vector<std::string> numbered(const std::string& what, int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) {
    char text[64];
    std::snprintf(text, sizeof text, "%s line %02d", what.c_str(), i);
    lines.push_back(text);
  }
  return lines;
}

void build(const std::string& dir) {
  DiskDataSet disk(dir);
  DataSet& d = disk.data();
  auto& b = disk.build();
  b.person("NOTES", "Anna", "F");
  b.person("NONOTES", "Ned", "M");
  b.person("TWELVE", "Tess", "F");
  b.person("BLANK", "Bea", "F");
  b.person("LATE", "Len", "M");
  int deleted = b.person("DELETED", "Del", "M");
  for (int i = 1; i <= 6; ++i) b.person("BULK", "Number " + std::to_string(i), "M");
  std::vector<std::string> anna = numbered("Anna", 10);
  anna[2] = anna[6] = "";
  write_notes(d, 1, anna);
  write_notes(d, 3, numbered("Tess", 12));
  write_notes(d, 4, {});
  write_notes(d, 5, {"", "Len's notes start on line 2"});
  write_notes(d, deleted, {"Gone"});
  delete_individual_record(d.ind, d.his, deleted);
  for (int rin = 7; rin <= 12; ++rin) {
    std::vector<std::string> lines = numbered("Bulk " + std::to_string(rin), 10);
    lines[9] = std::string(69, '-') + "|";  // fills the 70 columns
    write_notes(d, rin, lines);
  }
  b.user("The Example Family Records", "A. Researcher");
  disk.save();
}

std::string blanks(int n) {
  return std::string(static_cast<size_t>(n), ' ');
}

// A note line as printed at column 54.
std::string note(const std::string& text) {
  std::string line = blanks(53) + text;
  line.resize(140, ' ');
  return line;
}

// The first line of an individual's block: RIN, name and the first note.
std::string first_line(const std::string& rin, const std::string& name, const std::string& text) {
  std::string line = blanks(10) + rin + " " + name;
  line.resize(53, ' ');
  line += text;
  line.resize(140, ' ');
  return line;
}

std::string rule() {
  return blanks(10) + std::string(114, '-') + blanks(16);
}

TEST(HistoryNotesTest, NotesOfEveryIndividualWhoHasThem) {
  TempDir dir;
  ScopedEnv now("KLEDG_NOW", testing::kTestNow);
  build(dir.path());
  Session s(dir.path(), "{F3}{Enter}{Esc}");
  testing::configure(&s.app->config.dr);
  HISTPRNT(*s.app);
  EXPECT_EQ(s.keys_left(), 0u);
  testing::expect_golden("lists/histprnt_dialog.txt", s.screen());
  const std::string bytes = testing::read_file(dir.path() + "histnote.rpt");
  testing::expect_golden("lists/histprnt.rpt", bytes);
  EXPECT_EQ(bytes.substr(0, 16), "     156       2");
  std::vector<std::string> lines = testing::report_lines(bytes);
  ASSERT_EQ(lines.size(), 156u);

  for (int top : {0, kPageLines}) {
    EXPECT_EQ(cols(lines[top], 1, 91),
              blanks(10) + "\x1b@\x1bR\x03\x1b" + "E\x12\x1b" + "0" + blanks(71));
    EXPECT_EQ(cols(lines[top + 1], 14, 50), "            The Example Family Records            ");
    EXPECT_EQ(cols(lines[top + 2], 33, 13), "HISTORY NOTES");
    EXPECT_EQ(cols(lines[top + 3], 1, 14), blanks(10) + "\x1b" + "F\x0f ");
    EXPECT_EQ(cols(lines[top + 4], 89, 17), "Date: DEC 21,1994");
    EXPECT_EQ(cols(lines[top + 5], 12, 61),
              "RIN   Name                                      History Notes");
    EXPECT_EQ(cols(lines[top + 6], 10, 116), " " + std::string(114, '=') + " ");
    EXPECT_EQ(cols(lines[top + 75], 10, 116), " " + std::string(114, '=') + " ");
    EXPECT_EQ(cols(lines[top + 76], 107, 10), "Page:    " + std::to_string(top / kPageLines + 1));
    EXPECT_EQ(cols(lines[top + 77], 1, 30), "\f\x1b@\x1bR\x03" + blanks(24));
  }

  const std::vector<std::string> expected = {
      // Blank lines are passed over; the chain goes on after them.
      rule(), first_line("00001", "Anna NOTES", "Anna line 01"), note("Anna line 02"),
      note("Anna line 04"), note("Anna line 05"), note("Anna line 06"), note("Anna line 08"),
      note("Anna line 09"), note("Anna line 10"),
      // Without notes or deleted: nothing. Twelve lines: the first ten.
      rule(), first_line("00003", "Tess TWELVE", "Tess line 01"), note("Tess line 02"),
      note("Tess line 03"), note("Tess line 04"), note("Tess line 05"), note("Tess line 06"),
      note("Tess line 07"), note("Tess line 08"), note("Tess line 09"), note("Tess line 10"),
      // All blank: the block alone; a blank first line is still the block's.
      rule(), first_line("00004", "Bea BLANK", ""), rule(), first_line("00005", "Len LATE", ""),
      note("Len's notes start on line 2")};
  ASSERT_GE(lines.size(), kBody + expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(lines[kBody + i], expected[i]) << "body line " << i;
  }
  // The fourth bulk individual's notes start at body line 59 and run on: line 10 opens page 2,
  // without a rule or name before it; a whole 70-column note is printed to column 123.
  EXPECT_EQ(lines[kBody + 58], rule());
  EXPECT_EQ(lines[kBody + 67], note("Bulk 10 line 09"));
  EXPECT_EQ(lines[kPageLines + kBody], note(std::string(69, '-') + "|"));
  EXPECT_EQ(lines[kPageLines + kBody + 1], rule());
  EXPECT_EQ(cols(lines[kPageLines + kBody + 2], 11, 13), "00011 Number ");
}

}  // namespace
}  // namespace kledg
