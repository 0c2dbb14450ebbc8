#pragma once
// Undo and redo: the newest step of the undo history is put back in one new commit, which is
// itself a step of the other stack. Steps go back in order only, so what comes back is exactly
// the state before that step.

#include <string>
#include <vector>

#include "core/app.h"
#include "store/data_set.h"
#include "store/status.h"

namespace kledg {

// Undoes (or redoes) the newest step and commits it. *message says what was done ("Undone: new
// individual 43 Peter SMITH and marriage 16") or why nothing was; the result is false when nothing
// changed.
bool undo_last(DataSet& data, bool redo, std::string* message);

// What a step did, in words, for the message ("new individual 43 Peter SMITH and marriage
// 16"; "merge of individual 8 Tom ASH into individual 4 Thomas ASH"). For a redo step the words are
// those of the change it brings back.
std::string describe_step(DataSet& data, const UndoStep& step, bool redo);

// The Tools menu's "Undo last change" and "Redo", and Ctrl-Z and Ctrl-Y on the home screen: the
// message in a box; the key individual goes back to RIN 1 when it is gone. Ctrl-Z or Ctrl-Y
// pressed on the box undoes or redoes the next step at once, so no key of a run is lost.
void UNDO(App& app);
void REDO(App& app);

// Ends the step of what was done so far and starts another within the same home-screen
// command: a menu that stays open makes each of its choices a step of its own.
void next_step(App& app);

// Runs one home-screen command so that all it commits, up to and including the save before the
// next wait, is one step of the undo history.
template <class F>
void as_one_step(App& app, F command) {
  if (app.data) app.data->undo_log().open_command();
  command();
  app.commit_before_wait();
  if (app.data) app.data->undo_log().close_command();
}

}  // namespace kledg
