#include "ui/help_index_window.h"

#include <algorithm>
#include <string>

#include "screen/window.h"
#include "store/key_index.h"
#include "ui/list_view.h"

namespace kledg {

namespace {

constexpr uint8_t kIndexAttr = attr(kBlack, kCyan);
constexpr uint8_t kBarAttr = attr(kWhite, kBlue);
// The name key holds the 43 topics first (their names sort before every subject), so the
// alphabetical index starts at its 44th entry.
constexpr int kFirstEntry = kHelpTopics + 1;
constexpr int kRows = 10;
constexpr int kFirstRow = 6;
constexpr int kPrefixRow = 4;
// The layout counts columns from the frame, which stands in window column 2 (column 1 is the
// shadow); the texts are 30 wide inside the 32 columns of the frame.
constexpr int kTitleCol = 14;
constexpr int kTextCol = 4;
constexpr int kTextWidth = 30;
constexpr int kPage = 10;

struct IndexList {
  ListView view{kRows, kFirstEntry, 0};  // first: the name key ordinal on the first row
  std::string prefix;                    // typed so far, upper case
};

int last_entry(const Table<HLP>& index) {
  return std::max(kFirstEntry, index.key_size(kHelpNameKey));
}

// The rows that hold an entry.
int rows_shown(const Table<HLP>& index, const IndexList& list) {
  return std::clamp(index.key_size(kHelpNameKey) - list.view.first + 1, 0, kRows);
}

// The first entry not less than the prefix, kept within the alphabetical index.
int entry_for(const Table<HLP>& index, const std::string& prefix) {
  int ordinal = index.key_lower_bound_value(kHelpNameKey, text_key(prefix));
  return std::clamp(ordinal, kFirstEntry, last_entry(index));
}

std::string padded(std::string text) {
  text.resize(kTextWidth, ' ');
  return text;
}

void draw(Window& w, const Table<HLP>& index, const IndexList& list) {
  w.put(kPrefixRow, kTextCol, padded(list.prefix));
  for (int i = 0; i < kRows; ++i) {
    int record = index.key_record(kHelpNameKey, list.view.first + i);
    std::string name = record == 0 ? std::string() : index.at(record).NAME.clip();
    w.put(kFirstRow + i, kTextCol, padded(name), i == list.view.bar ? kBarAttr : kIndexAttr);
  }
  int typed = static_cast<int>(list.prefix.size());
  w.set_cursor(kPrefixRow, kTextCol + std::min(typed, kTextWidth - 1));
}

void clamp_bar(const Table<HLP>& index, IndexList& list) {
  list.view.keep_bar(rows_shown(index, list));
}

void jump(const Table<HLP>& index, IndexList& list) {
  list.view.first = entry_for(index, list.prefix);
  list.view.bar = 0;
}

void page(const Table<HLP>& index, IndexList& list, int step) {
  list.view.first = std::clamp(list.view.first + step, kFirstEntry, last_entry(index));
  list.prefix.clear();
  clamp_bar(index, list);
}

// Moves the bar or the list for a key; false when the key means nothing here.
bool move(const Table<HLP>& index, IndexList& list, Key key) {
  if (list.view.move_bar(key, rows_shown(index, list))) return true;
  switch (key.code) {
    case KeyCode::kPgDn:
      page(index, list, kPage);
      return true;
    case KeyCode::kPgUp:
      page(index, list, -kPage);
      return true;
    case KeyCode::kBackspace:
      if (!list.prefix.empty()) list.prefix.pop_back();
      jump(index, list);
      return true;
    default:
      break;
  }
  if (key.code == KeyCode::kChar && key.ch >= ' ' && key.ch <= 'z') {
    if (static_cast<int>(list.prefix.size()) < kTextWidth) {
      char c = static_cast<char>(key.ch);
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      list.prefix += c;
    }
    jump(index, list);
    return true;
  }
  return false;
}

}  // namespace

std::optional<int> help_index_window(App& app, const Table<HLP>& index) {
  Window w(app.screen, 4, 14, 19, 35, Frame::kDouble, kIndexAttr);
  w.put(2, kTitleCol, "HELP INDEX");
  w.separator(3);
  w.separator(5);
  w.separator(16);
  w.title(17, "Esc-Quit");
  IndexList list;
  for (;;) {
    draw(w, index, list);
    Key key = app.term.read_key(app.screen);
    if (key.is(KeyCode::kEsc)) return std::nullopt;
    if (key.is(KeyCode::kEnter)) {
      int record = index.key_record(kHelpNameKey, list.view.first + list.view.bar);
      if (record != 0) return index.at(record).LINE;
      continue;
    }
    move(index, list, key);
  }
}

}  // namespace kledg
