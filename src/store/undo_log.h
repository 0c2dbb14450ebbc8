#pragma once
// The undo history of a data set: for each commit, the former count of every data file it
// changed and the former status byte and bytes of every record it changed, kept in one more
// record file that goes to disk in the same atomic commit. Two stacks live in it: steps that
// can be undone and steps that can be redone; a commit that is neither an undo nor a redo
// empties the second.
//
// Layout of kledg.und (record length 256): records 1-7 hold the directory ("KLUN", version,
// the ring position of the next step, the number of steps, the ring size, then per step its
// stack, first ring record, record count, byte count and a checksum of the records it left;
// its last four bytes a checksum of the directory); the records after them are a ring in which
// each step's bytes fill whole records, after a checksum of those bytes. Per step:
// the number of files, then per file its id (0 individ ... 6 timeline), record length, former
// count, count after, number of saved records, and each saved record's number, status byte
// and bytes. The oldest steps make room for new ones (at most 100, and the ring's size).

#include <cstdint>
#include <string>
#include <vector>

#include "store/file_system.h"
#include "store/record_file.h"
#include "store/status.h"

namespace kledg {

constexpr const char* kUndoName = "kledg.und";
constexpr int kUndoMaxSteps = 100;
constexpr int kUndoRecordLength = 256;
constexpr int kUndoDirRecords = 7;
constexpr int kUndoFileCount = 8;  // the files a step may name: the seven data files, kept.dat
// 32760 records of 256 bytes: about 8 MB of steps.
constexpr int kUndoRingRecords = kMaxRecords - kUndoDirRecords;

// One saved record: its number, whether it was removed, and its bytes.
struct UndoImage {
  int n = 0;
  bool removed = false;
  std::string bytes;
};

// What a step changed in one data file.
struct UndoFile {
  int id = 0;  // position in the data set's file list
  int former_count = 0;
  int after_count = 0;
  std::vector<UndoImage> images;  // in record-number order
};

struct UndoStep {
  std::vector<UndoFile> files;
  uint32_t hash = 0;  // of the records as the step left them
};

class UndoLog {
 public:
  // What the next commit is: a change of the user's, the undo of the newest undoable step, or
  // the redo of the newest redoable one.
  enum class Mode { kChange, kUndo, kRedo };

  // ring_records: the ring's size; tests make it small to see it wrap.
  UndoLog(FileSystem& fs, std::string path, int ring_records = kUndoRingRecords);

  // The kind of the next commit; it holds until a commit succeeds.
  void set_next(Mode mode) { mode_ = mode; }
  // While a command is open, its second and later commits join the step of its first, so one
  // command is undone at once. Commits outside a command are a step each.
  void open_command();
  void close_command();

  // Called by the commit with the data files in their fixed order: records the step and adds
  // this log's file to `commit` when it changed. A log that cannot be read starts anew.
  void prepare(const std::vector<RecordFile*>& data_files, std::vector<RecordFile*>* commit);
  // Called after the commit with its outcome.
  void finish(bool committed);

  // The number of steps that can be undone or redone.
  int undo_count();
  int redo_count();
  // The newest undoable (or redoable) step; false when there is none or it cannot be read (its
  // checksum, or what it names, is wrong: problem() then says so).
  bool top(bool redo, UndoStep* step);
  // Why the last top() gave no step although there was one; empty otherwise.
  std::string problem() const;
  // Once, after a damaged history was found and set aside: what happened, for the screen;
  // empty otherwise (and ever after).
  std::string take_set_aside_message();
  // Reads the history now (it is read when first needed otherwise), so a damaged one is found
  // and set aside at once.
  void read() { load(); }
  // True when the records the step names are still as the step left them.
  static bool matches(const std::vector<RecordFile*>& data_files, const UndoStep& step);
  // The history's record file, which a journal of its directory may name.
  RecordFile& file() { return file_; }
  // True when the last commit's step was too large to keep (the history was emptied).
  bool dropped_large_step() const { return dropped_large_; }

 private:
  struct Entry {
    uint8_t kind = 1;  // 1 undoable, 2 redoable
    int start = 0;     // first ring record (0-based)
    int records = 0;
    uint32_t bytes = 0;
    uint32_t hash = 0;
  };
  struct Directory {
    int head = 0;
    std::vector<Entry> entries;  // oldest first
  };

  void load();
  void set_aside();
  static bool fits(const UndoStep& step);
  bool read_step(const Entry& e, UndoStep* step) const;
  // Writes the step's bytes at the ring's head and its entry; false when it cannot fit.
  bool push(Directory* dir, uint8_t kind, const std::string& bytes, uint32_t hash);
  void write_directory(const Directory& dir);
  int pop_index(const Directory& dir, uint8_t kind) const;

  FileSystem& fs_;
  RecordFile file_;
  int ring_;
  bool loaded_ = false;
  bool disabled_ = false;  // the history's name is taken by something that is not a file
  Directory dir_;
  Directory pending_;
  bool pending_set_ = false;  // the commit under way carries pending_
  Mode mode_ = Mode::kChange;
  bool command_open_ = false;
  bool command_has_step_ = false;
  bool pending_command_step_ = false;
  bool dropped_large_ = false;
  bool damaged_step_ = false;
  bool set_aside_ = false;  // a damaged history was moved to kledg.und.damaged
  bool set_aside_told_ = false;
};

}  // namespace kledg
