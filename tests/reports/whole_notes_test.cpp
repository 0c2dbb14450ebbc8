// The whole texts of a report's UTF-8 output put in place of what its lines printed.

#include "reports/whole_notes.h"

#include <gtest/gtest.h>

namespace kledg {
namespace {

TEST(WholeNotesTest, WholeTextsTakeTheBlanksAfterThemAndKeepTheColumnsAfter) {
  const struct {
    const char* line;
    std::vector<WholeNote> notes;
    const char* want;
  } cases[] = {
      // Longer: the blanks after it make room, one stays before the next column.
      {"15 Jan 1996      Boston\n",
       {{"15 Jan 1996", "ABT 15 JAN 1996"}},
       "ABT 15 JAN 1996  Boston\n"},
      {"15 Jan 1996  Boston\n", {{"15 Jan 1996", "ABT 15 JAN 1996"}}, "ABT 15 JAN 1996 Boston\n"},
      // At the end of the line nothing follows to keep in place.
      {"Born: 15 Jan 1996\n", {{"15 Jan 1996", "ABT 15 JAN 1996"}}, "Born: ABT 15 JAN 1996\n"},
      // Letters, not bytes, are counted: four letters become four.
      {"???? X\n", {{"????", "Иван"}}, "Иван X\n"},
      // A second note printed alike is not put inside the first's whole text.
      {"Santa Barbara, Ca  Santa Barbara, Ca\n",
       {{"Santa Barbara, Ca", "Santa Barbara, California"},
        {"Santa Barbara, Ca", "Santa Barbara, Cape Verde"}},
       "Santa Barbara, California Santa Barbara, Cape Verde\n"},
      // A text stands as words of its own: a temple code is not a name's first letters.
      {"SLATER SLA\n", {{"SLA", "SLAKE"}}, "SLATER SLAKE\n"},
      // A note whose text the line does not hold changes nothing.
      {"Anna Smith\n", {{"???? ??????", "Иван Петров"}}, "Anna Smith\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(put_wholes(c.line, c.notes), c.want) << c.line;
  }
}

}  // namespace
}  // namespace kledg
