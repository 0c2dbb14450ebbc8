#pragma once
// One entry field: text of a width, upper-case text, or a number of n digits.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "screen/keys.h"
#include "screen/screen.h"

namespace kledg {

enum class FieldKind {
  kText,    // any printable character
  kUpper,   // letters are folded to upper case as they are typed
  kNumber,  // digits only
};

// A field at (row, col) (relative to the form's origin) of width cells. When the cursor comes
// into it (enter()) its whole content is selected with the cursor on its first cell: the
// first printable key replaces the content, an editing key drops the selection and edits it.
// Printable keys then insert at the cursor, or overwrite after Ins. A field may hold more
// characters than its width (set_length): the text then scrolls within the width so the
// cursor stays in view.
class Field {
 public:
  // What a key did to the field.
  enum class Result {
    kIgnored,    // not an editing key
    kEdited,     // taken (the content or the cursor may have changed)
    kRefused,    // a printable key the field cannot take (wrong kind, or full): beep
    kCompleted,  // a one-character field took a character, which completes it
  };

  Field(int row, int col, int width, FieldKind kind, uint8_t attr);

  // The cursor comes into the field: select it all, cursor on the first cell.
  void enter();
  // Applies a key: printable characters, Backspace, Del, Left, Right, Home, End, Ins.
  Result handle(Key key);
  // Draws the field at its place; the selection shows in the selected attribute while the
  // field is current. Puts the cursor in it when current.
  void draw(Screen& screen, int origin_row, int origin_col, bool current) const;

  // The content without trailing blanks (code page 437).
  std::string value() const;
  // Replaces the content (cut to the length); the cursor goes to the start.
  void set_value(std::string_view cp437);
  // The field holds up to n characters (at least its width), scrolling within its width.
  void set_length(int n);

  int row() const { return row_; }
  int col() const { return col_; }
  int width() const { return width_; }
  int length() const { return length_; }
  FieldKind kind() const { return kind_; }
  uint8_t attr() const { return attr_; }
  // The attribute of a selected field (by default attr with its colours exchanged).
  uint8_t selected_attr() const { return selected_attr_; }
  void set_selected_attr(uint8_t a) { selected_attr_ = a; }
  // Cursor position in the content, 0 = first cell.
  int cursor() const { return cursor_; }
  bool selected() const { return selected_; }
  bool overwrite() const { return overwrite_; }
  void set_overwrite(bool on) { overwrite_ = on; }

 private:
  Result type(uint8_t ch);
  std::optional<uint8_t> accept(uint8_t ch) const;
  // Scrolls so the cursor is within the width.
  void follow_cursor();

  int row_;
  int col_;
  int width_;
  int length_;  // the most characters the field holds
  FieldKind kind_;
  uint8_t attr_;
  uint8_t selected_attr_;
  std::string text_;  // at most length_ codes
  int cursor_ = 0;    // 0..text_.size()
  int scroll_ = 0;    // the character shown in the first cell
  bool selected_ = false;
  bool overwrite_ = false;
};

}  // namespace kledg
