#pragma once
// Helpers shared by the tests.

#include <gtest/gtest.h>

#include <string>

#include "store/status.h"

#define ASSERT_OK(expr)                                  \
  do {                                                   \
    ::kledg::Status _s = (expr);                         \
    ASSERT_TRUE(_s.ok()) << "status: " << _s.message();  \
  } while (0)
#define EXPECT_OK(expr)                                  \
  do {                                                   \
    ::kledg::Status _s = (expr);                         \
    EXPECT_TRUE(_s.ok()) << "status: " << _s.message();  \
  } while (0)

namespace kledg::testing {

// A fresh directory under the system's temporary directory, removed when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  // The directory, absolute, ending with "/".
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& bytes);

// The number an environment variable holds (a long run's seed or length); fallback when it is
// unset or empty.
long env_number(const char* name, long fallback);

}  // namespace kledg::testing
