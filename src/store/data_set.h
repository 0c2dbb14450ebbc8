#pragma once
// The data set of one directory, held in memory: the seven data files with their keys. Changes
// are made in memory and written atomically by commit().

#include <string>
#include <vector>

#include "store/file_system.h"
#include "store/journal.h"
#include "store/kept.h"
#include "store/records.h"
#include "store/status.h"
#include "store/table.h"
#include "store/tables.h"
#include "store/undo_log.h"

namespace kledg {

// The import log, in the data directory: written whole with the commit of its import.
constexpr const char* kImportLogName = "import.log";
constexpr const char* kReadOnlyMessage =
    "the data directory is read-only: changes cannot be saved there";

class DataSet {
 public:
  // dir is the data directory as the program names it, ending with "/" ("" = current).
  DataSet(FileSystem& fs, const std::string& dir);

  const std::string& dir() const { return dir_; }
  // The full name of a data file: the directory followed by the name.
  std::string file_name(const char* name) const { return dir_ + name; }

  // Rolls back an unfinished commit, then loads the seven files. The caller holds the
  // directory's lock (exclusive, or shared over a file system that keeps writes in memory).
  // A directory without any of the files gets a new, empty data set (written at the next
  // commit); *created tells. A directory holding some but not all of them is refused with a
  // message naming the missing ones, a damaged file with a message naming it, and a journal
  // that names files other than these with a message of its own; nothing is written then.
  Status open(bool* created);
  // The first step of open() alone: rolls back an unfinished commit (through a file system
  // that keeps writes in memory, for a reader that looks at one file).
  Status recover();
  // True when open() found a journal that was never completely written and discarded it (the
  // commit it began had not touched the data files).
  bool discarded_journal() const { return discarded_journal_; }
  // Makes every file a new empty file; userid.dat gets its one blank record.
  void make_new();
  // Writes every change, with extra files (in the data directory, and named by
  // journaled_files()) in the same atomic step. After a failure the disk is as it was before
  // and the changes stay in memory for the next commit.
  Status commit(const std::vector<RecordFile*>& extra = {});
  // Writes bytes as the whole of one of whole_files() with the next commit that succeeds, so
  // that it is on disk exactly when that commit is (the import log, which says what was saved).
  void write_with_next_commit(const std::string& path, std::string bytes);
  // Forgets what write_with_next_commit gave.
  void drop_pending_writes() { pending_whole_.clear(); }
  // The files written whole with a commit: the import log.
  std::vector<std::string> whole_files() const;

  Table<IND> ind;
  Table<MAR> mar;
  Table<PLA> pla;
  Table<HIS> his;
  Table<ADD> add;
  Table<USR> usr;
  Table<TL> tl;
  // What GEDCOM files held beyond the records above (kept.h); optional on disk: a data set
  // without it has nothing kept, and it is created with its first line.
  Table<KEPT> kept;

  // What the data files (kept.dat too) hold in memory, committed or not, to come back to when
  // a command is abandoned before it saved anything of its own.
  std::vector<RecordFile> snapshot();
  // The data files exactly as the snapshot holds them; the changes made since are forgotten.
  void go_back_to(const std::vector<RecordFile>& snapshot);
  // A data set that can only be read (its directory is on read-only media): a commit with
  // anything to write is refused with a message, and nothing is written.
  void set_read_only() { read_only_ = true; }
  bool read_only() const { return read_only_; }

  // The undo history every commit adds to.
  UndoLog& undo_log() { return undo_; }
  // The data files in the order the undo history numbers them: the seven, then kept.dat.
  std::vector<RecordFile*> files();
  // The seven files every data set has on disk.
  std::vector<RecordFile*> record_files();
  // Every file a commit of this data set may put in its journal: the seven data files, and
  // any file that joins the commit (commit's extra files must be listed here too). Recovery
  // refuses a journal naming anything else.
  std::vector<RecordFile*> journaled_files();

 private:
  Status load_all();

  FileSystem& fs_;
  std::string dir_;
  bool discarded_journal_ = false;
  bool read_only_ = false;
  UndoLog undo_;
  std::vector<WholeFile> pending_whole_;
};

// The journal of a directory (ending with "/" or empty for the current one).
std::string journal_path(const std::string& dir);

}  // namespace kledg
