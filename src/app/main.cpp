// kledg: the entry point. Parses the command line, picks the terminal (the keyboard, or a key
// script for headless runs) and starts the program in its directory.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/check_cli.h"
#include "app/command_line.h"
#include "app/dump.h"
#include "app/keytest.h"
#include "app/kledg.h"
#include "app/report_cli.h"
#include "app/sample.h"
#include "core/app.h"
#include "gedcom/cli.h"
#include "pictures/chart_cli.h"
#include "screen/curses_terminal.h"
#include "screen/hang_up.h"
#include "screen/script_terminal.h"
#include "site/site_cli.h"
#include "tools/tools_cli.h"

namespace {

// The version the home screen shows.
constexpr const char* kVersion = "kledg 4.0";

bool read_text_file(const std::string& path, std::string* text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  *text = ss.str();
  return true;
}

std::unique_ptr<kledg::Terminal> make_terminal(const kledg::CommandLine& cl, std::string* error) {
  if (!cl.has_keys) return std::make_unique<kledg::CursesTerminal>();
  std::string script = cl.keys;
  if (!cl.keys_file.empty() && !read_text_file(cl.keys_file, &script)) {
    *error = "cannot read key script " + cl.keys_file;
    return nullptr;
  }
  kledg::ScriptOutputs outputs{cl.screen_out, cl.screens_out, cl.attrs_out};
  // A used-up script hangs the session up: the windows close as Esc closes them and the
  // program ends, saving.
  return kledg::ScriptTerminal::from_script(script, outputs, error);
}

}  // namespace

int main(int argc, char** argv) {
  kledg::CommandLine cl;
  std::string error;
  if (!kledg::parse_command_line(argc, argv, &cl, &error)) {
    std::cerr << "kledg: " << error << "\n" << kledg::kUsage;
    return 2;
  }
  if (cl.help) {
    std::cout << kledg::kUsage;
    return 0;
  }
  if (cl.version) {
    std::cout << kVersion << "\n";
    return 0;
  }
  std::error_code ec;
  // A file named to import, export or draw is where the user typed it, not in -C DIR.
  const std::string typed_in = std::filesystem::current_path(ec).string();
  // --sample and import make the directory they are to fill.
  if ((cl.sample || cl.command == "import") && !cl.dir.empty())
    std::filesystem::create_directories(cl.dir, ec);
  if (!cl.dir.empty() && ::chdir(cl.dir.c_str()) != 0) {
    std::cerr << "kledg: cannot change to directory " << cl.dir << "\n";
    return 1;
  }
  std::string cwd = std::filesystem::current_path(ec).string();
  if (ec) {
    std::cerr << "kledg: cannot read the current directory: " << ec.message() << "\n";
    return 1;
  }
  kledg::RealFileSystem fs;
  if (!cl.command.empty() || cl.sample) kledg::tell_other_data_dir(fs, cwd, std::cerr);
  if (cl.command == "dump") return kledg::run_dump(fs, cwd, cl.args, std::cout, std::cerr);
  const bool progress = ::isatty(STDERR_FILENO) != 0;
  if (cl.command == "import") {
    return kledg::run_import(fs, cwd, cl.args, std::cout, std::cerr, progress, typed_in);
  }
  if (cl.command == "export") {
    return kledg::run_export(fs, cwd, cl.args, std::cout, std::cerr, progress, typed_in);
  }
  if (cl.command == "check") return kledg::run_check(fs, cwd, cl.args, std::cout, std::cerr);
  if (cl.command == "report") return kledg::run_report(fs, cwd, cl.args, std::cout, std::cerr);
  if (cl.command == "chart")
    return kledg::run_chart(fs, cwd, cl.args, std::cout, std::cerr, typed_in);
  if (cl.command == "site") {
    return kledg::run_site(fs, cwd, cl.args, std::cout, std::cerr, progress, typed_in);
  }
  if (kledg::is_tool_verb(cl.command))
    return kledg::run_tool(fs, cwd, cl.command, cl.args, std::cout, std::cerr);
  if (cl.sample) return kledg::run_sample(fs, cwd, std::cout, std::cerr, progress);

  // Closing the terminal or SIGTERM ends the session as the end of a key script does.
  kledg::catch_hang_up_signals();
  std::unique_ptr<kledg::Terminal> terminal = make_terminal(cl, &error);
  if (!terminal) {
    std::cerr << "kledg: " << error << "\n";
    return 2;
  }
  if (cl.keytest) {
    kledg::run_keytest(*terminal);
    return 0;
  }
  kledg::Status s;
  {
    kledg::App app(fs, *terminal, cwd);
    s = kledg::KLEDG(app);
  }
  terminal.reset();  // gives the terminal back before any message
  if (!s.ok()) {
    std::cerr << "kledg: " << s.message() << "\n";
    return 1;
  }
  return 0;
}
