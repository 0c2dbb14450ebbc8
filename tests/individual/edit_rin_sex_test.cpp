// The sex entry of the individual editor: the sex-change question of a married individual,
// husband and wife exchanged in its marriages, and the sexes the rules refuse.

#include <gtest/gtest.h>

#include "individual/edit_rin.h"
#include "individual/individual_test_util.h"
#include "store/check.h"
#include "support//fixture.h"
#include "support/run_kledg.h"
#include "support/session.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::cells;
using testing::DiskDataSet;
using testing::ScreenAtEnd;
using testing::Session;
using testing::TempDir;

// These numbers hold because two_marriages adds its four persons in this order to a new data set,
// so the first gets 1 and the last 4. Adding a person in between there means renumbering here.
constexpr int kJohn = 1;  // married to Mary (marriage 1, child Tom) and to Ann (marriage 2)
constexpr int kMary = 2;
constexpr int kAnn = 3;
constexpr int kTom = 4;

// The sex entry on the screen.
constexpr int kSexRow = 8;
// Column 26 of the form, whose window starts at column 7: 26 + 6 = 32. In the same way its row 5
// is screen row 5 + 3 = 8.
constexpr int kSexCol = 32;

// John needs two wives here: a change of his sex must then reach a marriage besides the first, and
// a change of Mary's must travel through him to Ann.
void two_marriages(const std::string& dir) {
  DiskDataSet d(dir);
  auto& b = d.build();
  b.person("SMITH", "John", "M");
  b.person("JONES", "Mary", "F");
  b.person("BROWN", "Ann", "F");
  b.person("SMITH", "Tom", "M");
  b.marry(kJohn, kMary, {kTom});
  b.marry(kJohn, kAnn);
  d.save();
}

// Reads the record back from the session's data, so it tells what the editor stored, not what the
// form shows.
std::string sex(Session& s, int rin) {
  return s.app->data->ind.at(rin).SEX.clip();
}

struct Couple {
  int husband;
  int wife;
};

Couple couple(Session& s, int mrin) {
  MAR m = s.app->data->mar.at(mrin);
  return {m.HUSBAND, m.WIFE};
}

TEST(EditRinSexTest, ChangingAMarriedMansSexAsksFirst) {
  TempDir dir;
  two_marriages(dir.path());
  Session s(dir.path(), "{Up}F");
  // Must be set up before EDIT_RIN runs: it hooks the moment the script runs out and keeps that
  // screen, which the Esc that follows would otherwise replace.
  ScreenAtEnd end(s);
  s.app->position = kKeyPos;
  EDIT_RIN(*s.app, kJohn, "Edit Individual", "");
  testing::expect_golden("individual/sex_question.txt", end.text());
  // The script ran out at the question: Esc is no "Y", so nothing changed.
  EXPECT_EQ(sex(s, kJohn), "M");
  EXPECT_EQ(couple(s, 1).husband, kJohn);
}

TEST(EditRinSexTest, AnswerDecidesWhetherEveryMarriageTurnsRound) {
  struct Case {
    const char* answer;
    bool changed;
  };
  // Only y and Y agree. Enter and any other letter tried here count as a no.
  const Case cases[] = {{"y", true}, {"Y", true}, {"n", false}, {"{Enter}", false}, {"x", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    TempDir dir;
    two_marriages(dir.path());
    Session s(dir.path(), std::string("{Up}F") + c.answer + "{Esc}");
    s.app->position = kKeyPos;
    // Taken before the editor runs, to compare children and links with afterwards.
    MAR first = s.app->data->mar.at(1);
    IND tom = s.app->data->ind.at(kTom);
    EDIT_RIN(*s.app, kJohn, "Edit Individual", "");
    // After a no the form must go back to M as well; a form still showing F would disagree with
    // the record.
    EXPECT_EQ(cells(s.term->last_screen(), kSexRow, kSexCol, 1), c.changed ? "F" : "M");
    EXPECT_EQ(sex(s, kJohn), c.changed ? "F" : "M");
    EXPECT_EQ(sex(s, kMary), c.changed ? "M" : "F");
    EXPECT_EQ(sex(s, kAnn), c.changed ? "M" : "F");
    EXPECT_EQ(couple(s, 1).husband, c.changed ? kMary : kJohn);
    EXPECT_EQ(couple(s, 1).wife, c.changed ? kJohn : kMary);
    EXPECT_EQ(couple(s, 2).husband, c.changed ? kAnn : kJohn);
    EXPECT_EQ(couple(s, 2).wife, c.changed ? kJohn : kAnn);
    // Only husband and wife move; children and links stay.
    MAR after = s.app->data->mar.at(1);
    EXPECT_EQ(after.CHILD, first.CHILD);
    EXPECT_EQ(s.app->data->ind.at(kTom), tom);
    // John's own list keeps marriages 1 and 2 in their order even when he has become the wife in
    // both.
    EXPECT_EQ(s.app->data->ind.at(kJohn).MRIN[0], 1);
    EXPECT_EQ(s.app->data->ind.at(kJohn).MRIN[1], 2);
  }
}

TEST(EditRinSexTest, ChangeThatASpousesOtherMarriageRefusesChangesNothing) {
  // Mary becoming a man would make John a woman, but John is Ann's husband too: the change
  // reaches no further than Mary's own spouses, so it is refused, naming John.
  TempDir dir;
  two_marriages(dir.path());
  Session s(dir.path(), "{Up}M");
  ScreenAtEnd end(s);
  s.app->position = kSpousePos;
  EDIT_RIN(*s.app, kMary, "Edit Individual", "M");
  EXPECT_NE(end.text().find("Not changed: John SMITH (RIN 1) is also a husband in another"),
            std::string::npos)
      << end.text();
  EXPECT_EQ(end.text().find("Are you sure"), std::string::npos) << "asked anyway";
  EXPECT_EQ(sex(s, kMary), "F");
  EXPECT_EQ(sex(s, kJohn), "M");
  EXPECT_EQ(sex(s, kAnn), "F");
  EXPECT_EQ(couple(s, 1).husband, kJohn);
  EXPECT_EQ(couple(s, 2).husband, kJohn);
  EXPECT_EQ(check_data_set(*s.app->data), std::vector<std::string>());
}

TEST(EditRinSexTest, ChangingBackBeforeLeavingTurnsNothing) {
  TempDir dir;
  two_marriages(dir.path());
  // No answer follows the M, since going back to the stored sex asks nothing. A second question
  // would take the Esc as a no and leave John F.
  Session s(dir.path(), "{Up}Fy{Up}M{Esc}");
  s.app->position = kKeyPos;
  EDIT_RIN(*s.app, kJohn, "Edit Individual", "");
  EXPECT_EQ(sex(s, kJohn), "M");
  EXPECT_EQ(sex(s, kMary), "F");
  EXPECT_EQ(couple(s, 1).husband, kJohn);
  EXPECT_EQ(couple(s, 2).husband, kJohn);
}

TEST(EditRinSexTest, QuestionMarkIsRefusedForAMarriedIndividual) {
  {
    TempDir dir;
    two_marriages(dir.path());
    Session s(dir.path(), "{Up}?");
    ScreenAtEnd end(s);
    EDIT_RIN(*s.app, kJohn, "Edit Individual", "");
    EXPECT_NE(end.text().find("\"?\" is only for an individual without marriages"),
              std::string::npos)
        << end.text();
    EXPECT_EQ(sex(s, kJohn), "M");
  }
  TempDir dir;
  two_marriages(dir.path());
  // Enter closes the message, so this time the keys run out on the form itself and that is the
  // screen kept.
  Session s(dir.path(), "{Up}?{Enter}");
  ScreenAtEnd end(s);
  EDIT_RIN(*s.app, kJohn, "Edit Individual", "");
  // Back on the form: the entry shows the sex it had and the cursor stays on it.
  EXPECT_EQ(cells(end.screen(), kSexRow, kSexCol, 1), "M");
  EXPECT_EQ(end.screen().cursor_row(), kSexRow);
  EXPECT_EQ(end.screen().cursor_col(), kSexCol);
  EXPECT_EQ(sex(s, kJohn), "M");
  EXPECT_EQ(couple(s, 1).husband, kJohn);
}

TEST(EditRinSexTest, UnmarriedIndividualTakesAnyValidSex) {
  struct Case {
    const char* keys;
    const char* saved;
    int beeps;
  };
  // X is refused with one beep and the cursor stays, so a following F is taken. A blanked sex is
  // refused once too: the first Esc beeps, the second leaves with M still stored.
  const Case cases[] = {
      {"{Up}?{Esc}", "?", 0},  {"{Up}f{Esc}", "F", 0},          {"{Up}X{Esc}", "M", 1},
      {"{Up}XF{Esc}", "F", 1}, {"{Up}{Del}{Esc}{Esc}", "M", 1}, {"{Up}{Del}{Enter}F{Esc}", "F", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    TempDir dir;
    two_marriages(dir.path());
    Session s(dir.path(), c.keys);
    // A child's position, because the father and mother positions would set the sex themselves.
    s.app->position = kFirstChildPos;
    EDIT_RIN(*s.app, kTom, "Edit Individual", "");
    EXPECT_EQ(sex(s, kTom), c.saved);
    EXPECT_EQ(s.term->beeps(), c.beeps);
    // Tom appears in marriage 1 only as a child, so his change asks nothing and turns nobody
    // round.
    EXPECT_EQ(couple(s, 1).husband, kJohn);
  }
}

TEST(EditRinSexTest, NewIndividualCannotPassTheSexEntryBlank) {
  TempDir dir;
  DiskDataSet(dir.path()).save();
  Session s(dir.path(), "{Enter}{Enter}");
  ScreenAtEnd end(s);
  s.app->position = kKeyPos;
  EDIT_RIN(*s.app, 0, "Edit Individual", "");
  // One beep for each Enter. The Esc given when the script runs out adds none, as a new individual
  // may be left with its sex blank.
  EXPECT_EQ(s.term->beeps(), 2);
  EXPECT_EQ(end.screen().cursor_row(), kSexRow);
  EXPECT_EQ(end.screen().cursor_col(), kSexCol);
}

}  // namespace
}  // namespace kledg
