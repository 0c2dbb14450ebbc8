// Date entries of the individual and marriage editors: a completed date is laid into the
// 11-character form, and what it lost is shown above the legend before the editor moves on.

#include "individual/date_entry.h"

#include <gtest/gtest.h>

#include "individual/edit_rin.h"
#include "linking/marriage.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/session.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::DiskDataSet;
using testing::screen_line;
using testing::Session;
using testing::TempDir;

constexpr int kIndividualNoteRow = 21;  // the editor's divider above its legend
constexpr int kMarriageNoteRow = 18;

void one_couple(const std::string& dir) {
  DiskDataSet d(dir);
  int john = d.build().person("SMITH", "John", "M");
  int mary = d.build().person("JONES", "Mary", "F");
  d.build().marry(john, mary);
  d.save();
}

TEST(IndividualDateEntryTest, CompletedDatesAreLaidOutAndWhatIsLostIsShown) {
  struct Case {
    const char* keys;  // from the surname entry: Tab goes to the birth date
    const char* birth;
    int birthday;
    const char* note;  // on the divider above the legend at the end; "" for a plain divider
  };
  const Case cases[] = {
      {"{Tab}3 feb 1870{Enter}{Esc}", "03 Feb 1870", 203, ""},
      {"{Tab}1850{Enter}{Esc}", "       1850", 0, ""},
      {"{Tab}abt 1850{Enter}{Esc}", "ABT    1850", 0, ""},
      {"{Tab}abt 12 May{Enter}{Esc}", "12 May", 512, "Not kept in the date: ABT"},
      {"{Tab}1750/51{Enter}{Esc}", "       1750", 0, "Not kept in the date: /51"},
      // Esc on a date that lost something stops once, showing it; the next Esc saves.
      {"{Tab}abt 12 May{Esc}{Esc}", "12 May", 512, "Not kept in the date: ABT"},
      // A date completed later without loss clears the note.
      {"{Tab}abt 12 May{Enter}{Enter}1 Jan 1900{Enter}{Esc}", "12 May", 512, ""},
      {"{Tab}Unknown{Enter}{Esc}", "Unknown", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    TempDir dir;
    one_couple(dir.path());
    Session s(dir.path(), c.keys);
    s.app->position = kKeyPos;
    EDIT_RIN(*s.app, 1, "Edit Individual", "");
    EXPECT_EQ(s.keys_left(), 0u);
    IND ind = s.app->data->ind.at(1);
    EXPECT_EQ(ind.BIRTHDATE.clip(), c.birth);
    EXPECT_EQ(ind.BIRTHDAY, c.birthday);
    std::string divider = screen_line(s.screen(), kIndividualNoteRow);
    if (*c.note != '\0') {
      EXPECT_NE(divider.find(c.note), std::string::npos) << s.screen();
    } else {
      EXPECT_EQ(divider.find("Not kept"), std::string::npos) << s.screen();
    }
  }
}

TEST(IndividualDateEntryTest, EscAndTabStopOnceWhenSomethingWasLost) {
  TempDir dir;
  one_couple(dir.path());
  {
    // One Esc after a loss leaves the editor open, showing what went.
    Session s(dir.path(), "{Tab}abt 12 May{Esc}");
    s.app->position = kKeyPos;
    EDIT_RIN(*s.app, 1, "Edit Individual", "");
    EXPECT_NE(screen_line(s.screen(), kIndividualNoteRow).find("Not kept in the date: ABT"),
              std::string::npos)
        << s.screen();
    EXPECT_EQ(s.app->data->ind.at(1).BIRTHDATE.clip(), "12 May");
  }
  // Tab stops there once too; the second Tab jumps on to the flags.
  Session t(dir.path(), "{Tab}abt 12 May{Tab}{Tab}Y{Esc}");
  t.app->position = kKeyPos;
  EDIT_RIN(*t.app, 1, "Edit Individual", "");
  EXPECT_EQ(t.app->data->ind.at(1).FLAG1, "Y");
  EXPECT_TRUE(t.app->data->ind.at(1).BAPDATE.blank());
}

TEST(MarriageDateEntryTest, CompletedDatesAreLaidOutAndWhatIsLostIsShown) {
  struct Case {
    const char* keys;
    const char* date;
    int anniv;
    const char* seal;
    const char* note;
  };
  const Case cases[] = {
      {"6 jun 1923{Esc}", "06 Jun 1923", 606, "", ""},
      {"abt 12 May{Enter}{Esc}", "12 May", 512, "", "Not kept in the date: ABT"},
      {"abt 12 May{Esc}{Esc}", "12 May", 512, "", "Not kept in the date: ABT"},
      {"{Enter}{Enter}bef 1900{Esc}", "", 0, "BEF    1900", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    TempDir dir;
    one_couple(dir.path());
    Session s(dir.path(), c.keys);
    MARRIAGE(*s.app, 1, 1);
    EXPECT_EQ(s.keys_left(), 0u);
    MAR m = s.app->data->mar.at(1);
    EXPECT_EQ(m.MARDATE.clip(), c.date);
    EXPECT_EQ(m.ANNIV, c.anniv);
    EXPECT_EQ(m.SEALDATE.clip(), c.seal);
    std::string divider = screen_line(s.screen(), kMarriageNoteRow);
    if (*c.note != '\0') {
      EXPECT_NE(divider.find(c.note), std::string::npos) << s.screen();
    } else {
      EXPECT_EQ(divider.find("Not kept"), std::string::npos) << s.screen();
    }
  }
}

}  // namespace
}  // namespace kledg
