// Keys through the tables: order, ordinals, passes from a key value, equal keys, case folding,
// and where the markers of deleted individuals and freed places sort.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/key_index.h"
#include "store/records.h"
#include "store/tables.h"

namespace kledg {
namespace {

IND person(const char* name, int birthday = 0) {
  IND r;
  r.NAME = name;
  r.BIRTHDAY = static_cast<int16_t>(birthday);
  return r;
}

PLA place(const char* name) {
  PLA p;
  p.NAME = name;
  return p;
}

// The record numbers of a key, in key order.
template <class T>
std::vector<int> key_order(const Table<T>& t, int key) {
  std::vector<int> order;
  for (int ord = 1; ord <= t.key_size(key); ++ord) order.push_back(t.key_record(key, ord));
  return order;
}

// The records a pass reads from the first entry >= value to the end of the key.
template <class T>
std::vector<int> pass_from(const Table<T>& t, int key, const T& probe) {
  std::vector<int> order;
  for (int ord = t.key_lower_bound(key, probe); ord <= t.key_size(key); ++ord) {
    order.push_back(t.key_record(key, ord));
  }
  return order;
}

class NameKey : public ::testing::Test {
 protected:
  void SetUp() override {
    ind.start_new();
    for (const char* name : {"SMITH^John", "adams^Zed", "Brown^Ann", "SMITH^Alice", "@^@", "?^",
                             "smith^john", "^Mary", "SMITHSON^Al", "@^@"}) {
      ASSERT_NE(ind.add(person(name)), 0);
    }
  }
  Table<IND> ind = make_ind_table("individ.dat");
};

TEST_F(NameKey, OrderAndOrdinals) {
  // Letters fold to upper case; the caret ends the surname and sorts first, so "^Mary" (no
  // surname) comes first and SMITH^ before SMITHSON^; "?^" (blank name) and "@^@" (deleted)
  // come before every letter; equal keys come in record-number order.
  const std::vector<int> expected = {8, 6, 5, 10, 2, 3, 4, 1, 7, 9};
  EXPECT_EQ(key_order(ind, NAME_KEY), expected);
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(ind.key_ordinal(NAME_KEY, expected[i]), static_cast<int>(i) + 1) << expected[i];
  }
  EXPECT_EQ(ind.key_record(NAME_KEY, 0), 0);
  EXPECT_EQ(ind.key_record(NAME_KEY, 11), 0);
  EXPECT_EQ(ind.key_ordinal(NAME_KEY, 11), 0);
}

TEST_F(NameKey, PassesFromAKeyValue) {
  EXPECT_EQ(pass_from(ind, NAME_KEY, person("smi")), (std::vector<int>{4, 1, 7, 9}));
  EXPECT_EQ(pass_from(ind, NAME_KEY, person("SMITH^")), (std::vector<int>{4, 1, 7, 9}));
  EXPECT_EQ(pass_from(ind, NAME_KEY, person("Smith^J")), (std::vector<int>{1, 7, 9}));
  EXPECT_EQ(pass_from(ind, NAME_KEY, person("@^@")), (std::vector<int>{5, 10, 2, 3, 4, 1, 7, 9}));
  EXPECT_EQ(pass_from(ind, NAME_KEY, person("")), key_order(ind, NAME_KEY));
  // Past the last surname there is nothing.
  EXPECT_TRUE(pass_from(ind, NAME_KEY, person("zz")).empty());
  EXPECT_TRUE(pass_from(ind, NAME_KEY, person("~")).empty());
  EXPECT_EQ(ind.key_lower_bound(NAME_KEY, person("~")), ind.key_size(NAME_KEY) + 1);
}

TEST_F(NameKey, ExactFindIgnoresCaseAndTrailingBlanks) {
  EXPECT_EQ(ind.key_find(NAME_KEY, person("smith^JOHN   ")), 1);
  EXPECT_FALSE(ind.error());
  EXPECT_EQ(ind.key_find(NAME_KEY, person("@^@")), 5);
  EXPECT_EQ(ind.key_find(NAME_KEY, person("ADAMS^ZED")), 2);
  // A prefix is not an exact match.
  EXPECT_EQ(ind.key_find(NAME_KEY, person("SMITH")), 0);
  EXPECT_TRUE(ind.error());
  EXPECT_EQ(ind.key_find(NAME_KEY, person(" SMITH^John")), 0);
}

TEST_F(NameKey, FollowsPuts) {
  ASSERT_TRUE(ind.put(1, person("AARON^Kim")));
  ASSERT_TRUE(ind.put(3, person("Smith^John")));
  ASSERT_TRUE(ind.put(5, person("SMITH^Bob")));
  EXPECT_EQ(key_order(ind, NAME_KEY), (std::vector<int>{8, 6, 10, 1, 2, 4, 5, 3, 7, 9}));
  EXPECT_EQ(ind.key_find(NAME_KEY, person("@^@")), 10);
  EXPECT_EQ(ind.key_find(NAME_KEY, person("Brown^Ann")), 0);
}

TEST(BirthdayKey, NumericOrderWithEqualValuesByRecord) {
  Table<IND> ind = make_ind_table("individ.dat");
  ind.start_new();
  for (int day : {305, 0, 1231, 101, 305, -1, 32767, 255, 256, 0}) {
    ASSERT_NE(ind.add(person("X^x", day)), 0);
  }
  EXPECT_EQ(key_order(ind, BDAY_KEY), (std::vector<int>{6, 2, 10, 4, 8, 9, 1, 5, 3, 7}));
  EXPECT_EQ(ind.key_lower_bound_value(BDAY_KEY, number_key(300)), 7);
  EXPECT_EQ(pass_from(ind, BDAY_KEY, person("", 1)), (std::vector<int>{4, 8, 9, 1, 5, 3, 7}));
  EXPECT_EQ(ind.key_find(BDAY_KEY, person("", 305)), 1);
  // The name key is separate.
  EXPECT_EQ(ind.key_size(NAME_KEY), 10);
  ASSERT_TRUE(ind.put(3, person("X^x", 100)));
  EXPECT_EQ(ind.key_ordinal(BDAY_KEY, 3), 4);
}

TEST(PlaceKey, FreedRecordsSortBeforeEveryName) {
  Table<PLA> pla = make_pla_table("place.dat");
  pla.start_new();
  for (const char* name : {"Provo", "\x01\x01", "!Camp", " Lead", "1st Ward", "\x01\x01", "aachen",
                           "", "\x01\x01 b", "\x01"}) {
    ASSERT_NE(pla.add(place(name)), 0);
  }
  // Only a blank name (never stored by the editors) and a lone CHR(1) come before the freed
  // records.
  EXPECT_EQ(key_order(pla, PLACE_KEY), (std::vector<int>{8, 10, 2, 6, 9, 4, 3, 5, 7, 1}));
  PLA marker = place("\x01\x01");
  EXPECT_EQ(pla.key_record(PLACE_KEY, pla.key_lower_bound(PLACE_KEY, marker)), 2);
  EXPECT_EQ(pla.key_find(PLACE_KEY, marker), 2);
  EXPECT_EQ(pla.key_find(PLACE_KEY, place("AACHEN")), 7);
}

TEST(PlaceKey, FollowsRemoveAndPut) {
  Table<PLA> pla = make_pla_table("place.dat");
  pla.start_new();
  for (const char* name : {"Provo", "Ogden", "Logan"}) ASSERT_NE(pla.add(place(name)), 0);
  ASSERT_TRUE(pla.remove(2));
  EXPECT_EQ(pla.key_size(PLACE_KEY), 2);
  EXPECT_EQ(pla.key_ordinal(PLACE_KEY, 2), 0);
  EXPECT_EQ(pla.key_find(PLACE_KEY, place("Ogden")), 0);
  EXPECT_EQ(key_order(pla, PLACE_KEY), (std::vector<int>{3, 1}));
  // A put brings a removed record back.
  ASSERT_TRUE(pla.put(2, place("Manti")));
  EXPECT_EQ(key_order(pla, PLACE_KEY), (std::vector<int>{3, 2, 1}));
}

TEST(OtherKeys, EachOrdersByItsField) {
  Table<MAR> mar = make_mar_table("marriage.dat");
  mar.start_new();
  for (int anniv : {612, 0, 101, 612}) {
    MAR m;
    m.ANNIV = static_cast<int16_t>(anniv);
    m.HUSBAND = static_cast<int16_t>(1000 - anniv);  // not the key
    ASSERT_NE(mar.add(m), 0);
  }
  EXPECT_EQ(key_order(mar, ANN_KEY), (std::vector<int>{2, 3, 1, 4}));

  Table<ADD> add = make_add_table("address.dat");
  add.start_new();
  for (const char* name : {"young, Al", "ADAMS, Bo", "Young, al"}) {
    ADD a;
    a.NAME = name;
    a.ADD1 = "AAA";  // not the key
    ASSERT_NE(add.add(a), 0);
  }
  EXPECT_EQ(key_order(add, ANAMEKEY), (std::vector<int>{2, 1, 3}));

  Table<PRT> prt = make_prt_table("PRINTERS.DAT");
  prt.start_new();
  for (const char* name : {"Epson FX-80", "citizen 120D", "IBM Proprinter"}) {
    PRT p;
    p.NAME = name;
    ASSERT_NE(prt.add(p), 0);
  }
  EXPECT_EQ(key_order(prt, PRINTER_KEY), (std::vector<int>{2, 1, 3}));
  PRT probe;
  probe.NAME = "EPSON fx-80";
  EXPECT_EQ(prt.key_find(PRINTER_KEY, probe), 1);
}

// The value a text key gives for each kind of byte a stored name holds.
TEST(TextKey, FoldsCaseAndAccentsAndPutsTheCaretFirst) {
  const struct {
    std::string text, key;
  } cases[] = {
      {"smith^john", "SMITH\x01JOHN"},
      {"SMITH^   ", "SMITH\x01"},  // trailing blanks do not count
      {"   ", ""},
      {"", ""},
      {"\x90MILE", "EMILE"},                   // É
      {"m\x81ller", "MULLER"},                 // ü
      {"\x8e\x84\x92\x91", "AAAA"},            // Ä ä Æ æ
      {"\xa5\xa4", "NN"},                      // Ñ ñ
      {"a\xb0\xe1\xff~{", "A\xb0\xe1\xff~{"},  // no letter: as they are
      {std::string("x\0y ", 4), std::string("X\0Y", 3)},
      {"o'brien-jones 2", "O'BRIEN-JONES 2"},
  };
  for (const auto& c : cases) EXPECT_EQ(text_key(c.text), c.key) << c.text;
}

}  // namespace
}  // namespace kledg
