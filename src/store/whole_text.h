#pragma once
// The whole texts kept beside the fields of a record: a date with its qualifier or range, a name
// in another script, a long place, a five-letter temple code. A whole text stands for its field
// only while the field still holds what was stored beside it; after an edit the field is the
// text. Readers that print a field as UTF-8 ask here first.

#include <string>
#include <string_view>
#include <vector>

#include "store/kept.h"
#include "store/str.h"

namespace kledg {

// The whole texts of one owner, read at once through kept.dat's owner key (only that owner's
// records are decoded).
class WholeTexts {
 public:
  WholeTexts() = default;
  WholeTexts(const Table<KEPT>& kept, KeptOwner kind, int owner);

  // The whole text (UTF-8) of the field with the tag at the slot while it holds `stored` (code
  // page 437, trailing blanks dropped); "" when none stands for it.
  std::string of(int slot, std::string_view tag, std::string_view stored) const;
  // The same for a date field.
  std::string date(int slot, const Str<11>& field) const { return of(slot, "DATE", field.clip()); }
  // The same for an event's place, by the place record's name as stored.
  std::string place(int slot, std::string_view name) const { return of(slot, "PLAC", name); }
  bool empty() const { return entries_.empty(); }

 private:
  struct Entry {
    int slot = 0;
    std::string text;  // "TAG", 0x1F, stored, 0x1F, whole
  };
  std::vector<Entry> entries_;
};

// A name as the field holds it, surname and given names, in UTF-8.
struct WholeName {
  std::string surname;
  std::string given;
};

// Splits a GEDCOM name ("Иван /Петров/ Jr.") the way the import fills the name field: the
// surname between the slashes, the given names the rest; a name without slashes is all given
// names.
WholeName gedcom_name_parts(std::string_view gedcom);

// The whole name of an individual while its NAME field holds what was stored; false else.
bool whole_name(const WholeTexts& w, const Str<32>& name, WholeName* out);

}  // namespace kledg
