// Names that begin with an accented letter: the name search takes the letter as typed and such
// names sort among those of their base letter.

#include <gtest/gtest.h>

#include <string>

#include "linking/namesearch.h"
#include "support/fixture.h"
#include "support/session.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::DiskDataSet;
using testing::Session;
using testing::TempDir;

constexpr int kAdams = 1;
constexpr int kEdwards = 2;
constexpr int kEtienne = 3;  // ÉTIENNE, with code page 437's capital E acute
constexpr int kOlsen = 4;
constexpr int kOstlund = 5;  // ÖSTLUND
constexpr int kZola = 6;
constexpr int kAsa = 7;  // Åsa ÅBERG

void make_names(const std::string& dir) {
  DiskDataSet d(dir);
  auto& b = d.build();
  b.person("ADAMS", "Anne", "F");
  b.person("EDWARDS", "Emma", "F");
  b.person("\x90TIENNE", "Paul", "M");
  b.person("OLSEN", "Ole", "M");
  b.person("\x99STLUND", "Sven", "M");
  b.person("ZOLA", "Emile", "M");
  b.person(
      "\x8F"
      "BERG",
      "\x8Fsa", "F");
  d.save();
}

TEST(AccentedNamesTest, TypedAccentedFirstLetterFindsTheNamesOfItsBaseLetter) {
  TempDir dir;
  make_names(dir.path());
  const struct {
    const char* keys;
    int rin;
  } cases[] = {
      {"É{Enter}", kEdwards},  // É searches as E: EDWARDS is the first E name
      {"ÉT{Enter}", kEtienne}, {"et{Enter}", kEtienne},  // and typing the base letter finds the
                                                         // accented name
      {"Ö{Enter}", kOlsen},    {"ÖS{Enter}", kOstlund}, {"ös{Enter}", kOstlund},
      {"Å{Enter}", kAsa},  // ÅBERG comes before ADAMS: B before D
      {"ÅD{Enter}", kAdams},   {"z{Enter}", kZola},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Session s(dir.path(), c.keys);
    EXPECT_EQ(NAMESEARCH(*s.app, kSearchPlain), c.rin);
    EXPECT_EQ(s.term->beeps(), 0);
  }
}

TEST(AccentedNamesTest, FirstPageSortsAccentedNamesWithTheirBaseLetter) {
  TempDir dir;
  make_names(dir.path());
  Session s(dir.path(), "");
  NAMESEARCH(*s.app, kSearchPlain);
  std::string screen = s.screen();
  const char* order[] = {"Åsa ÅBERG", "Anne ADAMS",   "Emma EDWARDS", "Paul ÉTIENNE",
                         "Ole OLSEN", "Sven ÖSTLUND", "Emile ZOLA"};
  size_t at = 0;
  for (const char* name : order) {
    size_t found = screen.find(name);
    ASSERT_NE(found, std::string::npos) << name << "\n" << screen;
    EXPECT_GT(found, at) << name << " out of order\n" << screen;
    at = found;
  }
}

}  // namespace
}  // namespace kledg
