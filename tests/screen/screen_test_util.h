#pragma once
// Helpers shared by the screen tests: readable keys in failure messages, scratch directories.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "screen/form.h"
#include "screen/keys.h"

namespace kledg {

// Shows keys by name in test failure messages.
inline void PrintTo(const Key& key, std::ostream* os) {
  *os << "{" << key_name(key) << "}";
}
inline void PrintTo(const FormEvent& e, std::ostream* os) {
  *os << (e.kind == FormEvent::kFieldDone ? "done" : "end") << " in field " << e.field << " by {"
      << key_name(e.key) << "}";
}

// A fresh directory, removed with everything in it at the end of the test.
class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = ::testing::TempDir() + "kledg_screen_XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~ScratchDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  bool ok() const { return !path_.empty(); }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

inline std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline void write_file(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

}  // namespace kledg
