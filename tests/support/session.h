#pragma once
// A program session in the test process: an App on a key script, started in a directory, so a
// procedure can be called directly and its screens inspected.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/app.h"
#include "core/openfiles.h"
#include "screen/script_terminal.h"

namespace kledg::testing {

struct Session {
  // dir: absolute, ending with "/"; the App's current directory is dir.
  // outputs: files the terminal writes at each wait (none by default).
  Session(const std::string& dir, const std::string& script, ScriptOutputs outputs = {}) {
    std::string error;
    term = ScriptTerminal::from_script(script, outputs, &error);
    EXPECT_TRUE(term) << error;
    app = std::make_unique<App>(fs, *term, dir.substr(0, dir.size() - 1));
    Status s = OPENFILES(*app);
    EXPECT_TRUE(s.ok()) << s.message();
  }
  // The screen as it was when the program last waited for a key, as UTF-8 text.
  std::string screen() const { return term->last_screen().text_utf8(); }
  // The keys the procedure did not read.
  size_t keys_left() const { return term->keys_left(); }

  RealFileSystem fs;
  std::unique_ptr<ScriptTerminal> term;
  std::unique_ptr<App> app;
};

}  // namespace kledg::testing
