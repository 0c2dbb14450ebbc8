// Fault sweeps of every command that writes several records: the commit after the command is
// run with its Nth changing call (write, truncate, flush, remove) failing, and separately with
// the disk full from the Nth call on, for N = 1, 2, ... until no fault is hit. After each,
// reopening gives exactly the files before or after the command, and the checker finds
// nothing; the changes kept in memory are written by the next commit.

#include <gtest/gtest.h>

#include <functional>
#include <iostream>

#include "app/app.h"
#include "gedcom/import.h"
#include "gedcom/progress.h"
#include "home/family.h"
#include "home/family_links.h"
#include "linking/individual_delete.h"
#include "linking/marriage_delete.h"
#include "linking/marriage_links.h"
#include "linking/order_save.h"
#include "screen/script_terminal.h"
#include "store/check.h"
#include "store/numbering.h"
#include "store/text.h"
#include "support/fixture.h"
#include "support/test_util.h"
#include "tools/merge.h"

namespace kledg {
namespace {

const std::string kDir = "/d/";

// The records of the fixture, by name.
enum Rin { kJohn = 1, kMary, kAnn, kBob, kCid, kDad, kEve, kIvy, kGus };
enum Mrin { kJohnMary = 1, kDadsMarriage, kJohnEve, kIvyAlone };
enum Place { kLeeds = 1, kYork };

// John and Mary with three children; John's father; John's second marriage to Eve; Ivy in a
// marriage of her own without a husband; Gus without parents; places, notes, an address and a
// time-line entry, so every file has something to lose.
void build_fixture(DataSet& d) {
  d.make_new();
  testing::FamilyBuilder b(d);
  b.person("SMITH", "John", "M", "05 MAR 1890");
  b.person("JONES", "Mary", "F", "01 JAN 1892");
  b.person("SMITH", "Ann", "F");
  b.person("SMITH", "Bob", "M");
  b.person("SMITH", "Cid", "M");
  b.person("SMITH", "Old", "M");
  b.person("BROWN", "Eve", "F");
  b.person("GREEN", "Ivy", "F");
  b.person("GREY", "Gus", "M");
  b.marry(kJohn, kMary, {kAnn, kBob, kCid});
  b.marry(kDad, 0, {kJohn});
  b.marry(kJohn, kEve);
  b.marry(0, kIvy);
  new_place(d.pla, "Leeds");
  new_place(d.pla, "York");
  IND john = d.ind.at(kJohn);
  john.BIRTHPLACE = kLeeds;
  d.ind.put(kJohn, john);
  IND mary = d.ind.at(kMary);
  mary.DEATHPLACE = kYork;
  d.ind.put(kMary, mary);
  MAR m = d.mar.at(kJohnMary);
  m.MARPLACE = kYork;
  m.MARDATE = std::string("12 JUN 1915");
  m.ANNIV = static_cast<int16_t>(day_of_year(m.MARDATE.view()));
  d.mar.put(kJohnMary, m);
  create_notes_chain(d.his, d.ind, kMary);
  ADD a;
  a.NAME = std::string("SMITH^John");
  a.RIN = kJohn;
  d.add.add(a);
  TL t;
  t.NAME = std::string("John Smith");
  d.tl.add(t);
  // What a GEDCOM import keeps beside the records: a source, John's residence in York with
  // its citation, Mary's and Eve's own lines, the marriage's divorce.
  auto keep = [&](KeptOwner kind, int owner, int slot, int level, const char* text, char k = 'L',
                  int place = 0) {
    KeptLine line;
    line.owner_kind = kind;
    line.owner = owner;
    line.slot = slot;
    line.level = level;
    line.text = text;
    line.kind = k;
    line.place = place;
    EXPECT_TRUE(add_kept_line(d.kept, line));
  };
  keep(KeptOwner::kRecord, 1, kSlotRecord, 0, "SOUR");
  keep(KeptOwner::kRecord, 1, kSlotRecord, 1, "TITL Parish register");
  keep(KeptOwner::kIndividual, kJohn, kSlotRecord, 1, "RESI");
  keep(KeptOwner::kIndividual, kJohn, kSlotRecord, 2, "PLAC\x1FYork\x1FYork", 'P', kYork);
  keep(KeptOwner::kIndividual, kJohn, kSlotRecord, 2, "SOUR @S00001@");
  keep(KeptOwner::kIndividual, kJohn, kSlotBirt, 2, "SOUR @S00001@");
  keep(KeptOwner::kIndividual, kMary, kSlotRecord, 1, "_UID MARY");
  keep(KeptOwner::kIndividual, kEve, kSlotRecord, 1, "EMIG");
  keep(KeptOwner::kFamily, kJohnMary, kSlotRecord, 1, "DIV Y");
}

// A new individual, as the editor makes it before the link.
int new_person(App& app, const char* surname, const char* sex) {
  testing::FamilyBuilder b(*app.data);
  return b.person(surname, "New", sex);
}

void link_new(App& app, int key, int marriage, int pos, const char* sex) {
  app.key_rin = key;
  app.marriage = marriage;
  LOADFAMILY(app, key, marriage);
  int rin = new_person(app, "NEW", sex);
  ASSERT_TRUE(link_new_individual(app, pos, rin));
}

// The data files' empty(), as the program's emptying does it.
void empty_files(DataSet& d) {
  d.ind.empty();
  d.mar.empty();
  d.his.empty();
  d.pla.empty();
  d.usr.empty();
  d.usr.add(USR());
  d.tl.empty();
  d.add.empty();
  d.kept.empty();
}

struct SweepCase {
  const char* name;
  std::function<void(App&)> run;  // changes app.data in memory
};

const SweepCase kCases[] = {
    {"new spouse", [](App& a) { link_new(a, kEve, 2, kSpousePos, "M"); }},
    {"new father", [](App& a) { link_new(a, kEve, 1, kFatherPos, "M"); }},
    {"new mother", [](App& a) { link_new(a, kJohn, 1, kMotherPos, "F"); }},
    {"new child", [](App& a) { link_new(a, kJohn, 1, kFirstChildPos + 3, "F"); }},
    {"delete individual", [](App& a) { ASSERT_TRUE(delete_individual(*a.data, kMary)); }},
    {"delete marriage", [](App& a) { ASSERT_TRUE(delete_marriage(*a.data, kJohnMary)); }},
    {"link father",
     [](App& a) {
       EXPECT_EQ(link_parent(*a.data, kIvyAlone, Parent::kFather, kGus), LinkResult::kLinked);
     }},
    {"link mother",
     [](App& a) {
       EXPECT_EQ(link_parent(*a.data, kDadsMarriage, Parent::kMother, kEve), LinkResult::kLinked);
     }},
    {"link child",
     [](App& a) { EXPECT_EQ(link_child(*a.data, kIvyAlone, kGus), LinkResult::kLinked); }},
    {"unlink father",
     [](App& a) { ASSERT_TRUE(unlink_parent(*a.data, kJohnMary, Parent::kFather)); }},
    {"unlink mother",
     [](App& a) { ASSERT_TRUE(unlink_parent(*a.data, kJohnMary, Parent::kMother)); }},
    {"unlink child", [](App& a) { ASSERT_TRUE(unlink_child(*a.data, kJohnMary, 2)); }},
    {"order children",
     [](App& a) {
       ASSERT_TRUE(save_child_order(*a.data, kJohnMary, {kAnn, kBob, kCid}, {3, 1, 2}));
     }},
    {"order marriages",
     [](App& a) {
       ASSERT_TRUE(save_marriage_order(*a.data, kJohn, {kJohnMary, kJohnEve}, {2, 1}));
     }},
    {"create notes chain",
     [](App& a) { ASSERT_NE(create_notes_chain(a.data->his, a.data->ind, kAnn), 0); }},
    {"remove place",
     [](App& a) {
       ASSERT_TRUE(remove_place(a.data->pla, a.data->ind, a.data->mar, kYork, &a.data->kept));
     }},
    {"merge places",
     [](App& a) {
       ASSERT_TRUE(
           merge_place(a.data->pla, a.data->ind, a.data->mar, kYork, kLeeds, &a.data->kept));
     }},
    {"empty the data files", [](App& a) { empty_files(*a.data); }},
    {"merge individuals",
     [](App& a) {
       // Eve into Mary: both John's wives, so the two marriages become one.
       EXPECT_EQ(merge_individuals(*a.data, default_merge_plan(*a.data, kMary, kEve)), "");
     }},
    {"GEDCOM import",
     [](App& a) {
       GedcomProgress quiet;
       MemFileSystem scratch;  // the import log goes elsewhere: only the data files are swept
       ImportResult r = import_gedcom(scratch,
                                      "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Ann /Lee/\n"
                                      "1 SEX F\n1 BIRT\n2 PLAC Hull\n1 FAMS @F1@\n0 @I2@ INDI\n"
                                      "1 NAME Tom /Lee/\n1 SEX M\n1 FAMS @F1@\n0 @I3@ INDI\n"
                                      "1 NAME Kit /Lee/\n1 FAMC @F1@\n1 NOTE A note\n1 RESI\n"
                                      "2 PLAC Hull\n2 SOUR @S1@\n3 PAGE 4\n0 @F1@ FAM\n"
                                      "1 HUSB @I2@\n1 WIFE @I1@\n1 CHIL @I3@\n0 @S1@ SOUR\n"
                                      "1 TITL Register\n0 TRLR\n",
                                      "family.ged", *a.data, quiet);
       ASSERT_EQ(r.counts.individuals, 3);
     }},
};

// A program session over a data set on the given file system, as the terminal has it.
struct Program {
  explicit Program(FileSystem& fs) {
    std::string error;
    term = ScriptTerminal::from_script("", ScriptOutputs{}, &error);
    app = std::make_unique<App>(fs, *term, "/d");
    app->data = std::make_unique<DataSet>(fs, kDir);
    bool created;
    EXPECT_OK(app->data->open(&created));
  }
  std::unique_ptr<ScriptTerminal> term;
  std::unique_ptr<App> app;
};

using Files = std::map<std::string, std::string>;

// Reopens the disk as the program would after the fault and checks what it finds.
void expect_reopened(MemFileSystem disk, bool committed, const Files& before, const Files& after) {
  DataSet reopened(disk, kDir);
  bool created;
  ASSERT_OK(reopened.open(&created));
  EXPECT_FALSE(created);
  EXPECT_EQ(disk.files(), committed ? after : before)
      << (committed ? "a successful commit did not leave the state after the command"
                    : "a failed commit did not leave the state before the command");
  EXPECT_EQ(check_data_set(reopened), std::vector<std::string>());
}

// The disk with the fixture, and the same disk after the command was committed.
void before_and_after(const SweepCase& c, MemFileSystem* before, MemFileSystem* after) {
  {
    DataSet d(*before, kDir);
    build_fixture(d);
    EXPECT_OK(d.commit());
    EXPECT_EQ(check_data_set(d), std::vector<std::string>()) << "the fixture is not sound";
  }
  *after = *before;
  {
    Program p(*after);
    c.run(*p.app);
    EXPECT_OK(p.app->data->commit());
  }
  EXPECT_NE(before->files(), after->files()) << "the command changed nothing";
}

// Sweeps one command; returns the number of fault points (N values at which a fault was hit).
int sweep(const SweepCase& c, bool disk_full) {
  MemFileSystem before, after;
  before_and_after(c, &before, &after);
  int points = 0;
  for (int n = 1; n <= 400; ++n) {
    SCOPED_TRACE(std::string(c.name) + ": changing call " + std::to_string(n) +
                 (disk_full ? " and after failing (disk full)" : " failing"));
    MemFileSystem disk = before;
    FaultFileSystem faulty(disk);
    Program p(faulty);
    c.run(*p.app);
    faulty.fail_at(n, disk_full);
    Status s = p.app->data->commit();
    if (!faulty.failed()) {
      EXPECT_OK(s);
      expect_reopened(disk, true, before.files(), after.files());
      return points;
    }
    ++points;
    expect_reopened(disk, s.ok(), before.files(), after.files());
    if (s.ok()) continue;
    EXPECT_FALSE(s.message().empty());
    // The disk works again: the next commit writes the changes kept in memory.
    faulty.fail_at(0);
    EXPECT_OK(p.app->data->commit());
    expect_reopened(disk, true, before.files(), after.files());
    if (::testing::Test::HasFailure()) return points;  // one fault point's report is enough
  }
  ADD_FAILURE() << c.name << ": the sweep never got past the last changing call";
  return points;
}

TEST(FaultSweepTest, EveryCommandSurvivesAFaultAtEveryWrite) {
  int total = 0;
  for (const SweepCase& c : kCases) {
    int failing = sweep(c, false);
    int full = sweep(c, true);
    EXPECT_GT(failing, 0) << c.name;
    EXPECT_EQ(failing, full) << c.name;
    total += failing + full;
    std::cout << "[ sweep    ] " << c.name << ": " << failing << " fault points failing, " << full
              << " with the disk full\n";
  }
  std::cout << "[ sweep    ] " << std::size(kCases) << " commands, " << total
            << " fault points in all\n";
}

// The power goes off at each changing call of the command's commit, with the removals not yet
// flushed lost and, separately, kept: the reopened files are those before or after the
// command (after, once the commit ended), and the checker finds nothing.
void power_loss_sweep(const SweepCase& c, bool removals_on_disk) {
  MemFileSystem before, after;
  before_and_after(c, &before, &after);
  for (int n = 1; n <= 400; ++n) {
    SCOPED_TRACE(std::string(c.name) + ": power lost at changing call " + std::to_string(n) +
                 (removals_on_disk ? ", removals kept" : ""));
    MemFileSystem disk = before;
    FaultFileSystem faulty(disk);
    {
      Program p(faulty);
      c.run(*p.app);
      faulty.fail_at(n, true);
      p.app->data->commit();
    }
    const bool ended = !faulty.failed();
    disk.crash(removals_on_disk);
    DataSet reopened(disk, kDir);
    bool created;
    ASSERT_OK(reopened.open(&created));
    if (ended) {
      EXPECT_EQ(disk.files(), after.files()) << "a commit that ended was lost";
    } else {
      EXPECT_TRUE(disk.files() == before.files() || disk.files() == after.files())
          << "neither the state before nor the state after the command";
    }
    EXPECT_EQ(check_data_set(reopened), std::vector<std::string>());
    if (ended || ::testing::Test::HasFailure()) return;
  }
  ADD_FAILURE() << c.name << ": the sweep never got past the last changing call";
}

TEST(FaultSweepTest, EveryCommandSurvivesAPowerLossAtEveryWrite) {
  for (const SweepCase& c : kCases) {
    power_loss_sweep(c, false);
    power_loss_sweep(c, true);
  }
}

// A failed save is shown to the user at the wait, and the next wait saves what was kept.
TEST(FaultSweepTest, FailedSaveIsShownAndTheNextWaitWritesIt) {
  MemFileSystem disk;
  {
    DataSet d(disk, kDir);
    build_fixture(d);
    ASSERT_OK(d.commit());
  }
  FaultFileSystem faulty(disk);
  testing::TempDir out;
  std::string screens = out.path() + "screens.txt";
  std::string error;
  auto term =
      ScriptTerminal::from_script("{Enter}{Enter}{Enter}", ScriptOutputs{"", screens, ""}, &error);
  App app(faulty, *term, "/d");
  app.data = std::make_unique<DataSet>(faulty, kDir);
  bool created;
  ASSERT_OK(app.data->open(&created));
  ASSERT_TRUE(delete_marriage(*app.data, kJohnMary));
  faulty.fail_at(1, true);
  app.term.read_key(app.screen);  // the wait commits, fails and says so in a box
  EXPECT_NE(testing::read_file(screens).find("Could not save: "), std::string::npos);
  {
    MemFileSystem now = disk;
    DataSet reopened(now, kDir);
    ASSERT_OK(reopened.open(&created));
    EXPECT_EQ(reopened.mar.at(kJohnMary).HUSBAND, kJohn) << "the failed save reached the disk";
  }
  faulty.fail_at(0);
  app.term.read_key(app.screen);
  DataSet reopened(disk, kDir);
  ASSERT_OK(reopened.open(&created));
  EXPECT_EQ(reopened.mar.at(kJohnMary).HUSBAND, 0);
  EXPECT_EQ(check_data_set(reopened), std::vector<std::string>());
}

// The program may be killed whenever it waits for a key, and every wait commits: the disk at
// each wait of a command must be sound too. Inserting a child opens the editor for the new
// child: the marriage's child list must not hold a gap while it waits.
TEST(FaultSweepTest, InsertChildLeavesNoGapOnDiskWhileTheEditorWaits) {
  MemFileSystem disk;
  {
    DataSet d(disk, kDir);
    build_fixture(d);
    ASSERT_OK(d.commit());
  }
  Program p(disk);
  App& app = *p.app;
  std::vector<MemFileSystem> at_waits;
  p.term->set_before_wait([&] {
    app.commit_before_wait();
    at_waits.push_back(disk);
  });
  app.key_rin = kJohn;
  app.marriage = 1;
  LOADFAMILY(app, kJohn, 1);
  insert_child(app, kFirstChildPos + 1);  // the script is empty: the editor gets Esc
  ASSERT_FALSE(at_waits.empty()) << "the editor never waited";
  for (size_t w = 0; w < at_waits.size(); ++w) {
    SCOPED_TRACE("killed at wait " + std::to_string(w + 1));
    DataSet reopened(at_waits[w], kDir);
    bool created;
    ASSERT_OK(reopened.open(&created));
    EXPECT_EQ(check_data_set(reopened), std::vector<std::string>());
  }
}

}  // namespace
}  // namespace kledg
