// A GEDCOM 7 file written for these tests, with every structure the import reads: shared notes,
// @VOID@, calendars, ranges and phrases in dates, the LDS structures, extension tags declared in
// the header, notes with CONT, a submitter with a stake; read straight and from a GEDZIP file.

#include <gtest/gtest.h>

#include "gedcom/gedcom_test_util.h"
#include "gedcom7/gedcom7_util.h"
#include "support/run_kledg.h"

namespace kledg {
namespace {

using testing::import_log;
using testing::import_text;
using testing::MemDataSet;

TEST(Import7Test, EveryStructureOfTheFileArrivesOrIsNamedInTheLog) {
  MemDataSet d;
  ImportResult r = import_text(d, testing::gedcom7_file("family7.ged"));  // checks the data set
  EXPECT_EQ(r.counts.individuals, 4);
  EXPECT_EQ(r.counts.families, 1);
  EXPECT_TRUE(r.trailer);
  EXPECT_EQ(r.unlinked, 0) << "a pointer @VOID@ names nothing on purpose";

  IND johann = d.data.ind.at(1);
  EXPECT_EQ(johann.NAME.clip(), "M\x81ller^Johann");
  EXPECT_EQ(johann.FLAG1.view(), "Y");
  EXPECT_EQ(johann.FLAG2.view(), "N");
  EXPECT_EQ(johann.BIRTHDATE.clip(), "24 Apr 1827");  // JULIAN taken off, and logged
  EXPECT_EQ(johann.DEATHDATE.clip(), "BET    1880");
  EXPECT_EQ(johann.BAPDATE.clip(), "12 Jun 1900");
  EXPECT_EQ(johann.ENDDATE.clip(), "ABT    1901");
  // The person's own note, then the shared note it points at.
  EXPECT_EQ(testing::notes_of(d.data, 1),
            (std::vector<std::string>{"Johann ran the mill", "on the Mulde river.", "",
                                      "A third line after a blank one.",
                                      "A shared note about the mill,", "read by every owner."}));
  // The sealings to parents, of a known family and of @VOID@.
  EXPECT_EQ(d.data.ind.at(3).SEALDATE.clip(), "01 Jan 1903");
  EXPECT_EQ(d.data.ind.at(3).SEALTEMP.clip(), "SLA");
  EXPECT_EQ(d.data.ind.at(1).SEALDATE.clip(), "05 Oct 1902");
  // A phrase the date field cannot hold stays out, and the log says so.
  EXPECT_EQ(d.data.ind.at(4).BIRTHDATE.clip(), "       1858");
  MAR mar = d.data.mar.at(1);
  EXPECT_EQ(mar.HUSBAND, 1);
  EXPECT_EQ(mar.WIFE, 2);
  EXPECT_EQ(mar.CHILD[0], 3);
  EXPECT_EQ(mar.CHILD[1], 4);
  EXPECT_EQ(mar.CHILD[2], 0);
  EXPECT_EQ(mar.MARDATE.clip(), "14 Feb 1852");
  EXPECT_EQ(mar.SEALDATE.clip(), "07 Jul 1904");
  USR user = d.data.usr.at(1);
  EXPECT_EQ(user.UNAME.clip(), "Erika Mustermann");
  EXPECT_EQ(user.USTAKE.clip(), "Dresden Stake");
  EXPECT_EQ(user.STAKENO.clip(), "123456");

  std::string log = import_log(d);
  for (const char* named : {"INDI.EXID", "INDI._MILT", "INDI.BIRT.DATE.PHRASE", "INDI.BAPL.STAT",
                            "@#DJULIAN@", "AND 1885", "\"SLAKE\""}) {
    EXPECT_NE(log.find(named), std::string::npos) << named << "\n" << log;
  }
}

TEST(Import7Test, AGedzipFileImportsLikeItsGedcomFile) {
  testing::TempDir dir;
  testing::TempDir plain;
  std::string gedcom = testing::gedcom7_file("family7.ged");
  testing::write_file(dir.path() + "family.gdz",
                      testing::make_zip({{"gedcom.ged", gedcom}, {"media/mill.jpg", "JPEG"}}));
  testing::write_file(plain.path() + "family.ged", gedcom);
  std::string out, err;
  ASSERT_EQ(
      testing::run_kledg_args({"-C", dir.path(), "import", dir.path() + "family.gdz"}, &out, &err),
      0)
      << err;
  ASSERT_EQ(testing::run_kledg_args({"-C", plain.path(), "import", plain.path() + "family.ged"},
                                    &out, &err),
            0)
      << err;
  for (const char* file : {"individ", "marriage", "history", "userid"}) {
    std::string a, b;
    ASSERT_EQ(testing::run_kledg_args({"-C", dir.path(), "dump", file}, &a, &err), 0) << err;
    ASSERT_EQ(testing::run_kledg_args({"-C", plain.path(), "dump", file}, &b, &err), 0) << err;
    EXPECT_EQ(a, b) << file;
  }
  // A zip without a GEDCOM file in it is refused with the reason, and nothing changes.
  testing::write_file(dir.path() + "empty.gdz", testing::make_zip({{"readme.txt", "x"}}));
  EXPECT_EQ(
      testing::run_kledg_args({"-C", dir.path(), "import", dir.path() + "empty.gdz"}, &out, &err),
      1);
  EXPECT_NE(err.find("holds no gedcom.ged"), std::string::npos) << err;
}

}  // namespace
}  // namespace kledg
