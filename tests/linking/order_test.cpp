// The children and marriage order editors: the check of the typed numbers, the new slot
// orders, and the screens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/family.h"
#include "linking/arrchild.h"
#include "linking/deletion_test_util.h"
#include "linking/linking_test_util.h"
#include "linking/order_save.h"
#include "linking/ordermar.h"
#include "store/check.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/session.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::changed;
using testing::DiskDataSet;
using testing::FamilyBuilder;
using testing::ScreenAtEnd;
using testing::Session;
using testing::snapshot;
using testing::TempDir;

using Slots8 = std::array<int16_t, 8>;
using Slots20 = std::array<int16_t, 20>;

// John SMITH (1) and Mary JONES (2) with Anna (3), Bert (4, christened only) and Cleo (5) in
// marriage 1. Tom HILL (6) married Liz LEE (7) in marriage 2; then John married Liz (3) and
// had a marriage without spouse (4). So John holds 1, 3, 4 and Liz 2, 3.
constexpr int kJohn = 1, kMary = 2, kAnna = 3, kBert = 4, kCleo = 5, kTom = 6, kLiz = 7;
// Marriage numbers follow from the order of the marry() calls in make_family. They share small
// values with the RINs above (1 is both John and his first marriage), so each call has to be given
// the right kind.
constexpr int kChildren = 1, kTomLiz = 2, kJohnLiz = 3, kAlone = 4;

// Expects an empty data set, because the constants above assume numbering from 1; a person or
// marriage inserted in the middle would shift the later ones. Nothing is saved here: a test that
// opens a Session has to call save() itself. The check at the end shows that the starting data is
// consistent, so a later complaint comes from the code under test.
void make_family(DataSet& d) {
  FamilyBuilder b(d);
  b.person("SMITH", "John", "M", "12 MAR 1850");
  b.person("JONES", "Mary", "F");
  b.person("SMITH", "Anna", "F", "01 JAN 1871");
  b.person("SMITH", "Bert", "M");
  b.person("SMITH", "Cleo", "F", "03 MAR 1875");
  b.person("HILL", "Tom", "M");
  b.person("LEE", "Liz", "F");
  // The christening date is set on a copy of the record, and reaches the data set only through
  // put().
  IND bert = d.ind.at(kBert);
  bert.CHRDATE = "09 SEP 1873";
  d.ind.put(kBert, bert);
  b.marry(kJohn, kMary, {kAnna, kBert, kCleo});
  b.marry(kTom, kLiz);
  b.marry(kJohn, kLiz);
  b.marry(kJohn, 0);
  EXPECT_EQ(check_data_set(d), std::vector<std::string>());
}

// Slots not named in the list stay 0, so comparing the result with a whole CHILD array also proves
// that the children are packed at the front and the rest is empty. The list may hold at most 20
// numbers.
Slots20 children(std::initializer_list<int> rins) {
  Slots20 out{};
  int i = 0;
  for (int r : rins) out[i++] = static_cast<int16_t>(r);
  return out;
}

// The same for the eight marriage slots of an individual: at most 8 numbers, the rest 0.
Slots8 marriages(std::initializer_list<int> mrins) {
  Slots8 out{};
  int i = 0;
  for (int m : mrins) out[i++] = static_cast<int16_t>(m);
  return out;
}

// A list of n numbers passes when it holds each of 1 to n once, so the empty list passes too. In
// the last case every number lies within 1 to 20 and only the second 19 is wrong, so a range check
// alone would let it through.
TEST(OrderCheckTest, NumbersMustBeAPermutation) {
  const struct {
    std::vector<int> numbers;
    bool ok;
  } cases[] = {
      {{}, true},
      {{1}, true},
      {{3, 1, 2}, true},
      {{2, 1}, true},
      {{1, 1, 3}, false},  // a repeat
      {{1, 2, 0}, false},  // a blank input counts as 0
      {{1, 2, 4}, false},  // above n
      {{0}, false},
      {{2}, false},
      {{-1, 1}, false},
      {{20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, true},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 19}, false},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (int v : c.numbers) shown += std::to_string(v) + " ";
    EXPECT_EQ(is_order_permutation(c.numbers), c.ok) << shown;
  }
}

// The number at position i is the new slot of the child at position i. With 3, 1, 2 Anna goes to
// slot 3, Bert to 1 and Cleo to 2, giving Bert, Cleo, Anna. Read the other way round, as the row
// that fills each slot, the same numbers would give Cleo, Anna, Bert, so this case tells the two
// readings apart.
TEST(ChildOrderTest, EachRowGoesToTheSlotOfItsNumber) {
  TempDir dir;
  DiskDataSet disk(dir.path());
  DataSet& d = disk.data();
  make_family(d);
  auto before = snapshot(d);
  ASSERT_TRUE(save_child_order(d, kChildren, {kAnna, kBert, kCleo}, {3, 1, 2}));
  EXPECT_EQ(d.mar.at(kChildren).CHILD, children({kBert, kCleo, kAnna}));
  // Only the marriage record may differ: the children's own records do not depend on their order.
  EXPECT_EQ(changed(before, snapshot(d)), (std::set<std::string>{"mar 1"}));
  EXPECT_EQ(check_data_set(d), std::vector<std::string>());
}

// The rows must be exactly the marriage's children, each once, with one number per row. Several
// cases are wrong in one way only: with Anna and Bert alone, 2, 1 is a valid order of two rows,
// but the marriage has three children.
TEST(ChildOrderTest, RefusedOrdersWriteNothing) {
  const struct {
    const char* why;
    int mrin;
    std::vector<int> rins;
    std::vector<int> order;
  } cases[] = {
      {"repeat", kChildren, {kAnna, kBert, kCleo}, {1, 1, 3}},
      {"zero", kChildren, {kAnna, kBert, kCleo}, {1, 2, 0}},
      {"too few numbers", kChildren, {kAnna, kBert, kCleo}, {2, 1}},
      {"a child missing from the rows", kChildren, {kAnna, kBert}, {2, 1}},
      {"a stranger on a row", kChildren, {kAnna, kBert, kTom}, {3, 2, 1}},
      {"a child on two rows", kChildren, {kAnna, kAnna, kCleo}, {3, 2, 1}},
      {"no marriage", 0, {kAnna, kBert, kCleo}, {3, 2, 1}},
      {"marriage not there", 9, {kAnna, kBert, kCleo}, {3, 2, 1}},
  };
  // Each case builds its own family, so an order written by mistake in one cannot change the
  // outcome of the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    TempDir dir;
    DiskDataSet disk(dir.path());
    DataSet& d = disk.data();
    make_family(d);
    auto before = snapshot(d);
    EXPECT_FALSE(save_child_order(d, c.mrin, c.rins, c.order));
    EXPECT_TRUE(changed(before, snapshot(d)).empty());
  }
}

// John's rows 1, 3, 4 with the numbers 2, 3, 1 become 4, 1, 3. Marriage 3 is also in Liz's second
// slot, and her list must stay 2, 3: the order belongs to the individual, not to the marriage.
TEST(MarriageOrderTest, HusbandsOrderChangesAndTheWivesKeepTheirs) {
  TempDir dir;
  DiskDataSet disk(dir.path());
  DataSet& d = disk.data();
  make_family(d);
  auto before = snapshot(d);
  ASSERT_TRUE(save_marriage_order(d, kJohn, {kChildren, kJohnLiz, kAlone}, {2, 3, 1}));
  EXPECT_EQ(d.ind.at(kJohn).MRIN, marriages({kAlone, kChildren, kJohnLiz}));
  EXPECT_EQ(d.ind.at(kLiz).MRIN, marriages({kTomLiz, kJohnLiz}));
  EXPECT_EQ(changed(before, snapshot(d)), (std::set<std::string>{"ind 1"}));
  EXPECT_EQ(check_data_set(d), std::vector<std::string>());
}

// In the case with another's marriage the count and the numbers are right, and only marriage 2,
// which is Tom and Liz's, is not John's. RIN 40 lies beyond the seven people of the family.
TEST(MarriageOrderTest, RefusedOrdersWriteNothing) {
  const struct {
    const char* why;
    int rin;
    std::vector<int> mrins;
    std::vector<int> order;
  } cases[] = {
      {"repeat", kJohn, {kChildren, kJohnLiz, kAlone}, {2, 2, 1}},
      {"above n", kJohn, {kChildren, kJohnLiz, kAlone}, {2, 4, 1}},
      {"a marriage missing", kJohn, {kChildren, kJohnLiz}, {2, 1}},
      {"another's marriage", kJohn, {kChildren, kTomLiz, kAlone}, {2, 3, 1}},
      {"individual not there", 40, {kChildren, kJohnLiz, kAlone}, {2, 3, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    TempDir dir;
    DiskDataSet disk(dir.path());
    DataSet& d = disk.data();
    make_family(d);
    auto before = snapshot(d);
    EXPECT_FALSE(save_marriage_order(d, c.rin, c.mrins, c.order));
    EXPECT_TRUE(changed(before, snapshot(d)).empty());
  }
}

class OrderScreenTest : public ::testing::Test {
 protected:
  // The family has to be saved, since a Session is given only the directory and not this data set.
  void SetUp() override {
    DiskDataSet disk(dir.path());
    make_family(disk.data());
    disk.save();
  }
  // The family group of John's first marriage, as the home screen has it.
  static void load(Session& s) {
    s.app->clear_family();
    // The last argument is a position among the person's own marriages, not a marriage number: for
    // Liz, 1 means marriage 2.
    LOADFAMILY(*s.app, kJohn, 1);
  }
  TempDir dir;
};

// The order input of row i (1-20) of the children window (top-left at screen row 1, column 31).
std::string child_input(const Screen& screen, int i) {
  // Row 1 is on screen row 3, and the input is two characters wide. A single digit therefore reads
  // as "0 " with a trailing space, and a row without a child as two spaces.
  return screen.row_text(2 + i).substr(33, 2);
}

// The order input of row i (1-8) of the marriages window (top-left at screen row 6, column 9).
std::string marriage_input(const Screen& screen, int i) {
  // Row 1 is on screen row 11; the width and padding are as in child_input.
  return screen.row_text(10 + i).substr(11, 2);
}

TEST_F(OrderScreenTest, ChildrenWindow) {
  Session s(dir.path(), "");
  load(s);
  ARRCHILD(*s.app, kChildren);
  testing::expect_golden("linking/arrchild.txt", s.screen());
  testing::expect_golden("linking/arrchild.attrs", s.term->last_screen().attrs_hex());
}

// The rows start out numbered 1, 2, 3, which is why F9 alone keeps the order and a case may type
// only some of them. After a refusal the next key closes the box, and typing starts again at row 1
// with every number at 0.
TEST_F(OrderScreenTest, ChildrenKeys) {
  const struct {
    const char* keys;
    Slots20 after;
  } cases[] = {
      {"3{Enter}1{Enter}2{F9}", children({kBert, kCleo, kAnna})},
      {"3{Tab}1{Down}2{F9}", children({kBert, kCleo, kAnna})},
      {"{F9}", children({kAnna, kBert, kCleo})},
      {"3{Enter}1{Enter}2{Esc}", children({kAnna, kBert, kCleo})},
      // After the last row the cursor is on row 1 again.
      {"{Enter}{Enter}{Enter}2{Enter}1{F9}", children({kBert, kAnna, kCleo})},
      // Refused, then typed again.
      {"1{Enter}1{Enter}3{F9}{Enter}3{Enter}1{Enter}2{F9}", children({kBert, kCleo, kAnna})},
      {"1{Enter}1{Enter}3{F9}{Enter}{Esc}", children({kAnna, kBert, kCleo})},
      // Help, then on with the same numbers.
      {"3{Enter}1{Enter}2{F1}{Esc}{F9}", children({kBert, kCleo, kAnna})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    TempDir d2;
    {
      // Each case has its own directory, as a saved order would be the starting point of the next
      // case. The inner block ends the builder's data set before the Session opens the files.
      DiskDataSet disk(d2.path());
      make_family(disk.data());
      disk.save();
    }
    Session s(d2.path(), c.keys);
    load(s);
    ARRCHILD(*s.app, kChildren);
    EXPECT_EQ(s.app->data->mar.at(kChildren).CHILD, c.after);
    // This and the next check belong together: no key is left over and none was missing, so the
    // script's last key is the one that ended the editor.
    EXPECT_EQ(s.keys_left(), 0u);
    EXPECT_FALSE(s.term->exhausted());
    EXPECT_EQ(check_data_set(*s.app->data), std::vector<std::string>());
  }
}

// Untouched rows keep their starting numbers, so these scripts make 1, 1, 3, then 1, 2, 0, then 1,
// 2 and a blank, then 1, 2, 4, and lastly 99, 2, 3.
TEST_F(OrderScreenTest, WrongChildNumbersShowTheErrorAndAreCleared) {
  const char* cases[] = {
      "1{Enter}1{Enter}3{F9}",    // a repeat
      "1{Enter}2{Enter}0{F9}",    // a row at 0
      "{Enter}{Enter}{Del}{F9}",  // a blank row
      "{Enter}{Enter}4{F9}",      // above n
      "99{F9}",
  };
  for (const char* keys : cases) {
    SCOPED_TRACE(keys);
    Session s(dir.path(), keys);
    // Has to exist before the editor runs. It holds the screen from when the keys ran out, here
    // the error box, while last_screen() gives the later one with the cleared inputs.
    ScreenAtEnd end(s);
    load(s);
    auto before = snapshot(*s.app->data);
    ARRCHILD(*s.app, kChildren);
    // The keys ran out at the error box; the key that closed it left the editor waiting with
    // every number 0, and the next Esc left it.
    EXPECT_NE(end.text().find("There is an error in the"), std::string::npos) << end.text();
    EXPECT_NE(end.text().find("entered child numbers."), std::string::npos) << end.text();
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(child_input(s.term->last_screen(), i), "0 ") << i;
    EXPECT_TRUE(changed(before, snapshot(*s.app->data)).empty());
  }
  Session s(dir.path(), "1{Enter}1{Enter}3{F9}");
  ScreenAtEnd end(s);
  load(s);
  ARRCHILD(*s.app, kChildren);
  testing::expect_golden("linking/arrchild_error.txt", end.text());
  testing::expect_golden("linking/arrchild_cleared.txt", s.screen());
}

TEST_F(OrderScreenTest, ChildrenWithoutAMarriageOrWithoutChildren) {
  {
    // No marriage on display: the editor runs, and nothing is written.
    Session s(dir.path(), "3{Enter}1{Enter}2{F9}");
    load(s);
    auto before = snapshot(*s.app->data);
    // 3, 1, 2 is a valid order, so the marriage number 0 is all that keeps it from being written.
    ARRCHILD(*s.app, 0);
    EXPECT_EQ(s.keys_left(), 0u);
    EXPECT_TRUE(changed(before, snapshot(*s.app->data)).empty());
  }
  {
    // Liz's first marriage has no children: no rows, and F9 changes nothing.
    Session s(dir.path(), "{F9}");
    s.app->clear_family();
    LOADFAMILY(*s.app, kLiz, 1);
    auto before = snapshot(*s.app->data);
    ARRCHILD(*s.app, kTomLiz);
    // Two spaces mean there is no input at all; an input that was cleared would show "0 ".
    EXPECT_EQ(child_input(s.term->last_screen(), 1), "  ");
    // Window row 3, the first row, holds nothing between the frame's sides.
    EXPECT_EQ(s.term->last_screen().row_text(3).substr(31, 45),
              "\xba" + std::string(43, ' ') + "\xba");
    EXPECT_FALSE(s.term->exhausted());
    EXPECT_TRUE(changed(before, snapshot(*s.app->data)).empty());
  }
}

TEST_F(OrderScreenTest, MarriagesWindow) {
  Session s(dir.path(), "");
  // Unlike ARRCHILD, which these tests call after load(), ORDERMAR is run with just the RIN and no
  // family loaded.
  ORDERMAR(*s.app, kJohn);
  testing::expect_golden("linking/ordermar.txt", s.screen());
  testing::expect_golden("linking/ordermar.attrs", s.term->last_screen().attrs_hex());
}

// In the last case only two rows are typed and the third keeps its 3, so marriages 1, 3, 4 with 2,
// 1, 3 become 3, 1, 4.
TEST_F(OrderScreenTest, MarriageKeys) {
  const struct {
    const char* keys;
    Slots8 after;
  } cases[] = {
      {"2{Enter}3{Enter}1{F9}", marriages({kAlone, kChildren, kJohnLiz})},
      {"{F9}", marriages({kChildren, kJohnLiz, kAlone})},
      {"2{Enter}3{Enter}1{Esc}", marriages({kChildren, kJohnLiz, kAlone})},
      {"2{Enter}2{Enter}1{F9}{Enter}3{Enter}2{Enter}1{F9}",
       marriages({kAlone, kJohnLiz, kChildren})},
      {"{F1}{Esc}2{Enter}1{F9}", marriages({kJohnLiz, kChildren, kAlone})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    TempDir d2;
    {
      DiskDataSet disk(d2.path());
      make_family(disk.data());
      disk.save();
    }
    Session s(d2.path(), c.keys);
    ORDERMAR(*s.app, kJohn);
    EXPECT_EQ(s.app->data->ind.at(kJohn).MRIN, c.after);
    EXPECT_EQ(s.app->data->ind.at(kLiz).MRIN, marriages({kTomLiz, kJohnLiz}));
    EXPECT_EQ(s.app->data->ind.at(kMary).MRIN, marriages({kChildren}));
    EXPECT_EQ(s.keys_left(), 0u);
    EXPECT_FALSE(s.term->exhausted());
    EXPECT_EQ(check_data_set(*s.app->data), std::vector<std::string>());
  }
}

TEST_F(OrderScreenTest, WrongMarriageNumbersShowTheErrorAndAreCleared) {
  // The third row keeps its 3, making 1, 1, 3. It is set to 0 with the others, though nothing was
  // typed in it.
  Session s(dir.path(), "1{Enter}1{F9}");
  ScreenAtEnd end(s);
  auto before = snapshot(*s.app->data);
  ORDERMAR(*s.app, kJohn);
  testing::expect_golden("linking/ordermar_error.txt", end.text());
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(marriage_input(s.term->last_screen(), i), "0 ") << i;
  EXPECT_TRUE(changed(before, snapshot(*s.app->data)).empty());
}

// Someone without marriages still gets the window, empty, and F9 leaves it. For a RIN that does
// not exist the editor returns without waiting for a key; 8 is the first number after the last
// person, Liz.
TEST_F(OrderScreenTest, MarriagesOfSomeoneWithoutAnyOrUnknown) {
  {
    Session s(dir.path(), "{F9}");
    auto before = snapshot(*s.app->data);
    ORDERMAR(*s.app, kAnna);
    EXPECT_EQ(marriage_input(s.term->last_screen(), 1), "  ");
    EXPECT_FALSE(s.term->exhausted());
    EXPECT_TRUE(changed(before, snapshot(*s.app->data)).empty());
  }
  for (int rin : {0, -1, 8}) {
    Session s(dir.path(), "{F9}");
    ORDERMAR(*s.app, rin);
    EXPECT_EQ(s.term->waits(), 0) << rin;
  }
}

// The script ends while help is open, so the captured screen is the help itself and not the editor
// beneath it.
TEST_F(OrderScreenTest, HelpFromEitherEditor) {
  {
    Session s(dir.path(), "{F1}");
    ScreenAtEnd end(s);
    load(s);
    ARRCHILD(*s.app, kChildren);
    EXPECT_NE(end.text().find("HELP"), std::string::npos) << end.text();
  }
  {
    Session s(dir.path(), "{F1}");
    ScreenAtEnd end(s);
    ORDERMAR(*s.app, kJohn);
    EXPECT_NE(end.text().find("HELP"), std::string::npos) << end.text();
  }
}

}  // namespace
}  // namespace kledg
