// The "GEDCOM Export Utility" and "GEDCOM Import Utility" screens on the script terminal.

#include "gedcom/gedcomex.h"
#include "gedcom/gedcomin.h"
#include "gedcom_test_util.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/session.h"

namespace kledg {
namespace {

using testing::DiskDataSet;
using testing::Session;
using testing::TempDir;

// The screen at the first wait that finds the script used up.
class ScreenAtEnd {
 public:
  // The hook runs while the screen function is still waiting for a key, so it catches a screen
  // that may be gone once that function returns. It holds the address of this object, which
  // therefore has to stay alive and in place while the screen runs.
  explicit ScreenAtEnd(Session& s) {
    ScriptTerminal* term = s.term.get();
    term->set_on_exhausted([this, term] {
      // Later waits with the script used up leave the text alone: the first one is the screen the
      // script led to.
      if (!seen_) text_ = term->last_screen().text_utf8();
      seen_ = true;
    });
  }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  bool seen_ = false;
};

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The order of adding matters: Tom becomes record 1 and Ann record 2, and the export test looks
// for Ann under @I00002@.
void two_people(const std::string& dir) {
  DiskDataSet d(dir);
  int tom = d.build().person("SMITH", "Tom", "M", "12 Jan 1900");
  int ann = d.build().person("JONES", "Ann", "F");
  d.build().marry(tom, ann);
  d.save();
}

TEST(GedcomScreenTest, TheExportScreen) {
  TempDir dir;
  two_people(dir.path());
  Session s(dir.path(), "{Esc}");
  GEDCOMEX(*s.app);
  testing::expect_golden("gedcom/export.txt", s.screen());
}

TEST(GedcomScreenTest, ExportCorrectsTheNameWritesTheFileAndStaysForAnother) {
  TempDir dir;
  two_people(dir.path());
  Session s(dir.path(), "family{F9}{Tab}{Esc}");
  GEDCOMEX(*s.app);
  testing::expect_golden("gedcom/export_done.txt", s.screen());
  std::string written = testing::read_file(dir.path() + "family.ged");
  // Searching backwards from position 0 can match only at the start, so this checks that the file
  // begins with the HEAD line, with nothing before it.
  EXPECT_EQ(written.rfind("0 HEAD\r\n", 0), 0u);
  EXPECT_TRUE(contains(written, "1 FILE family.ged\r\n"));
  EXPECT_TRUE(contains(written, "0 @I00002@ INDI\r\n1 NAME Ann /JONES/\r\n"));
  EXPECT_FALSE(s.fs.exists(dir.path() + "TEMP.DAT"));
}

// A typed extension is the file meant: exporting to x.v2.ged leaves x.ged, the file it came
// from, as it was.
TEST(GedcomScreenTest, ATypedExtensionIsKept) {
  TempDir dir;
  two_people(dir.path());
  testing::write_file(dir.path() + "x.ged", "the input\r\n");
  // The name has two dots, so cutting it at the first one and adding .ged would give x.ged; the
  // known text written there beforehand would show such an overwrite.
  Session s(dir.path(), "x.v2.ged{F9}{Esc}");
  GEDCOMEX(*s.app);
  EXPECT_EQ(testing::read_file(dir.path() + "x.ged"), "the input\r\n");
  EXPECT_TRUE(contains(testing::read_file(dir.path() + "x.v2.ged"), "1 FILE x.v2.ged\r\n"));
  EXPECT_TRUE(contains(s.screen(), "x.v2.ged")) << s.screen();
}

TEST(GedcomScreenTest, ExportNamesThatCannotBeUsed) {
  TempDir dir;
  two_people(dir.path());
  {
    Session s(dir.path(), "no/such/dir/x{F9}{Esc}");
    GEDCOMEX(*s.app);
    EXPECT_TRUE(contains(s.screen(), "Error in path or file name...")) << s.screen();
    // The screen shows the name with .ged added even though the file could not be opened.
    EXPECT_TRUE(contains(s.screen(), "no/such/dir/x.ged"));
  }
  {
    Session s(dir.path(), "{F9}{Esc}");  // an empty entry writes a file named .ged
    GEDCOMEX(*s.app);
    EXPECT_TRUE(contains(s.screen(), "File successfully exported..."));
    EXPECT_TRUE(s.fs.exists(dir.path() + ".ged"));
  }
}

TEST(GedcomScreenTest, HelpTopicsOfBothScreens) {
  TempDir dir;
  two_people(dir.path());
  {
    // There is no {Esc}: the script runs out with the help open, which is the moment ScreenAtEnd
    // takes its text.
    Session s(dir.path(), "{F1}");
    ScreenAtEnd help(s);
    GEDCOMEX(*s.app);
    EXPECT_TRUE(contains(help.text(), "║.39 GEDCOM EXPORT")) << help.text();
  }
  {
    Session s(dir.path(), "{F1}");
    ScreenAtEnd help(s);
    GEDCOMIN(*s.app);
    EXPECT_TRUE(contains(help.text(), "║.38 GEDCOM IMPORT")) << help.text();
  }
}

TEST(GedcomScreenTest, TheImportScreenAndAnImport) {
  TempDir dir;
  testing::DiskDataSet(dir.path()).save();
  testing::write_file(dir.path() + "cousins.ged",
                      testing::gedcom({"0 HEAD", "0 @S1@ SUBM", "1 NAME Cousin Carl", "0 @I1@ INDI",
                                       "1 NAME Carl /COUSIN/", "1 SEX M", "0 TRLR"}));
  {
    // The block ends this session before the next one opens the same directory.
    Session s(dir.path(), "{Esc}");
    GEDCOMIN(*s.app);
    testing::expect_golden("gedcom/import.txt", s.screen());
  }
  Session s(dir.path(), "cousins{F9}{Esc}");
  GEDCOMIN(*s.app);
  testing::expect_golden("gedcom/import_done.txt", s.screen());
  // The surname between the slashes goes first, so "Carl /COUSIN/" is held as "COUSIN^Carl"; the
  // user's name comes from the NAME under SUBM.
  EXPECT_EQ(s.app->data->ind.at(1).NAME.clip(), "COUSIN^Carl");
  EXPECT_EQ(s.app->data->usr.at(1).UNAME.clip(), "Cousin Carl");
  // The import reached the disk at the wait after it, in one commit.
  RealFileSystem fs;
  // A second data set opened on the directory reads what was written to disk, where the checks
  // above see only the session's own records.
  DataSet on_disk(fs, dir.path());
  bool created = false;
  ASSERT_OK(on_disk.open(&created));
  EXPECT_EQ(on_disk.ind.count(), 1);
  EXPECT_TRUE(
      contains(testing::read_file(dir.path() + "import.log"), "GEDCOM import of cousins.ged"));
  EXPECT_FALSE(fs.exists(dir.path() + "TEMP.DAT"));
  EXPECT_FALSE(fs.exists(dir.path() + "TEMP2.DAT"));
}

TEST(GedcomScreenTest, ImportMessagesForAMissingFileAndAMissingTrailer) {
  TempDir dir;
  testing::DiskDataSet(dir.path()).save();
  // The file ends without "0 TRLR"; the import warns about it but still keeps the one individual.
  testing::write_file(dir.path() + "cut.ged",
                      testing::gedcom({"0 HEAD", "0 @I1@ INDI", "1 NAME A /B/"}));
  {
    Session s(dir.path(), "nothing{F9}{Esc}");
    GEDCOMIN(*s.app);
    EXPECT_TRUE(contains(s.screen(), "Error in path or file name...")) << s.screen();
    // A file that cannot be opened leaves the data set empty and starts no log.
    EXPECT_EQ(s.app->data->ind.count(), 0);
    EXPECT_FALSE(s.fs.exists(dir.path() + "import.log"));
  }
  Session s(dir.path(), "cut{F9}{Esc}");
  GEDCOMIN(*s.app);
  EXPECT_TRUE(contains(s.screen(), "No TRLR record - possibly bad data")) << s.screen();
  EXPECT_EQ(s.app->data->ind.count(), 1);
}

TEST(GedcomScreenTest, AFullDataSetSaysWhatWasNotHeld) {
  TempDir dir;
  testing::DiskDataSet(dir.path()).save();
  testing::write_file(
      dir.path() + "two.ged",
      testing::gedcom({"0 @I1@ INDI", "1 NAME A /B/", "0 @I2@ INDI", "1 NAME C /D/", "0 TRLR"}));
  Session s(dir.path(), "two{F9}{Enter}{Enter}");
  std::string screens;
  // The messages come up one after another, so the text of the screen before each wait is
  // collected; the last screen alone might not hold them all.
  s.term->set_before_wait([&] { screens += s.app->screen.text_utf8(); });
  IND filler;
  // Filling up to kMaxRecords - 1, which is 32766 records, leaves room for exactly one: @I1@
  // becomes record 32767 and @I2@ finds the file full.
  filler.NAME = "FILL^Er";
  while (s.app->data->ind.count() < kMaxRecords - 1) s.app->data->ind.add(filler);
  GEDCOMIN(*s.app);
  EXPECT_TRUE(contains(screens, "individ.dat is full: 32767 records is the most a file can hold"))
      << screens;
  EXPECT_TRUE(contains(screens, "Imported: 1 individual, 0 families")) << screens;
  EXPECT_TRUE(contains(screens, "Not held: 1 individual (see import.log)")) << screens;
  // The last free record holds the first individual of the file, "A /B/", so what was taken in
  // before the file filled up is kept.
  EXPECT_EQ(s.app->data->ind.at(kMaxRecords).NAME.clip(), "B^A");
}

}  // namespace
}  // namespace kledg
