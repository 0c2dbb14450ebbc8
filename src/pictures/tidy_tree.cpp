#include "pictures/tidy_tree.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace kledg {

namespace {

// The extent of a subtree at each level below its root, relative to the root's left edge.
struct Extent {
  double left = 0;
  double right = 0;
};
using Outline = std::vector<Extent>;

// How far right `next` (placed with its root at 0) must move to keep `gap` from `placed` at
// every level both have.
double push_right(const Outline& placed, const Outline& next, double gap) {
  double shift = -std::numeric_limits<double>::infinity();
  size_t levels = std::min(placed.size(), next.size());
  for (size_t d = 0; d < levels; ++d) shift = std::max(shift, placed[d].right + gap - next[d].left);
  return shift;
}

void merge(Outline* placed, const Outline& next, double shift) {
  for (size_t d = 0; d < next.size(); ++d) {
    Extent e{next[d].left + shift, next[d].right + shift};
    if (d < placed->size()) {
      (*placed)[d].left = std::min((*placed)[d].left, e.left);
      (*placed)[d].right = std::max((*placed)[d].right, e.right);
    } else {
      placed->push_back(e);
    }
  }
}

}  // namespace

std::vector<double> tidy_layout(const std::vector<TreeNode>& nodes, double gap) {
  const size_t n = nodes.size();
  std::vector<double> offset(n, 0);  // a node's left edge relative to its parent's
  std::vector<Outline> outline(n);
  // Children have greater indexes, so going backwards lays out every subtree before its parent.
  for (size_t v = n; v-- > 0;) {
    const TreeNode& node = nodes[v];
    Outline below;  // the children's outline, the first child's left edge at 0
    double first_mid = 0;
    double last_mid = 0;
    for (size_t i = 0; i < node.children.size(); ++i) {
      const int c = node.children[i];
      double shift = i == 0 ? 0 : push_right(below, outline[c], gap);
      merge(&below, outline[c], shift);
      offset[c] = shift;
      double mid = shift + nodes[c].width / 2;
      if (i == 0) first_mid = mid;
      last_mid = mid;
      Outline().swap(outline[c]);  // no longer needed
    }
    const double left = node.children.empty() ? 0 : (first_mid + last_mid) / 2 - node.width / 2;
    for (int c : node.children) offset[c] -= left;
    Outline own{{0, node.width}};
    for (const Extent& e : below) own.push_back({e.left - left, e.right - left});
    outline[v] = std::move(own);
  }
  std::vector<double> x(n, 0);
  for (size_t v = 0; v < n; ++v) {
    for (int c : nodes[v].children) x[c] = x[v] + offset[c];
  }
  if (n == 0) return x;
  double min_x = *std::min_element(x.begin(), x.end());
  for (double& value : x) value -= min_x;
  return x;
}

}  // namespace kledg
