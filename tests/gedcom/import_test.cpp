// The GEDCOM import: the rules for each record, and the files other programs write that the
// rules must survive (records in any order, missing NAME or HUSB lines, long notes, pointers).

#include "gedcom/gedcom_date.h"
#include "gedcom_test_util.h"
#include "notes_places/notes_chain.h"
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

// Turns a place number stored in a record into that place's name, so a test can compare text
// instead of numbers. Pass a number above 0: a place field holding 0 stands for no place and has
// no record behind it.
std::string place_of(DataSet& data, int n) {
  return data.pla.at(n).NAME.clip();
}

// One individual with a line for nearly every kind of field, so a change to how tags are sent to
// fields shows up here first. The line numbers the log gives count from 1 with HEAD as the first
// line, so adding a line above TEMP moves the 18 expected below.
TEST(ImportTest, IndividualFieldsEventsAndOrdinances) {
  MemDataSet d;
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
  // The name is stored surname first, with what follows the closing slash joined to the surname
  // and the given names after the caret: "John /SMITH/ Junior" becomes "SMITH Junior" and "John".
  EXPECT_EQ(ind.NAME.clip(), "SMITH Junior^John");
  EXPECT_EQ(ind.SEX.clip(), "M");
  EXPECT_EQ(ind.OCCUP.clip(), "Blacksmith");
  EXPECT_EQ(ind.BIRTHDATE.clip(), "12 Jan 1900");
  // Month times 100 plus day: 12 January is 1 * 100 + 12.
  EXPECT_EQ(ind.BIRTHDAY, 112);
  // Dates are laid into the 11-character form the reports read.
  EXPECT_EQ(ind.CHRDATE.clip(), "ABT    1900");
  // A one-digit day gets a leading zero, so "5 JAN 1950" fills the 11 characters.
  EXPECT_EQ(ind.DEATHDATE.clip(), "05 Jan 1950");
  EXPECT_EQ(place_of(d.data, ind.BIRTHPLACE), "Leeds, Yorkshire");
  EXPECT_EQ(place_of(d.data, ind.DEATHPLACE), "York");
  EXPECT_EQ(ind.BURPLACE, ind.BIRTHPLACE);  // one record per distinct name
  // BURI has a PLAC and no DATE, so the date must stay blank and not pick up the one given for the
  // death.
  EXPECT_TRUE(ind.BURDATE.blank());
  EXPECT_EQ(ind.BAPDATE.clip(), "01 Feb 1910");
  EXPECT_EQ(ind.BAPTEMP.clip(), "SLC");
  EXPECT_EQ(ind.ENDTEMP.clip(), "LOG");
  // The PLAC under BAPL has no field; it is kept beside the record, with a place of its own.
  EXPECT_EQ(d.data.pla.count(), 3);
  // The file has four PLAC lines, but birth and burial share a name, which leaves "Leeds,
  // Yorkshire", "York" and "Not stored". The count equals the table's size because the data set
  // started empty.
  EXPECT_EQ(r.counts.places, 3);
  EXPECT_NE(import_log(d).find("line 18: TEMP cut to 3 characters: \"SLCX\""), std::string::npos)
      << import_log(d);
  EXPECT_NE(import_log(d).find("INDI.BAPL.PLAC: 1 line"), std::string::npos);
}

// The birthday number is month times 100 plus day, taken from the date as it was stored: 12 JAN
// gives 112 and 5 JAN gives 105. A date with no day gives 0. The day is not checked against the
// length of the month, so 31 FEB still gives 2 * 100 + 31 = 231.
TEST(ImportTest, BirthdayValueFollowsTheStoredDate) {
  for (auto [date, value] : std::vector<std::pair<const char*, int>>{
           {"12 JAN 1900", 112}, {"5 JAN 1900", 105}, {"ABT 1900", 0}, {"31 FEB 1900", 231}}) {
    MemDataSet d;
    import_text(d, gedcom({"0 @I1@ INDI", "1 NAME A /B/", "1 BIRT", std::string("2 DATE ") + date,
                           "0 TRLR"}));
    EXPECT_EQ(d.data.ind.at(1).BIRTHDAY, value) << date;
  }
}

// A marriage is held twice, in the family record and in the records of its members, and both sides
// must agree. Individuals are numbered in file order here: husband 1, wife 2, children 3 and 4.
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
  EXPECT_EQ(mar.HUSBAND, 1);
  EXPECT_EQ(mar.WIFE, 2);
  // Children take their slots in the order of the CHIL lines.
  EXPECT_EQ(mar.CHILD[0], 3);
  EXPECT_EQ(mar.CHILD[1], 4);
  EXPECT_EQ(mar.MARDATE.clip(), "15 Mar 1920");
  // The anniversary is built like the birthday number: 15 March is 3 * 100 + 15.
  EXPECT_EQ(mar.ANNIV, 315);
  EXPECT_EQ(place_of(d.data, mar.MARPLACE), "York");
  EXPECT_EQ(mar.SEALDATE.clip(), "16 Mar 1921");
  // The place of a sealing is the temple code from TEMP, held as text, unlike MARPLACE, which is
  // the number of a place record.
  EXPECT_EQ(mar.SEALPLACE.clip(), "LOG");
  // The links back: the family's number goes into the first marriage slot of both spouses and into
  // PAR_MRIN of the child.
  EXPECT_EQ(d.data.ind.at(1).MRIN[0], 1);
  EXPECT_EQ(d.data.ind.at(2).MRIN[0], 1);
  EXPECT_EQ(d.data.ind.at(3).PAR_MRIN, 1);
  // The SLGC lines stand under the CHIL line of the first child, yet the values land in that
  // child's own individual record.
  EXPECT_EQ(d.data.ind.at(3).SEALDATE.clip(), "02 Mar 1950");
  EXPECT_EQ(d.data.ind.at(3).SEALTEMP.clip(), "SLC");
  // The second CHIL has no SLGC below it; a sealing carried over from the child before would show
  // here.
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
  IND tom = d.data.ind.at(1);
  // Families are numbered in the order of their FAM records, so @F1@ is 1 and @F2@ is 2. His FAMS
  // lines name @F2@ first, which puts 2 before 1 in his slots; filling the slots while walking the
  // FAM records would give 1, 2.
  EXPECT_EQ(tom.MRIN[0], 2);
  EXPECT_EQ(tom.MRIN[1], 1);
  // An unused marriage slot holds 0.
  EXPECT_EQ(tom.MRIN[2], 0);
}

TEST(ImportTest, ExistingPlacesAreReusedAndCaseMatters) {
  MemDataSet d;
  PLA leeds;
  leeds.NAME = "Leeds";
  // The place is there before the import as record 1, the number the import has to find again for
  // "Leeds".
  ASSERT_EQ(d.data.pla.add(leeds), 1);
  ImportResult r = import_text(d, gedcom({"0 @I1@ INDI", "1 NAME A /B/", "1 BIRT", "2 PLAC Leeds",
                                          "1 DEAT", "2 PLAC LEEDS", "0 TRLR"}));
  EXPECT_EQ(d.data.ind.at(1).BIRTHPLACE, 1);
  // "LEEDS" differs from "Leeds" in case alone and still gets a record of its own; names are
  // compared exactly as written.
  EXPECT_EQ(d.data.ind.at(1).DEATHPLACE, 2);
  EXPECT_EQ(place_of(d.data, 2), "LEEDS");
  // Counts the places this import added, not those it found already there.
  EXPECT_EQ(r.counts.places, 1);
}

// A child link comes from the CHIL line of the family. An individual's FAMC line that the family
// does not confirm is dropped and logged, so neither PAR_MRIN nor a CHILD slot is set, and the two
// sides cannot disagree.
TEST(ImportTest, FamcAloneMakesNoLink) {
  MemDataSet d;
  ImportResult r =
      import_text(d, gedcom({"0 @C@ INDI", "1 NAME Kid /X/", "1 FAMC @F@", "0 @H@ INDI",
                             "1 NAME Dad /X/", "1 FAMS @F@", "0 @F@ FAM", "1 HUSB @H@", "0 TRLR"}));
  EXPECT_EQ(d.data.ind.at(1).PAR_MRIN, 0);
  EXPECT_EQ(d.data.mar.at(1).CHILD[0], 0);
  // The one dropped link is the FAMC line. The HUSB and FAMS lines of the father agree with each
  // other and cost nothing.
  EXPECT_EQ(r.dropped, 1);
  EXPECT_NE(import_log(d).find("line 3: FAMC @F@ of individual @C@: the family does not list"),
            std::string::npos)
      << import_log(d);
}

// Fourteen separate NOTE lines for one individual run into one chain of ten records. The first ten
// are stored in file order and the other four are reported in the log as a number of lines.
TEST(ImportTest, NotesKeepTenLinesAndFollowTheChainRules) {
  MemDataSet d;
  std::vector<std::string> lines = {"0 @I1@ INDI", "1 NAME A /B/"};
  for (int i = 1; i <= 14; ++i) lines.push_back("1 NOTE line " + std::to_string(i));
  lines.push_back("0 TRLR");
  ImportResult r = import_text(d, gedcom(lines));
  std::vector<std::string> notes = notes_of(d.data, 1);
  ASSERT_EQ(notes.size(), 10u);
  EXPECT_EQ(notes[0], "line 1");
  EXPECT_EQ(notes[9], "line 10");
  // HISTORY is the number of the first record of the chain, and that record's INDIV names its
  // owner. The two must point at each other.
  EXPECT_EQ(d.data.his.at(d.data.ind.at(1).HISTORY).INDIV, 1);
  EXPECT_EQ(r.counts.note_lines, 10);
  EXPECT_NE(import_log(d).find("individual @I1@: 4 note lines beyond the ten"), std::string::npos);
}

// A stored note line holds 70 characters. CONT starts a new line, CONC goes on with the one
// before, and a line that is too long is broken at the last blank that fits.
TEST(ImportTest, LongNotesAndConcAreWrappedAtWords) {
  MemDataSet d;
  // The text is cut in the middle of "away"; the NOTE line below adds the rest of the word. "far"
  // ends at character 68 and "away" would end at 73, so the whole word has to move to the next
  // record.
  const std::string words70 =
      "The quick brown fox jumps over the lazy dog and keeps on running far aw";  // 71 chars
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
  ASSERT_EQ(notes.size(), 5u);  // one record a line, no blank lines to fill ten
  EXPECT_EQ(d.data.his.count(), 5);
  EXPECT_EQ(notes[0], "The quick brown fox jumps over the lazy dog and keeps on running far");
  EXPECT_EQ(notes[1], "away from home.");
  // CONC adds no blank of its own. The one between "that" and "joins" is the second blank after
  // the tag in the file, which belongs to the value; trimming values would run the two words
  // together.
  EXPECT_EQ(notes[2], "Second line with a CONC that joins the words.");
  EXPECT_EQ(notes[3], std::string(70, 'x'));  // a word longer than a line is cut
  // What is left of the 75 characters once 70 have filled the record before.
  EXPECT_EQ(notes[4], "xxxxx");
}

// A NOTE line whose value is a pointer is replaced by the text of the NOTE record it names, even
// though that record comes later in the file. The lines keep the order of the individual's NOTE
// lines: own text first, then the record's two lines.
TEST(ImportTest, NoteByPointerComesFromItsRecordAnywhereInTheFile) {
  MemDataSet d;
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
  std::vector<std::string> notes = notes_of(d.data, 1);
  EXPECT_EQ(notes[0], "Own line");
  EXPECT_EQ(notes[1], "From the record");
  EXPECT_EQ(notes[2], "and its second line");
  // The SOUR line inside the note record is not text and adds no line, and neither does the
  // pointer that names nothing.
  EXPECT_EQ(notes.size(), 3u);
  // Counts @N9@, the pointer with no record behind it. A record that nobody points to, such as
  // @N2@, is not counted here.
  EXPECT_EQ(r.unlinked, 1);
  std::string log = import_log(d);
  EXPECT_NE(log.find("line 5: NOTE @N9@ names no NOTE record"), std::string::npos) << log;
  // Both note records are kept whole, the one nobody refers to and the lines of the other.
  EXPECT_NE(log.find("NOTE records: 4 lines"), std::string::npos) << log;
}

// PHON is taken for the address both beside ADDR, at level 1, and below it, at level 2. An address
// record has three lines, so the fourth line of the first address goes to the log.
TEST(ImportTest, AddressesWithPhoneAtEitherLevel) {
  MemDataSet d;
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
  // The address is a record of its own; RIN ties it to the individual it was given for.
  EXPECT_EQ(first.RIN, 1);
  EXPECT_EQ(first.NAME.clip(), "SMITH^John");
  EXPECT_EQ(first.ADD1.clip(), "1 High Street");
  EXPECT_EQ(first.ADD2.clip(), "Leeds");
  EXPECT_EQ(first.ADD3.clip(), "Yorkshire");
  EXPECT_EQ(first.PHONE.clip(), "0113 555");
  ADD second = d.data.add.at(2);
  EXPECT_EQ(second.NAME.clip(), "JONES^Ann");  // the name, though it came after the address
  // The later level 1 PHON of the same individual stands after NAME and OCCU, when the address
  // already has its number, and must not overwrite it.
  EXPECT_EQ(second.PHONE.clip(), "0114 666");
  EXPECT_EQ(r.counts.addresses, 2);
  std::string log = import_log(d);
  EXPECT_NE(log.find("line 6: address line \"England\""), std::string::npos) << log;
  // Of the three PHON lines, two went into address records, and the third is kept beside the
  // individual.
  EXPECT_NE(log.find("INDI.PHON: 1 line"), std::string::npos) << log;
}

// An empty CONT still uses up its line of the address. Skipping it would move "Shire" up from the
// third line to the second.
TEST(ImportTest, AddressContinuationsKeepTheirPlaces) {
  MemDataSet d;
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
    // next_utf8 moves pos past the character it returns, which is what ends the loop. Its result
    // is used without a check, so the text passed in has to be valid UTF-8.
    char32_t c = *next_utf8(utf8, &pos);
    // Splits the character into its upper and lower byte. U+00E9 gives 00 and E9, written E9 00 in
    // little-endian order and 00 E9 in big-endian order. A character above U+FFFF would lose its
    // top bits here.
    char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
    out += little_endian ? std::string{lo, hi} : std::string{hi, lo};
  }
  return out;
}

// The same name written in every encoding listed must end as the same stored bytes. A byte-order
// mark outweighs the CHAR line, UTF-16 is recognised with or without its mark, and a file that
// says ASCII or says nothing, but holds bytes that are not UTF-8, is read as Windows-1252.
TEST(ImportTest, EveryCharacterSetGivesTheSameName) {
  // Builds the same small file for each case. An empty char_line leaves the CHAR line out
  // altogether, which is a different case from a CHAR line with no value.
  auto file = [](const std::string& char_line, const std::string& name) {
    std::vector<std::string> lines = {"0 HEAD"};
    if (!char_line.empty()) lines.push_back("1 CHAR " + char_line);
    lines.insert(lines.end(), {"0 @I1@ INDI", "1 NAME " + name, "0 TRLR"});
    return gedcom(lines);
  };
  const std::string utf8_name = "Jos\xC3\xA9 /M\xC3\xBCller/";
  // The byte-order mark case names ANSEL in its header on purpose: the mark has to win. In the
  // ANSEL case the accent stands before its letter, E2 before e and E8 before u. That string is
  // split into pieces because "\xE2e" would be read as one longer hex escape.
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
    // Names are stored in code page 437, where 81 is u with two dots and 82 is e with an acute
    // accent.
    EXPECT_EQ(d.data.ind.at(1).NAME.clip(), "M\x81ller^Jos\x82") << what;
    EXPECT_TRUE(r.trailer) << what;
    // Both letters exist in code page 437, so a character counted as replaced would mean the file
    // was decoded with the wrong set.
    EXPECT_EQ(r.replaced, 0) << what;
  }
}

// The data set holds no individuals, so the submitter's values replace those of the user record.
// Fields the file says nothing about, here the title and the stake, keep what they had.
TEST(ImportTest, SubmitterReplacesTheUserInformationFieldByField) {
  MemDataSet d;
  USR before;
  before.RTITLE = "My families";
  before.UNAME = "Old name";
  before.USTAKE = "Old stake";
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
  EXPECT_EQ(usr.RTITLE.clip(), "My families");
  EXPECT_EQ(usr.UNAME.clip(), "Anne Writer");
  EXPECT_EQ(usr.UADD1.clip(), "1 Road");
  EXPECT_EQ(usr.UADD2.clip(), "Town");
  // The phone field holds 14 characters, so the value is cut after the first letter of
  // "extension".
  EXPECT_EQ(usr.PHONE.clip(), "01234 567890 e");
  EXPECT_EQ(usr.USTAKE.clip(), "Old stake");  // no STAL in the file
  // A second data set, to show the stake read from a file with no HEAD: with no submitter named,
  // the one SUBM record there is gets used.
  MemDataSet stake;
  import_text(stake, gedcom({"0 @S1@ SUBM", "1 STAL", "2 NAME Leeds Stake", "2 NUMB 123456789012X",
                             "0 TRLR"}));
  EXPECT_EQ(stake.data.usr.at(1).USTAKE.clip(), "Leeds Stake");
  // The stake number is cut to 12 characters, which drops the X.
  EXPECT_EQ(stake.data.usr.at(1).STAKENO.clip(), "123456789012");
}

// Links are made whatever the order of the records and of the lines inside them. Numbers follow
// the INDI records, so @H@ is 1, @W@ 2, @C@ 3 and @ORPHAN@ 4, though the families naming them come
// first.
TEST(ImportTest, RecordsInAnyOrderAndWithoutNameOrHusband) {
  MemDataSet d;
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
  // The first NAME is stored even though other lines stand before it. The second is kept beside
  // the record, which is the one INDI.NAME line the log counts.
  EXPECT_EQ(tom.NAME.clip(), "X^Tom");
  EXPECT_EQ(tom.BIRTHDATE.clip(), "02 Feb 1870");
  EXPECT_EQ(tom.MRIN[0], 1);
  // A missing name is stored as the surname "?" with nothing after the caret, so the field is not
  // left blank.
  EXPECT_EQ(d.data.ind.at(3).NAME.clip(), "?^");  // no NAME at all
  MAR f1 = d.data.mar.at(1);
  EXPECT_EQ(f1.HUSBAND, 1);
  // The wife has no FAMS line of her own; the WIFE line of the family is enough to link her.
  EXPECT_EQ(f1.WIFE, 2);
  EXPECT_EQ(f1.CHILD[0], 3);
  EXPECT_EQ(f1.MARDATE.clip(), "01 Jan 1900");
  MAR f2 = d.data.mar.at(2);
  EXPECT_EQ(f2.CHILD[0], 4);
  // A family with no spouse is still stored, because its child needs a family to point to.
  EXPECT_EQ(d.data.ind.at(4).PAR_MRIN, 2);
  EXPECT_EQ(r.counts.families, 2);
  EXPECT_NE(import_log(d).find("INDI.NAME: 1 line"), std::string::npos);
}

// Each link here has to be refused without leaving half of it behind. Tom is individual 1 and @K@
// is 2; families @F1@ to @F9@ are 1 to 9, @G1@ is 10 and @G2@ is 11.
TEST(ImportTest, LinksThatNameNothingOrTooMuch) {
  MemDataSet d;
  std::vector<std::string> lines = {"0 @H@ INDI", "1 NAME Tom /X/"};
  // Nine families for one man, one more than the eight marriage slots of an individual record.
  for (int f = 1; f <= 9; ++f) lines.push_back("1 FAMS @F" + std::to_string(f) + "@");
  // @F1@ names Tom as husband, wife and child at once; the husband's place, given first, is the
  // one that holds. Its last CHIL line points to a family, which counts as naming no individual
  // even though the pointer exists.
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
  // The first eight families fill his slots in the order of his FAMS lines.
  for (int s = 0; s < 8; ++s) EXPECT_EQ(tom.MRIN[s], s + 1);
  EXPECT_EQ(tom.PAR_MRIN, 0);
  EXPECT_EQ(d.data.mar.at(1).WIFE, 0);
  EXPECT_EQ(d.data.mar.at(1).CHILD[0], 0);
  EXPECT_EQ(d.data.mar.at(9).HUSBAND, 0);    // his ninth marriage does not fit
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
  // Counts the pointers that find no record of the right kind: @NOWHERE@, @GHOST@ and @F1@ used as
  // a child. Links refused for another reason, such as the ninth marriage, are logged but not
  // counted here.
  EXPECT_EQ(r.unlinked, 3);
}

// A file without TRLR may have been cut short. What was read is still stored, and the closing
// message warns of it instead of reporting success.
TEST(ImportTest, MissingTrailerKeepsWhatWasRead) {
  MemDataSet d;
  ImportResult r = import_text(d, gedcom({"0 HEAD", "0 @I1@ INDI", "1 NAME A /B/"}));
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

// A character that code page 437 lacks is replaced by a near one and counted. One that it has
// under another byte is converted without a word.
TEST(ImportTest, ValuesCutAndCharactersReplacedAreLogged) {
  MemDataSet d;
  ImportResult r =
      import_text(d, gedcom({"0 HEAD", "1 CHAR UTF-8", "0 @I1@ INDI",
                             "1 NAME J\xC3\xA9r\xC3\xB4me /W\xC5\x82odarczyk/",
                             "1 OCCU An occupation that is longer than thirty-two", "0 TRLR"}));
  // The accented e and o become 82 and 93, while the l with a stroke has no byte of its own and
  // turns into a plain l. That makes one replacement, not three.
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
  // Five PLAC lines, two names, two records.
  EXPECT_EQ(d.data.pla.count(), 2);
  EXPECT_EQ(place_of(d.data, d.data.ind.at(1).BIRTHPLACE), "Gdansk");
  EXPECT_EQ(d.data.ind.at(2).BURPLACE, d.data.ind.at(1).BIRTHPLACE);
  EXPECT_EQ(d.data.mar.at(1).MARPLACE, d.data.ind.at(1).BIRTHPLACE);
  EXPECT_EQ(place_of(d.data, d.data.ind.at(2).BIRTHPLACE), long_place.substr(0, 32));
  // Three lines name the place with the replaced letter and two the one that is too long. Both
  // numbers count lines of the file, not place records.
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

// Lines the records cannot hold are kept, counted by the path of tags above them, however often
// a path comes back.
TEST(ImportTest, LinesKeptAreCountedByTheirPath) {
  // The same paths come back in different individuals, with other paths in between, so a counter
  // that starts again for each record, or when the path changes, would give wrong totals.
  MemDataSet d;
  ImportResult r = import_text(
      d, gedcom({"0 HEAD",      "0 @I1@ INDI",     "1 NAME A /B/", "2 GIVN A",    "1 BIRT",
                 "2 SOUR @S1@", "3 PAGE 12",       "1 _UID 1",     "0 @I2@ INDI", "1 NAME C /D/",
                 "2 GIVN C",    "2 _X y",          "1 BIRT",       "2 SOUR @S1@", "1 NAME E /F/",
                 "2 GIVN E",    "0 @S1@ SOUR",     "1 TITL t",     "0 @F1@ FAM",  "1 _UID 2",
                 "1 CHIL @I1@", "2 _FREL Natural", "0 @S2@ SOUR",  "0 _EVENT x",  "0 TRLR"}));
  // Keeping a line is not the same as ignoring it: with all the unknown lines kept, none is left
  // to count here.
  EXPECT_EQ(r.ignored, 0);
  std::string log = import_log(d);
  // The nine counts below add up to this total: 2 + 1 + 5 + 1 + 2 + 3 + 1 + 1 + 1 = 17. INDI.BIRT
  // has three lines from the first individual and two from the second. The GIVN under the second
  // NAME goes with that NAME and is counted as INDI.NAME, not as INDI.NAME.GIVN.
  EXPECT_NE(log.find("Kept beside the records, by tag (written back by the export): 17"),
            std::string::npos)
      << log;
  // A birth with nothing but its citation is kept whole.
  for (const char* counted :
       {"INDI.NAME.GIVN: 2 lines", "INDI.NAME._X: 1 line", "INDI.BIRT: 5 lines",
        "INDI._UID: 1 line", "INDI.NAME: 2 lines", "SOUR records: 3 lines", "FAM._UID: 1 line",
        "FAM.CHIL._FREL: 1 line", "_EVENT records: 1 line"}) {
    // The blanks before and the line end after make the match cover a whole log line. Without them
    // a path could match the tail of a longer one, and "1 line" the start of "1 lines".
    EXPECT_NE(log.find(std::string("  ") + counted + "\n"), std::string::npos) << counted << log;
  }
}

TEST(ImportTest, OnlyTheLogIsWrittenAndNoWorkFiles) {
  MemDataSet d;
  GedcomProgress quiet;
  // Called directly and not through import_text, which also checks the data set, so that the files
  // found afterwards are those the import itself wrote.
  import_gedcom(
      d.fs,
      gedcom({"0 @I1@ INDI", "1 NAME A /B/", "1 FAMS @F1@", "0 @F1@ FAM", "1 HUSB @I1@", "0 TRLR"}),
      "test.ged", d.data, quiet);
  // The data set reaches the disk at the next commit; the import itself writes only its log.
  ASSERT_EQ(d.fs.files().size(), 1u);
  EXPECT_EQ(d.fs.files().begin()->first, std::string(testing::kMemDir) + "import.log");
}

// Imported records go after those already there, and the links inside the file must be moved on by
// the same amount. Before the import there are two individuals, one of them deleted, and one
// marriage.
TEST(ImportTest, ImportAddsAfterWhatIsThere) {
  MemDataSet d;
  testing::FamilyBuilder b(d.data);
  int p = b.person("P", "Q", "M");
  b.marry(p, 0);
  int old = b.person("OLD", "One", "M");
  delete_individual_record(d.data.ind, d.data.his, old);  // a deleted record is not reused
  import_text(d, gedcom({"0 @I1@ INDI", "1 NAME New /N/", "1 FAMS @F1@", "0 @F1@ FAM",
                         "1 HUSB @I1@", "0 TRLR"}));
  EXPECT_EQ(d.data.ind.count(), 3);
  // The deleted record still takes up number 2, so the new person is 3. The new family is 2, after
  // the marriage made above.
  EXPECT_EQ(d.data.ind.at(3).NAME.clip(), "N^New");
  EXPECT_EQ(d.data.mar.at(2).HUSBAND, 3);
  EXPECT_EQ(d.data.ind.at(3).MRIN[0], 2);
}

// A data set with room for only a few more records of one file.
void fill(Table<IND>& ind, int leave) {
  // The same unlinked person is added again and again until the wanted number of records is free.
  // The count is tested before each add, so a table that is already that full is left as it is.
  IND person;
  person.NAME = "FILL^Er";
  while (ind.count() < kMaxRecords - leave) ind.add(person);
}

// Individuals come in before families, so a full individual file costs only the people beyond
// it: every family with a member that fit arrives, linked to those members.
TEST(ImportTest, AFullIndividualFileKeepsEveryFamilyOfThoseThatFit) {
  MemDataSet d;
  // Room for two: @A@ and @B@ get in and @C@ does not. That leaves @F1@ without its child, @F2@
  // whole and @F3@ without a member.
  fill(d.data.ind, 2);
  ImportResult r = import_text(
      d, gedcom({
             "0 @F1@ FAM",   "1 HUSB @A@",  "1 WIFE @B@",   "1 CHIL @C@",   "0 @A@ INDI",
             "1 NAME A /A/", "1 FAMS @F1@", "0 @B@ INDI",   "1 NAME B /B/", "1 FAMS @F1@",
             "1 FAMS @F2@",  "0 @C@ INDI",  "1 NAME C /C/", "1 FAMC @F1@",  "1 FAMS @F3@",
             "0 @F2@ FAM",   "1 WIFE @B@",  "0 @F3@ FAM",   "1 HUSB @C@",   "0 TRLR",
         }));
  // The result holds the full path of the file, while the message for the user further down shows
  // the bare name.
  EXPECT_EQ(r.full_files, std::vector<std::string>{std::string(testing::kMemDir) + "individ.dat"});
  EXPECT_EQ(r.counts.individuals, 2);
  EXPECT_EQ(r.counts.families, 2);
  EXPECT_EQ(r.not_held.individuals, 1);
  EXPECT_EQ(r.not_held.families, 1);  // F3, whose only member did not fit
  EXPECT_EQ(import_stop_message(r),
            "individ.dat is full: 32767 records is the most a file can hold; imported 2 "
            "individuals and 2 families; not held: 1 individual, 1 family (listed in import.log)");
  EXPECT_EQ(d.data.ind.count(), kMaxRecords);
  // @F3@ is not stored as an empty record, so @F1@ and @F2@ are the whole table.
  ASSERT_EQ(d.data.mar.count(), 2);
  // The last two free numbers, given out in file order: 32766 to @A@ and 32767 to @B@.
  EXPECT_EQ(d.data.mar.at(1).HUSBAND, kMaxRecords - 1);
  EXPECT_EQ(d.data.mar.at(1).WIFE, kMaxRecords);
  EXPECT_EQ(d.data.mar.at(1).CHILD[0], 0);  // the child did not fit
  EXPECT_EQ(d.data.mar.at(2).WIFE, kMaxRecords);
  std::string log = import_log(d);
  // One individual and one family together.
  EXPECT_NE(log.find("Not held by the data set (a data file was full): 2"), std::string::npos)
      << log;
  EXPECT_NE(log.find("line 12: individual @C@: individ.dat is full"), std::string::npos) << log;
  EXPECT_NE(log.find("line 18: family @F3@: none of its members could be held"), std::string::npos)
      << log;
}

// Notes come in last: a full notes file costs the notes of the individuals it cannot hold, each
// named in the log, while later individuals whose notes still fit keep theirs.
TEST(ImportTest, AFullNotesFileCostsOnlyTheNotesThatDoNotFit) {
  // With 15 records free, the ten lines of A leave 5. B needs 6 and gets none, and C's 4 still
  // fit, leaving one record free.
  MemDataSet d;
  HIS line;
  while (d.data.his.count() < kMaxRecords - 15) d.data.his.add(line);
  std::vector<std::string> lines;
  // Adds one individual with a single note of the wanted length: the first line is NOTE and the
  // others CONT, so the note takes as many records as it has lines.
  auto person = [&](const std::string& id, int notes) {
    lines.push_back("0 @" + id + "@ INDI");
    lines.push_back("1 NAME " + id + " /" + id + "/");
    for (int i = 1; i <= notes; ++i) {
      lines.push_back((i == 1 ? "1 NOTE " : "2 CONT ") + id + " line " + std::to_string(i));
    }
    lines.push_back("1 FAMS @F1@");
  };
  person("A", 10);
  person("B", 6);
  person("C", 4);
  lines.insert(lines.end(), {"0 @F1@ FAM", "1 HUSB @A@", "1 WIFE @B@", "0 TRLR"});
  ImportResult r = import_text(d, gedcom(lines));
  EXPECT_EQ(r.full_files, std::vector<std::string>{std::string(testing::kMemDir) + "history.dat"});
  EXPECT_EQ(r.counts.individuals, 3);
  EXPECT_EQ(r.counts.families, 1);
  // Ten lines of A and four of C.
  EXPECT_EQ(r.counts.note_lines, 14);
  EXPECT_EQ(r.not_held.notes, 1);
  EXPECT_EQ(d.data.his.count(), kMaxRecords - 1);  // chains as long as their lines
  EXPECT_EQ(notes_of(d.data, 1).size(), 10u);
  // Notes are stored whole or not at all. The five records still free are not filled with the
  // start of B's six lines, and HISTORY stays 0 so that it points to no chain.
  EXPECT_EQ(d.data.ind.at(2).HISTORY, 0);
  EXPECT_EQ(notes_of(d.data, 3),
            (std::vector<std::string>{"C line 1", "C line 2", "C line 3", "C line 4"}));
  // Losing the notes does not touch the person: B is still stored and linked as the wife.
  EXPECT_EQ(d.data.mar.at(1).WIFE, 2);
  EXPECT_NE(import_stop_message(r).find("not held: the notes of 1 individual"), std::string::npos)
      << import_stop_message(r);
  EXPECT_NE(import_log(d).find("line 16: the 6 note lines of individual @B@ (RIN 00002): "
                               "history.dat is full"),
            std::string::npos)
      << import_log(d);
}

// A record with two births, two occupations or two marriages keeps the first whole; mixing a
// date of one with the place of another would make a fact that no source gives.
TEST(ImportTest, RepeatedEventsKeepTheFirstWhole) {
  MemDataSet d;
  ImportResult r = import_text(d, gedcom({
                                      "0 @I1@ INDI",
                                      "1 NAME A /B/",
                                      "1 BIRT",
                                      "2 DATE 1 JAN 1900",
                                      "2 PLAC Leeds",
                                      "1 OCCU Miner",
                                      "1 BIRT",
                                      "2 DATE 2 FEB 1901",
                                      "2 PLAC York",
                                      "1 OCCU Farmer",
                                      "1 DEAT",
                                      "2 PLAC Hull",
                                      "1 DEAT",
                                      "2 DATE 3 MAR 1950",
                                      "1 FAMS @F1@",
                                      "0 @F1@ FAM",
                                      "1 HUSB @I1@",
                                      "1 MARR",
                                      "2 PLAC Ripon",
                                      "1 MARR",
                                      "2 DATE 4 APR 1925",
                                      "2 PLAC Selby",
                                      "0 TRLR",
                                  }));
  IND ind = d.data.ind.at(1);
  EXPECT_EQ(ind.BIRTHDATE.clip(), "01 Jan 1900");
  EXPECT_EQ(place_of(d.data, ind.BIRTHPLACE), "Leeds");
  EXPECT_EQ(ind.OCCUP.clip(), "Miner");
  // The first death has a place and no date, the second a date and no place. The first stays as it
  // is, with a blank date, instead of being completed from the second.
  EXPECT_EQ(place_of(d.data, ind.DEATHPLACE), "Hull");
  EXPECT_TRUE(ind.DEATHDATE.blank());
  MAR mar = d.data.mar.at(1);
  // The same for a marriage: the second has both a date and a place, and still neither is used.
  EXPECT_EQ(place_of(d.data, mar.MARPLACE), "Ripon");
  EXPECT_TRUE(mar.MARDATE.blank());
  // One for each repeated fact, a birth, an occupation, a death and a marriage, however many lines
  // stood under it.
  EXPECT_EQ(r.dropped, 4);
  std::string log = import_log(d);
  for (const char* line :
       {"line 7: BIRT: a second birth of individual @I1@ is left out",
        "line 10: OCCU: a second occupation of individual @I1@", "line 13: DEAT: a second death",
        "line 20: MARR: a second marriage of "
        "family @F1@ is left out; the first "
        "is kept"}) {
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
  }
}

// BAPM is the christening of a record that has no CHR, wherever it stands.
TEST(ImportTest, BaptismStandsForTheChristeningWhenThereIsNone) {
  // Three orders of the two tags: BAPM alone, BAPM before CHR, and CHR before BAPM. The middle one
  // shows that BAPM cannot be settled as it is read, since a CHR further down takes its place.
  MemDataSet d;
  import_text(d, gedcom({
                     "0 @I1@ INDI",
                     "1 NAME Only /Bapm/",
                     "1 BAPM",
                     "2 DATE 5 MAY 1800",
                     "2 PLAC Leeds",
                     "0 @I2@ INDI",
                     "1 NAME Bapm /First/",
                     "1 BAPM",
                     "2 DATE 6 JUN 1801",
                     "2 PLAC York",
                     "1 CHR",
                     "2 DATE 7 JUL 1801",
                     "0 @I3@ INDI",
                     "1 NAME Chr /First/",
                     "1 CHR",
                     "2 PLAC Hull",
                     "1 BAPM",
                     "2 DATE 8 AUG 1802",
                     "2 PLAC Ripon",
                     "0 TRLR",
                 }));
  EXPECT_EQ(d.data.ind.at(1).CHRDATE.clip(), "05 May 1800");
  EXPECT_EQ(place_of(d.data, d.data.ind.at(1).CHRPLACE), "Leeds");
  EXPECT_EQ(d.data.ind.at(2).CHRDATE.clip(), "07 Jul 1801");
  // The CHR has no place, and York from the baptism it displaced must not stay behind.
  EXPECT_EQ(d.data.ind.at(2).CHRPLACE, 0);
  // The other way round: the CHR has no date, and the one under BAPM is not borrowed to fill it.
  EXPECT_TRUE(d.data.ind.at(3).CHRDATE.blank());
  EXPECT_EQ(place_of(d.data, d.data.ind.at(3).CHRPLACE), "Hull");
}

// The sealing to parents in the individual's record (1 SLGC with 2 FAMC), as other programs and
// this one write it, and in the family under the child, as older files do; the individual's
// own record wins when both are there.
TEST(ImportTest, SealingToParentsInEitherRecord) {
  // @K1@ has the sealing in its own record, @K2@ under its CHIL line in the family, and @K3@ in
  // both places with different parts filled in.
  MemDataSet d;
  ImportResult r = import_text(d, gedcom({
                                      "0 @K1@ INDI",
                                      "1 NAME K /One/",
                                      "1 SLGC",
                                      "2 DATE 1 JAN 1950",
                                      "2 TEMP SLC",
                                      "2 FAMC @F1@",
                                      "1 FAMC @F1@",
                                      "0 @K2@ INDI",
                                      "1 NAME K /Two/",
                                      "1 FAMC @F1@",
                                      "0 @K3@ INDI",
                                      "1 NAME K /Three/",
                                      "1 SLGC",
                                      "2 TEMP LOG",
                                      "0 @F1@ FAM",
                                      "1 CHIL @K1@",
                                      "1 CHIL @K2@",
                                      "2 SLGC",
                                      "3 DATE 2 FEB 1951",
                                      "3 TEMP PRO",
                                      "1 CHIL @K3@",
                                      "2 SLGC",
                                      "3 DATE 3 MAR 1952",
                                      "0 TRLR",
                                  }));
  EXPECT_EQ(d.data.ind.at(1).SEALDATE.clip(), "01 Jan 1950");
  EXPECT_EQ(d.data.ind.at(1).SEALTEMP.clip(), "SLC");
  EXPECT_EQ(d.data.ind.at(2).SEALDATE.clip(), "02 Feb 1951");
  EXPECT_EQ(d.data.ind.at(2).SEALTEMP.clip(), "PRO");
  // The individual's own SLGC wins as a whole. It has a temple and no date, so the date stays
  // blank although the family gives one for the same child.
  EXPECT_TRUE(d.data.ind.at(3).SEALDATE.blank());
  EXPECT_EQ(d.data.ind.at(3).SEALTEMP.clip(), "LOG");
  EXPECT_EQ(r.ignored, 0) << import_log(d);
}

// Of several submitters only the one the header names is read (else the file's first), and
// into a data set that holds people only the user's blank fields are filled.
TEST(ImportTest, OnlyTheFilesOwnSubmitterFillsOnlyBlankFields) {
  // The header names the second submitter, so taking the first SUBM in the file would show up as
  // the wrong name and phone. _STAL is read here as STAL is in the test above.
  const std::vector<std::string> file = {"0 HEAD",
                                         "1 SUBM @U2@",
                                         "0 @U1@ SUBM",
                                         "1 NAME Other Person",
                                         "1 PHON 111",
                                         "0 @U2@ SUBM",
                                         "1 NAME Anne Writer",
                                         "1 ADDR 1 Road",
                                         "1 _STAL",
                                         "2 NAME Leeds Stake",
                                         "0 TRLR"};
  {
    // With no people in the data set the submitter's values go straight into the user record.
    MemDataSet empty;
    import_text(empty, gedcom(file));
    USR usr = empty.data.usr.at(1);
    EXPECT_EQ(usr.UNAME.clip(), "Anne Writer");
    EXPECT_EQ(usr.UADD1.clip(), "1 Road");
    EXPECT_TRUE(usr.PHONE.blank());  // the other submitter's
    EXPECT_EQ(usr.USTAKE.clip(), "Leeds Stake");
  }
  MemDataSet d;
  // One person is enough to make this a data set in use, where what the user has entered is kept.
  testing::FamilyBuilder(d.data).person("SMITH", "John", "M");
  USR mine;
  mine.UNAME = "Me Myself";
  mine.PHONE = "0113";
  d.data.usr.put(1, mine);
  import_text(d, gedcom(file));
  USR usr = d.data.usr.at(1);
  EXPECT_EQ(usr.UNAME.clip(), "Me Myself");
  EXPECT_EQ(usr.PHONE.clip(), "0113");
  // The address was blank in the user's record, so it is filled from the file, while the name
  // above it, already there, was not replaced.
  EXPECT_EQ(usr.UADD1.clip(), "1 Road");
  EXPECT_EQ(usr.USTAKE.clip(), "Leeds Stake");
  std::string log = import_log(d);
  EXPECT_NE(log.find("The user information keeps its own name; the file's submitter @U2@ "
                     "filled only blank fields."),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("line 3: submitter @U1@ is not read: the file's submitter is @U2@"),
            std::string::npos)
      << log;
}

// The commonest dates are laid out on a short path; it gives what the date reader gives.
TEST(ImportTest, CommonDatesAreStoredAsTheDateReaderLaysThemOut) {
  // Each value is imported as a birth date and then given to read_gedcom_date, and both results
  // must match. The loops make 31 * 14 * 7 = 3038 values, and 9 * 14 * 7 = 882 more with a leading
  // zero. With the seven below that is 3927, well under the 32767 individuals a file can hold.
  std::vector<std::string> values;
  for (int day = 1; day <= 31; ++day) {
    // "Jan" tries another case and "JAX" has the length of a month without being one, so a short
    // path that looks at the shape alone would be caught.
    for (const char* month : {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT",
                              "NOV", "DEC", "Jan", "JAX"}) {
      for (const char* year : {"1000", "1582", "1850", "2999", "3000", "9999", "0999"}) {
        values.push_back(std::to_string(day) + " " + month + " " + year);
        if (day < 10) values.push_back("0" + std::to_string(day) + " " + month + " " + year);
      }
    }
  }
  // Values that come close to the common shape and miss it: day zero, a doubled blank, a year of
  // three or five digits, a month written out.
  values.insert(values.end(), {"0 JAN 1900", "00 JAN 1900", "1  JAN 1900", "1 JAN  1900",
                               "1 JAN 190", "1 JAN 19000", "1 JANUARY 1900"});
  std::vector<std::string> lines;
  for (size_t i = 0; i < values.size(); ++i) {
    // One individual for each value, in order, so the value at index i belongs to individual i +
    // 1.
    lines.insert(lines.end(), {"0 @I" + std::to_string(i) + "@ INDI", "1 NAME A /B/", "1 BIRT",
                               "2 DATE " + values[i]});
  }
  lines.push_back("0 TRLR");
  MemDataSet d;
  import_text(d, gedcom(lines));
  // The reader needs a log to write to; what it writes there is not compared.
  ImportLog log;
  for (size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(d.data.ind.at(static_cast<int>(i) + 1).BIRTHDATE.view(),
              read_gedcom_date(values[i], 1, &log).view())
        << values[i];
  }
}

// A chain as long as its lines is what the notes editor lengthens when it opens it: the text
// stays, the chain gets its ten lines, and the data set stays sound.
TEST(ImportTest, AShortNotesChainOpensInTheEditorWithItsTextAndTenLines) {
  MemDataSet d;
  import_text(d, gedcom({"0 @I1@ INDI", "1 NAME A /B/", "1 NOTE one", "2 CONT two", "2 CONT three",
                         "0 @I2@ INDI", "1 NAME C /D/", "1 NOTE other", "0 TRLR"}));
  // Three records for the first individual and one for the second, with no blank lines added by
  // the import.
  ASSERT_EQ(d.data.his.count(), 4);
  // The editor works on ten lines, so opening the chain of three adds seven blank records. They go
  // to the end of the file, after the second individual's line, so the chain no longer lies in one
  // stretch and has to be followed by its links.
  NotesChain chain = open_notes_chain(d.data.his, d.data.ind, 1);
  ASSERT_EQ(chain.result, NotesOpen::kReady);
  EXPECT_EQ(d.data.his.count(), 11);  // seven lines appended after the other's
  std::vector<std::string> notes = notes_of(d.data, 1);
  ASSERT_EQ(notes.size(), 10u);
  // The text comes first and the added lines after it; the fourth line is the first of the blank
  // ones.
  EXPECT_EQ((std::vector<std::string>(notes.begin(), notes.begin() + 4)),
            (std::vector<std::string>{"one", "two", "three", ""}));
  // The other individual's chain lies between the old and the new records of this one and must not
  // be drawn into it.
  EXPECT_EQ(notes_of(d.data, 2), std::vector<std::string>{"other"});
  EXPECT_TRUE(check_data_set(d.data).empty());
}

// Values that are not there at all (a PLAC or a FAMS with nothing after the tag) are looked up
// like any other and name nothing.
TEST(ImportTest, LinesWithoutAValueNameNothing) {
  MemDataSet d;
  ImportResult r =
      import_text(d, gedcom({"0 @I1@ INDI", "1 NAME A /B/", "1 BIRT", "2 PLAC", "1 DEAT", "2 PLAC",
                             "1 FAMS", "0 @F1@ FAM", "1 HUSB", "0 TRLR"}));
  EXPECT_EQ(r.counts.individuals, 1);
  EXPECT_EQ(d.data.ind.at(1).BIRTHPLACE, 0);
  // An empty PLAC must not create a place record with a blank name, which other empty PLAC lines
  // would then share.
  EXPECT_EQ(d.data.pla.count(), 0);
}

}  // namespace
}  // namespace kledg
