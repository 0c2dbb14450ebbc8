#pragma once
// The word searches of the database search: a word looked for anywhere inside one kind of
// field, one hit at a time, reading the file in record order from where the last search
// stopped.

#include <array>
#include <string>
#include <string_view>

#include "store/data_set.h"

namespace kledg {

// Search codes.
constexpr int kSearchNames = 1;
constexpr int kSearchOccupation = 2;
constexpr int kSearchDates = 3;
constexpr int kSearchNotes = 5;
constexpr int kSearchPlaceNames = 6;

// Where a search stands: the next record to read, and the records examined since it began.
struct SearchPosition {
  int next = 1;
  int count = 0;
};

// A hit: its record and the result lines 1-3; an empty line 2 or 3 is left as it was.
struct WordHit {
  bool found = false;
  int record = 0;
  std::array<std::string, 3> lines;
};

// The title of a search code ("Individual Names", ...); "" for a code that is no word search.
std::string word_search_title(int code);

// The text folded to upper case (code page 437 letters, accented ones too), trailing blanks
// dropped: the form in which a word is looked for.
std::string search_word(std::string_view typed);

// Reads on from pos->next and stops at the first record whose searched text holds word (as
// search_word gives it, not empty), counting every record read; deleted individuals are passed
// over uncounted. Afterwards pos->next is the record after the hit, or past the end.
WordHit find_word(DataSet& data, int code, const std::string& word, SearchPosition* pos);

}  // namespace kledg
