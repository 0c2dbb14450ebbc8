// The GEDCOM export: header and submitter, the lines of individuals and families, and the
// cases the data can hold that the format must not garble.

#include "gedcom/cp437_text.h"
#include "gedcom/export_records.h"
#include "gedcom_test_util.h"
#include "store/numbering.h"
#include "store/text.h"
#include "support/fixture.h"

namespace kledg {
namespace {

using testing::export_text;
using testing::FamilyBuilder;
using testing::lines_of;
using testing::lines_starting;
using testing::MemDataSet;
using V = std::vector<std::string>;

// The lines of the record that starts with head, up to the next level-0 line.
V record(const std::string& text, const std::string& head) {
  // The scan goes on after a match, so a head written twice gives both records one after the
  // other, and a comparison with a single record fails. A head that is missing gives an empty
  // list.
  V all = lines_of(text);
  V out;
  for (size_t i = 0; i < all.size(); ++i) {
    if (all[i] != head) continue;
    out.push_back(all[i]);
    // An empty line does not end the record: index 0 of an empty std::string is a zero character,
    // which is not '0'.
    for (size_t j = i + 1; j < all.size() && all[j][0] != '0'; ++j) out.push_back(all[j]);
  }
  return out;
}

// Returns the number of the new place, which the tests store in fields such as BIRTHPLACE. Those
// are 16 bits wide, hence the casts at the calls.
int add_place(DataSet& data, const std::string& name) {
  PLA pla;
  pla.NAME = name;
  return data.pla.add(pla);
}

// Both individuals are deleted before the export, so SUBM is followed directly by TRLR and the
// count is 0. The expected DATE and TIME are literals, so the test depends on export_text using a
// fixed moment instead of the clock.
TEST(ExportTest, HeaderSubmitterAndTrailerOfADataSetWithOnlyDeletedIndividuals) {
  MemDataSet d;
  FamilyBuilder b(d.data);
  delete_individual_record(d.data.ind, d.data.his, b.person("GONE", "One", "M"));
  delete_individual_record(d.data.ind, d.data.his, b.person("GONE", "Two", "F"));
  USR user;
  user.UNAME = "Anne Writer";
  user.UADD1 = "1 High Street";
  user.UADD2 = "Leeds";
  user.PHONE = "0113 555";
  user.USTAKE = "Leeds Stake";
  user.STAKENO = "123";
  d.data.usr.put(1, user);
  ExportResult r;
  std::string text = export_text(d.data, &r);
  EXPECT_EQ(lines_of(text), (V{"0 HEAD",
                               "1 SOUR Kindred Ledger v4.0",
                               "1 DEST Kindred Ledger",
                               "1 DATE 21 DEC 1994",
                               "1 TIME 09:05",
                               "1 FILE out.ged",
                               "1 SUBM @S1@",
                               "1 GEDC",
                               "2 VERS 5.5",
                               "2 FORM LINEAGE-LINKED",
                               "1 CHAR UTF-8",
                               "0 @S1@ SUBM",
                               "1 NAME Anne Writer",
                               "1 ADDR 1 High Street",
                               "2 CONT Leeds",
                               "1 PHON 0113 555",
                               "1 STAL",
                               "2 NAME Leeds Stake",
                               "2 NUMB 123",
                               "0 TRLR"}));
  // The count in the result leaves out deleted records, although two individuals were added.
  EXPECT_EQ(r.individuals, 0);
  // Every line ends with CR LF.
  EXPECT_EQ(text.find("\r\n"), 6u);
  // The last 8 bytes are the six of "0 TRLR" and its CR LF, so nothing follows the trailer.
  EXPECT_EQ(text.substr(text.size() - 8), "0 TRLR\r\n");
}

// No USR record is put here. The four address lines still appear, as bare tags without a trailing
// space, while the whole STAL block is dropped.
TEST(ExportTest, BlankSubmitterFieldsAreTagsAloneAndNoStake) {
  MemDataSet d;
  std::string text = export_text(d.data);
  EXPECT_EQ(record(text, "0 @S1@ SUBM"),
            (V{"0 @S1@ SUBM", "1 NAME", "1 ADDR", "2 CONT", "1 PHON"}));
}

// John is RIN 1 and marries twice: MRIN 1 with Mary and their child, MRIN 2 with Ann. His record
// is read after both marriages, so that the links marry() made are in the copy that is changed and
// put back.
TEST(ExportTest, AnIndividualWithEveryField) {
  MemDataSet d;
  FamilyBuilder b(d.data);
  int john = b.person("SMITH Junior", "John", "M", "12 Jan 1900");
  int mary = b.person("JONES", "Mary", "F");
  int kid = b.person("SMITH", "Kid", "M");
  int first = b.marry(john, mary, {kid});
  int other = b.person("BROWN", "Ann", "F");
  int second = b.marry(john, other);
  IND ind = d.data.ind.at(john);
  int leeds = add_place(d.data, "Leeds");
  ind.OCCUP = "Smith @ the forge";
  ind.BIRTHPLACE = static_cast<int16_t>(leeds);
  ind.CHRDATE = "abt 1900";
  ind.DEATHDATE = "5 Jan 1950";
  // York has a death date beside it and Leeds is used twice, for the birth with a date and for the
  // burial without one. The burial must still give BURI, with PLAC alone.
  ind.DEATHPLACE = static_cast<int16_t>(add_place(d.data, "York"));
  ind.BURPLACE = static_cast<int16_t>(leeds);  // a place and no date
  ind.BAPDATE = "01 Feb 1910";
  ind.BAPTEMP = "SLC";
  // A temple without a date, the counterpart of the burial place: ENDL is expected with TEMP only.
  ind.ENDTEMP = "LOG";
  // His marriage order is not MRIN order.
  ind.MRIN[0] = static_cast<int16_t>(second);
  ind.MRIN[1] = static_cast<int16_t>(first);
  ind.PAR_MRIN = 0;
  d.data.ind.put(john, ind);
  // The chain is made after the put. It sets HISTORY in the stored record, and putting the older
  // copy afterwards would overwrite that link.
  create_notes_chain(d.data.his, d.data.ind, john);
  HIS line = d.data.his.at(d.data.ind.at(john).HISTORY);
  line.NOTE = "Born at the forge.";
  d.data.his.put(d.data.ind.at(john).HISTORY, line);
  // The address carries John's NAME as well as his RIN. ADD2 stays blank on purpose: the expected
  // text keeps an empty CONT for it, so that Yorkshire remains the third address line.
  ADD address;
  address.RIN = static_cast<int16_t>(john);
  address.NAME = d.data.ind.at(john).NAME;
  address.ADD1 = "1 Forge Lane";
  address.ADD3 = "Yorkshire";
  address.PHONE = "0113 555";
  d.data.add.add(address);

  // What the export changes on the way: "SMITH Junior" becomes /SMITH/ with Junior after it, "@"
  // is doubled, "abt" and the months are put in capitals, and "01 Feb 1910" loses its leading
  // zero.
  V expected = {"0 @I00001@ INDI",
                "1 NAME John /SMITH/ Junior",
                "1 SEX M",
                "1 ADDR 1 Forge Lane",
                "2 CONT",
                "2 CONT Yorkshire",
                "1 PHON 0113 555",
                "1 OCCU Smith @@ the forge",
                "1 BIRT",
                "2 DATE 12 JAN 1900",
                "2 PLAC Leeds",
                "1 CHR",
                "2 DATE ABT 1900",
                "1 DEAT",
                "2 DATE 5 JAN 1950",
                "2 PLAC York",
                "1 BURI",
                "2 PLAC Leeds",
                "1 BAPL",
                "2 DATE 1 FEB 1910",
                "2 TEMP SLC",
                "1 ENDL",
                "2 TEMP LOG",
                "1 NOTE Born at the forge."};
  // The chain has ten lines and only the first was filled, so nine bare NOTE tags follow it.
  for (int i = 0; i < 9; ++i) expected.push_back("1 NOTE");
  // FAMS follows the order of the MRIN array, so family 2 comes before family 1.
  expected.insert(expected.end(), {"1 FAMS @F00002@", "1 FAMS @F00001@"});
  std::string text = export_text(d.data);
  EXPECT_EQ(record(text, "0 @I00001@ INDI"), expected);
  // Kid was given no birth date or place, so there is no BIRT line at all.
  EXPECT_EQ(record(text, "0 @I00003@ INDI"),
            (V{"0 @I00003@ INDI", "1 NAME Kid /SMITH/", "1 SEX M", "1 FAMC @F00001@"}));
}

// Al and Bea are RIN 1 and 2 but belong to MRIN 2, while Cy, RIN 3, has MRIN 1. An export that
// wrote families as it met them through the individuals would put F00002 first.
TEST(ExportTest, FamiliesComeOnceAfterEveryIndividualInMrinOrder) {
  MemDataSet d;
  FamilyBuilder b(d.data);
  int a = b.person("A", "Al", "M");
  int bea = b.person("B", "Bea", "F");
  int c = b.person("C", "Cy", "M");
  b.marry(c, 0);  // MRIN 1, named only by the last of the parents
  // Elements of a braced list are evaluated from left to right, so the children are sure to get
  // RIN 4, 5 and 6 in that order.
  int family = b.marry(
      a, bea, {b.person("A", "K1", "M"), b.person("A", "K2", "F"), b.person("A", "K3", "M")});
  MAR m = d.data.mar.at(family);
  m.MARDATE = "15 mar 1920";
  m.MARPLACE = static_cast<int16_t>(add_place(d.data, "York"));
  m.SEALDATE = "16 mar 1921";
  m.SEALPLACE = "LOG";
  d.data.mar.put(family, m);
  // The sealing to parents is stored with the child but written under the child's CHIL line in the
  // family, one level deeper: SLGC at level 2, its DATE and TEMP at level 3.
  IND k1 = d.data.ind.at(m.CHILD[0]);
  k1.SEALDATE = "02 mar 1950";
  k1.SEALTEMP = "SLC";
  d.data.ind.put(m.CHILD[0], k1);
  ExportResult r;
  std::string text = export_text(d.data, &r);
  V heads = lines_starting(text, "0 @");
  EXPECT_EQ(heads, (V{"0 @S1@ SUBM", "0 @I00001@ INDI", "0 @I00002@ INDI", "0 @I00003@ INDI",
                      "0 @I00004@ INDI", "0 @I00005@ INDI", "0 @I00006@ INDI", "0 @F00001@ FAM",
                      "0 @F00002@ FAM"}));
  // Cy's family counts too, though he is its only member.
  EXPECT_EQ(r.families, 2);
  // The marriage date as stored; the sealing dates in capitals.
  EXPECT_EQ(record(text, "0 @F00002@ FAM"),
            (V{"0 @F00002@ FAM", "1 HUSB @I00001@", "1 WIFE @I00002@", "1 CHIL @I00004@", "2 SLGC",
               "3 DATE 2 MAR 1950", "3 TEMP SLC", "1 CHIL @I00005@", "1 CHIL @I00006@", "1 MARR",
               "2 DATE 15 MAR 1920", "2 PLAC York", "1 SLGS", "2 DATE 16 MAR 1921", "2 TEMP LOG"}));
}

TEST(ExportTest, AFamilyWithoutHusbandStartsWithItsWife) {
  MemDataSet d;
  FamilyBuilder b(d.data);
  int mary = b.person("JONES", "Mary", "F");
  b.marry(0, mary, {b.person("JONES", "Kid", "M")});
  std::string text = export_text(d.data);
  EXPECT_EQ(record(text, "0 @F00001@ FAM"),
            (V{"0 @F00001@ FAM", "1 WIFE @I00001@", "1 CHIL @I00002@"}));
  // A missing husband is stored as 0, and that 0 must not turn into a reference.
  EXPECT_EQ(text.find("@I00000@"), std::string::npos);
}

TEST(ExportTest, ANoteChainOfFifteenLinesGivesElevenNoteLines) {
  MemDataSet d;
  FamilyBuilder b(d.data);
  int rin = b.person("A", "B", "M");
  IND ind = d.data.ind.at(rin);
  ind.HISTORY = 1;
  d.data.ind.put(rin, ind);
  for (int i = 1; i <= 15; ++i) {
    HIS line;
    line.INDIV = static_cast<int16_t>(rin);
    line.NOTE = "note " + std::to_string(i);
    line.NEXTPTR = static_cast<int16_t>(i < 15 ? i + 1 : 0);
    d.data.his.add(line);
  }
  V notes = lines_starting(export_text(d.data), "1 NOTE");
  // The export stops after eleven lines, so notes 12 to 15 are not written.
  ASSERT_EQ(notes.size(), 11u);
  EXPECT_EQ(notes.front(), "1 NOTE note 1");
  EXPECT_EQ(notes.back(), "1 NOTE note 11");
}

TEST(ExportTest, TextIsUtf8AndLinesAreAtMost79Characters) {
  MemDataSet d;
  FamilyBuilder b(d.data);
  // Code page 437: e acute 0x82, u diaeresis 0x81, box line 0xC4, the glyph of code 1.
  int rin = b.person("M\x9ALLER", "Jos\x82", "M");
  create_notes_chain(d.data.his, d.data.ind, rin);
  HIS line = d.data.his.at(1);
  // The text is 65 characters long: 34 + 30 + 1. Doubling "@" makes it 99, and the tag before it
  // brings the line to 106, well over the limit.
  line.NOTE = std::string(34, '@') + std::string(30, '\xC4') + "\x01";
  d.data.his.put(1, line);
  std::string text = export_text(d.data);
  EXPECT_NE(text.find("1 NAME Jos\xC3\xA9 /M\xC3\x9CLLER/\r\n"), std::string::npos);
  for (const std::string& l : lines_of(text)) {
    std::string cp437;
    Cp437Encoder encoder;
    std::vector<Replacement> lost;
    // The limit counts characters, but the accented letters take two bytes in UTF-8 and the box
    // lines three. Converting the line back to code page 437 makes it one byte per character, and
    // an empty lost list shows that each character had a place there.
    cp437 = encoder.convert(l, &lost);
    EXPECT_TRUE(lost.empty()) << l;
    EXPECT_LE(cp437.size(), 79u) << l;
    EXPECT_NE(cp437.back(), ' ') << l;
  }
  // "1 NOTE " and 68 "@" fill 75 characters; the box lines are cut at 79.
  V notes = lines_starting(text, "1 NOTE @");
  ASSERT_EQ(notes.size(), 1u);
  // Four box lines fit after the 75 characters, at three bytes each: 79 characters in 87 bytes.
  EXPECT_EQ(notes[0],
            "1 NOTE " + std::string(68, '@') + "\xE2\x94\x80\xE2\x94\x80\xE2\x94\x80\xE2\x94\x80");
}

// The place numbers are not 0, so BIRT and DEAT still appear, but without a PLAC line. The bad
// note link, the bad parents' family and the deleted child leave no line behind.
TEST(ExportTest, ReferencesToNothingAreLeftOut) {
  MemDataSet d;
  FamilyBuilder b(d.data);
  int dad = b.person("A", "Dad", "M");
  int gone = b.person("A", "Gone", "M");
  int mrin = b.marry(dad, 0, {gone});
  delete_individual_record(d.data.ind, d.data.his, gone);
  int freed = add_place(d.data, "\x01\x01");
  IND ind = d.data.ind.at(dad);
  ind.BIRTHPLACE = 99;                           // no such place
  ind.DEATHPLACE = static_cast<int16_t>(freed);  // a freed place
  ind.HISTORY = 77;                              // no such note line
  ind.PAR_MRIN = 55;                             // no such family
  d.data.ind.put(dad, ind);
  std::string text = export_text(d.data);
  EXPECT_EQ(record(text, "0 @I00001@ INDI"),
            (V{"0 @I00001@ INDI", "1 NAME Dad /A/", "1 SEX M", "1 BIRT", "1 DEAT",
               "1 FAMS " + gedcom_xref('F', mrin)}));
  EXPECT_EQ(record(text, "0 @F00001@ FAM"), (V{"0 @F00001@ FAM", "1 HUSB @I00001@"}));
}

// The real file system is used, so the missing directory itself makes the export fail. The data
// set has its own memory file system, d.fs, which must stay empty.
TEST(ExportTest, AFileThatCannotBeMadeIsAnErrorAndChangesNothing) {
  testing::TempDir dir;
  MemDataSet d;
  FamilyBuilder(d.data).person("A", "B", "M");
  RealFileSystem fs;
  GedcomProgress quiet;
  ExportResult r;
  Status s = export_gedcom(fs, d.data, dir.path() + "no/such/dir/x.ged", "x.ged", now(), quiet, &r);
  EXPECT_FALSE(s.ok());
  EXPECT_EQ(d.data.ind.count(), 1);
  EXPECT_TRUE(d.fs.files().empty());
}

}  // namespace
}  // namespace kledg
