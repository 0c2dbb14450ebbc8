#include "tools/duplicates.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include "core/soundex.h"
#include "store/text.h"

namespace kledg {

namespace {

std::string first_given(const Str<32>& name) {
  std::string given = given_of(name);
  size_t blank = given.find(' ');
  return blank == std::string::npos ? given : given.substr(0, blank);
}

bool same_text(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// Points for two years: equal, within 2, unknown; -1 when both are known and further apart.
int year_points(int a, int b, int equal, int near) {
  if (a == 0 || b == 0) return 0;
  if (a == b) return equal;
  return std::abs(a - b) <= 2 ? near : -1;
}

// The parents' names, father's then mother's, as Soundex of surname and given name.
std::string parent_key(const DataSet& data, const IND& p, bool father) {
  if (p.PAR_MRIN <= 0 || !data.mar.live(p.PAR_MRIN)) return "";
  MAR m = data.mar.at(p.PAR_MRIN);
  int rin = father ? m.HUSBAND : m.WIFE;
  if (rin <= 0 || !data.ind.live(rin)) return "";
  IND parent = data.ind.at(rin);
  return soundex(surname_of(parent.NAME)) + soundex(first_given(parent.NAME));
}

std::string life_years(const IND& p) {
  int b = known_year(p.BIRTHDATE.view());
  int d = known_year(p.DEATHDATE.view());
  if (b == 0 && d == 0) return "";
  return (b ? std::to_string(b) : std::string()) + "-" + (d ? std::to_string(d) : std::string());
}

}  // namespace

int duplicate_score(const DataSet& data, int a, int b) {
  IND p = data.ind.at(a), q = data.ind.at(b);
  if (is_deleted(p) || is_deleted(q)) return 0;
  if ((p.SEX == "M" && q.SEX == "F") || (p.SEX == "F" && q.SEX == "M")) return 0;
  std::string ps = surname_of(p.NAME), qs = surname_of(q.NAME);
  if (soundex(ps) != soundex(qs) || soundex(ps).empty()) return 0;
  int score = same_text(ps, qs) ? 25 : 20;
  std::string pg = given_of(p.NAME), qg = given_of(q.NAME);
  if (same_text(pg, qg)) {
    score += 25;
  } else if (soundex(first_given(p.NAME)) == soundex(first_given(q.NAME))) {
    score += 15;
  }
  int birth = year_points(known_year(p.BIRTHDATE.view()), known_year(q.BIRTHDATE.view()), 25, 15);
  int death = year_points(known_year(p.DEATHDATE.view()), known_year(q.DEATHDATE.view()), 15, 8);
  if (birth < 0 || death < 0) return 0;
  score += birth + death;
  if (p.BIRTHPLACE != 0 && p.BIRTHPLACE == q.BIRTHPLACE) score += 10;
  if (p.DEATHPLACE != 0 && p.DEATHPLACE == q.DEATHPLACE) score += 5;
  for (bool father : {true, false}) {
    std::string pk = parent_key(data, p, father);
    if (!pk.empty() && pk == parent_key(data, q, father)) score += 5;
  }
  return std::min(score, 100);
}

std::vector<DuplicatePair> find_duplicates(const DataSet& data) {
  // Buckets by the Soundex of surname and first given name.
  std::unordered_map<std::string, std::vector<int>> buckets;
  for (int n = 1; n <= data.ind.count(); ++n) {
    if (!data.ind.live(n)) continue;
    IND p = data.ind.at(n);
    if (is_deleted(p)) continue;
    std::string code = soundex(surname_of(p.NAME));
    if (code.empty()) continue;
    buckets[code + soundex(first_given(p.NAME))].push_back(n);
  }
  std::vector<DuplicatePair> out;
  for (auto& [code, rins] : buckets) {
    if (rins.size() < 2) continue;
    // Within a bucket only people whose birth years are within 2 (or unknown) are compared.
    std::vector<std::pair<int, int>> by_year;
    std::vector<int> unknown;
    for (int r : rins) {
      int y = known_year(data.ind.at(r).BIRTHDATE.view());
      if (y == 0) {
        unknown.push_back(r);
      } else {
        by_year.emplace_back(y, r);
      }
    }
    std::sort(by_year.begin(), by_year.end());
    auto consider = [&](int a, int b) {
      int s = duplicate_score(data, a, b);
      if (s >= kDuplicateThreshold) out.push_back({std::min(a, b), std::max(a, b), s});
    };
    for (size_t i = 0; i < by_year.size(); ++i) {
      for (size_t j = i + 1; j < by_year.size() && by_year[j].first - by_year[i].first <= 2; ++j)
        consider(by_year[i].second, by_year[j].second);
    }
    for (size_t i = 0; i < unknown.size(); ++i) {
      for (size_t j = i + 1; j < unknown.size(); ++j) consider(unknown[i], unknown[j]);
      for (const auto& [y, r] : by_year) consider(unknown[i], r);
    }
  }
  std::sort(out.begin(), out.end(), [](const DuplicatePair& x, const DuplicatePair& y) {
    if (x.score != y.score) return x.score > y.score;
    if (x.first != y.first) return x.first < y.first;
    return x.second < y.second;
  });
  return out;
}

std::string duplicate_line(const DataSet& data, const DuplicatePair& pair) {
  auto person = [&](int rin) {
    IND p = data.ind.at(rin);
    std::string years = life_years(p);
    return std::to_string(rin) + " " + display_name(p.NAME) + (years.empty() ? "" : " " + years);
  };
  return std::to_string(pair.score) + "  " + person(pair.first) + "  /  " + person(pair.second);
}

}  // namespace kledg
