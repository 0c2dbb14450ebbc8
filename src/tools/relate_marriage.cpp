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
    return spouse() || child_in_law() || parent_in_law() || step_parent() || step_child() ||
           spouse_sibling() || sibling_spouse() || step_sibling();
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

  bool child_in_law() {
    const std::vector<int> children = children_of(data_, b_);
    if (has(children, a_)) return false;
    for (int c : children) {
      if (!has(spouses_of(data_, c), a_)) continue;
      std::string word = sexed(sex_, "son-in-law", "daughter-in-law", "child-in-law");
      return found(named(word, child_word(sex_of(data_, c)) + "'s " + spouse_word(sex_)),
                   {a_, c, b_});
    }
    return false;
  }

  bool parent_in_law() {
    if (has(parents_of(data_, b_), a_)) return false;
    for (int s : spouses_of(data_, b_)) {
      if (!has(parents_of(data_, s), a_)) continue;
      std::string word = sexed(sex_, "father-in-law", "mother-in-law", "parent-in-law");
      return found(named(word, spouse_word(sex_of(data_, s)) + "'s " + parent_word(sex_)),
                   {a_, s, b_});
    }
    return false;
  }

  bool step_parent() {
    const std::vector<int> parents = parents_of(data_, b_);
    if (has(parents, a_)) return false;
    for (int p : parents) {
      if (!has(spouses_of(data_, p), a_)) continue;
      std::string word = sexed(sex_, "stepfather", "stepmother", "step-parent");
      return found(named(word, parent_word(sex_of(data_, p)) + "'s " + spouse_word(sex_)),
                   {a_, p, b_});
    }
    return false;
  }

  bool step_child() {
    if (has(children_of(data_, b_), a_)) return false;
    for (int s : spouses_of(data_, b_)) {
      if (!has(children_of(data_, s), a_)) continue;
      std::string word = sexed(sex_, "stepson", "stepdaughter", "stepchild");
      return found(named(word, spouse_word(sex_of(data_, s)) + "'s " + child_word(sex_)),
                   {a_, s, b_});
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
  IND p = data.ind.at(rin);
  for (int16_t m : p.MRIN) {
    if (m <= 0 || !data.mar.live(m)) continue;
    MAR mar = data.mar.at(m);
    if (mar.HUSBAND != rin && mar.WIFE != rin) continue;
    for (int16_t c : mar.CHILD) {
      if (person(data, c) && c != rin) add_once(&out, c);
    }
  }
  return out;
}

std::vector<int> spouses_of(const DataSet& data, int rin) {
  std::vector<int> out;
  IND p = data.ind.at(rin);
  for (int16_t m : p.MRIN) {
    if (m <= 0 || !data.mar.live(m)) continue;
    MAR mar = data.mar.at(m);
    if (mar.HUSBAND != rin && mar.WIFE != rin) continue;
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
