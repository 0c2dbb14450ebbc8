// F1 on each screen, reached by keys as a user reaches it on the sample family, opens the
// manual at that screen's own section.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::run_kledg;
using testing::run_kledg_args;
using testing::screen_line;
using testing::TempDir;

// One way to a screen and the manual section expected there. Several rows may share a section, as
// both date fields do with ".3 ".
struct HelpCase {
  const char* screen;
  const char* keys;  // from the home screen of RIN 1, ending with F1
  // The section number from its dot on, with the space after it. The space keeps ".3 " from
  // matching ".36 " or ".30 ".
  const char* heading;
};

// Menu choices are counted from the first choice; headings and separators are skipped.
const HelpCase kCases[] = {
    {"home screen", "{F1}", ".1 "},
    {"individual editor, surname", "{Enter}{F1}", ".2 "},
    {"individual editor, sex", "{Enter}{Up}{F1}", ".36 "},
    {"individual editor, birth date", "{Enter}{Enter}{Enter}{Enter}{F1}", ".3 "},
    {"individual editor, birth place", "{Enter}{Enter}{Enter}{Enter}{Enter}{F1}", ".4 "},
    {"marriage editor, date", "{Ctrl-M}{F1}", ".3 "},
    {"marriage editor, temple", "{Ctrl-M}{Enter}{Enter}{Enter}{F1}", ".37 "},
    {"user information", "{F2}{Enter}{F1}", ".5 "},
    {"drive and directory", "{F2}{Down}{Enter}{F1}", ".6 "},
    {"empty data files", "{F2}{Down}{Down}{Enter}{F1}", ".7 "},
    {"program configuration", "{F2}{Down}{Down}{Down}{Enter}{F1}", ".42 "},
    {"history notes", "{Ctrl-N}{F1}", ".8 "},
    {"linkage editor", "{F3}{Down}{Down}{Enter}1{Enter}{F1}", ".9 "},
    {"children order", "{F4}{Enter}{F1}", ".10 "},
    {"marriage order", "{F4}{Down}{Enter}{F1}", ".11 "},
    {"multiple marriages", "O{F1}", ".33 "},
    {"pedigree charts", "{F5}{Enter}{F1}", ".13 "},
    {"ahnentafel charts", "{F5}{Down}{Enter}{F1}", ".14 "},
    {"descendants charts", "{F5}{Down}{Down}{Enter}{F1}", ".15 "},
    {"family group sheets", "{F5}{Down}{Down}{Down}{Enter}{F1}", ".16 "},
    {"time line", "{F5}{Down}{Down}{Down}{Down}{Down}{Enter}{F1}", ".17 "},
    {"statistics", "{F5}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}{F1}", ".18 "},
    {"missing information", "{F5}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}{F1}", ".25 "},
    {"individual form", "{F5}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}{F1}", ".27 "},
    {"alpha individual list", "{F6}{Enter}{F1}", ".20 "},
    {"birthday list", "{F6}{Down}{Down}{Enter}{F1}", ".23 "},
    {"marriage list", "{F6}{Down}{Down}{Down}{Enter}{F1}", ".21 "},
    {"anniversary list", "{F6}{Down}{Down}{Down}{Down}{Enter}{F1}", ".24 "},
    {"address list", "{F6}{Down}{Down}{Down}{Down}{Down}{Enter}{F1}", ".28 "},
    {"notes list", "{F6}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}{F1}", ".22 "},
    {"ordinance check list", "{F6}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}{F1}",
     ".26 "},
    {"database search, names", "{F7}{Enter}{Enter}{F1}", ".40 "},
    {"database search, places", "{F7}{Enter}{Down}{Down}{Down}{Enter}{F1}", ".41 "},
    {"address book", "{F7}{Down}{Enter}{F1}", ".19 "},
    {"edit place name", "{F7}{Down}{Down}{Enter}{F1}", ".29 "},
    {"delete place name", "{F7}{Down}{Down}{Down}{Enter}{F1}", ".30 "},
    {"merge place names", "{F7}{Down}{Down}{Down}{Down}{Enter}{F1}", ".31 "},
    {"GEDCOM import", "{F7}{Down}{Down}{Down}{Down}{Down}{Enter}{F1}", ".38 "},
    {"GEDCOM export", "{F7}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}{F1}", ".39 "},
    {"name search", "N{F1}", ".34 "},
    {"family tree", "T{F1}", ".35 "},
    {"child selection", "C{F1}", ".32 "},
    {"draw chart", "{F8}{Down}{Enter}{F1}", ".13 "},
};

// The sample family is made once for the whole suite and copied for each case, so whatever one
// case's keys change cannot reach the next.
class HelpSectionsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    sample_ = new TempDir;
    // The binary itself writes the sample, so the screens are tested on the data a user gets from
    // --sample.
    std::string out, err;
    ASSERT_EQ(run_kledg_args({"-C", sample_->path(), "--sample"}, &out, &err), 0) << err;
  }
  static void TearDownTestSuite() {
    delete sample_;
    // Cleared so that nothing can use the deleted directory, and so that a later set-up starts
    // from null again.
    sample_ = nullptr;
  }

  // A fresh copy of the sample data set for one case.
  static void copy_sample(const std::string& to) {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(sample_->path())) {
      // Only the data files are taken; a settings file such as oft.cfg would stay behind, and the
      // case would start without it.
      if (entry.path().extension() == ".dat") {
        // copy_file fails if the target exists, so the directory passed in must not hold these
        // files yet.
        fs::copy_file(entry.path(), fs::path(to) / entry.path().filename());
      }
    }
  }

  // Owned by the suite: set before the first test and deleted after the last. copy_sample must not
  // be called outside that time.
  static TempDir* sample_;
};

TempDir* HelpSectionsTest::sample_ = nullptr;

// The help window shows its section's heading on the first line of its page.
bool shows_heading(const std::string& screen, const std::string& heading) {
  // Rows are counted from 1, and all 25 are tried because the window's place on the screen is not
  // fixed here.
  for (int row = 1; row <= 25; ++row) {
    // The border must stand directly before the heading. That ties the match to the left edge of
    // the window, so the same number mentioned inside a line of text does not count.
    if (screen_line(screen, row).find("║" + heading) != std::string::npos) return true;
  }
  return false;
}

TEST_F(HelpSectionsTest, F1OnEachScreenOpensItsOwnSection) {
  for (const HelpCase& c : kCases) {
    SCOPED_TRACE(c.screen);
    TempDir dir;
    copy_sample(dir.path());
    // F1 is the last key, so the help window is still open when the keys run out and r.screen has
    // to show it.
    testing::RunResult r = run_kledg(dir.path(), c.keys);
    // A failed run stops the whole test, while the two checks below only report their screen and
    // let the remaining ones be tried.
    ASSERT_EQ(r.status, 0) << r.err;
    // Checked apart from the heading, so a report tells a help window that never opened from one
    // that opened at the wrong section.
    EXPECT_NE(r.screen.find("HELP"), std::string::npos) << r.screen;
    EXPECT_TRUE(shows_heading(r.screen, c.heading)) << "expected " << c.heading << "\n" << r.screen;
  }
}

}  // namespace
}  // namespace kledg
