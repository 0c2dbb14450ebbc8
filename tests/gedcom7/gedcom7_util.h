#pragma once
// Helpers of the GEDCOM 7 tests: the validator of the GEDCOM 7 standard's structure tables
// (tests/tools/gedcom7, Node.js) run on a file, with its findings split into errors and
// warnings.

#include <zip.h>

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
      "parser does not understand datatype http://www.w3.org/2001/XMLSchema#anyURI"};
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

// A zip archive in memory holding the given entries.
inline std::string make_zip(const std::vector<std::pair<std::string, std::string>>& entries) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_source_keep(out);
  zip_t* archive = zip_open_from_source(out, ZIP_TRUNCATE, &error);
  EXPECT_NE(archive, nullptr);
  for (const auto& [name, bytes] : entries) {
    zip_source_t* s = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    EXPECT_GE(zip_file_add(archive, name.c_str(), s, ZIP_FL_ENC_UTF_8), 0);
  }
  EXPECT_EQ(zip_close(archive), 0);
  std::string result;
  zip_stat_t st;
  zip_source_open(out);
  zip_source_stat(out, &st);
  result.resize(st.size);
  zip_source_read(out, result.data(), st.size);
  zip_source_close(out);
  zip_source_free(out);
  zip_error_fini(&error);
  return result;
}

}  // namespace kledg::testing
