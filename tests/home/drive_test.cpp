// Choosing the data directory and emptying the data set, on the script terminal.

#include "home/drive.h"

#include <gtest/gtest.h>

#include "core/app.h"
#include "core/openfiles.h"
#include "screen/script_terminal.h"
#include "store/numbering.h"
#include "store/text.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/session.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::TempDir;

using testing::Session;

// DRIVE tells its caller the outcome by its return value: 0 when the entry is left with Esc, as
// here, and 1 in the tests below where a directory is accepted.
TEST(DriveTest, EscLeavesEverythingAsItWas) {
  TempDir dir;
  testing::DiskDataSet(dir.path()).save();
  Session s(dir.path(), "{Esc}");
  EXPECT_EQ(DRIVE(*s.app, "00000"), 0);
  testing::expect_golden("home/drive.txt", s.screen());
  EXPECT_EQ(s.app->config.dr.F1.clip(), "./");
  EXPECT_TRUE(s.term->exhausted() == false);
}

TEST(DriveTest, BlankEntrySelectsTheCurrentDirectory) {
  TempDir dir;
  Session s(dir.path(), " {F9}{Enter}");
  // Any value but 1 would do: it makes the reset of key_rin to 1 visible after the directory is
  // chosen.
  s.app->key_rin = 7;
  EXPECT_EQ(DRIVE(*s.app, "00000"), 1);
  // Stored as itself, so a copy of the directory opens the copy.
  EXPECT_EQ(s.app->config.dr.F1.clip(), "./");
  EXPECT_EQ(s.app->data_dir, dir.path());
  EXPECT_EQ(s.app->key_rin, 1);
  EXPECT_NE(s.screen().find("Done - Press any key..."), std::string::npos);
}

TEST(DriveTest, DirectoryThatCannotBeEnteredIsReportedAndNothingChanges) {
  TempDir dir;
  testing::DiskDataSet(dir.path()).save();
  // A failed entry does not end DRIVE, so the script needs {Esc} after {F9} to leave it, and the
  // result is 0 as for a plain Esc.
  Session s(dir.path(), "/no/such/place{F9}{Esc}");
  EXPECT_EQ(DRIVE(*s.app, "00000"), 0);
  EXPECT_NE(s.screen().find("No such file or directory"), std::string::npos) << s.screen();
  EXPECT_EQ(s.app->config.dr.F1.clip(), "./");
  EXPECT_EQ(s.app->data_dir, dir.path());
}

TEST(DriveTest, DirectoryWithoutDataFilesGetsANewDataSet) {
  TempDir dir;
  TempDir other;
  testing::DiskDataSet(dir.path()).save();
  std::string target = other.path();
  // The length counts the trailing slash: a path of 30 characters still runs, one of 31 skips the
  // test.
  if (target.size() > 30) GTEST_SKIP() << "temporary directory name too long for the field";
  Session s(dir.path(), target + "{F9}{Enter}");
  EXPECT_EQ(DRIVE(*s.app, "00000"), 1);
  ASSERT_OK(s.app->commit());
  EXPECT_TRUE(s.fs.exists(target + "individ.dat"));
  EXPECT_TRUE(s.fs.exists(target + "timeline.dat"));
  EXPECT_EQ(s.app->data->usr.count(), 1);
  EXPECT_EQ(s.app->config.dr.F1.clip(), target);
  // The choice is remembered for the next start.
  Config again(s.fs, dir.path().substr(0, dir.path().size() - 1));
  // This second Config is built on the starting directory, not on the target, so the choice has to
  // be saved where the program was started.
  ASSERT_OK(again.load());
  EXPECT_EQ(again.dr.F1.clip(), target);
}

TEST(DriveTest, DirectoryInUseByAnotherProgramIsRefused) {
  TempDir dir;
  TempDir other;
  testing::DiskDataSet(dir.path()).save();
  if (other.path().size() > 30) GTEST_SKIP() << "temporary directory name too long";
  // Nothing releases held before the test ends, so the directory is still locked while DRIVE tries
  // to enter it.
  DirLock held;
  ASSERT_OK(held.acquire(other.path()));
  TempDir out;
  Session s(dir.path(), other.path() + "{F9}{Enter}{Esc}",
            ScriptOutputs{"", out.path() + "screens.txt", ""});
  EXPECT_EQ(DRIVE(*s.app, "00000"), 0);
  // The keys go on with {Enter} and {Esc} after the refusal, so the message is looked for in the
  // recorded screens, not in the last one.
  std::string screens = testing::read_file(out.path() + "screens.txt");
  EXPECT_NE(screens.find("data files are in use by another program"), std::string::npos) << screens;
  EXPECT_EQ(s.app->data_dir, dir.path());
}

TEST(DataFileTest, AnswersOtherThanYChangeNothing) {
  // Each answer gets its own directory and data set, so a wrong deletion by one cannot hide behind
  // another.
  for (const char* keys : {"n", "{Esc}", "{Enter}"}) {
    SCOPED_TRACE(keys);
    TempDir dir;
    testing::DiskDataSet d(dir.path());
    d.build().person("SMITH", "John", "M");
    d.save();
    Session s(dir.path(), keys);
    DATAFILE(*s.app);
    EXPECT_EQ(s.app->data->ind.count(), 1);
  }
}

TEST(DataFileTest, YEmptiesEveryFileAndLeavesOneBlankUserRecord) {
  TempDir dir;
  testing::DiskDataSet d(dir.path());
  int john = d.build().person("SMITH", "John", "M");
  int mary = d.build().person("JONES", "Mary", "F");
  d.build().marry(john, mary);
  d.build().user("Title", "Me");
  d.save();
  {
    // The block ends this session before the directory is opened again below, so the counts come
    // from the files and not from its memory.
    Session s(dir.path(), "y{Enter}");
    s.app->key_rin = 2;
    DATAFILE(*s.app);
    testing::expect_golden("home/datafile_done.txt", s.screen());
    EXPECT_EQ(s.app->key_rin, 1);
  }
  // On disk: reopen the directory from scratch.
  RealFileSystem fs;
  DataSet reread(fs, dir.path());
  bool created;
  ASSERT_OK(reread.open(&created));
  EXPECT_EQ(reread.ind.count(), 0);
  EXPECT_EQ(reread.mar.count(), 0);
  // An assertion that stops the test, because record 1 is read next.
  ASSERT_EQ(reread.usr.count(), 1);
  USR usr;
  ASSERT_TRUE(reread.usr.get(1, &usr));
  EXPECT_TRUE(usr.RTITLE.blank());
  // And the home screen then shows an empty header and "--Add Individual--".
  auto r = testing::run_kledg(dir.path(), "");
  // The 32 characters are the label padded to 14 and the 18 of "--Add Individual--".
  EXPECT_EQ(testing::screen_line(r.screen, 10).substr(0, 32), " Key Indiv:   --Add Individual--");
}

}  // namespace
}  // namespace kledg
