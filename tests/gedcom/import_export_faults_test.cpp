// Faults of the exchange found as users would meet them, each through the real binary: lines
// dropped without a word, a baptism that hid a christening, exports that claimed more than was
// kept or that other programs refuse, round trips that changed a record, and a file that goes
// on after its end.

#include <sys/resource.h>

#include <algorithm>
#include <filesystem>

#include "gedcom_test_util.h"
#include "support/run_kledg.h"

namespace kledg {
namespace {

using testing::gedcom;
using testing::run_kledg_args;
using testing::TempDir;

struct Outcome {
  int status = 0;
  std::string out;
  std::string err;
};

Outcome kledg(const std::vector<std::string>& args) {
  Outcome r;
  r.status = run_kledg_args(args, &r.out, &r.err);
  return r;
}

// The data directory sub of dir, made when missing.
std::string data_dir(const TempDir& dir, const std::string& sub = "data") {
  std::filesystem::create_directories(dir.path() + sub);
  return dir.path() + sub;
}

// Imports file (in dir) into the data set dir/sub.
Outcome import_file(const TempDir& dir, const std::string& file, const std::string& sub) {
  return kledg({"-C", data_dir(dir, sub), "import", dir.path() + file});
}

// Imports text (written to in.ged beside the data set) into the data set of dir.
Outcome import_text(const TempDir& dir, const std::string& text,
                    const std::string& name = "in.ged") {
  testing::write_file(dir.path() + name, text);
  return import_file(dir, name, "data");
}

std::string dump(const TempDir& dir, const std::string& file, const std::string& sub = "data") {
  return kledg({"-C", dir.path() + sub, "dump", file}).out;
}

std::string import_log(const TempDir& dir) {
  return testing::read_file(dir.path() + "data/import.log");
}

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

std::string gedcom7(const std::vector<std::string>& records) {
  std::vector<std::string> lines = {"0 HEAD", "1 GEDC", "2 VERS 7.0"};
  lines.insert(lines.end(), records.begin(), records.end());
  lines.push_back("0 TRLR");
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

TEST(ImportExportFaultsTest, ABaptismIsTheChristeningOnlyWithoutCHR) {
  // Both orders: the CHR's date stands, and the BAPM with its lines is kept beside the record
  // (a BAPM that stood for the christening is kept as the file wrote it too).
  TempDir dir;
  Outcome r = import_text(dir, gedcom({"0 HEAD",
                                       "0 @I1@ INDI",
                                       "1 NAME A /B/",
                                       "1 BAPM",
                                       "2 DATE ABT 1 JAN 1900",
                                       "2 PLAC Baptism Church",
                                       "1 CHR",
                                       "2 DATE 2 FEB 1900",
                                       "0 @I2@ INDI",
                                       "1 NAME C /D/",
                                       "1 CHR",
                                       "2 DATE 3 MAR 1901",
                                       "1 BAPM",
                                       "2 DATE 4 APR 1901",
                                       "2 PLAC Other Church",
                                       "0 @I3@ INDI",
                                       "1 NAME E /F/",
                                       "1 BAPM",
                                       "2 DATE 5 MAY 1902",
                                       "2 PLAC Only Church",
                                       "0 TRLR"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(r.out, "0 lines not read")) << r.out;
  const std::string individuals = dump(dir, "individ");
  EXPECT_TRUE(has(individuals, "CHRDATE=02 Feb 1900\tCHRPLACE=0")) << individuals;
  EXPECT_TRUE(has(individuals, "CHRDATE=03 Mar 1901\tCHRPLACE=0")) << individuals;
  // Without a CHR the baptism is the christening, its place included.
  EXPECT_TRUE(has(individuals, "CHRDATE=05 May 1902\tCHRPLACE=1")) << individuals;
  // The kept baptisms' places are place records too.
  EXPECT_EQ(dump(dir, "place"),
            "1\tNAME=Only Church\n2\tNAME=Baptism Church\n3\tNAME=Other Church\n");
  const std::string log = import_log(dir);
  EXPECT_TRUE(has(log, "  INDI.BAPM: 9 lines\n")) << log;
  EXPECT_FALSE(has(log, "ABT 1 JAN 1900")) << log;
}

TEST(ImportExportFaultsTest, EveryLineNotStoredIsNamed) {
  // Pointers to nothing in a GEDCOM 7 file, with the lines under them; the submitter's third
  // address line and second and third telephone, which the user information cannot hold.
  TempDir dir;
  Outcome r = import_text(dir, gedcom7({"1 SUBM @U1@",       "0 @U1@ SUBM",     "1 NAME Ann",
                                        "1 ADDR Line one",   "2 CONT Line two", "2 CONT Line three",
                                        "1 PHON 111",        "1 PHON 222",      "1 PHON 333",
                                        "0 @I1@ INDI",       "1 NAME A /B/",    "1 ASSO @VOID@",
                                        "2 PHRASE a friend", "2 ROLE FRIEND",   "1 FAMC @VOID@",
                                        "2 PEDI BIRTH",      "2 NOTE adopted",  "1 SLGC",
                                        "2 DATE 1 JAN 1900", "2 FAMC @VOID@"}),
                          "in.ged");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string log = import_log(dir);
  EXPECT_TRUE(has(log, "  INDI.ASSO: 3 lines\n")) << log;
  EXPECT_TRUE(has(log, "  INDI.FAMC: 3 lines\n")) << log;
  EXPECT_FALSE(has(log, "INDI.SLGC")) << log;  // the sealing's FAMC @VOID@ loses nothing
  EXPECT_TRUE(has(log, "CONT \"Line three\" of submitter @U1@")) << log;
  EXPECT_TRUE(has(log, "PHON \"222\" of submitter @U1@")) << log;
  EXPECT_TRUE(has(log, "PHON \"333\" of submitter @U1@")) << log;
  const std::string user = dump(dir, "userid");
  EXPECT_TRUE(has(user, "UADD2=Line two")) << user;
  EXPECT_TRUE(has(user, "PHONE=111")) << user;
  EXPECT_TRUE(has(dump(dir, "individ"), "SEALDATE=01 Jan 1900")) << dump(dir, "individ");
}

// The lines of an export of dir's data set to file, in GEDCOM 5.5 or 7.0.
std::vector<std::string> exported(const TempDir& dir, const std::string& file, bool seven,
                                  Outcome* run = nullptr) {
  std::vector<std::string> args = {"-C", dir.path() + "data", "export"};
  if (seven) args.push_back("--gedcom7");
  args.push_back(dir.path() + file);
  Outcome r = kledg(args);
  EXPECT_EQ(r.status, 0) << r.err;
  if (run != nullptr) *run = r;
  return testing::lines_of(testing::read_file(dir.path() + file));
}

// The file what of a data set of its own that the export file was imported into.
std::string read_back(const TempDir& dir, const std::string& file, const std::string& what) {
  Outcome again = import_file(dir, file, "again" + file);
  EXPECT_EQ(again.status, 0) << again.err;
  return dump(dir, what, "again" + file);
}

bool has_line(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(ImportExportFaultsTest, ExportsWriteWhatIsKeptAndNoMore) {
  TempDir dir;
  ASSERT_EQ(import_text(dir, gedcom({"0 HEAD", "0 @I1@ INDI", "1 NAME A /B/", "1 BIRT",
                                     "2 DATE BET 1746 AND 1755", "1 DEAT",
                                     "2 DATE INT 1995 (from estimated age)", "0 TRLR"}))
                .status,
            0);
  ASSERT_TRUE(has(dump(dir, "individ"), "BIRTHDATE=BET    1746")) << dump(dir, "individ");
  // The 5.5 export writes the whole dates kept beside the fields; without them, what the field
  // holds and no more.
  std::vector<std::string> five = exported(dir, "out.ged", false);
  EXPECT_TRUE(has_line(five, "2 DATE BET 1746 AND 1755"));
  EXPECT_TRUE(has_line(five, "2 DATE INT 1995 (from estimated age)"));
  // The GEDCOM 7 export writes them in the standard's form: the range as it is, the date read
  // from a text with the text as its phrase.
  std::vector<std::string> seven = exported(dir, "out7.ged", true);
  EXPECT_TRUE(has_line(seven, "2 DATE BET 1746 AND 1755"));
  EXPECT_TRUE(has_line(seven, "2 DATE 1995"));
  EXPECT_TRUE(has_line(seven, "3 PHRASE from estimated age"));
  for (const std::string& l : five) EXPECT_FALSE(has(l, "AND 1746") || has(l, "(1995)")) << l;
  // The 5.5 export reads back as it was stored; the GEDCOM 7 one holds the same birth, and the
  // death's field holds the year of the date (the whole date kept beside it).
  EXPECT_EQ(read_back(dir, "out.ged", "individ"), dump(dir, "individ"));
  std::string again = read_back(dir, "out7.ged", "individ");
  EXPECT_TRUE(has(again, "BIRTHDATE=BET    1746")) << again;
  EXPECT_TRUE(has(again, "DEATHDATE=       1995")) << again;
}

TEST(ImportExportFaultsTest, ExportsAreValidGedcom) {
  // A sealing to parents without a parents' family, a sex of "?" and a blank one, and a GEDCOM 7
  // value that begins with "@" signs.
  TempDir dir;
  ASSERT_EQ(import_text(dir, gedcom7({"0 @I1@ INDI", "1 NAME A /B/", "1 SEX U", "1 OCCU @@@@x",
                                      "1 SLGC", "2 DATE 1 JAN 1900", "2 TEMP SLAKE",
                                      "2 FAMC @VOID@", "0 @I2@ INDI", "1 NAME C /D/"}))
                .status,
            0);
  ASSERT_TRUE(has(dump(dir, "individ"), "OCCUP=@@@x")) << dump(dir, "individ");
  Outcome run;
  std::vector<std::string> five = exported(dir, "out.ged", false, &run);
  EXPECT_FALSE(has_line(five, "1 SLGC"));
  EXPECT_TRUE(has_line(five, "1 _SLGC"));
  EXPECT_TRUE(has(run.out,
                  "1 sealing to parents without a parents' family in the file written "
                  "as _SLGC"))
      << run.out;
  EXPECT_TRUE(has_line(five, "1 SEX U"));
  for (const std::string& l : five) {
    EXPECT_NE(l, "1 SEX ?");
    EXPECT_NE(l, "1 SEX");
  }
  std::vector<std::string> seven = exported(dir, "out7.ged", true);
  EXPECT_TRUE(has_line(seven, "1 OCCU @@@@x"));
  for (const char* file : {"out.ged", "out7.ged"}) {
    EXPECT_EQ(read_back(dir, file, "individ"), dump(dir, "individ")) << file;
  }
}

TEST(ImportExportFaultsTest, ExportThenImportGivesTheSameRecords) {
  // Blank lines at the start and end of a short notes chain, and a year of four digits below
  // 1000.
  TempDir dir;
  ASSERT_EQ(import_text(
                dir, gedcom({"0 HEAD", "0 @I1@ INDI", "1 NAME A /B/", "1 BIRT", "2 DATE 5 MAY 0005",
                             "1 NOTE", "2 CONT the text", "2 CONT", "0 TRLR"}))
                .status,
            0);
  const std::string individuals = dump(dir, "individ");
  ASSERT_TRUE(has(individuals, "BIRTHDATE=05 May 0005")) << individuals;
  ASSERT_EQ(dump(dir, "history"),
            "1\tINDIV=1\tNOTE=\tNEXTPTR=2\n2\tINDIV=1\tNOTE=the text\tNEXTPTR=3\n"
            "3\tINDIV=1\tNOTE=\tNEXTPTR=0\n");
  for (bool seven : {false, true}) {
    SCOPED_TRACE(seven);
    const std::string file = seven ? "out7.ged" : "out.ged";
    exported(dir, file, seven);
    EXPECT_EQ(read_back(dir, file, "history"), dump(dir, "history"));
    if (!seven) {
      EXPECT_EQ(dump(dir, "individ", "again" + file), individuals);
    }
  }
}

TEST(ImportExportFaultsTest, AFileThatGoesOnAfterItsEndIsNotAWholeImport) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    const char* message;
  } cases[] = {
      {"lines after the trailer",
       {"0 HEAD", "0 @I1@ INDI", "1 NAME A /B/", "0 TRLR", "0 @I2@ INDI", "1 NAME C /D/", "0 TRLR"},
       "3 lines after the end of the file were not read\n"},
      {"one line after the trailer",
       {"0 HEAD", "0 @I1@ INDI", "1 NAME A /B/", "0 TRLR", "1 NOTE stray"},
       "1 line after the end of the file was not read\n"},
      {"no trailer",
       {"0 HEAD", "0 @I1@ INDI", "1 NAME A /B/"},
       "No TRLR record - possibly bad data\n"},
      {"a whole file",
       {"0 HEAD", "0 @I1@ INDI", "1 NAME A /B/", "0 TRLR"},
       "File successfully imported...\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    Outcome r = import_text(dir, gedcom(c.lines));
    EXPECT_EQ(r.status, std::string(c.what) == "a whole file" ? 0 : 1) << r.err;
    EXPECT_TRUE(r.out.ends_with(c.message)) << r.out;
    EXPECT_TRUE(has(import_log(dir), c.message)) << import_log(dir);
    EXPECT_TRUE(has(dump(dir, "individ"), "NAME=B^A"));  // what was read is kept
  }
}

TEST(ImportExportFaultsTest, ASurnameOfCaretsIsImportedWithoutACrash) {
  TempDir dir;
  Outcome r =
      import_text(dir, gedcom({"0 HEAD", "0 @I1@ INDI", "1 NAME /" + std::string(40, '^') + "/",
                               "0 @I2@ INDI", "1 NAME   ^^^ /^/", "0 TRLR"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(kledg({"-C", dir.path() + "data", "check"}).status, 0);
  const std::string individuals = dump(dir, "individ");
  EXPECT_TRUE(has(individuals, "1\tNAME=?^\t")) << individuals;
  EXPECT_TRUE(has(individuals, "2\tNAME=?^\t")) << individuals;
}

// How many lines of text start with prefix.
int lines_starting(const std::string& text, const std::string& prefix) {
  return static_cast<int>(testing::lines_starting(text, prefix).size());
}

TEST(ImportExportFaultsTest, MemoryAndTheLogAreBoundedByWhatTheDataSetHolds) {
  // More individuals than individ.dat holds, each with a value to cut and a character to
  // replace: past the limit nothing is read, and the log lists the first 1000 of a kind.
  const int kPeople = 40000;
  std::string text = "0 HEAD\n";
  for (int i = 1; i <= kPeople; ++i) {
    text += "0 @I" + std::to_string(i) + "@ INDI\n1 NAME \xC5\x82 /P/\n1 OCCU " +
            std::string(40, 'o') + "\n";
  }
  text += "0 TRLR\n";
  TempDir dir;
  Outcome r = import_text(dir, text);
  EXPECT_EQ(r.status, 1) << r.err;  // not everything fit
  EXPECT_TRUE(has(r.out, "Imported 32767 individuals")) << r.out;
  const std::string log = import_log(dir);
  EXPECT_LT(log.size(), 20u << 20);
  EXPECT_TRUE(has(log, "Values cut to the width of their field: 32767\n")) << log.substr(0, 400);
  EXPECT_EQ(lines_starting(log, "  line "), 3000);  // cut, replaced and not held
  EXPECT_TRUE(has(log, "  ... and 31767 more (the first 1000 of a kind are listed)\n"));
  EXPECT_TRUE(has(log, "  ... and 6233 more (the first 1000 of a kind are listed)\n"));
  EXPECT_TRUE(has(log, "individual @I32768@: individ.dat is full")) << log.substr(0, 400);
  struct rusage usage = {};
  getrusage(RUSAGE_CHILDREN, &usage);
  EXPECT_LT(usage.ru_maxrss, 600 * 1024);  // kilobytes
}

}  // namespace
}  // namespace kledg
