// The menus as plain data: names, window columns, and per line its text, key hint, help topic
// and the procedure the choice runs. A choice is added here and nowhere else.

#include "charts/charts.h"
#include "config/address_book.h"
#include "config/dbconfig.h"
#include "gedcom/gedcomex.h"
#include "gedcom/gedcomin.h"
#include "home/drive.h"
#include "home/family_links.h"
#include "home/menus.h"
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

namespace kledg {

namespace {

// Fills the fields in declaration order and leaves run_command null, so MENUS calls run alone.
// MSEARCH calls run without a null test, so the choices of search_menu must be built here and not
// with command.
MenuLine choice(const char* text, int help, void (*run)(App&), const char* hint = "") {
  return {MenuLine::kChoice, text, hint, help, run};
}
// A choice that changes what MENUS returns or closes the menus.
MenuLine command(const char* text, int help, void (*run)(App&, MenuCommand*),
                 const char* hint = "") {
  // The nullptr holds the place of run, which MENUS skips when null; the procedure gets the
  // MenuCommand that MENUS keeps until it returns.
  return {MenuLine::kChoice, text, hint, help, nullptr, run};
}
// Both procedures stay null, which is harmless because the bar stops on kChoice lines only.
MenuLine separator() {
  return {MenuLine::kSeparator, "", ""};
}
MenuLine heading(const char* text) {
  return {MenuLine::kHeading, text, ""};
}

// Index 2 is the third character of the command string; it is set whatever USERID did.
void user_information(App& app, MenuCommand* command) {
  USERID(app);
  command->text[2] = '1';
}

void drive_directory(App& app, MenuCommand* command) {
  // The int becomes one character, so a result of 1 is stored as '1', the value tested below and
  // again by run_menus.
  command->text[1] = static_cast<char>('0' + DRIVE(app, command->text));
  command->text[2] = '1';
  // The home screen behind the menu shows the new data set's first family at once.
  if (command->text[1] == '1') {
    // The menus stay open after this choice, and redraw_behind loads the family of key_rin before
    // run_menus gets to its own jump to RIN 1.
    app.key_rin = 1;
    app.marriage = 1;
  }
}

// Ends nothing itself: leave breaks the loop in MENUS, and run_menus then sees the '1' and asks
// confirm_exit, whose answer decides.
void exit_program(App&, MenuCommand* command) {
  command->text[0] = '1';
  command->leave = true;
}

void add_individual_no_links(App& app, MenuCommand* command) {
  int rin = EDIT_RIN(app, 0, "Edit Individual [No Links]", " ");
  // A result of 0 keeps the present key individual; any other becomes the one shown once the menus
  // have closed.
  if (rin != 0) app.key_rin = rin;
  command->leave = true;
}

// The same guard as the Ins key in run_command: with the bar above the children's positions
// nothing happens.
void insert_child_at_position(App& app) {
  if (app.position >= kFirstChildPos) insert_child(app, app.position);
}

void delete_individual_by_rin(App& app) {
  int rin = NEWRIN(app);
  IND person;
  // Esc in NEWRIN gives 0, which the first test stops together with RIN 1, the individual the home
  // screen falls back on. The range is tested before get reads the record.
  if (rin <= 1 || rin > app.data->ind.count() || !app.data->ind.get(rin, &person)) return;
  DELINDIV(app, rin, display_name(person.NAME));
  // The key individual itself may be gone: the home screen goes back to RIN 1.
  if (rin == app.key_rin && is_deleted(app.data->ind.at(rin))) {
    app.key_rin = 1;
    app.marriage = 1;
  }
}

void gedcom_import(App& app, MenuCommand* command) {
  GEDCOMIN(app);
  command->text[2] = '1';  // the submitter may have changed
}

}  // namespace

// Built on the first call and kept, so MENUS can hold references into it. The order is fixed by
// menu_for_key, where F2 is index 0 and F7 index 5; a seventh entry would collide with kToolsMenu.
// Each name must also occur in kCommandBarText, where name_column looks it up to place the
// highlighted name.
const std::vector<Menu>& home_menus() {
  static const std::vector<Menu> menus = {
      {"F2-File",
       10,
       {command("User Information", 5, user_information),
        command("Drive & Directory", 6, drive_directory), choice("Empty Data Files", 7, DATAFILE),
        choice("Program Configuration", 42, DBCONFIG), separator(),
        command("Exit to DOS", 1, exit_program, "Ctrl-X")}},
      {"F3-Edit",
       19,
       {choice("Edit Marriage", 37, edit_marriage_at_position, "Ctrl-M"),
        choice("Edit Notes", 8, edit_notes_at_position, "Ctrl-N"),
        choice("Linkage Editor", 9, LINKEDIT), separator(),
        command("Add Individual [No Links]", 2, add_individual_no_links),
        choice("Insert Child", 1, insert_child_at_position, "Ins-Key"),
        choice("Delete Individual", 1, delete_at_position, "Del-Key"),
        choice("Delete Individual [RIN]", 1, delete_individual_by_rin)}},
      {"F4-Rearrange",
       28,
       {choice("Children Order", 10, [](App& app) { ARRCHILD(app, current_mrin(app)); }),
        choice("Multiple Marriages", 11,
               [](App& app) {
                 ORDERMAR(app, app.key_rin);
                 // After a reordering the old number may stand for another marriage, so the first
                 // is shown.
                 app.marriage = 1;
               })}},
      {"F5-Print1",
       42,
       {heading("Standard Reports"), choice("Pedigree Charts", 13, PEDIGREE),
        choice("Ahnentafel Charts", 14, ANENTAFEL), choice("Descendent Charts", 15, DESCEND),
        choice("Family Group Sheets", 16, FGSREPORT2), choice("Family Group - LDS", 16, FGSREPORT),
        heading("Other Reports"), choice("Time Line", 17, TIMELINE),
        choice("Statistics", 18, STATISTICS), choice("Missing Information", 25, MISSING),
        choice("Individual Form", 27, TSUBMIT)}},
      {"F6-Print2",
       53,
       {heading("Individual Lists"),
        choice("Alpha Individual List", 20, [](App& app) { RINRPT(app, 1); }),
        choice("RIN Sorted List", 20, [](App& app) { RINRPT(app, 2); }),
        choice("Birthday List", 23, BIRTHDAY), heading("Marriage Lists"),
        choice("Marriage List", 21, MRINRPT), choice("Anniversary List", 24, ANNIVERS),
        heading("Address Lists"), choice("Address List", 28, [](App& app) { ADDREPT(app, 1); }),
        choice("Mailing List", 28, [](App& app) { ADDREPT(app, 2); }), heading("Other Lists"),
        choice("Notes List", 22, HISTPRNT), choice("LDS Ord Check List", 26, ORDCHK)}},
      {"F7-Utilities",
       57,
       {choice("Database Search", 40, MSEARCH), choice("Edit Addresses", 19, ADDLIST), separator(),
        choice("Edit Place Name", 29, EDITPL), choice("Delete Place Name", 30, DELPLACE),
        choice("Merge Place Names", 31, MERGEPL), separator(),
        command("GEDCOM Import", 38, gedcom_import), choice("GEDCOM Export", 39, GEDCOMEX)}},
  };
  return menus;
}

// Column 0 makes open_frame centre the window and put the name inside it. The number passed to
// ISEARCH1 selects the kind of search; places go to ISEARCH2 instead.
const Menu& search_menu() {
  static const Menu menu = {"DATABASE SEARCH",
                            0,
                            {choice("Individual Names", 40, [](App& app) { ISEARCH1(app, 1); }),
                             choice("Occupation", 40, [](App& app) { ISEARCH1(app, 2); }),
                             choice("Individual Dates", 40, [](App& app) { ISEARCH1(app, 3); }),
                             choice("Individual Places", 41, ISEARCH2), separator(),
                             choice("History Notes", 40, [](App& app) { ISEARCH1(app, 5); }),
                             choice("Place Names", 40, [](App& app) { ISEARCH1(app, 6); })}};
  return menu;
}

// Turns a key into an index of home_menus, so F4 gives 2. MENUS also asks this while a menu is
// open, and there -1 leaves that menu showing.
int menu_for_key(Key key) {
  for (int f = 2; f <= 7; ++f) {
    if (key.is_fn(f)) return f - 2;
  }
  // The place in the array is the menu's index: Alt-P gives 3. The '\0' marks index 4, which has
  // no alias, and keeps 'U' at 5.
  const char aliases[] = {'F', 'E', 'R', 'P', '\0', 'U'};
  for (int i = 0; i < 6; ++i) {
    if (aliases[i] != '\0' && key.is_alt(aliases[i])) return i;
  }
  if (key.is_fn(8) || key.is_alt('T')) return kToolsMenu;
  return -1;
}

}  // namespace kledg
