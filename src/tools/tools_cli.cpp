/*
 * Runs the tool verbs of the kledg command line, such as undo, merge and show, on the data set of
 * the working directory. run_tool hands the verb to run_verb, which opens the data set and passes
 * it to that verb's runner. Results go to out and complaints to err. The exit status is 0 when
 * done, 1 when the data set cannot be opened or the request is refused or fails, and 2 for a wrong
 * call. Verbs that print names in code page 437 are collected first and converted to UTF-8 at the
 * end.
 */
#include "tools/tools_cli.h"

#include <sstream>

#include "gedcom/cli.h"
#include "screen/cp437.h"
#include "store/text.h"
#include "tools/duplicates.h"
#include "tools/merge.h"
#include "tools/relate.h"
#include "tools/show.h"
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
  bool done = undo_last(*open.data, redo, &message);
  if (!done) {
    err << "kledg: " << verb << ": " << message << "\n";
    return 1;
  }
  out << message << "\n";
  return 0;
}

// Two RINs from the arguments; false (message given) otherwise.
bool two_rins(const char* verb, const std::vector<std::string>& args, std::ostream& err, int* a,
              int* b) {
  auto rin = [](const std::string& s, int* n) {
    // Length and digits are checked before stoi, so it cannot throw: at most 99999 reaches it, and
    // the range test then refuses what is above 32767. Leading zeros pass, so "00012" is 12.
    if (s.empty() || s.size() > 5 || s.find_first_not_of("0123456789") != std::string::npos)
      return false;
    *n = std::stoi(s);
    return *n >= 1 && *n <= 32767;
  };
  if (args.size() != 2 || !rin(args[0], a) || !rin(args[1], b)) {
    err << "kledg: " << verb << " takes two RINs: kledg " << verb << " RIN1 RIN2\n";
    return false;
  }
  return true;
}

// Merges RIN2 into RIN1, which stays. A refused plan ends before anything is changed or printed to
// out.
int run_merge(OpenDataSet& open, const std::vector<std::string>& args, std::ostream& out,
              std::ostream& err) {
  int a = 0, b = 0;
  if (!two_rins("merge", args, err, &a, &b)) return 2;
  DataSet& data = *open.data;
  MergePlan plan = default_merge_plan(data, a, b);
  std::string refusal = merge_refusal(data, plan);
  if (!refusal.empty()) {
    err << "kledg: merge: " << refusal << "\n";
    return 1;
  }
  // What will be lost is listed from the plan while both records still stand, so these lines must
  // come before merge_individuals. They are already in the output if the commit then fails.
  for (const std::string& line : merge_values_not_kept(data, plan))
    out << "Not kept: " << line << "\n";
  for (const std::string& line : merge_notes_left_out(data, plan))
    out << "Notes line not kept: " << line << "\n";
  // The second name is taken before the merge, since its record may not hold it afterwards; the
  // first is read after it, as merged.
  std::string second = display_name(data.ind.at(b).NAME);
  merge_individuals(data, plan);
  Status s = data.commit();
  if (!s.ok()) {
    err << "kledg: merge: Could not save: " << s.message() << "\n";
    return 1;
  }
  out << "Merged individual " << b << " " << second << " into individual " << a << " "
      << display_name(data.ind.at(a).NAME) << "\n";
  return 0;
}

// live is asked first, so the record is only read for a number it accepts.
bool person(const DataSet& data, int rin) {
  return data.ind.live(rin) && !is_deleted(data.ind.at(rin));
}

int run_relate(OpenDataSet& open, const std::vector<std::string>& args, std::ostream& out,
               std::ostream& err) {
  int a = 0, b = 0;
  if (!two_rins("relate", args, err, &a, &b)) return 2;
  const DataSet& data = *open.data;
  if (!person(data, a) || !person(data, b)) {
    err << "kledg: relate: both RINs must name individuals\n";
    return 1;
  }
  Relationship r = relate(data, a, b);
  for (const std::string& line : relationship_lines(data, a, b, r)) out << line << "\n";
  return 0;
}

int run_duplicates(OpenDataSet& open, const std::vector<std::string>& args, std::ostream& out,
                   std::ostream& err) {
  if (!args.empty()) {
    err << "kledg: duplicates takes no arguments\n";
    return 2;
  }
  for (const DuplicatePair& p : find_duplicates(*open.data))
    out << duplicate_line(*open.data, p) << "\n";
  return 0;
}

int run_show(OpenDataSet& open, const std::vector<std::string>& args, std::ostream& out,
             std::ostream& err) {
  const DataSet& data = *open.data;
  // Only the form is checked here, not the range as in two_rins. "0" or "99999" gets through to
  // person, and when refused there gives status 1 instead of 2.
  bool number = args.size() == 1 && !args[0].empty() && args[0].size() <= 5 &&
                args[0].find_first_not_of("0123456789") == std::string::npos;
  if (!number) {
    err << "kledg: show takes one RIN: kledg show RIN\n";
    return 2;
  }
  int rin = std::stoi(args[0]);
  if (!person(data, rin)) {
    err << "kledg: show: RIN " << rin << " names no individual\n";
    return 1;
  }
  for (const std::string& line : show_person(data, rin)) out << line << "\n";
  return 0;
}

int run_sources(OpenDataSet& open, const std::vector<std::string>& args, std::ostream& out,
                std::ostream& err) {
  if (!args.empty()) {
    err << "kledg: sources takes no arguments\n";
    return 2;
  }
  // This source_list takes the data set and returns finished lines; it is not the window function
  // of the same name.
  for (const std::string& line : source_list(*open.data)) out << line << "\n";
  return 0;
}

}  // namespace

// The names must match those run_verb handles: a verb added only here would end there as an
// unknown tool.
bool is_tool_verb(const std::string& verb) {
  return verb == "undo" || verb == "redo" || verb == "merge" || verb == "duplicates" ||
         verb == "relate" || verb == "show" || verb == "sources";
}

namespace {

int run_verb(FileSystem& fs, const std::string& cwd, const std::string& verb,
             const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // The data set is opened before the runner looks at the arguments, so if it cannot be opened the
  // status is 1 even when the arguments are wrong too.
  OpenDataSet open(fs, cwd);
  Status s = open_data_set(fs, &open);
  if (!s.ok()) {
    err << "kledg: " << verb << ": " << s.message() << "\n";
    return 1;
  }
  // A damaged history this run set aside is said once, here as on the home screen.
  if (std::string aside = open.data->undo_log().take_set_aside_message(); !aside.empty())
    err << "kledg: " << aside << "\n";
  if (verb == "undo" || verb == "redo") return run_undo(open, verb == "redo", args, out, err);
  if (verb == "merge") return run_merge(open, args, out, err);
  if (verb == "relate") return run_relate(open, args, out, err);
  if (verb == "duplicates") return run_duplicates(open, args, out, err);
  if (verb == "show") return run_show(open, args, out, err);
  if (verb == "sources") return run_sources(open, args, out, err);
  err << "kledg: unknown tool " << verb << "\n";
  return 2;
}

// Code page 437 text as UTF-8, the line ends kept.
std::string utf8_lines(const std::string& cp437) {
  std::string out;
  size_t from = 0;
  for (size_t end = cp437.find('\n'); end != std::string::npos; end = cp437.find('\n', from)) {
    out += cp437_to_utf8(std::string_view(cp437).substr(from, end - from)) + "\n";
    from = end + 1;
  }
  return out + cp437_to_utf8(std::string_view(cp437).substr(from));
}

}  // namespace

int run_tool(FileSystem& fs, const std::string& cwd, const std::string& verb,
             const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // show and sources print UTF-8 themselves (the whole texts kept beside the records are
  // UTF-8); the other verbs print names as they are stored, in code page 437, and the terminal
  // reads UTF-8.
  if (verb == "show" || verb == "sources") return run_verb(fs, cwd, verb, args, out, err);
  // Nothing reaches out until the verb has finished, while err is written at once and unconverted.
  // Output collected before a failure is still printed, and the verb's status is passed on.
  std::ostringstream text;
  const int status = run_verb(fs, cwd, verb, args, text, err);
  out << utf8_lines(text.str());
  return status;
}

}  // namespace kledg
