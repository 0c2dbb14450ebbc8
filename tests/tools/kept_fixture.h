#pragma once
// A data set imported from a GEDCOM text by the real program, and the program's verbs on it,
// for the tests of the facts, citations and sources windows.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "store/data_set.h"
#include "store/file_system.h"
#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg::testing {

// kledg -C dir ARGS; standard output and error together.
inline std::string cli(const std::string& dir, const std::vector<std::string>& args, int* status) {
  std::vector<std::string> all = {"-C", dir};
  all.insert(all.end(), args.begin(), args.end());
  std::string out, err;
  *status = run_kledg_args(all, &out, &err, dir);
  return out + err;
}

// The file imported into dir.
inline void imported(const std::string& dir, const std::string& file) {
  write_file(dir + "in.ged", file);
  int status = 0;
  std::string out = cli(dir, {"import", "in.ged"}, &status);
  ASSERT_EQ(status, 0) << out;
}

// The data set passes `kledg check`.
inline void expect_sound(const std::string& dir) {
  int status = 0;
  std::string out = cli(dir, {"check"}, &status);
  EXPECT_EQ(status, 0) << out;
}

// What `kledg export` writes now.
inline std::string exported(const std::string& dir) {
  int status = 0;
  std::string out = cli(dir, {"export", "out.ged"}, &status);
  EXPECT_EQ(status, 0) << out;
  return read_file(dir + "out.ged");
}

inline bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A change the program has no key for, made on the data set of dir and committed.
inline void on_disk(const std::string& dir, const std::function<void(DataSet&)>& change) {
  RealFileSystem fs;
  DataSet data(fs, dir);
  bool created = false;
  ASSERT_TRUE(data.open(&created).ok());
  change(data);
  ASSERT_TRUE(data.commit().ok());
}

}  // namespace kledg::testing
