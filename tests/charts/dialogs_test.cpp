// What the six dialogs share through the common report dialog: F1 opens the manual at the
// report's own section, F7 views the report's own file.

#include <gtest/gtest.h>

#include <string>

#include "charts/chart_fixture.h"
#include "charts/charts.h"
#include "support/session.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::Session;
using testing::TempDir;

struct DialogCase {
  void (*procedure)(App&);
  const char* help_section;  // the manual's line the help opens at
  const char* file;          // the report file F7 views
};

TEST(ChartDialogsTest, HelpTopicAndReportFileOfEachDialog) {
  TempDir dir;
  testing::build_chart_family(dir.path());
  const DialogCase cases[] = {
      {PEDIGREE, ".13 PEDIGREE CHARTS", "pedigree.rpt"},
      {ANENTAFEL, ".14 AHNENTAFEL CHARTS", "ahnentaf.rpt"},
      {DESCEND, ".15 DESCENDANTS CHARTS", "descend.rpt"},
      {FGSREPORT2, ".16 FAMILY GROUP SHEETS", "famgs.rpt"},
      {FGSREPORT, ".16 FAMILY GROUP SHEETS", "famgs.rpt"},
      {TSUBMIT, ".27 INDIVIDUAL FORM", "tempsub.rpt"},
  };
  for (const DialogCase& c : cases) {
    SCOPED_TRACE(c.file);
    {
      Session s(dir.path(), "{F1}");
      testing::ScreenAtEnd help(s);
      c.procedure(*s.app);
      EXPECT_NE(help.text().find(std::string("║") + c.help_section), std::string::npos);
    }
    {
      Session s(dir.path(), "{F7}");
      testing::ScreenAtEnd viewer(s);
      c.procedure(*s.app);
      EXPECT_EQ(s.app->report_file, dir.path() + c.file);
      EXPECT_NE(viewer.text().find("NO REPORT AVAILABLE TO VIEW!"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace kledg
