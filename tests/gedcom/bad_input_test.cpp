// Files that are not good GEDCOM: each gives a clear message or log entry, never a crash, and
// the data set stays sound (import_text checks its links after every import).

#include <random>

#include "gedcom_test_util.h"

namespace kledg {
namespace {

using testing::gedcom;
using testing::import_log;
using testing::import_text;
using testing::MemDataSet;

TEST(BadInputTest, AnEmptyFile) {
  MemDataSet d;
  ImportResult r = import_text(d, "");
  EXPECT_EQ(import_final_message(r), "No TRLR record - possibly bad data");
  EXPECT_EQ(d.data.ind.count(), 0);
  EXPECT_NE(import_log(d).find("The file holds no GEDCOM lines."), std::string::npos);
}

TEST(BadInputTest, ABinaryFile) {
  std::mt19937 random(7);
  std::string bytes(256 * 1024, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
  bytes[0] = '\x7F';  // not a GEDCOM start, and not UTF-16
  bytes[1] = 'E';
  MemDataSet d;
  ImportResult r = import_text(d, bytes);
  EXPECT_FALSE(r.trailer);
  EXPECT_GT(r.ignored, 0);
  std::string log = import_log(d);
  EXPECT_NE(log.find("does not begin with a HEAD record"), std::string::npos)
      << log.substr(0, 2000);
  EXPECT_NE(log.find("not GEDCOM lines: "), std::string::npos);
  // Binary read as UTF-16 must not crash either.
  MemDataSet utf16;
  bytes[0] = '0';
  bytes[1] = '\0';
  import_text(utf16, bytes);
}

TEST(BadInputTest, OneLineOfAMegabyte) {
  const std::string huge(1024 * 1024, 'w');
  {
    MemDataSet d;
    ImportResult r = import_text(d, huge);
    EXPECT_EQ(r.ignored, 1);
  }
  // As a note: wrapped into ten lines, the rest dropped and logged; as a name: cut and logged.
  MemDataSet d;
  std::string words;
  while (words.size() < 1024 * 1024) words += "word ";
  ImportResult r = import_text(
      d, gedcom({"0 HEAD", "0 @I1@ INDI", "1 NAME " + huge, "1 NOTE " + words, "0 TRLR"}));
  EXPECT_TRUE(r.trailer);
  EXPECT_EQ(d.data.ind.at(1).NAME.clip(), "^" + huge.substr(0, 31));  // no slash: given names
  std::vector<std::string> notes = testing::notes_of(d.data, 1);
  ASSERT_EQ(notes.size(), 10u);
  EXPECT_EQ(notes[9].size(), 69u);  // fourteen words without the last blank
  std::string log = import_log(d);
  EXPECT_NE(log.find("line 3: NAME cut to 32 characters"), std::string::npos);
  EXPECT_NE(log.find("note lines beyond the ten"), std::string::npos);
  EXPECT_LT(log.size(), 10000u);  // the log quotes, it does not copy
}

TEST(BadInputTest, AFileThatEndsInTheMiddleOfARecord) {
  std::string whole =
      gedcom({"0 HEAD", "1 CHAR UTF-8", "0 @I1@ INDI", "1 NAME Tom /X/", "1 FAMS @F1@",
              "0 @I2@ INDI", "1 NAME Ann /Y/", "1 FAMS @F1@", "0 @F1@ FAM", "1 HUSB @I1@",
              "1 WIFE @I2@", "1 MARR", "2 DATE 01 JAN 1900", "0 TRLR"});
  // Cut in the middle of the family, even in the middle of a line.
  std::string cut = whole.substr(0, whole.find("1 WIFE") + 4);
  MemDataSet d;
  ImportResult r = import_text(d, cut);
  EXPECT_EQ(import_final_message(r), "No TRLR record - possibly bad data");
  EXPECT_EQ(d.data.ind.count(), 2);
  EXPECT_EQ(d.data.mar.at(1).HUSBAND, 1);
  EXPECT_EQ(d.data.mar.at(1).WIFE, 0);
  EXPECT_EQ(d.data.ind.at(2).MRIN[0], 0);
}

TEST(BadInputTest, AFamilyNamingItselfAsChildOrItsParentsAsChildren) {
  MemDataSet d;
  ImportResult r =
      import_text(d, gedcom({"0 @I1@ INDI", "1 NAME Tom /X/", "1 FAMS @F1@", "0 @F1@ FAM",
                             "1 HUSB @I1@", "1 CHIL @F1@", "1 CHIL @I1@", "0 TRLR"}));
  MAR family = d.data.mar.at(1);
  EXPECT_EQ(family.HUSBAND, 1);
  EXPECT_EQ(family.CHILD[0], 0);
  EXPECT_EQ(d.data.ind.at(1).PAR_MRIN, 0);
  EXPECT_EQ(r.unlinked, 1);
  EXPECT_EQ(r.dropped, 1);
  std::string log = import_log(d);
  EXPECT_NE(log.find("line 6: CHIL @F1@ names no individual"), std::string::npos) << log;
  EXPECT_NE(log.find("line 7: CHIL @I1@ of family @F1@ is a spouse in it"), std::string::npos);
}

TEST(BadInputTest, PointersThatAreNotPointersAndRecordsWithoutIdentifiers) {
  MemDataSet d;
  ImportResult r =
      import_text(d, gedcom({"1 NAME before any record", "0 INDI", "1 NAME A /B/", "1 FAMS F1",
                             "0 @F1@ FAM", "1 HUSB", "0 @ FAM", "0 TRLR"}));
  EXPECT_EQ(d.data.ind.count(), 1);
  EXPECT_EQ(d.data.mar.count(), 1);
  EXPECT_EQ(r.unlinked, 2);
  std::string log = import_log(d);
  EXPECT_NE(log.find("line 4: FAMS \"F1\" is not a pointer to a record"), std::string::npos) << log;
  EXPECT_NE(log.find("(lines outside any record): 1 line"), std::string::npos);
}

}  // namespace
}  // namespace kledg
