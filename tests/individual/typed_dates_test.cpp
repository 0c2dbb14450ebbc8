// Dates typed into the editors through the real program: an entry takes 40 characters and the
// date is laid out from the whole text; what is not kept is named; numbers alone are read in
// the order of the configured country; text that is no date and too long is refused and left
// for correction, never cut.

#include <gtest/gtest.h>

#include <string>

#include "individual/date_entry.h"
#include "store/config.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::run_kledg;
using testing::RunResult;
using testing::screen_line;
using testing::TempDir;

// A new key individual, up to the birth date entry.
constexpr const char* kToBirthDate = "{Enter}MTEST{Enter}Pat{Enter}{Enter}";
constexpr int kIndividualNoteRow = 21;  // the editor's divider above its legend
constexpr int kMarriageNoteRow = 18;

std::string dumped(const std::string& dir, const char* file) {
  std::string out, err;
  EXPECT_EQ(testing::run_kledg_args({"-C", dir, "dump", file, "--json"}, &out, &err), 0) << err;
  return out;
}

std::string repeated(const std::string& key, int times) {
  std::string keys;
  for (int i = 0; i < times; ++i) keys += key;
  return keys;
}

bool has(const std::string& text, const std::string& piece) {
  return text.find(piece) != std::string::npos;
}

void set_country(const std::string& dir, const char* country) {
  RealFileSystem fs;
  Config config(fs, dir.substr(0, dir.size() - 1));
  ASSERT_TRUE(config.load().ok());
  config.dr.F5 = country;
  config.save();
  ASSERT_TRUE(config.commit().ok());
}

TEST(TypedDatesTest, TheWholeTextIsReadAndWhatIsNotKeptIsNamed) {
  struct Case {
    const char* typed;
    const char* stored;
    const char* note;  // on the divider above the legend; "" for none
  };
  const Case cases[] = {
      {"12 March 1850", "12 Mar 1850", ""},
      {"12 Sept 1850", "12 Sep 1850", ""},
      {"12 September 1850", "12 Sep 1850", ""},
      {"Mar 12, 1850", "12 Mar 1850", ""},
      {"March 12 1850", "12 Mar 1850", ""},
      {"1850-03-12", "12 Mar 1850", ""},
      {"25/03/1850", "25 Mar 1850", ""},
      {"abt 12 mar 1850", "12 Mar 1850", "Not kept in the date: ABT"},
      {"between 1801 and 1805", "BET    1801", "Not kept in the date: and 1805"},
      {"about 12 September 1850 (at home)", "12 Sep 1850", "Not kept in the date: ABT (at home)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TempDir dir;
    RunResult r = run_kledg(dir.path(), std::string(kToBirthDate) + c.typed + "{Enter}");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(
        has(dumped(dir.path(), "individ"), std::string("\"BIRTHDATE\":\"") + c.stored + "\""))
        << dumped(dir.path(), "individ");
    std::string note = screen_line(r.screen, kIndividualNoteRow);
    if (*c.note != '\0') {
      EXPECT_TRUE(has(note, c.note)) << r.screen;
    } else {
      EXPECT_FALSE(has(note, "Not kept")) << r.screen;
    }
  }
}

TEST(TypedDatesTest, NumbersAloneAreReadInTheOrderOfTheCountry) {
  struct Case {
    const char* country;  // the configuration's printer country ("" for none chosen)
    const char* typed;
    const char* stored;
  };
  const Case cases[] = {
      {"7-United Kingdom", "12/03/1850", "12 Mar 1850"},
      {"7-United Kingdom", "12.03.1850", "12 Mar 1850"},
      {"8-United States", "12/03/1850", "03 Dec 1850"},
      {"8-United States", "12.03.1850", "03 Dec 1850"},
      // A day over 12 says which number it is, whatever the country.
      {"8-United States", "25/03/1850", "25 Mar 1850"},
      {"7-United Kingdom", "03/25/1850", "25 Mar 1850"},
      // With no country chosen an order cannot be told: the text is kept as typed.
      {"", "12/03/1850", "12/03/1850"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " " + c.typed);
    TempDir dir;
    testing::DiskDataSet(dir.path()).save();
    set_country(dir.path(), c.country);
    RunResult r = run_kledg(dir.path(), std::string(kToBirthDate) + c.typed + "{Enter}{Esc}");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(
        has(dumped(dir.path(), "individ"), std::string("\"BIRTHDATE\":\"") + c.stored + "\""))
        << dumped(dir.path(), "individ");
  }
}

TEST(TypedDatesTest, LongTextThatIsNoDateIsRefusedAndLeftForCorrection) {
  TempDir dir;
  // Enter and Esc are both refused: the editor stays open on the entry, showing the end of
  // the text; nothing was stored when the session ends there.
  RunResult r =
      run_kledg(dir.path(), std::string(kToBirthDate) + "At sea off the Azores{Enter}{Esc}");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(screen_line(r.screen, kIndividualNoteRow), kDateRefusedText)) << r.screen;
  EXPECT_TRUE(has(screen_line(r.screen, 13), "Birth: the Azores")) << r.screen;
  std::string stored = dumped(dir.path(), "individ");
  EXPECT_TRUE(has(stored, "\"BIRTHDATE\":\"\"")) << stored;

  // The text stays in the entry to be corrected, not typed over: shortened to 11 characters
  // it is kept as it reads.
  TempDir fixed;
  r = run_kledg(fixed.path(), std::string(kToBirthDate) + "At sea off the Azores{Enter}" +
                                  repeated("{Bksp}", 11) + "{Enter}{Esc}");
  ASSERT_EQ(r.status, 0) << r.err;
  stored = dumped(fixed.path(), "individ");
  EXPECT_TRUE(has(stored, "\"BIRTHDATE\":\"At sea off\"")) << stored;
}

TEST(TypedDatesTest, TheMarriageEditorReadsTheWholeDateToo) {
  TempDir dir;
  {
    testing::DiskDataSet d(dir.path());
    int john = d.build().person("SMITH", "John", "M");
    int mary = d.build().person("JONES", "Mary", "F");
    d.build().marry(john, mary);
    d.save();
  }
  RunResult r = run_kledg(dir.path(), "{Alt-M}about 6 June 1923{Enter}");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(screen_line(r.screen, kMarriageNoteRow), "Not kept in the date: ABT"))
      << r.screen;
  std::string stored = dumped(dir.path(), "marriage");
  EXPECT_TRUE(has(stored, "\"MARDATE\":\"06 Jun 1923\"")) << stored;
}

}  // namespace
}  // namespace kledg
