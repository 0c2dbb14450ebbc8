#include "reports/report_dialog.h"

#include <algorithm>
#include <utility>

#include "linking/namesearch.h"
#include "reports/toprint.h"
#include "reports/viewer.h"
#include "store/text.h"
#include "ui/dialog_colours.h"
#include "ui/helper.h"

namespace kledg {

namespace {

// Five digits, so every RIN up to 32767 fits (a name search can return any of them).
constexpr int kRinWidth = 5;

// Rows: frame, heading, blank, [RIN entry, blank], the report's entries [and a blank], the
// legend, frame, shadow.
int dialog_height(const ReportDialogLayout& s) {
  int rows = 3 + (s.rin_prompt.empty() ? 0 : 2) + (s.entry_rows > 0 ? s.entry_rows + 1 : 0);
  return rows + static_cast<int>(s.legend.size()) + 2;
}

// Inside the frame: the widest text with two blanks on each side.
int dialog_width(const ReportDialogLayout& s) {
  size_t widest = s.heading.size();
  for (const std::string& line : s.legend) widest = std::max(widest, line.size());
  if (!s.rin_prompt.empty()) widest = std::max(widest, s.rin_prompt.size() + 1 + kRinWidth);
  return static_cast<int>(widest) + 4 + 3;
}

Position dialog_at(const ReportDialogLayout& s) {
  return Window::centred(dialog_height(s), dialog_width(s));
}

}  // namespace

ReportDialog::ReportDialog(App& app, ReportDialogLayout layout)
    : app_(app),
      layout_(std::move(layout)),
      window_(app.screen, dialog_at(layout_).row, dialog_at(layout_).col, dialog_height(layout_),
              dialog_width(layout_), Frame::kDouble, kDialogAttr),
      form_(window_) {
  window_.title(2, layout_.heading, kDialogTitleAttr);
  int row = window_.inner_bottom() - static_cast<int>(layout_.legend.size()) + 1;
  for (const std::string& line : layout_.legend) window_.title(row++, line);
  if (has_rin()) {
    // The prompt and its entry, centred together.
    const int width = static_cast<int>(layout_.rin_prompt.size()) + 1 + kRinWidth;
    const int inside = window_.inner_right() - window_.inner_left() + 1;
    const int col = window_.inner_left() + (inside - width) / 2;
    window_.put(rin_row(), col, layout_.rin_prompt);
    form_.add_field(rin_row(), col + width - kRinWidth, kRinWidth, FieldKind::kNumber,
                    kDialogFieldAttr);
    // The key individual is the one most reports are wanted for; typing replaces it.
    if (live_key_rin() != 0) set_rin(live_key_rin());
  }
  std::vector<Key> keys = {Key::of(KeyCode::kEsc), Key::fn(1), Key::fn(7), Key::fn(8)};
  if (has_rin()) keys.push_back(Key::fn(5));
  form_.set_ending_keys(keys);
  form_.add_ending_keys(layout_.report_keys);
}

int ReportDialog::live_key_rin() const {
  IND key;
  return app_.data->ind.get(app_.key_rin, &key) && !is_deleted(key) ? app_.key_rin : 0;
}

int ReportDialog::entry_row(int i) const {
  return (has_rin() ? rin_row() + 2 : rin_row()) + i;
}

int ReportDialog::rin() const {
  if (!has_rin()) return 0;
  std::string v = form_.value(0);
  return v.empty() ? 0 : std::stoi(v);
}

void ReportDialog::set_rin(int rin) {
  if (has_rin()) form_.set_value(0, std::to_string(rin));
}

void ReportDialog::name_search() {
  int rin = NAMESEARCH(app_, kSearchPlain);
  // Leaving the search without a choice keeps what the entry held.
  if (rin != 0) set_rin(rin);
  form_.set_current(0);
}

Key ReportDialog::next_command() {
  for (;;) {
    if (form_.size() == 0) app_.screen.hide_cursor();
    FormEvent e = form_.next_event(app_.term, app_.screen);
    if (e.kind != FormEvent::kEndKey) continue;
    const Key k = e.key;
    for (const Key& own : layout_.report_keys) {
      if (k == own) return k;
    }
    if (k.is(KeyCode::kEsc)) return k;
    if (k.is_fn(1)) HELPER(app_, layout_.help_topic);
    if (k.is_fn(5)) name_search();
    if (k.is_fn(7)) VIEWER(app_, layout_.title);
    if (k.is_fn(8)) TOPRINT(app_, layout_.title);
  }
}

}  // namespace kledg
