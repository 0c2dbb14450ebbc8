#pragma once
// The text of a person's box, at the level of detail the room allows.

#include <string>
#include <vector>

#include "pictures/picture.h"
#include "store/data_set.h"
#include "store/whole_text.h"

namespace kledg {

enum class Detail {
  kFull,   // name; birth date; birth place; death date; death place
  kShort,  // name; birth date and place; death date and place
  kYears,  // name; the years of birth and death
  kName,   // the name alone
};

// The most lines a box of this detail holds.
int detail_lines(Detail detail);

// The most detailed level whose box is at most `height` points high; kName when none is.
Detail detail_for_height(double height);

// A live individual: a record of the file that is not deleted.
bool is_live_person(const DataSet& d, int rin);

// The display name (given names, surname) as UTF-8; "" for RIN 0.
std::string person_name(const DataSet& d, int rin);
// A name field of the individual as UTF-8 given names, blank, surname: the whole name kept
// beside the field while the field holds what was stored.
std::string whole_display_name(const DataSet& d, int rin, const Str<32>& name);

// The lines of the box of a live individual; lines with nothing to show are left out, so there
// may be fewer than detail_lines. The christening stands in for a blank birth and the burial
// for a blank death ("c." and "bur.").
std::vector<std::string> person_lines(const DataSet& d, int rin, Detail detail);

// A stored date as UTF-8 without the field's padding: no blanks at either end, single blanks
// between its words ("ABT 1850").
std::string date_text(const Str<11>& date);
// A date and a place as drawn: the whole text kept at the owner's slot while the field holds
// what was stored beside it, else the field.
std::string whole_date_text(const WholeTexts& w, int slot, const Str<11>& date);
std::string whole_place_text(const DataSet& d, const WholeTexts& w, int slot, int place);

// The largest text size, down to kMinBoxTextSize, in which the individual's name fits on one
// line of a box this wide; kMinBoxTextSize when it fits in none.
double name_text_size(const DataSet& d, int rin, double width);

// Fills the box of a live individual for its width (box->r.w) and at most max_h points of
// height: the type of name_text_size (at most `largest`, so boxes side by side can share
// one), the name on two lines when it does not fit on one, then as much detail as the height
// holds at that size. Sets the box's lines, text size, name lines and height.
void fit_person_box(const DataSet& d, int rin, double max_h, double largest, Box* box);

// The user's report title (USR::RTITLE) as UTF-8, "" when blank.
std::string user_title(const DataSet& d);

// The name of a place record as UTF-8; "" for 0, a freed record or one beyond the file.
std::string place_text(const DataSet& d, int place);

}  // namespace kledg
