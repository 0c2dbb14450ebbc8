#pragma once
// Helpers for the notes, places and search tests: reading cells off a screen, keeping the
// screen of every wait for a key, and a terminal that also keeps the screens shown while the
// program works (progress lines).

#include <memory>
#include <string>
#include <vector>

#include "core/app.h"
#include "core/openfiles.h"
#include "screen/screen.h"
#include "screen/script_terminal.h"
#include "store/check.h"
#include "store/str.h"
#include "support/session.h"

namespace kledg::testing {

// width cells from (row, col), code page 437, trailing blanks dropped.
inline std::string cells(const Screen& screen, int row, int col, int width) {
  return std::string(rtrim_blanks(screen.row_text(row).substr(col - 1, width)));
}

// The screen at every wait for a key of a session (the data are committed there as usual),
// and the screen at the first wait that found the script used up.
class Waits {
 public:
  explicit Waits(Session& s) {
    App* app = s.app.get();
    ScriptTerminal* term = s.term.get();
    term->set_before_wait([this, app] {
      app->commit_before_wait();
      screens.push_back(app->screen);
    });
    term->set_on_exhausted([this, term] {
      if (!ended) at_end = term->last_screen();
      ended = true;
    });
  }
  std::vector<Screen> screens;
  Screen at_end;
  bool ended = false;
};

// A script terminal that keeps every screen shown without waiting.
class ShowingTerminal : public ScriptTerminal {
 public:
  using ScriptTerminal::ScriptTerminal;
  void show(const Screen& screen) override { shown.push_back(screen); }
  std::vector<Screen> shown;
};

// A program in dir on a key script, with the showing terminal.
struct ShowingSession {
  ShowingSession(const std::string& dir, const std::string& script) {
    std::vector<ScriptKey> keys;
    std::string error;
    EXPECT_TRUE(ScriptTerminal::parse_key_script(script, &keys, &error)) << error;
    term = std::make_unique<ShowingTerminal>(keys);
    app = std::make_unique<App>(fs, *term, dir.substr(0, dir.size() - 1));
    Status s = OPENFILES(*app);
    EXPECT_TRUE(s.ok()) << s.message();
  }
  RealFileSystem fs;
  std::unique_ptr<ShowingTerminal> term;
  std::unique_ptr<App> app;
};

// The broken links of the session's data set, one line each; empty when sound.
inline std::string broken_links(App& app) {
  std::string out;
  for (const std::string& line : check_data_set(*app.data)) out += line + "\n";
  return out;
}

}  // namespace kledg::testing
