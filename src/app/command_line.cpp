/*
 * Sorts argv into a CommandLine in one left-to-right pass, then refuses combinations that cannot
 * run together. Options count as the program's own until the first verb; from there on arguments
 * are stored unread for the verb's own code. So -C d check --dates gives dir "d", command "check"
 * and the single argument "--dates".
 */
#include "app/command_line.h"

#include "tools/tools_cli.h"

namespace kledg {

namespace {

// Options that take a value, and where the value goes.
std::string* value_option(CommandLine* cl, const std::string& name) {
  if (name == "-C") return &cl->dir;
  if (name == "--keys") return &cl->keys;
  if (name == "--keys-file") return &cl->keys_file;
  if (name == "--screen-out") return &cl->screen_out;
  if (name == "--screens-out") return &cl->screens_out;
  if (name == "--attrs-out") return &cl->attrs_out;
  return nullptr;
}

}  // namespace

bool parse_command_line(int argc, char** argv, CommandLine* cl, std::string* error) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (!cl->command.empty()) {
      cl->args.push_back(a);
      continue;
    }
    if (a == "--help" || a == "-h") {
      cl->help = true;
    } else if (a == "--version") {
      cl->version = true;
    } else if (a == "--keytest") {
      cl->keytest = true;
    } else if (a == "--sample") {
      cl->sample = true;
    } else if (std::string* v = value_option(cl, a)) {
      // The next argument is taken as the value whatever it looks like: --keys --help makes
      // "--help" the script.
      if (i + 1 >= argc) {
        *error = "option " + a + " needs a value";
        return false;
      }
      *v = argv[++i];
      // Kept apart from the text, so --keys with an empty script still selects the script
      // terminal.
      if (a == "--keys" || a == "--keys-file") cl->has_keys = true;
    } else if (a == "dump" || a == "check" || a == "import" || a == "export" || a == "report" ||
               a == "chart" || a == "site" || is_tool_verb(a)) {
      cl->command = a;
    } else {
      *error = "unknown argument: " + a;
      return false;
    }
  }
  if (!cl->keys.empty() && !cl->keys_file.empty()) {
    *error = "give --keys or --keys-file, not both";
    return false;
  }
  // --sample is a command of its own: it loads the data set and ends.
  if (cl->sample && (!cl->command.empty() || cl->has_keys || cl->keytest)) {
    *error = "--sample takes no command, key script or --keytest with it";
    return false;
  }
  return true;
}

}  // namespace kledg
