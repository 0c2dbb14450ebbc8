#pragma once
// The whole texts of the fields a report prints, for its UTF-8 output. A report file holds
// 140-character code page 437 lines, so a date with its qualifier, a name in another script or
// a long place cannot be in it. While a report is made, the procedures note the whole texts of
// each individual and marriage they read; a report line takes the notes whose printed text it
// holds, and the report's writer keeps them beside the report file (<report>.utf: a first line
// "whole <lines> <pages>", then "line TAB printed TAB whole" lines). Output as UTF-8 puts the
// whole texts in place of what was printed; the report file itself stays as it is.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/data_set.h"

namespace kledg {

// The file of whole texts beside a report file.
std::string whole_notes_path(const std::string& report_path);

// Notes the whole name (as reports print it), dates, places and temple codes of an individual
// or a marriage the report is about to print.
void note_individual_wholes(const DataSet& d, int rin);
void note_marriage_wholes(const DataSet& d, int mrin);
// Forgets every pending note: a new report begins.
void clear_whole_notes();
// The pending notes a report line holds: (printed text as in the line, whole text).
std::vector<std::pair<std::string, std::string>> take_whole_notes(std::string_view line);

// The whole texts of one line of a report, read back.
struct WholeNote {
  std::string printed;  // code page 437, as in the line
  std::string whole;    // UTF-8
};

// Puts the whole texts in a line of UTF-8 output: each printed text becomes its whole text;
// blanks after it give room for the longer text, so the columns after it keep their place
// where the line has the blanks.
std::string put_wholes(std::string utf8_line, const std::vector<WholeNote>& notes);

}  // namespace kledg
