#pragma once
// Atomic commits of several record files. A commit first writes the journal: for each changed
// file its former record count and the former bytes of every changed record that was on disk.
// Only once the journal is flushed are the data files written and flushed; then the journal is
// removed. A journal found later means a commit did not finish: rolling it back restores every
// file exactly as it was before that commit.

#include <string>
#include <vector>

#include "store/file_system.h"
#include "store/record_file.h"
#include "store/status.h"

namespace kledg {

constexpr const char* kJournalName = "kledg.jnl";

// Writes the changes of every dirty file in one atomic step. Every file must be in the
// journal's directory (Invalid, and nothing written, otherwise). On failure the files on disk
// are rolled back when possible; *rolled_back tells whether disk now holds the state before the
// commit (the caller should then reload), and the journal stays on disk when it does not.
//
// whole are files written whole with the commit (the import log, which must say whether the
// commit happened): each is written under saved_name() once the journal is on disk, and takes
// its own name once the journal is gone; a rollback removes it first.
struct WholeFile {
  std::string path;
  std::string bytes;
};
Status commit_files(FileSystem& fs, const std::string& journal_path,
                    const std::vector<RecordFile*>& files, bool* rolled_back,
                    const std::vector<WholeFile>& whole = {});

// The name a file written whole with a commit waits under until the commit is done.
std::string saved_name(const std::string& path);

// For the files written whole with a commit (whole_paths): with no journal left, a file that
// waits under its saved name belongs to a commit that finished and takes its own name.
void install_saved_files(FileSystem& fs, const std::vector<std::string>& whole_paths);

// Rolls back the journal at journal_path if there is one, then removes it. own are the files a
// journal there may name: the journal names them within its own directory, with their record
// lengths. A journal naming anything else (another directory, an absolute path, a file not in
// own, a record the file never held) is refused with a Corruption status, and nothing is
// written. A journal that was not completely written is discarded: the data files were not yet
// touched; *discarded (when given) tells the caller so it can say so.
// The saved names of whole_paths are removed before the journal is: their commit did not happen.
Status roll_back_journal(FileSystem& fs, const std::string& journal_path,
                         const std::vector<RecordFile*>& own, bool* discarded = nullptr,
                         const std::vector<std::string>& whole_paths = {});

}  // namespace kledg
