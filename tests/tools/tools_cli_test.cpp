// What the tools' verbs print: names stored in code page 437 come out as UTF-8, as dump and
// report write them.

#include <gtest/gtest.h>

#include <string>

#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::DiskDataSet;
using testing::run_kledg_args;
using testing::TempDir;

TEST(ToolsCliTest, EveryVerbWritesUtf8) {
  TempDir dir;
  {
    DiskDataSet disk(dir.path());
    auto& f = disk.build();
    // "MAR\xA1N", "Jos\x82" and "In\x82s" are MARíN, José and Inés in code page 437.
    int father = f.person("MAR\xA1N", "Jos\x82", "M", "01 Jan 1900");
    int daughter = f.person("MAR\xA1N", "In\x82s", "F", "01 Jan 1850");  // born before her father
    f.marry(father, 0, {daughter});
    f.person("MAR\xA1N", "Jos\x82", "M", "01 Jan 1900");  // a duplicate of the father
    disk.save();
  }
  const std::string jose = "Jos\xC3\xA9 MAR\xC3\xADN", ines = "In\xC3\xA9s MAR\xC3\xADN";
  std::string out, err;
  ASSERT_EQ(run_kledg_args({"-C", dir.path(), "relate", "2", "1"}, &out, &err), 0) << err;
  EXPECT_EQ(out.substr(0, out.find('\n')), ines + " is " + jose + "'s daughter") << out;
  EXPECT_NE(out.find("  1 " + jose + "\n"), std::string::npos) << out;
  ASSERT_EQ(run_kledg_args({"-C", dir.path(), "duplicates"}, &out, &err), 0) << err;
  EXPECT_NE(out.find("1 " + jose), std::string::npos) << out;
  EXPECT_NE(out.find("3 " + jose), std::string::npos) << out;
  EXPECT_EQ(out.find('\xA1'), std::string::npos) << out;
  EXPECT_EQ(run_kledg_args({"-C", dir.path(), "check", "--dates"}, &out, &err), 1) << err;
  EXPECT_NE(out.find("RIN 2 " + ines), std::string::npos) << out;
  EXPECT_EQ(out.find('\x82'), std::string::npos) << out;
}

}  // namespace
}  // namespace kledg
