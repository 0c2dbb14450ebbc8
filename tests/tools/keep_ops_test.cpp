// What GEDCOM kept beside the records, seen and carried by the real program: kledg show and
// kledg sources read it as data; merge keeps both sides' and undo gives it back; deleting an
// individual or a marriage takes theirs away; a place merge reaches the events that use a
// place; the checker finds kept lines of missing owners and citations of missing sources, and
// --repair mends them.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "linking/individual_delete.h"
#include "linking/marriage_delete.h"
#include "notes_places/place_merge.h"
#include "store/check.h"
#include "store/data_set.h"
#include "store/file_system.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::read_file;
using testing::run_kledg_args;
using testing::TempDir;
using testing::write_file;

const char* const kFile =
    "0 HEAD\r\n1 CHAR UTF-8\r\n"
    "0 @I1@ INDI\r\n1 NAME \xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0 /Petrova/\r\n1 SEX F\r\n"
    "1 BIRT\r\n2 DATE ABT 15 JAN 1896\r\n"
    "2 PLAC Santa Barbara, Santa Barbara, California, USA\r\n"
    "2 SOUR @S1@\r\n3 PAGE p. 12\r\n3 QUAY 3\r\n"
    "1 RESI\r\n2 DATE 1920\r\n2 PLAC Paris\r\n"
    "1 CENS\r\n2 DATE 1910\r\n2 PLAC Lyon\r\n2 SOUR @S1@\r\n"
    "1 _UID ABC\r\n1 FAMS @F1@\r\n"
    "0 @I2@ INDI\r\n1 NAME John /Smith/\r\n1 SEX M\r\n1 FAMS @F1@\r\n"
    "1 EMIG\r\n2 DATE 1901\r\n2 PLAC Paris\r\n1 ASSO @I1@\r\n2 RELA friend\r\n"
    "0 @I3@ INDI\r\n1 NAME Anna /Petrova/\r\n1 SEX F\r\n1 IMMI\r\n2 DATE 1902\r\n"
    "0 @F1@ FAM\r\n1 HUSB @I2@\r\n1 WIFE @I1@\r\n1 DIV Y\r\n"
    "0 @S1@ SOUR\r\n1 TITL Parish register\r\n1 AUTH Church\r\n0 TRLR\r\n";

std::string cli(const std::string& dir, const std::vector<std::string>& args, int* status) {
  std::vector<std::string> all = {"-C", dir};
  all.insert(all.end(), args.begin(), args.end());
  std::string out, err;
  *status = run_kledg_args(all, &out, &err, dir);
  return out + err;
}

// What kledg check finds wrong: its lines but the warnings (people the file links to nobody
// are named as warnings and leave the data set sound).
std::string faults(const std::string& dir, int* status) {
  std::istringstream all(cli(dir, {"check"}, status));
  std::string out;
  for (std::string line; std::getline(all, line);) {
    if (line.rfind("warning: ", 0) != 0) out += line + "\n";
  }
  return out;
}

// A data set imported from the file, in dir.
void imported(const std::string& dir) {
  write_file(dir + "in.ged", kFile);
  int status = 0;
  std::string out = cli(dir, {"import", "in.ged"}, &status);
  ASSERT_EQ(status, 0) << out;
}

std::string exported(const std::string& dir) {
  int status = 0;
  std::string out = cli(dir, {"export", "out.ged"}, &status);
  EXPECT_EQ(status, 0) << out;
  return read_file(dir + "out.ged");
}

// The data set of dir, opened as the program opens it, for a change the program has no verb for.
struct OnDisk {
  explicit OnDisk(const std::string& dir) : data(fs, dir) {
    bool created = false;
    EXPECT_TRUE(data.open(&created).ok());
  }
  RealFileSystem fs;
  DataSet data;
};

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(KeepOpsTest, ShowPrintsAPersonAndSourcesCountTheirCitations) {
  TempDir dir;
  imported(dir.path());
  int status = 0;
  std::string show = cli(dir.path(), {"show", "1"}, &status);
  EXPECT_EQ(status, 0) << show;
  for (const char* line : {
           "RIN 1: \xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0 /Petrova/\n",
           "Birth: ABT 15 JAN 1896, Santa Barbara, Santa Barbara, California, USA [1]\n",
           "Events:\n  CENS, 1910, Lyon [2]\n  RESI, 1920, Paris\n",
           "Kept lines:\n",
           "  1 _UID ABC\n",
           "Citations:\n  [1] Parish register, Church; p. 12; quality 3\n  [2] Parish register, "
           "Church\n",
       }) {
    EXPECT_TRUE(has(show, line)) << line << "\n" << show;
  }
  EXPECT_EQ(cli(dir.path(), {"sources"}, &status),
            "@S00001@ Parish register, Church: cited 2 times\n");
  EXPECT_EQ(cli(dir.path(), {"show", "9"}, &status), "kledg: show: RIN 9 names no individual\n");
  EXPECT_EQ(status, 1);
}

TEST(KeepOpsTest, MergeKeepsBothSidesAndUndoGivesTheFilesBack) {
  TempDir dir;
  imported(dir.path());
  const std::string before = read_file(dir.path() + "kept.dat");
  int status = 0;
  std::string out = cli(dir.path(), {"merge", "1", "3"}, &status);
  ASSERT_EQ(status, 0) << out;
  std::string show = cli(dir.path(), {"show", "1"}, &status);
  EXPECT_TRUE(has(show, "  IMMI, 1902\n")) << show;         // the second's event
  EXPECT_TRUE(has(show, "  RESI, 1920, Paris\n")) << show;  // the first's
  EXPECT_EQ(faults(dir.path(), &status), "") << status;
  out = cli(dir.path(), {"undo"}, &status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(read_file(dir.path() + "kept.dat"), before);
  out = cli(dir.path(), {"redo"}, &status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_TRUE(has(cli(dir.path(), {"show", "1"}, &status), "  IMMI, 1902\n"));
}

TEST(KeepOpsTest, DeletingTakesTheKeptLinesAwayAndAPlaceMergeReachesKeptEvents) {
  TempDir dir;
  imported(dir.path());
  {
    OnDisk disk(dir.path());
    DataSet& data = disk.data;
    PLA probe;
    probe.NAME = "Paris";
    const int paris = data.pla.key_find(PLACE_KEY, probe);
    probe.NAME = "Lyon";
    const int lyon = data.pla.key_find(PLACE_KEY, probe);
    ASSERT_GT(paris, 0);
    ASSERT_GT(lyon, 0);
    ASSERT_TRUE(merge_place_reporting(data, paris, lyon, [](MergeFile, int) {}));
    ASSERT_TRUE(delete_marriage(data, 1));
    ASSERT_TRUE(delete_individual(data, 2));
    EXPECT_TRUE(kept_lines(data.kept, KeptOwner::kIndividual, 2).empty());
    EXPECT_TRUE(kept_lines(data.kept, KeptOwner::kFamily, 1).empty());
    EXPECT_EQ(check_data_set(data), std::vector<std::string>{});
    ASSERT_TRUE(data.commit().ok());
  }
  std::string text = exported(dir.path());
  EXPECT_TRUE(has(text, "1 RESI\r\n2 DATE 1920\r\n2 PLAC Lyon\r\n")) << text;
  EXPECT_FALSE(has(text, "EMIG")) << text;
  EXPECT_FALSE(has(text, "1 DIV")) << text;
  int status = 0;
  EXPECT_EQ(faults(dir.path(), &status), "");
}

TEST(KeepOpsTest, CheckFindsCitationsOfMissingSourcesAndRepairMendsThem) {
  TempDir dir;
  imported(dir.path());
  {
    OnDisk disk(dir.path());
    DataSet& data = disk.data;
    remove_kept(data.kept, KeptOwner::kRecord, 1);  // the source record
    // Lines of a RIN that names no individual.
    KeptLine stray;
    stray.owner_kind = KeptOwner::kIndividual;
    stray.owner = 40;
    stray.level = 1;
    stray.text = "_UID X";
    ASSERT_TRUE(add_kept_line(data.kept, stray));
    ASSERT_TRUE(data.commit().ok());
  }
  int status = 0;
  std::string found = cli(dir.path(), {"check"}, &status);
  EXPECT_NE(status, 0);
  EXPECT_TRUE(has(found, "cites kept record 1, which is not there")) << found;
  EXPECT_TRUE(has(found, "kept lines of individual 40 names no individual")) << found;
  std::string mended = cli(dir.path(), {"check", "--repair"}, &status);
  EXPECT_TRUE(has(mended, "removed the 1 kept records of individual 40")) << mended;
  EXPECT_EQ(faults(dir.path(), &status), "");
  EXPECT_EQ(status, 0);
  std::string text = exported(dir.path());
  EXPECT_FALSE(has(text, "SOUR @S")) << text;
  EXPECT_FALSE(has(text, "PAGE p. 12")) << text;  // it went with its citation
  EXPECT_TRUE(has(text, "1 RESI")) << text;
}

// A whole text stands for its field while the field holds what the import stored: the export
// writes it; once the field is changed (as an editor changes it), the field's new value.
TEST(KeepOpsTest, AnEditOfTheFieldReplacesItsWholeText) {
  TempDir dir;
  imported(dir.path());
  std::string text = exported(dir.path());
  EXPECT_TRUE(has(text, "1 NAME \xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0 /Petrova/\r\n")) << text;
  EXPECT_TRUE(has(text, "2 DATE ABT 15 JAN 1896\r\n")) << text;
  EXPECT_TRUE(has(text, "2 PLAC Santa Barbara, Santa Barbara, California, USA\r\n")) << text;
  {
    OnDisk disk(dir.path());
    IND ind = disk.data.ind.at(1);
    EXPECT_NE(ind.BIRTHDATE.clip(), "ABT 15 JAN 1896");  // the field holds what it can
    ind.BIRTHDATE = "03 Feb 1897";
    ind.NAME = "PETROVA^Anya";
    disk.data.ind.put(1, ind);
    ASSERT_TRUE(disk.data.commit().ok());
  }
  text = exported(dir.path());
  EXPECT_TRUE(has(text, "1 NAME Anya /PETROVA/\r\n")) << text;
  EXPECT_TRUE(has(text, "2 DATE 3 FEB 1897\r\n")) << text;
  EXPECT_FALSE(has(text, "1896")) << text;
  // The place was not edited: it is still written whole.
  EXPECT_TRUE(has(text, "2 PLAC Santa Barbara, Santa Barbara, California, USA\r\n")) << text;
}

}  // namespace
}  // namespace kledg
