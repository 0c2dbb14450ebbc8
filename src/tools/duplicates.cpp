#include "tools/duplicates.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>

#include "core/soundex.h"
#include "store/text.h"
#include "tools/duplicate_names.h"

namespace kledg {

namespace {

// What the finder compares of one individual, read once.
struct Profile {
  bool person = false;
  char sex = '?';
  std::string surname;             // the words joined by blanks; "" when there is none
  std::vector<std::string> given;  // the words
  int usual = -1;                  // the number of the usual form of the first given name
  uint8_t initial = 0;             // the usual form's first letter
  int birth_year = 0, death_year = 0;
  int birth_exact = 0, death_exact = 0;  // year, month and day as one number; 0 unless all known
  int birth_place = 0, death_place = 0;
  int parents = 0;  // PAR_MRIN of a live marriage
  int father = 0, mother = 0;
  std::array<int16_t, 8> spouses{};
};

// The year of a stored date: any year the field holds, before 1000 too; 0 for none.
int year_of(std::string_view date11) {
  if (date11.size() < 11) return 0;
  std::string_view field = date11.substr(7, 4);
  int value = 0;
  bool digit = false;
  for (char c : field) {
    if (c == ' ') continue;
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
    digit = true;
  }
  return digit ? value : 0;
}

// Day, month and year together, for a date that gives all three and no qualifier.
int exact_of(std::string_view date11) {
  const int day = day_of(date11), month = month_of(date11), year = year_of(date11);
  if (day == 0 || month == 0 || year == 0) return 0;
  return year * 10000 + month * 100 + day;
}

class Finder {
 public:
  explicit Finder(const DataSet& data) : data_(data) {}

  void read_all() {
    const int count = data_.ind.count();
    people_.assign(count + 1, Profile{});
    for (int rin = 1; rin <= count; ++rin) read(rin);
    for (int rin = 1; rin <= count; ++rin) read_family(rin);
  }

  int score(int a, int b) const;
  std::vector<DuplicatePair> find() const;

 private:
  void read(int rin) {
    if (rin <= 0 || rin >= static_cast<int>(people_.size()) || !data_.ind.live(rin)) return;
    const IND ind = data_.ind.at(rin);
    if (is_deleted(ind)) return;
    Profile& p = people_[rin];
    p.person = true;
    p.sex = ind.SEX.clip().empty() ? '?' : ind.SEX.clip()[0];
    std::vector<std::string> surname = name_words(surname_of(ind.NAME));
    for (const std::string& w : surname) p.surname += (p.surname.empty() ? "" : " ") + w;
    p.given = name_words(given_of(ind.NAME));
    if (!p.given.empty()) {
      const std::string usual = usual_given(p.given[0]);
      p.usual = usual_number(usual);
      p.initial = static_cast<uint8_t>(usual[0]);
    }
    // An empty birth date is told by the christening, an empty death date by the burial.
    const Str<11>& birth = ind.BIRTHDATE.blank() ? ind.CHRDATE : ind.BIRTHDATE;
    const Str<11>& death = ind.DEATHDATE.blank() ? ind.BURDATE : ind.DEATHDATE;
    p.birth_year = year_of(birth.view());
    p.death_year = year_of(death.view());
    p.birth_exact = exact_of(birth.view());
    p.death_exact = exact_of(death.view());
    p.birth_place = ind.BIRTHPLACE;
    p.death_place = ind.DEATHPLACE;
    if (ind.PAR_MRIN > 0 && data_.mar.live(ind.PAR_MRIN)) p.parents = ind.PAR_MRIN;
    int n = 0;
    for (int16_t m : ind.MRIN) {
      if (m <= 0 || !data_.mar.live(m)) continue;
      MAR mar = data_.mar.at(m);
      int s = mar.HUSBAND == rin ? mar.WIFE : mar.WIFE == rin ? mar.HUSBAND : 0;
      if (s > 0) p.spouses[n++] = static_cast<int16_t>(s);
    }
  }

  void read_family(int rin) {
    if (rin <= 0 || rin >= static_cast<int>(people_.size())) return;
    Profile& p = people_[rin];
    if (!p.person || p.parents == 0) return;
    MAR mar = data_.mar.at(p.parents);
    p.father = is_person(mar.HUSBAND) ? mar.HUSBAND : 0;
    p.mother = is_person(mar.WIFE) ? mar.WIFE : 0;
  }

  bool is_person(int rin) const {
    return rin > 0 && rin < static_cast<int>(people_.size()) && data_.ind.live(rin) &&
           !is_deleted(data_.ind.at(rin));
  }

  int usual_number(const std::string& usual) {
    auto [it, added] = usual_numbers_.emplace(usual, static_cast<int>(usual_numbers_.size()));
    return it->second;
  }

  // Whether two people's names may be one person's (for parents and spouses).
  bool names_agree(int a, int b) const {
    const Profile &p = people_[a], &q = people_[b];
    if (!p.person || !q.person) return false;
    if (given_match(p.given, q.given) == NameMatch::kNone) return false;
    return p.surname.empty() || q.surname.empty() ||
           surname_match(p.surname, q.surname) != NameMatch::kNone;
  }

  bool ancestor_of(int ancestor, int rin) const;
  int family_points(const Profile& p, const Profile& q) const;

  const DataSet& data_;
  std::vector<Profile> people_;
  std::unordered_map<std::string, int> usual_numbers_;
};

// Points for two years: the same date, the same year, within 2; -1 when they cannot be one.
int date_points(int year_a, int year_b, int exact_a, int exact_b, int same_day, int same_year,
                int near) {
  if (year_a == 0 || year_b == 0) return 0;
  const int apart = std::abs(year_a - year_b);
  if (apart > 2) return -1;
  if (exact_a != 0 && exact_b != 0) {
    if (exact_a == exact_b) return same_day;
    return apart == 0 ? near + 4 : near / 2;
  }
  return apart == 0 ? same_year : near;
}

bool Finder::ancestor_of(int ancestor, int rin) const {
  // Breadth first and bounded, so a loop in damaged data ends.
  std::vector<int> level = {rin};
  for (int generation = 0; generation < 12 && !level.empty(); ++generation) {
    std::vector<int> next;
    for (int x : level) {
      for (int parent : {people_[x].father, people_[x].mother}) {
        if (parent == ancestor) return true;
        if (parent > 0 && next.size() < 4096) next.push_back(parent);
      }
    }
    level = std::move(next);
  }
  return false;
}

// The parents and spouses: the same parents, parents of the same names, the same spouse.
// Brothers or sisters of one name born on two days are never one person; -1 then.
int Finder::family_points(const Profile& p, const Profile& q) const {
  int points = 0;
  if (p.parents != 0 && p.parents == q.parents) {
    // Two births written down to the day are two children; a year apart where one gives only
    // the year may be a slip, and says nothing either way.
    if (p.birth_exact && q.birth_exact && p.birth_exact != q.birth_exact) return -1;
    if (p.birth_year == 0 || q.birth_year == 0 || p.birth_year == q.birth_year) points += 20;
  } else if (p.parents != 0 && q.parents != 0) {
    for (auto [x, y] : {std::pair{p.father, q.father}, std::pair{p.mother, q.mother}}) {
      if (x == 0 || y == 0) continue;
      points += names_agree(x, y) ? 8 : -12;
    }
  }
  bool shared = false, alike = false;
  for (int16_t s : p.spouses) {
    if (s <= 0) continue;
    for (int16_t t : q.spouses) {
      if (t <= 0) continue;
      if (s == t) shared = true;
      if (s != t && names_agree(s, t)) alike = true;
    }
  }
  if (shared) {
    points += 20;
  } else if (alike) {
    points += 8;
  }
  return points;
}

int Finder::score(int a, int b) const {
  const Profile &p = people_[a], &q = people_[b];
  if (!p.person || !q.person || a == b) return 0;
  if ((p.sex == 'M' && q.sex == 'F') || (p.sex == 'F' && q.sex == 'M')) return 0;
  int score = 0;
  switch (given_match(p.given, q.given)) {
    case NameMatch::kSame:
      score += p.given.size() > 1 ? 30 : 25;
      break;
    case NameMatch::kVariant:
      score += 18;
      break;
    case NameMatch::kSound:
      score += 12;
      break;
    case NameMatch::kInitial:
      score += 8;
      break;
    case NameMatch::kNone:
      return 0;
  }
  if (p.surname.empty() && q.surname.empty()) {
    score += 5;
  } else if (!p.surname.empty() && !q.surname.empty()) {
    NameMatch m = surname_match(p.surname, q.surname);
    if (m == NameMatch::kNone) return 0;
    score += m == NameMatch::kSame ? 20 : 15;
  }
  // One dead before the other was born cannot be the other.
  if ((p.death_year && q.birth_year && p.death_year < q.birth_year) ||
      (q.death_year && p.birth_year && q.death_year < p.birth_year))
    return 0;
  const int birth =
      date_points(p.birth_year, q.birth_year, p.birth_exact, q.birth_exact, 25, 18, 8);
  const int death =
      date_points(p.death_year, q.death_year, p.death_exact, q.death_exact, 15, 10, 4);
  if (birth < 0 || death < 0) return 0;
  score += birth + death;
  if (p.birth_place != 0 && p.birth_place == q.birth_place) score += 8;
  if (p.death_place != 0 && p.death_place == q.death_place) score += 5;
  const int family = family_points(p, q);
  if (family < 0) return 0;
  score += family;
  if (score < kDuplicateThreshold) return std::min(score, 100);
  // What merge refuses: husband and wife, one the other's ancestor.
  for (int16_t s : p.spouses) {
    if (s == b) return 0;
  }
  if (ancestor_of(a, b) || ancestor_of(b, a)) return 0;
  return std::min(score, 100);
}

// A person's place in one bucket: people in a bucket are compared when their birth years are
// within 2 or one is unknown (`all`: every pair of the bucket).
struct Entry {
  uint64_t key;
  int year;
  int rin;
  bool operator<(const Entry& o) const {
    return key != o.key ? key < o.key : year != o.year ? year < o.year : rin < o.rin;
  }
};

enum Bucket : uint64_t {
  kBySurnameSound = 1,  // Soundex of the surname and the first given letter
  kBySurnameStart,      // the surname's first three letters and the first given letter
  kByGiven,             // the usual first given name, for those with a birth year
  kByGivenUndated,      // the same, without surname and birth year
  kByParents,           // one parents' marriage
  kBySpouse,            // one spouse
  kByParentNames,       // the usual given names of both parents
};

uint64_t key(Bucket kind, uint64_t value) {
  return (static_cast<uint64_t>(kind) << 56) | (value & ((uint64_t{1} << 56) - 1));
}

uint64_t packed(const std::string& text, size_t length) {
  uint64_t out = 0;
  for (size_t i = 0; i < length; ++i)
    out = (out << 8) | (i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
  return out;
}

std::vector<DuplicatePair> Finder::find() const {
  std::vector<Entry> entries;
  entries.reserve(people_.size() * 4);
  for (int rin = 1; rin < static_cast<int>(people_.size()); ++rin) {
    const Profile& p = people_[rin];
    if (!p.person || p.given.empty()) continue;
    const uint64_t initial = p.initial;
    const int year = p.birth_year;
    if (!p.surname.empty()) {
      entries.push_back(
          {key(kBySurnameSound, (packed(soundex(p.surname), 4) << 8) | initial), year, rin});
      entries.push_back({key(kBySurnameStart, (packed(p.surname, 3) << 8) | initial), year, rin});
    }
    if (year != 0) {
      entries.push_back({key(kByGiven, static_cast<uint64_t>(p.usual)), year, rin});
    } else if (p.surname.empty()) {
      entries.push_back({key(kByGivenUndated, static_cast<uint64_t>(p.usual)), 0, rin});
    }
    if (p.parents != 0)
      entries.push_back(
          {key(kByParents, (static_cast<uint64_t>(p.parents) << 8) | initial), 0, rin});
    for (int16_t s : p.spouses) {
      if (s > 0)
        entries.push_back({key(kBySpouse, (static_cast<uint64_t>(s) << 8) | initial), 0, rin});
    }
    const int f = p.father, m = p.mother;
    if (f != 0 && m != 0 && people_[f].usual >= 0 && people_[m].usual >= 0) {
      const uint64_t names = (static_cast<uint64_t>(people_[f].usual) << 24) |
                             (static_cast<uint64_t>(people_[m].usual) << 8) | initial;
      entries.push_back({key(kByParentNames, names), year, rin});
    }
  }
  std::sort(entries.begin(), entries.end());
  std::vector<DuplicatePair> out;
  auto consider = [&](const Entry& x, const Entry& y, bool by_given) {
    // The given-name bucket is for those without a surname; the others have their own.
    if (by_given && !people_[x.rin].surname.empty() && !people_[y.rin].surname.empty()) return;
    const int s = score(x.rin, y.rin);
    if (s >= kDuplicateThreshold)
      out.push_back({std::min(x.rin, y.rin), std::max(x.rin, y.rin), s});
  };
  // A bucket this large says nothing of the people in it (a blank parents' key, a common
  // name without dates): its undated members are compared within a bounded number.
  constexpr size_t kMostUndated = 400;
  for (size_t from = 0; from < entries.size();) {
    size_t to = from;
    while (to < entries.size() && entries[to].key == entries[from].key) ++to;
    const bool by_given = (entries[from].key >> 56) == kByGiven;
    size_t dated = from;
    while (dated < to && entries[dated].year == 0) ++dated;
    // The undated first: each with the others of the bucket.
    for (size_t i = from; i < dated && i < from + kMostUndated; ++i) {
      for (size_t j = i + 1; j < to && j < i + 1 + kMostUndated * 4; ++j)
        consider(entries[i], entries[j], by_given);
    }
    for (size_t i = dated; i < to; ++i) {
      for (size_t j = i + 1; j < to && entries[j].year - entries[i].year <= 2; ++j)
        consider(entries[i], entries[j], by_given);
    }
    from = to;
  }
  std::sort(out.begin(), out.end(), [](const DuplicatePair& x, const DuplicatePair& y) {
    if (x.first != y.first) return x.first < y.first;
    return x.second < y.second;
  });
  out.erase(std::unique(out.begin(), out.end(),
                        [](const DuplicatePair& x, const DuplicatePair& y) {
                          return x.first == y.first && x.second == y.second;
                        }),
            out.end());
  std::sort(out.begin(), out.end(), [](const DuplicatePair& x, const DuplicatePair& y) {
    if (x.score != y.score) return x.score > y.score;
    if (x.first != y.first) return x.first < y.first;
    return x.second < y.second;
  });
  return out;
}

}  // namespace

std::string duplicate_years(const DataSet& data, int rin) {
  const IND p = data.ind.at(rin);
  const Str<11>& birth = p.BIRTHDATE.blank() ? p.CHRDATE : p.BIRTHDATE;
  const Str<11>& death = p.DEATHDATE.blank() ? p.BURDATE : p.DEATHDATE;
  const int b = year_of(birth.view()), d = year_of(death.view());
  if (b == 0 && d == 0) return "";
  return (b ? std::to_string(b) : std::string()) + "-" + (d ? std::to_string(d) : std::string());
}

int duplicate_score(const DataSet& data, int a, int b) {
  Finder finder(data);
  finder.read_all();
  return finder.score(a, b);
}

std::vector<DuplicatePair> find_duplicates(const DataSet& data) {
  Finder finder(data);
  finder.read_all();
  return finder.find();
}

std::string duplicate_line(const DataSet& data, const DuplicatePair& pair) {
  auto person = [&](int rin) {
    std::string years = duplicate_years(data, rin);
    return std::to_string(rin) + " " + display_name(data.ind.at(rin).NAME) +
           (years.empty() ? "" : " " + years);
  };
  return std::to_string(pair.score) + "  " + person(pair.first) + "  /  " + person(pair.second);
}

}  // namespace kledg
