// kledg dump: every data file, plain and as JSON.

#include <gtest/gtest.h>

#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::run_kledg_args;
using testing::TempDir;

TEST(DumpTest, IndividualsAsJson) {
  TempDir dir;
  testing::DiskDataSet d(dir.path());
  // The m after \x82 is no hex digit, so the escape ends there and the byte stays 0x82.
  int john = d.build().person("SMITH", "John \x82mile", "M", "05 MAR 1890");  // cp437 e-acute
  int mary = d.build().person("JONES", "Mary", "F");
  d.build().marry(john, mary);
  d.save();
  std::string out, err;
  ASSERT_EQ(run_kledg_args({"-C", dir.path(), "dump", "individ", "--json"}, &out, &err), 0) << err;
  // Each record is one line of JSON, so cutting at the first newline leaves John's alone.
  std::string first = out.substr(0, out.find('\n'));
  // rfind from position 0 matches only a prefix, which fixes the field order too; byte 0x82 must
  // come out as UTF-8 C3 A9.
  EXPECT_EQ(first.rfind("{\"n\":1,\"removed\":false,\"NAME\":\"SMITH^John \xC3\xA9mile\"", 0), 0u)
      << first;
  // Month times 100 plus day: 05 MAR gives 3 * 100 + 5 = 305.
  EXPECT_NE(first.find("\"BIRTHDAY\":305"), std::string::npos) << first;
  // Marriage 1 fills the first of eight slots; unused slots are 0.
  EXPECT_NE(first.find("\"MRIN\":[1,0,0,0,0,0,0,0]"), std::string::npos) << first;
  EXPECT_NE(first.find("\"PAR_MRIN\":0"), std::string::npos) << first;
  EXPECT_NE(out.find("{\"n\":2,"), std::string::npos);
}

TEST(DumpTest, EveryFileNameIsKnown) {
  TempDir dir;
  testing::DiskDataSet d(dir.path());
  // Only a user is added, so the loop also covers files given no records.
  d.build().user("Title", "Me");
  d.save();
  for (const char* name :
       {"individ", "marriage", "place", "history", "address", "userid", "timeline", "config"}) {
    std::string out, err;
    EXPECT_EQ(run_kledg_args({"-C", dir.path(), "dump", name}, &out, &err), 0) << name << err;
  }
  std::string out, err;
  ASSERT_EQ(run_kledg_args({"-C", dir.path(), "dump", "userid", "--json"}, &out, &err), 0);
  EXPECT_EQ(out.rfind("{\"n\":1,\"removed\":false,\"RTITLE\":\"Title\",\"UNAME\":\"Me\"", 0), 0u)
      << out;
  ASSERT_EQ(run_kledg_args({"-C", dir.path(), "dump", "config", "--json"}, &out, &err), 0);
  EXPECT_NE(out.find("\"F1\":\"./\""), std::string::npos) << out;
  // An unknown name exits with 2, and the message must repeat it.
  EXPECT_EQ(run_kledg_args({"-C", dir.path(), "dump", "nonsense"}, &out, &err), 2);
  EXPECT_NE(err.find("nonsense"), std::string::npos);
}

}  // namespace
}  // namespace kledg
