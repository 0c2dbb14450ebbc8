// Possible duplicates: planted copies (a sound-alike surname, a year apart) in a generated data
// set are found best first, and a clean data set gives no pair.

#include "tools/duplicates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "core/soundex.h"
#include "store/data_set.h"
#include "store/text.h"
#include "support/fixture.h"
#include "support/run_kledg.h"
#include "support/test_util.h"
#include "tools/duplicate_names.h"

namespace kledg {
namespace {

using testing::DiskDataSet;
using testing::run_kledg_args;
using testing::TempDir;

TEST(SoundexTest, SoundAlikeNamesShareACode) {
  struct {
    const char* name;
    const char* code;
  } cases[] = {{"SMITH", "S530"},
               {"Smythe", "S530"},
               {"SCHMIDT", "S530"},
               {"Robert", "R163"},
               {"Rupert", "R163"},
               {"Ashcraft", "A261"},
               {"Tymczak", "T522"},
               {"Pfister", "P236"},
               {"Lee", "L000"},
               {"O'Brien", "O165"},
               {"", ""},
               {"1234", ""}};
  for (const auto& c : cases) EXPECT_EQ(soundex(c.name), c.code) << c.name;
}

// 400 people, no two with the same first name and surname sound within three years.
void clean_set(DataSet& d) {
  testing::FamilyBuilder f(d);
  const char* surnames[] = {"ADAMS", "BAKER", "CARTER", "DUNN", "EVANS", "FOX", "GRANT", "HUGHES"};
  const char* given[] = {"Anna",  "Bert",  "Carl", "Dora", "Emil",
                         "Fritz", "Greta", "Hugo", "Ida",  "Jonas"};
  for (int i = 0; i < 400; ++i) {
    std::string year = std::to_string(1700 + (i / 80) * 10 + (i % 2) * 5);
    f.person(surnames[i % 8], given[(i / 8) % 10], i % 3 == 0 ? "F" : "M", "01 JAN " + year);
  }
}

TEST(DuplicatesTest, ACleanSetHasNone) {
  MemFileSystem fs;
  DataSet d(fs, "/d/");
  d.make_new();
  clean_set(d);
  EXPECT_EQ(find_duplicates(d).size(), 0u);
}

// The name rules on their own: initials however spaced, usual forms, surnames alike in sound or
// letters, and names that are not one.
TEST(DuplicatesTest, NamesThatMayBeOne) {
  struct {
    const char* a;
    const char* b;
    NameMatch given;
  } given[] = {
      {"P. D.", "P.D.", NameMatch::kSame},
      {"Eliza", "Elizabeth", NameMatch::kVariant},
      {"Peggy", "Margaret", NameMatch::kVariant},
      {"Wm", "William", NameMatch::kVariant},
      {"J", "John", NameMatch::kInitial},
      {"Alexander_III", "Alexander III", NameMatch::kSame},
      {"Alexander_III", "Alexander_II", NameMatch::kNone},
      {"John", "Mary", NameMatch::kNone},
      {"Ren\x82"
       "e",
       "Renee", NameMatch::kSame},
      {"John Henry", "John", NameMatch::kVariant},
  };
  for (const auto& c : given) {
    EXPECT_EQ(given_match(name_words(c.a), name_words(c.b)), c.given) << c.a << " / " << c.b;
  }
  EXPECT_EQ(surname_match("SCHULZ", "SCHULTZ"), NameMatch::kVariant);
  EXPECT_EQ(surname_match("GARDNER", "GARNER"), NameMatch::kVariant);
  EXPECT_EQ(surname_match("SMITH", "SMYTHE"), NameMatch::kVariant);
  EXPECT_EQ(surname_match("SMITH", "SMITH"), NameMatch::kSame);
  EXPECT_EQ(surname_match("SMITH", "JONES"), NameMatch::kNone);
  EXPECT_EQ(surname_match("BELL", "BALL"), NameMatch::kVariant);  // by sound
  EXPECT_EQ(surname_match("HOLLIS", "HOLMES"), NameMatch::kNone);
}

// A planted set: families over five generations, then twenty people entered a second time
// (given-name and surname variants, initials spaced otherwise, missing surnames, missing
// dates, other places) and the decoys a finder mistakes for them: namesake brothers and
// sisters (a child named after one who died young), and fathers, sons and grandsons of one
// name.
struct Planted {
  std::vector<std::pair<int, int>> duplicates;
  std::vector<std::pair<int, int>> decoys;
};

class PlantedSet {
 public:
  explicit PlantedSet(DataSet& d) : d_(d), f_(d) {}

  Planted build() {
    background();
    plant_duplicates();
    plant_decoys();
    return planted_;
  }

 private:
  // A small linear congruential generator: the same set on every run.
  int below(int n) {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<int>((state_ >> 8) % static_cast<uint32_t>(n));
  }

  std::string date(int year, bool day) {
    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char text[32];
    if (day) {
      std::snprintf(text, sizeof text, "%02d %s %4d", 1 + below(28), months[below(12)], year);
    } else {
      std::snprintf(text, sizeof text, "       %4d", year);
    }
    return text;
  }

  int place(const std::string& name) {
    PLA pla;
    pla.NAME = name;
    return d_.pla.add(pla);
  }

  // A person of the background: names from the lists, a birth date (now and then none, now and
  // then only the year), a death date for some, a birth place.
  int person(const std::string& surname, const std::string& given, const char* sex, int year) {
    const int kind = below(10);
    std::string birth = kind == 0 ? "" : date(year, kind > 3);
    std::string death = below(3) == 0 ? "" : date(year + 20 + below(50), below(2) == 0);
    int rin = f_.person(surname, given, sex, birth, death);
    IND ind = d_.ind.at(rin);
    ind.BIRTHPLACE = static_cast<int16_t>(places_[below(static_cast<int>(places_.size()))]);
    d_.ind.put(rin, ind);
    return rin;
  }

  void background() {
    for (const char* name : {"Leeds", "York", "Hull", "Bath", "Ely", "Wells", "Ripon", "Derby"})
      places_.push_back(place(name));
    const char* surnames[] = {"ASHWORTH", "BRADLEY", "SCHULTZ", "GARDNER", "HOLLIS", "KNAPP",
                              "PENROSE",  "CALDER",  "FROST",   "PARRY",   "SMITH",  ""};
    const char* men[] = {"John",   "William", "Thomas", "Henry",   "George",         "Richard",
                         "Edward", "Robert",  "Alfred", "Charles", "Frederick Louis"};
    const char* women[] = {"Mary", "Elizabeth", "Margaret", "Ann",     "Sarah",
                           "Jane", "Catherine", "Alice",    "Matilda", "Eleanor Maud"};
    // Twelve founding couples, then four generations: each couple's children marry into the
    // other families.
    std::vector<std::pair<int, int>> couples;
    for (int c = 0; c < 12; ++c) {
      int man = person(surnames[c], men[below(11)], "M", 1700 + below(10));
      int woman = person(surnames[(c + 5) % 12], women[below(10)], "F", 1702 + below(10));
      f_.marry(man, woman);
      couples.emplace_back(man, woman);
    }
    for (int generation = 1; generation <= 4; ++generation) {
      std::vector<int> sons, daughters;
      for (auto [man, woman] : couples) {
        const int mrin = d_.ind.at(man).MRIN[0];
        const std::string surname = surname_of(d_.ind.at(man).NAME);
        const int year = 1700 + generation * 28;
        std::vector<int> used;
        const int children = 2 + below(4);
        MAR mar = d_.mar.at(mrin);
        for (int k = 0; k < children; ++k) {
          const bool son = below(2) == 0;
          int pick = below(son ? 11 : 10);
          // No two children of a family share a name: namesakes are planted as decoys.
          while (std::find(used.begin(), used.end(), pick + (son ? 0 : 100)) != used.end())
            pick = (pick + 1) % (son ? 11 : 10);
          used.push_back(pick + (son ? 0 : 100));
          int child = person(surname, son ? men[pick] : women[pick], son ? "M" : "F", year + 3 * k);
          mar.CHILD[k] = static_cast<int16_t>(child);
          IND ind = d_.ind.at(child);
          ind.PAR_MRIN = static_cast<int16_t>(mrin);
          d_.ind.put(child, ind);
          (son ? sons : daughters).push_back(child);
        }
        d_.mar.put(mrin, mar);
      }
      couples.clear();
      for (size_t i = 0; i < sons.size() && i < daughters.size(); ++i) {
        const int wife = daughters[(i + 3) % daughters.size()];
        if (d_.ind.at(wife).MRIN[0] != 0 || d_.ind.at(sons[i]).PAR_MRIN == d_.ind.at(wife).PAR_MRIN)
          continue;
        f_.marry(sons[i], wife);
        couples.emplace_back(sons[i], wife);
      }
    }
  }

  // The first person of the background whose name and sex are these; 0 when none.
  int find(const std::string& name) const {
    for (int rin = 1; rin <= d_.ind.count(); ++rin) {
      if (display_name(d_.ind.at(rin).NAME) == name) return rin;
    }
    return 0;
  }

  // A copy of a person, with another name and changes.
  int copy(int of, const std::string& surname, const std::string& given) {
    IND ind = d_.ind.at(of);
    int rin = f_.person(surname, given, ind.SEX.clip());
    IND out = d_.ind.at(rin);
    out.BIRTHDATE = ind.BIRTHDATE;
    out.BIRTHDAY = ind.BIRTHDAY;
    out.BIRTHPLACE = ind.BIRTHPLACE;
    out.DEATHDATE = ind.DEATHDATE;
    out.DEATHPLACE = ind.DEATHPLACE;
    d_.ind.put(rin, out);
    planted_.duplicates.emplace_back(of, rin);
    return rin;
  }

  void set_dates(int rin, const std::string& birth, const std::string& death) {
    IND ind = d_.ind.at(rin);
    ind.BIRTHDATE = birth;
    ind.DEATHDATE = death;
    d_.ind.put(rin, ind);
  }

  void add_child(int mrin, int child) {
    MAR mar = d_.mar.at(mrin);
    for (auto& c : mar.CHILD) {
      if (c == 0) {
        c = static_cast<int16_t>(child);
        break;
      }
    }
    d_.mar.put(mrin, mar);
    IND ind = d_.ind.at(child);
    ind.PAR_MRIN = static_cast<int16_t>(mrin);
    d_.ind.put(child, ind);
  }

  // A child of the background who has parents, a birth year and the sex; the n-th such.
  int child(const char* sex, int n, bool dated = true) {
    for (int rin = 1; rin <= d_.ind.count(); ++rin) {
      IND ind = d_.ind.at(rin);
      if (ind.PAR_MRIN == 0 || ind.SEX.clip() != sex || surname_of(ind.NAME).empty()) continue;
      if (dated && ind.BIRTHDATE.blank()) continue;
      if (n-- == 0) return rin;
    }
    return 0;
  }

  void plant_duplicates() {
    auto surname = [&](int rin) { return surname_of(d_.ind.at(rin).NAME); };
    auto given = [&](int rin) { return given_of(d_.ind.at(rin).NAME); };
    // Given-name variants entered in the same family, with the same years.
    const std::pair<const char*, const char*> variants[] = {
        {"Elizabeth", "Eliza"}, {"William", "Wm"}, {"Margaret", "Peggy"}, {"Catherine", "Kate"}};
    for (auto [name, variant] : variants) {
      int of = 0;
      for (int n = 0; of == 0 || given(of) != name; ++n) {
        of = child(name == std::string("William") ? "M" : "F", n);
        if (of == 0) break;
      }
      ASSERT_NE(of, 0) << name;
      add_child(d_.ind.at(of).PAR_MRIN, copy(of, surname(of), variant));
    }
    // Surname variants, not linked.
    for (auto [name, variant] : {std::pair{"SCHULTZ", "SCHULZ"}, std::pair{"GARDNER", "GARNER"},
                                 std::pair{"SMITH", "SMYTHE"}}) {
      int of = 0;
      for (int n = 0; (of = child("M", n)) != 0 && surname(of) != name;) ++n;
      ASSERT_NE(of, 0) << name;
      copy(of, variant, given(of));
    }
    // Initials spaced otherwise, one copy in the same family.
    int pd = f_.person("HOLLIS", "P. D.", "M", "14 Mar 1790", "02 Feb 1850");
    add_child(d_.ind.at(child("M", 7)).PAR_MRIN, pd);
    copy(pd, "HOLLIS", "P.D.");
    int jr = f_.person("KNAPP", "J. R.", "F", "       1801");
    copy(jr, "KNAPP", "J.R.");
    // Missing surnames: early people known by their given names, entered twice; a woman
    // entered once with and once without her surname.
    int alfred = f_.person("", "Alfred", "M", "       0849", "26 Oct 0899");
    copy(alfred, "", "Alfred");
    int edmund = f_.person("", "Edmund Ironside", "M", "       0990", "30 Nov 1016");
    int edmund2 = copy(edmund, "", "Edmund Ironside");
    set_dates(edmund2, "ABT    0990", "       1016");
    int matilda = child("F", 11);
    copy(matilda, "", given(matilda));
    // Missing dates: a copy without any date, in a second family of parents of the same names,
    // and one married to the same husband in a second marriage record.
    int son = child("M", 12);
    int dup_son = copy(son, surname(son), given(son));
    set_dates(dup_son, "", "");
    MAR parents = d_.mar.at(d_.ind.at(son).PAR_MRIN);
    int pa = f_.person(surname(parents.HUSBAND), given(parents.HUSBAND), "M");
    int ma = f_.person(surname(parents.WIFE), given(parents.WIFE), "F");
    f_.marry(pa, ma, {dup_son});
    int wife = 0;
    for (int n = 0; (wife = child("F", n)) != 0 && d_.ind.at(wife).MRIN[0] == 0;) ++n;
    ASSERT_NE(wife, 0);
    int dup_wife = copy(wife, surname(wife), given(wife));
    set_dates(dup_wife, "", "");
    f_.marry(d_.mar.at(d_.ind.at(wife).MRIN[0]).HUSBAND, dup_wife);
    // Other places: the same dates, born somewhere else.
    for (int n : {14, 16, 18}) {
      int of = child(n == 16 ? "F" : "M", n);
      int other = copy(of, surname(of), given(of));
      IND ind = d_.ind.at(other);
      ind.BIRTHPLACE = static_cast<int16_t>(place("Leeds, Yorkshire, England"));
      d_.ind.put(other, ind);
    }
    // A year off, in the same family.
    int off = child("M", 20);
    int dup_off = copy(off, surname(off), given(off));
    const int year = known_year(d_.ind.at(off).BIRTHDATE.view());
    set_dates(dup_off, "       " + std::to_string(year + 1), "");
    add_child(d_.ind.at(off).PAR_MRIN, dup_off);
    // Christened, not born, in the copy; a middle name in one copy only.
    int christened = child("F", 26);
    int dup_christened = copy(christened, surname(christened), given(christened));
    IND c = d_.ind.at(dup_christened);
    c.CHRDATE = c.BIRTHDATE;
    c.BIRTHDATE = "";
    d_.ind.put(dup_christened, c);
    int middle = 0;
    for (int n = 0; (middle = child("M", n)) != 0 && given(middle) != "Frederick Louis";) ++n;
    ASSERT_NE(middle, 0);
    copy(middle, surname(middle), "Frederick");
  }

  void plant_decoys() {
    // Namesakes in one family: a child who died young, then another of the same name; twins
    // apart are not planted, the same day would be one birth.
    const int families[] = {child("M", 3),  child("M", 9),  child("F", 5),
                            child("F", 13), child("M", 22), child("F", 24)};
    for (int i = 0; i < 6; ++i) {
      IND sibling = d_.ind.at(families[i]);
      const int mrin = sibling.PAR_MRIN;
      const char* sex = sibling.SEX.clip() == "M" ? "M" : "F";
      const char* name = sex[0] == 'M' ? "Henry Thomas" : "Ann Maria";
      const std::string surname = surname_of(sibling.NAME);
      const int year = 1750 + 10 * i;
      int first = f_.person(surname, name, sex, date(year, true), date(year, i % 2 == 0));
      int second =
          f_.person(surname, name, sex, i == 5 ? date(year, true) : date(year + 1 + i % 2, i != 3));
      if (i == 5) {  // born the same year on another day, the first dying as a baby
        set_dates(first, "03 Jan " + std::to_string(year), "20 Jan " + std::to_string(year));
        set_dates(second, "20 Dec " + std::to_string(year), "");
      }
      add_child(mrin, first);
      add_child(mrin, second);
      planted_.decoys.emplace_back(first, second);
    }
    // Fathers and sons of one name, some without dates; a grandfather and grandson.
    for (int i = 0; i < 5; ++i) {
      const std::string surname = i == 4 ? "" : (i % 2 ? "BRADLEY" : "FROST");
      const char* name = i == 4 ? "Louis" : "Joseph";
      int father = f_.person(surname, name, "M", i < 2 ? date(1780 + i, true) : "");
      int son = f_.person(surname, name, "M", i == 0 ? date(1810, true) : "");
      const char* wives[] = {"Anne", "Beatrice", "Clara", "Dinah", "Esther"};
      f_.marry(father, f_.person("WIFE", wives[i], "F"), {son});
      planted_.decoys.emplace_back(father, son);
      if (i == 3) {
        int grandson = f_.person(surname, name, "M");
        f_.marry(son, 0, {grandson});
        planted_.decoys.emplace_back(father, grandson);
      }
    }
  }

  DataSet& d_;
  testing::FamilyBuilder f_;
  std::vector<int> places_;
  uint32_t state_ = 1802;
  Planted planted_;
};

struct Proposal {
  int score, first, second;
};

// The proposals of kledg duplicates, best first.
std::vector<Proposal> proposals(const std::string& out) {
  std::vector<Proposal> list;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    Proposal p{};
    std::istringstream in(line);
    in >> p.score >> p.first;
    const size_t slash = line.find("  /  ");
    if (slash == std::string::npos) continue;
    p.second = std::stoi(line.substr(slash + 5));
    list.push_back(p);
  }
  return list;
}

TEST(DuplicatesTest, PlantedDuplicatesAreFoundBeforeAnyDecoy) {
  TempDir dir;
  Planted planted;
  {
    DiskDataSet disk(dir.path());
    planted = PlantedSet(disk.data()).build();
    if (HasFatalFailure()) return;
    disk.save();
  }
  ASSERT_EQ(planted.duplicates.size(), 20u);
  std::string out, err;
  ASSERT_EQ(run_kledg_args({"-C", dir.path(), "duplicates"}, &out, &err), 0) << err;
  const std::vector<Proposal> list = proposals(out);
  auto is = [](const std::vector<std::pair<int, int>>& pairs, const Proposal& p) {
    for (auto [a, b] : pairs) {
      if (std::min(a, b) == p.first && std::max(a, b) == p.second) return true;
    }
    return false;
  };
  int found = 0;
  for (auto [a, b] : planted.duplicates) {
    bool listed = false;
    for (const Proposal& p : list)
      listed = listed || (p.first == std::min(a, b) && p.second == std::max(a, b));
    found += listed;
    if (!listed) ADD_FAILURE() << "not found: " << a << " / " << b;
  }
  EXPECT_GE(found, 18) << out;
  for (size_t i = 0; i < list.size() && i < 40; ++i)
    EXPECT_FALSE(is(planted.decoys, list[i]))
        << "decoy at " << i + 1 << ": " << list[i].first << " / " << list[i].second << "\n"
        << out;
  // Not a single decoy anywhere, in fact: each is something that cannot be one person.
  for (const Proposal& p : list)
    EXPECT_FALSE(is(planted.decoys, p)) << p.first << " / " << p.second;
}

// Birth years two apart are still compared; three apart are not a pair.
TEST(DuplicatesTest, TheYearWindowTakesBirthsTwoYearsApart) {
  for (int apart : {0, 1, 2, 3}) {
    SCOPED_TRACE(std::to_string(apart) + " years apart");
    MemFileSystem fs;
    DataSet d(fs, "/d/");
    d.make_new();
    clean_set(d);
    testing::FamilyBuilder f(d);
    // Birth years alone (full dates that differ would say they are two people), and the same
    // death, so only the window decides.
    int first = f.person("SMITH", "John", "M", "       1850", "04 APR 1910");
    int second =
        f.person("SMITH", "John", "M", "       " + std::to_string(1850 + apart), "04 APR 1910");
    std::vector<DuplicatePair> pairs = find_duplicates(d);
    if (apart <= 2) {
      ASSERT_EQ(pairs.size(), 1u);
      EXPECT_EQ(pairs[0].first, first);
      EXPECT_EQ(pairs[0].second, second);
    } else {
      EXPECT_EQ(pairs.size(), 0u);
    }
  }
}

TEST(DuplicatesTest, ThroughTheProgram) {
  TempDir dir;
  DiskDataSet disk(dir.path());
  testing::FamilyBuilder& f = disk.build();
  f.person("SMITH", "John", "M", "05 MAR 1850");
  f.person("JONES", "Mary", "F");
  f.person("SCHMIDT", "John", "M", "05 MAR 1850");
  disk.save();
  std::string out, err;
  ASSERT_EQ(run_kledg_args({"-C", dir.path(), "duplicates"}, &out, &err), 0) << err;
  EXPECT_EQ(out, "65  1 John SMITH 1850-  /  3 John SCHMIDT 1850-\n");
}

}  // namespace
}  // namespace kledg
