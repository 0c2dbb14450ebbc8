/*
 * Works out in words what one person is to another, with the path between them. relate builds an
 * ancestor tree for both people and lets blood pick the nearest shared ancestor; when there is
 * none it tries a direct marriage, then blood through a spouse of either one. blood yields
 * generation counts up and down, which blood_words turns into a term. A person stands in their own
 * tree at distance 0, so self, parent and child need no separate search. relationship_lines
 * formats the result and expects the same two RINs that relate was given.
 */
#include "tools/relate.h"

#include <algorithm>
#include <unordered_map>

#include "store/text.h"

namespace kledg {

namespace {

// Each ancestor of a person (the person included, at 0) with its distance and the child
// through which the search reached it.
struct Tree {
  std::unordered_map<int, int> distance;
  // The person the search started from has distance 0 but no entry here, so a walk must stop on
  // reaching them before it calls at(), which throws on a missing key.
  std::unordered_map<int, int> via;
};

// A parent marriage or parent that is not live is left out, so the search treats that line as
// ending there.
std::vector<int> parents_of(const DataSet& data, int rin) {
  std::vector<int> out;
  IND p = data.ind.at(rin);
  if (p.PAR_MRIN <= 0 || !data.mar.live(p.PAR_MRIN)) return out;
  MAR m = data.mar.at(p.PAR_MRIN);
  for (int parent : {static_cast<int>(m.HUSBAND), static_cast<int>(m.WIFE)}) {
    if (parent > 0 && data.ind.live(parent)) out.push_back(parent);
  }
  return out;
}

Tree ancestors(const DataSet& data, int rin) {
  Tree t;
  std::vector<int> level = {rin};
  t.distance[rin] = 0;
  for (int d = 1; !level.empty(); ++d) {
    std::vector<int> next;
    for (int p : level) {
      for (int parent : parents_of(data, p)) {
        // An ancestor reached by two lines keeps the first distance, which is the shorter because
        // generations are searched in order. Not queueing them again also lets level run empty.
        if (t.distance.count(parent)) continue;
        t.distance[parent] = d;
        t.via[parent] = p;
        next.push_back(parent);
      }
    }
    level = std::move(next);
  }
  return t;
}

// The people from rin up to the ancestor, both included.
std::vector<int> line_up(const Tree& t, int rin, int ancestor) {
  // via leads from an ancestor down to a child, so the list is built from the top and reversed at
  // the end.
  std::vector<int> out = {ancestor};
  for (int p = ancestor; p != rin;) {
    p = t.via.at(p);
    out.push_back(p);
  }
  std::reverse(out.begin(), out.end());
  return out;
}

std::string sexed(const std::string& sex, const char* man, const char* woman, const char* either) {
  return sex == "M" ? man : sex == "F" ? woman : either;
}

std::string greats(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += "great-";
  return out;
}

// The empty entry 0 lets the degree index the table directly.
const char* ordinal(int n) {
  static const char* names[] = {"",      "first",    "second",  "third",  "fourth",
                                "fifth", "sixth",    "seventh", "eighth", "ninth",
                                "tenth", "eleventh", "twelfth"};
  return n >= 1 && n <= 12 ? names[n] : "distant";
}

std::string removed(int n) {
  if (n == 0) return "";
  if (n == 1) return " once removed";
  if (n == 2) return " twice removed";
  return " " + std::to_string(n) + " times removed";
}

struct Blood {
  // While this is false the counts and lists keep their defaults, so callers test it first.
  bool found = false;
  int up = 0, down = 0;
  bool half = false;
  std::vector<int> common;
  std::vector<int> path;
};

Blood blood(const DataSet& data, const Tree& ta, int a, const Tree& tb, int b) {
  Blood r;
  int best = -1;
  for (const auto& [x, da] : ta.distance) {
    auto it = tb.distance.find(x);
    if (it == tb.distance.end()) continue;
    int sum = da + it->second;
    // On equal sums the shorter climb from a wins: 1 up and 3 down beats 2 up and 2 down. This tie
    // rule keeps the hash map's order from affecting the counts.
    if (best < 0 || sum < best || (sum == best && da < r.up)) {
      best = sum;
      r.up = da;
      r.down = it->second;
    }
  }
  if (best < 0) return r;
  r.found = true;
  // The nearest common ancestors: a couple, or one parent of two marriages.
  for (const auto& [x, da] : ta.distance) {
    auto it = tb.distance.find(x);
    if (it != tb.distance.end() && da == r.up && it->second == r.down) r.common.push_back(x);
  }
  // Sorted so that x, the ancestor the path runs through, is the lowest RIN whatever order the map
  // gives.
  std::sort(r.common.begin(), r.common.end());
  if (r.common.size() > 2) r.common.resize(2);
  const int x = r.common.front();
  std::vector<int> up = line_up(ta, a, x);
  std::vector<int> down = line_up(tb, b, x);
  r.path = up;
  // Both lines end at x, so the second is walked backwards from the entry after it: siblings 5 and
  // 7 with parent 2 give 5, 2, 7.
  for (auto it = down.rbegin() + 1; it != down.rend(); ++it) r.path.push_back(*it);
  if (r.up > 0 && r.down > 0) {
    int ca = ta.via.at(x), cb = tb.via.at(x);
    // ca and cb are the children of x on the two lines. If they come from different parent
    // marriages, they share x but not the couple.
    r.half = data.ind.at(ca).PAR_MRIN != data.ind.at(cb).PAR_MRIN;
  }
  return r;
}

std::string sex_of(const DataSet& data, int rin) {
  return data.ind.at(rin).SEX.clip();
}

std::vector<int> spouses(const DataSet& data, int rin) {
  std::vector<int> out;
  IND p = data.ind.at(rin);
  for (int16_t m : p.MRIN) {
    if (m <= 0 || !data.mar.live(m)) continue;
    MAR mar = data.mar.at(m);
    int s = mar.HUSBAND == rin ? mar.WIFE : mar.HUSBAND;
    // A couple with two marriage records is listed once.
    if (s > 0 && data.ind.live(s) && std::find(out.begin(), out.end(), s) == out.end())
      out.push_back(s);
  }
  return out;
}

std::string spouse_word(const std::string& sex) {
  return sexed(sex, "husband", "wife", "spouse");
}

}  // namespace

std::string blood_words(int up, int down, bool half, const std::string& sex) {
  const std::string h = half ? "half-" : "";
  if (up == 0 && down == 0) return "self";
  if (up == 0) {
    std::string base = sexed(sex, "father", "mother", "parent");
    if (down == 1) return base;
    // A grandparent is 2 down and gets no "great-"; 4 down gives "great-great-grandfather".
    return greats(down - 2) + "grand" + base;
  }
  if (down == 0) {
    std::string base = sexed(sex, "son", "daughter", "child");
    if (up == 1) return base;
    return greats(up - 2) + "grand" + base;
  }
  if (up == 1 && down == 1) return h + sexed(sex, "brother", "sister", "sibling");
  if (up == 1) return greats(down - 2) + h + sexed(sex, "uncle", "aunt", "uncle or aunt");
  if (down == 1) return greats(up - 2) + h + sexed(sex, "nephew", "niece", "nephew or niece");
  // Both counts are at least 2 here, so the degree starts at 1. With 3 up and 4 down the degree is
  // 2 and the difference 1: "second cousin once removed".
  int degree = std::min(up, down) - 1;
  return h + ordinal(degree) + " cousin" + removed(std::abs(up - down));
}

Relationship relate(const DataSet& data, int a, int b) {
  Relationship r;
  if (!data.ind.live(a) || !data.ind.live(b)) return r;
  const std::string sex = sex_of(data, a);
  const Tree ta = ancestors(data, a), tb = ancestors(data, b);
  Blood direct = blood(data, ta, a, tb, b);
  if (direct.found) {
    r.related = true;
    r.words = blood_words(direct.up, direct.down, direct.half, sex);
    r.common = direct.common;
    r.path = direct.path;
    return r;
  }
  // Marriage is tested after blood, so married cousins are described as cousins.
  for (int s : spouses(data, b)) {
    if (s == a) {
      r.related = true;
      r.words = spouse_word(sex);
      r.path = {a, b};
      return r;
    }
  }
  // Through one marriage: the shorter way wins, the second's spouse's side first.
  size_t best = 0;
  for (int s : spouses(data, b)) {
    Blood via = blood(data, ta, a, ancestors(data, s), s);
    // best is the path length including the person joined by marriage, and 0 means nothing found
    // yet. An equal length is rejected, so the earlier find wins a tie.
    if (!via.found || (best != 0 && via.path.size() + 1 >= best)) continue;
    best = via.path.size() + 1;
    r.related = true;
    r.words = spouse_word(sex_of(data, s)) + "'s " + blood_words(via.up, via.down, via.half, sex);
    r.common = via.common;
    r.path = via.path;
    r.path.push_back(b);
  }
  for (int s : spouses(data, a)) {
    // The mirror case: the blood tie runs from a's spouse to b, so the blood word comes first and
    // a is put at the head of the path.
    Blood via = blood(data, ancestors(data, s), s, tb, b);
    if (!via.found || (best != 0 && via.path.size() + 1 >= best)) continue;
    best = via.path.size() + 1;
    r.related = true;
    r.words = blood_words(via.up, via.down, via.half, sex_of(data, s)) + "'s " + spouse_word(sex);
    r.common = via.common;
    r.path = {a};
    r.path.insert(r.path.end(), via.path.begin(), via.path.end());
  }
  return r;
}

std::vector<std::string> relationship_lines(const DataSet& data, int a, int b,
                                            const Relationship& r) {
  auto name = [&](int rin) { return display_name(data.ind.at(rin).NAME); };
  std::vector<std::string> out;
  if (!r.related) {
    out.push_back(name(a) + " and " + name(b) + " are not related");
    return out;
  }
  out.push_back(name(a) + " is " + name(b) + "'s " + r.words);
  // A plain marriage leaves common empty and gets no ancestor line.
  if (!r.common.empty()) {
    std::string common =
        "Nearest common ancestor" + std::string(r.common.size() > 1 ? "s: " : ": ");
    for (size_t i = 0; i < r.common.size(); ++i)
      common += (i ? " and " : "") + name(r.common[i]) + " (" + std::to_string(r.common[i]) + ")";
    out.push_back(common);
  }
  for (int rin : r.path) out.push_back("  " + std::to_string(rin) + " " + name(rin));
  return out;
}

}  // namespace kledg
