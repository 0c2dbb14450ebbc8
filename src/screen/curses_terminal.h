#pragma once
// The real terminal, through ncursesw: raw keys with a short escape delay, the 16 colours and
// the box-drawing characters. Below 80 x 25 it says so and waits for a larger window.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "screen/key_decoder.h"
#include "screen/keys.h"
#include "screen/screen.h"
#include "screen/terminal.h"

struct screen;  // curses' SCREEN, kept out of this header

namespace kledg {

// The key a curses key code (KEY_UP, KEY_F(5), ...) stands for; kNone for codes without one.
KeyCode curses_key_code(int code);

class CursesTerminal : public Terminal {
  struct Token {};  // only open() makes terminals

 public:
  // Starts curses on the process's terminal; nullptr and *error when there is none.
  static std::unique_ptr<CursesTerminal> open(std::string* error);
  // Starts curses; when there is no terminal it prints why and exits with status 1, as
  // curses' own start-up does.
  CursesTerminal();
  // Takes over a started curses terminal (through open()).
  CursesTerminal(Token, ::screen* term);
  // Gives the terminal back as it was.
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  Key read_key(Screen& screen) override;
  std::optional<Key> poll_key() override;
  void show(const Screen& screen) override;
  void beep() override;
  int rows() const override;
  int cols() const override;

 private:
  static ::screen* start(std::string* error);
  void set_up();
  bool large_enough() const;
  void draw();
  bool read_input(int first_wait_ms);
  void take(int c);
  int colour_attrs(uint8_t attr, short* pair);
  // Notes what to say about a key at the next wait (a letter typed as its stand-in).
  Key noted(Key key);

  ::screen* term_ = nullptr;
  Screen last_;         // what to draw again after a resize
  int drawn_rows_ = 0;  // the size of the screen drawn last
  int drawn_cols_ = 0;
  KeyDecoder decoder_;
  std::string notice_;  // shown on the bottom row at the next wait, then gone
  bool colour_ = false;
  bool colours_16_ = false;
  std::array<short, 256> pairs_{};  // attribute (bright bit dropped on 8 colours) -> pair
  short next_pair_ = 1;
};

}  // namespace kledg
