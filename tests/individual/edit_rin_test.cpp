// The individual editor: its form, creation of new individuals, defaults and the entries it
// stores.

#include "individual/edit_rin.h"

#include <gtest/gtest.h>

#include "individual/individual_form.h"
#include "individual/individual_test_util.h"
#include "store/numbering.h"
#include "store/record_file.h"
#include "store/text.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/session.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::cells;
using testing::DiskDataSet;
using testing::ScreenAtEnd;
using testing::Session;
using testing::TempDir;

// Screen position of a form position (the form's window is at row 4, column 7).
constexpr int kRowOffset = 3;
// The offsets are one less than the window's corner because both counts start at 1: form position
// (1, 1) is screen position (4, 7).
constexpr int kColOffset = 6;

// Returns a copy, so a record read before EDIT_RIN can be compared with the one read after it.
IND person(Session& s, int rin) {
  return s.app->data->ind.at(rin);
}

// A married couple with a child: 1 John SMITH, 2 Mary JONES, 3 Tom SMITH; marriage 1.
void couple_with_child(DiskDataSet& d) {
  // The numbers given out by the builder are passed on to marry, so the couple and the child stay
  // linked whatever the order of the calls above it.
  auto& b = d.build();
  int john = b.person("SMITH", "John", "M");
  int mary = b.person("JONES", "Mary", "F");
  int tom = b.person("SMITH", "Tom", "M");
  b.marry(john, mary, {tom});
}

TEST(EditRinTest, NewChildFormShowsTheFamilySurname) {
  TempDir dir;
  DiskDataSet d(dir.path());
  couple_with_child(d);
  d.save();
  Session s(dir.path(), "");
  s.app->position = kFirstChildPos + 1;
  s.app->key_surname = "SMITH";
  s.app->family_surname = "SMITH";
  // Left at once: nothing was typed, so nothing is kept.
  EXPECT_EQ(EDIT_RIN(*s.app, 0, "Edit Individual", ""), 0);
  EXPECT_FALSE(s.app->new_individual);
  testing::expect_golden("individual/new_child.txt", s.screen());
  // A blank sex puts the cursor on the sex entry.
  EXPECT_EQ(s.term->last_screen().cursor_row(), 5 + kRowOffset);
  EXPECT_EQ(s.term->last_screen().cursor_col(), 26 + kColOffset);
  EXPECT_EQ(s.app->data->ind.count(), 3);
}

TEST(EditRinTest, ExistingIndividualFormAndEscSavesItUnchanged) {
  TempDir dir;
  DiskDataSet d(dir.path());
  couple_with_child(d);
  // The two places get numbers 1 and 2 in the order they are added; BIRTHPLACE and BURPLACE below
  // refer to them by those numbers.
  PLA place;
  place.NAME = "Boston, Suffolk, Massachusetts";
  d.data().pla.add(place);
  place.NAME = "Salt Lake City, Utah";
  d.data().pla.add(place);
  IND john = d.data().ind.at(1);
  john.OCCUP = "Cooper";
  john.BIRTHDATE = "12 MAR 1850";
  // Month times 100 plus day: 12 March is 3 * 100 + 12 = 312. It has to agree with BIRTHDATE, or
  // saving would recompute it and the comparison at the end would fail.
  john.BIRTHDAY = 312;
  john.BIRTHPLACE = 1;
  john.DEATHDATE = "03 JAN 1920";
  john.BURPLACE = 2;
  john.FLAG1 = "Y";
  john.FLAG2 = "N";
  john.BAPDATE = "01 JUN 1860";
  john.BAPTEMP = "SLC";
  john.SEALTEMP = "LOG";
  d.data().ind.put(1, john);
  d.save();
  Session s(dir.path(), "");
  s.app->config.dr.F13 = "Res";
  s.app->config.dr.F15 = "Src";
  s.app->config.dr.F17 = "Pic";
  s.app->config.dr.F19 = "Ckd";
  s.app->position = kKeyPos;
  // Set to the wrong value on purpose: the check after the call then proves that the editor clears
  // it for an existing individual.
  s.app->new_individual = true;
  MAR before = s.app->data->mar.at(1);
  EXPECT_EQ(EDIT_RIN(*s.app, 1, "Edit Individual", ""), 1);
  EXPECT_FALSE(s.app->new_individual);
  testing::expect_golden("individual/existing.txt", s.screen());
  // The attributes are compared apart from the text, so a change of colour or highlighting alone
  // also fails the test.
  testing::expect_golden("individual/existing.attrs", s.term->last_screen().attrs_hex());
  // A sex already there puts the cursor on the surname.
  EXPECT_EQ(s.term->last_screen().cursor_row(), 6 + kRowOffset);
  // The whole record is compared. The dates keep their capitals because they are laid out anew
  // only when their entry is completed, and no entry is touched here.
  EXPECT_EQ(person(s, 1), john);
  EXPECT_EQ(s.app->data->mar.at(1), before);
  EXPECT_EQ(s.app->data->ind.count(), 3);
}

TEST(EditRinTest, RowTwoCaptionFollowsThePosition) {
  struct Case {
    int position;
    const char* caption;
  };
  // The leading blanks are part of the check, as cells drops only trailing ones. They centre the
  // caption in 40 columns: the 38 characters for the key individual get 1 blank, the 30 for the
  // spouse get 5.
  const Case cases[] = {
      {kKeyPos, " KEY INDIVIDUAL OF CURRENT FAMILY GROUP"},
      {kSpousePos, "     SPOUSE OF CURRENT FAMILY GROUP"},
      {kFatherPos, "     FATHER OF CURRENT FAMILY GROUP"},
      {kMotherPos, "     MOTHER OF CURRENT FAMILY GROUP"},
      {kFirstChildPos, "     CHILD OF CURRENT FAMILY GROUP"},
      {kLastChildPos, "     CHILD OF CURRENT FAMILY GROUP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    TempDir dir;
    DiskDataSet d(dir.path());
    d.build().person("DOE", "Pat", "?");
    d.save();
    Session s(dir.path(), "");
    s.app->position = c.position;
    EDIT_RIN(*s.app, 1, "Edit Individual", "");
    EXPECT_EQ(cells(s.term->last_screen(), 2 + kRowOffset, 17 + kColOffset, 40), c.caption);
  }
}

TEST(EditRinTest, NewIndividualReusesADeletedRecordOrAppends) {
  for (bool with_deleted : {true, false}) {
    SCOPED_TRACE(with_deleted);
    TempDir dir;
    DiskDataSet d(dir.path());
    for (const char* given : {"Ann", "Bob", "Cy"}) d.build().person("DOE", given, "F");
    if (with_deleted) delete_individual_record(d.data().ind, d.data().his, 2);
    d.save();
    Session s(dir.path(), "F");
    s.app->position = kKeyPos;
    int rin = EDIT_RIN(*s.app, 0, "Edit Individual", "");
    EXPECT_EQ(rin, with_deleted ? 2 : 4);
    EXPECT_EQ(s.app->data->ind.count(), with_deleted ? 3 : 4);
    EXPECT_TRUE(s.app->new_individual);
    EXPECT_EQ(cells(s.term->last_screen(), 5 + kRowOffset, 53 + kColOffset, 5),
              with_deleted ? "    2" : "    4");
    IND created = person(s, rin);
    EXPECT_EQ(created.NAME, "?^");
    EXPECT_EQ(created.SEX, "F");
    EXPECT_EQ(created.MRIN, (std::array<int16_t, 8>{}));
  }
}

TEST(EditRinTest, NewIndividualGetsSurnameAndSexByPosition) {
  struct Case {
    int position;
    const char* title;
    const char* sex_default;
    const char* name;
    const char* sex;
  };
  const Case cases[] = {
      {kKeyPos, "Edit Individual", "", "?^", ""},
      {kSpousePos, "Edit Individual", "F", "?^", "F"},
      {kFatherPos, "Edit Individual", "", "KEYSURNAME^", "M"},
      {kFatherPos, "Edit Individual", "F", "KEYSURNAME^", "M"},
      {kMotherPos, "Edit Individual", "", "?^", "F"},
      {kFirstChildPos, "Edit Individual", "", "FAMSURNAME^", ""},
      {kLastChildPos, "Edit Individual", "", "FAMSURNAME^", ""},
      {kFirstChildPos, "Edit Individual [No Links]", "", "?^", ""},
      {kFatherPos, "Edit Individual [No Links]", "", "?^", "M"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.position) + " " + c.title);
    TempDir dir;
    DiskDataSet(dir.path()).save();
    // Something typed, so the new individual is kept: an occupation, reached from the sex
    // entry when it is blank or from the surname.
    std::string keys = std::string(*c.sex ? "" : "F") + "{Down}{Down}Farmer{Esc}";
    Session s(dir.path(), keys);
    s.app->position = c.position;
    s.app->key_surname = "KEYSURNAME";
    s.app->family_surname = "FAMSURNAME";
    ASSERT_EQ(EDIT_RIN(*s.app, 0, c.title, c.sex_default), 1);
    EXPECT_EQ(person(s, 1).NAME, c.name);
    EXPECT_EQ(person(s, 1).SEX, *c.sex ? c.sex : "F");
    EXPECT_EQ(person(s, 1).OCCUP, "Farmer");
  }
}

TEST(EditRinTest, ExistingSexKeepsItsValueExceptForFatherAndMother) {
  struct Case {
    int position;
    const char* stored;
    const char* sex_default;
    const char* saved;
  };
  // Father and mother positions overrule even a stored sex: F becomes M and M becomes F. Nobody is
  // married here, so no question comes up and a single Esc is enough.
  const Case cases[] = {
      {kSpousePos, "M", "F", "M"},  // the default only fills a blank sex
      {kSpousePos, "", "F", "F"},  {kFatherPos, "F", "", "M"},
      {kMotherPos, "M", "", "F"},  {kFirstChildPos, "?", "", "?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.position) + " " + c.stored);
    TempDir dir;
    DiskDataSet d(dir.path());
    d.build().person("DOE", "Pat", c.stored);
    d.save();
    Session s(dir.path(), "{Esc}");
    s.app->position = c.position;
    EXPECT_EQ(EDIT_RIN(*s.app, 1, "Edit Individual", c.sex_default), 1);
    EXPECT_FALSE(s.app->new_individual);
    EXPECT_EQ(person(s, 1).SEX, c.saved);
    EXPECT_EQ(person(s, 1).NAME, "DOE^Pat");
  }
}

TEST(EditRinTest, TypedEntriesAreStoredWithTheBirthdayValue) {
  // Dates are laid into the 11-character form as their entry is completed.
  struct Case {
    const char* birth;
    const char* stored;
    int birthday;
  };
  // The birthday value is month times 100 plus day, so 5 March gives 305, and a date without a day
  // gives 0. 31 February is no real date and stays as typed, but still yields 2 * 100 + 31 = 231.
  // "Mar 1890" is padded with three blanks where the day would be.
  const Case cases[] = {{"05 MAR 1890", "05 MAR 1890", 305},
                        {"5 MAR 1890", "05 Mar 1890", 305},
                        {"31 feb 1900", "31 feb 1900", 231},
                        {"Mar 1890", "   Mar 1890", 0},
                        {"", "", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.birth);
    TempDir dir;
    DiskDataSet(dir.path()).save();
    // m is folded to M and the cursor moves on to the surname.
    Session s(dir.path(), std::string("mSmith{Enter}John Henry{Enter}Farmer{Enter}x{Bksp}") +
                              c.birth + "{Enter}{Enter}12 JAN 1891{Esc}");
    s.app->position = kKeyPos;
    ASSERT_EQ(EDIT_RIN(*s.app, 0, "Edit Individual", ""), 1);
    IND ind = person(s, 1);
    EXPECT_EQ(ind.NAME, "Smith^John Henry");
    EXPECT_EQ(ind.SEX, "M");
    EXPECT_EQ(ind.OCCUP, "Farmer");
    EXPECT_EQ(ind.BIRTHDATE, c.stored);
    EXPECT_EQ(ind.BIRTHDAY, c.birthday);
    EXPECT_EQ(ind.CHRDATE, "12 JAN 1891");
  }
}

TEST(EditRinTest, BlankNamePartsAreStoredAroundTheCaret) {
  struct Case {
    const char* keys;  // from the surname entry
    const char* name;
  };
  // The first key typed into an entry replaces its old text, so x and a backspace blank it. With
  // only the surname blank the caret comes first; with only the given names blank it comes last;
  // with both blank the surname becomes "?". Blanks added at the end of a surname are dropped.
  const Case cases[] = {
      {"x{Bksp}{Enter}x{Bksp}{Esc}", "?^"},
      {"x{Bksp}{Esc}", "^John"},
      {"{Enter}x{Bksp}{Esc}", "SMITH^"},
      {"{End}  {Enter}{Esc}", "SMITH^John"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    TempDir dir;
    DiskDataSet d(dir.path());
    d.build().person("SMITH", "John", "M");
    d.save();
    Session s(dir.path(), c.keys);
    EDIT_RIN(*s.app, 1, "Edit Individual", "");
    EXPECT_EQ(person(s, 1).NAME, c.name);
  }
}

TEST(EditRinTest, TabJumpsFromGroupToGroupAndFlagsBecomeYOrN) {
  TempDir dir;
  DiskDataSet d(dir.path());
  d.build().person("SMITH", "John", "M");
  d.save();
  // Surname -Tab-> birth date -Tab-> flags 1-4 (y, x, Enter on blank, Y), which lead on to the
  // baptism date; its temple -Tab-> birth date -Tab-> flag 1 -Tab-> baptism date.
  Session s(dir.path(), "{Tab}{Tab}yx{Enter}Y{Enter}LDS{Tab}02 FEB 1800{Tab}{Tab}03 MAR 1903{Esc}");
  EDIT_RIN(*s.app, 1, "Edit Individual", "");
  IND ind = person(s, 1);
  EXPECT_EQ(ind.FLAG1, "Y");
  EXPECT_EQ(ind.FLAG2, "N");
  EXPECT_EQ(ind.FLAG3, "N");
  EXPECT_EQ(ind.FLAG4, "Y");
  EXPECT_EQ(ind.BAPTEMP, "LDS");
  EXPECT_EQ(ind.BIRTHDATE, "02 FEB 1800");
  // 2 February is 2 * 100 + 2 = 202, recomputed although the date was entered on a second visit
  // and left by Tab.
  EXPECT_EQ(ind.BIRTHDAY, 202);
  EXPECT_EQ(ind.BAPDATE, "03 MAR 1903");
  const Screen& screen = s.term->last_screen();
  // The form shows the four flags one below the other from its row 10, so k also counts rows. Y is
  // expected for the first and last, as typed above.
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(cells(screen, 10 + k + kRowOffset, 67 + kColOffset, 1), k == 0 || k == 3 ? "Y" : "N");
  }
}

TEST(EditRinTest, LastEntryWrapsToTheSexAndLinksStayAsTheyWere) {
  TempDir dir;
  DiskDataSet d(dir.path());
  couple_with_child(d);
  d.save();
  Session s(dir.path(), "{Up}{Up}SLC{Enter}F{Esc}");
  // Gives the child a notes chain before the snapshot is taken. Without it HISTORY would be 0
  // before and after, and the comparison would prove nothing.
  create_notes_chain(s.app->data->his, s.app->data->ind, 3);
  IND before = person(s, 3);
  MAR mar = s.app->data->mar.at(1);
  s.app->position = kFirstChildPos;
  EDIT_RIN(*s.app, 3, "Edit Individual", "");
  IND after = person(s, 3);
  // Up from the surname reached the sex, Up again the last entry; completing it wrapped round.
  EXPECT_EQ(after.SEALTEMP, "SLC");
  // Tom has no marriages of his own, so F is taken without a question that would need another key.
  EXPECT_EQ(after.SEX, "F");
  EXPECT_EQ(after.PAR_MRIN, before.PAR_MRIN);
  EXPECT_EQ(after.MRIN, before.MRIN);
  EXPECT_EQ(after.HISTORY, before.HISTORY);
  EXPECT_NE(after.HISTORY, 0);
  // The parents' marriage must stay as it was too, even though the sex of its child changed.
  EXPECT_EQ(s.app->data->mar.at(1), mar);
}

TEST(EditRinTest, HelpTopicFollowsTheEntry) {
  // Entries as the form numbers them from 1.
  const int topics[kIndividualEntries] = {36, 2,  2,  2,  3,  4, 3,  4, 3,  4, 3,
                                          4,  36, 36, 36, 36, 3, 36, 3, 36, 3, 36};
  // The function counts entries from 0 while the form counts from 1, so the failure message adds
  // one. An entry added to the form needs its topic in the table, at the same place.
  for (int entry = 0; entry < kIndividualEntries; ++entry) {
    EXPECT_EQ(entry_help_topic(entry), topics[entry]) << "entry " << entry + 1;
  }
}

TEST(EditRinTest, FullIndividualFileShowsTheMessageAndWritesNothing) {
  TempDir dir;
  DiskDataSet(dir.path()).save();
  Session s(dir.path(), "");
  ScreenAtEnd end(s);
  IND filler;
  filler.NAME = "SMITH^John";
  // add returns 0 when it cannot store a record, so each one is asserted: the editor must meet a
  // file that is exactly full.
  for (int i = 0; i < kMaxRecords; ++i) ASSERT_NE(s.app->data->ind.add(filler), 0);
  s.app->position = kFirstChildPos;
  // The return value 0 tells the caller that no individual was created, as record numbers start at
  // 1.
  EXPECT_EQ(EDIT_RIN(*s.app, 0, "Edit Individual", ""), 0);
  EXPECT_FALSE(s.app->new_individual);
  EXPECT_EQ(s.app->data->ind.count(), kMaxRecords);
  // The last record is checked as well, since a new individual written over it would leave the
  // count unchanged.
  EXPECT_EQ(s.app->data->ind.at(kMaxRecords).NAME, "SMITH^John");
  EXPECT_NE(end.text().find("individ.dat is full: 32767 records is the most a file can hold"),
            std::string::npos)
      << end.text();
  // No form was opened behind the message.
  EXPECT_EQ(end.text().find("Given name:"), std::string::npos);
}

// Surname, caret and given names share 32 characters: names that do not fit are refused with a
// message (the key after it closes the box) instead of being cut when saved.
TEST(EditRinTest, NamesTooLongForTheRecordAreRefusedNotCut) {
  struct Case {
    const char* keys;  // from the surname entry
    const char* name;
  };
  // The long surname has 30 characters: 30 + 1 + 4 = 35 with the caret and John, so three
  // backspaces bring it to exactly 32. In the second case 5 + 1 + 31 = 37 is too long; nine
  // backspaces take off the last name with its blank and leave 28.
  const Case cases[] = {
      // A completed surname that leaves no room for the given names: fixed on the spot.
      {"WOLSTENHOLME-FEATHERSTONEHAUGH{Enter}{Enter}{End}{Bksp}{Bksp}{Bksp}{Esc}",
       "WOLSTENHOLME-FEATHERSTONEHA^John"},
      // Esc from a later entry: the editor stays open on the given names.
      {"{Enter}John William Frederick Augustus{Up}{Up}{Esc}{Enter}{End}{Bksp}{Bksp}{Bksp}{Bksp}"
       "{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}{Esc}",
       "SMITH^John William Frederick"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    TempDir dir;
    DiskDataSet d(dir.path());
    d.build().person("SMITH", "John", "M");
    d.save();
    // The message is closed again before the editor ends, so the final screen no longer has it.
    // Every screen goes to a file that is searched afterwards.
    ScriptOutputs outputs;
    outputs.screens_out = dir.path() + "screens.txt";
    Session s(dir.path(), c.keys, outputs);
    EDIT_RIN(*s.app, 1, "Edit Individual", "");
    // The stored name ends where the backspaces stopped, which shows that the user's correction
    // was saved and not a name cut to fit.
    EXPECT_EQ(person(s, 1).NAME, c.name);
    EXPECT_NE(testing::read_file(outputs.screens_out).find(kNamesTooLongMessage),
              std::string::npos);
  }
}

// The program ends (the key script used up, as a hang-up would) while the message stands: the
// record keeps its former name, never the names cut to fit.
TEST(EditRinTest, EndingOnTheTooLongMessageKeepsTheFormerName) {
  TempDir dir;
  DiskDataSet d(dir.path());
  d.build().person("SMITH", "John", "M");
  d.save();
  testing::RunResult r =
      testing::run_kledg(dir.path(), "{Enter}{Enter}John William Frederick Augustus{Up}{Up}{Esc}");
  ASSERT_EQ(r.status, 0) << r.err;
  std::string out;
  std::string err;
  ASSERT_EQ(testing::run_kledg_args({"-C", dir.path(), "dump", "individ"}, &out, &err), 0) << err;
  EXPECT_NE(out.find("NAME=SMITH^John\t"), std::string::npos) << out;
  EXPECT_EQ(out.find("Frederick"), std::string::npos) << out;
}

// A record made elsewhere may hold 32 characters without a caret: it saves as it was, with no
// message to stop the editor.
TEST(EditRinTest, WholeFieldSurnameWithoutGivenNamesSavesAsItWas) {
  TempDir dir;
  DiskDataSet d(dir.path());
  d.build().person("SMITH", "John", "M");
  d.save();
  Session s(dir.path(), "{Esc}");
  // The name goes straight into the record, because the builder takes surname and given names
  // apart and could not leave the caret out.
  IND ind = person(s, 1);
  // 26 letters and 6 more fill the 32 characters.
  ind.NAME = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF";
  s.app->data->ind.put(1, ind);
  EDIT_RIN(*s.app, 1, "Edit Individual", "");
  // A caret added on saving would make 33 characters, so the name has to be stored without one.
  EXPECT_EQ(person(s, 1).NAME, "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF");
  EXPECT_EQ(s.keys_left(), 0u);
}

}  // namespace
}  // namespace kledg
