// "FACTS AND SOURCES": a person's facts a page at a time, the event editor for the events kept
// beside the fixed fields, and the list of event types it picks from.

#include <algorithm>
#include <cctype>

#include "ui/dialog_colours.h"
#include "ui/helper.h"
#include "ui/message_box.h"
#include "linking/row_text.h"
#include "individual/edit_rin.h"
#include "individual/place_name.h"
#include "linking/marriage.h"
#include "screen/cp437.h"
#include "screen/form.h"
#include "screen/window.h"
#include "store/date_text.h"
#include "store/text.h"
#include "tools/facts.h"
#include "tools/kept_edit.h"
#include "tools/sources.h"
#include "ui/list_view.h"

namespace kledg {

namespace {

// Shows a person's facts in a list and sends the chosen one to the right editor. FactsWindow
// rebuilds its rows from the data on every pass of its loop, because a row refers to an added
// event by line index and any change can shift those indexes. Fixed facts go to the individual or
// marriage screens, while added events go through edit_event, which reads the event, runs
// EventEditor and writes the result back. Texts are kept in UTF-8 and shown in code page 437, so
// the editor compares entries with what it first showed and converts only those that changed.
constexpr int kHelpTopic = 1;  // the main screen's section, which describes this window
constexpr int kHeight = 21;
constexpr int kWidth = 80;
constexpr int kFirstRow = 5;
// Rows 5 to 18 hold the list, just above the key legend on row 19 (kHeight - 2).
constexpr int kPageRows = 14;

// The event types with type-ahead on their names; the tag chosen, "" on Esc.
std::string pick_event_type(App& app, const std::string& current) {
  const std::vector<EventType>& types = event_types();
  const int count = static_cast<int>(types.size());
  constexpr int kRows = 12;
  // Of the 18 rows, 3 to 14 hold the list, 15 the typed text and 16 the legend.
  Position at = Window::centred(kRows + 6, 40);
  Window w(app.screen, at.row, at.col, kRows + 6, 40, Frame::kDouble, kDialogAttr);
  w.title(1, "EVENT TYPES", kDialogTitleAttr);
  w.put(kRows + 4, 3, "Type to find  Enter-Pick  Esc-Quit");
  ListView view;
  view.rows = kRows;
  for (int i = 0; i < count; ++i) {
    // Entries count from 1 in the list view and from 0 in types, hence the + 1.
    if (current == types[static_cast<size_t>(i)].tag) view.show_entry(i + 1);
  }
  std::string typed;
  for (;;) {
    // The last page can be short: with 41 types and first at 37, 41 - 37 + 1 = 5 rows are in use.
    // The bar is held to these, so Enter cannot pick a blank row.
    const int shown = std::min(kRows, count - view.first + 1);
    for (int r = 0; r < kRows; ++r) {
      const int i = view.first - 1 + r;
      std::string text = i < count ? std::string(types[static_cast<size_t>(i)].name) + " (" +
                                         types[static_cast<size_t>(i)].tag + ")"
                                   : "";
      w.put(3 + r, 3, fitted(text, 34), r == view.bar ? kDialogFieldAttr : kDialogAttr);
    }
    w.put(kRows + 3, 3, fitted(typed, 34), kDialogTitleAttr);
    app.screen.hide_cursor();
    Key k = app.term.read_key(app.screen);
    // A lost connection ends the loop just as Esc does, so callers need only test for "".
    if (app.term.hung_up() || k.is(KeyCode::kEsc)) return "";
    if (k.is(KeyCode::kEnter)) return types[static_cast<size_t>(view.entry() - 1)].tag;
    if (k.is_fn(1)) HELPER(app, kHelpTopic);
    if (view.move_bar(k, shown)) continue;
    if (k.is(KeyCode::kPgDn)) view.page_down(count);
    if (k.is(KeyCode::kPgUp)) view.page_up();
    if (k.is(KeyCode::kPgDn) || k.is(KeyCode::kPgUp)) {
      // After paging, the bar may stand below the last entry of a short page, so it is pulled
      // back.
      view.keep_bar(std::min(kRows, count - view.first + 1));
      continue;
    }
    if (k.is(KeyCode::kBackspace) && !typed.empty()) typed.pop_back();
    if (k.is(KeyCode::kChar)) typed.push_back(static_cast<char>(k.ch));
    // The typed text is compared with the start of each name, ignoring case, and the first fit
    // gets the bar. When nothing fits, the bar stays where it was.
    for (int i = 0; i < count; ++i) {
      std::string name = types[static_cast<size_t>(i)].name;
      if (name.size() >= typed.size() &&
          std::equal(typed.begin(), typed.end(), name.begin(), [](char a, char b) {
            return std::toupper(static_cast<unsigned char>(a)) ==
                   std::toupper(static_cast<unsigned char>(b));
          })) {
        view.show_entry(i + 1);
        break;
      }
    }
  }
}

// The event editor's entries, in form order.
enum EventEntry : int {
  kTypeEntry = 0,
  kDateEntry,
  kPlaceEntry,
  kAddressEntry,
  kAgeEntry,
  kCauseEntry,
  kAgencyEntry,
  kDescriptionEntry,
  kNotesEntry,
  // Must stay last: it is the number of entries and sizes the arrays and loops below.
  kEventEntries
};

// Captions and widths follow the order of EventEntry; a new entry needs its place in all three.
const char* const kCaptions[kEventEntries] = {"Type",  "Date",   "Place",       "Address", "Age",
                                              "Cause", "Agency", "Description", "Notes"};
const int kWidths[kEventEntries] = {30, 30, 32, 50, 12, 50, 50, 50, 56};

// The type entry's text for an event: its name, or the custom type of an EVEN.
std::string type_text(const EventFields& e) {
  // An EVEN or FACT without a custom type falls through to its list name, "Event" or "Fact".
  if ((e.tag == "EVEN" || e.tag == "FACT") && !e.type.empty()) return screen_text(e.type);
  return event_type_name(e.tag);
}

// What the type entry says: a known name or tag, else a custom type of EVEN.
void read_type(const std::string& typed, const EventFields& was, EventFields* e) {
  // Text that was not changed is not looked up again. An EVEN with the custom type "Census" would
  // otherwise turn into a CENS merely by being opened.
  if (typed == type_text(was)) return;
  for (const EventType& t : event_types()) {
    std::string name = t.name, tag = t.tag;
    auto same = [&](const std::string& a) {
      return a.size() == typed.size() &&
             std::equal(a.begin(), a.end(), typed.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
             });
    };
    // Both the name and the tag are accepted in any case, so "resi" and "RESIDENCE" each give
    // RESI.
    if (same(name) || same(tag)) {
      e->tag = tag;
      // Only EVEN and FACT are named by a custom type, so the old one is cleared for other tags.
      if (tag != "EVEN" && tag != "FACT") e->type.clear();
      return;
    }
  }
  e->tag = "EVEN";
  e->type = cp437_to_utf8(typed);
}

// Holds one event while it is edited: was is the event as read, now collects the result, and shown
// is the yardstick for what the user changed. Window comes before form because members are set up
// in that order and the form is built on the window.
struct EventEditor {
  App& app;
  Window window;
  Form form;
  EventFields was;
  EventFields now;
  std::string shown[kEventEntries];  // what each entry showed when the editor opened

  EventEditor(App& a, const EventFields& e, const std::string& title)
      : app(a),
        window(a.screen, 5, 3, 16, 76, Frame::kDouble, kDialogAttr),
        form(window),
        was(e),
        now(e) {
    window.title(1, title, kDialogTitleAttr);
    for (int i = 0; i < kEventEntries; ++i) {
      window.put(3 + i, 3, fitted(std::string(kCaptions[i]) + ":", 13));
      // Fields are added in enum order, which is why an EventEntry value serves as the form's
      // field index.
      form.add_field(3 + i, 16, kWidths[i], FieldKind::kText, kDialogFieldAttr);
    }
    window.put(14, 3, "F1-Help  F2-Types  F3-AlphaPlace  F4-NumPlace          Esc-Quit");
    shown[kTypeEntry] = type_text(e);
    shown[kDateEntry] = screen_text(e.date);
    shown[kPlaceEntry] = place_text(a, e.place);
    shown[kAddressEntry] = screen_text(e.address);
    shown[kAgeEntry] = screen_text(e.age);
    shown[kCauseEntry] = screen_text(e.cause);
    shown[kAgencyEntry] = screen_text(e.agency);
    shown[kDescriptionEntry] = screen_text(e.description);
    shown[kNotesEntry] = screen_text(e.notes);
    for (int i = 0; i < kEventEntries; ++i) form.set_value(i, shown[i]);
    // These keys make next_event return to run; a key that run is to handle must be listed here.
    form.set_ending_keys({Key::of(KeyCode::kEsc), Key::fn(1), Key::fn(2), Key::fn(3), Key::fn(4)});
    form.set_record_editor();
    show_date();
  }

  // The date as the fields of the records lay it out, beside the whole text kept.
  void show_date() {
    std::string typed = form.value(kDateEntry);
    std::string laid = typed.empty() ? "" : normalise_typed_date(typed).text;
    // Row 4 is the date entry's row (3 + kDateEntry), and column 47 lies just past its 30 columns
    // from 16. An empty layout still writes 26 blanks, which wipes the previous one.
    window.put(4, 47, fitted(laid.empty() ? "" : "(" + laid + ")", 26));
  }

  // A changed entry's text (UTF-8); an unchanged one keeps what it held, letters the screen
  // cannot show and all.
  std::string text(int entry, const std::string& kept) const {
    std::string v = form.value(entry);
    return v == shown[entry] ? kept : cp437_to_utf8(v);
  }

  // The fields into `now`; false when the place could not be added.
  bool collect() {
    read_type(form.value(kTypeEntry), was, &now);
    now.date = text(kDateEntry, was.date);
    // A date is kept as GEDCOM writes dates (upper case), whole: the range, the words.
    if (now.date != was.date && read_date_text(now.date).is_date) {
      for (char& c : now.date) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    now.address = text(kAddressEntry, was.address);
    now.age = text(kAgeEntry, was.age);
    now.cause = text(kCauseEntry, was.cause);
    now.agency = text(kAgencyEntry, was.agency);
    now.description = text(kDescriptionEntry, was.description);
    now.notes = text(kNotesEntry, was.notes);
    const std::string place = form.value(kPlaceEntry);
    // If the entry still reads as the record in now.place, as after a pick with F3 or F4, that
    // record is used directly. Any other text goes through place_reference to get its number.
    if (place != shown[kPlaceEntry] || now.place != was.place) {
      bool full = false;
      if (place != place_text(app, now.place)) now.place = place_reference(app, place, &full);
      if (full) {
        message_box(app, "The place file is full; the place is not kept");
        return false;
      }
    }
    return true;
  }

  // Esc is the only way out, and it does not discard: edit_event collects and writes the entries
  // afterwards.
  void run() {
    form.set_current(kTypeEntry);
    for (;;) {
      FormEvent e = form.next_event(app.term, app.screen);
      if (e.kind == FormEvent::kFieldDone) {
        if (e.field == kDateEntry) show_date();
        continue;
      }
      if (e.key.is(KeyCode::kEsc)) return;
      if (e.key.is_fn(1)) HELPER(app, kHelpTopic);
      if (e.key.is_fn(2)) {
        std::string tag = pick_event_type(app, now.tag);
        if (!tag.empty()) {
          now.tag = tag;
          // The entry is updated along with now.tag because collect reads the type back from the
          // form.
          form.set_value(kTypeEntry, event_type_name(tag));
        }
      }
      // The place keys act only while the cursor is on the place entry; F3 and F4 differ in the
      // mode passed on.
      if ((e.key.is_fn(3) || e.key.is_fn(4)) && e.field == kPlaceEntry) {
        int picked = 0;
        std::string name =
            PLACE_NAME(app, form.value(kPlaceEntry), e.key.is_fn(3) ? 1 : 2, &picked);
        if (!name.empty()) {
          form.set_value(kPlaceEntry, name);
          // Remembering the number lets collect keep exactly the record picked, without looking it
          // up by name.
          now.place = picked;
        }
      }
      // Returns the cursor to the entry it was on before the key was handled.
      form.set_current(e.field);
    }
  }
};

// Edits (or, at line -1, adds) an event; true when something was written.
bool edit_event(App& app, int rin, int line) {
  EventFields e;
  if (line >= 0) {
    e = read_event(*app.data, rin, line);
  } else {
    // A new event needs a type first; Esc in the picker gives up before the editor opens. RESI is
    // just where the bar starts.
    e.tag = pick_event_type(app, "RESI");
    if (e.tag.empty()) return false;
  }
  EventEditor ed(app, e, line >= 0 ? "EDIT EVENT" : "ADD EVENT");
  ed.run();
  // A full place file stops here, before anything is written to the kept lines.
  if (!ed.collect()) return false;
  if (!write_event(*app.data, rin, line, ed.now)) {
    message_box(app, "kept.dat is full; the event is not kept");
    return false;
  }
  return true;
}

// The slot (1-8) of the marriage among the individual's, 0 when it is not one of them.
int marriage_slot(App& app, int rin, int mrin) {
  IND p;
  if (!app.data->ind.get(rin, &p)) return 0;
  for (int c = 0; c < 8; ++c) {
    // Slots count from 1, so a match at MRIN[2] gives 3 and 0 is free to mean not found.
    if (p.MRIN[static_cast<size_t>(c)] == mrin) return c + 1;
  }
  return 0;
}

// Keeps the person, the marriage and the current rows. rows is a snapshot that reload replaces, so
// a reference into it must not be used after a reload.
struct FactsWindow {
  App& app;
  int rin;
  int mrin;
  Window window;
  ListView view;
  std::vector<FactRow> rows;

  FactsWindow(App& a, int r, int m)
      : app(a),
        rin(r),
        mrin(m),
        window(a.screen, Window::centred(kHeight, kWidth).row, Window::centred(kHeight, kWidth).col,
               kHeight, kWidth, Frame::kDouble, kDialogAttr) {
    view.rows = kPageRows;
    window.title(1, "FACTS AND SOURCES", kDialogTitleAttr);
    window.put(4, 3, fitted("Fact", 21) + fitted("Date", 22) + fitted("Place", 27) + "Cited",
               kDialogTitleAttr);
    window.put(kHeight - 2, 3,
               "F1-Help  Enter-Edit  F4-Citations  [Ins]/[Del]-Event  PgDn/PgUp  Esc-Quit");
  }

  int count() const { return static_cast<int>(rows.size()); }
  // With 17 rows and first at 15, 17 - 15 + 1 = 3 are shown. The clamp gives 0 for an empty list
  // or when first lies past the end.
  int shown() const { return std::clamp(count() - view.first + 1, 0, kPageRows); }

  void draw() {
    IND p = app.data->ind.at(rin);
    window.put(2, 3, fitted("RIN " + std::to_string(rin) + "  " + display_name(p.NAME), 52));
    std::string page = "Facts " + std::to_string(view.first) + "-" +
                       std::to_string(view.first + shown() - 1) + " of " + std::to_string(count());
    // Placed by its length so that it ends at column 76 whatever the numbers are.
    window.put(2, 77 - static_cast<int>(page.size()), page);
    for (int r = 0; r < kPageRows; ++r) {
      const int i = view.first - 1 + r;
      std::string text;
      if (i < count()) {
        const FactRow& f = rows[static_cast<size_t>(i)];
        // A leading + marks an added event, the kind that can be deleted here. The columns take 21
        // + 21 + 1 + 27 = 70 of the 75, leaving 5 for the count.
        text = fitted((f.line >= 0 ? "+" : "") + f.label, 21) + fitted(f.date, 21) + " " +
               fitted(f.place, 27) + (f.citations > 0 ? std::to_string(f.citations) : "");
      }
      window.put(kFirstRow + r, 3, fitted(text, 75),
                 r == view.bar ? kDialogFieldAttr : kDialogAttr);
    }
    app.screen.hide_cursor();
  }

  // Brings the view back into range after rows have gone. If row 15 was alone on its page and is
  // deleted, first is 15 with 14 rows left, so the view moves to entry 14.
  void reload() {
    rows = fact_rows(*app.data, rin, mrin);
    if (view.first > count() && count() > 0) view.show_entry(count());
    view.keep_bar(shown());
  }

  void enter() {
    if (count() == 0) return;
    const FactRow& f = rows[static_cast<size_t>(view.entry() - 1)];
    if (f.line >= 0) {
      if (edit_event(app, rin, f.line)) end_change(app);
    } else if (f.owner == KeptOwner::kFamily) {
      // A family fact is edited through the person's marriage slot; when mrin is not among the
      // person's marriages the slot is 0 and no screen opens.
      int slot = marriage_slot(app, rin, mrin);
      if (slot > 0) MARRIAGE(app, rin, slot);
      end_change(app);
    } else {
      EDIT_RIN(app, rin, "Edit Individual", " ");
      end_change(app);
    }
  }

  void remove() {
    if (count() == 0) return;
    const FactRow& f = rows[static_cast<size_t>(view.entry() - 1)];
    // Fixed facts live in the record itself and have no kept line to remove.
    if (f.line < 0) {
      message_box(app, "Only added events are deleted here; edit a fixed fact with Enter");
      return;
    }
    if (!ask_yes(app, "Delete the event " + f.label)) return;
    delete_event(*app.data, rin, f.line);
    end_change(app);
  }

  void run() {
    for (;;) {
      // Reloading before each draw picks up whatever the last key changed and gives events their
      // current line indexes.
      reload();
      draw();
      Key k = app.term.read_key(app.screen);
      if (app.term.hung_up() || k.is(KeyCode::kEsc)) return;
      if (view.move_bar(k, shown())) continue;
      if (k.is(KeyCode::kPgDn)) view.page_down(count());
      if (k.is(KeyCode::kPgUp)) view.page_up();
      if (k.is(KeyCode::kEnter)) enter();
      if (k.is(KeyCode::kIns) && edit_event(app, rin, -1)) {
        end_change(app);
        reload();
      }
      if (k.is(KeyCode::kDel)) remove();
      if (k.is_fn(4) && count() > 0) {
        const FactRow& f = rows[static_cast<size_t>(view.entry() - 1)];
        IND p = app.data->ind.at(rin);
        // The row's owner and slot or line, with rin and mrin, tell the citation list which fact
        // it is working on.
        CITATIONS(app, fact_ref(f, rin, mrin), f.label + " of " + display_name(p.NAME));
      }
      if (k.is_fn(1)) HELPER(app, kHelpTopic);
    }
  }
};

}  // namespace

void FACTS(App& app, int rin, int mrin) {
  IND p;
  // Leaves without opening a window for a missing or deleted person, since draw reads the record
  // without checking.
  if (rin <= 0 || !app.data->ind.get(rin, &p) || is_deleted(p)) return;
  FactsWindow w(app, rin, mrin);
  w.run();
}

}  // namespace kledg
