// The undo history's file: its bounds (100 steps, the ring's size), steps larger than the ring,
// joined commits of one command, and a failed commit that leaves the history as on disk.

#include "store/undo_log.h"

#include <gtest/gtest.h>

#include <string>

#include "store/file_system.h"
#include "store/journal.h"
#include "store/record_file.h"
#include "support/test_util.h"

namespace kledg {
namespace {

constexpr int kLen = 100;
const std::string kJournal = "/d/kledg.jnl";

// One data file and the history beside it, committed as the data set commits.
struct Harness {
  explicit Harness(FileSystem& fs_in, int ring = kUndoRingRecords)
      : fs(fs_in), log(fs_in, "/d/kledg.und", ring) {
    if (fs.exists(file.path())) {
      EXPECT_OK(file.load(fs));
    } else {
      file.start_new();
      for (int i = 0; i < 5; ++i) file.append(std::string(kLen, 'a'));
      EXPECT_OK(commit());
    }
  }
  Status commit() {
    std::vector<RecordFile*> all = {&file};
    log.prepare({&file}, &all);
    bool rolled_back = false;
    Status s = commit_files(fs, kJournal, all, &rolled_back);
    log.finish(s.ok());
    return s;
  }
  // Puts record n with text c and commits.
  Status change(int n, char c) {
    file.put(n, std::string(kLen, c));
    return commit();
  }
  FileSystem& fs;
  RecordFile file{"/d/data.dat", kLen};
  UndoLog log;
};

// The letter record n of the newest step held before.
char top_image(UndoLog& log, int n) {
  UndoStep step;
  if (!log.top(false, &step)) return '?';
  for (const UndoImage& im : step.files[0].images) {
    if (im.n == n) return im.bytes[0];
  }
  return '-';
}

TEST(UndoLogTest, KeepsTheLastHundredSteps) {
  MemFileSystem fs;
  Harness h(fs);
  EXPECT_EQ(h.log.undo_count(), 0);  // making the file is no step
  for (int i = 0; i < 130; ++i) ASSERT_OK(h.change(1 + i % 5, static_cast<char>('b' + i % 20)));
  EXPECT_EQ(h.log.undo_count(), kUndoMaxSteps);
  // Read back from disk, as the next program run finds it.
  Harness again(fs);
  EXPECT_EQ(again.log.undo_count(), kUndoMaxSteps);
  // The newest step changed record 5 (i = 129) from the letter written at i = 124.
  EXPECT_EQ(top_image(again.log, 5), static_cast<char>('b' + 124 % 20));
}

TEST(UndoLogTest, TheRingDropsTheOldestStepsAndRefusesOneLargerThanItself) {
  MemFileSystem fs;
  // Six records of 256 bytes: a step of two changed records (about 210 bytes) takes one.
  Harness h(fs, 6);
  for (int i = 0; i < 8; ++i) ASSERT_OK(h.change(1 + i % 5, static_cast<char>('b' + i)));
  EXPECT_EQ(h.log.undo_count(), 6);
  // The newest step (i = 7) changed record 3, last written at i = 2.
  EXPECT_EQ(top_image(h.log, 3), 'd');
  EXPECT_FALSE(h.log.dropped_large_step());

  // Five records changed at once take three ring records, pushing out older steps.
  for (int n = 1; n <= 5; ++n) h.file.put(n, std::string(kLen, 'z'));
  ASSERT_OK(h.commit());
  EXPECT_FALSE(h.log.dropped_large_step());
  // Steps 3-5 sat where the new one goes; steps 6-8 stay beside it.
  EXPECT_EQ(h.log.undo_count(), 4);

  // Thirty appended and then changed records in one step are larger than the ring: the
  // history is emptied rather than left with a gap.
  for (int i = 0; i < 30; ++i) h.file.append(std::string(kLen, 'q'));
  ASSERT_OK(h.commit());
  for (int n = 1; n <= 35; ++n) h.file.put(n, std::string(kLen, 'r'));
  ASSERT_OK(h.commit());
  EXPECT_TRUE(h.log.dropped_large_step());
  EXPECT_EQ(h.log.undo_count(), 0);
}

TEST(UndoLogTest, AHistoryFilledToTheRingsEndReadsBackWhole) {
  MemFileSystem fs;
  {
    Harness h(fs, 6);
    // Each step takes one ring record: the sixth ends exactly at the ring's end.
    for (int i = 0; i < 6; ++i) ASSERT_OK(h.change(1 + i % 5, static_cast<char>('b' + i)));
    ASSERT_EQ(h.log.undo_count(), 6);
  }
  Harness again(fs, 6);
  EXPECT_EQ(again.log.undo_count(), 6);
  EXPECT_EQ(again.log.take_set_aside_message(), "");
  EXPECT_EQ(top_image(again.log, 1), 'b');  // the sixth step changed record 1 from the first's
}

TEST(UndoLogTest, AFileLastRecordFirstChangedByALaterCommitOfTheCommandKeepsItsImage) {
  MemFileSystem fs;
  Harness h(fs);
  h.log.open_command();
  ASSERT_OK(h.change(1, 'b'));
  ASSERT_OK(h.change(5, 'c'));  // the file's last record, first changed by the second commit
  h.log.close_command();
  UndoStep step;
  ASSERT_TRUE(h.log.top(false, &step));
  ASSERT_EQ(step.files.size(), 1u);
  ASSERT_EQ(step.files[0].images.size(), 2u);
  EXPECT_EQ(step.files[0].images[0].n, 1);
  EXPECT_EQ(step.files[0].images[1].n, 5);
  EXPECT_EQ(step.files[0].images[1].bytes, std::string(kLen, 'a'));
}

// The history after three steps, and the newest step as it reads back whole.
void three_steps(MemFileSystem* fs, UndoStep* newest) {
  Harness h(*fs);
  ASSERT_OK(h.change(1, 'b'));
  h.file.append(std::string(kLen, 'n'));
  ASSERT_OK(h.change(2, 'c'));
  h.file.truncate(4);
  ASSERT_OK(h.change(3, 'd'));
  ASSERT_TRUE(h.log.top(false, newest));
}

bool same_step(const UndoStep& a, const UndoStep& b) {
  if (a.hash != b.hash || a.files.size() != b.files.size()) return false;
  for (size_t i = 0; i < a.files.size(); ++i) {
    const UndoFile &x = a.files[i], &y = b.files[i];
    if (x.id != y.id || x.former_count != y.former_count || x.after_count != y.after_count ||
        x.images.size() != y.images.size())
      return false;
    for (size_t k = 0; k < x.images.size(); ++k) {
      if (x.images[k].n != y.images[k].n || x.images[k].removed != y.images[k].removed ||
          x.images[k].bytes != y.images[k].bytes)
        return false;
    }
  }
  return true;
}

TEST(UndoLogTest, AFlippedByteAnywhereGivesTheStepWholeOrNoStep) {
  MemFileSystem clean;
  UndoStep newest;
  three_steps(&clean, &newest);
  const std::string und = clean.files().at("/d/kledg.und");
  int refused = 0;
  for (size_t at = 0; at < und.size(); ++at) {
    SCOPED_TRACE("byte " + std::to_string(at));
    MemFileSystem fs = clean;
    fs.files()["/d/kledg.und"][at] ^= 0x20;
    Harness h(fs);
    UndoStep step;
    if (h.log.top(false, &step)) {
      // Bytes no step uses (the rest of a record) may change: the step is then the same.
      ASSERT_TRUE(same_step(step, newest)) << "a damaged step was taken as sound";
    } else {
      ++refused;
      // Either the step says it is damaged, or the whole history was set aside, once.
      const std::string aside = h.log.take_set_aside_message();
      ASSERT_TRUE(!h.log.problem().empty() || !aside.empty());
      EXPECT_EQ(h.log.take_set_aside_message(), "");
    }
  }
  EXPECT_GT(refused, 100);
}

TEST(UndoLogTest, ADamagedHistoryIsSetAsideAndSaidOnce) {
  MemFileSystem fs;
  UndoStep newest;
  three_steps(&fs, &newest);
  fs.files()["/d/kledg.und"][16 + 20] ^= 1;  // inside the directory's list of steps
  const std::string damaged = fs.files().at("/d/kledg.und");
  Harness h(fs);
  EXPECT_EQ(h.log.undo_count(), 0);
  EXPECT_EQ(h.log.take_set_aside_message(),
            "The undo history was damaged: it was set aside as kledg.und.damaged and starts "
            "anew.");
  EXPECT_EQ(h.log.take_set_aside_message(), "");
  ASSERT_TRUE(fs.exists("/d/kledg.und.damaged"));
  EXPECT_TRUE(fs.files().at("/d/kledg.und.damaged") == damaged) << "not kept as it was";
  // The next change begins a new history.
  ASSERT_OK(h.change(4, 'e'));
  EXPECT_EQ(h.log.undo_count(), 1);
  Harness again(fs);
  EXPECT_EQ(again.log.undo_count(), 1);
  EXPECT_EQ(again.log.take_set_aside_message(), "");
}

TEST(UndoLogTest, CommitsOfOneCommandAreOneStep) {
  MemFileSystem fs;
  Harness h(fs);
  h.log.open_command();
  ASSERT_OK(h.change(1, 'b'));
  ASSERT_OK(h.change(1, 'c'));
  ASSERT_OK(h.change(2, 'd'));
  h.file.append(std::string(kLen, 'e'));
  ASSERT_OK(h.commit());
  h.log.close_command();
  ASSERT_EQ(h.log.undo_count(), 1);
  UndoStep step;
  ASSERT_TRUE(h.log.top(false, &step));
  ASSERT_EQ(step.files.size(), 1u);
  const UndoFile& f = step.files[0];
  EXPECT_EQ(f.former_count, 5);
  EXPECT_EQ(f.after_count, 6);
  ASSERT_EQ(f.images.size(), 2u);  // the oldest image of each record, the appended one none
  EXPECT_EQ(f.images[0].bytes, std::string(kLen, 'a'));
  EXPECT_EQ(f.images[1].bytes, std::string(kLen, 'a'));
  EXPECT_TRUE(UndoLog::matches({&h.file}, step));
  h.file.put(2, std::string(kLen, 'x'));
  EXPECT_FALSE(UndoLog::matches({&h.file}, step));

  // Outside a command each commit is a step of its own; a change put back is none.
  ASSERT_OK(h.change(3, 'f'));
  ASSERT_OK(h.change(3, 'g'));
  EXPECT_EQ(h.log.undo_count(), 3);
  h.file.put(4, std::string(kLen, 'h'));
  h.file.put(4, std::string(kLen, 'a'));
  ASSERT_OK(h.commit());
  EXPECT_EQ(h.log.undo_count(), 3);
}

TEST(UndoLogTest, AFailedCommitLeavesTheHistoryAsOnDisk) {
  MemFileSystem mem;
  Harness setup(mem);
  ASSERT_OK(setup.change(1, 'b'));
  ASSERT_OK(setup.change(2, 'c'));
  // Fail each changing call of the next commit in turn, alone or with every later one (a full
  // disk: the rollback fails too and the journal stays).
  for (bool full : {false, true}) {
    for (int n = 1;; ++n) {
      MemFileSystem copy = mem;
      FaultFileSystem fault(copy);
      Harness h(fault);
      ASSERT_EQ(h.log.undo_count(), 2);
      fault.fail_at(n, full);
      Status s = h.change(3, 'd');
      if (!fault.failed()) {
        ASSERT_OK(s);
        break;
      }
      SCOPED_TRACE(n);
      fault.fail_at(0);
      // Whatever the outcome on disk, the history read back (after the journal's rollback) fits
      // the data file read back.
      {
        MemFileSystem reopened = copy;
        ASSERT_OK(roll_back_journal(reopened, kJournal, {&h.file, &h.log.file()}));
        Harness reread(reopened);
        UndoStep step;
        ASSERT_TRUE(reread.log.top(false, &step));
        EXPECT_TRUE(UndoLog::matches({&reread.file}, step));
      }
      // The next commit in the same program records the change once.
      ASSERT_OK(h.commit());
      EXPECT_EQ(h.log.undo_count(), 3);
      Harness after(copy);
      EXPECT_EQ(after.log.undo_count(), 3);
      EXPECT_EQ(top_image(after.log, 3), 'a');
    }
  }
}

}  // namespace
}  // namespace kledg
