// "FACTS AND SOURCES" through the real program: the rows of a person (fixed facts, the marriage
// beside the spouse, kept events in date order with their citation counts), the event editor
// and what it writes back as GEDCOM, Ins and Del, undo, a hang-up in the editor, and a person
// with 200 events paged by position.

#include <gtest/gtest.h>

#include "support/run_kledg.h"
#include "support/test_util.h"
#include "tools/kept_fixture.h"

namespace kledg {
namespace {

using testing::cli;
using testing::expect_sound;
using testing::exported;
using testing::has;
using testing::read_file;
using testing::run_kledg;
using testing::TempDir;

const char* const kFile =
    "0 HEAD\r\n1 CHAR UTF-8\r\n"
    "0 @I1@ INDI\r\n1 NAME Anna /Petrova/\r\n1 SEX F\r\n"
    "1 BIRT\r\n2 DATE ABT 15 JAN 1896\r\n2 PLAC Santa Barbara\r\n"
    "2 SOUR @S1@\r\n3 PAGE p. 12\r\n3 QUAY 3\r\n"
    "1 RESI\r\n2 DATE 1920\r\n2 PLAC Paris\r\n"
    "1 EMIG\r\n"
    "1 CENS\r\n2 DATE 1910\r\n2 PLAC Lyon\r\n2 SOUR @S1@\r\n3 PAGE f. 3\r\n2 SOUR @S1@\r\n"
    "2 _CUSTOM kept\r\n"
    "1 FAMS @F1@\r\n"
    "0 @I2@ INDI\r\n1 NAME John /Smith/\r\n1 SEX M\r\n1 FAMS @F1@\r\n"
    "0 @F1@ FAM\r\n1 HUSB @I2@\r\n1 WIFE @I1@\r\n1 MARR\r\n2 DATE 1915\r\n2 SOUR @S1@\r\n"
    "0 @S1@ SOUR\r\n1 TITL Parish register\r\n0 TRLR\r\n";

std::string downs(int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += "{Down}";
  return keys;
}

// Rows of the person's list, fixed facts first: Name .. Sealing to parents are 9 rows.
constexpr int kFixedRows = 9;

TEST(FactsTest, ListsFixedFactsThenEventsInDateOrderWithCitations) {
  TempDir dir;
  testing::imported(dir.path(), kFile);
  auto r = run_kledg(dir.path(), "{Ctrl-E}");
  ASSERT_TRUE(has(r.screen, "FACTS AND SOURCES")) << r.screen;
  testing::expect_golden("tools/facts.txt", r.screen);
  // Census 1910 before Residence 1920, the undated emigration last; the census is cited twice.
  const size_t cens = r.screen.find("+Census");
  const size_t resi = r.screen.find("+Residence");
  const size_t emig = r.screen.find("+Emigration");
  ASSERT_NE(cens, std::string::npos);
  EXPECT_LT(cens, resi);
  EXPECT_LT(resi, emig);
  std::string cens_line = r.screen.substr(cens, r.screen.find('\n', cens) - cens);
  EXPECT_TRUE(has(cens_line, "Lyon")) << cens_line;
  EXPECT_TRUE(has(cens_line, " 2 ")) << cens_line;
  EXPECT_TRUE(has(r.screen, "Facts 1-12 of 12")) << r.screen;

  // Alt-V on the spouse line: the spouse's facts and the marriage shown, cited once.
  auto spouse = run_kledg(dir.path(), "{Down}{Alt-V}");
  EXPECT_TRUE(has(spouse.screen, "RIN 2  John Smith")) << spouse.screen;
  EXPECT_TRUE(has(spouse.screen, "Marriage")) << spouse.screen;
  EXPECT_TRUE(has(spouse.screen, "Sealing to spouse")) << spouse.screen;
  // On the key individual's line the marriage is not listed.
  EXPECT_FALSE(has(r.screen, "Sealing to spouse")) << r.screen;
  // An empty line (Father: ----Add Father----) opens nothing.
  auto empty = run_kledg(dir.path(), "{Down}{Down}{Ctrl-E}");
  EXPECT_FALSE(has(empty.screen, "FACTS AND SOURCES")) << empty.screen;
}

TEST(FactsTest, EventEditorWritesTheEventBackKeepingWhatItDoesNotShow) {
  TempDir dir;
  testing::imported(dir.path(), kFile);
  const std::string before = read_file(dir.path() + "kept.dat");
  // The census is the first event row; the date is typed, the cause added.
  const std::string open = "{Ctrl-E}" + downs(kFixedRows) + "{Enter}";
  auto shown = run_kledg(dir.path(), open);
  EXPECT_TRUE(has(shown.screen, "EDIT EVENT")) << shown.screen;
  EXPECT_TRUE(has(shown.screen, "Census")) << shown.screen;
  testing::expect_golden("tools/facts_event.txt", shown.screen);
  auto r =
      run_kledg(dir.path(), open + "{Down}abt 3 feb 1911{Enter}{Down}{Down}{Down}Fever{Esc}{Esc}");
  ASSERT_EQ(r.status, 0) << r.err;
  expect_sound(dir.path());
  std::string ged = exported(dir.path());
  EXPECT_TRUE(has(ged,
                  "1 CENS\r\n2 DATE ABT 3 FEB 1911\r\n2 PLAC Lyon\r\n2 CAUS Fever\r\n"
                  "2 SOUR @S00001@\r\n3 PAGE f. 3\r\n2 SOUR @S00001@\r\n2 _CUSTOM kept\r\n"))
      << ged;
  // The other events are as they were.
  EXPECT_TRUE(has(ged, "1 RESI\r\n2 DATE 1920\r\n2 PLAC Paris\r\n")) << ged;
  // One undo step, said in words, gives kept.dat back.
  auto undone = run_kledg(dir.path(), "{Ctrl-Z}");
  EXPECT_TRUE(has(undone.screen, "Undone: events, citations and sources")) << undone.screen;
  EXPECT_EQ(read_file(dir.path() + "kept.dat"), before);
}

TEST(FactsTest, InsAddsAnEventAndDelDeletesOneAfterAsking) {
  TempDir dir;
  testing::imported(dir.path(), kFile);
  // Ins: the type list with type-ahead ("gra" finds Graduation), a new place by name.
  auto r = run_kledg(dir.path(), "{Ctrl-E}{Ins}gra{Enter}{Down}1918{Enter}Oxford{Esc}{Esc}");
  ASSERT_EQ(r.status, 0) << r.err;
  expect_sound(dir.path());
  std::string ged = exported(dir.path());
  EXPECT_TRUE(has(ged, "1 GRAD\r\n2 DATE 1918\r\n2 PLAC Oxford\r\n")) << ged;
  auto listed = run_kledg(dir.path(), "{Ctrl-E}");
  // 1918 sorts between the census (1910) and the residence (1920).
  EXPECT_LT(listed.screen.find("+Census"), listed.screen.find("+Graduation"));
  EXPECT_LT(listed.screen.find("+Graduation"), listed.screen.find("+Residence"));

  // A custom type is an EVEN with its TYPE.
  run_kledg(dir.path(), "{Ctrl-E}{Ins}{Enter}Harvest festival{Enter}1921{Esc}{Esc}");
  ged = exported(dir.path());
  EXPECT_TRUE(has(ged, "1 EVEN\r\n2 TYPE Harvest festival\r\n2 DATE 1921\r\n")) << ged;
  EXPECT_TRUE(has(run_kledg(dir.path(), "{Ctrl-E}").screen, "+Harvest festival"));

  // Del on the census: N keeps it, Y deletes it with its citations.
  const std::string on_census = "{Ctrl-E}" + downs(kFixedRows) + "{Del}";
  auto asked = run_kledg(dir.path(), on_census);
  EXPECT_TRUE(has(asked.screen, "Delete the event Census (Y/N)?")) << asked.screen;
  run_kledg(dir.path(), on_census + "n{Esc}");
  EXPECT_TRUE(has(exported(dir.path()), "1 CENS\r\n"));
  run_kledg(dir.path(), on_census + "y{Esc}");
  expect_sound(dir.path());
  ged = exported(dir.path());
  EXPECT_FALSE(has(ged, "1 CENS")) << ged;
  EXPECT_FALSE(has(ged, "PAGE f. 3")) << ged;
  EXPECT_TRUE(has(ged, "1 GRAD\r\n")) << ged;
  // A fixed fact is not deleted here.
  auto refused = run_kledg(dir.path(), "{Ctrl-E}{Down}{Down}{Del}");
  EXPECT_TRUE(has(refused.screen, "Only added events are deleted here")) << refused.screen;
  // Each change was a step of its own: undo brings the census back, the graduation stays.
  run_kledg(dir.path(), "{Ctrl-Z}");
  ged = exported(dir.path());
  EXPECT_TRUE(has(ged, "1 CENS\r\n")) << ged;
  EXPECT_TRUE(has(ged, "2 TYPE Harvest festival")) << ged;
}

TEST(FactsTest, EnterOnAFixedFactOpensTheEditorsAndAHangUpSavesTheEvent) {
  TempDir dir;
  testing::imported(dir.path(), kFile);
  auto ind = run_kledg(dir.path(), "{Ctrl-E}{Down}{Down}{Enter}");
  EXPECT_TRUE(has(ind.screen, "Edit Individual")) << ind.screen;
  auto mar = run_kledg(dir.path(), "{Down}{Ctrl-E}" + downs(kFixedRows) + "{Enter}");
  EXPECT_TRUE(has(mar.screen, "MARRIAGE")) << mar.screen;
  // The keys run out (a hang-up) while the cause is typed: the event is saved as Esc saves it.
  auto r = run_kledg(dir.path(), "{Ctrl-E}" + downs(kFixedRows) + "{Enter}" + downs(5) + "Typhus");
  ASSERT_EQ(r.status, 0) << r.err;
  expect_sound(dir.path());
  EXPECT_TRUE(has(exported(dir.path()), "2 CAUS Typhus\r\n"));
}

TEST(FactsTest, TwoHundredEventsArePagedByPosition) {
  std::string file = "0 HEAD\r\n1 CHAR UTF-8\r\n0 @I1@ INDI\r\n1 NAME Many /Events/\r\n";
  // Written newest first: the list puts them in date order.
  for (int i = 200; i >= 1; --i) {
    file += "1 RESI\r\n2 DATE " + std::to_string(1700 + i) + "\r\n2 PLAC Town " +
            std::to_string(i) + "\r\n";
  }
  file += "0 TRLR\r\n";
  TempDir dir;
  testing::imported(dir.path(), file);
  auto first = run_kledg(dir.path(), "{Ctrl-E}");
  EXPECT_TRUE(has(first.screen, "Facts 1-14 of 209")) << first.screen;
  auto second = run_kledg(dir.path(), "{Ctrl-E}{PgDn}");
  EXPECT_TRUE(has(second.screen, "Facts 15-28 of 209")) << second.screen;
  // Row 10 is the first event: 1701; row 15 is the sixth: 1706.
  EXPECT_TRUE(has(second.screen, "1706           ")) << second.screen;
  testing::expect_golden("tools/facts_200.txt", second.screen);
  std::string last = "{Ctrl-E}";
  for (int i = 0; i < 16; ++i) last += "{PgDn}";
  auto end = run_kledg(dir.path(), last + "{End}{Enter}");
  // The last page holds 197-209; End and Enter open the last event, of 1900.
  EXPECT_TRUE(has(end.screen, "Town 200")) << end.screen;
  EXPECT_TRUE(has(end.screen, "EDIT EVENT")) << end.screen;
  // Delete the event under the bar on the last page: the bar stays on the page.
  auto del = run_kledg(dir.path(), last + "{End}{Del}y");
  EXPECT_TRUE(has(del.screen, "of 208")) << del.screen;
  expect_sound(dir.path());
}

}  // namespace
}  // namespace kledg
