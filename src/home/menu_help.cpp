// The help topic of each menu choice: F1 in a menu shows the section of the choice under the
// bar, as F1 on the screen the choice opens would.

#include "home/menus.h"

namespace kledg {

// MENUS and MSEARCH pass this number on to HELPER when F1 is pressed on a choice. Because of the
// default branch, an action added to MenuAction without a case here compiles and shows topic 1,
// the same topic F1 opens on the home screen.
int menu_help_topic(MenuAction action) {
  switch (action) {
    case MenuAction::kUserInformation:
      return 5;
    case MenuAction::kDriveDirectory:
      return 6;
    case MenuAction::kEmptyDataFiles:
      return 7;
    case MenuAction::kProgramConfiguration:
      return 42;
    case MenuAction::kEditMarriage:
      return 37;
    case MenuAction::kEditNotes:
      return 8;
    case MenuAction::kLinkageEditor:
      return 9;
    case MenuAction::kAddIndividualNoLinks:
      return 2;
    case MenuAction::kChildrenOrder:
      return 10;
    case MenuAction::kMultipleMarriages:
      return 11;
    case MenuAction::kPedigree:
      return 13;
    case MenuAction::kAhnentafel:
      return 14;
    case MenuAction::kDescendants:
      return 15;
    // Both sheets share one topic although run_choice starts a different report procedure for
    // each.
    case MenuAction::kFamilyGroupSheets:
    case MenuAction::kFamilyGroupLds:
      return 16;
    case MenuAction::kTimeLine:
      return 17;
    case MenuAction::kStatistics:
      return 18;
    case MenuAction::kMissingInformation:
      return 25;
    case MenuAction::kIndividualForm:
      return 27;
    // The two lists are one procedure, RINRPT, called with 1 or 2, so one topic covers both.
    case MenuAction::kAlphaList:
    case MenuAction::kRinList:
      return 20;
    case MenuAction::kBirthdayList:
      return 23;
    case MenuAction::kMarriageList:
      return 21;
    case MenuAction::kAnniversaryList:
      return 24;
    // As with the individual lists, one procedure (ADDREPT) prints both, told apart by its
    // argument.
    case MenuAction::kAddressList:
    case MenuAction::kMailingList:
      return 28;
    case MenuAction::kNotesList:
      return 22;
    case MenuAction::kOrdinanceCheckList:
      return 26;
    case MenuAction::kEditAddresses:
      return 19;
    case MenuAction::kEditPlaceName:
      return 29;
    case MenuAction::kDeletePlaceName:
      return 30;
    case MenuAction::kMergePlaceNames:
      return 31;
    case MenuAction::kGedcomImport:
      return 38;
    case MenuAction::kGedcomExport:
      return 39;
    case MenuAction::kSearchPlaces:
      // The places search has its own topic because it runs ISEARCH2, while the other searches run
      // ISEARCH1.
      return 41;
    // This choice only opens the search menu, so it shares the topic of the searches listed there.
    case MenuAction::kDatabaseSearch:
    case MenuAction::kSearchNames:
    case MenuAction::kSearchOccupation:
    case MenuAction::kSearchDates:
    case MenuAction::kSearchNotes:
    case MenuAction::kSearchPlaceNames:
      return 40;
    default:
      // Exit, Insert Child and the deletions are commands of the main screen.
      return 1;
  }
}

}  // namespace kledg
