#pragma once
// Helpers of the deletion and order tests: snapshots that tell which records a command wrote,
// and a session whose terminal lets a test look at every wait and every progress display.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/app.h"
#include "core/openfiles.h"
#include "screen/script_terminal.h"
#include "store/check.h"
#include "store/data_set.h"

namespace kledg::testing {

// Every IND, MAR and HIS record of a data set, by record number.
struct Snapshot {
  std::vector<IND> ind;
  std::vector<MAR> mar;
  std::vector<HIS> his;
};

inline Snapshot snapshot(DataSet& d) {
  Snapshot s;
  for (int n = 1; n <= d.ind.count(); ++n) s.ind.push_back(d.ind.at(n));
  for (int n = 1; n <= d.mar.count(); ++n) s.mar.push_back(d.mar.at(n));
  for (int n = 1; n <= d.his.count(); ++n) s.his.push_back(d.his.at(n));
  return s;
}

// The records ("ind 3", "mar 2", "his 11") that differ between two snapshots, added ones too.
inline std::set<std::string> changed(const Snapshot& before, const Snapshot& after) {
  std::set<std::string> out;
  auto compare = [&out](const char* file, const auto& a, const auto& b) {
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
      if (i >= a.size() || i >= b.size() || !(a[i] == b[i])) {
        out.insert(std::string(file) + " " + std::to_string(i + 1));
      }
    }
  };
  compare("ind", before.ind, after.ind);
  compare("mar", before.mar, after.mar);
  compare("his", before.his, after.his);
  return out;
}

// The problems check_data_set finds in the data set on disk in dir, opened afresh as after a
// crash.
inline std::vector<std::string> check_on_disk(const std::string& dir) {
  RealFileSystem fs;
  DataSet d(fs, dir);
  bool created = false;
  Status s = d.open(&created);
  if (!s.ok()) return {"cannot open: " + s.message()};
  return check_data_set(d);
}

// A script terminal that calls on_wait at every wait (after the program has committed) and
// on_show whenever the program shows progress without waiting.
class WatchingTerminal : public Terminal {
 public:
  explicit WatchingTerminal(const std::string& script) {
    std::string error;
    inner_ = ScriptTerminal::from_script(script, {}, &error);
    EXPECT_TRUE(inner_) << error;
  }
  Key read_key(Screen& screen) override {
    run_before_wait();
    if (on_wait) on_wait(screen);
    return inner_->read_key(screen);
  }
  std::optional<Key> poll_key() override { return inner_->poll_key(); }
  void show(const Screen& screen) override {
    if (on_show) on_show(screen);
  }
  void beep() override { inner_->beep(); }
  ScriptTerminal& script() { return *inner_; }

  std::function<void(const Screen&)> on_wait;
  std::function<void(const Screen&)> on_show;

 private:
  std::unique_ptr<ScriptTerminal> inner_;
};

// A program session in dir (absolute, ending with "/") on a watching terminal.
struct WatchedSession {
  WatchedSession(const std::string& dir, const std::string& script)
      : term(script), app(fs, term, dir.substr(0, dir.size() - 1)) {
    Status s = OPENFILES(app);
    EXPECT_TRUE(s.ok()) << s.message();
  }
  // Makes every wait check the data set on disk; the problems found gather in *problems.
  void check_disk_at_every_wait(const std::string& dir, std::vector<std::string>* problems) {
    term.on_wait = [dir, problems](const Screen&) {
      for (const std::string& p : check_on_disk(dir)) problems->push_back(p);
    };
  }

  RealFileSystem fs;
  WatchingTerminal term;
  App app;
};

}  // namespace kledg::testing
