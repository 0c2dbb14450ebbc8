// The record limit: every file filled to 32767 records through the operations the program
// itself uses, and the editors at a full file. The add after the last one says which file is
// full and writes nothing; the data set stays sound and reopens whole.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "home/home_screen.h"
#include "store/check.h"
#include "store/numbering.h"
#include "store/text.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/session.h"
#include "support/test_util.h"

namespace kledg {
namespace {

const std::string kDir = "/d/";

// 32767 individuals, each husband in a marriage of its own and born in a place of its own,
// ten-line notes for as many as history.dat holds, and a full address book.
void fill_every_file(DataSet& d) {
  for (int i = 1; i <= kMaxRecords; ++i) {
    ASSERT_EQ(new_individual(d.ind), i);
    ASSERT_EQ(new_marriage(d.mar), i);
    ASSERT_EQ(new_place(d.pla, "Town " + std::to_string(i)), i);
    IND ind = d.ind.at(i);
    ind.NAME = stored_name("SMITH", "Child " + std::to_string(i));
    ind.SEX = "M";
    ind.BIRTHPLACE = static_cast<int16_t>(i);
    ind.MRIN[0] = static_cast<int16_t>(i);
    d.ind.put(i, ind);
    MAR mar = d.mar.at(i);
    mar.HUSBAND = static_cast<int16_t>(i);
    d.mar.put(i, mar);
    ADD add;
    add.NAME = "Entry " + std::to_string(i);
    ASSERT_EQ(d.add.add(add), i);
  }
  for (int i = 1; i <= kMaxRecords / kNotesLines; ++i) {
    ASSERT_EQ(create_notes_chain(d.his, d.ind, i), (i - 1) * kNotesLines + 1);
  }
}

TEST(LimitsTest, EveryFileFilledToTheLimitRefusesTheNextAddAndStaysSound) {
  MemFileSystem fs;
  {
    DataSet d(fs, kDir);
    d.make_new();
    fill_every_file(d);
    const int last_chain = kMaxRecords / kNotesLines;
    // One past the limit: nothing is given and nothing changes.
    EXPECT_EQ(new_individual(d.ind), 0);
    EXPECT_EQ(new_marriage(d.mar), 0);
    EXPECT_EQ(new_place(d.pla, "One Town Too Many"), 0);
    EXPECT_EQ(d.add.add(ADD()), 0);
    EXPECT_EQ(create_notes_chain(d.his, d.ind, last_chain + 1), 0);
    EXPECT_EQ(d.ind.at(last_chain + 1).HISTORY, 0);
    EXPECT_EQ(d.his.count(), last_chain * kNotesLines);
    EXPECT_EQ(d.pla.key_find(PLACE_KEY, PLA{Str<32>("One Town Too Many")}), 0);
    ASSERT_OK(d.commit());
  }
  DataSet d(fs, kDir);
  bool created;
  ASSERT_OK(d.open(&created));
  for (int count : {d.ind.count(), d.mar.count(), d.pla.count(), d.add.count()}) {
    EXPECT_EQ(count, kMaxRecords);
  }
  EXPECT_EQ(check_data_set(d), std::vector<std::string>());
  EXPECT_EQ(d.ind.at(kMaxRecords).NAME, stored_name("SMITH", "Child 32767"));
}

// A small family with one table full, then a key script of the program's own home screen.
TEST(LimitsTest, EditorsAtAFullFileSayWhichFileIsFull) {
  struct Case {
    const char* what;
    const char* full_file;
    std::function<void(DataSet&)> fill;
    const char* keys;
  } cases[] = {
      {"adding a child", kIndFile,
       [](DataSet& d) {
         IND filler;  // named: a blank unlinked individual is an orphan
         filler.NAME = "FILLER^";
         while (d.ind.add(filler) != 0) {
         }
       },
       "{Down}{Down}{Down}{Down}{Enter}{Esc}"},
      {"adding a father (his marriage to the mother is new)", kMarFile,
       [](DataSet& d) {
         while (new_marriage(d.mar) != 0) {
         }
       },
       "{Down}{Down}{Enter}{Esc}{Esc}{Esc}"},
      {"opening notes", kHisFile,
       [](DataSet& d) {
         while (d.his.add(HIS()) != 0) {
         }
       },
       "{Ctrl-N}{Esc}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempDir dir;
    {
      testing::DiskDataSet disk(dir.path());
      int john = disk.build().person("SMITH", "John", "M");
      int mary = disk.build().person("JONES", "Mary", "F");
      disk.build().marry(john, mary);
      c.fill(disk.data());
      disk.save();
    }
    testing::Session s(dir.path(), std::string(c.keys) + "{Ctrl-X}Y");
    std::string screens;
    s.term->set_before_wait([&] {
      s.app->commit_before_wait();
      screens += s.app->screen.text_utf8();
    });
    MAIN(*s.app);
    EXPECT_NE(screens.find(file_full_message(c.full_file)), std::string::npos);
    EXPECT_EQ(check_data_set(*s.app->data), std::vector<std::string>());
    // The full file is never written past its limit.
    const DataSet& d = *s.app->data;
    int full_count = std::string_view(c.full_file) == kIndFile   ? d.ind.count()
                     : std::string_view(c.full_file) == kMarFile ? d.mar.count()
                                                                 : d.his.count();
    EXPECT_EQ(full_count, kMaxRecords);
  }
}

// An import of more individuals than a file holds stops at the limit, says so with how many
// came in, and leaves a sound data set holding just those.
TEST(LimitsTest, ImportOf40000IndividualsStopsAtTheLimitAndSaysHowManyCameIn) {
  testing::TempDir dir;
  std::string ged = "0 HEAD\n1 CHAR ASCII\n";
  for (int i = 1; i <= 40000; ++i) {
    ged += "0 @I" + std::to_string(i) + "@ INDI\n1 NAME Person" + std::to_string(i) +
           " /Smith/\n1 SEX M\n";
  }
  ged += "0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I2@\n0 TRLR\n";
  testing::write_file(dir.path() + "big.ged", ged);
  std::string out, err;
  int status =
      testing::run_kledg_args({"-C", dir.path(), "import", dir.path() + "big.ged"}, &out, &err);
  EXPECT_EQ(status, 1);
  EXPECT_NE(err.find(file_full_message(kIndFile) + "; imported 32767 individuals"),
            std::string::npos)
      << err;
  EXPECT_EQ(out.find("File successfully imported"), std::string::npos) << out;

  RealFileSystem fs;
  DataSet d(fs, dir.path());
  bool created;
  ASSERT_OK(d.open(&created));
  EXPECT_EQ(d.ind.count(), kMaxRecords);
  EXPECT_EQ(display_name(d.ind.at(kMaxRecords).NAME),
            display_name(stored_name("Smith", "Person32767")));
  EXPECT_EQ(check_data_set(d), std::vector<std::string>());
}

}  // namespace
}  // namespace kledg
