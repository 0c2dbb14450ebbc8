// Text helpers: names, dates, flags and record markers.

#include "store/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kledg {
namespace {

// Each stored name passes through a 32-character field before it is split, as it would in a
// record. Trailing blanks of both parts are dropped, so "SMITH   ^John   " shows as "John SMITH".
// The joining blank appears when both parts hold text: "^Mary" shows as "Mary" with nothing before
// it. A name without a caret counts as all surname.
TEST(Names, SplitAndDisplay) {
  struct Case {
    const char* stored;
    const char* surname;
    const char* given;
    const char* display;
  };
  const std::vector<Case> cases = {
      {"SMITH^John Henry", "SMITH", "John Henry", "John Henry SMITH"},
      {"SMITH   ^John   ", "SMITH", "John", "John SMITH"},
      {"SMITH^", "SMITH", "", "SMITH"},
      {"?^", "?", "", "?"},
      {"^Mary", "", "Mary", "Mary"},
      {"NOCARET", "NOCARET", "", "NOCARET"},
      {"", "", "", ""},
      // Only the first caret splits.
      {"VAN^DER^Jan", "VAN", "DER^Jan", "DER^Jan VAN"},
      {"de la CRUZ^Ana", "de la CRUZ", "Ana", "Ana de la CRUZ"},
  };
  for (const Case& c : cases) {
    Str<32> name(c.stored);
    EXPECT_EQ(surname_of(name), c.surname) << c.stored;
    EXPECT_EQ(given_of(name), c.given) << c.stored;
    EXPECT_EQ(display_name(name), c.display) << c.stored;
  }
}

// Joining trims both parts before anything else is decided, so blanks alone count as empty. With
// both parts empty the result is "?^", while one empty part keeps its side of the caret empty, as
// in "SMITH^" and "^John". The marker check also follows the trim: "@  " and "@ " become "@ ^@",
// where the added blank keeps the text different from "@^@".
TEST(Names, Stored) {
  struct Case {
    std::string surname;
    std::string given;
    std::string stored;
  };
  const std::vector<Case> cases = {
      {"SMITH", "John", "SMITH^John"},
      {"SMITH    ", "John   ", "SMITH^John"},
      {"", "", "?^"},
      {"     ", "   ", "?^"},
      {"SMITH", "", "SMITH^"},
      {"", "John", "^John"},
      // Cut at the field's 32 characters.
      {std::string(20, 'S'), std::string(20, 'g'),
       std::string(20, 'S') + "^" + std::string(11, 'g')},
      {std::string(32, 'S'), "John", std::string(32, 'S')},
      // A caret inside a part would move the split; "@" "@" would be the deleted marker.
      {"VAN^DYKE", "Jo^hn", "VAN DYKE^Jo hn"},
      {"@", "@", "@ ^@"},
      {"@  ", "@ ", "@ ^@"},
      {"@", "@@", "@^@@"},
  };
  for (const Case& c : cases) {
    // The expected text goes through the same field type, so both sides are compared under the
    // field's own rules for length and blanks.
    Str<32> s = stored_name(c.surname, c.given);
    EXPECT_EQ(s.str(), Str<32>(c.stored).str()) << "[" << c.surname << "|" << c.given << "]";
  }
  // A name cut to 32 characters still splits back into what was kept.
  Str<32> cut = stored_name(std::string(20, 'S'), std::string(20, 'g'));
  // 20 surname characters and the caret take 21 of the 32 places, which leaves 11 for the given
  // name.
  EXPECT_EQ(surname_of(cut), std::string(20, 'S'));
  EXPECT_EQ(given_of(cut), std::string(11, 'g'));
}

// An empty refusal means the pair is accepted. The caret counts towards the 32 characters: 30 + 1
// + 1 fits, 30 + 1 + 2 is refused. A surname of 32 with no given name is still accepted, because
// losing the caret costs nothing: a name without one reads back as a surname.
TEST(Names, RefusedWithTheReason) {
  struct Case {
    std::string surname;
    std::string given;
    const char* refusal;
  };
  const std::vector<Case> cases = {
      {"SMITH", "John", ""},
      {"VAN^DYKE", "John", kCaretInNameMessage},
      {"SMITH", "^", kCaretInNameMessage},
      {"@", "@ ", kDeletedMarkerMessage},
      {"@", "", ""},
      {std::string(30, 'S'), "J", ""},
      {std::string(30, 'S'), "Jo", kNamesTooLongMessage},
      {std::string(32, 'S'), "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(name_refusal(c.surname, c.given), c.refusal) << c.surname << "|" << c.given;
    // What is not refused is stored whole and reads back the same.
    if (*c.refusal != '\0') continue;
    Str<32> stored = stored_name(c.surname, c.given);
    EXPECT_EQ(surname_of(stored), std::string(rtrim_blanks(c.surname)));
    EXPECT_EQ(given_of(stored), std::string(rtrim_blanks(c.given)));
  }
  // Blanks after the two marker bytes are ignored, but a further character or a missing byte makes
  // it an ordinary name.
  EXPECT_TRUE(is_freed_place_name("\x01\x01  "));
  EXPECT_FALSE(is_freed_place_name("\x01\x01x"));
  EXPECT_FALSE(is_freed_place_name("\x01"));
}

// The parts are read from fixed places, counted from 1: day in 1-2, month in 4-6, year in 8-11. A
// part that cannot be read gives 0 without spoiling the others, so "05 MRZ 1890" still has its day
// and year. The year must be four digits from 1000 to 3000.
TEST(Dates, Parts) {
  struct Case {
    const char* date;
    int day;
    int month;
    int day_of_year;
    int year;
  };
  const std::vector<Case> cases = {
      {"15 MAR 1890", 15, 3, 315, 1890},
      {"05 MAR 1890", 5, 3, 305, 1890},
      {" 5 MAR 1890", 5, 3, 305, 1890},
      // A one-digit day without a leading zero shifts the month to characters 3-5.
      {"5 MAR 1890", 5, 0, 0, 0},
      // The day is only tested against 1..31.
      {"31 FEB 1900", 31, 2, 231, 1900},
      {"32 JAN 1900", 0, 1, 0, 1900},
      {"00 JAN 1900", 0, 1, 0, 1900},
      {"05 mar 1890", 5, 3, 305, 1890},
      {"05 Dec 1890", 5, 12, 1205, 1890},
      {"01 JAN 1000", 1, 1, 101, 1000},
      {"31 DEC 3000", 31, 12, 1231, 3000},
      {"31 DEC 3001", 31, 12, 1231, 0},
      {"01 JAN 0999", 1, 1, 101, 0},
      {"01 JAN  999", 1, 1, 101, 0},
      {"01 JAN 19X0", 1, 1, 101, 0},
      {"ABT 1890", 0, 0, 0, 0},
      {"   MAR 1890", 0, 3, 0, 1890},
      {"-5 MAR 1890", 0, 3, 0, 1890},
      {"+5 MAR 1890", 0, 3, 0, 1890},
      {"05 MRZ 1890", 5, 0, 0, 1890},
      // Only the character positions count, not the separators.
      {"05-MAR-1890", 5, 3, 305, 1890},
      {"05 MAR", 5, 3, 305, 0},
      {"1890", 18, 0, 0, 0},
      {"", 0, 0, 0, 0},
      {"           ", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(day_of(c.date), c.day) << c.date;
    EXPECT_EQ(month_of(c.date), c.month) << c.date;
    // This is not a count of days but month * 100 + day: 15 March gives 315. It is 0 as soon as
    // either part is 0.
    EXPECT_EQ(day_of_year(c.date), c.day_of_year) << c.date;
    EXPECT_EQ(known_year(c.date), c.year) << c.date;
  }
  // Every month by its place in the list.
  const char* months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                          "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  // The day stays at 09, so the results run from 109 for January to 1209 for December.
  for (int k = 1; k <= 12; ++k) {
    std::string date = std::string("09 ") + months[k - 1] + " 1950";
    EXPECT_EQ(day_of_year(date), k * 100 + 9) << date;
  }
  // Works on a stored field as it stands.
  Str<11> stored("07 jul 1921");
  EXPECT_EQ(day_of_year(stored.view()), 707);
}

// A trailing blank does not matter, so "Y " is yes, but "YES" is not cut down to its first letter.
// Whatever is not yes is stored as "N", empty input included.
TEST(Flags, OnlyUpperCaseYIsYes) {
  struct Case {
    const char* typed;
    const char* stored;
  };
  const std::vector<Case> cases = {{"Y", "Y"}, {"y", "N"}, {"N", "N"},  {"", "N"},
                                   {" ", "N"}, {"X", "N"}, {"Y ", "Y"}, {"YES", "N"}};
  for (const Case& c : cases) EXPECT_EQ(flag_value(c.typed), c.stored) << c.typed;
}

// The whole name must equal the marker. A leading blank, a missing part or one extra character
// leaves the individual in use.
TEST(Markers, DeletedIndividual) {
  IND r;
  r.NAME = "@^@";
  EXPECT_TRUE(is_deleted(r));
  for (const char* name : {"@^", "@^@X", " @^@", "@ @", "", "SMITH^John"}) {
    r.NAME = name;
    EXPECT_FALSE(is_deleted(r)) << name;
  }
}

TEST(Markers, FreedPlace) {
  PLA p;
  p.NAME = "\x01\x01";
  EXPECT_TRUE(is_freed_place(p));
  // The same strictness holds here: the two bytes must stand together at the start, with no text
  // after them.
  for (const char* name : {"\x01", "\x01\x01x", " \x01\x01", "\x01 \x01", "", "Provo"}) {
    p.NAME = name;
    EXPECT_FALSE(is_freed_place(p)) << name;
  }
}

TEST(Markers, EmptyMarriage) {
  MAR m;
  EXPECT_TRUE(is_empty_marriage(m));
  m.CHILD[0] = 3;  // children do not keep a marriage alive
  EXPECT_TRUE(is_empty_marriage(m));
  m.WIFE = 2;
  EXPECT_FALSE(is_empty_marriage(m));
  // The wife is cleared again so that the husband alone has to keep the marriage from counting as
  // empty.
  m.WIFE = 0;
  m.HUSBAND = 1;
  EXPECT_FALSE(is_empty_marriage(m));
}

// The second date is used when the first field is empty, not when the first is merely vague: "ABT
// 1890" is shown as it stands.
TEST(FamilyColumns, BirthAndDeathFallBack) {
  struct Case {
    const char* first;   // BIRTHDATE or DEATHDATE
    const char* second;  // CHRDATE or BURDATE
    const char* shown;
  };
  const std::vector<Case> cases = {{"05 MAR 1890", "09 MAR 1890", "05 MAR 1890"},
                                   {"", "09 MAR 1890", "09 MAR 1890"},
                                   {"ABT 1890", "", "ABT 1890"},
                                   {"", "", ""}};
  for (const Case& c : cases) {
    // Both pairs get the same texts, so this loop would not notice a birth column that read the
    // death fields. The differing texts "CHR" and "BUR" below settle that.
    IND r;
    r.BIRTHDATE = c.first;
    r.CHRDATE = c.second;
    r.DEATHDATE = c.first;
    r.BURDATE = c.second;
    EXPECT_EQ(birth_text(r), c.shown) << c.first << "|" << c.second;
    EXPECT_EQ(death_text(r), c.shown) << c.first << "|" << c.second;
  }
  // The two columns read their own fields.
  IND r;
  r.CHRDATE = "CHR";
  r.BURDATE = "BUR";
  EXPECT_EQ(birth_text(r), "CHR");
  EXPECT_EQ(death_text(r), "BUR");
}

}  // namespace
}  // namespace kledg
