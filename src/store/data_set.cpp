#include "store/data_set.h"

#include "store/journal.h"
#include "store/replace_file.h"

namespace kledg {

std::string journal_path(const std::string& dir) {
  return dir + kJournalName;
}

DataSet::DataSet(FileSystem& fs, const std::string& dir)
    : ind(make_ind_table(dir + kIndFile)),
      mar(make_mar_table(dir + kMarFile)),
      pla(make_pla_table(dir + kPlaFile)),
      his(make_his_table(dir + kHisFile)),
      add(make_add_table(dir + kAddFile)),
      usr(make_usr_table(dir + kUsrFile)),
      tl(make_tl_table(dir + kTlFile)),
      kept(make_kept_table(dir + kKeptFile)),
      fs_(fs),
      dir_(dir),
      undo_(fs, dir + kUndoName) {}

std::vector<RecordFile*> DataSet::record_files() {
  return {&ind.file(), &mar.file(), &pla.file(), &his.file(), &add.file(), &usr.file(), &tl.file()};
}

std::vector<RecordFile*> DataSet::files() {
  std::vector<RecordFile*> all = record_files();
  all.push_back(&kept.file());
  return all;
}

std::vector<RecordFile> DataSet::snapshot() {
  std::vector<RecordFile> out;
  for (RecordFile* f : files()) out.push_back(*f);
  return out;
}

void DataSet::go_back_to(const std::vector<RecordFile>& snapshot) {
  if (snapshot.size() != files().size()) return;
  ind.go_back_to(snapshot[0]);
  mar.go_back_to(snapshot[1]);
  pla.go_back_to(snapshot[2]);
  his.go_back_to(snapshot[3]);
  add.go_back_to(snapshot[4]);
  usr.go_back_to(snapshot[5]);
  tl.go_back_to(snapshot[6]);
  kept.go_back_to(snapshot[7]);
}

void DataSet::make_new() {
  ind.start_new();
  mar.start_new();
  pla.start_new();
  his.start_new();
  add.start_new();
  usr.start_new();
  usr.add(USR());
  tl.start_new();
  kept.start_new(false);
}

Status DataSet::load_all() {
  Status s = ind.load(fs_);
  if (s.ok()) s = mar.load(fs_);
  if (s.ok()) s = pla.load(fs_);
  if (s.ok()) s = his.load(fs_);
  if (s.ok()) s = add.load(fs_);
  if (s.ok()) s = usr.load(fs_);
  if (s.ok()) s = tl.load(fs_);
  if (s.ok()) {
    if (fs_.kind(kept.path()) == FileKind::kMissing) {
      kept.start_new(false);
    } else {
      s = kept.load(fs_);
    }
  }
  if (s.ok() && usr.count() == 0) usr.add(USR());
  return s;
}

namespace {

std::string name_of(const std::string& path) {
  return path.substr(path.find_last_of('/') + 1);
}

// "a", "a and b", "a, b and c".
std::string listed(const std::vector<std::string>& names) {
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

}  // namespace

std::vector<RecordFile*> DataSet::journaled_files() {
  // The undo history's step goes into every commit beside the data files.
  std::vector<RecordFile*> own = files();
  own.push_back(&undo_.file());
  return own;
}

std::vector<std::string> DataSet::whole_files() const {
  return {dir_ + kImportLogName};
}

void DataSet::write_with_next_commit(const std::string& path, std::string bytes) {
  std::erase_if(pending_whole_, [&](const WholeFile& w) { return w.path == path; });
  pending_whole_.push_back({path, std::move(bytes)});
}

Status DataSet::recover() {
  // No file of the data set is used through a link: it could lead out of the directory, and
  // the journal, the history and the data files are written.
  for (RecordFile* f : journaled_files()) {
    if (fs_.kind(f->path()) == FileKind::kLink) {
      return Status::Invalid(f->path() +
                             " is a symbolic link, not a regular file; nothing was "
                             "changed");
    }
  }
  if (fs_.kind(undo_.file().path()) == FileKind::kOther) {
    return Status::Invalid(not_regular(undo_.file().path()).message() + "; nothing was changed");
  }
  const bool journal = fs_.kind(journal_path(dir_)) != FileKind::kMissing;
  Status s = roll_back_journal(fs_, journal_path(dir_), journaled_files(), &discarded_journal_,
                               whole_files());
  if (!s.ok()) return s;
  if (!journal) install_saved_files(fs_, whole_files());
  // What an interrupted replacement of the log left behind is of no use to anyone.
  for (const std::string& path : whole_files()) remove_leftovers(fs_, path);
  return Status::Ok();
}

Status DataSet::open(bool* created) {
  *created = false;
  Status s = recover();
  if (!s.ok()) return s;
  // A new data set is made only where there is none at all: over some of its files it would
  // write empty files in place of the others' records.
  std::vector<std::string> missing;
  for (RecordFile* f : record_files()) {
    if (fs_.kind(f->path()) == FileKind::kMissing) missing.push_back(name_of(f->path()));
  }
  if (missing.size() == record_files().size()) {
    make_new();
    *created = true;
    return Status::Ok();
  }
  if (!missing.empty()) {
    return Status::Invalid("the data files in " + (dir_.empty() ? std::string("./") : dir_) +
                           " are not complete: " + listed(missing) +
                           (missing.size() == 1 ? " is" : " are") +
                           " missing; nothing was changed");
  }
  s = load_all();
  // A damaged history is found (and set aside) now, not at the first change.
  if (s.ok()) undo_.read();
  return s;
}

Status DataSet::commit(const std::vector<RecordFile*>& extra) {
  std::vector<RecordFile*> all = files();
  all.insert(all.end(), extra.begin(), extra.end());
  if (read_only_) {
    for (const RecordFile* f : all) {
      if (f->dirty()) return Status::Invalid(kReadOnlyMessage);
    }
    return Status::Ok();
  }
  // After a failure the changes stay in memory and the next commit writes them again: the
  // journal always holds the bytes of the last commit that succeeded.
  bool rolled_back = false;
  // The undo history's step goes into the same atomic write.
  undo_.prepare(files(), &all);
  Status s = commit_files(fs_, journal_path(dir_), all, &rolled_back, pending_whole_);
  undo_.finish(s.ok());
  if (s.ok()) pending_whole_.clear();
  return s;
}

}  // namespace kledg
