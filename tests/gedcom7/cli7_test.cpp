// GEDCOM 7 through the real program: the export's command-line form and its F2 on the export
// screen, and the import of a 7.0 file and of a GEDZIP archive.

#include <gtest/gtest.h>

#include "gedcom/gedcom_test_util.h"
#include "gedcom7/gedcom7_util.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::run_kledg;
using testing::run_kledg_args;

// Looks for "1 GEDC" first and takes the next "2 VERS " after it, so the version of the program
// that wrote the file, which stands higher up under SOUR, is not mistaken for the form of the
// file. A text without a GEDC line gives "".
std::string header_version(const std::string& text) {
  size_t at = text.find("1 GEDC");
  if (at == std::string::npos) return "";
  size_t vers = text.find("2 VERS ", at);
  // The 7 is the length of "2 VERS ". With vers at 100 and the line end at 110, the length is 110
  // - 100 - 7 = 3, which is "7.0". Stopping at either CR or LF lets both kinds of line end pass.
  return text.substr(vers + 7, text.find_first_of("\r\n", vers) - vers - 7);
}

TEST(Gedcom7CliTest, TheExportWritesTheFormAskedFor) {
  testing::TempDir dir;
  std::string out, err;
  ASSERT_EQ(run_kledg_args({"-C", dir.path(), "--sample"}, &out, &err), 0) << err;
  struct Case {
    std::vector<std::string> args;
    std::string file;
    std::string version;
  };
  // A relative name is where the command is typed, so the files are named in full.
  for (const Case& c : {Case{{"export", "--gedcom7"}, "a.ged", "7.0"},
                        Case{{"export"}, "b.ged", "5.5"}, Case{{"export"}, "c.ged7", "7.0"}}) {
    std::vector<std::string> args = {"-C", dir.path()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.push_back(dir.path() + c.file);
    ASSERT_EQ(run_kledg_args(args, &out, &err), 0) << err;
    EXPECT_EQ(header_version(testing::read_file(dir.path() + c.file)), c.version) << c.file;
  }
}

TEST(Gedcom7CliTest, F2OnTheExportScreenChoosesTheForm) {
  testing::TempDir dir;
  std::string out, err;
  ASSERT_EQ(run_kledg_args({"-C", dir.path(), "--sample"}, &out, &err), 0) << err;
  // F2 is pressed before the name is typed, so the form is chosen by the time F9 writes the file.
  testing::RunResult r = run_kledg(dir.path(), "{F7}{End}{Enter}{F2}seven.ged{F9}");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(header_version(testing::read_file(dir.path() + "seven.ged")), "7.0");
  // F2 twice is back to 5.5, and the message line says so.
  r = run_kledg(dir.path(), "{F7}{End}{Enter}{F2}{F2}five.ged{F9}{F2}");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(header_version(testing::read_file(dir.path() + "five.ged")), "5.5");
  // The message names the form in force first and the one F2 would switch to in parentheses. The
  // last F2 comes after F9, so it changes the message but not five.ged.
  EXPECT_NE(r.screen.find("Export as GEDCOM 7.0 (F2: 5.5)"), std::string::npos) << r.screen;
}

TEST(Gedcom7CliTest, TheSampleGoesOutAsGedcom7AndBackIntoTheSameRecords) {
  testing::TempDir one;
  testing::TempDir two;
  std::string out, err;
  ASSERT_EQ(run_kledg_args({"-C", one.path(), "--sample"}, &out, &err), 0) << err;
  ASSERT_EQ(
      run_kledg_args({"-C", one.path(), "export", "--gedcom7", one.path() + "s.ged"}, &out, &err),
      0);
  testing::Validation v = testing::validate_gedcom7(one.path() + "s.ged");
  // Without Node.js the validator does not run and this part is passed over, but the round trip
  // below is still checked.
  if (v.ran) {
    EXPECT_TRUE(v.errors.empty()) << v.output;
    EXPECT_TRUE(testing::unexpected_warnings(v).empty()) << v.output;
  }
  ASSERT_EQ(run_kledg_args({"-C", two.path(), "import", one.path() + "s.ged"}, &out, &err), 0)
      << err;
  ASSERT_EQ(run_kledg_args({"-C", two.path(), "check"}, &out, &err), 0) << out << err;
  for (const char* file : {"individ", "marriage", "place", "history", "address", "userid"}) {
    std::string before, after;
    ASSERT_EQ(run_kledg_args({"-C", one.path(), "dump", file}, &before, &err), 0) << err;
    ASSERT_EQ(run_kledg_args({"-C", two.path(), "dump", file}, &after, &err), 0) << err;
    std::vector<std::string> a = testing::lines_of(after);
    std::vector<std::string> b = testing::lines_of(before);
    EXPECT_EQ(a.size(), b.size()) << file;
    // Records are compared by position, so the import must also keep their order. Stopping at the
    // shorter list keeps the indexing in range when the sizes differ, which the check above has
    // then already reported.
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
      EXPECT_EQ(a[i], b[i]) << file << " record " << i + 1;
      if (a[i] != b[i]) break;  // one record is enough to see what differs
    }
  }
}

}  // namespace
}  // namespace kledg
