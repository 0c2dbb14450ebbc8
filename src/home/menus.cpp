#include "home/menus.h"

#include "charts/charts.h"
#include "config/address_book.h"
#include "config/dbconfig.h"
#include "gedcom/gedcomex.h"
#include "gedcom/gedcomin.h"
#include "home/drive.h"
#include "home/family_links.h"
#include "home/helper.h"
#include "home/newrin.h"
#include "individual/edit_rin.h"
#include "individual/userid.h"
#include "linking/arrchild.h"
#include "linking/delindiv.h"
#include "linking/linkedit.h"
#include "linking/marriage.h"
#include "linking/ordermar.h"
#include "lists/lists.h"
#include "notes_places/delplace.h"
#include "notes_places/editpl.h"
#include "notes_places/histedit.h"
#include "notes_places/isearch1.h"
#include "notes_places/isearch2.h"
#include "notes_places/mergepl.h"
#include "store/text.h"
#include "tools/undo.h"

namespace kledg {

namespace {

// What running a choice asks of the menu loop.
enum class After { kStay, kLeave };

void delete_individual_by_rin(App& app) {
  int rin = NEWRIN(app);
  IND person;
  if (rin <= 1 || rin > app.data->ind.count() || !app.data->ind.get(rin, &person)) return;
  DELINDIV(app, rin, display_name(person.NAME));
  // The key individual itself may be gone: the home screen goes back to RIN 1.
  if (rin == app.key_rin && is_deleted(app.data->ind.at(rin))) {
    app.key_rin = 1;
    app.marriage = 1;
  }
}

After run_choice(App& app, MenuAction action, std::string* command) {
  const int p = app.position;
  switch (action) {
    case MenuAction::kUserInformation:
      USERID(app);
      (*command)[2] = '1';
      return After::kStay;
    case MenuAction::kDriveDirectory:
      (*command)[1] = static_cast<char>('0' + DRIVE(app, *command));
      (*command)[2] = '1';
      // The home screen behind the menu shows the new data set's first family at once.
      if ((*command)[1] == '1') {
        app.key_rin = 1;
        app.marriage = 1;
      }
      return After::kStay;
    case MenuAction::kEmptyDataFiles:
      DATAFILE(app);
      return After::kStay;
    case MenuAction::kProgramConfiguration:
      DBCONFIG(app);
      return After::kStay;
    case MenuAction::kExit:
      (*command)[0] = '1';
      return After::kLeave;
    case MenuAction::kEditMarriage:
      edit_marriage_at_position(app);
      return After::kStay;
    case MenuAction::kEditNotes:
      edit_notes_at_position(app);
      return After::kStay;
    case MenuAction::kEditPlaceName:
      EDITPL(app);
      return After::kStay;
    case MenuAction::kDeletePlaceName:
      DELPLACE(app);
      return After::kStay;
    case MenuAction::kMergePlaceNames:
      MERGEPL(app);
      return After::kStay;
    case MenuAction::kLinkageEditor:
      LINKEDIT(app);
      return After::kStay;
    case MenuAction::kDeleteIndividual:
      delete_at_position(app);
      return After::kStay;
    case MenuAction::kChildrenOrder:
      ARRCHILD(app, current_mrin(app));
      return After::kStay;
    case MenuAction::kMultipleMarriages:
      ORDERMAR(app, app.key_rin);
      app.marriage = 1;
      return After::kStay;
    case MenuAction::kAddIndividualNoLinks: {
      int rin = EDIT_RIN(app, 0, "Edit Individual [No Links]", " ");
      if (rin != 0) app.key_rin = rin;
      return After::kLeave;
    }
    case MenuAction::kInsertChild:
      if (p >= kFirstChildPos) insert_child(app, p);
      return After::kStay;
    case MenuAction::kDeleteIndividualRin:
      delete_individual_by_rin(app);
      return After::kStay;
    case MenuAction::kAlphaList:
      RINRPT(app, 1);
      return After::kStay;
    case MenuAction::kRinList:
      RINRPT(app, 2);
      return After::kStay;
    case MenuAction::kMarriageList:
      MRINRPT(app);
      return After::kStay;
    case MenuAction::kPedigree:
      PEDIGREE(app);
      return After::kStay;
    case MenuAction::kAhnentafel:
      ANENTAFEL(app);
      return After::kStay;
    case MenuAction::kDescendants:
      DESCEND(app);
      return After::kStay;
    case MenuAction::kFamilyGroupSheets:
      FGSREPORT2(app);
      return After::kStay;
    case MenuAction::kFamilyGroupLds:
      FGSREPORT(app);
      return After::kStay;
    case MenuAction::kIndividualForm:
      TSUBMIT(app);
      return After::kStay;
    case MenuAction::kTimeLine:
      TIMELINE(app);
      return After::kStay;
    case MenuAction::kStatistics:
      STATISTICS(app);
      return After::kStay;
    case MenuAction::kBirthdayList:
      BIRTHDAY(app);
      return After::kStay;
    case MenuAction::kAnniversaryList:
      ANNIVERS(app);
      return After::kStay;
    case MenuAction::kMissingInformation:
      MISSING(app);
      return After::kStay;
    case MenuAction::kOrdinanceCheckList:
      ORDCHK(app);
      return After::kStay;
    case MenuAction::kNotesList:
      HISTPRNT(app);
      return After::kStay;
    case MenuAction::kAddressList:
      ADDREPT(app, 1);
      return After::kStay;
    case MenuAction::kMailingList:
      ADDREPT(app, 2);
      return After::kStay;
    case MenuAction::kEditAddresses:
      ADDLIST(app);
      return After::kStay;
    case MenuAction::kGedcomImport:
      GEDCOMIN(app);
      (*command)[2] = '1';  // the submitter may have changed
      return After::kStay;
    case MenuAction::kGedcomExport:
      GEDCOMEX(app);
      return After::kStay;
    case MenuAction::kDatabaseSearch:
      MSEARCH(app);
      return After::kStay;
    default:
      // A choice whose screen is not built yet does nothing; the menu stays open.
      return After::kStay;
  }
}

// The menu of an index from menu_for_key.
const Menu& menu_at(int index) {
  return index == kToolsMenu ? tools_menu() : home_menus()[index];
}

// Left and Right go round the six menus of the command bar; the Tools menu, which has no
// entry there, stands after Utilities and before File.
int neighbour(int open, int step) {
  const int n = static_cast<int>(home_menus().size());
  if (open == kToolsMenu) return step > 0 ? 0 : n - 1;
  return (open + step + n) % n;
}

// F1 in a menu: the help of the choice under the bar.
void show_choice_help(App& app, const Menu& menu, int bar) {
  if (bar < 0 || bar >= static_cast<int>(menu.lines.size())) return;
  HELPER(app, menu_help_topic(menu.lines[bar].action));
}

}  // namespace

std::string MENUS(App& app, Key key, const std::function<void()>& redraw_behind) {
  std::string command = "00000";
  int open = menu_for_key(key);
  std::vector<int> bars(kToolsMenu + 1, -1);
  while (open >= 0) {
    Key ending;
    const Menu& menu = menu_at(open);
    int chosen = run_menu_window(app, menu, &bars[open], &ending);
    if (chosen >= 0) {
      const MenuLine& line = menu.lines[chosen];
      // Each choice is a step of the undo history of its own, though the menu stays open.
      next_step(app);
      if (line.run != nullptr) {
        line.run(app);
      } else if (run_choice(app, line.action, &command) == After::kLeave) {
        break;
      }
      next_step(app);
      if (redraw_behind) redraw_behind();
      continue;
    }
    if (ending.is(KeyCode::kF1)) {
      show_choice_help(app, menu, bars[open]);
    } else if (ending.is(KeyCode::kEsc)) {
      open = -1;
    } else if (ending.is(KeyCode::kRight)) {
      open = neighbour(open, 1);
    } else if (ending.is(KeyCode::kLeft)) {
      open = neighbour(open, -1);
    } else if (int other = menu_for_key(ending); other >= 0) {
      open = other;
    }
  }
  return command;
}

void MSEARCH(App& app) {
  int bar = -1;
  for (;;) {
    Key ending;
    int chosen = run_menu_window(app, search_menu(), &bar, &ending);
    if (chosen < 0) {
      if (ending.is(KeyCode::kEsc)) return;
      if (ending.is(KeyCode::kF1)) show_choice_help(app, search_menu(), bar);
      continue;
    }
    switch (search_menu().lines[chosen].action) {
      case MenuAction::kSearchNames:
        ISEARCH1(app, 1);
        break;
      case MenuAction::kSearchOccupation:
        ISEARCH1(app, 2);
        break;
      case MenuAction::kSearchDates:
        ISEARCH1(app, 3);
        break;
      case MenuAction::kSearchPlaces:
        ISEARCH2(app);
        break;
      case MenuAction::kSearchNotes:
        ISEARCH1(app, 5);
        break;
      case MenuAction::kSearchPlaceNames:
        ISEARCH1(app, 6);
        break;
      default:
        break;
    }
  }
}

}  // namespace kledg
