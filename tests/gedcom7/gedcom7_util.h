#pragma once
// Helpers of the GEDCOM 7 tests: the validator of the GEDCOM 7 standard's structure tables
// (tests/tools/gedcom7, Node.js) run on a file, with its findings split into errors and
// warnings.

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "gedcom/gedcom_test_util.h"
#include "support/test_util.h"

namespace kledg::testing {

// The findings of the validator on a file.
struct Validation {
  bool ran = false;  // false when Node.js is missing or the validator failed: why says so
  std::string why;
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  std::string output;
};

// Runs a shell command; its standard output and error, and whether it exited with 0.
inline bool run_command(const std::string& command, std::string* output) {
  output->clear();
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return false;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) output->append(buf, n);
  return ::pclose(pipe) == 0;
}

inline Validation validate_gedcom7(const std::string& path) {
  Validation v;
  std::string out;
  if (!run_command("node --version", &out)) {
    v.why = "Node.js is missing: install Debian's nodejs to validate GEDCOM 7 files";
    return v;
  }
  run_command(
      "node " + std::string(KLEDG_SOURCE_DIR) + "/tests/tools/gedcom7/validate.mjs '" + path + "'",
      &v.output);
  for (const std::string& line : lines_of(v.output)) {
    if (line.rfind("error: ", 0) == 0) v.errors.push_back(line.substr(7));
    if (line.rfind("warning: ", 0) == 0) v.warnings.push_back(line.substr(9));
    if (line.find(" errors, ") != std::string::npos) v.ran = true;
  }
  if (!v.ran) v.why = "the validator did not run:\n" + v.output;
  return v;
}

inline std::vector<std::string> unexpected_warnings(const Validation& v) {
  // Documented extensions: declared in HEAD.SCHMA, so the validator knows their URIs, but not
  // in FamilySearch's registry, which it says once and then once a tag.
  const std::vector<std::string> expected = {
      "parser does not understand datatype https://gedcom.io/terms/v7/type-TagDef",
      "Register extensions at https://github.com/FamilySearch/GEDCOM-registries",
      "Unregistered extension substructure of ",
      "parser does not understand datatype http://www.w3.org/2001/XMLSchema#anyURI",
      // Extension tags other programs wrote, kept and written back: the standard lets them go
      // undocumented, and this program cannot document another's tags.
      "Document extensions using HEAD.SCHMA.TAG", "Undocumented extension substructure of ",
      "Undocumented extension record", "Ambiguous extension-defined substructure",
      "Unregistered extension-defined substructure of ", "  could be ", "        or ",
      "parser does not understand datatype https://gedcom.io/terms/v7/type-L"};
  std::vector<std::string> out;
  for (const std::string& w : v.warnings) {
    bool known = false;
    for (const std::string& e : expected) known = known || w.find(e) != std::string::npos;
    if (!known) out.push_back(w);
  }
  return out;
}

inline std::string gedcom7_file(const std::string& name) {
  return read_file(std::string(KLEDG_SOURCE_DIR) + "/tests/gedcom7/files/" + name);
}

// The CRC-32 that zip archives keep of each entry.
inline uint32_t zip_crc32(const std::string& bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char c : bytes) {
    crc ^= c;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// value as `bytes` bytes, least significant first.
inline void put_little_endian(uint32_t value, int bytes, std::string* out) {
  for (int i = 0; i < bytes; ++i) out->push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A zip archive in memory holding the given entries, stored uncompressed. Written here rather
// than by libzip, so that the tests read archives only through the GEDZIP module.
inline std::string make_zip(const std::vector<std::pair<std::string, std::string>>& entries) {
  std::string archive;
  std::string directory;
  for (const auto& [name, bytes] : entries) {
    const uint32_t offset = static_cast<uint32_t>(archive.size());
    const uint32_t crc = zip_crc32(bytes);
    const uint32_t size = static_cast<uint32_t>(bytes.size());
    const uint32_t name_size = static_cast<uint32_t>(name.size());
    // What the local header and the central directory's entry share: version 2.0 needed, UTF-8
    // names, stored, 1 January 1980, the CRC, both sizes, the name's length.
    std::string common;
    for (uint32_t v : {20u, 0x0800u, 0u, 0u, 0x21u}) put_little_endian(v, 2, &common);
    put_little_endian(crc, 4, &common);
    put_little_endian(size, 4, &common);
    put_little_endian(size, 4, &common);
    put_little_endian(name_size, 2, &common);
    put_little_endian(0, 2, &common);  // no extra field
    put_little_endian(0x04034b50u, 4, &archive);
    archive += common + name + bytes;
    put_little_endian(0x02014b50u, 4, &directory);
    put_little_endian(20, 2, &directory);  // made by version 2.0
    directory += common;
    // No comment, disk 0, no attributes, then where the local header is.
    for (uint32_t v : {0u, 0u, 0u}) put_little_endian(v, 2, &directory);
    put_little_endian(0, 4, &directory);
    put_little_endian(offset, 4, &directory);
    directory += name;
  }
  const uint32_t directory_offset = static_cast<uint32_t>(archive.size());
  const uint32_t count = static_cast<uint32_t>(entries.size());
  archive += directory;
  put_little_endian(0x06054b50u, 4, &archive);
  for (uint32_t v : {0u, 0u, count, count}) put_little_endian(v, 2, &archive);
  put_little_endian(static_cast<uint32_t>(directory.size()), 4, &archive);
  put_little_endian(directory_offset, 4, &archive);
  put_little_endian(0, 2, &archive);  // no comment
  return archive;
}

}  // namespace kledg::testing
