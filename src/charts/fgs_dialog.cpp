// The dialog of both family group sheets: 30 MRIN slots, F5 choosing a marriage by name.

#include "charts/chart_text.h"
#include "charts/fgs_sheet.h"
#include "charts/slot_entries.h"
#include "linking/multmar.h"
#include "linking/namesearch.h"
#include "reports/catalogue.h"
#include "reports/report_dialog.h"

namespace kledg {

namespace {

constexpr int kHelpTopic = 16;

ReportDialogLayout dialog_layout(const std::string& heading) {
  ReportDialogLayout layout;
  layout.heading = heading;
  layout.legend = {"F1-Help           Esc-Quit", "F3-Create Report  F5-NameSearch",
                   "F7-View on Screen F8-Print Report"};
  layout.title = kFamilyGroupTitle;
  layout.help_topic = kHelpTopic;
  layout.entry_rows = kSlotRows;
  layout.report_keys = {Key::fn(3), Key::fn(5)};
  return layout;
}

// F5: an individual by name, then one of his or her marriages. The slot gets its MRIN, or 0
// when the individual has none or none is chosen; it stays as it was when no individual is.
void choose_marriage(App& app, SlotEntries& slots) {
  const int slot = slots.current();
  const int rin = NAMESEARCH(app, kSearchPlain);
  IND ind;
  if (!read_live(app, rin, &ind)) return;
  int mrin = 0;
  if (ind.MRIN[0] != 0) {
    const int chosen = MULTMAR(app, rin, kMultMarNoAddRow);
    // The list may have added or deleted a marriage: its slot numbers are the record's now.
    if (chosen >= 1 && chosen <= 8 && read_live(app, rin, &ind)) mrin = ind.MRIN[chosen - 1];
  }
  slots.set(slot, mrin);
}

// The MRIN of the key individual's current marriage; 0 when there is none.
int shown_mrin(App& app) {
  IND key;
  if (app.marriage < 1 || app.marriage > 8 || !read_live(app, app.key_rin, &key)) return 0;
  return key.MRIN[app.marriage - 1];
}

}  // namespace

void family_group_dialog(App& app, const std::string& heading, MakeSheetLayout make) {
  ReportDialog dialog(app, dialog_layout(heading));
  SlotEntries slots(dialog, "MRIN     MRIN     MRIN");
  // The marriage the home screen shows is the one most sheets are wanted for.
  if (int mrin = shown_mrin(app); mrin != 0) slots.set(0, mrin);
  for (Key k = dialog.next_command(); !k.is(KeyCode::kEsc); k = dialog.next_command()) {
    const int slot = slots.current();
    if (k.is_fn(5)) {
      choose_marriage(app, slots);
    } else {
      create_sheets(app, slots.values(), make);
    }
    dialog.form().set_current(slot);
  }
}

}  // namespace kledg
