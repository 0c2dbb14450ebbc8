// The user information window: its screen, and Esc writing record 1 of userid.dat.

#include "individual/userid.h"

#include <gtest/gtest.h>

#include "individual/individual_test_util.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/session.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::DiskDataSet;
using testing::Session;
using testing::TempDir;

// Each field gets a different value, so two fields swapped on the screen or in the record make a
// comparison fail.
USR filled_user() {
  USR u;
  u.RTITLE = "The Smith Family History";
  u.UNAME = "Jane Q. Researcher";
  u.UADD1 = "12 Elm Street";
  u.UADD2 = "Provo, Utah 84601";
  u.PHONE = "(801) 555-0199";
  u.USTAKE = "Provo North Stake";
  u.STAKENO = "512345";
  return u;
}

TEST(UseridTest, ShowsTheRecordAndEscWritesItBack) {
  TempDir dir;
  DiskDataSet d(dir.path());
  d.data().usr.put(1, filled_user());
  d.save();
  // The script holds no keys, so nothing is edited: the stored record must come back equal, with
  // no second one added.
  Session s(dir.path(), "");
  USERID(*s.app);
  testing::expect_golden("individual/userid.txt", s.screen());
  EXPECT_EQ(s.app->data->usr.at(1), filled_user());
  EXPECT_EQ(s.app->data->usr.count(), 1);
  // The cursor starts on the name.
  EXPECT_EQ(s.term->last_screen().cursor_row(), 11);
  EXPECT_EQ(s.term->last_screen().cursor_col(), 36);
}

TEST(UseridTest, EntriesInOrderAndTheTitleWrapsToTheName) {
  TempDir dir;
  DiskDataSet(dir.path()).save();
  // Seven texts fill the name, two address lines, phone, stake, stake number and title in turn.
  // Enter on the title returns to the name, where the eighth text replaces "Ann Lee" instead of
  // being added to it.
  Session s(dir.path(),
            "Ann Lee{Enter}1 Oak Rd{Enter}Ogden{Enter}555-1234{Enter}Ogden Stake{Enter}"
            "77{Enter}Lee Family{Enter}Ann B. Lee{Esc}");
  USERID(*s.app);
  USR u = s.app->data->usr.at(1);
  EXPECT_EQ(u.UNAME, "Ann B. Lee");
  EXPECT_EQ(u.UADD1, "1 Oak Rd");
  EXPECT_EQ(u.UADD2, "Ogden");
  EXPECT_EQ(u.PHONE, "555-1234");
  EXPECT_EQ(u.USTAKE, "Ogden Stake");
  EXPECT_EQ(u.STAKENO, "77");
  EXPECT_EQ(u.RTITLE, "Lee Family");
}

TEST(UseridTest, EmptyUserFileGetsRecordOneOnDisk) {
  TempDir dir;
  DiskDataSet(dir.path()).save();
  {
    Session s(dir.path(), "Me{Esc}");
    // Emptied after the session has loaded its data, so USERID has no record 1 to show and must
    // create it.
    s.app->data->usr.empty();
    USERID(*s.app);
    ASSERT_EQ(s.app->data->usr.count(), 1);
    ASSERT_OK(s.app->commit());
  }
  RealFileSystem fs;
  // A second data set reads the directory afresh once the session has ended, so the name found can
  // only come from what commit wrote.
  DataSet reread(fs, dir.path());
  bool created = false;
  ASSERT_OK(reread.open(&created));
  ASSERT_EQ(reread.usr.count(), 1);
  EXPECT_EQ(reread.usr.at(1).UNAME, "Me");
}

}  // namespace
}  // namespace kledg
