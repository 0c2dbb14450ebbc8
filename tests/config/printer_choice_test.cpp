// The prepared printer codes are those of the printer whose name the configuration shows, or
// none: through the real program on key scripts, with the installed printer definitions.

#include <gtest/gtest.h>

#include <string>

#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::run_kledg;
using testing::run_kledg_args;
using testing::TempDir;

// One field of the configuration record as kledg dump config --json writes it.
std::string config_field(const std::string& dir, const std::string& field) {
  std::string out, err;
  EXPECT_EQ(run_kledg_args({"-C", dir, "dump", "config", "--json"}, &out, &err), 0) << err;
  const std::string key = "\"" + field + "\":\"";
  size_t at = out.find(key);
  if (at == std::string::npos) return "<missing>";
  at += key.size();
  return out.substr(at, out.find('"', at) - at);
}

// Program Configuration, the bar on "Printer".
const std::string kConfiguration = "{F2}{Down}{Down}{Down}{Enter}";

void run_keys(const std::string& dir, const std::string& keys) {
  auto r = run_kledg(dir, keys);
  ASSERT_EQ(r.status, 0) << r.err;
}

TEST(PrinterChoiceTest, NoPrinterChosenPreparesNoCodes) {
  TempDir dir;
  run_keys(dir.path(), kConfiguration + "{Esc}");
  EXPECT_EQ(config_field(dir.path(), "F2"), "");
  for (const char* f : {"F6", "F7", "F8", "F9", "F10", "F11", "F12"}) {
    EXPECT_EQ(config_field(dir.path(), f), "") << f;
  }
}

TEST(PrinterChoiceTest, RenamedPrinterStaysChosenAndDeletedOneLeavesNone) {
  TempDir dir;
  // The first printer of the list chosen; its bold-on code is what a report sends.
  run_keys(dir.path(), kConfiguration + "{Enter}{Enter}{Esc}");
  const std::string name = config_field(dir.path(), "F2");
  const std::string bold = config_field(dir.path(), "F7");
  ASSERT_FALSE(name.empty());
  ASSERT_FALSE(bold.empty());
  // Renamed in the list: the configuration shows the new name and keeps its codes.
  run_keys(dir.path(), kConfiguration + "{Enter}{F3}Mine{Esc}{Esc}{Esc}");
  EXPECT_EQ(config_field(dir.path(), "F2"), "Mine");
  EXPECT_EQ(config_field(dir.path(), "F7"), bold);
  // "Mine" sorts before "Text Only", the last. Deleted, it leaves no printer chosen.
  run_keys(dir.path(), kConfiguration + "{Enter}{End}{Up}{Del}Y{Esc}{Esc}");
  EXPECT_EQ(config_field(dir.path(), "F2"), "");
  EXPECT_EQ(config_field(dir.path(), "F7"), "");
}

}  // namespace
}  // namespace kledg
