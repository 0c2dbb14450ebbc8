/*
 * Scans the individuals in record order for those that refer to one chosen place, stopping at each
 * hit. ISEARCH2 reads the keys and keeps the state in PlaceSearch: select_place sets the place,
 * search moves next forward. F3 just sets next back to 1 and then takes the same path as F4.
 * Places are compared by record number, so two records with the same name count as different
 * places.
 */
#include "notes_places/isearch2.h"

#include <cstdio>
#include <string>

#include "individual/place_name.h"
#include "screen/window.h"
#include "store/str.h"
#include "ui/dialog_colours.h"
#include "ui/helper.h"

namespace kledg {

namespace {

constexpr int kPlacesHelp = 41;
constexpr int kFirstResultRow = 6;
constexpr int kResultWidth = 60;
constexpr int kAlphabetic = 1;

struct PlaceSearch {
  App& app;
  Window& window;
  int place = 0;  // the chosen place; 0 = none
  int next = 1;   // the next individual to read
};

void draw_places_frame(Window& w) {
  w.put(2, 17, "SEARCH for INDIVIDUAL PLACES", kDialogTitleAttr);
  w.put(4, 4, "F6-Select-Place:");
  w.put(9, 5, "F1-Help   F3-Start-Search  F4-Next                Esc-Quit");
}

void show_line(PlaceSearch& s, int line, std::string text) {
  text.resize(kResultWidth, ' ');
  s.window.put(kFirstResultRow + line - 1, 4, text);
}

// F6: the record chosen in the picker is searched for; nothing chosen keeps the choice.
void select_place(PlaceSearch& s) {
  int n = 0;
  std::string name = PLACE_NAME(s.app, "", kAlphabetic, &n);
  if (n == 0) return;
  // Only the place changes here, not next: F4 after a new choice goes on from the old position,
  // and F3 is needed to cover the earlier individuals.
  s.place = n;
  name.resize(40, ' ');
  s.window.put(4, 21, name);
}

// Which of the individual's places are the chosen one, as "Birth, Death Place, ".
std::string uses_of(const IND& p, int place) {
  std::string line;
  auto append = [&line](const char* text) { line = std::string(rtrim_blanks(line)) + text; };
  if (p.BIRTHPLACE == place) append("Birth, ");
  if (p.CHRPLACE == place) append("Christening Place, ");
  if (p.DEATHPLACE == place) append("Death Place, ");
  if (p.BURPLACE == place) append("Burial Place, ");
  return line;
}

std::string found_text(int rin, const IND& p) {
  char number[16];
  std::snprintf(number, sizeof number, "%5d", rin);
  return std::string("FOUND-> ") + number + " " + p.NAME.clip();
}

void search(PlaceSearch& s) {
  if (s.place == 0) return;
  show_line(s, 1, "Searching Individual File...");
  show_line(s, 2, "");
  s.app.term.show(s.app.screen);
  Table<IND>& ind = s.app.data->ind;
  IND person;
  while (s.next <= ind.count()) {
    // Advanced before the read, so unreadable records are passed over and a hit is not found
    // twice: a hit at 12 leaves 13 for F4. After the last record next stays at count + 1, and F4
    // reports "Not found" at once.
    int rin = s.next++;
    if (!ind.get(rin, &person)) continue;
    std::string uses = uses_of(person, s.place);
    if (uses.empty()) continue;
    show_line(s, 1, found_text(rin, person));
    show_line(s, 2, uses);
    return;
  }
  show_line(s, 1, "Not found");
  show_line(s, 2, "");
}

}  // namespace

void ISEARCH2(App& app) {
  Window w(app.screen, 10, 7, 11, 65, Frame::kDouble, kDialogAttr);
  draw_places_frame(w);
  PlaceSearch s{app, w};
  for (;;) {
    app.screen.hide_cursor();
    Key key = app.term.read_key(app.screen);
    if (key.is(KeyCode::kEsc)) return;
    if (key.is_fn(1)) HELPER(app, kPlacesHelp);
    if (key.is_fn(6)) select_place(s);
    if (key.is_fn(3) && s.place != 0) s.next = 1;
    if (key.is_fn(3) || key.is_fn(4)) search(s);
  }
}

}  // namespace kledg
