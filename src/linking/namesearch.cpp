#include "linking/namesearch.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "linking/name_list.h"
#include "linking/sound_alike.h"
#include "screen/keys.h"
#include "screen/window.h"
#include "store/cp437_letters.h"
#include "store/text.h"
#include "ui/dialog_colours.h"
#include "ui/helper.h"
#include "ui/list_view.h"

namespace kledg {

namespace {

constexpr uint8_t kBarAttr = attr(kBlack, kLightGrey);
constexpr uint8_t kMessageAttr = attr(kWhite, kRed);
constexpr int kHelpTopic = 34;
constexpr int kFirstRow = 8;     // window row of list row 1
constexpr int kTypedWidth = 32;  // the typed text and the name column
constexpr int kLineWidth = 50;   // the title and the message line

// The list as the user sees it: what was typed, the page shown and the bar on it.
struct Search {
  App& app;
  Window& window;
  int purpose = kSearchPlain;
  std::string typed;
  // What was typed, letters the list refused included: the sound-alike list searches it.
  std::string sounds;
  NamePage page;
  ListView view{kNameRows, 1, 0};  // its bar; the page follows the name key (NamePage)
};

std::string centred(const std::string& text, int width) {
  std::string shown = text.substr(0, width);
  std::string line(width, ' ');
  line.replace((width - shown.size()) / 2, shown.size(), shown);
  return line;
}

std::string padded(std::string text, int width) {
  text.resize(width, ' ');
  return text;
}

std::string number(int value, int width) {
  char text[16];
  std::snprintf(text, sizeof text, "%*d", width, value);
  return text;
}

const char* purpose_title(int purpose) {
  switch (purpose) {
    case kSearchMarriageForLinkage:
      return "Select Marriage for Linkage Editor";
    case kSearchFather:
      return "Select Father for Linking to MRIN";
    case kSearchMother:
      return "Select Mother for Linking to MRIN";
    case kSearchChild:
      return "Select Child for Linking to MRIN";
    case kSearchAddress:
      return "Select Individual for Address List";
    default:
      return "";
  }
}

void draw_frame(Window& w) {
  w.put(2, 24, "NAME SEARCH", kDialogTitleAttr);
  w.put(5, 10, "[Surname, Given]                 Brth    No");
  w.put(6, 5, "Name:");
  w.put(6, 43, "Year Sx MR Pr");
  w.put(19, 4, "F1-Help                                    Esc-Abort");
}

// A message on the one centred line of the list's own box; waits for any key.
void search_message(App& app, const std::string& text) {
  Position at = Window::centred(4, 55);
  Window box(app.screen, at.row, at.col, 4, 55, Frame::kSingle, kMessageAttr);
  box.put(2, 4, centred(text, kLineWidth));
  app.screen.hide_cursor();
  app.term.read_key(app.screen);
}

void show_typed(Search& s) {
  s.window.put(6, 10, padded(s.typed, kTypedWidth), kDialogFieldAttr);
  int at = std::min(static_cast<int>(s.typed.size()), kTypedWidth - 1);
  s.window.set_cursor(6, 10 + at);
}

void show_row(Search& s, int r) {
  Window& w = s.window;
  int row = kFirstRow + r;
  w.put(row, 4, std::string(52, ' '));
  if (r < s.page.size) {
    const NameRow& n = s.page.rows[r];
    w.put(row, 4, number(n.rin, 5));
    w.put(row, 43, n.year);
    w.put(row, 49, n.sex);
    w.put(row, 51, number(n.marriages, 2));
    w.put(row, 55, n.has_parents ? "*" : " ");
  }
  const std::string name = r < s.page.size ? s.page.rows[r].name : std::string();
  w.put(row, 10, padded(name, kTypedWidth), r == s.view.bar ? kBarAttr : w.attr());
}

void show_page(Search& s, const NamePage& page) {
  s.page = page;
  s.view.bar = 0;
}

// The characters that search: blank to "z", and the accented letters (É searches as E).
bool is_search_char(Key key) {
  if (key.code != KeyCode::kChar) return false;
  return (key.ch >= ' ' && key.ch <= 'z') || cp437_base_letter(key.ch) != 0;
}

void type_char(Search& s, char ch) {
  const Table<IND>& ind = s.app.data->ind;
  if (static_cast<int>(s.typed.size()) >= kTypedWidth) {
    s.app.term.beep();
    return;
  }
  s.typed.push_back(ch);
  int at = listed_at(ind, s.typed);
  if (at > ind.key_size(NAME_KEY)) {
    // Nothing lies at or after the text: the character is refused.
    s.typed.pop_back();
    if (s.sounds.size() < static_cast<size_t>(kTypedWidth)) s.sounds.push_back(ch);
    show_page(s, first_name_page(ind));
    return;
  }
  s.sounds = s.typed;
  show_page(s, fill_name_page(ind, at));
}

void backspace(Search& s) {
  if (s.typed.empty()) return;
  const Table<IND>& ind = s.app.data->ind;
  s.typed.pop_back();
  s.sounds = s.typed;
  show_page(s,
            s.typed.empty() ? first_name_page(ind) : fill_name_page(ind, listed_at(ind, s.typed)));
}

void page_down(Search& s) {
  const Table<IND>& ind = s.app.data->ind;
  int at = page_down_ordinal(ind, s.page);
  if (at == 0) return;
  s.typed.clear();
  s.sounds.clear();
  show_page(s, fill_name_page(ind, at));
}

void page_up(Search& s) {
  const Table<IND>& ind = s.app.data->ind;
  s.typed.clear();
  s.sounds.clear();
  show_page(s, fill_name_page(ind, page_up_ordinal(ind, s.page)));
}

// The message that refuses a row for the purpose; "" when the row may be chosen.
std::string refusal(int purpose, const NameRow& row) {
  switch (purpose) {
    case kSearchMarriageForLinkage:
      return row.marriages == 0 ? "Error - Selected individual must be married." : "";
    case kSearchFather:
      return row.sex != "M" ? "Error - Selected individual must be MALE." : "";
    case kSearchMother:
      return row.sex != "F" ? "Error - Selected individual must be FEMALE." : "";
    case kSearchChild:
      return row.has_parents ? "Error - Selected individual must have NO parents." : "";
    default:
      return "";
  }
}

// The RIN of the row under the bar when it passes the purpose's check (0 for an empty row).
std::optional<int> choose(Search& s) {
  const NameRow& row = s.page.rows[s.view.bar];
  std::string why = refusal(s.purpose, row);
  if (!why.empty()) {
    search_message(s.app, why);
    return std::nullopt;
  }
  return row.rin;
}

// Acts on one key; a result when the list closes.
std::optional<int> handle_key(Search& s, Key key) {
  switch (key.code) {
    case KeyCode::kEsc:
      return 0;
    case KeyCode::kEnter:
      return choose(s);
    case KeyCode::kF1:
      HELPER(s.app, kHelpTopic);
      break;
    case KeyCode::kBackspace:
      backspace(s);
      break;
    case KeyCode::kPgDn:
      page_down(s);
      break;
    case KeyCode::kPgUp:
      page_up(s);
      break;
    case KeyCode::kF2: {
      // The surnames that sound like the typed one, from the tools.
      NameRow row;
      const NameRow& at_bar = s.page.rows[s.view.bar];
      if (!SOUNDALIKE(s.app, s.sounds, surname_of(at_bar.stored), &row)) break;
      std::string why = refusal(s.purpose, row);
      if (why.empty()) return row.rin;
      search_message(s.app, why);
      break;
    }
    default:
      if (s.view.move_bar(key, kNameRows)) break;
      if (is_search_char(key)) type_char(s, static_cast<char>(key.ch));
      break;
  }
  return std::nullopt;
}

}  // namespace

int NAMESEARCH(App& app, int purpose) {
  Window w(app.screen, 3, 15, 21, 57, Frame::kDouble, kDialogAttr);
  draw_frame(w);
  if (!any_listed(app.data->ind)) {
    search_message(app, "No Individuals available!");
    return 0;
  }
  w.put(3, 5, centred(purpose_title(purpose), kLineWidth));
  Search s{app, w, purpose};
  show_page(s, first_name_page(app.data->ind));
  for (;;) {
    for (int r = 0; r < kNameRows; ++r) show_row(s, r);
    show_typed(s);
    std::optional<int> result = handle_key(s, app.term.read_key(app.screen));
    if (result) return *result;
  }
}

}  // namespace kledg
