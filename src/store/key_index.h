#pragma once
// An in-memory key over one record file: entries (key value, record number) in ascending order,
// equal values ordered by record number, with ordinal positions. Keys are rebuilt when a file is
// loaded and updated by every add, put and remove, so they never go stale.

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>
#include <string>
#include <string_view>
#include <utility>

namespace kledg {

class KeyIndex {
 public:
  using Entry = std::pair<std::string, int>;  // key value, record number

  void clear() { tree_.clear(); }
  void insert(const std::string& value, int n) { tree_.insert({value, n}); }
  void erase(const std::string& value, int n) { tree_.erase({value, n}); }
  int size() const { return static_cast<int>(tree_.size()); }

  // Ordinal (1-based) of the first entry whose value is >= value; size()+1 when none.
  int lower_bound(const std::string& value) const {
    return static_cast<int>(tree_.order_of_key({value, 0})) + 1;
  }
  // Ordinal of the entry (value, n); 0 when it is not in the key.
  int ordinal(const std::string& value, int n) const {
    auto it = tree_.find({value, n});
    if (it == tree_.end()) return 0;
    return static_cast<int>(tree_.order_of_key({value, n})) + 1;
  }
  // The entry at an ordinal. REQUIRES: 1 <= ordinal <= size().
  const Entry& at(int ordinal) const { return *tree_.find_by_order(ordinal - 1); }

 private:
  using Tree = __gnu_pbds::tree<Entry, __gnu_pbds::null_type, std::less<Entry>,
                                __gnu_pbds::rb_tree_tag,
                                __gnu_pbds::tree_order_statistics_node_update>;
  Tree tree_;
};

// Key values. Text keys ignore trailing blanks and fold ASCII letters to upper case, so typing
// smi finds SMITH; number keys sort by value.
std::string text_key(std::string_view text);
std::string number_key(int value);

}  // namespace kledg
