/*
 * Checks the arguments, looks up the named report and copies its file from the data directory to
 * out, line by line, as plain text. A bad argument or an unreadable file ends the run with a
 * message on err before out receives anything. The Config object supplies only the printer codes,
 * so the report still prints when it cannot be loaded.
 */
#include "app/report_cli.h"

#include <langinfo.h>

#include <clocale>
#include <cstring>

#include "app/check_cli.h"
#include "reports/catalogue.h"
#include "reports/report_file.h"
#include "reports/report_plain.h"
#include "store/config.h"

namespace kledg {

namespace {

bool utf8_locale() {
  // nl_langinfo answers for the locale now set in the program, so setlocale has to run first.
  std::setlocale(LC_CTYPE, "");
  return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

}  // namespace

int run_report(FileSystem& fs, const std::string& cwd, const std::vector<std::string>& args,
               std::ostream& out, std::ostream& err) {
  std::string name;
  bool utf8 = false;
  for (const std::string& a : args) {
    if (a == "--utf8") {
      utf8 = true;
    } else if (name.empty() && a.rfind("-", 0) != 0) {
      name = a;
    } else {
      err << "kledg: report: unknown argument '" << a << "'\n";
      return 2;
    }
  }
  if (name.empty()) {
    err << "kledg: report: name a report: " << report_file_names() << "\n";
    return 2;
  }
  const ReportKind* kind = find_report_file(name);
  if (kind == nullptr) {
    err << "kledg: report: no report is called '" << name << "' (" << report_file_names() << ")\n";
    return 2;
  }
  if (!utf8) utf8 = utf8_locale();
  std::string path = configured_data_dir(fs, cwd) + kind->file;
  ReportReader report;
  if (Status s = report.open(path); !s.ok()) {
    err << "kledg: report: cannot read " << path << " (" << s.message()
        << "); F3 in the report's dialog creates it\n";
    return 1;
  }
  // The printer codes of the configuration are left out of the text.
  Config config(fs, cwd);
  if (!config.load().ok()) config.dr = DR();
  for (int n = 1; n <= report.lines(); ++n) {
    const std::string text = plain_text_line(report.line(n), config.dr, utf8);
    out << (utf8 ? report.with_wholes(n, text) : text);
  }
  out.flush();
  // The flush before this brings out a late write error, which then gives 1 too.
  return out ? 0 : 1;
}

}  // namespace kledg
