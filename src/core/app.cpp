#include "core/app.h"

#include "store/overlay_file_system.h"

namespace kledg {

App::App(FileSystem& file_system, Terminal& terminal, const std::string& cwd)
    : fs(file_system), term(terminal), config(file_system, cwd) {
  term.set_before_wait([this] { commit_before_wait(); });
}

Status App::open_data_set(const std::string& dir, bool* created) {
  *created = false;
  if (data) {
    Status s = commit();
    if (!s.ok()) return s;
  }
  DirLock new_lock;
  std::string why;
  if (!can_enter(dir, &why)) return Status::IoError("cannot use " + dir + ": " + why);
  // Our own lock on the same directory would refuse the new one.
  const bool same_dir = data && dir == data_dir;
  if (same_dir) lock.release();
  // A directory on read-only media is opened to be read: an unfinished save is rolled back in
  // memory only, and changes are refused.
  const bool read_only = !fs.can_write_dir(dir);
  Status s = read_only ? new_lock.acquire_shared(dir) : new_lock.acquire(dir);
  std::unique_ptr<OverlayFileSystem> view;
  if (read_only) view = std::make_unique<OverlayFileSystem>(fs);
  auto next = std::make_unique<DataSet>(read_only ? *view : fs, dir);
  if (read_only) next->set_read_only();
  if (s.ok()) s = next->open(created);
  // A new data set is written at once, so a directory that cannot take it is found now.
  if (s.ok() && *created) s = next->commit();
  if (!s.ok()) {
    // The lock given up a moment ago comes back; should it not, the failure to report is still
    // the new data set's.
    if (same_dir) (void)lock.acquire(dir);
    return s;
  }
  data = std::move(next);
  read_only_view_ = std::move(view);
  data_dir = dir;
  if (data->discarded_journal()) journal_discarded = true;
  history_set_aside = data->undo_log().take_set_aside_message();
  lock.take_from(new_lock);
  return Status::Ok();
}

Status App::commit() {
  Status s = data ? data->commit() : Status::Ok();
  if (s.ok()) s = config.commit();
  return s;
}

void App::commit_before_wait() {
  // A new individual with nothing typed yet is not saved at all (holding_new_individual).
  if (holding_new_individual) return;
  take_save_problem_away();
  Status s = commit();
  if (!s.ok()) show_failed_commit(s);
}

// On a line of its own that takes no key: every key still does its work (in memory, saved
// once the disk takes it again), and the way out is never swallowed by a box.
void App::show_failed_commit(const Status& s) {
  show_save_problem("Could not save: " + s.message());
}

void App::show_save_problem(const std::string& text) {
  const int row = Screen::kRows;
  problem_under_ = screen.save(row, 1, 1, Screen::kCols);
  std::string line = text.substr(0, Screen::kCols);
  line.resize(Screen::kCols, ' ');
  screen.put(row, 1, line, kProblemAttr);
  problem_shown_ = screen.save(row, 1, 1, Screen::kCols);
}

void App::take_save_problem_away() {
  if (problem_shown_.empty()) return;
  // A window drawn over the line meanwhile keeps what it drew.
  if (screen.save(Screen::kRows, 1, 1, Screen::kCols) == problem_shown_) {
    screen.restore(Screen::kRows, 1, 1, Screen::kCols, problem_under_);
  }
  problem_shown_.clear();
  problem_under_.clear();
}

void App::clear_family() {
  for (FamilyMember& m : family) m = FamilyMember();
}

}  // namespace kledg
