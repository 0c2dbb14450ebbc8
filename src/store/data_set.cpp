#include "store/data_set.h"

#include "store/journal.h"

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
      fs_(fs),
      dir_(dir),
      undo_(fs, dir + kUndoName) {}

std::vector<RecordFile*> DataSet::files() {
  return {&ind.file(), &mar.file(), &pla.file(), &his.file(), &add.file(), &usr.file(), &tl.file()};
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
}

namespace {

// A data set missing one of its smaller files gets that file new and empty, as a new data set
// would have it; a damaged file stops the open.
template <class T>
Status load_or_new(FileSystem& fs, Table<T>& table) {
  if (!fs.exists(table.path())) {
    table.start_new();
    return Status::Ok();
  }
  return table.load(fs);
}

}  // namespace

Status DataSet::load_all() {
  Status s = load_or_new(fs_, ind);
  if (s.ok()) s = load_or_new(fs_, mar);
  if (s.ok()) s = load_or_new(fs_, pla);
  if (s.ok()) s = load_or_new(fs_, his);
  if (s.ok()) s = load_or_new(fs_, add);
  if (s.ok()) s = load_or_new(fs_, usr);
  if (s.ok()) s = load_or_new(fs_, tl);
  if (s.ok() && usr.count() == 0) usr.add(USR());
  return s;
}

Status DataSet::open(bool* created) {
  *created = false;
  Status s = roll_back_journal(fs_, journal_path(dir_), &discarded_journal_);
  if (!s.ok()) return s;
  if (!fs_.exists(ind.path())) {
    make_new();
    *created = true;
    return Status::Ok();
  }
  return load_all();
}

Status DataSet::commit(const std::vector<RecordFile*>& extra) {
  std::vector<RecordFile*> all = files();
  all.insert(all.end(), extra.begin(), extra.end());
  // After a failure the changes stay in memory and the next commit writes them again: the
  // journal always holds the bytes of the last commit that succeeded.
  bool rolled_back = false;
  // The undo history's step goes into the same atomic write.
  undo_.prepare(files(), &all);
  Status s = commit_files(fs_, journal_path(dir_), all, &rolled_back);
  undo_.finish(s.ok());
  return s;
}

}  // namespace kledg
