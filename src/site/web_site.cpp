/*
 * Runs the dialog that asks for the directory, title, privacy choice and home person, and writes
 * the site from them. run passes keys to the form until Esc; F9 calls write, which checks the
 * fields, fills SiteOptions and calls write_site, with progress shown on the message row. The form
 * holds code page 437 and the site code takes UTF-8, so text is converted each time it crosses
 * between them.
 */
#include "site/web_site.h"

#include <string>

#include "gedcom/gedcom_text.h"
#include "linking/namesearch.h"
#include "screen/cp437.h"
#include "screen/form.h"
#include "screen/window.h"
#include "site/site_cli.h"
#include "store/clock.h"
#include "ui/dialog_colours.h"
#include "ui/helper.h"
#include "ui/message_box.h"

namespace kledg {

namespace {

constexpr int kHeight = 15;  // with the shadow row
constexpr int kWidth = 76;   // with the shadow column
constexpr int kTextCol = 5;
constexpr int kEntryCol = 33;
constexpr int kMessageRow = 12;
constexpr int kMessageCol = 15;
constexpr int kMessageWidth = 58;
// The section on pedigree charts ends with the web site.
constexpr int kHelpTopic = 13;

// These are the positions of the fields in the form, so they must follow the order of the
// add_field calls in the constructor.
enum FieldIndex { kDir, kTitle, kLiving, kHome };

class WebSiteWindow {
 public:
  explicit WebSiteWindow(App& app)
      : app_(app),
        window_(app.screen, Window::centred(kHeight, kWidth).row,
                Window::centred(kHeight, kWidth).col, kHeight, kWidth, Frame::kDouble, kDialogAttr),
        form_(window_) {
    window_.title(2, "WEB SITE", kDialogTitleAttr);
    window_.put(4, kTextCol, "Directory:");
    window_.put(6, kTextCol, "Title:");
    window_.put(8, kTextCol, "Living people shown (Y/N):");
    window_.put(8, kEntryCol + 8, "N shows them as Living");
    window_.put(9, kTextCol, "Home person RIN:");
    window_.put(kMessageRow, kTextCol, "Messages:");
    window_.title(14, "F1-Help  Esc-Quit  F5-NameSearch  F9-Write Site");
    form_.add_field(5, kTextCol + 1, 64, FieldKind::kText, kDialogFieldAttr);
    form_.add_field(7, kTextCol + 1, 50, FieldKind::kText, kDialogFieldAttr);
    form_.add_field(8, kEntryCol, 1, FieldKind::kUpper, kDialogFieldAttr);
    form_.add_field(9, kEntryCol, 5, FieldKind::kNumber, kDialogFieldAttr);
    // These are the keys run acts on; a new key needs an entry both here and there.
    form_.set_ending_keys({Key::of(KeyCode::kEsc), Key::fn(1), Key::fn(5), Key::fn(9)});
    form_.set_value(kDir, "site");
    std::string title;
    // The default title is UTF-8 and may hold letters code page 437 lacks; then a plain title is
    // offered instead.
    if (!utf8_to_cp437(default_site_title(*app.data), &title)) title = "Family history";
    form_.set_value(kTitle, title);
    form_.set_value(kLiving, "N");
    // Starts with the program's current person; the user can overtype the number or pick someone
    // with F5.
    form_.set_value(kHome, std::to_string(app.key_rin));
    put_message("");
  }

  // Esc is the only way out. After help, a search or a write the loop goes on with the fields as
  // they are, so a failed write can be corrected and tried again.
  void run() {
    for (;;) {
      FormEvent e = form_.next_event(app_.term, app_.screen);
      if (e.kind == FormEvent::kFieldDone) continue;
      if (e.key.is(KeyCode::kEsc)) return;
      if (e.key.is_fn(1)) HELPER(app_, kHelpTopic);
      if (e.key.is_fn(5)) name_search();
      if (e.key.is_fn(9)) write();
    }
  }

 private:
  // Cuts or pads the text to exactly kMessageWidth, so a short message wipes out all of a longer
  // one before it. It expects code page 437, where a cut cannot split a character.
  void put_message(const std::string& text) {
    std::string shown = text.substr(0, kMessageWidth);
    shown.resize(kMessageWidth, ' ');
    window_.put(kMessageRow, kMessageCol, shown, kDialogMessageAttr);
  }

  // A result of 0 leaves the home person as it was. The form is drawn again either way.
  void name_search() {
    int rin = NAMESEARCH(app_, kSearchPlain);
    if (rin != 0) form_.set_value(kHome, std::to_string(rin));
    form_.draw(app_.screen);
  }

  void write() {
    const std::string dir = cp437_to_utf8(form_.value(kDir));
    if (dir.empty()) {
      put_message("Enter the directory");
      return;
    }
    const std::string living = form_.value(kLiving);
    // The field takes any letter, so a blank or another letter is refused here instead of being
    // read as N.
    if (living != "Y" && living != "N") {
      put_message("Living people shown is Y or N");
      return;
    }
    SiteOptions o;
    o.title = cp437_to_utf8(form_.value(kTitle));
    // An emptied title gets the default directly in UTF-8, without the detour through code page
    // 437 that the constructor needs.
    if (o.title.empty()) o.title = default_site_title(*app_.data);
    o.include_living = living == "Y";
    // Blank text gives 0, which SiteOptions takes as the first person of the data set. A RIN that
    // does not exist is replaced in make_site_model, so it needs no message here.
    o.home = std::atoi(form_.value(kHome).c_str());
    // Must be set: the rule for who counts as living works from this year, and the default of 0 is
    // no real one.
    o.year = now().year;
    put_message("Writing pages...");
    // The form's loop is not running during the write, so the screen has to be sent to the
    // terminal by hand, here and in the progress callback.
    app_.term.show(app_.screen);
    SiteProgress progress = [this](int done, int total) {
      put_message("Writing pages... " + std::to_string(done) + " of " + std::to_string(total));
      app_.term.show(app_.screen);
    };
    SiteResult result;
    Status s = write_site(*app_.data, o, path_in(app_.config.cwd(), dir), progress, &result);
    if (!s.ok()) {
      std::string cp437;
      // Status messages are UTF-8 and the message row is code page 437; if the text cannot be
      // converted, a fixed sentence takes its place.
      if (!utf8_to_cp437(s.message(), &cp437)) cp437 = "The site could not be written.";
      put_message(cp437);
      return;
    }
    // Clears the last progress count before the box opens.
    put_message("");
    std::string cp437;
    if (!utf8_to_cp437(site_written_message(result, dir), &cp437)) cp437 = "The site was written.";
    // The cut is made after the conversion, when each character is one byte, so a long directory
    // name cannot leave half a character at the end.
    message_box(app_, cp437.substr(0, 70));
  }

  App& app_;
  // form_ is constructed from window_, and members are built in the order declared, so window_
  // must stay above it.
  Window window_;
  Form form_;
};

}  // namespace

void WEBSITE(App& app) {
  WebSiteWindow window(app);
  window.run();
}

}  // namespace kledg
