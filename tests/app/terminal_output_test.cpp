// Hostile text on the real terminal: the kledg binary runs on a pseudo-terminal as
// xterm-256color over a data set whose names, places and notes hold every byte 0-255, and
// every byte it writes is checked. Apart from the escape sequences curses builds itself, the
// stream may hold no control character, so no byte of data can ring, move, retitle or reset
// the user's terminal; each data byte arrives as its code page 437 glyph.

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "screen/cp437.h"
#include "store/numbering.h"
#include "support/fixture.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using Clock = std::chrono::steady_clock;

// `length` bytes counting up from `first`, wrapping after 255.
std::string byte_run(int first, int length) {
  std::string s;
  for (int b = first; b < first + length; ++b) s += static_cast<char>(b & 0xFF);
  return s;
}

std::string without(std::string s, char c) {
  std::erase(s, c);
  return s;
}

// Key 1 with spouse 2, father 3, mother 4 and children 5-8 fills the home screen; the eight
// names hold the bytes 0-255 in order, as do the eight places of individuals 1 and 2 and the
// first four notes lines of individual 1.
void make_hostile_data_set(const std::string& dir) {
  testing::DiskDataSet d(dir);
  testing::FamilyBuilder& b = d.build();
  std::vector<int> rins;
  const char* sexes = "MFMFMFMF";
  for (int i = 0; i < 8; ++i) rins.push_back(b.person("X", "Y", std::string(1, sexes[i])));
  b.marry(rins[0], rins[1], {rins[4], rins[5], rins[6], rins[7]});
  b.marry(rins[2], rins[3], {rins[0]});
  DataSet& data = d.data();
  for (int i = 0; i < 8; ++i) {
    IND ind = data.ind.at(rins[i]);
    ind.NAME = byte_run(32 * i, 32);
    data.ind.put(rins[i], ind);
  }
  for (int person = 0; person < 2; ++person) {
    IND ind = data.ind.at(rins[person]);
    int16_t* places[] = {&ind.BIRTHPLACE, &ind.CHRPLACE, &ind.DEATHPLACE, &ind.BURPLACE};
    for (int k = 0; k < 4; ++k) {
      *places[k] = static_cast<int16_t>(new_place(data.pla, byte_run(32 * (4 * person + k), 32)));
    }
    data.ind.put(rins[person], ind);
  }
  int line = create_notes_chain(data.his, data.ind, rins[0]);
  for (int k = 0; k < 4; ++k) {
    HIS his = data.his.at(line);
    his.NOTE = byte_run(70 * k, 70);
    data.his.put(line, his);
    line = his.NEXTPTR;
  }
  d.save();
}

// The kledg binary on a pseudo-terminal of 80 x 25.
class PtyProgram {
 public:
  explicit PtyProgram(const std::string& dir) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      setenv("TERM", "xterm-256color", 1);
      setenv("LANG", "C.UTF-8", 1);
      unsetenv("LC_ALL");
      execl(KLEDG_BINARY, "kledg", "-C", dir.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~PtyProgram() {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
  }
  bool started() const { return pid_ > 0; }

  // Sends keys, then collects what the program writes until it has been quiet for a while.
  std::string send(const std::string& keys) {
    if (!keys.empty() && write(master_, keys.data(), keys.size()) < 0) return "";
    return settle();
  }

  // Reads until `quiet_ms` pass without output (at most 20 s: sanitizers start slowly).
  std::string settle(int quiet_ms = 400) {
    std::string out;
    Clock::time_point give_up = Clock::now() + std::chrono::seconds(20);
    while (Clock::now() < give_up) {
      pollfd p{master_, POLLIN, 0};
      int ready = poll(&p, 1, out.empty() ? 1000 : quiet_ms);
      if (ready == 0 && !out.empty()) break;
      if (ready < 0) break;
      if (ready == 0) continue;
      char buf[4096];
      ssize_t n = read(master_, buf, sizeof buf);
      if (n <= 0) break;  // the program closed the terminal
      out.append(buf, static_cast<size_t>(n));
    }
    all_ += out;
    return out;
  }

  // Waits for the program to end; its exit status, or -1.
  int wait_exit() {
    Clock::time_point give_up = Clock::now() + std::chrono::seconds(20);
    while (Clock::now() < give_up) {
      settle(100);
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
    }
    return -1;
  }
  const std::string& everything() const { return all_; }

 private:
  int master_ = -1;
  pid_t pid_ = -1;
  bool exited_ = false;
  std::string all_;
};

struct Scan {
  std::vector<std::string> faults;  // each control character outside curses' own sequences
  std::u32string text;              // the printed characters, sequences left out
};

std::string hex(uint8_t b) {
  const char* digits = "0123456789ABCDEF";
  return std::string("0x") + digits[b >> 4] + digits[b & 15];
}

// The end of the escape sequence at out[at] (an Esc), or npos when it is not one curses
// writes for xterm: CSI, a character-set choice, or a one-letter command of its own. An OSC
// (which could retitle the window) is not among them.
size_t sequence_end(const std::string& out, size_t at) {
  if (at + 1 >= out.size()) return std::string::npos;
  char c = out[at + 1];
  if (c == '[') {
    size_t i = at + 2;
    while (i < out.size() && out[i] >= 0x20 && out[i] <= 0x3F) ++i;  // parameters, intermediates
    if (i < out.size() && out[i] >= 0x40 && out[i] <= 0x7E) return i + 1;
    return std::string::npos;
  }
  if ((c == '(' || c == ')') && at + 2 < out.size()) return at + 3;
  if (std::string("=>78M").find(c) != std::string::npos) return at + 2;
  return std::string::npos;
}

Scan scan(const std::string& out) {
  Scan s;
  size_t i = 0;
  while (i < out.size()) {
    uint8_t b = static_cast<uint8_t>(out[i]);
    if (b == 0x1B) {
      size_t end = sequence_end(out, i);
      if (end == std::string::npos) {
        s.faults.push_back("Esc not starting a curses sequence at byte " + std::to_string(i) +
                           ": " + hex(static_cast<uint8_t>(i + 1 < out.size() ? out[i + 1] : 0)));
        ++i;
      } else {
        i = end;
      }
    } else if (b == '\r' || b == '\n' || b == '\b') {
      ++i;  // cursor movement chosen by curses
    } else if (b < 0x20 || b == 0x7F) {
      s.faults.push_back("control byte " + hex(b) + " at byte " + std::to_string(i));
      ++i;
    } else {
      std::optional<char32_t> c = next_utf8(out, &i);
      if (!c) {
        s.faults.push_back("byte " + hex(b) + " outside UTF-8 at byte " + std::to_string(i));
        ++i;
      } else if (*c >= 0x80 && *c <= 0x9F) {
        s.faults.push_back("C1 control character at byte " + std::to_string(i));
      } else {
        s.text += *c;
      }
    }
  }
  return s;
}

// The bytes whose glyph the text never shows (blanks aside).
std::vector<int> missing_glyphs(const std::u32string& text, const std::string& bytes) {
  std::set<char32_t> shown(text.begin(), text.end());
  std::vector<int> missing;
  for (char ch : bytes) {
    uint8_t b = static_cast<uint8_t>(ch);
    char32_t g = cp437_to_unicode(b);
    if (g == U' ' || g == 0xA0) continue;  // blanks: curses may move over them instead
    if (!shown.count(g)) missing.push_back(b);
  }
  return missing;
}

TEST(TerminalOutputTest, EveryByteOfDataReachesTheTerminalAsAGlyphAndNeverAsAControl) {
  testing::TempDir dir;
  make_hostile_data_set(dir.path());
  PtyProgram program(dir.path());
  ASSERT_TRUE(program.started());

  struct Step {
    const char* what;
    std::string keys;
    std::string shown;  // the data bytes this screen must show
  } steps[] = {
      // "^" parts the surname from the given names and is shown as the gap between them.
      {"home screen: eight names", "", without(byte_run(0, 256), '^')},
      {"individual editor of the key: four places", "\r", byte_run(0, 128)},
      {"back home", "\x1b", ""},
      {"individual editor of the spouse: four places", "\x1bOB\r", byte_run(128, 128)},
      {"back home again", "\x1b", ""},
      {"notes of the key", "\x1bOA\x0e", byte_run(0, 256)},
      {"leaving the notes", "\x1b", ""},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    Scan s = scan(program.send(step.keys));
    EXPECT_EQ(s.faults, std::vector<std::string>());
    EXPECT_EQ(missing_glyphs(s.text, step.shown), std::vector<int>());
  }
  program.send("\x18");
  program.send("y");
  EXPECT_EQ(program.wait_exit(), 0);
  Scan all = scan(program.everything());
  EXPECT_EQ(all.faults, std::vector<std::string>()) << "in the whole stream";
  EXPECT_NE(all.text.find(U"KINDRED LEDGER"), std::u32string::npos);
}

// The scanner itself must see a control byte from data wherever it hides.
TEST(TerminalOutputTest, ScannerFindsControlsBetweenCursesSequences) {
  struct Case {
    const char* what;
    std::string stream;
    size_t faults;
  } cases[] = {
      {"curses sequences and glyphs only", "\x1b[?1049h\x1b[1;1H\x1b(B\x1b[0;1m\xe2\x98\xba\r\n",
       0},
      {"bell", "\x1b[1;1HAB\aC", 1},
      {"raw Esc followed by data",
       "\x1b[1;1H\x1b"
       "c",
       1},
      {"raw CSI byte",
       "A\x9b"
       "2J",
       1},
      {"C1 as UTF-8",
       "A\xc2\x9b"
       "2J",
       1},
      {"NUL and DEL", std::string("A\0B\x7f", 4), 2},
      {"title change", "\x1b]0;t\a", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(scan(c.stream).faults.size(), c.faults);
  }
}

}  // namespace
}  // namespace kledg
