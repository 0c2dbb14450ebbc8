/*
 * Turns an import or export command into calls on the data set, messages and an exit status. Both
 * commands check their arguments, resolve the file name against files_dir or else cwd, open and
 * lock the data set through open_data_set, and run the transfer under a progress bar. The import
 * then has to commit, write its log and print its summary in that order, because the log records
 * how the commit went and the summary names the log. The export opens the data set for reading
 * only and does not commit.
 */
#include "gedcom/cli.h"

#include <signal.h>
#include <unistd.h>

#include <memory>

#ifdef __GLIBC__
#endif

#include "gedcom/export.h"
#include "gedcom/gedcom_text.h"
#include "gedcom/import.h"
#include "gedcom7/export7.h"
#include "store/config.h"
#include "store/data_set.h"
#include "store/lock.h"
#include "store/startup.h"

namespace kledg {

namespace {

constexpr int kBarWidth = 40;

// A bar on the terminal, redrawn when it grows.
class ProgressBar : public GedcomProgress {
 public:
  ProgressBar(std::ostream& err, bool enabled, const char* what)
      : err_(err), enabled_(enabled), what_(what) {}
  // Wipes the bar, so a bar has to go out of scope before a message is printed after it. The 60
  // blanks cover the longest line drawn: "importing [" is 11 characters, the cells 40 and "] 100%"
  // 6, which makes 57.
  ~ProgressBar() override {
    if (enabled_ && drawn_ >= 0)
      err_ << "\r" << std::string(kBarWidth + 20, ' ') << "\r" << std::flush;
  }
  void fraction(int64_t done, int64_t total) override {
    if (!enabled_ || total <= 0) return;
    // Whole cells only: 50 of 200 gives 40 * 50 / 200 = 10. The percentage changes on screen only
    // when a cell is added, so frequent calls cost the terminal little. As drawn_ starts at -1, a
    // first call that fills no cell still draws the empty bar.
    int filled = static_cast<int>(kBarWidth * done / total);
    if (filled == drawn_) return;
    drawn_ = filled;
    err_ << "\r" << what_ << " [" << std::string(filled, '#')
         << std::string(kBarWidth - filled, ' ') << "] " << 100 * done / total << "%" << std::flush;
  }

 private:
  std::ostream& err_;
  bool enabled_;
  const char* what_;
  int drawn_ = -1;
};

// The one file name the command takes; false (message given) otherwise.
bool file_argument(const char* verb, const std::vector<std::string>& args, std::ostream& err,
                   std::string* name) {
  if (args.size() != 1 || args[0].empty()) {
    err << "kledg: " << verb << " takes one file name: kledg " << verb << " FILE.ged\n";
    return false;
  }
  *name = gedcom_file_name(args[0]);
  return true;
}

std::string plural(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

void print_import(const ImportResult& r, const std::string& name, std::ostream& out) {
  out << "Imported " << plural(r.counts.individuals, "individual", "individuals") << ", "
      << plural(r.counts.families, "family", "families") << ", "
      << plural(r.counts.places, "place", "places") << ", "
      << plural(r.counts.note_lines, "note line", "note lines") << " and "
      << plural(r.counts.addresses, "address", "addresses") << " from " << name << ".\n";
  out << "Not carried exactly: " << plural(r.cut, "value cut", "values cut") << ", "
      << plural(r.replaced, "character replaced", "characters replaced") << ", "
      << plural(r.ignored, "line not read", "lines not read") << ", "
      << plural(r.unlinked, "link that named nothing", "links that named nothing") << ", "
      << plural(r.dropped, "item a record could not hold", "items records could not hold")
      << (r.log_path.empty() ? " (the log could not be written)" : "; see " + r.log_path) << ".\n";
}

// The file is mapped, not copied: if another program cuts it short while it is read, reading
// the lost part raises SIGBUS. Nothing is saved before the whole file is read, so the process
// stops with a message instead, and the data set stays as it was.
void stop_if_file_cut() {
  struct sigaction action = {};
  // A signal handler may call only async-signal-safe functions, hence write and _exit here rather
  // than the streams and exit.
  action.sa_handler = [](int) {
    static constexpr char kMessage[] =
        "kledg: import: the file was changed while it was read; nothing was imported\n";
    ssize_t ignored = ::write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
    (void)ignored;
    ::_exit(1);
  };
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGBUS, &action, nullptr);
}

}  // namespace

// The lock comes before the DataSet is opened, because opening may roll back an unfinished save
// and must not do so while another process is at work in the directory.
Status open_data_set(FileSystem& fs, OpenDataSet* open, bool write) {
  std::string dir;
  Status s = find_data_dir(open->config, &dir);
  if (s.ok()) s = write ? open->lock.acquire(dir) : open->lock.acquire_shared(dir);
  if (!s.ok()) return s;
  FileSystem* through = &fs;
  // The view belongs to *open and is declared before data there, so it is destroyed after the data
  // set that was opened through it.
  if (!write) {
    open->view = std::make_unique<OverlayFileSystem>(fs);
    through = open->view.get();
  }
  open->data = std::make_unique<DataSet>(*through, dir);
  bool created = false;
  return open->data->open(&created);
}

int run_import(FileSystem& fs, const std::string& cwd, const std::vector<std::string>& args,
               std::ostream& out, std::ostream& err, bool progress, const std::string& files_dir) {
  // This directory serves the GEDCOM file alone; the configuration is still looked up from cwd.
  const std::string& here = files_dir.empty() ? cwd : files_dir;
  std::string name;
  if (!file_argument("import", args, err, &name)) return 2;
  stop_if_file_cut();
  MappedFile file;
  // Mapping comes before the data set is opened, so a file that cannot be read is reported without
  // locking anything. The mapping has to last until import_gedcom returns, since that reads its
  // bytes in place.
  Status s = map_gedcom_file(fs, path_in(here, name), &file);
  if (!s.ok()) {
    err << "kledg: import: cannot read " << name << ": " << s.message() << "\n";
    return 1;
  }
  OpenDataSet open(fs, cwd);
  s = open_data_set(fs, &open);
  if (!s.ok()) {
    err << "kledg: import: " << s.message() << "\n";
    return 1;
  }
  ImportResult result;
  {
    // The block ends the bar's life as soon as the import returns, which clears its line before
    // anything else is printed.
    ProgressBar bar(err, progress, "importing");
    result = import_gedcom(fs, file.bytes(), name, *open.data, bar);
  }
  s = open.data->commit();
  // Called after a failed commit too, with the commit's status.
  write_import_log(fs, *open.data, s, &result);
  if (!s.ok()) {
    err << "kledg: import: the data set could not be saved, so it is as it was: " << s.message()
        << "\n";
    return 1;
  }
  // The data set is already saved by now, so a failure here is reported but leaves the exit status
  // alone.
  Status config_saved = open.config.commit();
  if (!config_saved.ok()) err << "kledg: import: " << config_saved.message() << "\n";
  print_import(result, name, out);
  // Status 1 does not mean an untouched data set here: what did fit was committed above and its
  // counts have been printed.
  if (!result.full_files.empty()) {
    err << "kledg: import: not everything fit: " << import_stop_message(result) << "\n";
    return 1;
  }
  out << import_final_message(result) << "\n";
  return 0;
}

int run_export(FileSystem& fs, const std::string& cwd, const std::vector<std::string>& given,
               std::ostream& out, std::ostream& err, bool progress, const std::string& files_dir) {
  const std::string& here = files_dir.empty() ? cwd : files_dir;
  // A copy, so that the option can be taken off and file_argument sees the file name alone. The
  // option counts only in first place: after the name it makes two arguments, and the command
  // returns 2.
  std::vector<std::string> args = given;
  bool gedcom7 = !args.empty() && args[0] == "--gedcom7";
  if (gedcom7) args.erase(args.begin());
  std::string name;
  if (!file_argument("export", args, err, &name)) return 2;
  // The name is tested as it was typed, before gedcom_file_name worked on it. args[0] exists
  // because file_argument accepted exactly one argument.
  gedcom7 = gedcom7 || is_gedcom7_file_name(args[0]);
  OpenDataSet open(fs, cwd);
  Status s = open_data_set(fs, &open, false);
  if (!s.ok()) {
    err << "kledg: export: " << s.message() << "\n";
    return 1;
  }
  ExportResult result;
  {
    ProgressBar bar(err, progress, "exporting");
    s = gedcom7 ? export_gedcom7(fs, *open.data, path_in(here, name), now(), bar, &result)
                : export_gedcom(fs, *open.data, path_in(here, name), name, now(), bar, &result);
  }
  if (!s.ok()) {
    err << "kledg: export: cannot write " << name << ": " << s.message() << "\n";
    return 1;
  }
  out << "Exported " << plural(result.individuals, "individual", "individuals") << " and "
      << plural(result.families, "family", "families") << " to " << name << ".\n";
  return 0;
}

}  // namespace kledg
