// The address book on the script terminal: the list with type-ahead and paging, adding,
// editing and deleting entries, and tying an entry to an individual.

#include "config/address_book.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "config/printer_fixture.h"
#include "screen/window.h"
#include "store/tables.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/session.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::DiskDataSet;
using testing::screen_text;
using testing::screen_where_keys_end;
using testing::Session;
using testing::TempDir;

constexpr uint8_t kBar = attr(kBlack, kLightGrey);

// Where the list window puts its typed text and its rows on the screen.
struct ListPlaces {
  Position at = Window::centred(21, 56);
  int typed_row() const { return at.row + 4; }
  int row(int r) const { return at.row + 6 + r; }
  int text_col() const { return at.col + 10; }
};

// Record numbers of the entries, added out of name order.
constexpr int kBaker = 1;
constexpr int kAdams = 2;
constexpr int kSmithJohn = 3;

// Twenty-three entries: ADAMS, BAKER, CLARK Entry 01-15, JONES, SMITH Adam, Jane and John,
// SMITHSON, YOUNG; and two individuals to tie them to.
void build(const std::string& dir, bool with_entries = true) {
  DiskDataSet disk(dir);
  DataSet& d = disk.data();
  disk.build().person("WHITE", "Walter", "M", "01 JAN 1900");
  disk.build().person("SMITH", "John Henry", "M", "12 MAR 1850");
  if (!with_entries) {
    disk.save();
    return;
  }
  auto add = [&d](const char* name, const char* street) {
    ADD a;
    a.NAME = name;
    a.ADD1 = street;
    a.PHONE = "555-0100";
    d.add.add(a);
  };
  add("BAKER^Bob", "2 Oven Row");
  add("ADAMS^Anne", "1 First Street");
  add("SMITH^John", "3 Forge Lane");
  add("YOUNG^Ann", "4 New Town");
  add("SMITH^Jane", "5 Forge Lane");
  add("SMITHSON^Sam", "6 Mill Road");
  add("JONES^Mary", "7 Green Lane");
  for (int i = 15; i >= 1; --i) {
    char name[32];
    std::snprintf(name, sizeof name, "CLARK^Entry %02d", i);
    add(name, "Clark Street");
  }
  add("SMITH^Adam", "8 Forge Lane");
  disk.save();
}

// The names of the ten list rows, trailing blanks dropped.
std::vector<std::string> list_rows(const Screen& screen) {
  ListPlaces p;
  std::vector<std::string> rows;
  for (int r = 0; r < 10; ++r) {
    rows.push_back(std::string(rtrim_blanks(screen_text(screen, p.row(r), p.text_col(), 40))));
  }
  return rows;
}

std::string typed_text(const Screen& screen) {
  ListPlaces p;
  return std::string(rtrim_blanks(screen_text(screen, p.typed_row(), p.text_col(), 40)));
}

int bar_row(const Screen& screen) {
  ListPlaces p;
  for (int r = 0; r < 10; ++r) {
    if (screen.at(p.row(r), p.text_col()).attr == kBar) return r;
  }
  return -1;
}

std::vector<std::string> rows_of(std::vector<std::string> names) {
  names.resize(10);
  return names;
}

std::vector<std::string> clarks(int from, int to) {
  std::vector<std::string> names;
  for (int i = from; i <= to; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "Entry %02d CLARK", i);
    names.push_back(name);
  }
  return names;
}

class AddressBookTest : public ::testing::Test {
 protected:
  void SetUp() override { build(dir.path()); }
  // The list's screen where the keys run out (before the Esc keys that close it; what the
  // keys changed is written as the program goes on).
  Screen list_screen(const std::string& keys) {
    Session s(dir.path(), keys);
    return screen_where_keys_end(s, [&] { ADDLIST(*s.app); });
  }
  // Runs the keys in the list and closes it; returns the address book as written to disk.
  std::unique_ptr<Table<ADD>> run(const std::string& keys) {
    {
      Session s(dir.path(), keys);
      ADDLIST(*s.app);
      EXPECT_EQ(s.keys_left(), 0u);
    }
    auto book = std::make_unique<Table<ADD>>(make_add_table(dir.path() + kAddFile));
    RealFileSystem fs;
    EXPECT_OK(book->load(fs));
    return book;
  }

  TempDir dir;
};

TEST_F(AddressBookTest, FirstPageInNameOrder) {
  Screen shown = list_screen("");
  testing::expect_golden("config/addlist_first.txt", shown.text_utf8());
  std::vector<std::string> expected = {"Anne ADAMS", "Bob BAKER"};
  for (const std::string& c : clarks(1, 8)) expected.push_back(c);
  EXPECT_EQ(list_rows(shown), expected);
  EXPECT_EQ(bar_row(shown), 0);
  EXPECT_EQ(typed_text(shown), "");
}

TEST(AddressBookEmptyTest, EmptyBookSaysSoAndIgnoresEnterAndDel) {
  TempDir dir;
  build(dir.path(), false);
  Session s(dir.path(), "{Enter}{Del}s");
  Screen shown = screen_where_keys_end(s, [&] { ADDLIST(*s.app); });
  testing::expect_golden("config/addlist_empty.txt", shown.text_utf8());
  EXPECT_EQ(list_rows(shown), rows_of({"--No-Addresses--"}));
  EXPECT_EQ(bar_row(shown), -1);
  // Nothing lies at or after any text: the typed character is refused.
  EXPECT_EQ(typed_text(shown), "");
  EXPECT_EQ(s.app->data->add.count(), 0);
}

TEST_F(AddressBookTest, TypeAheadPositionsTheList) {
  const struct {
    const char* keys;
    const char* typed;
    const char* first_row;
  } cases[] = {
      {"Smi", "Smi", "Adam SMITH"},
      {"smith", "smith", "Adam SMITH"},
      {"Smith, J", "Smith, J", "Jane SMITH"},
      {"smith, jo", "smith, jo", "John SMITH"},
      {"Smith,Jo", "Smith,Jo", "John SMITH"},
      {"SMITHS", "SMITHS", "Sam SMITHSON"},
      {"Smi{Bksp}{Bksp}", "S", "Adam SMITH"},
      {"Smi{Bksp}{Bksp}{Bksp}", "", "Anne ADAMS"},
      {"{Bksp}", "", "Anne ADAMS"},
      // Nothing at or after YOUNGZ: the z is refused, the list goes back to the start, and
      // the text typed before it stays.
      {"Youngz", "Young", "Anne ADAMS"},
      {"Youngz{Bksp}", "Youn", "Ann YOUNG"},
      {"zzz", "", "Anne ADAMS"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Screen shown = list_screen(c.keys);
    EXPECT_EQ(typed_text(shown), c.typed);
    EXPECT_EQ(list_rows(shown)[0], c.first_row);
    EXPECT_EQ(bar_row(shown), 0);
  }
}

TEST_F(AddressBookTest, CommaFormFindsTheGivenNames) {
  Screen shown = list_screen("{Down}{Down}Smith, J");
  testing::expect_golden("config/addlist_comma.txt", shown.text_utf8());
  EXPECT_EQ(list_rows(shown), rows_of({"Jane SMITH", "John SMITH", "Sam SMITHSON", "Ann YOUNG"}));
  EXPECT_EQ(bar_row(shown), 0);
}

TEST_F(AddressBookTest, PagingByTen) {
  const std::vector<std::string> page1 = list_rows(list_screen(""));
  std::vector<std::string> page2 = clarks(9, 15);
  for (const char* n : {"Mary JONES", "Adam SMITH", "Jane SMITH"}) page2.push_back(n);
  const std::vector<std::string> page3 = rows_of({"John SMITH", "Sam SMITHSON", "Ann YOUNG"});
  // Ten back from the first SMITH.
  std::vector<std::string> before_smith = clarks(7, 15);
  before_smith.push_back("Mary JONES");
  const struct {
    const char* keys;
    std::vector<std::string> rows;
  } cases[] = {
      {"{PgDn}", page2},
      {"{PgDn}{PgDn}", page3},
      {"{PgDn}{PgDn}{PgDn}", page3},  // nothing past the last page
      {"{PgDn}{PgDn}{PgUp}", page2},
      {"{PgDn}{PgUp}", page1},
      {"{PgUp}", page1},
      {"Smi{PgUp}", before_smith},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(list_rows(list_screen(c.keys)), c.rows);
  }
  Screen shown = list_screen("Cl{PgDn}");
  testing::expect_golden("config/addlist_page_down.txt", shown.text_utf8());
  EXPECT_EQ(typed_text(shown), "");  // paging clears the typed text
  EXPECT_EQ(list_rows(shown)[0], "Entry 11 CLARK");
  // From a typed text whose page reaches the last entry, PgDn does nothing.
  shown = list_screen("Jo{PgDn}");
  EXPECT_EQ(typed_text(shown), "Jo");
  EXPECT_EQ(list_rows(shown)[0], "Mary JONES");
}

TEST_F(AddressBookTest, BarStaysOnTheFilledRows) {
  EXPECT_EQ(bar_row(list_screen("{Down}{Down}")), 2);
  EXPECT_EQ(bar_row(list_screen("{End}")), 9);
  EXPECT_EQ(bar_row(list_screen("{PgDn}{PgDn}{End}")), 2);
  EXPECT_EQ(bar_row(list_screen("{End}{Home}")), 0);
  EXPECT_EQ(bar_row(list_screen("{Up}")), 0);
}

TEST_F(AddressBookTest, EnterEditsTheHighlightedEntry) {
  testing::expect_golden("config/addedit.txt", list_screen("{Down}{Enter}").text_utf8());
  auto book = run("{Down}{Enter}{Tab}{Tab}9 Bakehouse Yard{Tab}{Tab}{Tab}555-0222{Esc}");
  ADD baker = book->at(kBaker);
  EXPECT_EQ(baker.NAME.clip(), "BAKER^Bob");
  EXPECT_EQ(baker.ADD1.clip(), "9 Bakehouse Yard");
  EXPECT_EQ(baker.PHONE.clip(), "555-0222");
  EXPECT_EQ(baker.RIN, 0);
  EXPECT_EQ(book->count(), 23);
}

TEST_F(AddressBookTest, EditorCursorWrapsRound) {
  // Six entries: six Tabs come back to the surname; Up from the surname reaches the phone.
  auto book = run("{Enter}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}ADAMSON{Up}{Up}555-9999{Esc}");
  ADD adams = book->at(kAdams);
  EXPECT_EQ(adams.NAME.clip(), "ADAMSON^Anne");
  EXPECT_EQ(adams.ADD3.clip(), "555-9999");
  EXPECT_EQ(adams.PHONE.clip(), "555-0100");
  book = run("{Enter}{Up}555-1234{Esc}");
  EXPECT_EQ(book->at(kAdams).PHONE.clip(), "555-1234");
}

TEST_F(AddressBookTest, InsAddsAnEntryKeptEvenWhenBlank) {
  auto book = run("{Ins}{Esc}");
  ASSERT_EQ(book->count(), 24);
  ADD added = book->at(24);
  EXPECT_EQ(added.NAME.clip(), "^");
  EXPECT_TRUE(added.ADD1.blank());
  EXPECT_TRUE(added.PHONE.blank());
  EXPECT_EQ(added.RIN, 0);

  book = run("{Ins}NEWMAN{Tab}Nina{Tab}10 New Road{Esc}");
  added = book->at(25);
  EXPECT_EQ(added.NAME.clip(), "NEWMAN^Nina");
  EXPECT_EQ(added.ADD1.clip(), "10 New Road");
  // The list is drawn again from the typed text: the new entry is among the names.
  Screen shown = list_screen("New");
  EXPECT_EQ(list_rows(shown)[0], "Nina NEWMAN");
}

TEST_F(AddressBookTest, DelAsksAndOnlyYesRemoves) {
  Screen asked = list_screen("{Down}{Del}");
  testing::expect_golden("config/addlist_delete.txt", asked.text_utf8());
  const struct {
    const char* answer;
    bool removed;
  } cases[] = {{"Y", true}, {"y", true}, {"N", false}, {"{Enter}", false}, {"{Esc}", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    TempDir fresh;
    build(fresh.path());
    {
      Session s(fresh.path(), std::string("{Down}{Del}") + c.answer);
      Screen shown = screen_where_keys_end(s, [&] { ADDLIST(*s.app); });
      EXPECT_EQ(list_rows(shown)[1], c.removed ? "Entry 01 CLARK" : "Bob BAKER");
      EXPECT_EQ(bar_row(shown), 1);
      EXPECT_EQ(s.app->data->add.live(kBaker), !c.removed);
    }
  }
}

TEST_F(AddressBookTest, F2TiesTheEntryToAnIndividual) {
  {
    TempDir other;
    build(other.path());
    Session s(other.path(), "{PgDn}{PgDn}{Enter}{F2}white{Enter}");
    Screen shown = screen_where_keys_end(s, [&] { ADDLIST(*s.app); });
    testing::expect_golden("config/addedit_tied.txt", shown.text_utf8());
  }

  // The individual's surname and given names replace what the entry held.
  auto book = run("{PgDn}{PgDn}{Enter}{F2}white{Enter}{Esc}");
  ADD tied = book->at(kSmithJohn);
  EXPECT_EQ(tied.RIN, 1);
  EXPECT_EQ(tied.NAME.clip(), "WHITE^Walter");
  EXPECT_EQ(tied.ADD1.clip(), "3 Forge Lane");
  // Leaving the name search without a choice changes nothing.
  book = run("{Enter}{F2}{Esc}{Esc}");
  EXPECT_EQ(book->at(kAdams).RIN, 0);
  EXPECT_EQ(book->at(kAdams).NAME.clip(), "ADAMS^Anne");
  // A second tie replaces the first.
  book = run("Whi{Enter}{F2}smith{Enter}{Esc}");
  EXPECT_EQ(book->at(kSmithJohn).RIN, 2);
  EXPECT_EQ(book->at(kSmithJohn).NAME.clip(), "SMITH^John Henry");
}

TEST_F(AddressBookTest, EditOfRecordZeroDoesNothing) {
  Session s(dir.path(), "");
  ADDEDIT(*s.app, 0);
  ADDEDIT(*s.app, 99);
  EXPECT_EQ(s.term->waits(), 0);
}

}  // namespace
}  // namespace kledg
