// The menus as plain data: names, window columns, choices, hints, headings and separators.

#include "home/menus.h"

namespace kledg {

namespace {

// The initializer stops before the run member, which therefore stays null and makes MENUS dispatch
// on the action. Only the pointers are stored, so text and hint have to outlive the table, as
// string literals do.
MenuLine choice(const char* text, MenuAction action, const char* hint = "") {
  return {MenuLine::kChoice, text, hint, action};
}
// The texts are empty strings rather than null because the width calculation takes strlen of every
// line, whatever its kind.
MenuLine separator() {
  return {MenuLine::kSeparator, "", "", MenuAction::kNone};
}
// A heading uses up a row and a line index like a choice, but the bar steps over it because its
// kind is not kChoice.
MenuLine heading(const char* text) {
  return {MenuLine::kHeading, text, "", MenuAction::kNone};
}

using A = MenuAction;

}  // namespace

// The order is fixed by menu_for_key, whose result is used as an index here: F2 gives 0, F7 gives
// 5. Each name must also appear word for word in kCommandBarText, or the window cannot find the
// entry to draw its name over. A longer text widens the window to the right: the widest line in
// Print2 has 21 characters, plus 2 blanks, 2 frame sides and a shadow makes 26, so from column 53
// it reaches column 78.
const std::vector<Menu>& home_menus() {
  static const std::vector<Menu> menus = {
      {"F2-File",
       10,
       {choice("User Information", A::kUserInformation),
        choice("Drive & Directory", A::kDriveDirectory),
        choice("Empty Data Files", A::kEmptyDataFiles),
        choice("Program Configuration", A::kProgramConfiguration), separator(),
        choice("Exit to DOS", A::kExit, "Ctrl-X")}},
      {"F3-Edit",
       19,
       {choice("Edit Marriage", A::kEditMarriage, "Ctrl-M"),
        choice("Edit Notes", A::kEditNotes, "Ctrl-N"), choice("Linkage Editor", A::kLinkageEditor),
        separator(), choice("Add Individual [No Links]", A::kAddIndividualNoLinks),
        choice("Insert Child", A::kInsertChild, "Ins-Key"),
        choice("Delete Individual", A::kDeleteIndividual, "Del-Key"),
        choice("Delete Individual [RIN]", A::kDeleteIndividualRin)}},
      {"F4-Rearrange",
       28,
       {choice("Children Order", A::kChildrenOrder),
        choice("Multiple Marriages", A::kMultipleMarriages)}},
      {"F5-Print1",
       42,
       {heading("Standard Reports"), choice("Pedigree Charts", A::kPedigree),
        choice("Ahnentafel Charts", A::kAhnentafel), choice("Descendent Charts", A::kDescendants),
        choice("Family Group Sheets", A::kFamilyGroupSheets),
        choice("Family Group - LDS", A::kFamilyGroupLds), heading("Other Reports"),
        choice("Time Line", A::kTimeLine), choice("Statistics", A::kStatistics),
        choice("Missing Information", A::kMissingInformation),
        choice("Individual Form", A::kIndividualForm)}},
      {"F6-Print2",
       53,
       {heading("Individual Lists"), choice("Alpha Individual List", A::kAlphaList),
        choice("RIN Sorted List", A::kRinList), choice("Birthday List", A::kBirthdayList),
        heading("Marriage Lists"), choice("Marriage List", A::kMarriageList),
        choice("Anniversary List", A::kAnniversaryList), heading("Address Lists"),
        choice("Address List", A::kAddressList), choice("Mailing List", A::kMailingList),
        heading("Other Lists"), choice("Notes List", A::kNotesList),
        choice("LDS Ord Check List", A::kOrdinanceCheckList)}},
      {"F7-Utilities",
       57,
       {choice("Database Search", A::kDatabaseSearch), choice("Edit Addresses", A::kEditAddresses),
        separator(), choice("Edit Place Name", A::kEditPlaceName),
        choice("Delete Place Name", A::kDeletePlaceName),
        choice("Merge Place Names", A::kMergePlaceNames), separator(),
        choice("GEDCOM Import", A::kGedcomImport), choice("GEDCOM Export", A::kGedcomExport)}},
  };
  return menus;
}

// Column 0 selects the centred window with its name inside the frame. MSEARCH looks at the action
// of the chosen line and not at its index, so the separator at index 4 does not disturb it.
const Menu& search_menu() {
  static const Menu menu = {
      "DATABASE SEARCH",
      0,
      {choice("Individual Names", A::kSearchNames), choice("Occupation", A::kSearchOccupation),
       choice("Individual Dates", A::kSearchDates), choice("Individual Places", A::kSearchPlaces),
       separator(), choice("History Notes", A::kSearchNotes),
       choice("Place Names", A::kSearchPlaceNames)}};
  return menu;
}

// The six function keys map straight to the table index by subtracting 2.
int menu_for_key(Key key) {
  for (int f = 2; f <= 7; ++f) {
    if (key.is_fn(f)) return f - 2;
  }
  // The position in this array is the menu index. Print2 (index 4) has no letter, and its zero
  // entry keeps U at 5 for Utilities.
  const char aliases[] = {'F', 'E', 'R', 'P', '\0', 'U'};
  for (int i = 0; i < 6; ++i) {
    if (aliases[i] != '\0' && key.is_alt(aliases[i])) return i;
  }
  // Tools lies outside the command bar's table, so its keys are matched apart from the loops
  // above.
  if (key.is_fn(8) || key.is_alt('T')) return kToolsMenu;
  return -1;
}

}  // namespace kledg
