// Names and places in a GEDCOM file that would read as the program's own marks: the deleted
// individual "@^@", a caret that moves the split between surname and given names, and the
// freed place record. They are stored so they keep their meaning, and import.log says so.

#include "gedcom_test_util.h"
#include "store/numbering.h"
#include "store/text.h"

namespace kledg {
namespace {

using testing::gedcom;
using testing::import_log;
using testing::import_text;
using testing::MemDataSet;

TEST(ImportMarkersTest, NamesAndPlacesThatReadAsMarksAreStoredSafely) {
  MemDataSet d;
  import_text(d, gedcom({"0 @I1@ INDI", "1 NAME @@ /@@/", "1 OCCU Smith", "0 @I2@ INDI",
                         "1 NAME Jo^hn /SM^ITH/", "0 @I3@ INDI", "1 NAME Ann /JONES/", "1 BIRT",
                         "2 PLAC \xe2\x98\xba\xe2\x98\xba", "0 TRLR"}));
  ASSERT_EQ(d.data.ind.count(), 3);
  IND at = d.data.ind.at(1);
  EXPECT_FALSE(is_deleted(at));
  EXPECT_EQ(surname_of(at.NAME), "@");
  EXPECT_EQ(given_of(at.NAME), "@");
  EXPECT_EQ(at.OCCUP.clip(), "Smith");
  EXPECT_EQ(d.data.ind.at(2).NAME.clip(), "SM ITH^Jo hn");
  EXPECT_EQ(d.data.ind.at(3).BIRTHPLACE, 0);
  EXPECT_EQ(d.data.pla.count(), 0);
  const std::string log = import_log(d);
  EXPECT_NE(log.find("line 2: NAME stored as \"@ ^@\""), std::string::npos) << log;
  EXPECT_NE(log.find("line 5: NAME stored as \"SM ITH^Jo hn\""), std::string::npos) << log;
  EXPECT_NE(log.find("line 9: PLAC \"\xe2\x98\xba\xe2\x98\xba\" reads as a freed place record"),
            std::string::npos)
      << log;

  // The next new individual takes a record of its own: nothing was marked deleted.
  EXPECT_EQ(new_individual(d.data.ind), 4);
}

}  // namespace
}  // namespace kledg
