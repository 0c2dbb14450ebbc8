// A message longer than a line of the box is shown on several lines, so its end (the reason
// after a long path) is never lost to the box's width.

#include "ui/message_box.h"

#include <gtest/gtest.h>

#include "support/run_kledg.h"
#include "support/session.h"
#include "support/test_util.h"

namespace kledg {
namespace {

TEST(MessageBoxTest, ALongMessageKeepsItsReasonVisible) {
  testing::TempDir dir;
  testing::Session s(dir.path(), "{Enter}");
  const std::string path = "/home/somebody/genealogy/" + std::string(40, 'f') + "/kledg.jnl";
  message_box(*s.app, "Could not save: cannot write " + path + ": No space left on device");
  const std::string screen = s.screen();
  EXPECT_NE(screen.find("No space left on device"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Could not save: cannot write"), std::string::npos) << screen;
}

TEST(MessageBoxTest, AShortMessageStaysOnOneLine) {
  testing::TempDir dir;
  testing::Session s(dir.path(), "{Enter}");
  message_box(*s.app, "individ.dat is full");
  int rows_with_text = 0;
  for (int row = 1; row <= 25; ++row) {
    if (testing::screen_line(s.screen(), row).find("individ.dat is full") != std::string::npos) {
      ++rows_with_text;
    }
  }
  EXPECT_EQ(rows_with_text, 1);
}

}  // namespace
}  // namespace kledg
