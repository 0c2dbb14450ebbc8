#include "store/printer_codes.h"

#include <gtest/gtest.h>

namespace kledg {
namespace {

TEST(FixCtrlTest, ConvertsCodesAndKeepsLiteralText) {
  struct Case {
    std::string typed;
    std::string expected;
  } cases[] = {
      {"<27>E", std::string{27, 69}},
      {"<27,40,115,49,54,72>", std::string{27, 40, 115, 49, 54, 72}},
      {"plain text", "plain text"},
      {"a, b > c", "a, b > c"},  // commas and ">" outside brackets are text
      {"<27>(s16H  ", std::string{27} + "(s16H"},
      {"x <27> y", std::string("x ") + char(27) + " y"},  // typed blanks stay in place
      {"<255>", std::string(1, static_cast<char>(255))},
      {"<0>", std::string(1, '\0')},
      {"", ""},
  };
  for (const Case& c : cases) {
    bool bad = true;
    EXPECT_EQ(FIXCTRL(c.typed, &bad), c.expected) << c.typed;
    EXPECT_FALSE(bad) << c.typed;
  }
}

TEST(FixCtrlTest, CodeAbove255IsDroppedAndReported) {
  bool bad = false;
  EXPECT_EQ(FIXCTRL("<27,256,69>", &bad), std::string({27, 69}));
  EXPECT_TRUE(bad);
  EXPECT_EQ(FIXCTRL("<99999>", &bad), "");
  EXPECT_TRUE(bad);
  // Without a flag to report to, the code is still never wrapped into a wrong byte.
  EXPECT_EQ(FIXCTRL("<300>A"), "A");
}

}  // namespace
}  // namespace kledg
