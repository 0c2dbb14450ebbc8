// The Pedigree Charts and Individual Form dialogs offer the key individual, as the other report
// dialogs do: F3 at once makes the report of the person on the home screen.

#include <gtest/gtest.h>

#include <string>

#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

TEST(OfferedRinTest, PedigreeAndIndividualFormStartFromTheKeyIndividual) {
  testing::TempDir dir;
  std::string out;
  std::string err;
  ASSERT_EQ(testing::run_kledg_args({"-C", dir.path(), "--sample"}, &out, &err), 0) << err;
  struct Case {
    std::string menu_keys;  // from the Print1 menu to the dialog
    std::string report;
    std::string expected;  // the key individual (RIN 12) in the report
  };
  const Case cases[] = {
      {"{Enter}", "pedigree.rpt", "1 William Henry ASHWORTH-0012"},
      {"{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}", "tempsub.rpt",
       "William Henry ASHWORTH-   12"},
  };
  for (const Case& c : cases) {
    testing::RunResult r =
        testing::run_kledg(dir.path(), "R12{Enter}{F5}" + c.menu_keys + "{F3}{Enter}{Esc}");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string report = testing::read_file(dir.path() + c.report);
    EXPECT_NE(report.find(c.expected), std::string::npos) << c.report;
  }
}

}  // namespace
}  // namespace kledg
