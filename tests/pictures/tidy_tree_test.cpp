// The tidy tree layout on trees given as widths: no two nodes of a level closer than the gap,
// parents centred over their children, subtrees packed, the tree starting at 0.

#include "pictures/tidy_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

namespace kledg {
namespace {

// Runs tidy_layout on trees given only as node widths and child indexes, with node 0 as the root,
// and checks the left edges it returns. expect_tidy holds the rules for any tree and gets its
// levels from levels_of. It is applied to small trees written by hand, to one tree whose packing
// is also checked by an exact position, and to generated trees.
constexpr double kGap = 10;

std::vector<int> levels_of(const std::vector<TreeNode>& nodes) {
  std::vector<int> level(nodes.size(), 0);
  for (size_t v = 0; v < nodes.size(); ++v) {
    // One forward pass is enough only because a parent's index is lower than its children's, so
    // level[v] is final when v is reached.
    for (int c : nodes[v].children) level[c] = level[v] + 1;
  }
  return level;
}

void expect_tidy(const std::vector<TreeNode>& nodes, const std::vector<double>& x) {
  ASSERT_EQ(x.size(), nodes.size());
  // The leftmost node need not be the root: a root 50 wide over children reaching from 0 to 140
  // starts at 45.
  EXPECT_DOUBLE_EQ(*std::min_element(x.begin(), x.end()), 0);
  std::vector<int> level = levels_of(nodes);
  std::map<int, std::vector<size_t>> by_level;
  for (size_t v = 0; v < nodes.size(); ++v) by_level[level[v]].push_back(v);
  for (auto& [l, vs] : by_level) {
    // Once sorted by position, checking neighbours covers every pair on the level, whichever
    // parents they belong to.
    std::sort(vs.begin(), vs.end(), [&](size_t a, size_t b) { return x[a] < x[b]; });
    for (size_t i = 1; i < vs.size(); ++i) {
      EXPECT_GE(x[vs[i]], x[vs[i - 1]] + nodes[vs[i - 1]].width + kGap - 1e-9)
          << "level " << l << ": nodes " << vs[i - 1] << " and " << vs[i];
    }
  }
  for (size_t v = 0; v < nodes.size(); ++v) {
    const std::vector<int>& kids = nodes[v].children;
    if (kids.empty()) continue;
    // The parent is centred between the centres of its first and last child, not between their
    // outer edges, which differ when the widths do.
    const double first = x[kids.front()] + nodes[kids.front()].width / 2;
    const double last = x[kids.back()] + nodes[kids.back()].width / 2;
    EXPECT_NEAR(x[v] + nodes[v].width / 2, (first + last) / 2, 1e-9) << "node " << v;
    for (size_t i = 1; i < kids.size(); ++i) {
      EXPECT_LT(x[kids[i - 1]], x[kids[i]]) << "children of " << v << " keep their order";
    }
  }
}

TEST(TidyTreeTest, SmallTreesAreTidy) {
  struct Case {
    const char* name;
    std::vector<TreeNode> nodes;
  };
  // In the last tree the leaves 200 wide must start 210 apart, which forces their parents 210
  // apart although 60 would do on their own level.
  const std::vector<Case> cases = {
      {"one node", {{50, {}}}},
      {"three children", {{50, {1, 2, 3}}, {40, {}}, {40, {}}, {40, {}}}},
      {"wide parent over one child", {{200, {1}}, {30, {}}}},
      {"deep left, shallow right",
       {{50, {1, 4}}, {50, {2}}, {50, {3}}, {300, {}}, {50, {5}}, {50, {}}}},
      {"cousins pushed apart below", {{50, {1, 3}}, {50, {2}}, {200, {}}, {50, {4}}, {200, {}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expect_tidy(c.nodes, tidy_layout(c.nodes, kGap));
  }
}

TEST(TidyTreeTest, SubtreesArePackedNotGivenFixedSlots) {
  // A leaf beside a wide subtree sits next to the subtree's top, not beyond its widest level.
  std::vector<TreeNode> nodes = {{50, {1, 4}}, {50, {2, 3}}, {300, {}}, {300, {}}, {50, {}}};
  std::vector<double> x = tidy_layout(nodes, kGap);
  expect_tidy(nodes, x);
  // With the wide leaves at 0 and 310, their parent is centred at 305 and starts at 280, so the
  // leaf goes to 340, although the level below reaches 610.
  EXPECT_DOUBLE_EQ(x[4], x[1] + 50 + kGap);
}

TEST(TidyTreeTest, GeneratedTreesAreTidy) {
  // The fixed seed gives the same trees on every run, and as it carries on between rounds the
  // rounds differ.
  uint32_t seed = 12345;
  auto next = [&seed](int n) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>((seed >> 8) % static_cast<uint32_t>(n));
  };
  for (int round = 0; round < 20; ++round) {
    // Every node is made after its parent, so children have greater indexes.
    std::vector<TreeNode> nodes;
    std::vector<std::pair<int, int>> stack;  // node, depth
    nodes.push_back({static_cast<double>(20 + next(200)), {}});
    stack.push_back({0, 0});
    // The limit is tested before a node gets its children, so a tree can end with up to 403 nodes.
    while (!stack.empty() && nodes.size() < 400) {
      // Copied, not bound by reference, because pop_back() destroys the element.
      auto [v, depth] = stack.back();
      stack.pop_back();
      int kids = depth < 6 ? next(5) : 0;
      for (int k = 0; k < kids; ++k) {
        int c = static_cast<int>(nodes.size());
        nodes.push_back({static_cast<double>(20 + next(200)), {}});
        // The parent is looked up again by index, since push_back may have moved the nodes.
        nodes[v].children.push_back(c);
        stack.push_back({c, depth + 1});
      }
    }
    SCOPED_TRACE("round " + std::to_string(round));
    expect_tidy(nodes, tidy_layout(nodes, kGap));
  }
}

}  // namespace
}  // namespace kledg
