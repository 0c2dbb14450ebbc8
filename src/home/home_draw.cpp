/*
 * Paints the home screen into app.screen: a fixed frame, a header with the user and directory, and
 * fourteen family lines on rows 10 to 23. The frame clears the whole screen, so the header and the
 * family have to be drawn after it. For each line draw_family asks line_kind whether to show a
 * member, an "Add" prompt or blanks, and line_position turns the line into an index of app.family.
 * Both depend on the child page kept in HomeState.
 */
#include <cstdio>

#include "home/home_screen.h"
#include "screen/window.h"

namespace kledg {

namespace {

constexpr uint8_t kBody = attr(kLightGrey, kBlue);
constexpr uint8_t kHeaderBox = attr(kYellow, kBlack);
constexpr uint8_t kTitleText = attr(kWhite, kBlack);
constexpr uint8_t kUserText = attr(kLightGrey, kBlack);
constexpr uint8_t kProgramName = attr(kLightCyan, kBlack);
constexpr uint8_t kVersion = attr(kCyan, kBlack);
constexpr uint8_t kCommandBar = attr(kBlack, kLightGrey);
constexpr uint8_t kKeyIndiv = attr(kYellow, kBlue);
constexpr uint8_t kKeyLine = attr(kCyan, kBlack);
constexpr uint8_t kKeyLineLabel = attr(kYellow, kBlack);
constexpr uint8_t kKeyLetter = attr(kLightMagenta, kBlack);
constexpr uint8_t kBar = attr(kBlack, kLightGrey);

constexpr int kFirstRow = 10;  // screen row of line 1

std::string pad(std::string s, size_t width) {
  // Cuts as well as fills: the result has exactly width characters, so putting it wipes what stood
  // there.
  s.resize(width, ' ');
  return s;
}

void show_line(App& app, int line, const FamilyMember& m) {
  int row = kFirstRow + line - 1;
  app.screen.put(row, 13, m.sex.view(), kBody);
  app.screen.put(row, 15, m.name.view(), kBody);
  char rin[16];
  std::snprintf(rin, sizeof rin, "%5d", m.rin);
  app.screen.put(row, 48, rin, kBody);
  app.screen.put(row, 55, m.birth.view(), kBody);
  app.screen.put(row, 68, m.death.view(), kBody);
}

void show_add(App& app, int line, const char* text) {
  // Drawing a blank member first clears what the line held before. show_line prints a number even
  // for that member, so the RIN column is then overwritten with spaces.
  FamilyMember blank;
  show_line(app, line, blank);
  int row = kFirstRow + line - 1;
  app.screen.put(row, 48, "     ", kBody);
  app.screen.put(row, 15, pad(text, 32), kBody);
}

void blank_line(App& app, int line) {
  int row = kFirstRow + line - 1;
  app.screen.put(row, 13, " ", kBody);
  app.screen.put(row, 15, pad("", 32), kBody);
  app.screen.put(row, 48, pad("", 5), kBody);
  app.screen.put(row, 55, pad("", 11), kBody);
  app.screen.put(row, 68, pad("", 11), kBody);
}

const char* add_text(int k) {
  if (k == 1) return "--Add Individual--";
  if (k == 2) return "----Add Spouse----";
  if (k == 3) return "----Add Father----";
  if (k == 4) return "----Add Mother----";
  return "----Add Child-----";
}

}  // namespace

int line_position(const HomeState& state, int line) {
  return line <= 4 ? line : line - 1 + state.page_start;
}

LineKind line_kind(const App& app, const HomeState& state, int line) {
  const auto& f = app.family;
  // Without a key individual the only thing on offer is adding one, so the other thirteen lines
  // stay blank.
  if (f[kKeyPos].rin == 0) return line == 1 ? LineKind::kAdd : LineKind::kBlank;
  int p = line_position(state, line);
  if (f[p].rin != 0) return LineKind::kPerson;
  // A key individual of sex "?" gets no spouse prompt, and edit_at_bar then does nothing on that
  // line.
  if (line == 2) return f[kKeyPos].sex == "?" ? LineKind::kBlank : LineKind::kAdd;
  if (line <= 4) return LineKind::kAdd;
  // Only the first empty child line offers an "Add"; the lines below it stay blank.
  if (f[p - 1].rin == 0 && p > kFirstChildPos) return LineKind::kBlank;
  // A new child is offered only when there is a spouse; children already present were accepted by
  // the rin test above.
  if (f[kSpousePos].rin == 0) return LineKind::kBlank;
  if (p == kFirstChildPos + 10 && f[kFirstChildPos + 9].rin == 0) return LineKind::kBlank;
  return LineKind::kAdd;
}

void draw_home_frame(App& app) {
  Screen& s = app.screen;
  s.clear(kBody);
  s.fill(1, 1, 5, 80, ' ', kHeaderBox);
  draw_box(s, 1, 1, 5, 80, Frame::kSingle, kHeaderBox);
  s.put(2, 64, "KINDRED LEDGER", kProgramName);
  s.put(3, 68, "Version 4.0", kVersion);
  s.put(4, 3, "Dir:", kHeaderBox);
  s.fill(6, 1, 1, 80, ' ', kCommandBar);
  s.put(6, kCommandBarColumn, kCommandBarText, kCommandBar);
  draw_box(s, 7, 1, 3, 80, Frame::kSingle, kBody);
  s.put(8, 12, "Sex   Name (PgDn-MoreChildren)       RIN     Birth        Death", kBody);
  s.put(10, 2, "Key Indiv", kKeyIndiv);
  s.put(10, 11, ":", kBody);
  s.put(11, 5, "Spouse:", kBody);
  s.put(12, 5, "Father:", kBody);
  s.put(13, 5, "Mother:", kBody);
  for (int row = 14; row <= 23; ++row) {
    s.put(row, 3, "Child", kBody);
    s.put(row, 11, ":", kBody);
  }
  draw_hline(s, 24, 1, 80, Frame::kSingle, kBody);
  draw_home_key_line(app);
}

void draw_home_key_line(App& app) {
  Screen& s = app.screen;
  s.fill(25, 1, 1, 80, ' ', kKeyLine);
  s.put(25, 1, "Change", kKeyLine);
  s.put(25, 8, "Key Ind", kKeyLineLabel);
  s.put(25, 15, ":", kKeyLine);
  const struct {
    int col;
    const char* word;
  } words[] = {{17, "Spouse"},    {25, "Father"}, {33, "Mother"},     {41, "Child"},
               {48, "OtherMarr"}, {59, "RIN"},    {64, "NameSearch"}, {76, "Tree"}};
  for (const auto& w : words) {
    s.put(25, w.col, w.word, kKeyLine);
    s.put_char(25, w.col, static_cast<uint8_t>(w.word[0]), kKeyLetter);
  }
}

void draw_home_header(App& app) {
  Screen& s = app.screen;
  USR usr;
  if (!app.data->usr.get(1, &usr)) usr = USR();
  s.put(2, 3, usr.RTITLE.view(), kTitleText);
  s.put(3, 3, pad(usr.UNAME.str(), 35), kUserText);
  s.put(4, 7, app.config.dr.F1.view(), kUserText);
  if (app.data->read_only()) s.put(4, 40, "READ-ONLY: changes cannot be saved", kUserText);
}

void draw_family(App& app, const HomeState& state) {
  for (int k = 1; k <= 14; ++k) {
    switch (line_kind(app, state, k)) {
      case LineKind::kPerson:
        show_line(app, k, app.family[line_position(state, k)]);
        break;
      case LineKind::kAdd:
        show_add(app, k, add_text(k));
        break;
      case LineKind::kBlank:
        blank_line(app, k);
        break;
    }
  }
  // The numbers follow the page: with page_start 11, row 14 shows 11 and row 23 shows 20.
  for (int row = 14; row <= 23; ++row) {
    char num[16];
    std::snprintf(num, sizeof num, "%2d", state.page_start + row - 14);
    app.screen.put(row, 9, num, kBody);
  }
  app.screen.set_attr(kFirstRow + state.line - 1, 15, 32, kBar);
  app.screen.hide_cursor();
}

}  // namespace kledg
