// The model walk: the whole program on a seeded stream of the home screen's and the editors'
// commands (add, link, unlink, delete, reorder, sex change, marriage add and delete, linkage
// editor) over a small family. Each command is a key sequence chosen from what the screen
// shows; whenever the program is back on the home screen the checker runs on the committed
// data set, and the screen is held against the data: the key individual and the spouse shown
// are those of the current marriage, whose number names a slot the key individual holds, and
// the command did what it was meant to where its outcome is certain.
//
// KLEDG_MODEL_SEED and KLEDG_MODEL_COMMANDS choose the run; the defaults are the short run CI
// makes. The long run, for each seed N of 1 to 5:
//   KLEDG_MODEL_COMMANDS=20000 KLEDG_MODEL_SEED=N app_tests --gtest_filter='ModelWalkTest.*'

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/app.h"
#include "home/home_screen.h"
#include "screen/script_terminal.h"
#include "store/check.h"
#include "store/numbering.h"
#include "store/roles.h"
#include "store/text.h"
#include "support/fixture.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::env_number;

// Three generations, a second marriage, a person of unknown sex, an address tied to Lucy.
void make_family(const std::string& dir) {
  testing::DiskDataSet d(dir);
  testing::FamilyBuilder& b = d.build();
  int john = b.person("SMITH", "John", "M", "05 MAR 1890");
  int mary = b.person("JONES", "Mary", "F", "1892");
  int ann = b.person("SMITH", "Ann", "F", "02 FEB 1915");
  int tom = b.person("SMITH", "Thomas", "M", "1917");
  int george = b.person("SMITH", "George", "M", "1860");
  int eliza = b.person("BROWN", "Eliza", "F");
  int kate = b.person("WHITE", "Kate", "F", "1920");
  int peter = b.person("GREEN", "Peter", "M", "1912");
  int lucy = b.person("SMITH", "Lucy", "F", "1940");
  int edith = b.person("KING", "Edith", "F", "1895");
  b.person("DOE", "Pat", "?");
  b.marry(john, mary, {ann, tom});
  b.marry(george, eliza, {john});
  b.marry(tom, kate, {lucy});
  b.marry(peter, ann);
  b.marry(john, edith);
  DataSet& data = d.data();
  new_place(data.pla, "Leeds");
  new_place(data.pla, "York");
  new_place(data.pla, "Leeds");
  ADD entry;
  entry.RIN = static_cast<int16_t>(lucy);
  entry.NAME = "SMITH^Lucy";
  entry.ADD1 = "2 Elm St";
  data.add.add(entry);
  d.save();
}

// Screen rows of the home screen's lines 1-14 and the columns of the name (the bar) and RIN.
constexpr int kFirstLineRow = 10;
constexpr int kNameCol = 15;
constexpr int kRinCol = 48;

// From the attributes as hexadecimal pairs: background x 16 + foreground.
int background(const Screen& s, int row, int col) {
  const char digit = s.row_attrs_hex(row)[static_cast<size_t>(2 * (col - 1))];
  return digit <= '9' ? digit - '0' : digit - 'a' + 10;
}

// The home screen with nothing over it: rows 7-23 blue but for the bar on one line.
bool at_home(const Screen& s) {
  if (s.row_text(25).rfind("Change", 0) != 0) return false;
  for (int r = 7; r <= 23; ++r) {
    for (int c = 1; c <= 80; ++c) {
      const bool bar = r >= kFirstLineRow && c >= kNameCol && c < kNameCol + 32;
      if (background(s, r, c) != kBlue && !(bar && background(s, r, c) == kLightGrey)) return false;
    }
  }
  return true;
}

// The screen line (1-14) under the bar.
int bar_line(const Screen& s) {
  for (int line = 1; line <= 14; ++line) {
    if (background(s, kFirstLineRow + line - 1, kNameCol) == kLightGrey) return line;
  }
  return 1;
}

// The RIN a line shows; 0 for none.
int shown_rin(const Screen& s, int line) {
  return std::atoi(s.row_text(kFirstLineRow + line - 1).substr(kRinCol - 1, 5).c_str());
}

std::string shown_name(const Screen& s, int line) {
  return s.row_text(kFirstLineRow + line - 1).substr(kNameCol - 1, 32);
}

// What a command is sure to bring about, tested when the program is home again.
struct Expectation {
  enum Kind { kNone, kDeleted, kOneMoreChild } kind = kNone;
  int rin = 0;
  int mrin = 0;
  int children = 0;
};

int child_count(const MAR& mar) {
  int n = 0;
  while (n < 20 && mar.CHILD[n] != 0) ++n;
  return n;
}

class ModelWalk : public Terminal {
 public:
  ModelWalk(uint32_t seed, int commands) : rng_(seed), commands_(commands) {}
  void attach(App* app) { app_ = app; }

  Key read_key(Screen& screen) override {
    run_before_wait();
    ++waits_;
    if (pending_.empty()) plan(screen);
    Key k = pending_.front();
    pending_.pop_front();
    return k;
  }
  std::optional<Key> poll_key() override { return std::nullopt; }
  void show(const Screen&) override {}
  void beep() override {}

  int done() const { return done_; }
  int checks() const { return checks_; }
  int waits() const { return waits_; }
  bool failed() const { return failed_; }

 private:
  int pick(int n) { return static_cast<int>(rng_() % static_cast<uint32_t>(n)); }
  bool chance(int percent) { return pick(100) < percent; }

  void push(const std::string& script) {
    std::vector<ScriptKey> keys;
    std::string error;
    ASSERT_TRUE(ScriptTerminal::parse_key_script(script, &keys, &error)) << error;
    for (const ScriptKey& k : keys) pending_.push_back(k.key);
  }

  void finish() { push("{Esc}{Ctrl-X}Y"); }

  void plan(const Screen& screen) {
    if (finishing_) {
      // Whatever is still open is left until the exit question is answered.
      push(at_home(screen) ? "{Ctrl-X}Y" : "{Esc}");
      return;
    }
    if (!at_home(screen)) {
      if (++stuck_ > 60) {
        ADD_FAILURE() << "never back on the home screen after: " << history() << "\n"
                      << screen.text_utf8();
        failed_ = true;
        finishing_ = true;
      }
      push("{Esc}");
      return;
    }
    stuck_ = 0;
    check(screen);
    if (failed_ || done_ >= commands_) {
      finishing_ = true;
      push("{Ctrl-X}Y");
      return;
    }
    ++done_;
    next_command(screen);
  }

  std::string history() const {
    std::string text;
    for (const std::string& h : history_) text += "\n  " + h;
    return text;
  }

  void fail(const std::string& what) {
    ADD_FAILURE() << "after command " << done_ << ": " << what << "\nlast commands:" << history();
    failed_ = true;
  }

  // The checker, and the home screen against the data set.
  void check(const Screen& s) {
    ++checks_;
    App& app = *app_;
    DataSet& d = *app.data;
    std::vector<std::string> broken = check_data_set(d);
    if (!broken.empty()) return fail(::testing::PrintToString(broken));
    IND key;
    if (!d.ind.get(app.key_rin, &key) || is_deleted(key)) return check_expectation();
    int used = 0;
    while (used < 8 && key.MRIN[used] != 0) ++used;
    if (app.marriage < 1 || app.marriage > std::max(used, 1)) {
      return fail("marriage number " + std::to_string(app.marriage) + " of " +
                  std::to_string(used) + " marriages");
    }
    if (shown_rin(s, 1) != app.key_rin)
      return fail("key line shows RIN " + std::to_string(shown_rin(s, 1)));
    MAR mar;
    const int mrin = key.MRIN[app.marriage - 1];
    const int spouse = mrin != 0 && d.mar.get(mrin, &mar) ? other_spouse(mar, app.key_rin) : 0;
    if (spouse == app.key_rin) return fail("the key individual is its own spouse");
    if (shown_rin(s, 2) != spouse) {
      return fail("spouse line shows RIN " + std::to_string(shown_rin(s, 2)) + ", not " +
                  std::to_string(spouse));
    }
    if (spouse == 0 && key.SEX == "?" && shown_name(s, 2).find("Add Spouse") != std::string::npos)
      return fail("Add Spouse offered for sex ?");
    if (used > 0 && spouse == 0 && mrin != 0 && !d.mar.get(mrin, &mar))
      return fail("current marriage does not exist");
    check_expectation();
  }

  void check_expectation() {
    DataSet& d = *app_->data;
    const Expectation e = expect_;
    expect_ = Expectation();
    if (e.kind == Expectation::kDeleted) {
      if (!is_deleted(d.ind.at(e.rin)))
        return fail("individual " + std::to_string(e.rin) + " not deleted");
      for (int n = 1; n <= d.add.count(); ++n) {
        if (d.add.live(n) && d.add.at(n).RIN == e.rin) return fail("an address names the deleted");
      }
    } else if (e.kind == Expectation::kOneMoreChild) {
      if (child_count(d.mar.at(e.mrin)) != e.children + 1)
        return fail("marriage " + std::to_string(e.mrin) + " did not gain a child");
    }
  }

  std::string move_to(const Screen& s, int line) {
    std::string keys;
    for (int l = bar_line(s); l < line; ++l) keys += "{Down}";
    for (int l = bar_line(s); l > line; --l) keys += "{Up}";
    return keys;
  }

  // A line showing a person (1-14), or 0.
  int person_line(const Screen& s) {
    std::vector<int> lines;
    for (int line = 1; line <= 14; ++line) {
      if (shown_rin(s, line) != 0) lines.push_back(line);
    }
    return lines.empty() ? 0 : lines[pick(static_cast<int>(lines.size()))];
  }

  // A line whose individual Del deletes: not the key individual, not RIN 1.
  int deletable_line(const Screen& s) {
    std::vector<int> lines;
    for (int line = 2; line <= 14; ++line) {
      if (shown_rin(s, line) > 1) lines.push_back(line);
    }
    return lines.empty() ? 0 : lines[pick(static_cast<int>(lines.size()))];
  }

  int add_line(const Screen& s) {
    std::vector<int> lines;
    for (int line = 1; line <= 14; ++line) {
      if (shown_name(s, line).find("Add ") != std::string::npos) lines.push_back(line);
    }
    return lines.empty() ? 0 : lines[pick(static_cast<int>(lines.size()))];
  }

  std::string sex_key() {
    static const char* const sexes[] = {"M", "F", "?", "m", "X"};
    return sexes[pick(5)];
  }

  // Keys for the individual editor once it is open: a sex change (answered at random), a
  // surname, a place by number or name, or nothing; then Esc.
  std::string editor_keys() {
    std::string keys;
    switch (pick(5)) {
      case 0:
      case 1:
        keys += "{Up}" + sex_key() + (chance(70) ? "y" : "n");
        break;
      case 2:
        keys += "NEW" + std::to_string(pick(90)) + "{Enter}Given";
        break;
      case 3:
        keys += "{Down}{Down}{Down}{Down}" +
                std::string(chance(50) ? "{F4}{Down}{Down}{Enter}" : "Leeds");
        break;
      default:
        break;
    }
    return keys + "{Esc}";
  }

  std::string spouse_editor_keys() {
    std::string keys = chance(30) ? "{Up}" + sex_key() : "";
    return keys + "SPOUSE{Enter}S" + std::to_string(pick(90)) + "{Esc}";
  }

  std::string number(int limit) { return std::to_string(pick(limit + 2)); }

  void next_command(const Screen& s) {
    App& app = *app_;
    DataSet& d = *app.data;
    std::string keys;
    std::string what;
    int choice = pick(100);
    // Deletions keep pace with additions, so the data set stays small.
    const bool crowded = live_individuals() > 40;
    if (crowded && chance(50)) choice = 36 + pick(6);
    if (choice < 14) {  // edit someone: sex change, names, places
      int line = person_line(s);
      if (line == 0) return next_command_fallback();
      keys = move_to(s, line) + "{Enter}" + editor_keys();
      what = "edit line " + std::to_string(line);
    } else if (choice < 30) {  // add on an Add line: spouse, father, mother, child
      int line = add_line(s);
      if (line == 0) return next_command_fallback();
      if (line >= 5) {
        const int mrin = key_mrin();
        if (mrin != 0) expect_ = {Expectation::kOneMoreChild, 0, mrin, child_count(d.mar.at(mrin))};
      }
      // A new child's editor opens on its blank sex; with nothing typed no child is kept.
      const std::string first = line >= 5 ? (chance(50) ? "M" : "f") : "";
      keys =
          move_to(s, line) + "{Enter}" + first + (line == 2 ? spouse_editor_keys() : editor_keys());
      what = "add on line " + std::to_string(line);
    } else if (choice < 35) {  // insert a child before another
      int line = 5 + pick(3);
      keys = move_to(s, line) + "{Ins}CHILD{Enter}Ins{Esc}";
      what = "insert on line " + std::to_string(line);
    } else if (choice < 42) {  // delete someone
      int line = crowded ? deletable_line(s) : person_line(s);
      if (line == 0) {
        record("jump to make room");
        return push("R" + number(d.ind.count()) + "{Enter}");
      }
      const int rin = shown_rin(s, line);
      const bool yes = crowded || chance(80);
      if (yes && line > 1 && rin > 1) expect_ = {Expectation::kDeleted, rin, 0, 0};
      keys = move_to(s, line) + "{Del}" + (yes ? "y" : "n");
      what = "delete line " + std::to_string(line) + " RIN " + std::to_string(rin);
    } else if (choice < 50) {  // the marriage editor, from any line
      int line = person_line(s);
      if (line == 0) return next_command_fallback();
      keys = move_to(s, line) + "{Alt-M}" + (chance(50) ? spouse_editor_keys() : "") +
             (chance(50) ? "01 JAN 1900{Enter}" : "{Enter}") +
             (chance(50) ? "{F3}{Down}{Enter}" : (chance(50) ? "York" : "3")) + "{Esc}";
      what = "marriage editor on line " + std::to_string(line);
    } else if (choice < 60) {  // the marriage list: choose, add, delete
      const int row = pick(4);
      keys = "O";
      for (int r = 0; r < row; ++r) keys += "{Down}";
      switch (pick(4)) {
        case 0:
          keys += "{Del}y{Esc}";
          break;
        case 1:
          keys += "{End}{Enter}" + spouse_editor_keys() + "{Esc}{Esc}";
          break;
        case 2:
          keys += "{Esc}";
          break;
        default:
          keys += "{Enter}";
          break;
      }
      what = "marriage list " + keys;
    } else if (choice < 72) {  // move through the family
      static const char* const moves[] = {"S", "F", "M", "C", "{PgDn}", "{PgUp}"};
      std::string move = moves[pick(6)];
      keys = (move == "C" ? move_to(s, 5 + pick(2)) : "") + move;
      what = "move " + keys;
    } else if (choice < 78) {  // jump by RIN, by name, by tree
      switch (pick(3)) {
        case 0:
          keys = "R" + number(d.ind.count()) + "{Enter}";
          break;
        case 1:
          keys = "N{Down}" + std::string(chance(50) ? "{Down}" : "") + "{Enter}";
          break;
        default:
          keys = "T{Enter}";
          break;
      }
      what = "jump " + keys;
    } else if (choice < 90) {  // the linkage editor: link and unlink by typed RINs
      keys = "{F3}{Down}{Down}{Enter}" + number(d.mar.count()) + "{Enter}";
      for (int a = 0, n = 1 + pick(3); a < n; ++a) {
        const int row = pick(5);
        for (int r = 0; r < row; ++r) keys += "{Down}";
        keys += chance(60) ? "{Enter}" + number(d.ind.count()) + "{Enter}" : "{Del}";
        keys += "{Home}";
      }
      keys += "{Esc}";
      what = "linkage editor " + keys;
    } else if (choice < 95) {  // child order
      keys = "{F4}{Enter}";
      for (int c = 0; c < 4; ++c) keys += number(4) + "{Enter}";
      keys += "{F9}{Esc}";
      what = "child order " + keys;
    } else {  // marriage order
      keys = "{F4}{Down}{Enter}";
      for (int c = 0; c < 3; ++c) keys += number(3) + "{Enter}";
      keys += "{F9}{Esc}";
      what = "marriage order " + keys;
    }
    record(what + " (key " + std::to_string(app.key_rin) + ", marriage " +
           std::to_string(app.marriage) + ")");
    push(keys);
  }

  void next_command_fallback() {
    record("S");
    push("S");
  }

  void record(const std::string& what) {
    history_.push_back(what);
    if (history_.size() > 8) history_.pop_front();
  }

  int live_individuals() {
    DataSet& d = *app_->data;
    int n = 0;
    for (int rin = 1; rin <= d.ind.count(); ++rin)
      n += d.ind.live(rin) && !is_deleted(d.ind.at(rin));
    return n;
  }

  int key_mrin() {
    IND key;
    App& app = *app_;
    if (!app.data->ind.get(app.key_rin, &key) || app.marriage < 1 || app.marriage > 8) return 0;
    return key.MRIN[app.marriage - 1];
  }

  std::mt19937 rng_;
  const int commands_;
  App* app_ = nullptr;
  std::deque<Key> pending_;
  std::deque<std::string> history_;
  Expectation expect_;
  int done_ = 0;
  int checks_ = 0;
  int waits_ = 0;
  int stuck_ = 0;
  bool failed_ = false;
  bool finishing_ = false;
};

TEST(ModelWalkTest, CommandsKeepTheDataSetSoundAndTheScreenTrue) {
  const uint32_t seed = static_cast<uint32_t>(env_number("KLEDG_MODEL_SEED", 1));
  const int commands = static_cast<int>(env_number("KLEDG_MODEL_COMMANDS", 120));
  SCOPED_TRACE("KLEDG_MODEL_SEED=" + std::to_string(seed) +
               " KLEDG_MODEL_COMMANDS=" + std::to_string(commands));
  testing::TempDir dir;
  make_family(dir.path());
  RealFileSystem fs;
  ModelWalk walk(seed, commands);
  App app(fs, walk, dir.path().substr(0, dir.path().size() - 1));
  walk.attach(&app);
  walk.set_before_wait([&] { app.commit_before_wait(); });
  MAIN(app);
  EXPECT_FALSE(walk.failed());
  EXPECT_EQ(walk.done(), commands);
  EXPECT_EQ(check_data_set(*app.data), std::vector<std::string>());
  int live = 0;
  for (int rin = 1; rin <= app.data->ind.count(); ++rin) live += !is_deleted(app.data->ind.at(rin));
  std::printf(
      "model walk: seed %u, %d commands, %d checks, %d waits; at the end %d of %d individual "
      "records live, %d marriages\n",
      seed, walk.done(), walk.checks(), walk.waits(), live, app.data->ind.count(),
      app.data->mar.count());
}

}  // namespace
}  // namespace kledg
