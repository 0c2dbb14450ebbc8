// The GEDCOM import: the rules for each record, and the files other programs write that the
// rules must survive (records in any order, missing NAME or HUSB lines, long notes, pointers).

#include "gedcom_test_util.h"
#include "screen/cp437.h"
#include "store/numbering.h"
#include "store/text.h"
#include "support/fixture.h"

namespace kledg {
namespace {

using testing::gedcom;
using testing::import_log;
using testing::import_text;
using testing::MemDataSet;
using testing::notes_of;

// n is the number a record stores for a place, such as BIRTHPLACE or MARPLACE, counted from 1.
std::string place_of(DataSet& data, int n) {
  return data.pla.at(n).NAME.clip();
}

// One individual with each kind of event and ordinance, so that a value stored under the wrong one
// shows up. The line numbers in the log count from 1 at the first string of the list.
TEST(ImportTest, IndividualFieldsEventsAndOrdinances) {
  MemDataSet d;
  // The identifier @I7@ only ties lines of the file together. The record is stored under the next
  // free number, here 1.
  ImportResult r = import_text(d, gedcom({
                                      "0 HEAD",
                                      "0 @I7@ INDI",
                                      "1 NAME John /SMITH/ Junior",
                                      "1 SEX M",
                                      "1 OCCU Blacksmith",
                                      "1 BIRT",
                                      "2 DATE 12 JAN 1900",
                                      "2 PLAC Leeds, Yorkshire",
                                      "1 CHR",
                                      "2 DATE ABT 1900",
                                      "1 DEAT",
                                      "2 DATE 5 JAN 1950",
                                      "2 PLAC York",
                                      "1 BURI",
                                      "2 PLAC Leeds, Yorkshire",
                                      "1 BAPL",
                                      "2 DATE 01 FEB 1910",
                                      "2 TEMP SLCX",
                                      "2 PLAC Not stored",
                                      "1 ENDL",
                                      "2 TEMP LOG",
                                      "0 TRLR",
                                  }));
  EXPECT_TRUE(r.trailer);
  EXPECT_EQ(import_final_message(r), "File successfully imported...");
  ASSERT_EQ(d.data.ind.count(), 1);
  IND ind = d.data.ind.at(1);
  // The surname stands between the slashes. What follows them joins it, and the given name goes
  // behind the caret; the capitals stay as the file has them.
  EXPECT_EQ(ind.NAME.clip(), "SMITH Junior^John");
  EXPECT_EQ(ind.SEX.clip(), "M");
  EXPECT_EQ(ind.OCCUP.clip(), "Blacksmith");
  EXPECT_EQ(ind.BIRTHDATE.clip(), "12 Jan 1900");
  // Month times 100 plus day: 12 January is 1 * 100 + 12.
  EXPECT_EQ(ind.BIRTHDAY, 112);
  // Dates are laid into the 11-character form the reports read.
  EXPECT_EQ(ind.CHRDATE.clip(), "ABT    1900");
  // A day of one digit gets a leading zero, which makes this date 11 characters long too.
  EXPECT_EQ(ind.DEATHDATE.clip(), "05 Jan 1950");
  EXPECT_EQ(place_of(d.data, ind.BIRTHPLACE), "Leeds, Yorkshire");
  EXPECT_EQ(place_of(d.data, ind.DEATHPLACE), "York");
  EXPECT_EQ(ind.BURPLACE, ind.BIRTHPLACE);  // one record per distinct name
  // BURI has a place and no date, so the date must stay blank and not take over the one of the
  // death before it.
  EXPECT_TRUE(ind.BURDATE.blank());
  EXPECT_EQ(ind.BAPDATE.clip(), "01 Feb 1910");
  // The field holds three characters; SLCX loses its last one, and the log check below expects to
  // be told so.
  EXPECT_EQ(ind.BAPTEMP.clip(), "SLC");
  EXPECT_EQ(ind.ENDTEMP.clip(), "LOG");
  // "Leeds, Yorkshire" is named twice and York once. Had the place under BAPL been read, there
  // would be a third record.
  EXPECT_EQ(d.data.pla.count(), 2);  // PLAC under BAPL is not read
  EXPECT_EQ(r.counts.places, 2);
  EXPECT_NE(import_log(d).find("line 18: TEMP cut to 3 characters: \"SLCX\""), std::string::npos)
      << import_log(d);
  EXPECT_NE(import_log(d).find("INDI.BAPL.PLAC: 1 line"), std::string::npos);
}

// The value is month times 100 plus day, so 5 January gives 105. A date with no day and month
// gives 0. The day is not held against the length of the month: 31 FEB gives 231.
TEST(ImportTest, BirthdayValueFollowsTheStoredDate) {
  for (auto [date, value] : std::vector<std::pair<const char*, int>>{
           {"12 JAN 1900", 112}, {"5 JAN 1900", 105}, {"ABT 1900", 0}, {"31 FEB 1900", 231}}) {
    MemDataSet d;
    import_text(d, gedcom({"0 @I1@ INDI", "1 NAME A /B/", "1 BIRT", std::string("2 DATE ") + date,
                           "0 TRLR"}));
    EXPECT_EQ(d.data.ind.at(1).BIRTHDAY, value) << date;
  }
}

// Numbers follow the order of the records in the file: @H@ is 1, @W@ 2, @C1@ 3 and @C2@ 4, and the
// family is 1 in its own table.
TEST(ImportTest, FamilyLinksBothWaysWithMarriageAndSealings) {
  MemDataSet d;
  import_text(d, gedcom({
                     "0 @H@ INDI",
                     "1 NAME Tom /X/",
                     "1 SEX M",
                     "1 FAMS @F@",
                     "0 @W@ INDI",
                     "1 NAME Ann /Y/",
                     "1 SEX F",
                     "1 FAMS @F@",
                     "0 @C1@ INDI",
                     "1 NAME Kid /X/",
                     "1 FAMC @F@",
                     "0 @C2@ INDI",
                     "1 NAME Two /X/",
                     "1 FAMC @F@",
                     "0 @F@ FAM",
                     "1 HUSB @H@",
                     "1 WIFE @W@",
                     "1 CHIL @C1@",
                     "2 SLGC",
                     "3 DATE 02 MAR 1950",
                     "3 TEMP SLC",
                     "1 CHIL @C2@",
                     "1 MARR",
                     "2 DATE 15 MAR 1920",
                     "2 PLAC York",
                     "1 SLGS",
                     "2 DATE 16 MAR 1921",
                     "2 TEMP LOG",
                     "0 TRLR",
                 }));
  ASSERT_EQ(d.data.mar.count(), 1);
  MAR mar = d.data.mar.at(1);
  // A link is stored on both sides. The family holds the numbers of its spouses and children, and
  // the checks further down look for the family's number in MRIN of each spouse and PAR_MRIN of a
  // child.
  EXPECT_EQ(mar.HUSBAND, 1);
  EXPECT_EQ(mar.WIFE, 2);
  EXPECT_EQ(mar.CHILD[0], 3);
  EXPECT_EQ(mar.CHILD[1], 4);
  EXPECT_EQ(mar.MARDATE.clip(), "15 Mar 1920");
  // Built like a birthday: 15 March is 3 * 100 + 15.
  EXPECT_EQ(mar.ANNIV, 315);
  EXPECT_EQ(place_of(d.data, mar.MARPLACE), "York");
  // SLGS belongs to the couple and is stored in the family record; its TEMP code goes into
  // SEALPLACE.
  EXPECT_EQ(mar.SEALDATE.clip(), "16 Mar 1921");
  EXPECT_EQ(mar.SEALPLACE.clip(), "LOG");
  EXPECT_EQ(d.data.ind.at(1).MRIN[0], 1);
  EXPECT_EQ(d.data.ind.at(2).MRIN[0], 1);
  EXPECT_EQ(d.data.ind.at(3).PAR_MRIN, 1);
  // SLGC stands under a CHIL line of the family, yet it is stored with that child. It must not
  // spread to the second child, whose CHIL line has nothing below it.
  EXPECT_EQ(d.data.ind.at(3).SEALDATE.clip(), "02 Mar 1950");
  EXPECT_EQ(d.data.ind.at(3).SEALTEMP.clip(), "SLC");
  EXPECT_TRUE(d.data.ind.at(4).SEALDATE.blank());
}

TEST(ImportTest, MarriageOrderFollowsTheFamsLines) {
  MemDataSet d;
  // His FAMS lines name the families in the opposite order of the FAM records.
  import_text(d, gedcom({
                     "0 @H@ INDI",
                     "1 NAME Tom /X/",
                     "1 FAMS @F2@",
                     "1 FAMS @F1@",
                     "0 @A@ INDI",
                     "1 NAME Ann /A/",
                     "1 FAMS @F1@",
                     "0 @B@ INDI",
                     "1 NAME Bea /B/",
                     "1 FAMS @F2@",
                     "0 @F1@ FAM",
                     "1 HUSB @H@",
                     "1 WIFE @A@",
                     "0 @F2@ FAM",
                     "1 HUSB @H@",
                     "1 WIFE @B@",
                     "0 TRLR",
                 }));
  // @F1@ is stored as marriage 1 and @F2@ as 2, after the order of the FAM records. His own list
  // still starts with 2, since his FAMS lines name @F2@ first. A 0 marks an unused place in the
  // list.
  IND tom = d.data.ind.at(1);
  EXPECT_EQ(tom.MRIN[0], 2);
  EXPECT_EQ(tom.MRIN[1], 1);
  EXPECT_EQ(tom.MRIN[2], 0);
}

TEST(ImportTest, ExistingPlacesAreReusedAndCaseMatters) {
  MemDataSet d;
  PLA leeds;
  leeds.NAME = "Leeds";
  // The place is there before the import and takes number 1, the number the birth below has to
  // reuse.
  ASSERT_EQ(d.data.pla.add(leeds), 1);
  ImportResult r = import_text(d, gedcom({"0 @I1@ INDI", "1 NAME A /B/", "1 BIRT", "2 PLAC Leeds",
                                          "1 DEAT", "2 PLAC LEEDS", "0 TRLR"}));
  // A place is matched on its exact letters: "Leeds" finds record 1, while "LEEDS" becomes record
  // 2.
  EXPECT_EQ(d.data.ind.at(1).BIRTHPLACE, 1);
  EXPECT_EQ(d.data.ind.at(1).DEATHPLACE, 2);
  EXPECT_EQ(place_of(d.data, 2), "LEEDS");
  // The count covers places the import added, so the one found again is left out.
  EXPECT_EQ(r.counts.places, 1);
}

// A child link rests on the CHIL line of the family. Here only the child's FAMC line claims it, so
// neither side is linked.
TEST(ImportTest, FamcAloneMakesNoLink) {
  MemDataSet d;
  ImportResult r =
      import_text(d, gedcom({"0 @C@ INDI", "1 NAME Kid /X/", "1 FAMC @F@", "0 @H@ INDI",
                             "1 NAME Dad /X/", "1 FAMS @F@", "0 @F@ FAM", "1 HUSB @H@", "0 TRLR"}));
  EXPECT_EQ(d.data.ind.at(1).PAR_MRIN, 0);
  EXPECT_EQ(d.data.mar.at(1).CHILD[0], 0);
  // The family does exist, so the line counts as dropped and not as unlinked, the count for
  // identifiers that name nothing.
  EXPECT_EQ(r.dropped, 1);
  EXPECT_NE(import_log(d).find("line 3: FAMC @F@ of individual @C@: the family does not list"),
            std::string::npos)
      << import_log(d);
}

TEST(ImportTest, NotesKeepTenLinesAndFollowTheChainRules) {
  MemDataSet d;
  std::vector<std::string> lines = {"0 @I1@ INDI", "1 NAME A /B/"};
  // Fourteen notes of one line each, four more than an individual can keep.
  for (int i = 1; i <= 14; ++i) lines.push_back("1 NOTE line " + std::to_string(i));
  lines.push_back("0 TRLR");
  ImportResult r = import_text(d, gedcom(lines));
  std::vector<std::string> notes = notes_of(d.data, 1);
  ASSERT_EQ(notes.size(), 10u);
  EXPECT_EQ(notes[0], "line 1");
  EXPECT_EQ(notes[9], "line 10");
  // HISTORY leads to a note record, and that record names its owner in INDIV. Both directions must
  // agree.
  EXPECT_EQ(d.data.his.at(d.data.ind.at(1).HISTORY).INDIV, 1);
  EXPECT_EQ(r.counts.note_lines, 10);
  // 14 lines less the 10 kept leaves the 4 the log tells of.
  EXPECT_NE(import_log(d).find("individual @I1@: 4 note lines beyond the ten"), std::string::npos);
}

TEST(ImportTest, LongNotesAndConcAreWrappedAtWords) {
  MemDataSet d;
  const std::string words70 =
      "The quick brown fox jumps over the lazy dog and keeps on running far aw";  // 71 chars
  // The first note is 71 characters plus 13, with the word "away" lying across the width of 70.
  // The lines after it try a CONC and a word that has no space to break at.
  import_text(d, gedcom({
                     "0 @I1@ INDI",
                     "1 NAME A /B/",
                     "1 NOTE " + words70 + "ay from home.",
                     "2 CONT Second line with a CONC that",
                     "2 CONC  joins the words.",
                     "2 CONT " + std::string(75, 'x'),
                     "0 TRLR",
                 }));
  std::vector<std::string> notes = notes_of(d.data, 1);
  ASSERT_EQ(notes.size(), 10u);
  // Up to "far" the line has 68 characters and "away" would make it 73, so the break falls at the
  // space before that word, which moves down whole.
  EXPECT_EQ(notes[0], "The quick brown fox jumps over the lazy dog and keeps on running far");
  EXPECT_EQ(notes[1], "away from home.");
  // CONC joins with nothing in between. The space comes from the value itself, which starts with
  // one after the space that parts it from the tag.
  EXPECT_EQ(notes[2], "Second line with a CONC that joins the words.");
  EXPECT_EQ(notes[3], std::string(70, 'x'));  // a word longer than a line is cut
  // The 75 letters give one full line of 70 and this rest of 5.
  EXPECT_EQ(notes[4], "xxxxx");
  // notes_of gives ten lines here although five were filled; those not used read as empty.
  EXPECT_EQ(notes[5], "");
}

TEST(ImportTest, NoteByPointerComesFromItsRecordAnywhereInTheFile) {
  MemDataSet d;
  // @N1@ is defined after the individual that names it, @N9@ is not defined, and @N2@ is defined
  // but not named. Each of the three has its own outcome below.
  ImportResult r = import_text(d, gedcom({
                                      "0 @I1@ INDI",
                                      "1 NAME A /B/",
                                      "1 NOTE Own line",
                                      "1 NOTE @N1@",
                                      "1 NOTE @N9@",
                                      "0 @N1@ NOTE From the record",
                                      "1 CONT and its second line",
                                      "1 SOUR @S1@",
                                      "0 @N2@ NOTE Nobody refers to me",
                                      "0 TRLR",
                                  }));
  // Notes follow the order of the NOTE lines, and a pointer is replaced by all the lines of its
  // record. The one to @N9@ leaves no empty line in between: the text simply ends.
  std::vector<std::string> notes = notes_of(d.data, 1);
  EXPECT_EQ(notes[0], "Own line");
  EXPECT_EQ(notes[1], "From the record");
  EXPECT_EQ(notes[2], "and its second line");
  EXPECT_EQ(notes[3], "");
  EXPECT_EQ(r.unlinked, 1);
  std::string log = import_log(d);
  EXPECT_NE(log.find("line 5: NOTE @N9@ names no NOTE record"), std::string::npos) << log;
  // A tag inside a NOTE record that the import does not read is counted under that record's path.
  EXPECT_NE(log.find("NOTE.SOUR: 1 line"), std::string::npos) << log;
  EXPECT_NE(log.find("NOTE records not referred to: 1 line"), std::string::npos) << log;
}

TEST(ImportTest, AddressesWithPhoneAtEitherLevel) {
  MemDataSet d;
  // The first individual has the phone at level 1 after the address, the second at level 2 inside
  // it. The last PHON also has level 1, but an OCCU line stands between it and the address, so it
  // is not taken.
  ImportResult r = import_text(d, gedcom({
                                      "0 @I1@ INDI",
                                      "1 NAME John /SMITH/",
                                      "1 ADDR 1 High Street",
                                      "2 CONT Leeds",
                                      "2 CONT Yorkshire",
                                      "2 CONT England",
                                      "1 PHON 0113 555",
                                      "0 @I2@ INDI",
                                      "1 ADDR 2 Low Road",
                                      "2 PHON 0114 666",
                                      "1 NAME Ann /JONES/",
                                      "1 OCCU Teacher",
                                      "1 PHON not an address phone",
                                      "0 TRLR",
                                  }));
  ASSERT_EQ(d.data.add.count(), 2);
  ADD first = d.data.add.at(1);
  // RIN ties the address to its individual, here number 1.
  EXPECT_EQ(first.RIN, 1);
  EXPECT_EQ(first.NAME.clip(), "SMITH^John");
  // An address keeps three lines. "England" would be a fourth, so it is left out and the log names
  // it with its line, 6.
  EXPECT_EQ(first.ADD1.clip(), "1 High Street");
  EXPECT_EQ(first.ADD2.clip(), "Leeds");
  EXPECT_EQ(first.ADD3.clip(), "Yorkshire");
  EXPECT_EQ(first.PHONE.clip(), "0113 555");
  ADD second = d.data.add.at(2);
  EXPECT_EQ(second.NAME.clip(), "JONES^Ann");  // the name, though it came after the address
  // Still the number from inside the address: the later PHON line did not replace it and is
  // counted in the log as not read.
  EXPECT_EQ(second.PHONE.clip(), "0114 666");
  EXPECT_EQ(r.counts.addresses, 2);
  std::string log = import_log(d);
  EXPECT_NE(log.find("line 6: address line \"England\""), std::string::npos) << log;
  EXPECT_NE(log.find("INDI.PHON: 1 line"), std::string::npos) << log;
}

TEST(ImportTest, AddressContinuationsKeepTheirPlaces) {
  MemDataSet d;
  // The empty CONT uses up the second address line. Were it skipped, "Shire" would move up into
  // ADD2.
  import_text(d, gedcom({"0 @I1@ INDI", "1 NAME A /B/", "1 ADDR Farm", "2 CONT", "2 CONT Shire",
                         "0 TRLR"}));
  ADD a = d.data.add.at(1);
  EXPECT_EQ(a.ADD1.clip(), "Farm");
  EXPECT_TRUE(a.ADD2.blank());
  EXPECT_EQ(a.ADD3.clip(), "Shire");
}

// The text in UTF-16, two bytes a character (the test text has no character above U+FFFF).
std::string utf16(std::string_view utf8, bool little_endian) {
  std::string out;
  size_t pos = 0;
  while (pos < utf8.size()) {
    // The result is read without a test, so the text must be valid UTF-8. The call also moves pos
    // on to the next character, which is what ends the loop.
    char32_t c = *next_utf8(utf8, &pos);
    char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
    // The braces build a string of exactly two characters, so a zero byte is kept: U+00E9 becomes
    // E9 00 in little-endian order and 00 E9 in the other.
    out += little_endian ? std::string{lo, hi} : std::string{hi, lo};
  }
  return out;
}

TEST(ImportTest, EveryCharacterSetGivesTheSameName) {
  // An empty char_line leaves the CHAR line out altogether, for the cases where the import has to
  // find the character set from the bytes.
  auto file = [](const std::string& char_line, const std::string& name) {
    std::vector<std::string> lines = {"0 HEAD"};
    if (!char_line.empty()) lines.push_back("1 CHAR " + char_line);
    lines.insert(lines.end(), {"0 @I1@ INDI", "1 NAME " + name, "0 TRLR"});
    return gedcom(lines);
  };
  const std::string utf8_name = "Jos\xC3\xA9 /M\xC3\xBCller/";
  // Every entry spells the same name in other bytes. A byte-order mark outweighs the CHAR line, as
  // the case labelled ANSEL but written in UTF-8 shows. In ANSEL the accent comes before its
  // letter, and the literal is split so that e is not read as part of the escape.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"UTF-8", file("UTF-8", utf8_name)},
      {"no CHAR", file("", utf8_name)},
      {"byte-order mark", "\xEF\xBB\xBF" + file("ANSEL", utf8_name)},
      {"ANSI", file("ANSI", "Jos\xE9 /M\xFCller/")},
      {"IBMPC", file("IBMPC", "Jos\x82 /M\x81ller/")},
      {"IBM PC", file("IBM PC", "Jos\x82 /M\x81ller/")},
      {"OEM", file("OEM", "Jos\x82 /M\x81ller/")},
      {"MSDOS", file("MSDOS", "Jos\x82 /M\x81ller/")},
      {"ANSEL", file("ANSEL",
                     "Jos\xE2"
                     "e /M\xE8"
                     "uller/")},
      {"ASCII, really Windows-1252", file("ASCII", "Jos\xE9 /M\xFCller/")},
      {"no CHAR, really Windows-1252", file("", "Jos\xE9 /M\xFCller/")},
      {"UTF-16LE", "\xFF\xFE" + utf16(file("UNICODE", utf8_name), true)},
      {"UTF-16BE", "\xFE\xFF" + utf16(file("UNICODE", utf8_name), false)},
      {"UTF-16LE without mark", utf16(file("UNICODE", utf8_name), true)},
      {"UTF-16BE without mark", utf16(file("UNICODE", utf8_name), false)},
  };
  for (const auto& [what, bytes] : cases) {
    MemDataSet d;
    ImportResult r = import_text(d, bytes);
    // Names are stored in code page 437, where 81 is the u with two dots and 82 the e with an
    // acute accent. The IBMPC cases already hold these bytes.
    EXPECT_EQ(d.data.ind.at(1).NAME.clip(), "M\x81ller^Jos\x82") << what;
    EXPECT_TRUE(r.trailer) << what;
    // Both accented letters exist in the stored character set, so a replacement here would mean
    // the bytes were read in the wrong one.
    EXPECT_EQ(r.replaced, 0) << what;
  }
}

TEST(ImportTest, SubmitterReplacesTheUserInformationFieldByField) {
  MemDataSet d;
  USR before;
  before.RTITLE = "My families";
  before.UNAME = "Old name";
  before.USTAKE = "Old stake";
  // The user information is record 1, filled beforehand so that kept fields can be told from
  // replaced ones.
  d.data.usr.put(1, before);
  import_text(d, gedcom({
                     "0 HEAD",
                     "1 SUBM @S1@",
                     "0 @S1@ SUBM",
                     "1 NAME Anne Writer",
                     "1 ADDR 1 Road",
                     "2 CONT Town",
                     "1 PHON 01234 567890 extension",
                     "0 TRLR",
                 }));
  USR usr = d.data.usr.at(1);
  // Nothing in the SUBM record gives a value for the title, so the old one stays.
  EXPECT_EQ(usr.RTITLE.clip(), "My families");
  EXPECT_EQ(usr.UNAME.clip(), "Anne Writer");
  EXPECT_EQ(usr.UADD1.clip(), "1 Road");
  EXPECT_EQ(usr.UADD2.clip(), "Town");
  // The field has room for 14 characters, and the cut falls inside the last word.
  EXPECT_EQ(usr.PHONE.clip(), "01234 567890 e");
  EXPECT_EQ(usr.USTAKE.clip(), "Old stake");  // no STAL in the file
  // A data set of its own, so that the stake cannot come from the record above. The file has no
  // header naming the submitter, yet the SUBM record is used.
  MemDataSet stake;
  import_text(stake, gedcom({"0 @S1@ SUBM", "1 STAL", "2 NAME Leeds Stake", "2 NUMB 123456789012X",
                             "0 TRLR"}));
  EXPECT_EQ(stake.data.usr.at(1).USTAKE.clip(), "Leeds Stake");
  // The number holds 12 characters, so the X at the end is lost.
  EXPECT_EQ(stake.data.usr.at(1).STAKENO.clip(), "123456789012");
}

TEST(ImportTest, RecordsInAnyOrderAndWithoutNameOrHusband) {
  MemDataSet d;
  // Links point forwards here: the family names people whose records come later. They can be
  // settled only when the whole text has been read. The people are numbered as their records
  // appear, @H@ 1 to @ORPHAN@ 4.
  ImportResult r = import_text(d, gedcom({
                                      "0 HEAD",
                                      // The family comes first and has no HUSB until after CHIL.
                                      "0 @F1@ FAM",
                                      "1 MARR",
                                      "2 DATE 01 JAN 1900",
                                      "1 WIFE @W@",
                                      "1 CHIL @C@",
                                      "1 HUSB @H@",
                                      // A family with no spouse at all.
                                      "0 @F2@ FAM",
                                      "1 CHIL @ORPHAN@",
                                      // Lines before the NAME, and a second NAME.
                                      "0 @H@ INDI",
                                      "1 SEX M",
                                      "1 BIRT",
                                      "2 DATE 02 FEB 1870",
                                      "1 NAME Tom /X/",
                                      "1 NAME Thomas /Other/",
                                      "1 FAMS @F1@",
                                      "0 @W@ INDI",
                                      "1 NAME Ann /Y/",
                                      "0 @C@ INDI",
                                      "1 SEX F",
                                      "0 @ORPHAN@ INDI",
                                      "1 NAME Lone /Z/",
                                      "0 TRLR",
                                  }));
  ASSERT_EQ(d.data.mar.count(), 2);
  ASSERT_EQ(d.data.ind.count(), 4);
  IND tom = d.data.ind.at(1);
  // The first NAME counts, even when it follows other lines. The second is not read, which is the
  // one INDI.NAME line the log reports.
  EXPECT_EQ(tom.NAME.clip(), "X^Tom");
  EXPECT_EQ(tom.BIRTHDATE.clip(), "02 Feb 1870");
  EXPECT_EQ(tom.MRIN[0], 1);
  EXPECT_EQ(d.data.ind.at(3).NAME.clip(), "?^");  // no NAME at all
  MAR f1 = d.data.mar.at(1);
  EXPECT_EQ(f1.HUSBAND, 1);
  // @W@ has no FAMS line, so the WIFE line of the family is enough to make the link.
  EXPECT_EQ(f1.WIFE, 2);
  EXPECT_EQ(f1.CHILD[0], 3);
  EXPECT_EQ(f1.MARDATE.clip(), "01 Jan 1900");
  MAR f2 = d.data.mar.at(2);
  EXPECT_EQ(f2.CHILD[0], 4);
  // A family without spouses is still stored and still serves as the parents' record of its child.
  EXPECT_EQ(d.data.ind.at(4).PAR_MRIN, 2);
  EXPECT_EQ(r.counts.families, 2);
  EXPECT_NE(import_log(d).find("INDI.NAME: 1 line"), std::string::npos);
}

TEST(ImportTest, LinksThatNameNothingOrTooMuch) {
  MemDataSet d;
  std::vector<std::string> lines = {"0 @H@ INDI", "1 NAME Tom /X/"};
  // Nine families for one man, one more than the eight places in MRIN.
  for (int f = 1; f <= 9; ++f) lines.push_back("1 FAMS @F" + std::to_string(f) + "@");
  lines.insert(lines.end(),
               {"0 @K@ INDI", "1 NAME K /X/", "1 FAMS @NOWHERE@", "0 @F1@ FAM", "1 HUSB @H@",
                "1 WIFE @H@", "1 CHIL @H@", "1 CHIL @GHOST@", "1 CHIL @F1@"});
  for (int f = 2; f <= 9; ++f) {
    lines.push_back("0 @F" + std::to_string(f) + "@ FAM");
    lines.push_back("1 HUSB @H@");
  }
  lines.insert(lines.end(), {"0 @G1@ FAM", "1 CHIL @K@", "0 @G2@ FAM", "1 CHIL @K@", "0 TRLR"});
  ImportResult r = import_text(d, gedcom(lines));
  IND tom = d.data.ind.at(1);
  // The eight places are filled in the order of his FAMS lines, and the ninth family is left out.
  for (int s = 0; s < 8; ++s) EXPECT_EQ(tom.MRIN[s], s + 1);
  EXPECT_EQ(tom.PAR_MRIN, 0);
  // @H@ is husband, wife and child in @F1@. Only the first role is kept, so that nobody is married
  // to himself or his own parent.
  EXPECT_EQ(d.data.mar.at(1).WIFE, 0);
  EXPECT_EQ(d.data.mar.at(1).CHILD[0], 0);
  EXPECT_EQ(d.data.mar.at(9).HUSBAND, 0);    // his ninth marriage does not fit
  // The nine @F@ families come first, so @G1@ is family 10 and @G2@ is 11; @K@ is individual 2.
  EXPECT_EQ(d.data.mar.at(10).CHILD[0], 2);  // a child belongs to its first family
  EXPECT_EQ(d.data.mar.at(11).CHILD[0], 0);
  std::string log = import_log(d);
  for (const char* expected : {
           "FAMS @F9@ of individual @H@: an individual holds 8 marriages",
           "FAMS @NOWHERE@ names no family",
           "WIFE @H@ of family @F1@ is its husband too",
           "CHIL @H@ of family @F1@ is a spouse in it",
           "CHIL @GHOST@ names no individual",
           "CHIL @F1@ names no individual",
           "HUSB @H@ of family @F9@ already has 8 marriages",
           "CHIL @K@ of family @G2@ is already a child of family @G1@",
       }) {
    EXPECT_NE(log.find(expected), std::string::npos) << expected << "\n" << log;
  }
  // These are @NOWHERE@, @GHOST@ and @F1@ given as a child, which names a family and no
  // individual. The other refused links point to records that exist and are not in this count.
  EXPECT_EQ(r.unlinked, 3);
}

TEST(ImportTest, MissingTrailerKeepsWhatWasRead) {
  MemDataSet d;
  ImportResult r = import_text(d, gedcom({"0 HEAD", "0 @I1@ INDI", "1 NAME A /B/"}));
  // Without the trailer the text may have been cut short, so the final message warns of it, but
  // the records read are kept.
  EXPECT_FALSE(r.trailer);
  EXPECT_EQ(import_final_message(r), "No TRLR record - possibly bad data");
  EXPECT_EQ(d.data.ind.count(), 1);
  // A record after the trailer is not read; the file still ended with it.
  MemDataSet after;
  ImportResult r2 = import_text(
      after, gedcom({"0 @I1@ INDI", "1 NAME A /B/", "0 TRLR", "0 @I2@ INDI", "1 NAME C /D/"}));
  EXPECT_TRUE(r2.trailer);
  EXPECT_EQ(after.data.ind.count(), 1);
  EXPECT_NE(import_log(after).find("2 lines after it, from line 4, were not read"),
            std::string::npos);
}

TEST(ImportTest, ValuesCutAndCharactersReplacedAreLogged) {
  MemDataSet d;
  ImportResult r =
      import_text(d, gedcom({"0 HEAD", "1 CHAR UTF-8", "0 @I1@ INDI",
                             "1 NAME J\xC3\xA9r\xC3\xB4me /W\xC5\x82odarczyk/",
                             "1 OCCU An occupation that is longer than thirty-two", "0 TRLR"}));
  // Code page 437 has both accented vowels, stored as 82 and 93, but not the crossed l, for which
  // a plain l is stored. That is the one replacement counted next.
  EXPECT_EQ(d.data.ind.at(1).NAME.clip(), "Wlodarczyk^J\x82r\x93me");
  EXPECT_EQ(r.replaced, 1);
  EXPECT_EQ(r.cut, 1);
  std::string log = import_log(d);
  EXPECT_NE(log.find("line 4: \xC5\x82 (U+0142) -> \"l\""), std::string::npos) << log;
  EXPECT_NE(log.find("line 5: OCCU cut to 32 characters"), std::string::npos) << log;
  EXPECT_NE(log.find("Character set: UTF-8 (CHAR UTF-8)"), std::string::npos) << log;
}

// A place named again is not read again, but the log still tells of every line that names it.
TEST(ImportTest, APlaceNamedAgainIsLoggedAgain) {
  MemDataSet d;
  const std::string long_place = "A place whose name is longer than thirty-two";
  ImportResult r = import_text(
      d,
      gedcom({"0 HEAD", "1 CHAR UTF-8", "0 @I1@ INDI", "1 BIRT", "2 PLAC Gda\xC5\x84sk", "1 DEAT",
              "2 PLAC " + long_place, "0 @I2@ INDI", "1 BIRT", "2 PLAC " + long_place, "1 BURI",
              "2 PLAC Gda\xC5\x84sk", "0 @F1@ FAM", "1 MARR", "2 PLAC Gda\xC5\x84sk", "0 TRLR"}));
  // Five PLAC lines give two records, as the replaced and the cut name are each found again.
  EXPECT_EQ(d.data.pla.count(), 2);
  EXPECT_EQ(place_of(d.data, d.data.ind.at(1).BIRTHPLACE), "Gdansk");
  EXPECT_EQ(d.data.ind.at(2).BURPLACE, d.data.ind.at(1).BIRTHPLACE);
  EXPECT_EQ(d.data.mar.at(1).MARPLACE, d.data.ind.at(1).BIRTHPLACE);
  EXPECT_EQ(place_of(d.data, d.data.ind.at(2).BIRTHPLACE), long_place.substr(0, 32));
  // Counted for each line that names the place, not for each place stored: three lines with the
  // replaced letter and two with the cut name.
  EXPECT_EQ(r.replaced, 3);
  EXPECT_EQ(r.cut, 2);
  std::string log = import_log(d);
  for (int line : {5, 12, 15}) {
    EXPECT_NE(log.find("line " + std::to_string(line) + ": \xC5\x84 (U+0144) -> \"n\""),
              std::string::npos)
        << line << log;
  }
  for (int line : {7, 10}) {
    EXPECT_NE(log.find("line " + std::to_string(line) + ": PLAC cut to 32 characters"),
              std::string::npos)
        << line << log;
  }
}

// Lines not read are counted by the path of tags above them, however often a path comes back.
TEST(ImportTest, LinesNotReadAreCountedByTheirPath) {
  MemDataSet d;
  // A line that is not read takes everything below it along. PAGE is counted with the SOUR above
  // it, and the GIVN under the second NAME goes to INDI.NAME and not to INDI.NAME.GIVN.
  ImportResult r = import_text(
      d, gedcom({"0 HEAD",      "0 @I1@ INDI",     "1 NAME A /B/", "2 GIVN A",    "1 BIRT",
                 "2 SOUR @S1@", "3 PAGE 12",       "1 _UID 1",     "0 @I2@ INDI", "1 NAME C /D/",
                 "2 GIVN C",    "2 _X y",          "1 BIRT",       "2 SOUR @S1@", "1 NAME E /F/",
                 "2 GIVN E",    "0 @S1@ SOUR",     "1 TITL t",     "0 @F1@ FAM",  "1 _UID 2",
                 "1 CHIL @I1@", "2 _FREL Natural", "0 @S2@ SOUR",  "0 _EVENT x",  "0 TRLR"}));
  // The sum of the nine counts listed below: 2 + 1 + 3 + 1 + 2 + 3 + 1 + 1 + 1.
  EXPECT_EQ(r.ignored, 15);
  std::string log = import_log(d);
  for (const char* counted :
       {"INDI.NAME.GIVN: 2 lines", "INDI.NAME._X: 1 line", "INDI.BIRT.SOUR: 3 lines",
        "INDI._UID: 1 line", "INDI.NAME: 2 lines", "SOUR records: 3 lines", "FAM._UID: 1 line",
        "FAM.CHIL._FREL: 1 line", "_EVENT records: 1 line"}) {
    // The two spaces in front and the line end behind make this match a whole line of the log, so
    // a longer path or another count cannot pass for it.
    EXPECT_NE(log.find(std::string("  ") + counted + "\n"), std::string::npos) << counted << log;
  }
}

TEST(ImportTest, OnlyTheLogIsWrittenAndNoWorkFiles) {
  MemDataSet d;
  GedcomProgress quiet;
  // The import is called directly and nothing is committed after it, so any file found below was
  // written by the import itself.
  import_gedcom(
      d.fs,
      gedcom({"0 @I1@ INDI", "1 NAME A /B/", "1 FAMS @F1@", "0 @F1@ FAM", "1 HUSB @I1@", "0 TRLR"}),
      "test.ged", d.data, quiet);
  // The data set reaches the disk at the next commit; the import itself writes only its log.
  ASSERT_EQ(d.fs.files().size(), 1u);
  EXPECT_EQ(d.fs.files().begin()->first, std::string(testing::kMemDir) + "import.log");
}

TEST(ImportTest, ImportAddsAfterWhatIsThere) {
  MemDataSet d;
  testing::FamilyBuilder b(d.data);
  int p = b.person("P", "Q", "M");
  b.marry(p, 0);
  int old = b.person("OLD", "One", "M");
  delete_individual_record(d.data.ind, d.data.his, old);  // a deleted record is not reused
  import_text(d, gedcom({"0 @I1@ INDI", "1 NAME New /N/", "1 FAMS @F1@", "0 @F1@ FAM",
                         "1 HUSB @I1@", "0 TRLR"}));
  // Two records were there, and the deleted one keeps its number, so the new individual is 3.
  EXPECT_EQ(d.data.ind.count(), 3);
  EXPECT_EQ(d.data.ind.at(3).NAME.clip(), "N^New");
  // The marriage made above holds number 1. Links within the file must use the new numbers,
  // individual 3 and family 2, and not positions counted from the start of the file.
  EXPECT_EQ(d.data.mar.at(2).HUSBAND, 3);
  EXPECT_EQ(d.data.ind.at(3).MRIN[0], 2);
}

// A data set with room for only a few more records of one file.
void fill(Table<IND>& ind, int leave) {
  // leave is the number of records that still fit afterwards: with 2, the table is filled up to
  // 32765 of 32767.
  IND person;
  person.NAME = "FILL^Er";
  while (ind.count() < kMaxRecords - leave) ind.add(person);
}

TEST(ImportTest, AFullDataSetStopsTheImportConsistently) {
  MemDataSet d;
  fill(d.data.ind, 2);
  // Room for @A@ and @B@, but not for @C@. @F1@ comes before the record that does not fit and @F2@
  // after it, so the first family is stored and the second is not.
  ImportResult r = import_text(d, gedcom({
                                      "0 @A@ INDI",
                                      "1 NAME A /A/",
                                      "1 FAMS @F1@",
                                      "0 @B@ INDI",
                                      "1 NAME B /B/",
                                      "1 FAMS @F1@",
                                      "1 FAMS @F2@",
                                      "0 @F1@ FAM",
                                      "1 HUSB @A@",
                                      "1 WIFE @B@",
                                      "1 CHIL @C@",
                                      "0 @C@ INDI",
                                      "1 NAME C /C/",
                                      "1 FAMC @F1@",
                                      "0 @F2@ FAM",
                                      "1 WIFE @B@",
                                      "0 TRLR",
                                  }));
  EXPECT_EQ(r.full_file, std::string(testing::kMemDir) + "individ.dat");
  EXPECT_EQ(r.counts.individuals, 2);
  EXPECT_EQ(r.counts.families, 1);
  // The message names the file without its folder, while full_file holds the whole path.
  EXPECT_EQ(import_stop_message(r),
            "individ.dat is full: 32767 records is the most a file can hold; imported 2 "
            "individuals and 1 family");
  EXPECT_EQ(d.data.ind.count(), kMaxRecords);
  EXPECT_EQ(d.data.mar.count(), 1);
  // @A@ took the last number but one and @B@ the last. The family read before the stop is still
  // linked to them.
  EXPECT_EQ(d.data.mar.at(1).HUSBAND, kMaxRecords - 1);
  EXPECT_EQ(d.data.mar.at(1).CHILD[0], 0);  // the child did not fit
}

TEST(ImportTest, AFullNotesFileStopsBeforeTheIndividual) {
  MemDataSet d;
  HIS line;
  while (d.data.his.count() < kMaxRecords - 15) d.data.his.add(line);
  // There is room for 15 more note records. The ten lines of @A@ fit and leave 5, too few for the
  // ten of @B@.
  ImportResult r =
      import_text(d, gedcom({"0 @A@ INDI", "1 NAME A /A/", "1 NOTE first", "0 @B@ INDI",
                             "1 NAME B /B/", "1 NOTE second", "0 TRLR"}));
  EXPECT_EQ(r.full_file, std::string(testing::kMemDir) + "history.dat");
  EXPECT_EQ(r.counts.individuals, 1);
  // @B@ is left out entirely and not stored without its note, so the data set holds no
  // half-imported individual.
  EXPECT_EQ(d.data.ind.count(), 1);
  EXPECT_EQ(notes_of(d.data, 1)[0], "first");
}

}  // namespace
}  // namespace kledg
