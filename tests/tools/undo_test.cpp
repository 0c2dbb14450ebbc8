// Undo and redo through the real program: every kind of command gives back byte-identical data
// files, in order only, across program runs.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <string>
#include <vector>

#include "support/run_kledg.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::read_file;
using testing::run_kledg;
using testing::run_kledg_args;
using testing::screen_line;
using testing::TempDir;
using testing::write_file;

const std::vector<std::string> kDataFiles = {"individ.dat", "marriage.dat", "place.dat",
                                             "history.dat", "address.dat",  "userid.dat",
                                             "timeline.dat"};

using Snapshot = std::map<std::string, std::string>;

Snapshot snapshot(const std::string& dir) {
  Snapshot s;
  for (const std::string& f : kDataFiles) s[f] = read_file(dir + f);
  return s;
}

// The names of the files that differ between two snapshots.
std::string differing(const Snapshot& a, const Snapshot& b) {
  std::string out;
  for (const auto& [name, bytes] : a) {
    if (b.at(name) != bytes) out += name + " ";
  }
  return out;
}

void load_sample(const std::string& dir) {
  std::string out, err;
  ASSERT_EQ(run_kledg_args({"-C", dir, "--sample"}, &out, &err), 0) << err;
}

std::string cli(const std::string& dir, const std::vector<std::string>& args, int* status,
                std::string* err = nullptr) {
  std::vector<std::string> all = {"-C", dir};
  all.insert(all.end(), args.begin(), args.end());
  std::string out, e;
  *status = run_kledg_args(all, &out, &e, dir);  // typed in dir, where its GEDCOM files are
  if (err) *err = e;
  return out;
}

// A message box's text on its screen line, without the frame.
bool shows(const std::string& screen, const std::string& text) {
  return screen.find(text) != std::string::npos;
}

constexpr const char* kSmallGedcom =
    "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Anna /KRAUSE/\n1 SEX F\n1 BIRT\n2 DATE 03 MAR "
    "1901\n2 PLAC Leipzig\n0 @I2@ INDI\n1 NAME Paul /KRAUSE/\n1 SEX M\n0 @F1@ FAM\n1 HUSB "
    "@I2@\n1 WIFE @I1@\n0 TRLR\n";

struct Case {
  const char* name;
  const char* keys;  // the command, on the home screen of the sample family
};

// One command of every kind: the home screen, the editors, the linkage editor, deletion, the
// place merge and emptying the data files.
const Case kCases[] = {
    {"edit key individual", "{Enter}{Tab}X{Esc}"},
    {"add child", "{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}M{Enter}Tom{Esc}"},
    {"insert child", "{Down}{Down}{Down}{Down}{Down}{Ins}F{Enter}Ann{Esc}"},
    {"edit marriage", "{Alt-M}01 JAN 1845{Esc}"},
    {"notes", "{Ctrl-N}Hello notes{Esc}"},
    {"delete child", "{Down}{Down}{Down}{Down}{Down}{Del}y"},
    {"linkage editor", "{F3}{Down}{Down}{Enter}{Enter}{Enter}14{Enter}{Esc}"},
    {"merge places",
     "{F7}{Down}{Down}{Down}{Down}{Enter}{Down}{Down}{Enter}{Down}{Down}{Down}"
     "{Enter}y{Enter}"},
    {"empty data files", "{F2}{Down}{Down}{Enter}y{Enter}"},
    {"GEDCOM import", "{F7}{End}{Up}{Enter}small.ged{F9}{Esc}{Esc}"},
};

TEST(UndoTest, EveryKindOfCommandComesBackByteForByte) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    load_sample(dir.path());
    write_file(dir.path() + "small.ged", kSmallGedcom);
    Snapshot before = snapshot(dir.path());
    ASSERT_EQ(run_kledg(dir.path(), c.keys).status, 0);
    Snapshot after = snapshot(dir.path());
    ASSERT_NE(differing(before, after), "") << "the command changed nothing";

    // Another run of the program undoes it: the history survives closing it.
    auto undone = run_kledg(dir.path(), "{Ctrl-Z}");
    EXPECT_TRUE(shows(undone.screen, "Undone: ")) << undone.screen;
    EXPECT_EQ(differing(before, snapshot(dir.path())), "");

    auto redone = run_kledg(dir.path(), "{Ctrl-Y}");
    EXPECT_TRUE(shows(redone.screen, "Redone: ")) << redone.screen;
    EXPECT_EQ(differing(after, snapshot(dir.path())), "");

    int status = 0;
    std::string err;
    cli(dir.path(), {"check"}, &status, &err);
    EXPECT_EQ(status, 0) << err;
  }
}

TEST(UndoTest, MessageNamesWhatWasUndone) {
  TempDir dir;
  load_sample(dir.path());
  ASSERT_EQ(run_kledg(dir.path(), kCases[1].keys).status, 0);
  // The child is one step with its link: the new individual and the marriage that got it.
  auto r = run_kledg(dir.path(), "{Ctrl-Z}");
  EXPECT_TRUE(shows(r.screen, "Undone: new individual 41 Tom ASHWORTH and marriage 1")) << r.screen;
  auto again = run_kledg(dir.path(), "{Ctrl-Y}");
  EXPECT_TRUE(shows(again.screen, "Redone: new individual 41 Tom ASHWORTH and marriage 1"))
      << again.screen;
  // A deletion touches more: the person is named, the marriages counted.
  ASSERT_EQ(run_kledg(dir.path(), kCases[5].keys).status, 0);
  int status = 0;
  EXPECT_EQ(cli(dir.path(), {"undo"}, &status),
            "Undone: deletion of individual 13 Ellen ASHWORTH and 2 marriages\n");
}

TEST(UndoTest, StepsGoBackInOrderAndANewChangeEndsRedo) {
  TempDir dir;
  load_sample(dir.path());
  Snapshot s0 = snapshot(dir.path());
  ASSERT_EQ(run_kledg(dir.path(), "{Enter}{Tab}X{Esc}").status, 0);
  Snapshot s1 = snapshot(dir.path());
  ASSERT_EQ(run_kledg(dir.path(), "{Enter}{Tab}Y{Esc}").status, 0);
  ASSERT_EQ(run_kledg(dir.path(), "{Ctrl-Z}{Enter}{Ctrl-Z}").status, 0);
  EXPECT_EQ(differing(s0, snapshot(dir.path())), "");
  int status = 0;
  std::string err;
  EXPECT_NE(cli(dir.path(), {"redo"}, &status), "");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(differing(s1, snapshot(dir.path())), "");

  // A change of the user's after an undo: there is nothing left to redo.
  ASSERT_EQ(run_kledg(dir.path(), "{Ctrl-Z}{Enter}{Alt-M}01 JAN 1845{Esc}").status, 0);
  cli(dir.path(), {"redo"}, &status, &err);
  EXPECT_EQ(status, 1);
  EXPECT_NE(err.find("Nothing to redo"), std::string::npos) << err;
  // Undo takes back the marriage date, then the first step; then nothing is left.
  cli(dir.path(), {"undo"}, &status);
  EXPECT_EQ(differing(s0, snapshot(dir.path())), "");
  cli(dir.path(), {"undo"}, &status, &err);
  EXPECT_EQ(status, 1);
  EXPECT_NE(err.find("Nothing to undo"), std::string::npos) << err;
}

TEST(UndoTest, CtrlZOnTheMessageUndoesTheNextStep) {
  TempDir dir;
  load_sample(dir.path());
  Snapshot s0 = snapshot(dir.path());
  ASSERT_EQ(run_kledg(dir.path(), "{Enter}{Tab}X{Esc}").status, 0);
  Snapshot s1 = snapshot(dir.path());
  ASSERT_EQ(run_kledg(dir.path(), "{Enter}{Tab}Y{Esc}").status, 0);
  // The box of the first undo does not swallow the second Ctrl-Z.
  auto r = run_kledg(dir.path(), "{Ctrl-Z}{Ctrl-Z}");
  EXPECT_EQ(differing(s0, snapshot(dir.path())), "");
  EXPECT_TRUE(shows(r.screen, "Undone: individual 1 ")) << r.screen;
  // Ctrl-Y on the box redoes at once as well.
  run_kledg(dir.path(), "{Ctrl-Y}{Ctrl-Y}{Ctrl-Z}");
  EXPECT_EQ(differing(s1, snapshot(dir.path())), "");
}

TEST(UndoTest, AnImportIsOneStep) {
  TempDir dir;
  load_sample(dir.path());
  Snapshot before = snapshot(dir.path());
  write_file(dir.path() + "small.ged", kSmallGedcom);
  int status = 0;
  std::string err;
  cli(dir.path(), {"import", "small.ged"}, &status, &err);
  ASSERT_EQ(status, 0) << err;
  Snapshot after = snapshot(dir.path());
  ASSERT_NE(differing(before, after), "");
  std::string out = cli(dir.path(), {"undo"}, &status, &err);
  EXPECT_EQ(status, 0) << err;
  EXPECT_EQ(out.rfind("Undone: ", 0), 0u) << out;
  EXPECT_EQ(differing(before, snapshot(dir.path())), "");
  cli(dir.path(), {"redo"}, &status);
  EXPECT_EQ(differing(after, snapshot(dir.path())), "");
}

TEST(UndoTest, ChangedOutsideTheProgramIsRefused) {
  TempDir dir;
  load_sample(dir.path());
  ASSERT_EQ(run_kledg(dir.path(), "{Enter}{Tab}X{Esc}").status, 0);
  // Another copy of the data files is put in place: the step no longer fits what is there.
  TempDir other;
  load_sample(other.path());
  ASSERT_EQ(run_kledg(other.path(), "{Enter}{Tab}Z{Esc}").status, 0);
  write_file(dir.path() + "individ.dat", read_file(other.path() + "individ.dat"));
  Snapshot before = snapshot(dir.path());
  int status = 0;
  std::string err;
  cli(dir.path(), {"undo"}, &status, &err);
  EXPECT_EQ(status, 1);
  EXPECT_NE(err.find("changed by another program"), std::string::npos) << err;
  EXPECT_EQ(differing(before, snapshot(dir.path())), "");
}

TEST(UndoTest, AHistoryThatIsNotAFileIsRefused) {
  for (bool fifo : {true, false}) {
    SCOPED_TRACE(fifo ? "a FIFO" : "a directory");
    TempDir dir;
    load_sample(dir.path());
    const std::string und = dir.path() + "kledg.und";
    if (fifo) {
      ASSERT_EQ(::mkfifo(und.c_str(), 0644), 0);
    } else {
      ASSERT_EQ(::mkdir(und.c_str(), 0755), 0);
    }
    const Snapshot before = snapshot(dir.path());
    // Not passed over: the change is refused with the reason, not saved without a history.
    testing::RunResult r = run_kledg(dir.path(), "{Enter}{Tab}X{Esc}");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("kledg.und is not a regular file"), std::string::npos) << r.err;
    EXPECT_EQ(differing(before, snapshot(dir.path())), "");
  }
}

}  // namespace
}  // namespace kledg
