/*
 * Edits one line of code page 437 text within a fixed run of screen cells. Printable keys pass a
 * filter for the field's kind before they reach the text, while editing keys move the cursor,
 * delete or switch overwriting. Both paths then adjust the scroll offset, which drawing uses to
 * cut out the visible part. Entering the field selects its content until the next key it takes.
 */
#include "screen/field.h"

#include <algorithm>
#include <optional>

#include "screen/colour.h"
#include "screen/cp437.h"

namespace kledg {

// length_ copies the width already raised to at least 1, so width_ must stay declared before it.
Field::Field(int row, int col, int width, FieldKind kind, uint8_t attr)
    : row_(row),
      col_(col),
      width_(std::max(1, width)),
      length_(width_),
      kind_(kind),
      attr_(attr),
      selected_attr_(reverse_attr(attr)) {}

void Field::enter() {
  selected_ = true;
  cursor_ = 0;
  scroll_ = 0;
}

// Text already held is not cut here; set_value cuts to the length in force when it runs.
void Field::set_length(int n) {
  length_ = std::max(width_, n);
}

void Field::follow_cursor() {
  // A field that holds no more than its width never scrolls: a full one keeps its cursor on
  // the last cell.
  if (length_ == width_) return;
  if (cursor_ < scroll_) scroll_ = cursor_;
  // With width 5, 8 characters and the cursor at 8, scroll_ becomes 4: characters 4 to 7 show,
  // then a blank under the cursor.
  if (cursor_ > scroll_ + width_ - 1) scroll_ = cursor_ - width_ + 1;
  // Room left after the text is shown, so the field never scrolls further than it must.
  scroll_ = std::max(0, std::min(scroll_, static_cast<int>(text_.size()) - width_ + 1));
}

std::string Field::value() const {
  size_t end = text_.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text_.substr(0, end + 1);
}

void Field::set_value(std::string_view cp437) {
  text_ = std::string(cp437.substr(0, std::min<size_t>(cp437.size(), length_)));
  cursor_ = 0;
  scroll_ = 0;
}

std::optional<uint8_t> Field::accept(uint8_t ch) const {
  switch (kind_) {
    case FieldKind::kNumber:
      if (ch >= '0' && ch <= '9') return ch;
      return std::nullopt;
    case FieldKind::kUpper:
      return cp437_upper(ch);
    case FieldKind::kText:
      return ch;
  }
  return std::nullopt;
}

Field::Result Field::type(uint8_t ch) {
  std::optional<uint8_t> code = accept(ch);
  if (!code) return Result::kRefused;
  char c = static_cast<char>(*code);
  // Comes before the test for a full field, so full content can still be typed over.
  if (selected_) {
    selected_ = false;
    text_.assign(1, c);
    cursor_ = 1;
  } else if (overwrite_ && cursor_ < static_cast<int>(text_.size())) {
    text_[cursor_++] = c;
  } else if (static_cast<int>(text_.size()) < length_) {
    text_.insert(text_.begin() + cursor_, c);
    ++cursor_;
  } else {
    return Result::kRefused;
  }
  follow_cursor();
  return width_ == 1 ? Result::kCompleted : Result::kEdited;
}

Field::Result Field::handle(Key key) {
  if (key.code == KeyCode::kChar) return type(key.ch);
  int size = static_cast<int>(text_.size());
  switch (key.code) {
    case KeyCode::kBackspace:
      if (cursor_ > 0) text_.erase(--cursor_, 1);
      break;
    case KeyCode::kDel:
      if (cursor_ < size) text_.erase(cursor_, 1);
      break;
    case KeyCode::kLeft:
      if (cursor_ > 0) --cursor_;
      break;
    case KeyCode::kRight:
      if (cursor_ < size) ++cursor_;
      break;
    case KeyCode::kHome:
      cursor_ = 0;
      break;
    case KeyCode::kEnd:
      cursor_ = size;
      break;
    case KeyCode::kIns:
      overwrite_ = !overwrite_;
      break;
    default:
      return Result::kIgnored;
  }
  // Even a key that changes nothing, such as Left at the start, drops the selection.
  selected_ = false;
  follow_cursor();
  return Result::kEdited;
}

void Field::draw(Screen& screen, int origin_row, int origin_col, bool current) const {
  int r = origin_row + row_ - 1;
  int c = origin_col + col_ - 1;
  std::string shown = text_.substr(std::min<size_t>(scroll_, text_.size()));
  shown.resize(width_, ' ');
  screen.put(r, c, shown, current && selected_ ? selected_attr_ : attr_);
  if (current) screen.set_cursor(r, c + std::min(cursor_ - scroll_, width_ - 1));
}

}  // namespace kledg
