#pragma once
// The help index help.idx: one record per help topic and per entry of the alphabetical index,
// each naming a line of the manual. Records 1-43 are the topics the screens pass to the help
// viewer (record number = topic number); the index entries follow them.

#include <cstdint>
#include <string>
#include <string_view>

#include "store/str.h"
#include "store/table.h"

namespace kledg {

// The number of help topics; topic n is record n of help.idx.
constexpr int kHelpTopics = 43;
// The manual holds at most this many lines: room for the sections of the tools beyond the six
// menus, while a line number still fits the viewer's five digits.
constexpr int kHelpMaxLines = 4000;
// The name key of help.idx; it is built in memory when the file is read.
constexpr int kHelpNameKey = 0;

// One help.idx record (32 bytes): the topic or entry name, then the manual line it starts at.
struct HLP {
  static constexpr int kLength = 32;

  Str<30> NAME;
  int16_t LINE = 0;  // manual line number, from 1

  std::string encode() const;
  // REQUIRES: bytes.size() == kLength.
  static HLP decode(std::string_view bytes);
  bool operator==(const HLP&) const = default;
};

// The name key's value of a record: its name, case folded.
std::string help_name_key(const HLP& rec);

// help.idx at path, with its name key (not loaded yet).
Table<HLP> help_table(const std::string& path);

}  // namespace kledg
