// The site keeps living people private on every page, in the search index and in the scripts:
// a data set with living people by every branch of the rule, the whole output searched for
// their dates, places and notes.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "reports/report_test_util.h"
#include "site/living.h"
#include "site/living_fixture.h"
#include "store/data_set.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::run_kledg_args;
using testing::TempDir;

// Every file of the site, read whole, with its name.
std::vector<std::pair<std::string, std::string>> site_files(const std::string& dir) {
  // Subdirectories are included, so the pages of people and places are searched along with the
  // index and the scripts.
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
    if (e.is_regular_file()) files.emplace_back(e.path().string(), testing::read_file(e.path()));
  }
  return files;
}

// Gives the first file that holds the text, or an empty string if none does, so a failed check for
// absence prints the file at fault. The comparison is by bytes and case-sensitive, and looks at
// contents, not file names.
std::string where_found(const std::vector<std::pair<std::string, std::string>>& files,
                        const std::string& text) {
  for (const auto& [name, bytes] : files) {
    if (bytes.find(text) != std::string::npos) return name;
  }
  return "";
}

class SitePrivacyTest : public ::testing::Test {
 protected:
  void SetUp() override { fixture_ = testing::make_living_family(dir_.path()); }

  // The two kinds of site go to different directories, "site" without options and "open" with
  // them. A failed run is reported with EXPECT because ASSERT can't be used in a function that
  // returns a value.
  std::string write_site(const std::vector<std::string>& extra) {
    const std::string out = dir_.path() + (extra.empty() ? "site" : "open");
    std::vector<std::string> args{"-C", dir_.path(), "site", out};
    args.insert(args.end(), extra.begin(), extra.end());
    std::string stdout_text, err;
    EXPECT_EQ(run_kledg_args(args, &stdout_text, &err), 0) << err;
    return out;
  }

  // Holds the year still for the runs of the program. With the real clock the fixture would age:
  // Ivy, born in 1930, is 97 years back from 2027 but would pass the limit of 100 a few years
  // later.
  testing::ScopedEnv now_{"KLEDG_NOW", "2027-01-05T12:00"};
  TempDir dir_;
  testing::LivingFixture fixture_;
};

TEST_F(SitePrivacyTest, TheRuleFindsEveryBranch) {
  RealFileSystem fs;
  DataSet d(fs, dir_.path());
  bool created = false;
  ASSERT_TRUE(d.open(&created).ok());
  const std::vector<bool> living = living_people(d, 2027);
  // RINs start at 1 and index the vector directly. Going through every record also catches people
  // wrongly marked as living, such as Gilbert, who has a death date.
  for (int rin = 1; rin <= d.ind.count(); ++rin) {
    const bool expected = std::count(fixture_.living.begin(), fixture_.living.end(), rin) > 0;
    EXPECT_EQ(living[rin], expected) << "RIN " << rin;
  }
  // A hundred and eighty years on, nobody is living.
  const std::vector<bool> later = living_people(d, 2207);
  EXPECT_EQ(std::count(later.begin(), later.end(), true), 0);
}

TEST_F(SitePrivacyTest, NoFileOfTheSiteHoldsWhatTheLivingRecorded) {
  const auto files = site_files(write_site({}));
  // An empty or nearly empty site would pass every check for absence below, so the number of files
  // is checked first.
  ASSERT_GT(files.size(), 10u);
  // A secret must not occur in anything the site may show, since a short one like "1991" is
  // matched anywhere. "3 Sep 1990" also catches the stored form "03 Sep 1990", which contains it.
  for (const std::string& secret : fixture_.secrets) {
    EXPECT_EQ(where_found(files, secret), "") << "\"" << secret << "\" is published";
  }
  for (const std::string& shown : fixture_.shown_texts) {
    EXPECT_NE(where_found(files, shown), "") << "\"" << shown << "\" is missing";
  }
}

TEST_F(SitePrivacyTest, IncludeLivingShowsThemAll) {
  const auto files = site_files(write_site({"--include-living"}));
  // Finding the same strings here proves that they are spelled as the pages write them, without
  // which their absence from the private site would mean little.
  for (const std::string& secret : fixture_.secrets) {
    EXPECT_NE(where_found(files, secret), "") << "\"" << secret << "\" is missing";
  }
  EXPECT_EQ(where_found(files, "Living ASHBY"), "");
}

TEST_F(SitePrivacyTest, ListLivingNamesWhomTheRuleHides) {
  std::string out, err;
  ASSERT_EQ(run_kledg_args({"-C", dir_.path(), "site", "--list-living"}, &out, &err), 0) << err;
  // One line for each person, so the count rules out extra names and the loop below rules out
  // missing ones. The order is left open.
  int lines = static_cast<int>(std::count(out.begin(), out.end(), '\n'));
  EXPECT_EQ(lines, static_cast<int>(fixture_.living.size())) << out;
  for (const char* name : {"Alma ASHBY", "Bert ASHBY", "Cora COLE", "Calum COLE", "Dora DUNN",
                           "Eli ASHBY", "Ivy HART"}) {
    EXPECT_NE(out.find(name), std::string::npos) << name << " in\n" << out;
  }
  EXPECT_EQ(out.find("Fay FENN"), std::string::npos) << out;
}

}  // namespace
}  // namespace kledg
