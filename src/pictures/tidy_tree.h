#pragma once
// A tidy layout of a tree of boxes of different widths, one row per level: every subtree is
// pushed as close to its left neighbour as its outline allows at every level, and each parent
// is centred over its children. No two nodes of a level come closer than the gap.

#include <vector>

namespace kledg {

struct TreeNode {
  double width = 0;
  std::vector<int> children;  // indexes of the children, left to right
};

// The left edge of every node, the leftmost node of the whole tree at 0.
// REQUIRES: node 0 is the root and every child's index is greater than its parent's (the order
// a depth-first walk that numbers parents first gives), each node the child of one parent.
std::vector<double> tidy_layout(const std::vector<TreeNode>& nodes, double gap);

}  // namespace kledg
