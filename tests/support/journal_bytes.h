#pragma once
// Journals written by hand in the journal's own format, so a test can plant one that names
// whatever it likes: magic, file count; per file its name, former record count, record length,
// saved records (number, status byte and bytes); then the FNV-1a checksum and the trailer.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kledg::testing {

struct JournalEntry {
  std::string name;
  int32_t former_count = 0;
  uint32_t length = 0;
  std::vector<std::pair<uint32_t, std::string>> records;  // number, status byte and bytes
};

inline std::string journal_bytes(const std::vector<JournalEntry>& entries) {
  std::string j = "KLJN";
  auto u32 = [&j](uint32_t v) {
    for (int i = 0; i < 4; ++i) j.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  u32(static_cast<uint32_t>(entries.size()));
  for (const JournalEntry& e : entries) {
    u32(static_cast<uint32_t>(e.name.size()));
    j += e.name;
    u32(static_cast<uint32_t>(e.former_count));
    u32(e.length);
    u32(static_cast<uint32_t>(e.records.size()));
    for (const auto& [n, bytes] : e.records) {
      u32(n);
      j += bytes;
    }
  }
  uint32_t h = 2166136261u;
  for (char c : j) {
    h ^= static_cast<uint8_t>(c);
    h *= 16777619u;
  }
  u32(h);
  return j + "END!";
}

}  // namespace kledg::testing
