// The ways through marriages: the close in-laws with their standard words, and the chains of
// blood ties and marriages between people who are not blood relatives.

#include <algorithm>
#include <unordered_map>

#include "store/text.h"
#include "tools/relate.h"
#include "tools/relate_parts.h"

namespace kledg::relate_parts {

namespace {

bool has(const std::vector<int>& v, int x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

void add_once(std::vector<int>* v, int x) {
  if (x > 0 && !has(*v, x)) v->push_back(x);
}

bool person(const DataSet& data, int rin) {
  return rin > 0 && data.ind.live(rin) && !is_deleted(data.ind.at(rin));
}

// The live marriages in which rin is husband or wife.
std::vector<MAR> own_marriages(const DataSet& data, int rin) {
  std::vector<MAR> out;
  for (int16_t m : data.ind.at(rin).MRIN) {
    if (m <= 0 || !data.mar.live(m)) continue;
    MAR mar = data.mar.at(m);
    if (mar.HUSBAND == rin || mar.WIFE == rin) out.push_back(mar);
  }
  return out;
}

// A parent the two share (0 when none); *half when they are children of two marriages.
int shared_parent(const DataSet& data, int x, int y, bool* half) {
  if (x == y) return 0;
  const std::vector<int> px = parents_of(data, x);
  for (int p : parents_of(data, y)) {
    if (!has(px, p)) continue;
    *half = data.ind.at(x).PAR_MRIN != data.ind.at(y).PAR_MRIN;
    return p;
  }
  return 0;
}

std::string sibling_word(const std::string& sex, bool half) {
  return (half ? "half-" : "") + sexed(sex, "brother", "sister", "sibling");
}

std::string child_word(const std::string& sex) {
  return sexed(sex, "son", "daughter", "child");
}

std::string parent_word(const std::string& sex) {
  return sexed(sex, "father", "mother", "parent");
}

// The standard word and, in brackets, the way it goes.
std::string named(const std::string& word, const std::string& way) {
  return word + " (" + way + ")";
}

// First a spouse, then the in-laws and step relations one marriage away, in that order.
class CloseMarriage {
 public:
  CloseMarriage(const DataSet& data, int a, int b)
      : data_(data), a_(a), b_(b), sex_(sex_of(data, a)) {}

  bool find(std::string* words, std::vector<int>* path) {
    words_ = words;
    path_ = path;
    return spouse() || one_marriage_away() || spouse_sibling() || sibling_spouse() ||
           step_sibling();
  }

 private:
  bool found(const std::string& words, std::vector<int> path) {
    *words_ = words;
    *path_ = std::move(path);
    return true;
  }

  bool spouse() {
    if (!has(spouses_of(data_, b_), a_)) return false;
    return found(spouse_word(sex_), {a_, b_});
  }

  // One marriage away through one person: b's child's spouse, b's spouse's parent, b's
  // parent's spouse, b's spouse's child; never someone already b's child or parent.
  bool one_marriage_away() {
    using Kin = std::vector<int> (*)(const DataSet&, int);
    using Word = std::string (*)(const std::string&);
    const struct {
      Kin not_already;  // a must not be among these of b's
      Kin through;      // b's people a is reached through
      Kin of_them;      // a must be among these of theirs
      Word through_word, own_word;
      const char *man, *woman, *either;
    } ways[] = {
        {children_of, children_of, spouses_of, child_word, spouse_word, "son-in-law",
         "daughter-in-law", "child-in-law"},
        {parents_of, spouses_of, parents_of, spouse_word, parent_word, "father-in-law",
         "mother-in-law", "parent-in-law"},
        {parents_of, parents_of, spouses_of, parent_word, spouse_word, "stepfather", "stepmother",
         "step-parent"},
        {children_of, spouses_of, children_of, spouse_word, child_word, "stepson", "stepdaughter",
         "stepchild"},
    };
    for (const auto& way : ways) {
      if (has(way.not_already(data_, b_), a_)) continue;
      for (int x : way.through(data_, b_)) {
        if (!has(way.of_them(data_, x), a_)) continue;
        return found(named(sexed(sex_, way.man, way.woman, way.either),
                           way.through_word(sex_of(data_, x)) + "'s " + way.own_word(sex_)),
                     {a_, x, b_});
      }
    }
    return false;
  }

  std::string sibling_in_law() const {
    return sexed(sex_, "brother-in-law", "sister-in-law", "sibling-in-law");
  }

  bool spouse_sibling() {
    for (int s : spouses_of(data_, b_)) {
      bool half = false;
      int p = shared_parent(data_, a_, s, &half);
      if (p == 0) continue;
      return found(
          named(sibling_in_law(), spouse_word(sex_of(data_, s)) + "'s " + sibling_word(sex_, half)),
          {a_, p, s, b_});
    }
    return false;
  }

  bool sibling_spouse() {
    for (int s : spouses_of(data_, a_)) {
      bool half = false;
      int p = shared_parent(data_, s, b_, &half);
      if (p == 0) continue;
      return found(
          named(sibling_in_law(), sibling_word(sex_of(data_, s), half) + "'s " + spouse_word(sex_)),
          {a_, s, p, b_});
    }
    return false;
  }

  // A child of a parent's spouse who shares no parent with the second.
  bool step_sibling() {
    const std::vector<int> parents = parents_of(data_, b_);
    for (int p : parents) {
      for (int q : spouses_of(data_, p)) {
        if (has(parents, q) || !has(children_of(data_, q), a_)) continue;
        bool half = false;
        if (shared_parent(data_, a_, b_, &half) != 0) continue;
        std::string word = sexed(sex_, "stepbrother", "stepsister", "stepsibling");
        std::string way = parent_word(sex_of(data_, p)) + "'s " + spouse_word(sex_of(data_, q)) +
                          "'s " + child_word(sex_);
        return found(named(word, way), {a_, q, p, b_});
      }
    }
    return false;
  }

  const DataSet& data_;
  const int a_, b_;
  const std::string sex_;
  std::string* words_ = nullptr;
  std::vector<int>* path_ = nullptr;
};

// A step of a chain: to a parent, to a child, to a spouse.
enum class Step : char { kNone, kUp, kDown, kSpouse };

// The chain search: the fewest marriages first, then the fewest steps. Within a stretch of
// blood the way goes up, then down (a child's other parent is a spouse, not a blood tie), at
// most two generations each way: a chain through a spouse's distant cousin tells nothing. A
// state is a person with the generations gone up and down in the stretch so far.
class Chain {
 public:
  Chain(const DataSet& data, int a, int b) : data_(data), a_(a), b_(b) {}

  bool find(std::string* words, std::vector<int>* path) {
    if (!search()) return false;
    std::vector<int> nodes;
    std::vector<Step> steps;  // steps[i] leads from nodes[i] to nodes[i + 1]
    for (int s = reached_; s >= 0; s = seen_.at(s).prev) {
      nodes.push_back(s / kStates);
      if (seen_.at(s).step != Step::kNone) steps.push_back(seen_.at(s).step);
    }
    std::reverse(nodes.begin(), nodes.end());
    std::reverse(steps.begin(), steps.end());
    *path = nodes;
    *words = chain_words(nodes, steps);
    return true;
  }

 private:
  static constexpr int kMarriageCost = 1 << 16;
  static constexpr int kFarthest = 2;                                // generations up or down
  static constexpr int kStates = (kFarthest + 1) * (kFarthest + 1);  // per person

  struct Seen {
    int cost = 0;
    int prev = -1;
    Step step = Step::kNone;
  };

  static int state_of(int rin, int up, int down) {
    return rin * kStates + up * (kFarthest + 1) + down;
  }

  // Dijkstra's search with the costs in buckets: marriages, then steps.
  bool search() {
    const int start = state_of(a_, 0, 0);
    seen_[start] = Seen{};
    buckets_[0].assign(1, {start});
    for (int marriages = 0; marriages <= kMostMarriagesBetween; ++marriages) {
      std::vector<std::vector<int>>& layer = buckets_[marriages];
      for (size_t steps = 0; steps < layer.size(); ++steps) {
        for (size_t i = 0; i < layer[steps].size(); ++i) {
          const int state = layer[steps][i];
          const int cost = marriages * kMarriageCost + static_cast<int>(steps);
          if (seen_.at(state).cost != cost) continue;
          if (expand(state, cost)) return true;
        }
      }
    }
    return false;
  }

  // Goes on from one state; true when it is the second person.
  bool expand(int state, int cost) {
    const int rin = state / kStates;
    if (rin == b_) {
      reached_ = state;
      return true;
    }
    const int up = state % kStates / (kFarthest + 1), down = state % (kFarthest + 1);
    const IND p = data_.ind.at(rin);
    if (is_deleted(p)) return false;
    if (down == 0 && up < kFarthest) {
      for (int parent : parents_of(data_, rin))
        reach(state, cost + 1, state_of(parent, up + 1, 0), Step::kUp);
    }
    if (down < kFarthest) {
      for (int child : children_of(data_, rin))
        reach(state, cost + 1, state_of(child, up, down + 1), Step::kDown);
    }
    if (cost / kMarriageCost < kMostMarriagesBetween) {
      for (int spouse : spouses_of(data_, rin))
        reach(state, cost + kMarriageCost, state_of(spouse, 0, 0), Step::kSpouse);
    }
    return false;
  }

  void reach(int from, int cost, int next, Step step) {
    auto [it, added] = seen_.try_emplace(next, Seen{cost, from, step});
    if (!added) {
      if (it->second.cost <= cost) return;
      it->second = Seen{cost, from, step};
    }
    std::vector<std::vector<int>>& layer = buckets_[cost / kMarriageCost];
    const size_t steps = static_cast<size_t>(cost % kMarriageCost);
    if (layer.size() <= steps) layer.resize(steps + 1);
    layer[steps].push_back(next);
  }

  // The words of each stretch read from the second person back to the first.
  std::string chain_words(const std::vector<int>& nodes, const std::vector<Step>& steps) const {
    std::vector<std::string> parts;  // in the order from the first
    size_t i = 0;
    while (i < steps.size()) {
      if (steps[i] == Step::kSpouse) {
        // A spouse's spouse is another husband or wife ("husband's other wife").
        const bool other = i + 1 < steps.size() && steps[i + 1] == Step::kSpouse;
        parts.push_back((other ? "other " : "") + spouse_word(sex_of(data_, nodes[i])));
        ++i;
        continue;
      }
      const size_t from = i;
      int up = 0, down = 0;
      for (; i < steps.size() && steps[i] == Step::kUp; ++i) ++up;
      for (; i < steps.size() && steps[i] == Step::kDown; ++i) ++down;
      bool half = false;
      if (up > 0 && down > 0) {
        const int left = nodes[from + up - 1], right = nodes[from + up + 1];
        half = data_.ind.at(left).PAR_MRIN != data_.ind.at(right).PAR_MRIN;
      }
      parts.push_back(blood_words(up, down, half, sex_of(data_, nodes[from])));
    }
    std::string out;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it)
      out += (out.empty() ? "" : "'s ") + *it;
    return out;
  }

  const DataSet& data_;
  const int a_, b_;
  std::unordered_map<int, Seen> seen_;
  std::vector<std::vector<int>> buckets_[kMostMarriagesBetween + 1];
  int reached_ = -1;
};

}  // namespace

std::vector<int> parents_of(const DataSet& data, int rin) {
  std::vector<int> out;
  IND p = data.ind.at(rin);
  if (p.PAR_MRIN <= 0 || !data.mar.live(p.PAR_MRIN)) return out;
  MAR m = data.mar.at(p.PAR_MRIN);
  for (int parent : {static_cast<int>(m.HUSBAND), static_cast<int>(m.WIFE)}) {
    if (person(data, parent) && parent != rin) add_once(&out, parent);
  }
  return out;
}

std::vector<int> children_of(const DataSet& data, int rin) {
  std::vector<int> out;
  for (const MAR& mar : own_marriages(data, rin)) {
    for (int16_t c : mar.CHILD) {
      if (person(data, c) && c != rin) add_once(&out, c);
    }
  }
  return out;
}

std::vector<int> spouses_of(const DataSet& data, int rin) {
  std::vector<int> out;
  for (const MAR& mar : own_marriages(data, rin)) {
    int s = mar.HUSBAND == rin ? mar.WIFE : mar.HUSBAND;
    if (person(data, s) && s != rin) add_once(&out, s);
  }
  return out;
}

std::string sex_of(const DataSet& data, int rin) {
  return data.ind.at(rin).SEX.clip();
}

std::string sexed(const std::string& sex, const char* man, const char* woman, const char* either) {
  return sex == "M" ? man : sex == "F" ? woman : either;
}

std::string spouse_word(const std::string& sex) {
  return sexed(sex, "husband", "wife", "spouse");
}

bool close_marriage(const DataSet& data, int first, int second, std::string* words,
                    std::vector<int>* path) {
  return CloseMarriage(data, first, second).find(words, path);
}

bool marriage_chain(const DataSet& data, int first, int second, std::string* words,
                    std::vector<int>* path) {
  return Chain(data, first, second).find(words, path);
}

}  // namespace kledg::relate_parts
