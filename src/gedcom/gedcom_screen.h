#pragma once
// The screen the two GEDCOM utilities share: a title, the prompt for the file name, a
// 40-character entry, "Messages:" with one message line, and the key legend.

#include <chrono>
#include <string>

#include "core/app.h"
#include "gedcom/progress.h"
#include "screen/form.h"
#include "screen/window.h"

namespace kledg {

class GedcomScreen : public GedcomProgress {
 public:
  // title: "GEDCOM Export Utility"; what: "export" or "import"; legend: the key legend.
  GedcomScreen(App& app, const char* title, const char* what, const char* legend);
  // Waits in the entry for Esc, F1, F9 or a key added and returns it; other keys stay in the
  // entry.
  Key next_key();
  // Makes next_key return this key too.
  void add_key(Key key) { form_.add_ending_key(key); }
  std::string entry() const { return form_.value(0); }
  void set_entry(const std::string& cp437);
  // Puts a message in the message line and shows the screen at once.
  void show(const std::string& text);
  // A progress message: put in the message line, shown at most every few hundredths of a
  // second so a long run does not wait for the terminal.
  void message(const std::string& text) override;

 private:
  void put_message(const std::string& text);

  App& app_;
  Window window_;
  Form form_;
  std::chrono::steady_clock::time_point last_shown_{};
};

}  // namespace kledg
