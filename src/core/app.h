#pragma once
// The state procedures share besides their arguments and results, in one object passed by
// reference: the terminal and screen, the configuration, the open data set, the family group
// table with the current key individual and marriage, the new-individual flag and the report
// file name.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "screen/screen.h"
#include "screen/terminal.h"
#include "store/config.h"
#include "store/data_set.h"
#include "store/file_system.h"
#include "store/lock.h"
#include "store/str.h"

namespace kledg {

// One position of the family group table.
struct FamilyMember {
  Str<32> name;  // display name: given names, one blank, surname
  int rin = 0;   // 0 = empty position
  Str<11> birth;
  Str<11> death;
  Str<1> sex;
};

// Table positions: 1 key individual, 2 spouse, 3 father, 4 mother, 5-24 children 1-20.
constexpr int kKeyPos = 1;
constexpr int kSpousePos = 2;
constexpr int kFatherPos = 3;
constexpr int kMotherPos = 4;
constexpr int kFirstChildPos = 5;
constexpr int kLastChildPos = 24;

class App {
 public:
  // cwd: the program's current directory, absolute.
  App(FileSystem& file_system, Terminal& terminal, const std::string& cwd);

  // Opens the data set of an absolute directory ending in "/", taking its lock and rolling
  // back an unfinished commit; *created tells whether it was new. On failure the data set
  // open before stays open.
  Status open_data_set(const std::string& dir, bool* created);
  // Writes every change of the data set and the configuration atomically.
  Status commit();
  // Commits before the program waits for a key; a failure is shown on the last line.
  void commit_before_wait();
  // Shows a failed commit ("Could not save: ...") on the screen's last line, which takes no
  // key, until a commit succeeds.
  void show_failed_commit(const Status& s);
  // Empties the family group table.
  void clear_family();

  FileSystem& fs;
  Terminal& term;
  Screen screen;
  Config config;
  std::unique_ptr<DataSet> data;  // read-only (data->read_only()) on read-only media
  DirLock lock;
  std::string data_dir;  // absolute, ending with "/"

  std::array<FamilyMember, kLastChildPos + 1> family;  // positions 1-24; [0] unused
  int key_rin = 1;
  int marriage = 1;
  int position = 1;
  std::string key_surname;
  std::string family_surname;
  bool new_individual = false;
  // While a new individual's editor shows nothing typed, the record and its links stay in
  // memory only: the waits do not commit, so an editor left untouched, or a crash in it,
  // leaves nothing behind.
  bool holding_new_individual = false;
  std::string report_file;
  // A journal that was never completely written was found and left out at start-up.
  bool journal_discarded = false;
  // What the home screen says on its bottom row until the first key (which data directory
  // was opened, when that needs saying).
  std::string start_notice;
  // A damaged undo history was set aside at start-up: what to say once, or empty.
  std::string history_set_aside;

 private:
  // The view a read-only data set is read through (its rollback stays in memory).
  std::unique_ptr<FileSystem> read_only_view_;
  // White on red: a save that failed, on the screen's last line.
  static constexpr uint8_t kProblemAttr = 0x4F;
  void show_save_problem(const std::string& text);
  void take_save_problem_away();

  std::vector<Cell> problem_under_;  // the last line as it was under the problem shown
  std::vector<Cell> problem_shown_;  // the line as the problem drew it; empty when none shows
};

}  // namespace kledg
