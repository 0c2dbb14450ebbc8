#include "notes_places/histedit.h"

#include <cstdio>

#include "notes_places/notes_chain.h"
#include "screen/form.h"
#include "screen/window.h"
#include "ui/dialog_colours.h"
#include "ui/helper.h"
#include "ui/message_box.h"

namespace kledg {

namespace {

constexpr uint8_t kNotesAttr = attr(kYellow, kCyan);
constexpr int kFirstLineRow = 4;
constexpr int kLineCol = 6;
constexpr int kLineWidth = 70;
constexpr int kNotesHelp = 8;

std::string rin_text(int rin) {
  char text[16];
  std::snprintf(text, sizeof text, "%5d", rin);
  return text;
}

void draw_notes_frame(Window& w, int rin, const std::string& display_name) {
  std::string name = display_name.substr(0, 32);
  name.resize(32, ' ');
  w.put(2, 12, "NOTES FOR :");
  w.put(2, 24, name);
  w.put(2, 58, "RIN:");
  w.put(2, 62, rin_text(rin));
  for (int line = 1; line <= kNotesLines; ++line) {
    w.put(kFirstLineRow + line - 1, line < 10 ? 4 : 3, std::to_string(line));
  }
  w.put(15, 68, "Esc-Quit");
}

void add_line_fields(App& app, Form& form, const NotesChain& chain) {
  for (int i = 0; i < kNotesLines; ++i) {
    form.add_field(kFirstLineRow + i, kLineCol, kLineWidth, FieldKind::kText, kDialogFieldAttr);
    form.set_value(i, app.data->his.at(chain.lines[i]).NOTE.clip());
  }
  form.set_ending_keys({Key::of(KeyCode::kEsc), Key::fn(1)});
  form.set_current(0);
}

// Runs the lines until Esc; Enter and the cursor keys move between them.
void edit_lines(App& app, Form& form) {
  for (;;) {
    FormEvent event = form.next_event(app.term, app.screen);
    if (event.kind != FormEvent::kEndKey) continue;
    if (event.key.is(KeyCode::kEsc)) return;
    HELPER(app, kNotesHelp);
  }
}

// Writes the lines that differ from what is stored (the others hold the same bytes already).
void save_lines(App& app, const Form& form, const NotesChain& chain) {
  for (int i = 0; i < kNotesLines; ++i) {
    HIS line = app.data->his.at(chain.lines[i]);
    if (line.NOTE == Str<70>(form.value(i))) continue;
    line.NOTE = form.value(i);
    app.data->his.put(chain.lines[i], line);
  }
}

}  // namespace

void HISTEDIT(App& app, int rin, const std::string& display_name) {
  NotesChain chain = open_notes_chain(app.data->his, app.data->ind, rin);
  if (chain.result == NotesOpen::kNoIndividual) return;
  if (chain.result == NotesOpen::kFull) {
    message_box(app, file_full_message(app.data->his.path()));
    return;
  }
  Window w(app.screen, 9, 2, 17, 77, Frame::kDouble, kNotesAttr);
  draw_notes_frame(w, rin, display_name);
  Form form(w);
  add_line_fields(app, form, chain);
  // The lines reach the disk at every wait, so a crash loses no more than the last key.
  form.set_record_editor([&app, &form, &chain] { save_lines(app, form, chain); });
  edit_lines(app, form);
  save_lines(app, form, chain);
}

}  // namespace kledg
