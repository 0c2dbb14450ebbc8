#include "app/app.h"

#include "home/message_box.h"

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
  Status s = new_lock.acquire(dir);
  auto next = std::make_unique<DataSet>(fs, dir);
  if (s.ok()) s = next->open(created);
  // A new data set is written at once, so a directory that cannot take it is found now.
  if (s.ok() && *created) s = next->commit();
  if (!s.ok()) {
    if (same_dir) lock.acquire(dir);
    return s;
  }
  data = std::move(next);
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
  if (showing_error_) return;
  Status s = commit();
  if (s.ok()) return;
  showing_error_ = true;
  message_box(*this, "Could not save: " + s.message());
  showing_error_ = false;
}

void App::clear_family() {
  for (FamilyMember& m : family) m = FamilyMember();
}

}  // namespace kledg
