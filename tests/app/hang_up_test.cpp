// The end of a key script inside a window, on the real binary: the window closes as Esc closes
// it. Record editors keep every field typed, the one being typed included; a new individual's
// editor ends saved and linked; dialogs and order editors leave everything as it was. After
// each run the data set on disk is sound.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "config/address_book.h"
#include "individual/edit_rin.h"
#include "individual/userid.h"
#include "linking/marriage.h"
#include "notes_places/histedit.h"
#include "small_family.h"
#include "store/check.h"
#include "store/data_set.h"
#include "store/file_system.h"
#include "store/numbering.h"
#include "store/text.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/session.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::TempDir;

// Checks what is on disk when scripted keys run out while a window is open, at two moments. The
// first test starts the real binary once per row of kCases and looks after the process has ended;
// the second calls an editor inside the test process for each row of kCrashCases and looks while
// that editor is still waiting for a key. Both give each row its own small family in a fresh
// directory, so record numbers are predictable, and both read the result through a newly opened
// DataSet, not through the program's memory.
struct Case {
  const char* what;
  const char* keys;  // they end inside the window
  // Gets the data set reopened from disk. A failed ASSERT in here returns from the lambda only, so
  // the checks that the test makes after it still run.
  std::function<void(DataSet&)> expect;
};

const Case kCases[] = {
    {"a new spouse's editor, in the occupation",
     "R3{Enter}{Down}{Enter}BROWN{Enter}Peter{Enter}Weav",
     [](DataSet& d) {
       // Ann's husband, with what was typed.
       ASSERT_EQ(d.ind.count(), 5);
       // The family starts with four individuals, so the first one added is record 5. The count is
       // asserted first so that a missing record stops the check before it is read.
       IND peter = d.ind.at(5);
       EXPECT_EQ(peter.NAME.clip(), "BROWN^Peter");
       EXPECT_EQ(peter.OCCUP.clip(), "Weav");
       ASSERT_EQ(d.mar.count(), 2);
       // The link needs a marriage record of its own: number 2, as the family starts with one,
       // joining the new record 5 to Ann, record 3.
       EXPECT_EQ(d.mar.at(2).HUSBAND, 5);
       EXPECT_EQ(d.mar.at(2).WIFE, 3);
     }},
    // A new individual's editor with nothing typed is left as Esc leaves it: nothing kept.
    {"a new child's editor, nothing typed", "{Down}{Down}{Down}{Down}{Down}{Down}{Enter}",
     [](DataSet& d) {
       EXPECT_EQ(d.ind.count(), 4);
       // CHILD counts from 0 and the marriage already has children 3 and 4 in slots 0 and 1, so a
       // third child would go into slot 2; 0 means the slot is free.
       EXPECT_EQ(d.mar.at(1).CHILD[2], 0);
     }},
    {"a new child's editor, the sex typed", "{Down}{Down}{Down}{Down}{Down}{Down}{Enter}F",
     [](DataSet& d) {
       ASSERT_EQ(d.ind.count(), 5);
       // Only the sex was typed, so the surname was filled in by the program; nothing follows the
       // caret because no given names were entered.
       EXPECT_EQ(d.ind.at(5).NAME.clip(), "SMITH^");
       EXPECT_EQ(d.ind.at(5).PAR_MRIN, 1);
       EXPECT_EQ(d.mar.at(1).CHILD[2], 5);
     }},
    {"a new spouse's editor, nothing typed", "R3{Enter}{Down}{Enter}",
     [](DataSet& d) {
       EXPECT_EQ(d.ind.count(), 4);
       EXPECT_EQ(d.mar.count(), 1);
     }},
    {"Add Individual [No Links], nothing typed", "{F3}{Down}{Down}{Down}{Enter}",
     [](DataSet& d) { EXPECT_EQ(d.ind.count(), 4); }},
    {"the individual editor, a place being typed", "{Enter}{Down}{Down}{Down}{Down}Ogden",
     [](DataSet& d) {
       IND john = d.ind.at(1);
       // BIRTHPLACE holds a record number in the place file, not text, and 0 means no place, so it
       // must be checked before it is followed.
       ASSERT_NE(john.BIRTHPLACE, 0);
       EXPECT_EQ(d.pla.at(john.BIRTHPLACE).NAME.clip(), "Ogden");
     }},
    {"the individual editor, a sex the rules refuse", "{Enter}{Up}?",
     [](DataSet& d) { EXPECT_EQ(d.ind.at(1).SEX.clip(), "M"); }},
    {"the marriage editor, in the place", "{Alt-M}12 MAR 1915{Enter}Salem",
     [](DataSet& d) {
       MAR m = d.mar.at(1);
       EXPECT_EQ(m.MARDATE.clip(), "12 MAR 1915");
       // Month times 100 plus day: 12 MAR gives 3 * 100 + 12 = 312. It shows that the value
       // derived from the date was stored along with the date.
       EXPECT_EQ(m.ANNIV, 312);
       ASSERT_NE(m.MARPLACE, 0);
       EXPECT_EQ(d.pla.at(m.MARPLACE).NAME.clip(), "Salem");
     }},
    {"the notes window, in the second line", "{Ctrl-N}Came from Wales.{Enter}Farm",
     [](DataSet& d) {
       IND john = d.ind.at(1);
       ASSERT_NE(john.HISTORY, 0);
       HIS first = d.his.at(john.HISTORY);
       EXPECT_EQ(first.NOTE.clip(), "Came from Wales.");
       // Each line of the notes is a record of its own, chained through NEXTPTR; the unfinished
       // second line must already be linked to the first.
       EXPECT_EQ(d.his.at(first.NEXTPTR).NOTE.clip(), "Farm");
     }},
    {"user information, in the address", "{F2}{Enter}Ann Jones{Enter}1 High St",
     [](DataSet& d) {
       USR u = d.usr.at(1);
       EXPECT_EQ(u.UNAME.clip(), "Ann Jones");
       EXPECT_EQ(u.UADD1.clip(), "1 High St");
     }},
    {"the address editor of a new entry, in the given names", "{F7}{Down}{Enter}{Ins}KING{Enter}Ed",
     [](DataSet& d) {
       ASSERT_EQ(d.add.count(), 1);
       EXPECT_EQ(d.add.at(1).NAME.clip(), "KING^Ed");
     }},
    {"the place rename box: abandoned", "{F7}{Down}{Down}{Enter}{Enter}Lehi",
     [](DataSet& d) { EXPECT_EQ(d.pla.at(1).NAME.clip(), "Provo"); }},
    {"the children order editor: abandoned", "{F4}{Enter}2{Enter}1",
     [](DataSet& d) {
       // The keys had begun a new order, with the second answer still unconfirmed, so the children
       // must still stand as 3, then 4.
       EXPECT_EQ(d.mar.at(1).CHILD[0], 3);
       EXPECT_EQ(d.mar.at(1).CHILD[1], 4);
     }},
    {"the exit question: the program ends anyway", "{Ctrl-X}",
     [](DataSet& d) { EXPECT_EQ(d.ind.count(), 4); }},
};

TEST(HangUpTest, EndOfKeysClosesEachWindowAsEscWould) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.what) + ": " + c.keys);
    TempDir dir;
    testing::make_small_family(dir.path());
    testing::RunResult r = testing::run_kledg(dir.path(), c.keys);
    ASSERT_EQ(r.status, 0) << r.err;
    RealFileSystem fs;
    DataSet d(fs, dir.path());
    bool created = false;
    ASSERT_OK(d.open(&created));
    c.expect(d);
    EXPECT_EQ(check_data_set(d), std::vector<std::string>());
    // Record numbers run from 1 to count() inclusive. The loop catches an added individual that
    // was left without a name, whichever window the case used.
    for (int rin = 1; rin <= d.ind.count(); ++rin) {
      EXPECT_NE(d.ind.at(rin).NAME.clip(), "") << "blank individual " << rin;
    }
  }
}

// What a crash would leave: the data set on disk at the wait where the keys run out, before
// anything closes the window. Every field an editor shows is there, the one being typed too.
struct CrashCase {
  const char* what;
  const char* keys;
  // Opens the editor directly, so the keys of these cases start inside the window and need no menu
  // steps to reach it.
  std::function<void(App&)> run;
  std::function<void(DataSet&)> expect;
};

const CrashCase kCrashCases[] = {
    {"the individual editor", "{Down}{Down}Farmer{Enter}05 MAR 18",
     [](App& app) { EDIT_RIN(app, 1, "Edit Individual", ""); },
     [](DataSet& d) {
       EXPECT_EQ(d.ind.at(1).OCCUP.clip(), "Farmer");
       // The date is cut off in the middle of the year and is expected on disk exactly as typed.
       EXPECT_EQ(d.ind.at(1).BIRTHDATE.clip(), "05 MAR 18");
     }},
    {"the marriage editor", "12 MAR 1915{Enter}{Enter}01 JAN",
     [](App& app) { MARRIAGE(app, 1, 1); },
     [](DataSet& d) {
       EXPECT_EQ(d.mar.at(1).MARDATE.clip(), "12 MAR 1915");
       EXPECT_EQ(d.mar.at(1).SEALDATE.clip(), "01 JAN");
     }},
    {"the notes window", "Came from Wales.{Enter}Far",
     [](App& app) { HISTEDIT(app, 1, "John SMITH"); },
     [](DataSet& d) {
       HIS first = d.his.at(d.ind.at(1).HISTORY);
       EXPECT_EQ(first.NOTE.clip(), "Came from Wales.");
       EXPECT_EQ(d.his.at(first.NEXTPTR).NOTE.clip(), "Far");
     }},
    {"user information", "Ann Jones{Enter}1 High", [](App& app) { USERID(app); },
     [](DataSet& d) {
       EXPECT_EQ(d.usr.at(1).UNAME.clip(), "Ann Jones");
       EXPECT_EQ(d.usr.at(1).UADD1.clip(), "1 High");
     }},
    {"the address editor", "KING{Enter}Ed{Enter}2 Mill",
     [](App& app) {
       ADD blank;
       // The editor is given a record that already exists, so a blank one is added first and the
       // result of add() is passed on.
       ADDEDIT(app, app.data->add.add(blank));
     },
     [](DataSet& d) {
       EXPECT_EQ(d.add.at(1).NAME.clip(), "KING^Ed");
       EXPECT_EQ(d.add.at(1).ADD1.clip(), "2 Mill");
     }},
};

TEST(HangUpTest, EveryWaitInAnEditorHasWhatItShowsOnDisk) {
  for (const CrashCase& c : kCrashCases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    testing::make_small_family(dir.path());
    testing::Session s(dir.path(), c.keys);
    bool read = false;
    // Called when the editor asks for a key and none is left, so the checks run inside c.run(),
    // before the editor returns.
    s.term->set_on_exhausted([&] {
      // Closing the window may ask for keys again, and by then more may have been written. Only
      // the first wait shows what a crash would leave, so later calls do nothing.
      if (read) return;
      read = true;
      RealFileSystem fs;
      // A second DataSet on the same directory, opened while the session still has its own, sees
      // only what has reached the files.
      DataSet on_disk(fs, dir.path());
      bool created = false;
      ASSERT_OK(on_disk.open(&created));
      c.expect(on_disk);
      EXPECT_EQ(check_data_set(on_disk), std::vector<std::string>());
    });
    c.run(*s.app);
    // Without this, a run that never reached the end of its keys would pass with none of the
    // checks made.
    EXPECT_TRUE(read);
  }
}

}  // namespace
}  // namespace kledg
