// The GEDCOM import keeps husband and wife by role and no one their own ancestor, like every
// other path that links people: spouses whose sexes are the wrong way round change places, one
// of two of one sex is left out, and a child that would close a loop is not linked.

#include "gedcom_test_util.h"
#include "store/check.h"
#include "support/fixture.h"

namespace kledg {
namespace {

using testing::gedcom;
using testing::import_log;
using testing::import_text;
using testing::MemDataSet;

std::vector<std::string> couple(const char* husband_sex, const char* wife_sex) {
  return {"0 @H@ INDI",
          "1 NAME Pat /X/",
          std::string("1 SEX ") + husband_sex,
          "1 FAMS @F@",
          "0 @W@ INDI",
          "1 NAME Sam /X/",
          std::string("1 SEX ") + wife_sex,
          "1 FAMS @F@",
          "0 @F@ FAM",
          "1 HUSB @H@",
          "1 WIFE @W@",
          "0 TRLR"};
}

TEST(ImportRolesTest, SpousesTakeTheRolesTheirSexesFit) {
  const struct {
    const char* husband_sex;
    const char* wife_sex;
    int husband;  // RIN of MAR::HUSBAND afterwards: 1 is @H@, 2 is @W@
    int wife;
    const char* logged;
  } cases[] = {
      {"M", "F", 1, 2, ""},
      {"U", "U", 1, 2, ""},
      {"F", "M", 2, 1, "Family @F@: HUSB and WIFE exchanged to fit their sexes."},
      {"F", "U", 2, 1, "exchanged"},
      {"M", "M", 1, 0, "line 11: WIFE @W@ of family @F@ has the same sex as its spouse"},
      {"F", "F", 0, 2, "line 10: HUSB @H@ of family @F@ has the same sex as its spouse"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.husband_sex) + c.wife_sex);
    MemDataSet d;
    import_text(d, gedcom(couple(c.husband_sex, c.wife_sex)));
    EXPECT_EQ(d.data.mar.at(1).HUSBAND, c.husband);
    EXPECT_EQ(d.data.mar.at(1).WIFE, c.wife);
    EXPECT_NE(import_log(d).find(c.logged), std::string::npos) << import_log(d);
    EXPECT_EQ(check_data_set(d.data), std::vector<std::string>());
  }
}

TEST(ImportRolesTest, AChildThatWouldBeItsOwnAncestorIsNotLinked) {
  // @A@ is the father of @B@, and the file also makes @B@ the father of @A@.
  MemDataSet d;
  import_text(d, gedcom({"0 @A@ INDI", "1 NAME A /X/", "1 SEX M", "1 FAMS @F1@", "1 FAMC @F2@",
                         "0 @B@ INDI", "1 NAME B /X/", "1 SEX M", "1 FAMS @F2@", "1 FAMC @F1@",
                         "0 @F1@ FAM", "1 HUSB @A@", "1 CHIL @B@", "0 @F2@ FAM", "1 HUSB @B@",
                         "1 CHIL @A@", "0 TRLR"}));
  EXPECT_EQ(d.data.ind.at(2).PAR_MRIN, 1);
  EXPECT_EQ(d.data.ind.at(1).PAR_MRIN, 0);
  EXPECT_NE(import_log(d).find("CHIL @A@ of family @F2@ would be its own ancestor"),
            std::string::npos)
      << import_log(d);
  std::vector<std::string> problems = check_data_set(d.data);
  // The FAMC of @A@ is logged as unlisted; the links themselves are sound.
  EXPECT_EQ(problems, std::vector<std::string>());
}

}  // namespace
}  // namespace kledg
