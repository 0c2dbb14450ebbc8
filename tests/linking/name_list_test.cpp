// The pages of the name search, worked out on the key alone.

#include "linking/name_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/key_index.h"
#include "store/numbering.h"
#include "store/tables.h"
#include "store/text.h"

namespace kledg {
namespace {

// An individuals file in memory.
Table<IND> memory_table() {
  Table<IND> ind = make_ind_table("individ.dat");
  ind.start_new(false);
  return ind;
}

// Returns the RIN that add() assigned, so tests can compare it with the rows of a page.
int add_person(Table<IND>& ind, const std::string& surname, const std::string& given) {
  IND person;
  person.NAME = stored_name(surname, given);
  person.SEX = "M";
  return ind.add(person);
}

// Marks a record as deleted by its name alone. The record still takes up a RIN and an entry in the
// name key, which the list has to pass over.
int add_deleted(Table<IND>& ind) {
  IND person;
  person.NAME = kDeletedName;
  return ind.add(person);
}

std::vector<std::string> names(const NamePage& page) {
  std::vector<std::string> out;
  // Rows from page.size on are not part of the page, so the loop stops there.
  for (int r = 0; r < page.size; ++r) out.push_back(page.rows[r].name);
  return out;
}

// The comma turns into the ^ of stored names, the blanks around it are dropped and case is
// ignored. "SMITH, " keeps its separator and becomes SMITH^, which differs from plain SMITH.
TEST(SearchKeyValueTest, CommaSeparatesSurnameFromGivenNames) {
  const struct {
    const char* typed;
    const char* same_as;
  } cases[] = {
      {"SMITH, J", "SMITH^J"},  {"smith, john", "SMITH^JOHN"}, {"SMITH,J", "SMITH^J"},
      {"SMITH , J", "SMITH^J"}, {"SMITH, ", "SMITH^"},         {"SMITH", "SMITH"},
      {"smi", "SMI"},           {"SMITH^Jo", "SMITH^JO"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(search_key_value(c.typed), text_key(c.same_as)) << c.typed;
  }
}

TEST(NameListTest, DeletedIndividualsAreNeverListed) {
  Table<IND> ind = memory_table();
  add_deleted(ind);
  int adams = add_person(ind, "ADAMS", "Anne");
  add_deleted(ind);
  add_person(ind, "BAKER", "Bob");
  add_deleted(ind);
  NamePage page = first_name_page(ind);
  EXPECT_EQ(names(page), (std::vector<std::string>{"Anne ADAMS", "Bob BAKER"}));
  EXPECT_EQ(page.rows[0].rin, adams);
  // Typing the deleted marker itself lands after the deleted records.
  EXPECT_EQ(ind.key_record(NAME_KEY, listed_at(ind, "@^@")), adams);
  // Paging up from the first page must give the same page again, not run into the deleted entries
  // before it.
  EXPECT_EQ(names(fill_name_page(ind, page_up_ordinal(ind, page))), names(page));
}

TEST(NameListTest, OnlyDeletedIndividualsListNothing) {
  Table<IND> ind = memory_table();
  EXPECT_FALSE(any_listed(ind));
  add_deleted(ind);
  add_deleted(ind);
  EXPECT_FALSE(any_listed(ind));
  // The table holds two records here, so an empty page cannot be told from the record count.
  EXPECT_EQ(first_name_page(ind).size, 0);
  add_person(ind, "ADAMS", "Anne");
  EXPECT_TRUE(any_listed(ind));
}

TEST(NameListTest, RowColumns) {
  IND person;
  person.NAME = "SMITH^Jane";
  person.SEX = "F";
  person.CHRDATE = "14 FEB 1855";
  person.PAR_MRIN = 3;
  // Counting stops at the first zero: 4 and 5 count, the 6 behind the gap does not, giving 2.
  person.MRIN = {4, 5, 0, 6, 0, 0, 0, 0};  // only the leading slots count
  NameRow row = name_row(person, 12, 1);
  EXPECT_EQ(row.name, "Jane SMITH");
  EXPECT_EQ(row.year, "1855");  // no birth date: the christening year
  EXPECT_EQ(row.sex, "F");
  EXPECT_EQ(row.marriages, 2);
  EXPECT_TRUE(row.has_parents);
  person.BIRTHDATE = "01 JAN 1854";
  person.PAR_MRIN = 0;
  // A full list has no zero to stop at, so the count must end at the eighth slot. The christening
  // date is still set, which shows that the birth year goes first.
  person.MRIN = {1, 2, 3, 4, 5, 6, 7, 8};
  row = name_row(person, 12, 1);
  EXPECT_EQ(row.year, "1854");
  EXPECT_EQ(row.marriages, 8);
  EXPECT_FALSE(row.has_parents);
}

}  // namespace
}  // namespace kledg
