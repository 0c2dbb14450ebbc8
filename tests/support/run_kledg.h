#pragma once
// Runs the real kledg binary on a key script and collects what it wrote.

#include <string>
#include <vector>

namespace kledg::testing {

struct RunResult {
  int status = -1;      // exit status, or -1 when it did not exit normally
  std::string screen;   // --screen-out
  std::string attrs;    // --attrs-out
  std::string screens;  // --screens-out
  std::string err;      // standard error
};

// Runs kledg -C dir --keys script, with the screen outputs in a scratch directory.
RunResult run_kledg(const std::string& dir, const std::string& script,
                    const std::vector<std::string>& extra_args = {});
// Runs kledg with exactly these arguments (started in in_dir when given); standard output
// goes to *out.
int run_kledg_args(const std::vector<std::string>& args, std::string* out, std::string* err,
                   const std::string& in_dir = "");
// The same for another copy of the program, at the path program.
int run_program_args(const std::string& program, const std::vector<std::string>& args,
                     std::string* out, std::string* err, const std::string& in_dir = "");

// Line n (1-25) of a screen text, as UTF-8.
std::string screen_line(const std::string& screen, int n);

// Compares text with the golden file tests/golden/<name>; KLEDG_UPDATE_GOLDEN=1 rewrites it.
void expect_golden(const std::string& name, const std::string& text);

}  // namespace kledg::testing
