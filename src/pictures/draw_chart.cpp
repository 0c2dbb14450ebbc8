/*
 * Runs a modal form that collects the settings of a chart and has it drawn. The constructor lays
 * out the window and its default values, then a loop waits for form events until Esc. Leaving the
 * kind or format field may rename the output file, F5 may replace the RIN, and F9 turns the field
 * texts into a ChartOptions for make_chart. The form's field values are the only settings kept
 * between events, so a refused or failed drawing leaves them ready to correct.
 */
#include "pictures/draw_chart.h"

#include <string>

#include "gedcom/gedcom_text.h"
#include "linking/namesearch.h"
#include "pictures/chart_cli.h"
#include "screen/cp437.h"
#include "screen/form.h"
#include "screen/window.h"
#include "ui/dialog_colours.h"
#include "ui/helper.h"
#include "ui/message_box.h"

namespace kledg {

namespace {

constexpr int kHeight = 17;  // with the shadow row
constexpr int kWidth = 76;   // with the shadow column
constexpr int kTextCol = 5;
constexpr int kEntryCol = 33;
constexpr int kMessageRow = 14;
constexpr int kMessageCol = 15;
constexpr int kMessageWidth = 58;
// The section on pedigree charts ends with the drawn charts.
constexpr int kHelpTopic = 13;

// These are positions, not free labels: they must follow the order of the add_field calls in the
// constructor, since values are read and set by index.
enum FieldIndex { kKind, kRin, kGenerations, kFormat, kPaper, kLandscape, kFile };

// Changes ASCII A-Z only; other bytes pass through. The fields hold capitals, while the parsers
// are given lower case.
std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return s;
}

class DrawChartWindow {
 public:
  explicit DrawChartWindow(App& app)
      : app_(app),
        window_(app.screen, Window::centred(kHeight, kWidth).row,
                Window::centred(kHeight, kWidth).col, kHeight, kWidth, Frame::kDouble, kDialogAttr),
        form_(window_) {
    window_.title(2, "DRAW CHART", kDialogTitleAttr);
    label(4, "Chart (P, D or F):", "P=pedigree D=descendants F=family");
    label(5, "RIN:", "");
    label(6, "Generations:", "pedigree 2-6, descendants 1-14");
    label(7, "Format (PDF, SVG or PNG):", "");
    label(8, "Paper (A4, LETTER, POSTER):", "");
    label(9, "Landscape (Y/N):", "");
    window_.put(11, kTextCol, "File name:");
    window_.put(kMessageRow, kTextCol, "Messages:");
    window_.title(16, "F1-Help  Esc-Quit  F5-NameSearch  F9-Draw Chart");
    form_.add_field(4, kEntryCol, 1, FieldKind::kUpper, kDialogFieldAttr);
    form_.add_field(5, kEntryCol, 5, FieldKind::kNumber, kDialogFieldAttr);
    form_.add_field(6, kEntryCol, 2, FieldKind::kNumber, kDialogFieldAttr);
    form_.add_field(7, kEntryCol, 3, FieldKind::kUpper, kDialogFieldAttr);
    form_.add_field(8, kEntryCol, 6, FieldKind::kUpper, kDialogFieldAttr);
    form_.add_field(9, kEntryCol, 1, FieldKind::kUpper, kDialogFieldAttr);
    form_.add_field(12, kTextCol + 1, 64, FieldKind::kText, kDialogFieldAttr);
    // Each key listed here needs its branch in run(), which tells them apart after the field-done
    // events.
    form_.set_ending_keys({Key::of(KeyCode::kEsc), Key::fn(1), Key::fn(5), Key::fn(9)});
    form_.set_value(kKind, "P");
    form_.set_value(kRin, std::to_string(app.key_rin));
    form_.set_value(kGenerations, "4");
    form_.set_value(kFormat, "PDF");
    form_.set_value(kPaper, "A4");
    form_.set_value(kLandscape, "N");
    form_.set_value(kFile, "pedigree.pdf");
    put_message("");
  }

  void run() {
    for (;;) {
      FormEvent e = form_.next_event(app_.term, app_.screen);
      if (e.kind == FormEvent::kFieldDone) {
        if (e.field == kKind || e.field == kFormat) suggest_file_name();
        continue;
      }
      if (e.key.is(KeyCode::kEsc)) return;
      if (e.key.is_fn(1)) HELPER(app_, kHelpTopic);
      if (e.key.is_fn(5)) name_search();
      if (e.key.is_fn(9)) draw();
    }
  }

 private:
  void label(int row, const char* text, const char* hint) {
    window_.put(row, kTextCol, text);
    window_.put(row, kEntryCol + 8, hint);
  }

  void put_message(const std::string& text) {
    // Cut and padded to exactly 58 characters so that a new text wipes out the old one: "Drawing
    // chart..." is 16 characters and gets 42 spaces, and an empty text blanks the row.
    std::string shown = text.substr(0, kMessageWidth);
    shown.resize(kMessageWidth, ' ');
    window_.put(kMessageRow, kMessageCol, shown, kDialogMessageAttr);
  }

  void name_search() {
    int rin = NAMESEARCH(app_, kSearchPlain);
    // A result of 0 leaves the RIN field as it was.
    if (rin != 0) form_.set_value(kRin, std::to_string(rin));
    form_.draw(app_.screen);
  }

  // The file name follows the kind and format until the user types one of their own.
  void suggest_file_name() {
    ChartOptions o;
    if (!read_kind_and_format(&o)) return;
    // Indexed by the numeric value of ChartKind, so the order must match that enum.
    static const char* const kNames[] = {"pedigree", "descendants", "family"};
    const std::string current = form_.value(kFile);
    for (const char* name : kNames) {
      for (const char* ext : {".pdf", ".svg", ".png"}) {
        // Only an exact match with one of the nine stock names is replaced: "pedigree.pdf" becomes
        // "descendants.svg" after a change to D and SVG, but "smith.pdf" stays.
        if (current == std::string(name) + ext) {
          form_.set_value(
              kFile, kNames[static_cast<int>(o.kind)] + std::string(format_extension(o.format)));
          form_.draw(app_.screen);
          return;
        }
      }
    }
  }

  // The kind is stored before the format is parsed, so *o may be partly filled when this returns
  // false.
  bool read_kind_and_format(ChartOptions* o) {
    const std::string kind = form_.value(kKind);
    if (kind == "P") {
      o->kind = ChartKind::kPedigree;
    } else if (kind == "D") {
      o->kind = ChartKind::kDescendants;
    } else if (kind == "F") {
      o->kind = ChartKind::kFamily;
    } else {
      return false;
    }
    return parse_format(lower(form_.value(kFormat)), &o->format);
  }

  // The options the fields give; false with the reason in *why.
  bool read_options(ChartOptions* o, std::string* why) {
    if (!read_kind_and_format(o)) {
      *why = "Chart is P, D or F; format PDF, SVG or PNG";
      return false;
    }
    // A blank field gives 0, which is not refused here but goes on to make_chart.
    o->rin = std::atoi(form_.value(kRin).c_str());
    o->generations =
        o->kind == ChartKind::kFamily ? 0 : std::atoi(form_.value(kGenerations).c_str());
    // A blank or 0 would mean the default to the options; here it is a number out of range.
    if (o->kind != ChartKind::kFamily && o->generations == 0) {
      *why = generations_refusal(o->kind).message();
      return false;
    }
    if (!parse_paper(lower(form_.value(kPaper)), &o->paper)) {
      *why = "Paper is A4, LETTER or POSTER";
      return false;
    }
    const std::string landscape = form_.value(kLandscape);
    // Any answer but Y, a blank included, means not landscape.
    o->landscape = landscape == "Y";
    // Field text is in the screen's CP437 code page, while the options take the path in UTF-8.
    const std::string file = cp437_to_utf8(form_.value(kFile));
    if (file.empty()) {
      *why = "Enter the file name";
      return false;
    }
    o->file = path_in(app_.config.cwd(), file);
    return true;
  }

  void draw() {
    ChartOptions o;
    std::string why;
    if (!read_options(&o, &why)) {
      put_message(why);
      return;
    }
    put_message("Drawing chart...");
    // The screen must be shown now, because make_chart runs to its end before the loop could show
    // the message.
    app_.term.show(app_.screen);
    ChartResult result;
    Status s = make_chart(app_.fs, *app_.data, o, &result);
    if (!s.ok()) {
      put_message(s.message());
      return;
    }
    put_message("");
    // Must come before written_message, which builds its text from the names in the result.
    name_files_from(app_.config.cwd(), &result);
    std::string text = written_message(result);
    std::string cp437;
    // A file name may hold characters that CP437 lacks; the chart is already written by then, so a
    // plain sentence stands in.
    if (!utf8_to_cp437(text, &cp437)) cp437 = "The chart was written.";
    message_box(app_, cp437);
  }

  App& app_;
  // Must stay declared before form_, which is constructed from it.
  Window window_;
  Form form_;
};

}  // namespace

// Returns on Esc. The window is local, so each call starts again from the defaults and the current
// key_rin.
void DRAWCHART(App& app) {
  DrawChartWindow window(app);
  window.run();
}

}  // namespace kledg
