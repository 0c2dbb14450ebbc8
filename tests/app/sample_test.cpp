// kledg --sample: the sample family goes into an empty data set through the GEDCOM import, and a
// data set that holds anything is refused untouched.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "store/check.h"
#include "store/data_set.h"
#include "store/records.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::DiskDataSet;
using testing::read_file;
using testing::run_kledg;
using testing::run_kledg_args;
using testing::TempDir;

// Runs the program with --sample on temporary directories, then opens what it wrote in-process to
// judge the result. The expected record counts are read from the sample file itself, so the load
// is measured against its own source. The refusal test takes a snapshot of the directory before
// and after the attempt and compares the two. The last test starts no program and calls the
// command line parser directly.
const std::string kSampleSource = std::string(KLEDG_SOURCE_DIR) + "/data/sample.ged";

// How many level-0 records of this tag the sample file holds.
int records_in_sample(const std::string& tag) {
  std::istringstream in(read_file(kSampleSource));
  // The id between the @ signs is required, so "0 @I1@ INDI" counts while "0 HEAD" does not. The
  // trailing \s* takes the carriage return that getline leaves on a CRLF line. The tag goes into
  // the pattern as it is, so it must hold no regex characters.
  std::regex record("^0 @[^@]+@ " + tag + "\\s*$");
  int n = 0;
  for (std::string line; std::getline(in, line);) {
    if (std::regex_match(line, record)) ++n;
  }
  return n;
}

// Every file of a directory with its bytes.
std::map<std::string, std::string> snapshot(const std::string& dir) {
  std::map<std::string, std::string> files;
  // The iteration does not descend into subdirectories, so bare file names are unique keys.
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    files[entry.path().filename().string()] = read_file(entry.path().string());
  }
  return files;
}

int load_sample(const std::string& dir, std::string* out, std::string* err) {
  return run_kledg_args({"-C", dir, "--sample"}, out, err);
}

TEST(SampleTest, LoadsTheWholeFamilyCleanlyIntoAnEmptyDirectory) {
  TempDir dir;
  std::string out, err;
  ASSERT_EQ(load_sample(dir.path(), &out, &err), 0) << err;
  EXPECT_NE(out.find("File successfully imported..."), std::string::npos) << out;

  RealFileSystem fs;
  DataSet data(fs, dir.path());
  bool created = false;
  ASSERT_OK(data.open(&created));
  // The records counted below must come from the program's run, not from data files this open had
  // to make.
  ASSERT_FALSE(created);
  EXPECT_EQ(data.ind.count(), records_in_sample("INDI"));
  // The count above follows the sample file and would still pass if people were added to it; the
  // literal pins the number that is announced elsewhere.
  EXPECT_EQ(data.ind.count(), 40) << "the usage text and make run announce 40 people";
  EXPECT_EQ(data.mar.count(), records_in_sample("FAM"));
  EXPECT_EQ(check_data_set(data), std::vector<std::string>{});

  // The import carried every line exactly: each list of import.log of what was lost is empty.
  std::string log = read_file(dir.path() + "import.log");
  int lists = 0;
  std::istringstream lines(log);
  // A line such as "Names: 12" gives "12" as the second group; lines that do not end in a colon, a
  // space and digits are passed over.
  std::regex heading("^(.+): (\\d+)$");
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (!std::regex_match(line, m, heading)) continue;
    // What is kept beside the records is carried too, not lost.
    if (line.starts_with("Kept beside the records")) continue;
    ++lists;
    EXPECT_EQ(m[2], "0") << line;
  }
  // Without this, a log with no matching heading would pass, because the loop would have compared
  // nothing.
  EXPECT_GT(lists, 0) << log;

  // What the sample is there to show: a second marriage, LDS ordinances of every kind, notes
  // and places shared between people.
  bool married_twice = false, sealed_to_parents = false, baptism = false, endowment = false;
  bool notes = false;
  int place_references = 0;
  // Record numbers start at 1, so the last record is count() itself.
  for (int n = 1; n <= data.ind.count(); ++n) {
    IND ind = data.ind.at(n);
    for (int16_t place : {ind.BIRTHPLACE, ind.CHRPLACE, ind.DEATHPLACE, ind.BURPLACE}) {
      // The comparison adds 1 for each place that is set; 0 means no place.
      place_references += place != 0;
    }
    // The second slot of MRIN is filled only when there is a marriage beyond the first.
    married_twice |= ind.MRIN[1] != 0;
    // Date and temple must be on the same person to count; one such person in the whole set is
    // enough.
    sealed_to_parents |= !ind.SEALDATE.blank() && !ind.SEALTEMP.blank();
    baptism |= !ind.BAPDATE.blank() && !ind.BAPTEMP.blank();
    endowment |= !ind.ENDDATE.blank() && !ind.ENDTEMP.blank();
    notes |= ind.HISTORY != 0;
  }
  bool sealed_to_spouse = false;
  for (int n = 1; n <= data.mar.count(); ++n) {
    MAR mar = data.mar.at(n);
    sealed_to_spouse |= !mar.SEALDATE.blank() && !mar.SEALPLACE.blank();
    place_references += mar.MARPLACE != 0;
  }
  EXPECT_TRUE(married_twice);
  EXPECT_TRUE(sealed_to_parents);
  EXPECT_TRUE(baptism);
  EXPECT_TRUE(endowment);
  EXPECT_TRUE(sealed_to_spouse);
  EXPECT_TRUE(notes);
  EXPECT_GT(data.pla.count(), 1);
  // With 10 places this needs at least 21 references, an average above two, so some place must be
  // used three times or more.
  EXPECT_GT(place_references, 2 * data.pla.count()) << "places are shared";
  EXPECT_FALSE(data.usr.at(1).UNAME.blank()) << "the submitter becomes the user";
}

// Loading and drawing are two separate runs on one directory, so the screen is built from what the
// first run saved.
TEST(SampleTest, HomeScreenShowsTheFirstFamily) {
  TempDir dir;
  DiskDataSet(dir.path()).save();  // an empty data set whose directory shows as "./"
  std::string out, err;
  ASSERT_EQ(load_sample(dir.path(), &out, &err), 0) << err;
  auto r = run_kledg(dir.path(), "");
  ASSERT_EQ(r.status, 0) << r.err;
  testing::expect_golden("app/sample_home.txt", r.screen);
}

TEST(SampleTest, SampleInTheCurrentDirectoryComesFirst) {
  TempDir dir;
  // One person here against 40 in the shipped sample, so the count below tells which file was
  // loaded.
  testing::write_file(dir.path() + "sample.ged",
                      "0 HEAD\n1 CHAR ASCII\n0 @I1@ INDI\n1 NAME Ada /LOCAL/\n0 TRLR\n");
  std::string out, err;
  ASSERT_EQ(load_sample(dir.path(), &out, &err), 0) << err;
  RealFileSystem fs;
  DataSet data(fs, dir.path());
  bool created = false;
  ASSERT_OK(data.open(&created));
  ASSERT_EQ(data.ind.count(), 1);
  EXPECT_EQ(data.ind.at(1).NAME.clip(), "LOCAL^Ada");
}

TEST(SampleTest, DataSetThatHoldsAnythingIsRefusedUntouched) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing. They return void,
    // which ASSERT_EQ needs, and a failed assertion leaves only the lambda, not the test.
    void (*fill)(const std::string& dir);
  } cases[] = {
      {"the sample already loaded",
       [](const std::string& dir) {
         std::string out, err;
         ASSERT_EQ(load_sample(dir, &out, &err), 0) << err;
       }},
      {"one individual",
       [](const std::string& dir) {
         DiskDataSet d(dir);
         d.build().person("HOLM", "Eva", "F");
         d.save();
       }},
      {"a removed individual",
       [](const std::string& dir) {
         DiskDataSet d(dir);
         d.build().person("HOLM", "Eva", "F");
         // The person is removed before the save, so the set holds nobody, yet it must still be
         // refused.
         d.data().ind.remove(1);
         d.save();
       }},
      {"only a place",
       [](const std::string& dir) {
         DiskDataSet d(dir);
         PLA place;
         place.NAME = "Norrby";
         d.data().pla.add(place);
         d.save();
       }},
      {"only the user information",
       [](const std::string& dir) {
         DiskDataSet d(dir);
         d.build().user("The Holm Family", "Eva Holm");
         d.save();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    c.fill(dir.path());
    auto before = snapshot(dir.path());
    std::string out, err;
    EXPECT_EQ(load_sample(dir.path(), &out, &err), 1);
    EXPECT_NE(err.find("already holds"), std::string::npos) << err;
    EXPECT_NE(err.find("nothing was changed"), std::string::npos) << err;
    // The refusal goes to standard error only.
    EXPECT_EQ(out, "");
    auto after = snapshot(dir.path());
    after.erase("kledg.lck");  // the lock file is made by any run that opens the data set
    before.erase("kledg.lck");
    // This pass catches files changed or deleted, the next one files added. count() has to come
    // first: after[name] on a missing file would insert an empty entry, and the second pass would
    // then take it for an existing file.
    for (const auto& [name, bytes] : before) {
      EXPECT_TRUE(after.count(name) && after[name] == bytes) << name << " changed";
    }
    for (const auto& [name, bytes] : after) {
      EXPECT_TRUE(before.count(name)) << name << " was made";
    }
  }
}

TEST(SampleTest, CommandLine) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
    bool sample;
  } cases[] = {
      {{"--sample"}, true, true},
      {{"-C", "/tmp", "--sample"}, true, true},
      {{"dump", "--sample"}, true, false},  // an argument of dump
      {{"--sample", "dump", "individ"}, false, false},
      {{"--sample", "--keys", "{Esc}"}, false, false},
      {{"--keytest", "--sample"}, false, false},
  };
  for (const Case& c : cases) {
    std::string joined;
    for (const std::string& a : c.args) joined += a + " ";
    SCOPED_TRACE(joined);
    // The parser takes writable char pointers and the case is const, so argv points into this
    // copy, which must outlive the call.
    std::vector<std::string> copy = c.args;
    std::vector<char*> argv = {const_cast<char*>("kledg")};
    for (std::string& a : copy) argv.push_back(a.data());
    CommandLine cl;
    std::string error;
    EXPECT_EQ(parse_command_line(static_cast<int>(argv.size()), argv.data(), &cl, &error), c.ok)
        << error;
    // The flag is compared only after a successful parse; for refused lines the result alone
    // matters. "dump --sample" parses but leaves the flag false.
    if (c.ok) {
      EXPECT_EQ(cl.sample, c.sample);
    }
  }
  EXPECT_NE(std::string(kUsage).find("--sample"), std::string::npos);
}

}  // namespace
}  // namespace kledg
