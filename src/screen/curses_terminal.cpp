#include "screen/curses_terminal.h"

#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "screen/colour.h"
#include "screen/cp437.h"
#include "screen/typed_notice.h"

// After our own headers: curses names (clear, move, ...) must not meet our methods as macros.
#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS
#include <curses.h>

namespace kledg {
namespace {

// How long the byte after an Esc may take to count as Alt with that letter.
constexpr int kAltDelayMs = 25;
constexpr char kTooSmall[] = "Please enlarge the window to 80 x 25";
// A wait for a key looks this often whether the session was hung up, in case the signal did
// not break into it.
constexpr int kHangUpCheckMs = 250;

// The screens are drawn at given rows and columns: a terminal that cannot put its cursor
// anywhere (TERM=dumb, a printing terminal) would garble them.
bool can_address_cursor() {
  char name[] = "cup";
  const char* cup = tigetstr(name);
  return cup != nullptr && cup != reinterpret_cast<const char*>(-1) && *cup != '\0';
}

// Curses colour numbers of the PC colours 0-7 (blue is 1 on the PC, 4 in curses).
constexpr std::array<short, 8> kCursesColour = {COLOR_BLACK,  COLOR_BLUE, COLOR_GREEN,
                                                COLOR_CYAN,   COLOR_RED,  COLOR_MAGENTA,
                                                COLOR_YELLOW, COLOR_WHITE};

// Prefers a UTF-8 character type, which wide-character curses needs to draw the glyphs.
void use_utf8_locale() {
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace

KeyCode curses_key_code(int code) {
  if (code >= KEY_F(1) && code <= KEY_F(10)) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::kF1) + code - KEY_F(1));
  }
  switch (code) {
    case KEY_UP:
      return KeyCode::kUp;
    case KEY_DOWN:
      return KeyCode::kDown;
    case KEY_LEFT:
      return KeyCode::kLeft;
    case KEY_RIGHT:
      return KeyCode::kRight;
    case KEY_PPAGE:
    case KEY_A3:
      return KeyCode::kPgUp;
    case KEY_NPAGE:
    case KEY_C3:
      return KeyCode::kPgDn;
    case KEY_HOME:
    case KEY_A1:
    case KEY_FIND:
      return KeyCode::kHome;
    case KEY_END:
    case KEY_C1:
    case KEY_SELECT:
      return KeyCode::kEnd;
    case KEY_IC:
      return KeyCode::kIns;
    case KEY_DC:
      return KeyCode::kDel;
    case KEY_BTAB:
      return KeyCode::kBackTab;
    case KEY_BACKSPACE:
      return KeyCode::kBackspace;
    case KEY_ENTER:
      return KeyCode::kEnter;
    default:
      return KeyCode::kNone;
  }
}

::screen* CursesTerminal::start(std::string* error) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    *error = "standard input and output must be a terminal";
    return nullptr;
  }
  use_utf8_locale();
  ::screen* term = newterm(nullptr, stdout, stdin);
  if (term == nullptr) {
    *error = "cannot start the terminal (is TERM set?)";
    return nullptr;
  }
  if (!can_address_cursor()) {
    endwin();
    delscreen(term);
    const char* name = std::getenv("TERM");
    *error = std::string("the terminal (TERM=") + (name != nullptr ? name : "") +
             ") cannot move its cursor; run kledg in a full-screen terminal (xterm, the Linux "
             "console, tmux, ...)";
    return nullptr;
  }
  return term;
}

std::unique_ptr<CursesTerminal> CursesTerminal::open(std::string* error) {
  ::screen* term = start(error);
  if (term == nullptr) return nullptr;
  return std::make_unique<CursesTerminal>(Token{}, term);
}

CursesTerminal::CursesTerminal() {
  std::string error;
  term_ = start(&error);
  if (term_ == nullptr) {
    std::fprintf(stderr, "kledg: %s\n", error.c_str());
    std::exit(1);
  }
  set_up();
}

CursesTerminal::CursesTerminal(Token, ::screen* term) : term_(term) {
  set_up();
}

void CursesTerminal::set_up() {
  set_escdelay(kAltDelayMs);
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  // The Linux console's description binds Ctrl-Z to a "suspend" key and knows Esc [ Z only
  // as an unnamed extra key: keep Ctrl-Z a control byte and make Esc [ Z BackTab everywhere.
  keyok(KEY_SUSPEND, FALSE);
  define_key("\033[Z", KEY_BTAB);
  if (has_colors()) {
    start_color();
    colour_ = true;
    colours_16_ = COLORS >= 16;
  }
}

CursesTerminal::~CursesTerminal() {
  endwin();
  delscreen(term_);
}

namespace {

// The terminal's size as the kernel has it now: curses learns of a resize only when it next
// reads a key, and a key typed at once after a resize may come first.
bool tty_size(int* rows, int* cols) {
  struct winsize ws {};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) != 0 || ws.ws_row == 0 || ws.ws_col == 0) {
    return false;
  }
  *rows = ws.ws_row;
  *cols = ws.ws_col;
  return true;
}

}  // namespace

int CursesTerminal::rows() const {
  int rows = 0;
  int cols = 0;
  return tty_size(&rows, &cols) ? rows : getmaxy(stdscr);
}

int CursesTerminal::cols() const {
  int rows = 0;
  int cols = 0;
  return tty_size(&rows, &cols) ? cols : getmaxx(stdscr);
}

bool CursesTerminal::large_enough() const {
  return getmaxy(stdscr) >= Screen::kRows && getmaxx(stdscr) >= Screen::kCols;
}

int CursesTerminal::colour_attrs(uint8_t attr, short* pair) {
  int fg = attr_fg(attr);
  int bg = attr_bg(attr);
  int attrs = A_NORMAL;
  *pair = 0;
  if (!colour_) {
    if (bg != 0) attrs |= A_REVERSE;
    if (fg >= 8) attrs |= A_BOLD;
    return attrs;
  }
  short fg_colour = kCursesColour[fg & 7];
  if (fg >= 8) {
    if (colours_16_) {
      fg_colour = static_cast<short>(fg_colour + 8);
    } else {
      attrs |= A_BOLD;
    }
  }
  int index = colours_16_ ? attr : (bg * 16 + (fg & 7));
  if (pairs_[index] == 0) {
    // Pairs are made as attributes are first used, so terminals with few pairs still cope.
    if (next_pair_ >= COLOR_PAIRS) return attrs;
    init_pair(next_pair_, fg_colour, kCursesColour[bg]);
    pairs_[index] = next_pair_++;
  }
  *pair = pairs_[index];
  return attrs;
}

void CursesTerminal::draw() {
  if (!large_enough()) {
    werase(stdscr);
    curs_set(0);
    mvwaddnstr(stdscr, 0, 0, kTooSmall, getmaxx(stdscr));
    wrefresh(stdscr);
    return;
  }
  // A screen of another size than the last (the viewer opening or closing on a large
  // terminal) leaves nothing of the other behind.
  if (last_.rows() != drawn_rows_ || last_.cols() != drawn_cols_) werase(stdscr);
  drawn_rows_ = last_.rows();
  drawn_cols_ = last_.cols();
  for (int r = 1; r <= std::min(last_.rows(), getmaxy(stdscr)); ++r) {
    for (int c = 1; c <= std::min(last_.cols(), getmaxx(stdscr)); ++c) {
      Cell cell = last_.at(r, c);
      wchar_t glyph[2] = {static_cast<wchar_t>(cp437_to_unicode(cell.ch)), 0};
      short pair = 0;
      int attrs = colour_attrs(cell.attr, &pair);
      cchar_t cc;
      setcchar(&cc, glyph, attrs, pair, nullptr);
      // The bottom-right cell reports an error (the cursor cannot move past it) but is drawn.
      mvwadd_wch(stdscr, r - 1, c - 1, &cc);
    }
  }
  if (last_.cursor_visible()) {
    curs_set(1);
    wmove(stdscr, last_.cursor_row() - 1, last_.cursor_col() - 1);
  } else {
    curs_set(0);
  }
  wrefresh(stdscr);
}

void CursesTerminal::show(const Screen& screen) {
  last_ = screen;
  // A closed terminal takes nothing more.
  if (!hung_up()) draw();
}

void CursesTerminal::beep() {
  ::beep();
}

void CursesTerminal::take(int c) {
  if (c == KEY_RESIZE) {
    draw();
    return;
  }
  // Keys typed while the window is too small to show the screen are not acted on.
  if (!large_enough()) return;
  bool ok = c >= 0 && c < 256 ? decoder_.feed(InputEvent::of_byte(static_cast<uint8_t>(c)))
                              : decoder_.feed(InputEvent::of_key(curses_key_code(c)));
  if (!ok) beep();
}

bool CursesTerminal::read_input(int first_wait_ms) {
  wtimeout(stdscr, first_wait_ms);
  int c = wgetch(stdscr);
  if (c == ERR) return false;
  take(c);
  while (decoder_.waiting()) {
    wtimeout(stdscr, kAltDelayMs);
    c = wgetch(stdscr);
    if (c == ERR) {
      if (!decoder_.timeout()) beep();
      break;
    }
    take(c);
  }
  return true;
}

Key CursesTerminal::read_key(Screen& screen) {
  run_before_wait();
  if (hung_up()) return key_after_hang_up();
  if (notice_.empty()) {
    show(screen);
  } else {
    Screen noticed = screen;
    show_typed_notice(&noticed, notice_);
    notice_.clear();
    show(noticed);
  }
  for (;;) {
    if (std::optional<Key> key = decoder_.next()) return noted(*key);
    if (hung_up()) return key_after_hang_up();
    read_input(kHangUpCheckMs);
  }
}

std::optional<Key> CursesTerminal::poll_key() {
  if (hung_up()) return std::nullopt;
  std::optional<Key> key = decoder_.next();
  if (!key) {
    read_input(0);
    key = decoder_.next();
  }
  if (key) noted(*key);
  return key;
}

Key CursesTerminal::noted(Key key) {
  if (std::string notice = typed_notice(key); !notice.empty()) notice_ = notice;
  return key;
}

}  // namespace kledg
