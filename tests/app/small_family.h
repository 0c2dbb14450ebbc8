#pragma once
// The small family the tests of whole sessions start from.

#include <string>

#include "store/numbering.h"
#include "support/fixture.h"

namespace kledg::testing {

// John SMITH and Mary JONES with their children Ann and Tom; John born in Provo.
inline void make_small_family(const std::string& dir) {
  testing::DiskDataSet d(dir);
  testing::FamilyBuilder& b = d.build();
  int john = b.person("SMITH", "John", "M", "05 MAR 1890");
  int mary = b.person("JONES", "Mary", "F");
  int ann = b.person("SMITH", "Ann", "F");
  int tom = b.person("SMITH", "Tom", "M");
  b.marry(john, mary, {ann, tom});
  DataSet& data = d.data();
  IND i = data.ind.at(john);
  i.BIRTHPLACE = static_cast<int16_t>(new_place(data.pla, "Provo"));
  data.ind.put(john, i);
  b.user("The Smiths", "Ann Smith");
  d.save();
}

}  // namespace kledg::testing
