// Husband and wife as the import stores them: spouses the file gives the other way round are
// put in the roles their sexes fit, two spouses of one sex keep the file's places, and a line
// of families that would make someone their own ancestor is cut where it closes the circle.

#include "gedcom_test_util.h"

namespace kledg {
namespace {

using testing::gedcom;
using testing::import_log;
using testing::import_text;
using testing::MemDataSet;

std::vector<std::string> couple(const char* husband_sex, const char* wife_sex) {
  return {"0 HEAD",     "0 @A@ INDI", "1 NAME Ann /One/", std::string("1 SEX ") + husband_sex,
          "1 FAMS @F@", "0 @B@ INDI", "1 NAME Bo /Two/",  std::string("1 SEX ") + wife_sex,
          "1 FAMS @F@", "0 @F@ FAM",  "1 HUSB @A@",       "1 WIFE @B@",
          "0 TRLR"};
}

TEST(ImportRolesTest, SpousesTakeTheRolesTheirSexesFit) {
  struct Case {
    const char* husband_sex;
    const char* wife_sex;
    int husband;  // the RIN stored as HUSBAND: 1 is @A@, 2 is @B@
    bool noted;
  };
  for (const Case& c :
       {Case{"M", "F", 1, false}, Case{"F", "M", 2, true}, Case{"F", "?", 2, true},
        Case{"?", "M", 2, true}, Case{"F", "F", 1, false}, Case{"M", "M", 1, false}}) {
    MemDataSet d;
    import_text(d, gedcom(couple(c.husband_sex, c.wife_sex)));  // checks the data set too
    MAR mar = d.data.mar.at(1);
    EXPECT_EQ(mar.HUSBAND, c.husband) << c.husband_sex << c.wife_sex;
    EXPECT_EQ(mar.WIFE, 3 - c.husband) << c.husband_sex << c.wife_sex;
    EXPECT_EQ(import_log(d).find("the other way round") != std::string::npos, c.noted)
        << c.husband_sex << c.wife_sex;
  }
}

TEST(ImportRolesTest, AFamilyLineThatClosesACircleIsCut) {
  // @A@ is the child of @B@'s family and @B@ the child of @A@'s.
  MemDataSet d;
  ImportResult r = import_text(
      d, gedcom({"0 HEAD", "0 @A@ INDI", "1 SEX M", "1 FAMS @F1@", "1 FAMC @F2@", "0 @B@ INDI",
                 "1 SEX M", "1 FAMS @F2@", "1 FAMC @F1@", "0 @F1@ FAM", "1 HUSB @A@", "1 CHIL @B@",
                 "0 @F2@ FAM", "1 HUSB @B@", "1 CHIL @A@", "0 TRLR"}));
  EXPECT_EQ(r.counts.individuals, 2);
  // One of the two child links is gone, the other kept, and the log names the one cut.
  int kept = (d.data.ind.at(1).PAR_MRIN != 0) + (d.data.ind.at(2).PAR_MRIN != 0);
  EXPECT_EQ(kept, 1);
  EXPECT_NE(import_log(d).find("it would be its own ancestor"), std::string::npos) << import_log(d);
}

TEST(ImportRolesTest, ACoupleOfParentAndChildLosesTheChildLink) {
  // @A@ married to @B@, who is the child of @A@'s other family.
  MemDataSet d;
  import_text(
      d, gedcom({"0 HEAD", "0 @A@ INDI", "1 SEX M", "1 FAMS @F1@", "1 FAMS @F2@", "0 @B@ INDI",
                 "1 SEX F", "1 FAMS @F1@", "1 FAMC @F2@", "0 @F1@ FAM", "1 HUSB @A@", "1 WIFE @B@",
                 "0 @F2@ FAM", "1 HUSB @A@", "1 CHIL @B@", "0 TRLR"}));  // checks the data set too
  EXPECT_EQ(d.data.ind.at(2).PAR_MRIN, 0);
  EXPECT_EQ(d.data.mar.at(1).WIFE, 2);
  EXPECT_NE(import_log(d).find("it would be married to its own parent"), std::string::npos)
      << import_log(d);
}

}  // namespace
}  // namespace kledg
