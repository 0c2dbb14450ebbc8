// Reading what was typed in a place entry, and what a place reference shows.

#include "individual/place_name.h"
#include "store/numbering.h"
#include "store/record_file.h"
#include "store/text.h"
#include "ui/message_box.h"

namespace kledg {

namespace {

// Text beginning with a digit 1-9 is a place number: its leading digits, so "12 Main St" is
// place 12. A number past the last possible record is no place.
int typed_place_number(const std::string& typed) {
  int n = 0;
  for (char c : typed) {
    if (c < '0' || c > '9') break;
    n = n * 10 + (c - '0');
    if (n > kMaxRecords) return 0;
  }
  return n;
}

int numbered_place(App& app, const std::string& typed) {
  int n = typed_place_number(typed);
  PLA place;
  if (n == 0 || !app.data->pla.get(n, &place) || is_freed_place(place)) return 0;
  return n;
}

int named_place(App& app, const std::string& typed, bool* full) {
  PLA probe;
  probe.NAME = typed;
  int n = app.data->pla.key_find(PLACE_KEY, probe);
  if (n != 0) return n;
  n = new_place(app.data->pla, typed);
  if (n == 0 && full != nullptr) *full = true;
  return n;
}

}  // namespace

int place_reference(App& app, const std::string& typed, bool* full) {
  if (full != nullptr) *full = false;
  if (typed.empty()) return 0;
  const unsigned char first = static_cast<unsigned char>(typed[0]);
  if (first >= '1' && first <= '9') return numbered_place(app, typed);
  // The mark of a freed record names no place; saying so, as the place rename does.
  if (is_freed_place_name(typed)) {
    message_box(app, kFreedPlaceNameMessage);
    return 0;
  }
  // A text that starts below "!" (a blank or a control code) counts as blank.
  if (first < '!') return 0;
  return named_place(app, typed, full);
}

std::string place_text(App& app, int place) {
  PLA p;
  if (!app.data->pla.get(place, &p) || is_freed_place(p)) return std::string();
  return p.NAME.clip();
}

}  // namespace kledg
