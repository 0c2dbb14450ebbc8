// The marriage list, compared with its golden report file and checked where each rule shows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lists/list_fixture.h"
#include "lists/lists.h"
#include "support/run_kledg.h"
#include "support/session.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::cols;
using testing::ListFixture;
using testing::ScopedEnv;
using testing::Session;
using testing::TempDir;

std::string blanks(int n) {
  return std::string(static_cast<size_t>(n), ' ');
}
std::string pad(std::string s, int width) {
  s.resize(static_cast<size_t>(width), ' ');
  return s;
}

TEST(MrinReportTest, MarriageList) {
  TempDir dir;
  ScopedEnv now("KLEDG_NOW", testing::kTestNow);
  testing::build_list_fixture(dir.path());
  Session s(dir.path(), "{F3}{Enter}{Esc}");
  testing::configure(&s.app->config.dr);
  MRINRPT(*s.app);
  testing::expect_golden("lists/mrinrpt_dialog.txt", s.screen());
  std::string bytes = testing::read_file(dir.path() + "mrinrpt.rpt");
  testing::expect_golden("lists/mrinrpt.rpt", bytes);

  // 143 marriages (the dissolved one is passed over): 67 + 67 + 9 on three pages of 78 lines.
  ASSERT_EQ(bytes.size(), 235u * 141u);
  EXPECT_EQ(bytes.substr(0, 16), "     234       3");
  std::vector<std::string> lines = testing::report_lines(bytes);
  for (int page = 1; page <= 3; ++page) {
    const int top = (page - 1) * 78;
    EXPECT_EQ(cols(lines[top], 9, 12),
              "\x1b@\x1bR\x03\x1b"
              "E\x12\x1b"
              "0"
              "  ");
    EXPECT_EQ(cols(lines[top + 2], 29, 22), "MARRIAGE RECORD REPORT");
    EXPECT_EQ(cols(lines[top + 3], 9, 3),
              "\x1b"
              "F\x0f");
    EXPECT_EQ(cols(lines[top + 4], 109, 17), "Date: DEC 21,1994");
    EXPECT_EQ(cols(lines[top + 6], 9, 21), "MRIN   RIN  Husband  ");
    EXPECT_EQ(cols(lines[top + 75], 9, 122), std::string(121, '=') + " ");
    EXPECT_EQ(cols(lines[top + 76], 116, 9), "Page    " + std::to_string(page));
    EXPECT_EQ(lines[top + 77].substr(0, 1), "\f");
  }
  // Detail columns: MRIN 9-12, husband RIN 15-18 and name 20-45, wife RIN 47-50 and name
  // 52-77, marriage date 79-89, place 91-113, sealing date 115-125, temple 127-129.
  const int body = 8;
  EXPECT_EQ(cols(lines[body], 9, 121), "   1" + blanks(2) + "   1 " + pad("John Henry SMITH", 26) +
                                           " " + "   2 " + pad("Mary JONES", 26) + " " +
                                           "20 MAY 1875 " + "Saint Bartholomew the G " +
                                           "01 JUN 1876 " + "SLC");
  EXPECT_EQ(cols(lines[body + 1], 9, 82), "   2" + blanks(2) + "   1 " +
                                              pad("John Henry SMITH", 26) + " " + "   5 " +
                                              pad("Emma WHITE", 26) + " " + "ABT 1890    ");
  EXPECT_EQ(cols(lines[body + 1], 91, 23), blanks(23));  // a freed place
  // Only a wife: husband RIN 0 and no name.
  EXPECT_EQ(cols(lines[body + 2], 9, 121),
            "   3" + blanks(2) + "   0 " + blanks(26) + " " + "   9 " + pad("Rose GREEN", 26) +
                " " + "11 NOV 1885 " + "Boston, Suffolk, Massac " + blanks(12) + "LOG");
  // The dissolved marriage 4 is passed over.
  EXPECT_EQ(cols(lines[body + 3], 9, 4), "   5");
  // The last marriage, without a known wife.
  EXPECT_EQ(cols(lines[156 + body + 8], 9, 48),
            " 144" + blanks(2) + "  80 " + pad("James GRANT", 26) + " " + "   0" + blanks(6));
  EXPECT_EQ(lines[156 + body + 9], blanks(140));
}

}  // namespace
}  // namespace kledg
