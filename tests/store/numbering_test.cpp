// Record numbering: new and deleted individuals, marriages, places and notes chains.

#include "store/numbering.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/record_file.h"
#include "store/tables.h"
#include "store/text.h"

namespace kledg {
namespace {

// Runs the functions that hand out, free and redirect record numbers against tables that begin
// empty, and checks the number returned, what the record then holds and how many records there
// are. Numbers start at 1, and 0 is the answer when no record can be had. Each test first fills
// the tables through the helpers below, so the numbers it expects follow from the order of those
// adds. The place tests that need references build on the same fixture and add individuals and
// marriages that point at places.
template <class T>
void fill(Table<T>& t, int n, const T& rec) {
  // A fatal assertion here ends only fill, not the test that called it, so the message gives the
  // add that failed.
  for (int i = 0; i < n; ++i) ASSERT_NE(t.add(rec), 0) << "add " << i + 1;
}

// SEX is set along with NAME so that a reused or deleted record whose fields were not all blanked
// still differs from the expected one.
IND person(const char* name) {
  IND r;
  r.NAME = name;
  r.SEX = "M";
  return r;
}

PLA place(const char* name) {
  PLA p;
  p.NAME = name;
  return p;
}

// GoogleTest builds a new fixture for every test, so no numbers carry over from one test to the
// next.
class Numbering : public ::testing::Test {
 protected:
  void SetUp() override {
    ind.start_new();
    mar.start_new();
    pla.start_new();
    his.start_new();
  }
  Table<IND> ind = make_ind_table("individ.dat");
  Table<MAR> mar = make_mar_table("marriage.dat");
  Table<PLA> pla = make_pla_table("place.dat");
  Table<HIS> his = make_his_table("history.dat");
};

TEST_F(Numbering, NewIndividualAppendsWhenNoneIsDeleted) {
  // The call itself adds record 1, so the three filled ones are 2 to 4 and the next new number is
  // 5.
  EXPECT_EQ(new_individual(ind), 1);
  fill(ind, 3, person("SMITH^John"));
  EXPECT_EQ(new_individual(ind), 5);
  EXPECT_EQ(ind.count(), 5);
  EXPECT_TRUE(ind.at(5) == IND());
}

TEST_F(Numbering, NewIndividualReusesTheFirstDeletedRecord) {
  fill(ind, 6, person("SMITH^John"));
  ASSERT_TRUE(delete_individual_record(ind, his, 5));
  // Deleted after 5 but handed out before it: the lowest deleted number comes first, not the
  // latest one deleted.
  ASSERT_TRUE(delete_individual_record(ind, his, 2));
  EXPECT_EQ(new_individual(ind), 2);
  EXPECT_TRUE(ind.at(2) == IND());
  EXPECT_EQ(new_individual(ind), 5);
  EXPECT_EQ(new_individual(ind), 7);
  EXPECT_EQ(ind.count(), 7);
}

TEST_F(Numbering, NewIndividualReusesOnlyExactlyDeletedNames) {
  // These two sort just after and just before the deleted name "@^@", so a match on only the start
  // of the name would wrongly reuse record 1.
  fill(ind, 1, person("@^@X"));
  fill(ind, 1, person("@^"));
  EXPECT_EQ(new_individual(ind), 3);
}

TEST_F(Numbering, FullIndividualFileGivesZeroAndWritesNothing) {
  fill(ind, kMaxRecords, person("SMITH^John"));
  ASSERT_EQ(ind.count(), kMaxRecords);
  EXPECT_EQ(new_individual(ind), 0);
  EXPECT_EQ(ind.count(), kMaxRecords);
  // The key is checked as well as the count, since a refused add must not leave an entry behind in
  // it.
  EXPECT_EQ(ind.key_size(NAME_KEY), kMaxRecords);
  EXPECT_EQ(ind.at(kMaxRecords).NAME, "SMITH^John");
  // A deleted record can still be reused in a full file.
  ASSERT_TRUE(delete_individual_record(ind, his, 100));
  EXPECT_EQ(new_individual(ind), 100);
  EXPECT_EQ(new_individual(ind), 0);
}

TEST_F(Numbering, FileFullMessageNamesTheFile) {
  EXPECT_EQ(file_full_message("/home/ann/family/individ.dat"),
            "individ.dat is full: 32767 records is the most a file can hold");
  EXPECT_EQ(file_full_message("place.dat"),
            "place.dat is full: 32767 records is the most a file can hold");
}

TEST_F(Numbering, DeleteIndividualBlanksEverythingAndReleasesNotes) {
  fill(ind, 2, person("JONES^Mary"));
  IND r = person("SMITH^John");
  // Text, date, number and marriage fields all get values, so a delete that only changed the name
  // would fail the comparison below.
  r.OCCUP = "Farmer";
  r.FLAG2 = "Y";
  r.BIRTHDATE = "05 MAR 1890";
  r.BIRTHDAY = 305;
  r.BIRTHPLACE = 4;
  r.BURPLACE = 2;
  r.SEALTEMP = "SLC";
  r.PAR_MRIN = 3;
  r.MRIN = {1, 2};
  int rin = ind.add(r);
  ASSERT_EQ(rin, 3);
  int other_notes = create_notes_chain(his, ind, 1);
  int notes = create_notes_chain(his, ind, rin);
  ASSERT_EQ(notes, 11);

  ASSERT_TRUE(delete_individual_record(ind, his, rin));
  IND expected;
  expected.NAME = "@^@";
  EXPECT_TRUE(ind.at(rin) == expected);
  EXPECT_TRUE(is_deleted(ind.at(rin)));
  EXPECT_EQ(ind.count(), 3);
  for (int n = notes; n < notes + kNotesLines; ++n) EXPECT_TRUE(his.at(n) == HIS()) << n;
  // Released lines stay in the file; another individual's notes are untouched.
  EXPECT_EQ(his.count(), 20);
  EXPECT_EQ(his.at(other_notes).INDIV, 1);
  EXPECT_EQ(his.at(other_notes).NEXTPTR, other_notes + 1);

  EXPECT_FALSE(delete_individual_record(ind, his, 0));
  EXPECT_FALSE(delete_individual_record(ind, his, 4));
  EXPECT_EQ(ind.count(), 3);
}

TEST_F(Numbering, ReleasingADamagedChainStops) {
  // Lines 1 -> 2 -> 3 -> 1 loop; line 4 points past the end; line 6 points backwards to 5,
  // which points at a negative number.
  struct Line {
    int indiv;
    int next;
  };
  const std::vector<Line> lines = {{9, 2}, {9, 3}, {9, 1}, {8, 77}, {7, -4}, {7, 5}, {6, 0}};
  for (const Line& l : lines) {
    HIS h;
    h.INDIV = static_cast<int16_t>(l.indiv);
    h.NEXTPTR = static_cast<int16_t>(l.next);
    h.NOTE = "note";
    ASSERT_NE(his.add(h), 0);
  }
  // Starts inside the loop: 2, 3, 1, and then 2 again, where the release has to end.
  release_notes_chain(his, 2);
  for (int n : {1, 2, 3}) EXPECT_TRUE(his.at(n) == HIS()) << n;
  release_notes_chain(his, 4);
  EXPECT_TRUE(his.at(4) == HIS());
  release_notes_chain(his, 6);
  for (int n : {5, 6}) EXPECT_TRUE(his.at(n) == HIS()) << n;
  // An individual without notes has 0 in HISTORY, so releasing from 0 must do nothing.
  release_notes_chain(his, 0);
  release_notes_chain(his, -1);
  EXPECT_EQ(his.at(7).INDIV, 6);
  EXPECT_EQ(his.count(), 7);
}

TEST_F(Numbering, NewMarriage) {
  EXPECT_EQ(new_marriage(mar), 1);
  EXPECT_EQ(new_marriage(mar), 2);
  EXPECT_TRUE(mar.at(2) == MAR());
  EXPECT_TRUE(mar.at(2).MARDATE.blank());
  fill(mar, kMaxRecords - 2, MAR());
  EXPECT_EQ(new_marriage(mar), 0);
  EXPECT_EQ(mar.count(), kMaxRecords);
}

TEST_F(Numbering, NewPlaceAddsWithoutAFreedRecord) {
  // A blank name sorts before the freed marker, a name with a leading blank after it; neither
  // is a freed record.
  fill(pla, 1, place(""));
  fill(pla, 1, place(" Provo"));
  // In key order this is the first name at or after the freed marker, so only a comparison of the
  // whole name tells that it is not free.
  fill(pla, 1, place("\x01\x01Z"));
  fill(pla, 1, place("!Camp"));
  EXPECT_EQ(new_place(pla, "Provo, Utah"), 5);
  EXPECT_EQ(pla.at(5).NAME, "Provo, Utah");
  EXPECT_EQ(pla.count(), 5);
}

TEST_F(Numbering, NewPlaceReusesTheFirstFreedRecord) {
  fill(pla, 1, place("Boston"));
  fill(pla, 1, place(""));
  fill(pla, 1, place("\x01\x01"));
  fill(pla, 1, place("Aachen"));
  fill(pla, 1, place("\x01\x01"));
  // Records 3 and 5 have equal keys, and equal keys stand in record order, so 3 is taken first.
  EXPECT_EQ(new_place(pla, "Provo"), 3);
  EXPECT_EQ(pla.at(3).NAME, "Provo");
  EXPECT_EQ(new_place(pla, "Ogden"), 5);
  EXPECT_EQ(new_place(pla, "Logan"), 6);
  EXPECT_EQ(pla.count(), 6);
  // The reused records are found by their new names.
  EXPECT_EQ(pla.key_find(PLACE_KEY, place("ogden")), 5);
}

TEST_F(Numbering, NewPlaceDoesNotTakeARemovedRecord) {
  fill(pla, 2, place("\x01\x01"));
  // A removed record leaves the place key, unlike a freed one, which stays there under its marker
  // name. Its number still counts, so the last call gives 3.
  ASSERT_TRUE(pla.remove(1));
  EXPECT_EQ(new_place(pla, "Provo"), 2);
  EXPECT_EQ(new_place(pla, "Ogden"), 3);
}

TEST_F(Numbering, FullPlaceFile) {
  fill(pla, kMaxRecords, place("Provo"));
  EXPECT_EQ(new_place(pla, "Ogden"), 0);
  EXPECT_EQ(pla.count(), kMaxRecords);
  // The refused name must not be left in the key either.
  EXPECT_EQ(pla.key_find(PLACE_KEY, place("Ogden")), 0);
  PLA freed = place("\x01\x01");
  ASSERT_TRUE(pla.put(40, freed));
  EXPECT_EQ(new_place(pla, "Ogden"), 40);
}

// Individuals 1-3 and marriages 1-2 refer to places 1-3 in every place field.
class PlaceRefs : public Numbering {
 protected:
  // Place 1 appears at least once in each of the five place fields, so a field that a removal or
  // merge forgets shows up. PAR_MRIN, HISTORY, HUSBAND and CHILD also hold a 1 that must stay.
  void SetUp() override {
    Numbering::SetUp();
    fill(pla, 1, place("Provo"));
    fill(pla, 1, place("Ogden"));
    fill(pla, 1, place("Logan"));
    IND a = person("A^a");
    a.BIRTHPLACE = 1;
    a.CHRPLACE = 2;
    a.DEATHPLACE = 3;
    a.BURPLACE = 1;
    IND b = person("B^b");
    b.BIRTHPLACE = 2;
    b.CHRPLACE = 1;
    b.DEATHPLACE = 1;
    b.BURPLACE = 2;
    b.PAR_MRIN = 1;  // not a place: must not change
    b.HISTORY = 1;
    IND c = person("C^c");
    c.BIRTHPLACE = 3;
    ind.add(a);
    ind.add(b);
    ind.add(c);
    MAR m1;
    m1.MARPLACE = 1;
    m1.HUSBAND = 1;
    m1.CHILD[0] = 1;
    MAR m2;
    m2.MARPLACE = 2;
    mar.add(m1);
    mar.add(m2);
  }
  // BIRTHPLACE, CHRPLACE, DEATHPLACE, BURPLACE of individuals 1-3, then MARPLACE of 1-2.
  std::vector<int> refs() {
    std::vector<int> r;
    for (int n = 1; n <= 3; ++n) {
      IND i = ind.at(n);
      r.insert(r.end(), {i.BIRTHPLACE, i.CHRPLACE, i.DEATHPLACE, i.BURPLACE});
    }
    for (int n = 1; n <= 2; ++n) r.push_back(mar.at(n).MARPLACE);
    return r;
  }
};

TEST_F(PlaceRefs, RemoveClearsEveryReference) {
  ASSERT_TRUE(remove_place(pla, ind, mar, 1));
  EXPECT_FALSE(pla.live(1));
  // Each 1 has become 0 and the rest is as before: individual 1 went from 1, 2, 3, 1 to 0, 2, 3,
  // 0.
  EXPECT_EQ(refs(), (std::vector<int>{0, 2, 3, 0, 2, 0, 0, 2, 3, 0, 0, 0, 0, 2}));
  EXPECT_EQ(ind.at(2).PAR_MRIN, 1);
  EXPECT_EQ(ind.at(2).HISTORY, 1);
  EXPECT_EQ(mar.at(1).HUSBAND, 1);
  EXPECT_EQ(mar.at(1).CHILD[0], 1);
  EXPECT_TRUE(pla.live(2));
  EXPECT_FALSE(remove_place(pla, ind, mar, 0));
}

TEST_F(PlaceRefs, MergeFreesAndRedirects) {
  ASSERT_TRUE(merge_place(pla, ind, mar, 1, 3));
  EXPECT_TRUE(is_freed_place(pla.at(1)));
  EXPECT_EQ(pla.at(3).NAME, "Logan");
  // Each 1 has become 3, so individual 1 now has place 3 in three fields.
  EXPECT_EQ(refs(), (std::vector<int>{3, 2, 3, 3, 2, 3, 3, 2, 3, 0, 0, 0, 3, 2}));
  EXPECT_EQ(ind.at(2).PAR_MRIN, 1);
  // The freed record is the next new place.
  EXPECT_EQ(new_place(pla, "Manti"), 1);
}

TEST_F(PlaceRefs, MergeRefusesItselfAndMissingPlaces) {
  std::vector<int> before = refs();
  EXPECT_FALSE(merge_place(pla, ind, mar, 2, 2));
  // There are only three places, so 9 is missing. The refusal has to come before any reference is
  // redirected, or refs() would differ.
  EXPECT_FALSE(merge_place(pla, ind, mar, 2, 9));
  EXPECT_FALSE(merge_place(pla, ind, mar, 9, 2));
  EXPECT_FALSE(merge_place(pla, ind, mar, 0, 2));
  EXPECT_EQ(refs(), before);
  EXPECT_EQ(pla.at(2).NAME, "Ogden");
}

TEST_F(Numbering, NotesChainNumbers) {
  fill(ind, 2, person("SMITH^John"));
  HIS old;
  old.INDIV = 1;
  fill(his, 5, old);
  int first = create_notes_chain(his, ind, 2);
  EXPECT_EQ(first, 6);
  EXPECT_EQ(ind.at(2).HISTORY, 6);
  EXPECT_EQ(his.count(), 15);
  for (int n = 6; n <= 15; ++n) {
    HIS line = his.at(n);
    EXPECT_EQ(line.INDIV, 2) << n;
    EXPECT_EQ(line.NEXTPTR, n < 15 ? n + 1 : 0) << n;
    EXPECT_TRUE(line.NOTE.blank()) << n;
  }
  // Other fields of the individual are kept.
  EXPECT_EQ(ind.at(2).NAME, "SMITH^John");
  // A second call finds the existing chain.
  EXPECT_EQ(create_notes_chain(his, ind, 2), 6);
  EXPECT_EQ(his.count(), 15);
  // Only two individuals exist, so there is no record 3 to own a chain and no lines are added.
  EXPECT_EQ(create_notes_chain(his, ind, 3), 0);
  EXPECT_EQ(his.count(), 15);
}

TEST_F(Numbering, NotesChainNeedsRoomForTen) {
  fill(ind, 2, person("SMITH^John"));
  // Room for exactly ten.
  fill(his, kMaxRecords - kNotesLines, HIS());
  // 32767 - 10 + 1 = 32758, the first of the last ten lines.
  EXPECT_EQ(create_notes_chain(his, ind, 1), kMaxRecords - kNotesLines + 1);
  EXPECT_EQ(his.count(), kMaxRecords);
  EXPECT_EQ(his.at(kMaxRecords).NEXTPTR, 0);
  EXPECT_EQ(his.at(kMaxRecords - 1).NEXTPTR, kMaxRecords);
  // Room for nine: nothing is written.
  Table<HIS> small = make_his_table("history.dat");
  small.start_new();
  fill(small, kMaxRecords - kNotesLines + 1, HIS());
  // Individual 2 has no chain yet, so the 0 comes from the lack of room: 32758 lines are in use
  // and nine are left.
  EXPECT_EQ(create_notes_chain(small, ind, 2), 0);
  EXPECT_EQ(small.count(), kMaxRecords - kNotesLines + 1);
  // HISTORY must stay 0 too, or the individual would point at a chain that was never written.
  EXPECT_EQ(ind.at(2).HISTORY, 0);
}

}  // namespace
}  // namespace kledg
