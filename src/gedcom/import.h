#pragma once
// The GEDCOM import without its screen: a file's individuals, families, places, notes and
// addresses are added to a data set and its submitter replaces the user information. The
// identifier maps are kept in memory; no work file is written.

#include <string>
#include <string_view>
#include <vector>

#include "gedcom/import_apply.h"
#include "gedcom/progress.h"
#include "store/data_set.h"
#include "store/file_system.h"
#include "store/mapped_file.h"
#include "store/status.h"

namespace kledg {

inline constexpr const char* kImportLogName = "import.log";

struct ImportResult {
  ImportCounts counts;
  bool trailer = false;                 // the last record read was TRLR
  NotHeld not_held;                     // what the data set could not hold
  std::vector<std::string> full_files;  // the data files that filled; empty when all fit
  std::string encoding;                 // how the file's text was read
  int cut = 0;                          // values cut to their field's width
  int replaced = 0;                     // characters replaced
  int ignored = 0;                      // lines not read
  int unlinked = 0;                     // links that named nothing
  int dropped = 0;                      // things a record could not hold
  std::string log_path;                 // the import log; empty when it could not be written
  // The import log as write_import_log writes it once the import is saved: its first lines
  // (the file, the character set, what was imported, the outcome), then the rest.
  std::vector<std::string> log_head;
  std::string log_body;
};

// Reads the file, or the GEDCOM file inside a GEDZIP archive; NotFound or IoError (with the
// system's reason) when it cannot be read, Corruption for an archive without one.
Status read_gedcom_file(FileSystem& fs, const std::string& path, std::string* bytes);
// The same, with the file mapped rather than copied (FileSystem::map_file), for a process that
// does nothing else while it imports.
Status map_gedcom_file(FileSystem& fs, const std::string& path, MappedFile* file);

// Imports a file's bytes into data. name is the file's name for the log. Only the data set in
// memory changes; the caller commits, then calls write_import_log. Until then the import log
// (import.log in data's directory) says that nothing of this import was saved, which stays
// true if the program is stopped before the commit.
ImportResult import_gedcom(FileSystem& fs, std::string_view bytes, const std::string& name,
                           DataSet& data, GedcomProgress& progress);
// Writes the import log after the commit: what was saved when saved is ok, otherwise that
// nothing was saved and why, or, with kept (the program goes on holding the import, as the
// screen does), that nothing is saved yet. Sets result->log_path when the log was written.
void write_import_log(FileSystem& fs, const DataSet& data, const Status& saved,
                      ImportResult* result, bool kept = false);

// The screen's last message: "File successfully imported...", or "No TRLR record - possibly
// bad data" when the file did not end with its trailer.
std::string import_final_message(const ImportResult& result);
// When a data file filled: which ones, how much was imported and what was left out; empty when
// everything fit.
std::string import_stop_message(const ImportResult& result);
// What was left out, in a few words ("the notes of 12 individuals, 3 places"); empty when
// nothing.
std::string not_held_text(const NotHeld& not_held);

}  // namespace kledg
