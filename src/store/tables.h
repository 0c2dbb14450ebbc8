/*
 * Builds the typed tables over a path the caller supplies, handing over the key functions of the
 * record types that have them. A key's position in the list is its id, so the static asserts stop
 * the build when an id no longer matches its function's place.
 */
#pragma once
// Factories for the typed record files, each with its keys in the order of the key ids in
// records.h.

#include <string>
#include <utility>

#include "store/records.h"
#include "store/table.h"

namespace kledg {

inline Table<IND> make_ind_table(std::string path) {
  // Renumbering the ids without reordering the list below would pair an id with the other key
  // function.
  static_assert(NAME_KEY == 0 && BDAY_KEY == 1);
  return Table<IND>(std::move(path), {&ind_name_key, &ind_bday_key});
}
inline Table<MAR> make_mar_table(std::string path) {
  static_assert(ANN_KEY == 0);
  return Table<MAR>(std::move(path), {&mar_ann_key});
}
inline Table<PLA> make_pla_table(std::string path) {
  static_assert(PLACE_KEY == 0);
  return Table<PLA>(std::move(path), {&pla_name_key});
}
inline Table<HIS> make_his_table(std::string path) {
  // No key list is passed, so there is no id to check.
  return Table<HIS>(std::move(path));
}
inline Table<ADD> make_add_table(std::string path) {
  static_assert(ANAMEKEY == 0);
  return Table<ADD>(std::move(path), {&add_name_key});
}
inline Table<USR> make_usr_table(std::string path) {
  return Table<USR>(std::move(path));
}
inline Table<TL> make_tl_table(std::string path) {
  return Table<TL>(std::move(path));
}
inline Table<DR> make_dr_table(std::string path) {
  return Table<DR>(std::move(path));
}
inline Table<PRT> make_prt_table(std::string path) {
  static_assert(PRINTER_KEY == 0);
  return Table<PRT>(std::move(path), {&prt_name_key});
}

}  // namespace kledg
