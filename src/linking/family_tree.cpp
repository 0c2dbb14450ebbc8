/*
 * Builds the ancestor tree in one ascending pass: each person found writes the parents' RINs into
 * higher positions, which the same loop reaches later.
 */
#include "linking/family_tree.h"

#include "store/text.h"

namespace kledg {

namespace {

constexpr size_t kTextWidth = 36;
// Position 7 has its parents at 14 and 15, the last entries; going further would overrun the
// arrays.
constexpr int kLastWithParentsShown = 7;

}  // namespace

std::string tree_text(const IND& person) {
  std::string text = display_name(person.NAME) + " [" + person.BIRTHDATE.sub(8, 4) + "]";
  return text.substr(0, kTextWidth);
}

FamilyTree build_family_tree(DataSet& data, int root) {
  FamilyTree tree;
  tree.rin[1] = root;
  for (int p = 1; p <= kTreeSize; ++p) {
    IND person;
    if (tree.rin[p] == 0 || !data.ind.get(tree.rin[p], &person) || is_deleted(person)) {
      // Skipping the parents leaves their RINs 0, so the whole branch above becomes unknown.
      tree.rin[p] = 0;
      tree.text[p] = kUnknownAncestor;
      continue;
    }
    tree.text[p] = tree_text(person);
    MAR parents;
    if (p <= kLastWithParentsShown && person.PAR_MRIN != 0 &&
        data.mar.get(person.PAR_MRIN, &parents)) {
      tree.rin[2 * p] = parents.HUSBAND;
      tree.rin[2 * p + 1] = parents.WIFE;
    }
  }
  return tree;
}

}  // namespace kledg
