// Typed text that would read as the program's own marks, on the real binary: a caret inside a
// name, "@" "@" (the deleted individual), two characters of code 1 as a place name (a freed
// place record), and names too long for their field. Each editor refuses them with a message
// and keeps the cursor there; when the session ends there anyway, what is stored keeps its
// meaning.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "screen/cp437.h"
#include "small_family.h"
#include "store/check.h"
#include "store/data_set.h"
#include "store/file_system.h"
#include "store/text.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

struct Case {
  const char* what;
  std::string keys;
  const char* message;  // shown on some screen of the run
  std::function<void(DataSet&)> expect;
};

const std::string kLongSurname(30, 'S');

std::vector<Case> cases() {
  return {
      {"surname and given names \"@\"", "{Enter}@{Enter}@{Enter}", kDeletedMarkerMessage,
       [](DataSet& d) {
         IND john = d.ind.at(1);
         EXPECT_FALSE(is_deleted(john));
         EXPECT_EQ(display_name(john.NAME), "@ @");
         EXPECT_EQ(john.MRIN[0], 1);
         EXPECT_EQ(d.ind.at(1).BIRTHPLACE, 1);
       }},
      {"\"@\" \"@\" left with Esc", "{Enter}@{Enter}@{Esc}", kDeletedMarkerMessage,
       [](DataSet& d) { EXPECT_FALSE(is_deleted(d.ind.at(1))); }},
      {"a caret in the surname", "{Enter}VAN^DYKE{Enter}", kCaretInNameMessage,
       [](DataSet& d) { EXPECT_EQ(d.ind.at(1).NAME.clip(), "VAN DYKE^John"); }},
      {"a caret fixed after the message", "{Enter}VAN^DYKE{Enter}{Esc}VAN DYKE{Esc}",
       kCaretInNameMessage,
       [](DataSet& d) { EXPECT_EQ(d.ind.at(1).NAME.clip(), "VAN DYKE^John"); }},
      {"a caret in an address name", "{F7}{Down}{Enter}{Ins}KING{Enter}E^d{Esc}",
       kCaretInNameMessage, [](DataSet& d) { EXPECT_EQ(d.add.at(1).NAME.clip(), "KING^E d"); }},
      {"an address name too long", "{F7}{Down}{Enter}{Ins}" + kLongSurname + "{Enter}Jo{Esc}",
       kNamesTooLongMessage,
       [](DataSet& d) {
         // The session ends on the message: the name is not cut, the new entry keeps none.
         EXPECT_TRUE(d.add.at(1).NAME.blank()) << d.add.at(1).NAME.clip();
         EXPECT_EQ(d.add.count(), 1);
       }},
      {"a new address name too long, left with Enter",
       "{F7}{Down}{Enter}{Ins}Abcdefghijklmnopqrst{Enter}Uvwxyzabcdefghij{Enter}12 High St{Esc}",
       kNamesTooLongMessage,
       [](DataSet& d) {
         EXPECT_TRUE(d.add.at(1).NAME.blank()) << d.add.at(1).NAME.clip();
         EXPECT_EQ(d.add.at(1).ADD1.clip(), "12 High St");
       }},
      {"a new address name shortened after the message",
       "{F7}{Down}{Enter}{Ins}Abcdefghijklmnopqrst{Enter}Uvwxyzabcdefghij{Enter}{Esc}{Enter}"
       "Uvw{Esc}",
       kNamesTooLongMessage,
       [](DataSet& d) { EXPECT_EQ(d.add.at(1).NAME.clip(), "Abcdefghijklmnopqrst^Uvw"); }},
      {"an address renamed too long",
       "{F7}{Down}{Enter}{Ins}KING{Enter}Ed{Esc}{Enter}" + kLongSurname + "{Enter}Jo{Esc}",
       kNamesTooLongMessage, [](DataSet& d) { EXPECT_EQ(d.add.at(1).NAME.clip(), "KING^Ed"); }},
      {"an address name that fits", "{F7}{Down}{Enter}{Ins}" + kLongSurname + "{Enter}J{Esc}", "",
       [](DataSet& d) { EXPECT_EQ(d.add.at(1).NAME.clip(), kLongSurname + "^J"); }},
      {"a place renamed to the freed mark",
       "{F7}{Down}{Down}{Enter}{Enter}\xe2\x98\xba\xe2\x98\xba{Enter}", kFreedPlaceNameMessage,
       [](DataSet& d) {
         EXPECT_EQ(d.pla.at(1).NAME.clip(), "Provo");
         EXPECT_EQ(d.ind.at(1).BIRTHPLACE, 1);
       }},
      {"a birth place typed as the freed mark",
       "{Enter}{Down}{Down}{Down}{Down}\xe2\x98\xba\xe2\x98\xba{Enter}", kFreedPlaceNameMessage,
       [](DataSet& d) {
         EXPECT_EQ(d.ind.at(1).BIRTHPLACE, 0);
         EXPECT_EQ(d.pla.count(), 1);
       }},
  };
}

TEST(MarkersTest, EditorsRefuseTextThatReadsAsAMark) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(std::string(c.what) + ": " + c.keys);
    testing::TempDir dir;
    testing::make_small_family(dir.path());
    testing::RunResult r = testing::run_kledg(dir.path(), c.keys);
    ASSERT_EQ(r.status, 0) << r.err;
    if (*c.message != '\0') {
      EXPECT_NE(r.screens.find(cp437_to_utf8(c.message)), std::string::npos);
    }
    RealFileSystem fs;
    DataSet d(fs, dir.path());
    bool created = false;
    ASSERT_OK(d.open(&created));
    c.expect(d);
    EXPECT_EQ(check_data_set(d), std::vector<std::string>());
  }
}

}  // namespace
}  // namespace kledg
