// The random-key soak: the whole program (the home screen's loop, every editor and menu it
// reaches) on a seeded stream of keys over a small family data set, with the checker run on
// the committed data set every 200 keys. Any crash, sanitizer report, hang (the script
// terminal aborts after 1000 reads past the end) or broken link fails it.
//
// KLEDG_SOAK_SEED and KLEDG_SOAK_KEYS choose the run; the defaults are the short run CI makes.
// The long run: KLEDG_SOAK_KEYS=20000 KLEDG_SOAK_SEED=N app_tests --gtest_filter='SoakTest.*'
// The sessions that end inside windows: KLEDG_SOAK_ROUNDS (default 2) rounds over the openers.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "core/app.h"
#include "home/home_screen.h"
#include "screen/script_terminal.h"
#include "store/check.h"
#include "store/numbering.h"
#include "support/fixture.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::env_number;

constexpr int kCheckEvery = 200;

// A fixed date for the reports and dated screens, so a seed replays the same run.
class FixedNow {
 public:
  FixedNow() {
    const char* old = std::getenv("KLEDG_NOW");
    if (old != nullptr) old_ = old;
    had_ = old != nullptr;
    setenv("KLEDG_NOW", "1994-12-21T10:30", 1);
  }
  ~FixedNow() {
    if (had_) {
      setenv("KLEDG_NOW", old_.c_str(), 1);
    } else {
      unsetenv("KLEDG_NOW");
    }
  }

 private:
  std::string old_;
  bool had_ = false;
};

// Three generations with places, notes, an address and a second marriage.
void make_soak_data_set(const std::string& dir) {
  testing::DiskDataSet d(dir);
  testing::FamilyBuilder& b = d.build();
  int john = b.person("SMITH", "John", "M", "05 MAR 1890", "12 JAN 1950");
  int mary = b.person("JONES", "Mary", "F", "1892");
  int ann = b.person("SMITH", "Ann", "F", "02 FEB 1915");
  int tom = b.person("SMITH", "Thomas", "M", "1917");
  int george = b.person("SMITH", "George", "M", "1860");
  int eliza = b.person("BROWN", "Eliza", "F");
  int kate = b.person("WHITE", "Kate", "F", "1920");
  int peter = b.person("GREEN", "Peter", "M", "1912");
  int lucy = b.person("SMITH", "Lucy", "F", "1940");
  int second = b.person("KING", "Edith", "F", "1895");
  b.marry(john, mary, {ann, tom});
  b.marry(george, eliza, {john});
  b.marry(tom, kate, {lucy});
  b.marry(peter, ann);
  b.marry(john, second);
  DataSet& data = d.data();
  IND i = data.ind.at(john);
  i.BIRTHPLACE = static_cast<int16_t>(new_place(data.pla, "Provo, Utah"));
  i.DEATHPLACE = static_cast<int16_t>(new_place(data.pla, "Ogden, Utah"));
  data.ind.put(john, i);
  int line = create_notes_chain(data.his, data.ind, mary);
  HIS h = data.his.at(line);
  h.NOTE = "Came from Wales in 1910.";
  data.his.put(line, h);
  b.user("The Smith Family", "Ann Smith");
  d.save();
}

struct Weighted {
  int weight;
  Key key;
};

// The keys and how often each comes: the home screen's commands most, then what the editors
// and menus take (letters, digits, movement, Enter, Esc), the function keys of the menus and
// dialogs, and rarely the keys that end the program or empty it (they are followed by
// whatever comes, so the exit and emptying windows are also answered at random).
std::vector<Weighted> key_weights() {
  std::vector<Weighted> w;
  auto add = [&](int weight, Key k) { w.push_back({weight, k}); };
  for (char c : std::string("SFMCONRT")) add(6, Key::character(static_cast<uint8_t>(c)));
  for (KeyCode c : {KeyCode::kUp, KeyCode::kDown}) add(10, Key::of(c));
  add(14, Key::of(KeyCode::kEnter));
  add(14, Key::of(KeyCode::kEsc));
  for (KeyCode c :
       {KeyCode::kPgUp, KeyCode::kPgDn, KeyCode::kTab, KeyCode::kBackTab, KeyCode::kLeft,
        KeyCode::kRight, KeyCode::kHome, KeyCode::kEnd, KeyCode::kBackspace}) {
    add(3, Key::of(c));
  }
  add(2, Key::of(KeyCode::kIns));
  add(1, Key::of(KeyCode::kDel));
  add(3, Key::ctrl('M'));
  add(3, Key::ctrl('N'));
  for (int n = 3; n <= 10; ++n) add(n == 3 || n == 4 || n == 7 ? 4 : 2, Key::fn(n));
  add(1, Key::fn(2));  // the File menu holds Drive & Directory and Empty Data Files
  for (char c : std::string("EFPRU")) add(1, Key::alt(c));
  add(1, Key::ctrl('X'));
  for (char c : std::string("abcdehilnrstuyABYN ")) add(2, Key::character(static_cast<uint8_t>(c)));
  for (char c : std::string("0123456789/,-")) add(1, Key::character(static_cast<uint8_t>(c)));
  return w;
}

// Deterministic for a seed on every platform: mt19937's sequence is fixed by the standard and
// the choice uses it directly.
std::vector<ScriptKey> random_keys(uint32_t seed, int count) {
  std::vector<Weighted> weights = key_weights();
  uint32_t total = 0;
  for (const Weighted& w : weights) total += static_cast<uint32_t>(w.weight);
  std::mt19937 rng(seed);
  std::vector<ScriptKey> keys;
  for (int i = 0; i < count; ++i) {
    uint32_t pick = rng() % total;
    for (const Weighted& w : weights) {
      if (pick < static_cast<uint32_t>(w.weight)) {
        keys.push_back({w.key, false});
        break;
      }
      pick -= static_cast<uint32_t>(w.weight);
    }
  }
  // Then out of whatever is open, and the exit confirmed.
  for (int i = 0; i < 40; ++i) keys.push_back({Key::of(KeyCode::kEsc), false});
  keys.push_back({Key::ctrl('X'), false});
  keys.push_back({Key::character('Y'), false});
  return keys;
}

TEST(SoakTest, RandomKeysNeverCrashHangOrBreakALink) {
  const uint32_t seed = static_cast<uint32_t>(env_number("KLEDG_SOAK_SEED", 1));
  const int count = static_cast<int>(env_number("KLEDG_SOAK_KEYS", 5000));
  SCOPED_TRACE("KLEDG_SOAK_SEED=" + std::to_string(seed) +
               " KLEDG_SOAK_KEYS=" + std::to_string(count));
  FixedNow fixed_now;
  testing::TempDir dir;
  make_soak_data_set(dir.path());
  std::vector<ScriptKey> keys = random_keys(seed, count);
  const size_t script_size = keys.size();
  RealFileSystem fs;
  ScriptTerminal term(std::move(keys));
  App app(fs, term, dir.path().substr(0, dir.path().size() - 1));

  size_t next_check = kCheckEvery;
  int checks = 0;
  int failures = 0;
  term.set_before_wait([&] {
    app.commit_before_wait();
    size_t used = script_size - term.keys_left();
    if (used < next_check || failures > 0) return;
    next_check += kCheckEvery;
    ++checks;
    std::vector<std::string> broken = check_data_set(*app.data);
    if (!broken.empty()) {
      ++failures;
      ADD_FAILURE() << "after key " << used << ": " << ::testing::PrintToString(broken);
    }
  });

  // A random Ctrl-X, Y ends the program early; it is started again, as a user would.
  int runs = 0;
  while (!term.exhausted() && term.keys_left() > 0 && failures == 0) {
    MAIN(app);
    ++runs;
  }
  std::vector<std::string> broken = check_data_set(*app.data);
  EXPECT_EQ(broken, std::vector<std::string>());
  EXPECT_GE(checks, count / kCheckEvery - 1);
  std::printf(
      "soak: seed %u, %d keys, %d checks, %d program runs, %d waits; at the end %d individuals, "
      "%d marriages, %d places, %d notes lines\n",
      seed, count, checks + 1, runs, term.waits(), app.data->ind.count(), app.data->mar.count(),
      app.data->pla.count(), app.data->his.count());
}

// Keys that open each kind of window from the home screen: record editors, dialogs, order
// editors, lists, menus and report windows.
const char* const kWindowOpeners[] = {
    "{Enter}",                                    // the individual editor of the key individual
    "{Down}{Enter}",                              // the spouse, or a new spouse's editor
    "{Down}{Down}{Enter}",                        // the father, or a new father's editor
    "{Ins}",                                      // a new child's editor
    "{Alt-M}",                                    // the marriage editor
    "{Ctrl-N}",                                   // the notes window
    "{F2}{Enter}",                                // user information
    "{F2}{Down}{Enter}",                          // the Drive & Directory dialog
    "{F2}{Down}{Down}{Down}{Enter}",              // program configuration
    "{F3}{Down}{Down}{Enter}0{Enter}",            // the linkage editor on a new marriage
    "{F3}{Down}{Down}{Down}{Enter}",              // Add Individual [No Links]
    "{F4}{Enter}",                                // the children order editor
    "{F4}{Down}{Enter}",                          // multiple marriages
    "{F5}{Enter}",                                // the pedigree report window
    "{F5}{Enter}{F3}",                            // a pedigree run from what the window holds
    "{F5}{Enter}{F7}",                            // the report viewer
    "{F5}{Down}{Down}{Down}{Down}{Down}{Enter}",  // the time line
    "{F6}{Down}{Enter}",                          // the RIN list report window
    "{F7}{Enter}{Enter}",                         // a database search dialog
    "{F7}{Down}{Enter}{Ins}",                     // the address editor of a new entry
    "{F7}{Down}{Down}{Enter}{Enter}",             // the place rename box
    "R",                                          // the RIN entry
    "N",                                          // the name search
    "T",                                          // the family tree chooser
    "{F1}",                                       // help
    "{Ctrl-E}",                                   // FACTS AND SOURCES of the key individual
    "{Alt-V}{Ins}",                               // a new event's type list
    "{Alt-V}{F4}",                                // the citations of a fact
    "{Alt-V}{F4}{Ins}",                           // the source list to cite from
    "{F8}{End}{Up}{Up}{Up}{Up}{Up}{Enter}",       // the Sources list
    "{F8}{End}{Up}{Up}{Up}{Up}{Up}{Enter}{Ins}",  // a new source's editor
    "{F8}{End}{Enter}",                           // Find in Sources and Events
};

// Sessions that end where the keys run out: a random run of keys, then keys that open one
// kind of window, then a few typed into it. Each session is a program run of its own; after
// it, the data set on disk must be sound, which includes holding no orphan.
TEST(SoakTest, SessionsEndingInsideEveryKindOfWindowLeaveASoundDataSet) {
  const uint32_t seed = static_cast<uint32_t>(env_number("KLEDG_SOAK_SEED", 1));
  const int rounds = static_cast<int>(env_number("KLEDG_SOAK_ROUNDS", 2));
  SCOPED_TRACE("KLEDG_SOAK_SEED=" + std::to_string(seed));
  FixedNow fixed_now;
  testing::TempDir dir;
  make_soak_data_set(dir.path());
  std::mt19937 rng(seed);
  const std::string typed = "abcXYZ09 ,{Enter}{Tab}{Down}{Up}{Bksp}";
  std::vector<ScriptKey> fill;
  std::string error;
  ASSERT_TRUE(ScriptTerminal::parse_key_script(typed, &fill, &error)) << error;
  int sessions = 0;
  for (int round = 0; round < rounds; ++round) {
    for (const char* opener : kWindowOpeners) {
      std::vector<ScriptKey> keys = random_keys(rng(), static_cast<int>(rng() % 40));
      keys.resize(keys.size() - 42);  // without the Esc keys and the exit that end a soak
      std::vector<ScriptKey> open;
      ASSERT_TRUE(ScriptTerminal::parse_key_script(opener, &open, &error)) << error;
      keys.insert(keys.end(), open.begin(), open.end());
      for (int n = static_cast<int>(rng() % 8); n > 0; --n)
        keys.push_back(fill[rng() % fill.size()]);
      SCOPED_TRACE(std::string("session ") + std::to_string(++sessions) + ", opener " + opener);
      {
        RealFileSystem fs;
        ScriptTerminal term(std::move(keys));
        App app(fs, term, dir.path().substr(0, dir.path().size() - 1));
        while (!term.hung_up()) MAIN(app);
        ASSERT_OK(app.commit());
      }
      RealFileSystem fs;
      DataSet on_disk(fs, dir.path());
      bool created = false;
      ASSERT_OK(on_disk.open(&created));
      std::vector<std::string> broken = check_data_set(on_disk);
      ASSERT_EQ(broken, std::vector<std::string>());
    }
  }
}

}  // namespace
}  // namespace kledg
