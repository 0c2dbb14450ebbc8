/*
 * Works out what one individual is to another and puts the result into words. relate() builds an
 * ancestor tree for each of the two, and BloodLines compares the trees to find the nearest common
 * ancestors, each giving a Line with its distances and path. A close marriage takes the headline
 * before blood, and the longer chain of marriages is searched when neither joins them.
 * relationship_lines() formats the finished Relationship and needs the same two RINs, in the same
 * order, that relate() was given.
 */
#include "tools/relate.h"

#include <algorithm>
#include <unordered_map>

#include "store/text.h"
#include "tools/relate_parts.h"

namespace kledg {

namespace {

using relate_parts::children_of;
using relate_parts::parents_of;
using relate_parts::sex_of;
using relate_parts::sexed;
using relate_parts::spouses_of;

// Each ancestor of a person (the person included, at 0) with its distance and the child
// through which the search reached it.
struct Tree {
  std::unordered_map<int, int> distance;
  // The starting person has no entry here, so a walk along these links must stop on reaching that
  // RIN.
  std::unordered_map<int, int> via;
};

Tree ancestors(const DataSet& data, int rin) {
  Tree t;
  std::vector<int> level = {rin};
  t.distance[rin] = 0;
  for (int d = 1; !level.empty(); ++d) {
    std::vector<int> next;
    for (int p : level) {
      for (int parent : parents_of(data, p)) {
        // The search goes a generation at a time, so the first distance found is the shortest and
        // stays. Since nobody enters twice, the levels run out even when the data has a loop.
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
  std::vector<int> out = {ancestor};
  // If 7 is a parent of 3 and 3 of 1, the walk from 7 collects 7, 3, 1, which the reversal turns
  // into 1, 3, 7.
  for (int p = ancestor; p != rin;) {
    p = t.via.at(p);
    out.push_back(p);
  }
  std::reverse(out.begin(), out.end());
  return out;
}

std::string greats(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += "great-";
  return out;
}

// Names stop at twelfth; a higher degree reads "distant cousin".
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

// A line of descent while it is found: the distances to its common ancestors and the path.
struct Line {
  int up = 0, down = 0;
  bool half = false;
  std::vector<int> common;
  std::vector<int> path;
};

class BloodLines {
 public:
  BloodLines(const DataSet& data, int a, int b)
      : data_(data), a_(a), b_(b), ta_(ancestors(data, a)), tb_(ancestors(data, b)) {}

  // Nearest first: the fewest generations, then the fewest up from the first.
  std::vector<Line> find() {
    std::vector<int> nearest;
    for (const auto& [x, da] : ta_.distance) {
      if (common(x) && nearest_common(x)) nearest.push_back(x);
    }
    // Damaged data with a loop: every common ancestor has a common child; the nearest one
    // stands for them all.
    if (nearest.empty()) {
      for (const auto& [x, da] : ta_.distance) {
        if (common(x)) nearest.push_back(x);
      }
      std::sort(nearest.begin(), nearest.end(), [&](int x, int y) { return before(x, y); });
      if (nearest.size() > 1) nearest.resize(1);
    }
    // The hash map gives its entries in no fixed order, so sorting is what makes the result
    // repeatable.
    std::sort(nearest.begin(), nearest.end(), [&](int x, int y) { return before(x, y); });
    std::vector<Line> lines;
    std::vector<int> taken;
    for (int x : nearest) {
      if (std::find(taken.begin(), taken.end(), x) != taken.end()) continue;
      Line line = line_through(x);
      taken.push_back(x);
      // The ancestral couple: a spouse who is a nearest common ancestor the same way.
      for (int s : spouses_of(data_, x)) {
        if (std::find(taken.begin(), taken.end(), s) != taken.end()) continue;
        if (std::find(nearest.begin(), nearest.end(), s) == nearest.end()) continue;
        // The spouse joins this line only at the same distances on both sides; otherwise the
        // spouse stays in the list and gets a line of their own. Being in nearest guarantees an
        // entry in both trees, so at() cannot fail.
        if (ta_.distance.at(s) != line.up || tb_.distance.at(s) != line.down) continue;
        line.common.push_back(s);
        taken.push_back(s);
        // One partner is enough: a further spouse who also qualifies starts another line.
        break;
      }
      lines.push_back(std::move(line));
    }
    return lines;
  }

 private:
  bool common(int x) const { return tb_.distance.count(x) != 0; }

  // No child of x is a common ancestor too (or one of the two themselves).
  bool nearest_common(int x) const {
    // For two siblings both the father and the grandfather are common, but the grandfather is
    // dropped because his child, the father, is common too. When one person descends from the
    // other, the elder is at distance 0 in their own tree and so shuts out their own parents.
    for (int c : children_of(data_, x)) {
      if (ta_.distance.count(c) && common(c)) return false;
    }
    return true;
  }

  // The RIN breaks the last tie, so two different people never compare as equal.
  bool before(int x, int y) const {
    const int sx = ta_.distance.at(x) + tb_.distance.at(x);
    const int sy = ta_.distance.at(y) + tb_.distance.at(y);
    if (sx != sy) return sx < sy;
    if (ta_.distance.at(x) != ta_.distance.at(y)) return ta_.distance.at(x) < ta_.distance.at(y);
    return x < y;
  }

  Line line_through(int x) const {
    Line r;
    r.up = ta_.distance.at(x);
    r.down = tb_.distance.at(x);
    r.common = {x};
    std::vector<int> up = line_up(ta_, a_, x);
    std::vector<int> down = line_up(tb_, b_, x);
    r.path = up;
    // Both lines end at x, so the second is walked backwards from the entry after it; otherwise x
    // would be in the path twice.
    for (auto it = down.rbegin() + 1; it != down.rend(); ++it) r.path.push_back(*it);
    if (r.up > 0 && r.down > 0) {
      // These are the children of x from whom each side descends. With parent marriages 5 and 5
      // the line is full, with 5 and 9 it is half. The test needs both distances above 0, as via
      // has no entry for a_ or b_ in their own trees.
      int ca = ta_.via.at(x), cb = tb_.via.at(x);
      r.half = data_.ind.at(ca).PAR_MRIN != data_.ind.at(cb).PAR_MRIN;
    }
    return r;
  }

  const DataSet& data_;
  const int a_, b_;
  const Tree ta_, tb_;
};

std::string pronoun(const std::string& sex) {
  return sexed(sex, "his", "her", "their");
}

// Meant for two or more; the caller handles a single line separately.
std::string times(size_t n) {
  if (n == 2) return "twice";
  if (n == 3) return "three times";
  return std::to_string(n) + " times";
}

// How many lines of descent the window and the command line list; the rest are counted.
constexpr size_t kLinesListed = 6;

}  // namespace

// The sex is that of the person being described, and half has no effect on a direct line of
// descent.
std::string blood_words(int up, int down, bool half, const std::string& sex) {
  const std::string h = half ? "half-" : "";
  if (up == 0 && down == 0) return "self";
  if (up == 0) {
    std::string base = sexed(sex, "father", "mother", "parent");
    if (down == 1) return base;
    // With down at 2 this gives "grandfather", with 4 "great-great-grandfather".
    return greats(down - 2) + "grand" + base;
  }
  if (down == 0) {
    std::string base = sexed(sex, "son", "daughter", "child");
    if (up == 1) return base;
    return greats(up - 2) + "grand" + base;
  }
  if (up == 1 && down == 1) return h + sexed(sex, "brother", "sister", "sibling");
  // A parent's sibling has down at 2 and gets no prefix; down at 3 gives "great-uncle".
  if (up == 1) return greats(down - 2) + h + sexed(sex, "uncle", "aunt", "uncle or aunt");
  if (down == 1) return greats(up - 2) + h + sexed(sex, "nephew", "niece", "nephew or niece");
  // The shorter side sets the degree and the difference the removal: up 3 and down 2 give "first
  // cousin once removed". Both are at least 2 here, so the degree starts at 1.
  int degree = std::min(up, down) - 1;
  return h + ordinal(degree) + " cousin" + removed(std::abs(up - down));
}

Relationship relate(const DataSet& data, int a, int b) {
  Relationship r;
  if (!data.ind.live(a) || !data.ind.live(b)) return r;
  r.related = true;
  if (a == b) {
    r.same = true;
    r.words = "self";
    r.path = {a};
    return r;
  }
  const std::string sex = sex_of(data, a);
  std::vector<Line> lines = BloodLines(data, a, b).find();
  // The blood lines are stored before marriage is considered, so the tools can list them even when
  // a marriage supplies the headline and the path.
  for (const Line& l : lines) r.lines.push_back({blood_words(l.up, l.down, l.half, sex), l.common});
  if (relate_parts::close_marriage(data, a, b, &r.words, &r.path)) {
    // The pronoun follows the second person's sex, since the words say what the first is to them:
    // "husband; also her first cousin".
    if (!lines.empty()) r.words += "; also " + pronoun(sex_of(data, b)) + " " + r.lines[0].words;
    return r;
  }
  if (!lines.empty()) {
    r.words = r.lines[0].words;
    r.path = lines[0].path;
    return r;
  }
  // Reached only without blood or a close marriage. On failure the early related = true has to be
  // taken back.
  if (relate_parts::marriage_chain(data, a, b, &r.words, &r.path)) return r;
  r.related = false;
  return r;
}

std::vector<std::string> relationship_lines(const DataSet& data, int a, int b,
                                            const Relationship& r) {
  auto name = [&](int rin) { return display_name(data.ind.at(rin).NAME); };
  auto named = [&](const std::vector<int>& rins) {
    std::string out;
    for (size_t i = 0; i < rins.size(); ++i)
      out += (i ? " and " : "") + name(rins[i]) + " (" + std::to_string(rins[i]) + ")";
    return out;
  };
  std::vector<std::string> out;
  if (!r.related) {
    out.push_back(name(a) + " and " + name(b) + " are not related");
    return out;
  }
  if (r.same) {
    out.push_back("Both RINs name the same person: " + named({a}));
    return out;
  }
  out.push_back(name(a) + " is " + name(b) + "'s " + r.words);
  // People joined by marriage alone have no blood lines, so neither branch adds anything and the
  // path follows directly.
  if (r.lines.size() == 1) {
    const DescentLine& only = r.lines.front();
    out.push_back("Nearest common ancestor" + std::string(only.common.size() > 1 ? "s: " : ": ") +
                  named(only.common));
  } else if (r.lines.size() > 1) {
    out.push_back("Related " + times(r.lines.size()) +
                  ", each line of descent with its nearest common ancestors:");
    // With eight lines, six are written out and the next entry says "and 2 more".
    for (size_t i = 0; i < r.lines.size() && i < kLinesListed; ++i)
      out.push_back("  " + r.lines[i].words + " through " + named(r.lines[i].common));
    if (r.lines.size() > kLinesListed)
      out.push_back("  and " + std::to_string(r.lines.size() - kLinesListed) + " more");
  }
  out.push_back("Path:");
  for (int rin : r.path) out.push_back("  " + std::to_string(rin) + " " + name(rin));
  return out;
}

}  // namespace kledg
