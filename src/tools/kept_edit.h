#pragma once
// Editing kept GEDCOM lines of one owner: a line with the lines under it is a group that is
// replaced, added or removed whole, and the owner's lines are written back in their order.

#include <string>
#include <string_view>
#include <vector>

#include "store/data_set.h"

namespace kledg {

// A value as the file writes it ("@@" for "@") and back.
std::string kept_unescaped(std::string_view v);
std::string kept_escaped(const std::string& v);
// UTF-8 for the screen: code page 437, "?" for a letter it lacks.
std::string screen_text(const std::string& utf8);
// One past the last line under lines[i].
size_t group_end(const std::vector<KeptLine>& lines, size_t i);
// The tag of a line; "PLAC" for a place line.
std::string line_tag(const KeptLine& line);
// The value of lines[i] with its CONT (as a blank) and CONC lines joined on.
std::string group_value(const std::vector<KeptLine>& lines, size_t i);
// A new line of an owner.
KeptLine kept_line(KeptOwner kind, int owner, int slot, int level, const std::string& text);
// The owner's lines become `now` (`was` being what they are); nothing is written when they
// are the same. False when kept.dat is full.
bool put_owner_lines(DataSet& data, KeptOwner kind, int owner, const std::vector<KeptLine>& was,
                     const std::vector<KeptLine>& now);

}  // namespace kledg
