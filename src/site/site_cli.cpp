/*
 * Runs the site command from its arguments to an exit status. run_site parses the words into a
 * SiteArgs, opens the data set, and then either lists the living or hands the options to
 * write_site and reports the result. The arguments are checked before the data set is opened, so a
 * mistyped command ends with status 2 without touching it.
 */
#include "site/site_cli.h"

#include "gedcom/cli.h"
#include "gedcom/gedcom_text.h"
#include "pictures/person_lines.h"
#include "site/living.h"
#include "store/clock.h"

namespace kledg {

namespace {

struct SiteArgs {
  std::string dir;
  SiteOptions options;
  // Kept apart from the title's text, so that --title with an empty value stays empty and is not
  // replaced by the default.
  bool title_given = false;
  bool list_living = false;
};

bool parse_rin(const std::string& s, int* rin) {
  // Five digits at most keep stoi from overflowing; 99999 gets through here and is turned down by
  // the range check, with *rin already written.
  if (s.empty() || s.size() > 5 || s.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  *rin = std::stoi(s);
  return *rin >= 1 && *rin <= 32767;
}

bool parse_site_args(const std::vector<std::string>& args, SiteArgs* a, std::string* why) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool has_value = i + 1 < args.size();
    if (arg == "--include-living") {
      a->options.include_living = true;
    } else if (arg == "--list-living") {
      a->list_living = true;
    } else if (arg == "--title" || arg == "--home") {
      if (!has_value) {
        *why = arg + " needs a value";
        return false;
      }
      // The next word is taken whatever it looks like, so a title may begin with a dash; ++i keeps
      // the loop from reading it again.
      const std::string& value = args[++i];
      if (arg == "--title") {
        a->options.title = value;
        a->title_given = true;
      } else if (!parse_rin(value, &a->options.home)) {
        *why = "--home takes a RIN (1-32767)";
        return false;
      }
    } else if (!arg.empty() && arg[0] == '-') {
      *why = "unknown option " + arg;
      return false;
    } else if (a->dir.empty()) {
      a->dir = arg;
    } else {
      *why = "give one directory";
      return false;
    }
  }
  // True for the two bad cases: --list-living with a directory, and neither of them. An empty
  // argument counts as no directory.
  if (a->list_living != a->dir.empty()) {
    *why = a->list_living ? "--list-living takes no directory" : "give the site's directory";
    return false;
  }
  return true;
}

int list_living(const DataSet& d, int year, std::ostream& out) {
  const std::vector<bool> living = living_people(d, year);
  for (int rin = 1; rin < static_cast<int>(living.size()); ++rin) {
    if (living[rin]) out << rin << "  " << person_name(d, rin) << "\n";
  }
  return 0;
}

}  // namespace

std::string default_site_title(const DataSet& d) {
  const std::string title = user_title(d);
  return title.empty() ? "Family history" : title;
}

std::string site_written_message(const SiteResult& result, const std::string& dir) {
  std::string text = "Wrote " + std::to_string(result.pages) + " pages to " + dir;
  if (result.hidden > 0) {
    text += " (" + std::to_string(result.hidden) +
            (result.hidden == 1 ? " living person" : " living people") + " shown as Living)";
  }
  return text + ".";
}

int run_site(FileSystem& fs, const std::string& cwd, const std::vector<std::string>& args,
             std::ostream& out, std::ostream& err, bool progress, const std::string& files_dir) {
  SiteArgs a;
  std::string why;
  if (!parse_site_args(args, &a, &why)) {
    err << "kledg: site: " << why << "\n" << kSiteUsage;
    return 2;
  }
  OpenDataSet open(fs, cwd);
  Status s = open_data_set(fs, &open, false);
  if (!s.ok()) {
    err << "kledg: site: " << s.message() << "\n";
    return 1;
  }
  const DataSet& d = *open.data;
  // Set before the branch, because the list needs the year as well as the site's options.
  a.options.year = now().year;
  if (a.list_living) return list_living(d, a.options.year, out);
  if (!a.title_given) a.options.title = default_site_title(d);
  SiteProgress shown;
  if (progress) {
    shown = [&err](int done, int total) {
      err << "\rWriting pages... " << done << " of " << total << std::flush;
    };
  }
  SiteResult result;
  s = write_site(d, a.options, path_in(files_dir.empty() ? cwd : files_dir, a.dir), shown, &result);
  // Wipes the progress line first, so an error message does not run on from it.
  if (progress) err << "\r\033[K" << std::flush;
  if (!s.ok()) {
    err << "kledg: site: " << s.message() << "\n";
    return 1;
  }
  out << site_written_message(result, a.dir) << "\n";
  return 0;
}

}  // namespace kledg
