#pragma once
// Helpers of the report tests: environment variables set for one test, and report files
// written from a list of lines.

#include <stdlib.h>

#include <optional>
#include <string>
#include <vector>

#include "reports/report_file.h"
#include "store/records.h"

namespace kledg::testing {

// Sets (or, with nullopt, unsets) an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
    if (const char* old = ::getenv(name_.c_str())) old_ = old;
    if (value) {
      ::setenv(name_.c_str(), value->c_str(), 1);
    } else {
      ::unsetenv(name_.c_str());
    }
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_.c_str(), old_->c_str(), 1);
    } else {
      ::unsetenv(name_.c_str());
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// The date every report test runs on, and how page headers show it.
inline constexpr const char* kTestNow = "1994-12-21T10:30";
inline constexpr const char* kTestDate = "DEC 21,1994";

// Writes a report file of these lines the way a report creation does, so its summary record
// counts them as the program would.
inline Status write_report(const std::string& dir, const std::string& file,
                           const std::vector<std::string>& lines) {
  return write_report_file(dir + file, lines);
}

// A configuration with printer codes as a printer definition gives them: ESC @ ESC R 3 to
// initialise, and so on.
inline void set_printer_codes(DR* dr) {
  dr->F6 = "\x1b@\x1bR\x03";
  dr->F7 =
      "\x1b"
      "E";
  dr->F8 =
      "\x1b"
      "F";
  dr->F9 = "\x0f";
  dr->F10 = "\x12";
  dr->F11 =
      "\x1b"
      "2";
  dr->F12 =
      "\x1b"
      "0";
}

}  // namespace kledg::testing
