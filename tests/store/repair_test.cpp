// The repair mends what loses nothing typed, says what it changed, and leaves the rest for the
// checker to report.

#include "store/repair.h"

#include <gtest/gtest.h>

#include <functional>

#include "store/check.h"
#include "store/numbering.h"
#include "store/text.h"
#include "support/fixture.h"

namespace kledg {
namespace {

// John and Mary with two children, John's father, a place and John's notes.
struct Family {
  // Declared before d because members are built in the order they are declared, and d's
  // initializer takes fs.
  MemFileSystem fs;
  DataSet d{fs, "/d/"};
  // The cases below write record numbers into their expected texts, so the order of creation
  // matters: John is individual 1, Mary 2, Ann 3, Bob 4 and the father 5; John and Mary's marriage
  // is 1 and the father's is 2. A person or marriage added ahead of these would shift the numbers
  // and break those texts.
  int john, mary, kid1, kid2, dad, m, pm, place;
  Family() {
    d.make_new();
    testing::FamilyBuilder b(d);
    // This birth date gives the birthday value 305 that the first mending case expects back: month
    // 3 times 100 plus day 5.
    john = b.person("SMITH", "John", "M", "05 MAR 1890");
    mary = b.person("JONES", "Mary", "F");
    kid1 = b.person("SMITH", "Ann", "F");
    kid2 = b.person("SMITH", "Bob", "M");
    dad = b.person("SMITH", "Old", "M");
    m = b.marry(john, mary, {kid1, kid2});
    // With 0 for the wife her slot stays empty, so the case that plants wife 30 here expects 0
    // again after the repair.
    pm = b.marry(dad, 0, {john});
    place = new_place(d.pla, "Leeds");
    edit_ind(john, [&](IND& i) { i.BIRTHPLACE = static_cast<int16_t>(place); });
    // John's notes take records 1 to 10, linked in that order; the chain cases damage records 3, 4
    // and 10 by number.
    create_notes_chain(d.his, d.ind, john);
  }
  // Changes a copy and puts the whole record back. The records at the other end of a link are not
  // touched, so an edit can leave a link that holds from one side alone, which several cases need.
  void edit_ind(int rin, const std::function<void(IND&)>& f) {
    IND i = d.ind.at(rin);
    f(i);
    d.ind.put(rin, i);
  }
  void edit_mar(int mrin, const std::function<void(MAR&)>& f) {
    MAR x = d.mar.at(mrin);
    f(x);
    d.mar.put(mrin, x);
  }
};

// Matches a piece of a line, so a case still passes when the repair prints further lines beside
// the expected one.
bool mentions(const std::vector<std::string>& lines, const std::string& piece) {
  for (const std::string& l : lines) {
    if (l.find(piece) != std::string::npos) return true;
  }
  return false;
}

TEST(RepairTest, SoundDataSetIsLeftAlone) {
  Family f;
  // Building the family has changed the files; without this commit the dirty checks below could
  // not tell those changes from ones made by the repair.
  ASSERT_TRUE(f.d.commit().ok());
  EXPECT_EQ(repair_data_set(f.d), std::vector<std::string>());
  EXPECT_FALSE(f.d.ind.file().dirty());
  EXPECT_FALSE(f.d.mar.file().dirty());
}

// Each damage the repair can mend: the change it prints, and what the records hold after.
TEST(RepairTest, MendableDamageIsMendedAndPrinted) {
  struct Case {
    const char* change;  // a piece of the line printed
    std::function<void(Family&)> damage;
    // Runs on the same family after the repair, to look at the field that was damaged.
    std::function<void(Family&)> expect;
  } cases[] = {
      {"individual 1: birthday value 0 recomputed as 305",
       [](Family& f) { f.edit_ind(f.john, [](IND& i) { i.BIRTHDAY = 0; }); },
       [](Family& f) { EXPECT_EQ(f.d.ind.at(f.john).BIRTHDAY, 305); }},
      {"marriage 1: anniversary value 101 recomputed as 0",
       [](Family& f) { f.edit_mar(f.m, [](MAR& x) { x.ANNIV = 101; }); },
       [](Family& f) { EXPECT_EQ(f.d.mar.at(f.m).ANNIV, 0); }},
      {"individual 1: closed the gaps in its marriage slots",
       [](Family& f) {
         // Moves marriage 1 from the first slot to the fourth, leaving three empty slots ahead of
         // it.
         f.edit_ind(f.john, [](IND& i) {
           i.MRIN[3] = i.MRIN[0];
           i.MRIN[0] = 0;
         });
       },
       [](Family& f) { EXPECT_EQ(f.d.ind.at(f.john).MRIN[0], f.m); }},
      {"marriage 1: closed the gaps in its child list",
       [](Family& f) {
         // The first six slots go from 3, 4, 0, 0, 0, 0 to 0, 4, 0, 0, 0, 3; closed up, the list
         // reads 4, 3.
         f.edit_mar(f.m, [&](MAR& x) {
           x.CHILD[0] = 0;
           x.CHILD[5] = static_cast<int16_t>(f.kid1);
         });
       },
       [](Family& f) {
         // The order of the children is kept: Bob was first once Ann's slot was emptied.
         EXPECT_EQ(f.d.mar.at(f.m).CHILD[0], f.kid2);
         EXPECT_EQ(f.d.mar.at(f.m).CHILD[1], f.kid1);
         EXPECT_EQ(f.d.mar.at(f.m).CHILD[2], 0);
       }},
      {"individual 2: dropped marriage 9 from slot 2",
       [](Family& f) { f.edit_ind(f.mary, [](IND& i) { i.MRIN[1] = 9; }); },
       [](Family& f) { EXPECT_EQ(f.d.ind.at(f.mary).MRIN[1], 0); }},
      {"individual 3: dropped birth place 7",
       [](Family& f) { f.edit_ind(f.kid1, [](IND& i) { i.BIRTHPLACE = 7; }); },
       [](Family& f) { EXPECT_EQ(f.d.ind.at(f.kid1).BIRTHPLACE, 0); }},
      {"individual 1: dropped birth place 1", [](Family& f) { f.d.pla.remove(f.place); },
       [](Family& f) { EXPECT_EQ(f.d.ind.at(f.john).BIRTHPLACE, 0); }},
      {"marriage 1: dropped child individual 40",
       [](Family& f) { f.edit_mar(f.m, [](MAR& x) { x.CHILD[2] = 40; }); },
       [](Family& f) { EXPECT_EQ(f.d.mar.at(f.m).CHILD[2], 0); }},
      {"marriage 2: dropped wife individual 30",
       [](Family& f) { f.edit_mar(f.pm, [](MAR& x) { x.WIFE = 30; }); },
       [](Family& f) { EXPECT_EQ(f.d.mar.at(f.pm).WIFE, 0); }},
      {"individual 3: dropped parents' marriage 12",
       [](Family& f) {
         // Ann is taken off the child list first, with Bob moved up so that no gap is left. If
         // marriage 1 still listed her, the repair would have grounds to set it as her parents'
         // marriage, and the field would not end at 0.
         f.edit_mar(f.m, [&](MAR& x) {
           x.CHILD[0] = static_cast<int16_t>(f.kid2);
           x.CHILD[1] = 0;
         });
         f.edit_ind(f.kid1, [](IND& i) { i.PAR_MRIN = 12; });
       },
       [](Family& f) { EXPECT_EQ(f.d.ind.at(f.kid1).PAR_MRIN, 0); }},
      {"individual 2: added marriage 1, which names it as a spouse",
       [](Family& f) { f.edit_ind(f.mary, [](IND& i) { i.MRIN[0] = 0; }); },
       [](Family& f) { EXPECT_EQ(f.d.ind.at(f.mary).MRIN[0], f.m); }},
      {"individual 4: set parents' marriage 1, which lists it as a child",
       [](Family& f) { f.edit_ind(f.kid2, [](IND& i) { i.PAR_MRIN = 0; }); },
       [](Family& f) { EXPECT_EQ(f.d.ind.at(f.kid2).PAR_MRIN, f.m); }},
      {"marriage 1: added child individual 4, which names it as its parents",
       [](Family& f) { f.edit_mar(f.m, [](MAR& x) { x.CHILD[1] = 0; }); },
       [](Family& f) { EXPECT_EQ(f.d.mar.at(f.m).CHILD[1], f.kid2); }},
      {"individual 1: dropped notes record 30000, which is off the file",
       [](Family& f) { f.edit_ind(f.john, [](IND& i) { i.HISTORY = 30000; }); },
       [](Family& f) { EXPECT_EQ(f.d.ind.at(f.john).HISTORY, 0); }},
      {"individual 1: dropped notes record -2, which is off the file",
       [](Family& f) { f.edit_ind(f.john, [](IND& i) { i.HISTORY = -2; }); },
       [](Family& f) { EXPECT_EQ(f.d.ind.at(f.john).HISTORY, 0); }},
      {"individual 1: ended the notes chain at record 4, whose next line 32767 is off the file",
       [](Family& f) {
         // Cutting the chain at record 4 leaves records 5 to 10 out of John's notes, and the check
         // after the repair must still find nothing to report.
         HIS h = f.d.his.at(4);
         h.NEXTPTR = 32767;
         f.d.his.put(4, h);
       },
       [](Family& f) { EXPECT_EQ(f.d.his.at(4).NEXTPTR, 0); }},
      {"individual 1: ended the notes chain at record 10, whose next line 1 is already in the "
       "chain",
       [](Family& f) {
         HIS h = f.d.his.at(10);
         h.NEXTPTR = 1;  // the chain's tenth line leads back to its first
         f.d.his.put(10, h);
       },
       [](Family& f) { EXPECT_EQ(f.d.his.at(10).NEXTPTR, 0); }},
      {"individual 1: ended the notes chain at record 3, whose next line 2 is already in the "
       "chain",
       [](Family& f) {
         // A loop that misses the chain's start: the walk goes 1, 2, 3, 2, so comparing each next
         // line with the first record alone would not catch it.
         HIS h = f.d.his.at(3);
         h.NEXTPTR = 2;
         f.d.his.put(3, h);
       },
       [](Family& f) { EXPECT_EQ(f.d.his.at(3).NEXTPTR, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // A new family for each case, so damage and repairs do not carry over to the next one.
    Family f;
    c.damage(f);
    // Guards the case itself: if the checker saw nothing wrong, the clean check after the repair
    // would prove nothing.
    ASSERT_FALSE(check_data_set(f.d).empty()) << "the damage is not damage";
    std::vector<std::string> changes = repair_data_set(f.d);
    EXPECT_TRUE(mentions(changes, c.change)) << ::testing::PrintToString(changes);
    c.expect(f);
    // The whole data set is checked again, so a repair that mends one field but upsets another
    // record fails here.
    EXPECT_EQ(check_data_set(f.d), std::vector<std::string>());
    // Nothing is left to mend the second time.
    EXPECT_EQ(repair_data_set(f.d), std::vector<std::string>());
  }
}

// Damage whose mending would lose something typed, or needs a choice, is left as it is.
TEST(RepairTest, DamageNeedingAJudgementIsLeftAndStillReported) {
  struct Case {
    const char* problem;  // a piece of the checker's line that stays
    std::function<void(Family&)> damage;
  } cases[] = {
      {"deleted but fields are left",
       [](Family& f) {
         // The leftover goes into a newly added individual, beyond the five compared below; the
         // checker's line is what shows that it stayed.
         IND i;
         i.NAME = kDeletedName;
         i.OCCUP = "left over";
         f.d.ind.put(new_individual(f.d.ind), i);
       }},
      {"notes chain runs past ten lines at record 10",
       [](Family& f) {
         // An eleventh line is linked after the tenth. It carries John's number, so its owner
         // agrees and the chain's length is what is wrong.
         HIS extra;
         extra.INDIV = static_cast<int16_t>(f.john);
         HIS h = f.d.his.at(10);
         h.NEXTPTR = static_cast<int16_t>(f.d.his.add(extra));
         f.d.his.put(10, h);
       }},
      {"is shared with individual 1",
       [](Family& f) { f.edit_ind(f.mary, [](IND& i) { i.HISTORY = 1; }); }},
      // Two marriages list Bob: which one holds his parents is for a person to say.
      {"child individual 4 has parents' marriage 1",
       [](Family& f) {
         // Bob's own record still names marriage 1, so the father's marriage now lists a child who
         // points elsewhere.
         f.edit_mar(f.pm, [&](MAR& x) { x.CHILD[1] = static_cast<int16_t>(f.kid2); });
       }},
      {"marriage 1 does not name it as husband or wife",
       [](Family& f) { f.edit_ind(f.kid1, [](IND& i) { i.MRIN[0] = 1; }); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    Family f;
    c.damage(f);
    // One element more than the records compared, so that the index is the record number; element
    // 0 is unused.
    IND ind_before[6];
    MAR mar_before[3];
    // Taken after the damage, so the comparison below asks that the damaged records stay exactly
    // as they were, not that they are sound.
    for (int n = 1; n <= 5; ++n) ind_before[n] = f.d.ind.at(n);
    for (int n = 1; n <= 2; ++n) mar_before[n] = f.d.mar.at(n);
    HIS his_before = f.d.his.at(4);
    // An empty list means the repair claims no change; the comparisons after it make sure that it
    // made none silently in these records.
    EXPECT_EQ(repair_data_set(f.d), std::vector<std::string>());
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(f.d.ind.at(n), ind_before[n]) << "individual " << n;
    for (int n = 1; n <= 2; ++n) EXPECT_EQ(f.d.mar.at(n), mar_before[n]) << "marriage " << n;
    EXPECT_EQ(f.d.his.at(4), his_before);
    EXPECT_TRUE(mentions(check_data_set(f.d), c.problem))
        << ::testing::PrintToString(check_data_set(f.d));
  }
}

}  // namespace
}  // namespace kledg
