// The common report dialog: its layout, the RIN entry with the name search, and the keys it
// handles itself or hands back to the report.

#include "reports/report_dialog.h"

#include <gtest/gtest.h>

#include "reports/catalogue.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/session.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::Session;
using testing::TempDir;

ReportDialogLayout rin_dialog() {
  ReportDialogLayout layout;
  layout.heading = "PRINT AHNENTAFEL CHART";
  layout.legend = {"F1-Help           Esc-Quit", "F3-Create Report  F5-NameSearch",
                   "F7-View on Screen F8-Print Report"};
  layout.title = kAhnentafelTitle;
  layout.help_topic = 14;
  layout.rin_prompt = "Enter RIN:";
  return layout;
}

class ReportDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::DiskDataSet d(dir_.path());
    d.build().person("SMITH", "John", "M");
    d.save();
  }
  TempDir dir_;
};

TEST_F(ReportDialogTest, TypedRinComesBackWithTheReportsKey) {
  Session s(dir_.path(), "12{F3}");
  ReportDialog dialog(*s.app, rin_dialog());
  EXPECT_EQ(dialog.next_command(), Key::fn(3));
  EXPECT_EQ(dialog.rin(), 12);
  testing::expect_golden("reports/dialog_rin.txt", s.screen());
}

// The RIN entry offers the key individual; typing replaces it; a key individual that is not
// there (an empty or deleted record) leaves the entry blank.
TEST_F(ReportDialogTest, RinEntryOffersTheKeyIndividual) {
  {
    Session s(dir_.path(), "{F3}");
    ReportDialog dialog(*s.app, rin_dialog());
    EXPECT_EQ(dialog.next_command(), Key::fn(3));
    EXPECT_EQ(dialog.rin(), 1);
  }
  {
    Session s(dir_.path(), "5{F3}");
    ReportDialog dialog(*s.app, rin_dialog());
    dialog.next_command();
    EXPECT_EQ(dialog.rin(), 5);
  }
  {
    Session s(dir_.path(), "{F3}");
    s.app->key_rin = 2;  // no such record
    ReportDialog dialog(*s.app, rin_dialog());
    dialog.next_command();
    EXPECT_EQ(dialog.rin(), 0);
  }
}

TEST_F(ReportDialogTest, KeysTheReportDoesNotOfferAreIgnored) {
  Session s(dir_.path(), "{F4}{F9}{F6}{Enter}{F3}{Esc}");
  ReportDialog dialog(*s.app, rin_dialog());
  EXPECT_EQ(dialog.next_command(), Key::fn(3));
  EXPECT_EQ(dialog.next_command(), Key::of(KeyCode::kEsc));
  EXPECT_EQ(s.keys_left(), 0u);
}

TEST_F(ReportDialogTest, NameSearchFillsTheRinEntry) {
  Session s(dir_.path(), "7{F5}{Enter}{F3}");
  ReportDialog dialog(*s.app, rin_dialog());
  EXPECT_EQ(dialog.next_command(), Key::fn(3));
  EXPECT_EQ(dialog.rin(), 1);  // the only individual
}

TEST_F(ReportDialogTest, NameSearchLeftWithoutAChoiceKeepsTheEntry) {
  Session s(dir_.path(), "7{F5}{Esc}{F3}");
  ReportDialog dialog(*s.app, rin_dialog());
  EXPECT_EQ(dialog.next_command(), Key::fn(3));
  EXPECT_EQ(dialog.rin(), 7);
}

TEST_F(ReportDialogTest, ViewAndPrintUseTheReportsTitleAndComeBack) {
  // No ahnentaf.rpt yet: the viewer and printing each tell so and wait for a key.
  Session s(dir_.path(), "{F7}{Enter}{F8}{Enter}{Esc}");
  ReportDialog dialog(*s.app, rin_dialog());
  EXPECT_EQ(dialog.next_command(), Key::of(KeyCode::kEsc));
  EXPECT_EQ(s.app->report_file, dir_.path() + "ahnentaf.rpt");
  EXPECT_EQ(s.keys_left(), 0u);
  EXPECT_EQ(s.term->waits(), 5);  // three in the dialog, one for each message
}

}  // namespace
}  // namespace kledg
