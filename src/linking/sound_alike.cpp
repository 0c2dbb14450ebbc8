/*
 * Finds the individuals whose surname shares a Soundex code with the wanted one and lets the user
 * pick one from a modal window. The matches are gathered in a single pass over the name index
 * before the window opens, and that list stays fixed until the window closes. The key loop then
 * holds two positions in it, the bar and the first visible row, and repaints the rows before each
 * key is read. Enter fills the caller's row; leaving by Esc or F2 does not touch it.
 */
#include "linking/sound_alike.h"

#include <algorithm>
#include <cstdio>

#include "core/soundex.h"
#include "screen/window.h"
#include "store/text.h"
#include "ui/dialog_colours.h"
#include "ui/helper.h"

namespace kledg {

namespace {

constexpr uint8_t kBarAttr = attr(kBlack, kLightGrey);
constexpr int kHelpTopic = 34;  // the name search's section
constexpr int kFirstRow = 8;

// Cuts as well as pads: a name longer than the width loses its end, so it cannot run into the next
// column.
std::string padded(std::string text, int width) {
  text.resize(static_cast<size_t>(width), ' ');
  return text;
}

std::string number(int value, int width) {
  char text[16];
  std::snprintf(text, sizeof text, "%*d", width, value);
  return text;
}

std::string surname_typed(const std::string& typed) {
  // Without a comma find gives npos and substr takes the whole text. Text that starts with a comma
  // gives an empty surname, which makes SOUNDALIKE fall back to the current one.
  std::string s = typed.substr(0, typed.find(','));
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

void draw(Window& w, const Table<IND>& ind, const std::vector<int>& rins, int top, int bar,
          const std::string& surname) {
  w.put(2, 4, padded("", 52));
  w.title(2, "SOUNDS LIKE " + surname + " (" + soundex(surname) + ")", kDialogTitleAttr);
  for (int r = 0; r < kNameRows; ++r) {
    const int row = kFirstRow + r;
    const int i = top + r;
    // Blanked first, so that scrolling leaves nothing of a longer name and rows past the end of
    // the list come out empty.
    w.put(row, 4, std::string(52, ' '));
    if (i >= static_cast<int>(rins.size())) continue;
    // The ordinal is passed as 0 because no column here shows it; SOUNDALIKE looks up the real one
    // when Enter is pressed.
    NameRow n = name_row(ind.at(rins[i]), rins[i], 0);
    w.put(row, 4, number(n.rin, 5));
    w.put(row, 10, padded(n.name, 32), i == bar ? kBarAttr : w.attr());
    w.put(row, 43, n.year);
    w.put(row, 49, n.sex);
    w.put(row, 51, number(n.marriages, 2));
    w.put(row, 55, n.has_parents ? "*" : " ");
  }
  if (rins.empty()) w.put(kFirstRow, 10, "No surname sounds like it.");
}

}  // namespace

std::vector<int> sound_alike_rins(const Table<IND>& ind, const std::string& surname) {
  std::vector<int> out;
  const std::string code = soundex(surname);
  // Without this an empty code would match the individuals whose own surname has no code.
  if (code.empty()) return out;
  for (int o = 1; o <= ind.key_size(NAME_KEY); ++o) {
    int rin = ind.key_record(NAME_KEY, o);
    IND p = ind.at(rin);
    if (!is_deleted(p) && soundex(surname_of(p.NAME)) == code) out.push_back(rin);
  }
  return out;
}

bool SOUNDALIKE(App& app, const std::string& typed, const std::string& current, NameRow* chosen) {
  const Table<IND>& ind = app.data->ind;
  std::string surname = surname_typed(typed);
  if (surname.empty()) surname = current;
  std::vector<int> rins = sound_alike_rins(ind, surname);
  Window w(app.screen, 3, 15, 21, 57, Frame::kDouble, kDialogAttr);
  w.put(5, 10, "[Surname, Given]                 Brth    No");
  w.put(6, 43, "Year Sx MR Pr");
  w.put(19, 4, "F1-Help  F2-Alphabetical  Enter-Select   Esc-Abort");
  const int n = static_cast<int>(rins.size());
  int top = 0, bar = 0;
  for (;;) {
    draw(w, ind, rins, top, bar, surname);
    app.screen.hide_cursor();
    Key k = app.term.read_key(app.screen);
    if (k.is(KeyCode::kEsc) || k.is_fn(2)) return false;
    if (k.is_fn(1)) HELPER(app, kHelpTopic);
    if (k.is(KeyCode::kEnter) && n > 0) {
      *chosen = name_row(ind.at(rins[bar]), rins[bar], ind.key_ordinal(NAME_KEY, rins[bar]));
      return true;
    }
    // With no rows the moves below would set bar to n - 1, which is -1.
    if (n == 0) continue;
    if (k.is(KeyCode::kDown)) bar = std::min(n - 1, bar + 1);
    if (k.is(KeyCode::kUp)) bar = std::max(0, bar - 1);
    if (k.is(KeyCode::kPgDn)) bar = std::min(n - 1, bar + kNameRows);
    if (k.is(KeyCode::kPgUp)) bar = std::max(0, bar - kNameRows);
    if (k.is(KeyCode::kHome)) bar = 0;
    if (k.is(KeyCode::kEnd)) bar = n - 1;
    // Scrolls just far enough to keep the bar in view. In a long list PgDn from bar 0 gives bar
    // kNameRows and top 1, which puts the bar on the last visible row.
    if (bar < top) top = bar;
    if (bar >= top + kNameRows) top = bar - kNameRows + 1;
  }
}

}  // namespace kledg
