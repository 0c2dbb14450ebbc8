// The data-set checker finds each kind of broken link, and nothing in a sound data set.

#include "store/check.h"

#include <gtest/gtest.h>

#include <functional>

#include "store/numbering.h"
#include "store/text.h"
#include "support/fixture.h"

namespace kledg {
namespace {

// A sound family: John and Mary with two children, John's parents, places, notes.
struct Family {
  MemFileSystem fs;
  DataSet d{fs, "/d/"};
  // Individuals get numbers in the order they are made: John 1, Mary 2, Ann (kid1) 3, Bob (kid2)
  // 4, Old 5. The marriages are 1 (m) and 2 (pm), and Leeds is place 1. The messages expected
  // below spell these numbers out, so adding or moving a person or marriage in the constructor
  // changes them.
  int john, mary, kid1, kid2, dad, m, pm, place;
  Family() {
    d.make_new();
    testing::FamilyBuilder b(d);
    john = b.person("SMITH", "John", "M", "05 MAR 1890");
    mary = b.person("JONES", "Mary", "F");
    kid1 = b.person("SMITH", "Ann", "F");
    kid2 = b.person("SMITH", "Bob", "M");
    dad = b.person("SMITH", "Old", "M");
    m = b.marry(john, mary, {kid1, kid2});
    pm = b.marry(dad, 0, {john});
    place = new_place(d.pla, "Leeds");
    // Read only after both marriages are made: the whole record is written back, so a copy taken
    // earlier would wipe out John's marriage links.
    IND j = d.ind.at(john);
    j.BIRTHPLACE = static_cast<int16_t>(place);
    d.ind.put(john, j);
    // Comes after the put above, since writing an older copy of John back would lose the link to
    // his notes.
    create_notes_chain(d.his, d.ind, john);
  }
  // Changes one record and nothing that refers to it, which is how a case breaks one side of a
  // link while the other side still stands.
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

TEST(CheckTest, SoundDataSetHasNoProblems) {
  Family f;
  EXPECT_EQ(check_data_set(f.d), std::vector<std::string>());
  // Deleting an individual the proper way keeps it sound too (after unlinking).
  f.edit_mar(f.m, [&](MAR& x) { x.CHILD[1] = 0; });
  // Bob was in the last used child slot, so emptying it left no gap in the list, and the marriage
  // no longer names the record deleted here.
  delete_individual_record(f.d.ind, f.d.his, f.kid2);
  EXPECT_EQ(check_data_set(f.d), std::vector<std::string>());
}

TEST(CheckTest, EachBrokenLinkIsReported) {
  struct Case {
    // One fault can be seen from two sides: giving Bob parents' marriage 2 is reported for him, as
    // that marriage lists only John, and again for marriage 1, which still lists Bob.
    std::vector<const char*> expected;  // a piece of each line reported, in order
    std::function<void(Family&)> damage;
  } cases[] = {
      {{"individual 1: marriage slots have a gap before slot 3"},
       [](Family& f) { f.edit_ind(f.john, [](IND& i) { i.MRIN[2] = 1; }); }},
      {{"names marriage 9, which does not exist"},
       [](Family& f) { f.edit_ind(f.mary, [](IND& i) { i.MRIN[1] = 9; }); }},
      {{"marriage 1 does not name it as husband or wife"},
       [](Family& f) { f.edit_ind(f.kid1, [](IND& i) { i.MRIN[0] = 1; }); }},
      {{"names empty marriage 2"},
       [](Family& f) {
         // Marriage 2 has no wife, so clearing the husband and, from both sides, the child John
         // empties it. Only Old's own slot still names it, which leaves a single finding.
         f.edit_mar(f.pm, [](MAR& x) { x.HUSBAND = 0; });
         f.edit_ind(f.john, [](IND& i) { i.PAR_MRIN = 0; });
         f.edit_mar(f.pm, [](MAR& x) { x.CHILD[0] = 0; });
       }},
      {{"marriage 1: wife individual 2 does not hold it"},
       [](Family& f) { f.edit_ind(f.mary, [](IND& i) { i.MRIN[0] = 0; }); }},
      {{"marriage 1: child list has a gap before child 3"},
       [](Family& f) {
         // Bob moves from index 1 to index 2 and stays listed, so the hole is the only fault. The
         // message counts from 1, hence "child 3".
         f.edit_mar(f.m, [&](MAR& x) {
           x.CHILD[1] = 0;
           x.CHILD[2] = static_cast<int16_t>(f.kid2);
         });
       }},
      {{"individual 4: parents' marriage 2 does not list it as a child",
        "child individual 4 has parents' marriage 2"},
       [](Family& f) { f.edit_ind(f.kid2, [](IND& i) { i.PAR_MRIN = 2; }); }},
      {{"individual 3: parents' marriage 1 does not list it"},
       [](Family& f) {
         // Bob takes Ann's slot and his old one is emptied, so the list has no gap or duplicate
         // and only Ann's link to her parents is left unmatched.
         f.edit_mar(f.m, [&](MAR& x) {
           x.CHILD[0] = static_cast<int16_t>(f.kid2);
           x.CHILD[1] = 0;
         });
       }},
      {{"birth place names place 7, which does not exist"},
       [](Family& f) { f.edit_ind(f.kid1, [](IND& i) { i.BIRTHPLACE = 7; }); }},
      {{"birth place names freed place 1"},
       [](Family& f) {
         // The record stays in the file and only its name changes, so John's birth place still
         // finds it. The checker words this differently from a place taken out with remove(),
         // which the last test covers.
         PLA p;
         p.NAME = std::string("\x01\x01");
         f.d.pla.put(f.place, p);
       }},
      {{"notes record 3 belongs to individual 0"},
       [](Family& f) {
         // Only the owner is changed; the link to the next record is kept, so the chain still has
         // its full length.
         HIS h = f.d.his.at(3);
         h.INDIV = 0;
         f.d.his.put(3, h);
       }},
      {{"notes chain ends after 4 lines"},
       [](Family& f) {
         // John's chain starts at record 1, so ending it at record 4 leaves the four lines that
         // the message counts.
         HIS h = f.d.his.at(4);
         h.NEXTPTR = 0;
         f.d.his.put(4, h);
       }},
      {{"is shared with individual 1"},
       [](Family& f) { f.edit_ind(f.mary, [](IND& i) { i.HISTORY = 1; }); }},
      {{"deleted but fields are left"},
       [](Family& f) {
         // A name of "@^@" marks a deleted individual, and the occupation is the field left over.
         // It is written over a newly made individual that nobody links to, so no broken link is
         // reported as well.
         IND i;
         i.NAME = "@^@";
         i.OCCUP = "left over";
         int rin = new_individual(f.d.ind);
         f.d.ind.put(rin, i);
       }},
      {{"birthday value 0 does not match its birth date"},
       [](Family& f) { f.edit_ind(f.john, [](IND& i) { i.BIRTHDAY = 0; }); }},
      {{"anniversary value 101 does not match its date"},
       [](Family& f) { f.edit_mar(f.m, [](MAR& x) { x.ANNIV = 101; }); }},
  };
  for (const Case& c : cases) {
    // Each case damages a family of its own, so faults do not add up from one case to the next.
    Family f;
    c.damage(f);
    std::vector<std::string> problems = check_data_set(f.d);
    // The count must match exactly, so an extra finding fails the case too. It has to be an ASSERT
    // because the loop below uses the same index for both lists.
    ASSERT_EQ(problems.size(), c.expected.size())
        << "expected only \"" << c.expected[0] << "\", got:\n"
        << ::testing::PrintToString(problems);
    for (size_t k = 0; k < problems.size(); ++k) {
      EXPECT_NE(problems[k].find(c.expected[k]), std::string::npos) << problems[k];
    }
  }
}

}  // namespace
}  // namespace kledg

namespace kledg {
namespace {

TEST(CheckTest, ReferenceToARemovedPlaceIsReported) {
  MemFileSystem fs;
  DataSet d(fs, "/d/");
  d.make_new();
  testing::FamilyBuilder b(d);
  int rin = b.person("SMITH", "John", "M");
  int place = new_place(d.pla, "Leeds");
  new_place(d.pla, "York");  // keeps the removed record inside the file
  IND i = d.ind.at(rin);
  i.DEATHPLACE = static_cast<int16_t>(place);
  d.ind.put(rin, i);
  // John's death place still holds 1 after this, and the checker must tell a removed record from a
  // number beyond the end of the file.
  d.pla.remove(place);
  EXPECT_EQ(check_data_set(d),
            std::vector<std::string>{"individual 1: death place names removed place 1"});
}

}  // namespace
}  // namespace kledg
