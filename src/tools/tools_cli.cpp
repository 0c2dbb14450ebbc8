#include "tools/tools_cli.h"

#include "gedcom/cli.h"
#include "tools/undo.h"

namespace kledg {

namespace {

int run_undo(OpenDataSet& open, bool redo, const std::vector<std::string>& args, std::ostream& out,
             std::ostream& err) {
  const char* verb = redo ? "redo" : "undo";
  if (!args.empty()) {
    err << "kledg: " << verb << " takes no arguments\n";
    return 2;
  }
  std::string message;
  bool done = undo_last(*open.data, open.config.files(), redo, &message);
  if (!done) {
    err << "kledg: " << verb << ": " << message << "\n";
    return 1;
  }
  out << message << "\n";
  return 0;
}

}  // namespace

bool is_tool_verb(const std::string& verb) {
  return verb == "undo" || verb == "redo" || verb == "merge" || verb == "duplicates" ||
         verb == "relate";
}

int run_tool(FileSystem& fs, const std::string& cwd, const std::string& verb,
             const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  OpenDataSet open(fs, cwd);
  Status s = open_data_set(fs, &open);
  if (!s.ok()) {
    err << "kledg: " << verb << ": " << s.message() << "\n";
    return 1;
  }
  if (verb == "undo" || verb == "redo") return run_undo(open, verb == "redo", args, out, err);
  err << "kledg: unknown tool " << verb << "\n";
  return 2;
}

}  // namespace kledg
