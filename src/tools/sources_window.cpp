// The citations of a fact, the source list (to pick from, or Tools menu "Sources"), the
// citation and source editors, where a source is cited, and Merge Sources.

#include <algorithm>

#include "ui/dialog_colours.h"
#include "ui/helper.h"
#include "ui/message_box.h"
#include "linking/row_text.h"
#include "screen/cp437.h"
#include "screen/form.h"
#include "screen/window.h"
#include "store/key_index.h"
#include "store/text.h"
#include "tools/kept_edit.h"
#include "tools/sources.h"
#include "ui/list_view.h"

namespace kledg {

namespace {

constexpr int kHelpTopic = 1;  // the main screen's section, which describes these windows
// Lists with a heading draw these 14 rows on window rows 5 to 18, just above the key line on row
// 19 (kHeight - 2), so the two constants must change together.
constexpr int kPageRows = 14;
constexpr int kHeight = 21;
constexpr int kWidth = 80;

}  // namespace

// Asks in a small box and gives true only for Y or y; a different key counts as no. The box is 12
// columns wider than the question, held between 40 and 78: the 18 letters of "Delete this source"
// would give 30, so it is 40 wide.
bool ask_yes(App& app, const std::string& question) {
  const int width = std::min(78, std::max(40, static_cast<int>(question.size()) + 12));
  Position at = Window::centred(5, width);
  Window w(app.screen, at.row, at.col, 5, width, Frame::kDouble, kDialogAttr);
  w.put(2, 3, question + " (Y/N)?");
  std::string answer;
  // " (Y/N)?" takes 7 columns after the question, so the offset of 8 leaves one blank before the
  // answer. The letter is looked for both in the key and in the answer text.
  Key k = ask_char(app.term, app.screen, w, 2, 3 + static_cast<int>(question.size()) + 8,
                   kDialogFieldAttr, &answer);
  return k.is_char('Y') || k.is_char('y') || answer == "Y" || answer == "y";
}

// Closes the running undo command and opens the next, so that what follows is undone separately.
// Callers run it once after a whole change, not after each write, or one action would fall into
// several undo steps.
void end_change(App& app) {
  app.commit_before_wait();
  app.data->undo_log().close_command();
  app.data->undo_log().open_command();
}

namespace {

// A record editor of text entries: what each shows when it opens is the value's code page 437
// text; an entry left as it was keeps its value (UTF-8, letters the screen lacks and all).
// Esc (and a hang-up) saves.
struct Entry {
  const char* caption;
  int width;
  // Belongs to the caller and must outlive edit_entries, which writes a changed text back through
  // it.
  std::string* value;
};

void edit_entries(App& app, const std::string& title, const std::vector<Entry>& entries,
                  const std::string& note = "") {
  // One row for each entry plus the frame, title, blank rows and key line, and one more for a
  // note. Eight entries without a note make 14 rows: entries on rows 3 to 10, keys on row 12.
  const int height = static_cast<int>(entries.size()) + (note.empty() ? 6 : 7);
  Position at = Window::centred(height, 76);
  Window w(app.screen, at.row, at.col, height, 76, Frame::kDouble, kDialogAttr);
  w.title(1, title, kDialogTitleAttr);
  Form form(w);
  std::vector<std::string> shown;
  for (size_t i = 0; i < entries.size(); ++i) {
    const int row = 3 + static_cast<int>(i);
    w.put(row, 3, fitted(std::string(entries[i].caption) + ":", 20));
    form.add_field(row, 23, entries[i].width, FieldKind::kText, kDialogFieldAttr);
    // The text as first shown is remembered to be compared at the end, because the stored value
    // itself may hold letters this form cannot show.
    shown.push_back(screen_text(*entries[i].value));
    form.set_value(static_cast<int>(i), shown.back());
  }
  if (!note.empty()) w.put(height - 3, 3, note);
  w.put(height - 2, 3, "F1-Help                                          Esc-Save and quit");
  form.set_ending_keys({Key::of(KeyCode::kEsc), Key::fn(1)});
  form.set_record_editor();
  for (;;) {
    FormEvent e = form.next_event(app.term, app.screen);
    if (e.kind == FormEvent::kFieldDone) continue;
    if (e.key.is_fn(1)) {
      HELPER(app, kHelpTopic);
      continue;
    }
    if (e.key.is(KeyCode::kEsc)) break;
  }
  for (size_t i = 0; i < entries.size(); ++i) {
    std::string v = form.value(static_cast<int>(i));
    // Only an entry whose screen text changed is converted back. Converting the others too would
    // overwrite their stored UTF-8 with the poorer screen version.
    if (v != shown[i]) *entries[i].value = cp437_to_utf8(v);
  }
}

// The source editor; false when nothing could be written.
int edit_source(App& app, int number) {
  SourceFields s = number > 0 ? read_source(*app.data, number) : SourceFields();
  const SourceFields was = s;
  edit_entries(app, number > 0 ? "EDIT SOURCE" : "ADD SOURCE",
               {{"Title", 50, &s.title},
                {"Author", 50, &s.author},
                {"Publication facts", 50, &s.publication},
                {"Abbreviation", 30, &s.abbreviation},
                {"Repository name", 50, &s.repository},
                {"Repository address", 50, &s.repository_address},
                {"Call number", 30, &s.call_number},
                {"Notes", 50, &s.notes}});
  // An existing source that comes back unchanged is not written again, and still counts as
  // success. A new field in the editor must be added to this comparison too, or a change to it
  // alone would be dropped.
  if (number > 0 && s.title == was.title && s.author == was.author &&
      s.publication == was.publication && s.abbreviation == was.abbreviation &&
      s.repository == was.repository && s.repository_address == was.repository_address &&
      s.call_number == was.call_number && s.notes == was.notes)
    return number;
  // A new source needs a title or an abbreviation; with only an author, say, it is dropped without
  // a message.
  if (number == 0 && s.title.empty() && s.abbreviation.empty()) return 0;
  int n = write_source(*app.data, number, s);
  if (n == 0) message_box(app, "kept.dat is full; the source is not kept");
  return n;
}

// The quality entry takes 0-3; anything else is asked again.
bool edit_citation(App& app, CitationFields* c) {
  for (;;) {
    edit_entries(app, "CITATION",
                 {{"Where in the source", 50, &c->page},
                  {"Quality (0-3)", 1, &c->quality},
                  {"Date", 30, &c->date},
                  {"Text from source", 50, &c->text},
                  {"Notes", 50, &c->notes}},
                 "Quality: 0 unreliable, 1 questionable, 2 secondary, 3 direct evidence");
    if (c->quality.empty() ||
        (c->quality.size() == 1 && c->quality[0] >= '0' && c->quality[0] <= '3'))
      return true;
    // After a hang-up nobody can correct the entry and the loop would not end, so the wrong
    // quality is emptied and the other entries are kept.
    if (app.term.hung_up()) {
      c->quality.clear();
      return true;
    }
    message_box(app, "The quality is 0, 1, 2 or 3");
  }
}

// A list of text rows to choose one from; its number (from 1), 0 on Esc.
int pick_row(App& app, const std::string& title, const std::vector<std::string>& rows) {
  Position at = Window::centred(kHeight, kWidth);
  Window w(app.screen, at.row, at.col, kHeight, kWidth, Frame::kDouble, kDialogAttr);
  w.title(1, title, kDialogTitleAttr);
  w.put(kHeight - 2, 3, "F1-Help  Enter-Make key individual  PgDn/PgUp  Esc-Quit");
  ListView view;
  // There is no column heading here, so the rows start at 4 instead of 5 and one more fits above
  // the key line.
  view.rows = kPageRows + 1;
  const int count = static_cast<int>(rows.size());
  for (;;) {
    // Rows filled on this page: with 20 rows in all and the page starting at 16, 20 - 16 + 1 = 5
    // are shown and the counter reads "16-20 of 20". An empty list gives 0.
    const int shown = std::clamp(count - view.first + 1, 0, view.rows);
    std::string page = count == 0 ? "None"
                                  : std::to_string(view.first) + "-" +
                                        std::to_string(view.first + shown - 1) + " of " +
                                        std::to_string(count);
    // The counter ends at column 76 whatever its length, so its whole area is blanked first;
    // otherwise the start of a longer one would stay on screen.
    w.put(2, 44, fitted("", 33));
    w.put(2, 77 - static_cast<int>(page.size()), page);
    for (int r = 0; r < view.rows; ++r) {
      const int i = view.first - 1 + r;
      w.put(4 + r, 3, fitted(i < count ? rows[static_cast<size_t>(i)] : "", 75),
            r == view.bar ? kDialogFieldAttr : kDialogAttr);
    }
    app.screen.hide_cursor();
    Key k = app.term.read_key(app.screen);
    if (app.term.hung_up() || k.is(KeyCode::kEsc)) return 0;
    if (view.move_bar(k, shown)) continue;
    if (k.is(KeyCode::kPgDn)) view.page_down(count);
    if (k.is(KeyCode::kPgUp)) view.page_up();
    // The page may just have moved, so the filled rows are counted afresh instead of using shown;
    // the bar must not stay below the end of a short last page.
    view.keep_bar(std::clamp(count - view.first + 1, 0, view.rows));
    if (k.is_fn(1)) HELPER(app, kHelpTopic);
    if (k.is(KeyCode::kEnter) && count > 0) return view.entry();
  }
}

// The source list. Picking: Enter returns the source under the bar, F3 adds one and returns it.
// Managing (Tools menu): Enter edits, Ins adds, Del deletes, F2 lists where it is cited.
int source_list(App& app, bool picking, const std::string& title = "SOURCES") {
  Position at = Window::centred(kHeight, kWidth);
  Window w(app.screen, at.row, at.col, kHeight, kWidth, Frame::kDouble, kDialogAttr);
  w.title(1, title, kDialogTitleAttr);
  w.put(4, 3, fitted("Title", 66) + "Cited", kDialogTitleAttr);
  w.put(kHeight - 2, 3,
        picking ? "F1-Help  Type to find  Enter-Pick  F3-Add source  PgDn/PgUp  Esc-Quit"
                : "F1-Help  Enter-Edit  [Ins]/[Del]  F2-Where cited  PgDn/PgUp  Esc-Quit");
  ListView view;
  view.rows = kPageRows;
  std::string typed;
  std::vector<SourceEntry> list = source_entries(*app.data);
  for (;;) {
    const int count = static_cast<int>(list.size());
    // A deletion can leave the page starting past the end: if it starts at 15 and only 14 sources
    // remain, it goes back to show the 14th.
    if (view.first > count && count > 0) view.show_entry(count);
    const int shown = std::clamp(count - view.first + 1, 0, kPageRows);
    view.keep_bar(shown);
    std::string page = count == 0 ? "No sources"
                                  : "Sources " + std::to_string(view.first) + "-" +
                                        std::to_string(view.first + shown - 1) + " of " +
                                        std::to_string(count);
    w.put(2, 3, fitted(typed, 40), kDialogTitleAttr);
    w.put(2, 44, fitted("", 33));
    w.put(2, 77 - static_cast<int>(page.size()), page);
    for (int r = 0; r < kPageRows; ++r) {
      const int i = view.first - 1 + r;
      std::string text;
      if (i < count) {
        const SourceEntry& e = list[static_cast<size_t>(i)];
        text = fitted(e.title, 65) + " " + std::to_string(e.cited);
      }
      w.put(5 + r, 3, fitted(text, 75), r == view.bar ? kDialogFieldAttr : kDialogAttr);
    }
    app.screen.hide_cursor();
    Key k = app.term.read_key(app.screen);
    if (app.term.hung_up() || k.is(KeyCode::kEsc)) return 0;
    if (view.move_bar(k, shown)) continue;
    // The source's number is what the store calls take. It is 0 for an empty list, which switches
    // off the keys that need a source under the bar.
    const int at_bar = count > 0 ? list[static_cast<size_t>(view.entry() - 1)].number : 0;
    bool changed = false;
    if (k.is(KeyCode::kPgDn)) view.page_down(count);
    if (k.is(KeyCode::kPgUp)) view.page_up();
    if (k.is_fn(1)) HELPER(app, kHelpTopic);
    if (picking && k.is(KeyCode::kEnter) && at_bar > 0) return at_bar;
    // The new source is returned without end_change, so that a citation written next by CITATIONS
    // falls into the same undo step. If nothing was added, the list stays open.
    if (picking && k.is_fn(3)) {
      int n = edit_source(app, 0);
      if (n > 0) return n;
    }
    if (!picking && k.is(KeyCode::kEnter) && at_bar > 0) {
      edit_source(app, at_bar);
      changed = true;
    }
    if (!picking && k.is(KeyCode::kIns)) {
      int n = edit_source(app, 0);
      if (n > 0) {
        end_change(app);
        // The place of the new source is known only once the list has been read again, so it is
        // looked up by number and the bar is put on it.
        list = source_entries(*app.data);
        for (size_t i = 0; i < list.size(); ++i) {
          if (list[i].number == n) view.show_entry(static_cast<int>(i) + 1);
        }
        continue;
      }
    }
    if (!picking && k.is(KeyCode::kDel) && at_bar > 0) {
      // An uncited source goes after one question. A cited one is first reported with its count
      // and then needs a second yes, which deletes its citations along with it.
      const int cited = times_cited(*app.data, at_bar);
      if (cited == 0) {
        if (ask_yes(app, "Delete this source")) {
          delete_source(*app.data, at_bar, false);
          changed = true;
        }
      } else {
        const std::string times = std::to_string(cited) + (cited == 1 ? " time" : " times");
        message_box(app, "This source is cited " + times + "; it is not deleted");
        if (ask_yes(app, "Delete it with its " + std::to_string(cited) +
                             (cited == 1 ? " citation" : " citations"))) {
          delete_source(*app.data, at_bar, true);
          changed = true;
        }
      }
    }
    if (!picking && k.is_fn(2) && at_bar > 0) {
      std::vector<Citing> cites = where_cited(*app.data, at_bar);
      std::vector<std::string> rows;
      // Rows are in the order of cites, so the picked number less 1 is the index of the citing
      // record.
      for (const Citing& c : cites) rows.push_back(c.what);
      int picked = pick_row(app, "WHERE CITED", rows);
      if (picked > 0) {
        // Choosing a record makes its person the key individual and closes the source list as
        // well.
        app.key_rin = cites[static_cast<size_t>(picked - 1)].rin;
        app.marriage = 1;
        return 0;
      }
    }
    if (k.is(KeyCode::kBackspace) && !typed.empty()) typed.pop_back();
    if (k.is(KeyCode::kChar)) typed.push_back(static_cast<char>(k.ch));
    if (k.is(KeyCode::kBackspace) || k.is(KeyCode::kChar)) {
      // Type-ahead: the first title whose folded text starts with what was typed.
      const std::string key = text_key(typed);
      // The search needs the list in key order. It compares only as many letters as were typed:
      // for "smi", "jon" of "jones" is less and "smi" of "smith" is not, so it stops at "smith".
      // When no key starts that way it stops at the next greater one, and past the last one the
      // bar stays put.
      auto found = std::lower_bound(
          list.begin(), list.end(), key,
          [](const SourceEntry& e, const std::string& v) { return e.key.substr(0, v.size()) < v; });
      if (found != list.end()) view.show_entry(static_cast<int>(found - list.begin()) + 1);
    }
    // The list is a copy read from the store, so after an edit or deletion it is read again to
    // show new titles, order and counts.
    if (changed) {
      end_change(app);
      list = source_entries(*app.data);
    }
  }
}

}  // namespace

int pick_source(App& app) {
  return source_list(app, true, "CITE A SOURCE");
}

void SOURCES(App& app) {
  source_list(app, false);
}

// The first pick stays and the second is merged into it. Esc in either list, or the same source
// picked twice, ends before the merge.
void MERGESOURCES(App& app) {
  const int keep = source_list(app, true, "MERGE SOURCES: THE SOURCE TO KEEP");
  if (keep == 0) return;
  const int gone = source_list(app, true, "MERGE SOURCES: THE SOURCE MERGED INTO IT");
  if (gone == 0) return;
  if (gone == keep) {
    message_box(app, "A source cannot be merged with itself");
    return;
  }
  // Counted before the merge, since both the question and the closing message need the number of
  // citations the second source had.
  const int cited = times_cited(*app.data, gone);
  if (!ask_yes(app, "Merge the second source (cited " + std::to_string(cited) + ") into the first"))
    return;
  merge_sources(*app.data, keep, gone);
  message_box(app, "Merged; " + std::to_string(cited) +
                       (cited == 1 ? " citation moved" : " citations moved"));
}

// Shows the citations of one fact and lets them be added, edited and removed. Sources and citation
// lines are read anew on each pass of the loop, so a change shows at the next drawing without
// further bookkeeping.
void CITATIONS(App& app, const FactRef& fact, const std::string& label) {
  Position at = Window::centred(kHeight, kWidth);
  Window w(app.screen, at.row, at.col, kHeight, kWidth, Frame::kDouble, kDialogAttr);
  w.title(1, "CITATIONS", kDialogTitleAttr);
  w.put(2, 3, fitted(label, 74));
  w.put(4, 3, fitted("Source", 36) + fitted("Where in it", 26) + "Quality", kDialogTitleAttr);
  w.put(kHeight - 2, 3, "F1-Help  Enter-Edit  [Ins]-Cite a source  [Del]-Remove  Esc-Quit");
  ListView view;
  view.rows = kPageRows;
  for (;;) {
    std::vector<SourceEntry> sources = source_entries(*app.data);
    auto title_of = [&](const CitationFields& c) {
      for (const SourceEntry& s : sources) {
        if (s.number == c.source) return s.title;
      }
      // A source number that is no longer in the list shows this text; a citation without a source
      // number shows its own source text instead.
      if (c.source > 0) return std::string("(a deleted source)");
      return screen_text(c.source_text);
    };
    std::vector<int> lines = citation_lines(*app.data, fact);
    const int count = static_cast<int>(lines.size());
    if (view.first > count && count > 0) view.show_entry(count);
    const int shown = std::clamp(count - view.first + 1, 0, kPageRows);
    view.keep_bar(shown);
    for (int r = 0; r < kPageRows; ++r) {
      const int i = view.first - 1 + r;
      std::string text;
      if (i < count) {
        CitationFields c = read_citation(*app.data, fact, lines[static_cast<size_t>(i)]);
        std::string q = c.quality;
        if (!quality_words(q).empty()) q += " " + quality_words(q);
        text =
            fitted(title_of(c), 31) + " " + fitted(screen_text(c.page), 21) + " " + screen_text(q);
      } else if (i == 0) {
        text = "  --No citations--";
      }
      // The bar is drawn only on a real citation, so the "--No citations--" row is not
      // highlighted.
      w.put(5 + r, 3, fitted(text, 75),
            r == view.bar && i < count ? kDialogFieldAttr : kDialogAttr);
    }
    app.screen.hide_cursor();
    Key k = app.term.read_key(app.screen);
    if (app.term.hung_up() || k.is(KeyCode::kEsc)) return;
    if (view.move_bar(k, shown)) continue;
    if (k.is(KeyCode::kPgDn)) view.page_down(count);
    if (k.is(KeyCode::kPgUp)) view.page_up();
    if (k.is_fn(1)) HELPER(app, kHelpTopic);
    // This is the value citation_lines gave, which the read, write and delete calls take, not the
    // row on screen. With no citations it is -1, which Enter and Del refuse.
    const int at_bar = count > 0 ? lines[static_cast<size_t>(view.entry() - 1)] : -1;
    if (k.is(KeyCode::kIns)) {
      CitationFields c;
      c.source = pick_source(app);
      // Esc in the source list adds nothing. Once a source is picked, the citation is written even
      // if its entries are left blank.
      if (c.source == 0) continue;
      edit_citation(app, &c);
      // Line -1 asks for a new citation; Enter below passes the existing line to replace it.
      if (!write_citation(*app.data, fact, -1, c)) {
        message_box(app, "kept.dat is full; the citation is not kept");
      }
      end_change(app);
      // count is from before the write, so with 3 citations the bar goes to entry 4, the new one.
      view.show_entry(count + 1);
    }
    if (k.is(KeyCode::kEnter) && at_bar >= 0) {
      CitationFields c = read_citation(*app.data, fact, at_bar);
      edit_citation(app, &c);
      if (!write_citation(*app.data, fact, at_bar, c)) {
        message_box(app, "kept.dat is full; the citation is not kept");
      }
      end_change(app);
    }
    if (k.is(KeyCode::kDel) && at_bar >= 0 && ask_yes(app, "Remove this citation")) {
      delete_citation(*app.data, fact, at_bar);
      end_change(app);
    }
  }
}

// Looks for words in the sources and events and makes the person of the chosen hit the key
// individual. The entry box has its own block, so that its window is gone before a message or a
// result list opens.
void FINDKEPT(App& app) {
  std::string words;
  {
    Position at = Window::centred(7, 70);
    Window w(app.screen, at.row, at.col, 7, 70, Frame::kDouble, kDialogAttr);
    w.title(1, "FIND IN SOURCES AND EVENTS", kDialogTitleAttr);
    w.put(3, 3, "Words:");
    w.put(5, 3, "F1-Help                 Enter-Find                  Esc-Quit");
    Form form(w);
    form.add_field(3, 10, 56, FieldKind::kText, kDialogFieldAttr);
    form.set_ending_keys({Key::of(KeyCode::kEsc), Key::fn(1)});
    for (;;) {
      FormEvent e = form.next_event(app.term, app.screen);
      // Only Enter starts the search; when another key finishes the field, the loop goes on with
      // the same form.
      if (e.kind == FormEvent::kFieldDone && e.key.is(KeyCode::kEnter)) break;
      if (e.kind == FormEvent::kEndKey && e.key.is(KeyCode::kEsc)) return;
      if (e.kind == FormEvent::kEndKey && e.key.is_fn(1)) HELPER(app, kHelpTopic);
    }
    words = form.value(0);
  }
  if (words.empty()) return;
  std::vector<FoundHit> hits = find_in_kept(*app.data, words);
  if (hits.empty()) {
    message_box(app, "Nothing found for " + words);
    return;
  }
  std::vector<std::string> rows;
  for (const FoundHit& h : hits) rows.push_back(h.text);
  const int picked = pick_row(app, "FOUND IN SOURCES AND EVENTS", rows);
  if (picked == 0) return;
  const FoundHit& h = hits[static_cast<size_t>(picked - 1)];
  int rin = h.rin;
  // A hit in a source names no single person, so a second list asks for one of the places citing
  // it. Esc there gives 0, and the key individual stays as it was.
  if (h.source > 0) {
    std::vector<Citing> cites = where_cited(*app.data, h.source);
    std::vector<std::string> lines;
    for (const Citing& c : cites) lines.push_back(c.what);
    const int at = pick_row(app, "WHERE CITED", lines);
    rin = at > 0 ? cites[static_cast<size_t>(at - 1)].rin : 0;
  }
  if (rin > 0) {
    app.key_rin = rin;
    app.marriage = 1;
  }
}

}  // namespace kledg
