// Adding many records at once: the keys come out exactly as single adds leave them (equal
// values in record order, also among the records already there), the file limit holds, and a
// commit writes every record added since the one before.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "store/file_system.h"
#include "store/journal.h"
#include "store/key_index.h"
#include "store/record_file.h"
#include "store/records.h"
#include "store/tables.h"
#include "support/test_util.h"

namespace kledg {
namespace {

// Individuals from a small pool of names and birthdays, so most key values come many times;
// the names differ in case and trailing blanks, which the name key ignores. Some agree in more
// than their first 16 bytes, one is blank, and some hold code page 437 letters (bytes >= 0x80).
std::vector<IND> people(int count, uint32_t seed) {
  const char* names[] = {"SMITH^John",
                         "smith^john",
                         "SMITH^John   ",
                         "ADAMS^Zed",
                         "@^@",
                         "?^",
                         "^Mary",
                         "SMITHSON^Al",
                         "Smith^",
                         "JONES^Ann",
                         "",
                         "WOLFESCHLEGELSTEIN^Hubert",
                         "WOLFESCHLEGELSTEIN^Hubertus",
                         "Wolfeschlegelstein^Hub",
                         "M\x81LLER^J\x81rgen",
                         "M\x9aLLER^Anna",
                         "MULLER^Anna"};
  const int kNames = sizeof names / sizeof names[0];
  const int birthdays[] = {305, 0, 1231, 101, -1, 32767, 0, 305};
  std::vector<IND> out;
  uint32_t r = seed;
  for (int i = 0; i < count; ++i) {
    r = r * 1103515245u + 12345u;
    IND ind;
    ind.NAME = names[(r >> 16) % kNames];
    ind.BIRTHDAY = static_cast<int16_t>(birthdays[(r >> 8) % 8]);
    ind.OCCUP = std::to_string(i);  // the records differ even where their keys are equal
    out.push_back(ind);
  }
  return out;
}

void expect_same_keys(const Table<IND>& bulk, const Table<IND>& single) {
  for (int key : {NAME_KEY, BDAY_KEY}) {
    SCOPED_TRACE("key " + std::to_string(key));
    ASSERT_EQ(bulk.key_size(key), single.key_size(key));
    for (int ord = 1; ord <= single.key_size(key); ++ord) {
      ASSERT_EQ(bulk.key_record(key, ord), single.key_record(key, ord)) << "ordinal " << ord;
      ASSERT_EQ(bulk.key_value_at(key, ord), single.key_value_at(key, ord)) << "ordinal " << ord;
    }
    for (int n = 1; n <= single.count(); ++n) {
      ASSERT_EQ(bulk.key_ordinal(key, n), single.key_ordinal(key, n)) << "record " << n;
    }
  }
  for (const char* probe : {"SMITH", "smith^j", "", "ZZ", "?", "WOLFESCHLEGELSTEIN^Hubert",
                            "wolfeschlegelstein^hubertus", "M\x81", "M\xff"}) {
    EXPECT_EQ(bulk.key_lower_bound_value(NAME_KEY, text_key(probe)),
              single.key_lower_bound_value(NAME_KEY, text_key(probe)))
        << probe;
  }
}

TEST(BulkAddTest, KeysAreThoseOfSingleAdds) {
  // Enough records that single adds split the key's blocks many times, and a large import's
  // share of them.
  const int kSmall = 1500;
  const int kLarge = 5096;
  struct Case {
    const char* what;
    int before;   // records added one by one to both tables first
    int removed;  // a record removed from both before the bulk add; 0 for none
    int bulk;     // records added at once
  } cases[] = {
      {"into an empty table", 0, 0, kSmall},
      {"after records with the same key values", 700, 0, kSmall},
      {"after a removed record", 700, 350, kSmall},
      {"many into an empty table", 0, 0, kLarge},
      {"many after a removed record", 700, 350, kLarge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table<IND> single = make_ind_table("single.dat");
    Table<IND> bulk = make_ind_table("bulk.dat");
    single.start_new();
    bulk.start_new();
    for (const IND& ind : people(c.before, 7)) {
      ASSERT_NE(single.add(ind), 0);
      ASSERT_NE(bulk.add(ind), 0);
    }
    if (c.removed != 0) {
      ASSERT_TRUE(single.remove(c.removed));
      ASSERT_TRUE(bulk.remove(c.removed));
    }
    std::vector<IND> added = people(c.bulk, 11);
    for (const IND& ind : added) ASSERT_NE(single.add(ind), 0);
    EXPECT_EQ(bulk.add_all(added), c.bulk);
    EXPECT_FALSE(bulk.error());

    ASSERT_EQ(bulk.count(), single.count());
    for (int n = 1; n <= single.count(); ++n) {
      ASSERT_EQ(bulk.live(n), single.live(n)) << n;
      if (single.live(n)) {
        ASSERT_EQ(bulk.file().bytes(n), single.file().bytes(n)) << n;
      }
    }
    expect_same_keys(bulk, single);

    // The keys built at once go on working for single changes.
    IND late = people(1, 3).front();
    late.NAME = "SMITH^John";
    ASSERT_EQ(bulk.add(late), single.add(late));
    ASSERT_TRUE(bulk.put(5, late));
    ASSERT_TRUE(single.put(5, late));
    ASSERT_TRUE(bulk.remove(c.before + 10));
    ASSERT_TRUE(single.remove(c.before + 10));
    expect_same_keys(bulk, single);
  }
}

TEST(BulkAddTest, StopsAtTheFileLimit) {
  Table<PLA> pla = make_pla_table("place.dat");
  pla.start_new();
  std::vector<PLA> places(kMaxRecords - 7);
  for (size_t i = 0; i < places.size(); ++i) places[i].NAME = i % 3 ? "Provo" : "Ogden";
  ASSERT_EQ(pla.add_all(places), kMaxRecords - 7);

  std::vector<PLA> ten(10);
  for (PLA& p : ten) p.NAME = "Zion";
  EXPECT_EQ(pla.add_all(ten), 7);
  EXPECT_TRUE(pla.error());
  EXPECT_EQ(pla.count(), kMaxRecords);
  EXPECT_EQ(pla.key_size(PLACE_KEY), kMaxRecords);
  // The seven that fit are the last of the key, in record order.
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(pla.key_record(PLACE_KEY, kMaxRecords - 6 + k), kMaxRecords - 6 + k);
  }
  EXPECT_EQ(pla.add(PLA()), 0);
}

// A large add that the limit cuts short: the key holds exactly the records that fit, in the
// order of single adds.
TEST(BulkAddTest, ALargeAddStopsAtTheFileLimit) {
  Table<PLA> pla = make_pla_table("place.dat");
  pla.start_new();
  std::vector<PLA> before(20000);
  for (PLA& p : before) p.NAME = "Provo";
  ASSERT_EQ(pla.add_all(before), 20000);
  EXPECT_FALSE(pla.error());

  const int fits = kMaxRecords - 20000;
  std::vector<PLA> more(fits + 3000);
  for (size_t i = 0; i < more.size(); ++i) more[i].NAME = i % 2 ? "Zion" : "Aspen";
  EXPECT_EQ(pla.add_all(more), fits);
  EXPECT_TRUE(pla.error());
  EXPECT_EQ(pla.count(), kMaxRecords);
  ASSERT_EQ(pla.key_size(PLACE_KEY), kMaxRecords);
  // Aspen (the even ones of the add), then Provo, then Zion, each in record order.
  std::vector<int> expected;
  for (int i = 0; i < fits; i += 2) expected.push_back(20001 + i);
  for (int n = 1; n <= 20000; ++n) expected.push_back(n);
  for (int i = 1; i < fits; i += 2) expected.push_back(20001 + i);
  for (int ord = 1; ord <= kMaxRecords; ++ord) {
    ASSERT_EQ(pla.key_record(PLACE_KEY, ord), expected[ord - 1]) << "ordinal " << ord;
  }
  EXPECT_EQ(pla.at(kMaxRecords).NAME.clip(), fits % 2 ? "Aspen" : "Zion");
}

// What a command does to a file of five committed records before the next commit.
struct Command {
  const char* what;
  std::function<void(RecordFile&)> run;
};

std::string rec(char c) {
  return std::string(6, c);
}

TEST(BulkAddTest, CommitWritesEveryRecordAddedSinceTheLastCommit) {
  const Command commands[] = {
      {"appends",
       [](RecordFile& f) {
         for (char c : std::string("fgh")) f.append(rec(c));
       }},
      {"appends, then a put before and after the old end and a removal",
       [](RecordFile& f) {
         for (char c : std::string("fgh")) f.append(rec(c));
         f.put(2, rec('B'));
         f.put(7, rec('G'));
         f.remove(6);
       }},
      {"emptied, then more records than before",
       [](RecordFile& f) {
         f.empty();
         for (char c : std::string("pqrstuv")) f.append(rec(c));
       }},
      {"emptied, then fewer",
       [](RecordFile& f) {
         f.empty();
         f.append(rec('p'));
         f.append(rec('q'));
       }},
  };
  for (const Command& cmd : commands) {
    SCOPED_TRACE(cmd.what);
    MemFileSystem fs;
    RecordFile file("/d/f.dat", 6);
    file.start_new();
    for (char c : std::string("abcde")) file.append(rec(c));
    bool rolled_back = false;
    ASSERT_OK(commit_files(fs, "/d/kledg.jnl", {&file}, &rolled_back));
    // Twice: the second time the records of the first are the committed ones.
    for (int round = 0; round < 2; ++round) {
      cmd.run(file);
      ASSERT_OK(commit_files(fs, "/d/kledg.jnl", {&file}, &rolled_back));
      RecordFile disk("/d/f.dat", 6);
      ASSERT_OK(disk.load(fs));
      ASSERT_EQ(disk.count(), file.count()) << "round " << round;
      for (int n = 1; n <= file.count(); ++n) {
        EXPECT_EQ(disk.live(n), file.live(n)) << "round " << round << ", record " << n;
        EXPECT_EQ(disk.bytes(n), file.bytes(n)) << "round " << round << ", record " << n;
      }
    }
  }
}

}  // namespace
}  // namespace kledg
