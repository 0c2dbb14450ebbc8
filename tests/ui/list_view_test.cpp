// The list view's bar and paging by position: the bar stays on the rows that show an entry,
// PgDn goes a whole page on only while entries lie past the page, PgUp stops at the first.

#include "ui/list_view.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kledg {
namespace {

// The bar counts rows from 0 while entries count from 1, so with `shown` entries on the page the
// bar may go no lower than row shown - 1, or row 0 when the page is empty.
TEST(ListViewTest, TheBarMovesOverTheRowsThatShowAnEntry) {
  struct Case {
    const char* what;
    int bar;
    Key key;
    int shown;
    int bar_after;
  };
  // In the last case Up from row 8 with three entries shown lands on row 2, the last filled row,
  // not on row 7.
  const Case cases[] = {
      {"down one", 3, Key::of(KeyCode::kDown), 10, 4},
      {"down stops on the last entry shown", 4, Key::of(KeyCode::kDown), 5, 4},
      {"up one", 3, Key::of(KeyCode::kUp), 10, 2},
      {"up stops on the first row", 0, Key::of(KeyCode::kUp), 10, 0},
      {"home", 7, Key::of(KeyCode::kHome), 10, 0},
      {"end goes to the last entry shown, not the last row", 0, Key::of(KeyCode::kEnd), 6, 5},
      {"an empty page keeps the bar on row 0", 0, Key::of(KeyCode::kEnd), 0, 0},
      {"down on an empty page", 0, Key::of(KeyCode::kDown), 0, 0},
      {"a bar left past the rows comes back with up", 8, Key::of(KeyCode::kUp), 3, 2},
  };
  for (const Case& c : cases) {
    ListView view{10, 1, c.bar};
    // True means the key was handled, even where the bar could not move.
    EXPECT_TRUE(view.move_bar(c.key, c.shown)) << c.what;
    EXPECT_EQ(view.bar, c.bar_after) << c.what;
    EXPECT_EQ(view.first, 1) << c.what << ": the page moved";
  }
}

TEST(ListViewTest, OtherKeysAreLeftToTheScreen) {
  ListView view{10, 11, 4};
  // PgDn is refused here because paging needs the total number of entries, which page_down()
  // takes, not the number shown.
  for (Key key : {Key::of(KeyCode::kPgDn), Key::of(KeyCode::kEnter), Key::of(KeyCode::kLeft),
                  Key::character('A')}) {
    EXPECT_FALSE(view.move_bar(key, 10));
  }
  EXPECT_EQ(view.bar, 4);
  EXPECT_EQ(view.first, 11);
}

TEST(ListViewTest, PagesGoByWholePagesWithinTheEntries) {
  ListView view{10, 1, 0};
  // The page moves only if first + 10 is still an entry: 1 + 10 = 11 is past 10 but within 11.
  EXPECT_FALSE(view.page_down(10)) << "ten entries fit on the first page";
  EXPECT_EQ(view.first, 1);
  EXPECT_TRUE(view.page_down(11));
  EXPECT_EQ(view.first, 11);
  EXPECT_FALSE(view.page_down(20)) << "entries 11-20 are the last page";
  EXPECT_TRUE(view.page_down(21));
  EXPECT_EQ(view.first, 21);
  view.page_up();
  EXPECT_EQ(view.first, 11);
  // A page placed by type-ahead starts anywhere; PgUp stops at the first entry.
  view.first = 6;
  // Ten back from 6 would be -4, so the page is held at 1.
  view.page_up();
  EXPECT_EQ(view.first, 1);
  view.page_up();
  EXPECT_EQ(view.first, 1);
}

TEST(ListViewTest, ShowingAnEntryPutsTheBarOnItInItsPage) {
  struct Case {
    int entry;
    int first;
    int bar;
  };
  // Entry 25 lies in the page 21-30, on row 25 - 21 = 4; entry 0 is treated as entry 1.
  const Case cases[] = {{1, 1, 0}, {10, 1, 9}, {11, 11, 0}, {25, 21, 4}, {0, 1, 0}};
  for (const Case& c : cases) {
    // The view starts on a page and row that no case expects, so both fields must be set.
    ListView view{10, 31, 7};
    view.show_entry(c.entry);
    EXPECT_EQ(view.first, c.first) << c.entry;
    EXPECT_EQ(view.bar, c.bar) << c.entry;
    EXPECT_EQ(view.entry(), std::max(c.entry, 1));
  }
}

TEST(ListViewTest, KeepingTheBarAfterTheListShrank) {
  ListView view{10, 1, 7};
  view.keep_bar(3);
  EXPECT_EQ(view.bar, 2);
  // An empty list gives row 0, not -1.
  view.keep_bar(0);
  EXPECT_EQ(view.bar, 0);
}

}  // namespace
}  // namespace kledg
