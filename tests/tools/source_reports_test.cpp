// The reports of facts and sources through the real program: created from the Tools menu's
// report dialogs and printed by `kledg report`, compared with golden report texts.

#include <gtest/gtest.h>

#include "reports/report_test_util.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::run_kledg;
using testing::run_kledg_args;
using testing::TempDir;
using testing::write_file;

const char* const kFile =
    "0 HEAD\r\n1 CHAR UTF-8\r\n"
    "0 @I1@ INDI\r\n1 NAME Anna /Petrova/\r\n1 SEX F\r\n"
    "1 BIRT\r\n2 DATE 1896\r\n2 SOUR @S1@\r\n3 PAGE p. 12\r\n3 QUAY 3\r\n"
    "1 DEAT\r\n2 DATE 1950\r\n2 PLAC Lyon\r\n"
    "1 CENS\r\n2 DATE 1910\r\n2 SOUR @S2@\r\n"
    "1 FAMS @F1@\r\n"
    "0 @I2@ INDI\r\n1 NAME John /Smith/\r\n1 SEX M\r\n1 FAMS @F1@\r\n1 BURI\r\n2 PLAC Paris\r\n"
    "0 @I3@ INDI\r\n1 NAME Carl /Adams/\r\n1 BIRT\r\n2 DATE 1900\r\n"
    "0 @I4@ INDI\r\n1 NAME Dora /Adams/\r\n"
    "0 @F1@ FAM\r\n1 HUSB @I2@\r\n1 WIFE @I1@\r\n1 MARR\r\n2 DATE 1915\r\n"
    "0 @S1@ SOUR\r\n1 TITL Parish register\r\n1 AUTH Church\r\n"
    "0 @S2@ SOUR\r\n1 TITL \xC3\x89tat civil\r\n"
    "0 TRLR\r\n";

// The Tools menu's report rows, counted from its last row (Find in Sources and Events).
const std::string kSummary = "{F8}{End}{Up}{Up}{Up}{Enter}";
const std::string kSourceList = "{F8}{End}{Up}{Up}{Enter}";
const std::string kNoSources = "{F8}{End}{Up}{Enter}";

std::string report(const std::string& dir, const std::string& name) {
  std::string out, err;
  int status = run_kledg_args({"-C", dir, "report", name, "--utf8"}, &out, &err, dir);
  EXPECT_EQ(status, 0) << err;
  return out;
}

TEST(SourceReportsTest, SummarySourceListAndFactsWithoutSources) {
  testing::ScopedEnv now("KLEDG_NOW", testing::kTestNow);
  TempDir dir;
  write_file(dir.path() + "in.ged", kFile);
  std::string out, err;
  ASSERT_EQ(run_kledg_args({"-C", dir.path(), "import", "in.ged"}, &out, &err, dir.path()), 0);
  // The summary of the key individual, then of everyone (the RIN entry blanked).
  ASSERT_EQ(run_kledg(dir.path(), kSummary + "{F3}").status, 0);
  std::string one = report(dir.path(), "summary");
  testing::expect_golden("tools/summary.txt", one);
  EXPECT_NE(one.find("[1] Parish register, Church; p. 12; quality 3"), std::string::npos) << one;
  EXPECT_EQ(one.find("John Smith"), std::string::npos) << one;
  run_kledg(dir.path(), kSummary + "{Del}{Del}{Enter}{F3}");
  std::string all = report(dir.path(), "summary");
  EXPECT_NE(all.find("RIN 4"), std::string::npos) << all;

  ASSERT_EQ(run_kledg(dir.path(), kSourceList + "{F3}").status, 0);
  std::string sources = report(dir.path(), "sources");
  testing::expect_golden("tools/source_list.txt", sources);
  EXPECT_NE(sources.find("RIN 1 Anna Petrova: Census"), std::string::npos) << sources;

  ASSERT_EQ(run_kledg(dir.path(), kNoSources + "{F3}").status, 0);
  std::string uncited = report(dir.path(), "nosource");
  testing::expect_golden("tools/facts_without_sources.txt", uncited);
  // By surname: Adams (Carl's birth), Petrova (death), Smith (burial, and the marriage); the
  // cited birth and Dora (no dates) are not there.
  const size_t carl = uncited.find("Carl Adams");
  const size_t death = uncited.find("Death");
  const size_t burial = uncited.find("Burial");
  const size_t marriage = uncited.find("Marriage");
  ASSERT_NE(carl, std::string::npos) << uncited;
  EXPECT_LT(carl, death);
  EXPECT_LT(death, burial);
  EXPECT_NE(marriage, std::string::npos) << uncited;
  EXPECT_EQ(uncited.find("1896"), std::string::npos) << uncited;
  EXPECT_EQ(uncited.find("Dora"), std::string::npos) << uncited;
}

}  // namespace
}  // namespace kledg
