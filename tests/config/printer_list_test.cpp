// The printer list: paging, choosing, adding, editing and deleting printers, and the installed
// copy of the printer definitions.

#include "config/printer_list.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "config/dbconfig.h"
#include "config/prepared_codes.h"
#include "config/printer_book.h"
#include "config/printer_fixture.h"
#include "support/run_kledg.h"
#include "support/session.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::make_printer;
using testing::names_in_order;
using testing::screen_where_keys_end;
using testing::Session;
using testing::TempDir;

constexpr int kListRow = 7;   // screen row of list row 0
constexpr int kListCol = 29;  // screen column of the names
// bar_row finds the highlighted row by this colour pair, so it must match the one the list draws
// its bar with.
constexpr uint8_t kBar = attr(kBlack, kLightGrey);

// The ten rows of the list as shown, trailing blanks dropped.
std::vector<std::string> list_rows(const Screen& screen) {
  // The result has ten entries even when the page is shorter or the list is empty, with empty
  // strings for the blank rows. Expected lists therefore have to be padded to ten before they are
  // compared.
  std::vector<std::string> rows;
  for (int r = 0; r < 10; ++r) {
    std::string text = testing::screen_text(screen, kListRow + r, kListCol, 25);
    rows.push_back(std::string(rtrim_blanks(text)));
  }
  return rows;
}

// The list row (0-9) under the bar; -1 when there is none.
int bar_row(const Screen& screen) {
  for (int r = 0; r < 10; ++r) {
    // Looking at the first name column is enough, because the bar covers it. The topmost match is
    // returned.
    if (screen.at(kListRow + r, kListCol).attr == kBar) return r;
  }
  return -1;
}

// The two-digit numbers make text order agree with numeric order: "Printer 02" sorts before
// "Printer 10", which a plain "Printer 2" would not. This holds up to 99 printers.
std::vector<PRT> numbered_printers(int count) {
  std::vector<PRT> printers;
  // Written in reverse so the list's name order is not the record order.
  for (int i = count; i >= 1; --i) {
    char name[32];
    std::snprintf(name, sizeof name, "Printer %02d", i);
    printers.push_back(make_printer(name));
  }
  return printers;
}

// Builds the page that list_rows should return for printers from..to. The resize pads a short
// page, so 21 to 23 gives three names and seven empty strings; a range of more than ten would be
// cut off.
std::vector<std::string> numbered_names(int from, int to) {
  std::vector<std::string> names;
  for (int i = from; i <= to; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "Printer %02d", i);
    names.push_back(name);
  }
  names.resize(10);
  return names;
}

class PrinterListTest : public ::testing::Test {
 protected:
  // Writes the printer file again from `printers` before each session, which undoes the edits and
  // deletions of an earlier run in the same test. An empty vector still writes an empty file, so
  // the installed definitions do not come into play.
  std::unique_ptr<Session> session(const std::string& keys) {
    testing::write_printers(dir.path(), printers);
    return std::make_unique<Session>(dir.path(), keys);
  }
  // The screen where the keys end, in DBCONFIG opened on the printer list.
  Screen list_screen(const std::string& keys) {
    // The bar of the main window starts on the printer choice, so this first Enter opens the list
    // and `keys` begin on its first row.
    auto s = session("{Enter}" + keys);
    return screen_where_keys_end(*s, [&] { DBCONFIG(*s->app); });
  }
  // Runs the keys in the printer list and leaves; returns the configuration record. The
  // printers are then on disk.
  DR run(const std::string& keys) {
    auto s = session("{Enter}" + keys);
    DBCONFIG(*s->app);
    // Callers read the printer file right after this returns, so the changes have to be committed
    // here.
    EXPECT_OK(s->app->commit());
    return s->app->config.dr;
  }
  // The printer names in name order on disk.
  std::vector<std::string> names_on_disk() {
    // Loads the file afresh instead of looking at the session's table, so the names and their
    // order are those that reached the disk.
    RealFileSystem fs;
    Table<PRT> t = make_prt_table(dir.path() + kPrintersFile);
    Status st = t.load(fs);
    EXPECT_TRUE(st.ok()) << st.message();
    return names_in_order(t);
  }

  // One directory serves a whole test, so the configuration stored by one run is still there for
  // the next, although the printers are rewritten.
  TempDir dir;
  // In record order. A change here reaches the disk with the next call of session().
  std::vector<PRT> printers;
};

TEST_F(PrinterListTest, ShowsThePrintersInNameOrder) {
  // The records are deliberately out of name order, so the expected rows can come only from the
  // name key.
  printers = {make_printer("IBM Proprinter"), make_printer("Epson 9-pin ESC/P"),
              make_printer("HP LaserJet PCL 5"), make_printer("Dot Matrix Wide")};
  Screen shown = list_screen("");
  testing::expect_golden("config/printer_list.txt", shown.text_utf8());
  std::vector<std::string> expected = {"Dot Matrix Wide", "Epson 9-pin ESC/P", "HP LaserJet PCL 5",
                                       "IBM Proprinter"};
  expected.resize(10);
  EXPECT_EQ(list_rows(shown), expected);
  EXPECT_EQ(bar_row(shown), 0);
}

TEST_F(PrinterListTest, EmptyListSaysSoAndEnterStoresABlankName) {
  Screen shown = list_screen("");
  testing::expect_golden("config/printer_list_empty.txt", shown.text_utf8());
  EXPECT_EQ(list_rows(shown)[0], "--No-Printers--");
  auto s = session("{Enter}{Enter}");
  // Set before the list opens, so a blank F2 at the end proves that Enter on the placeholder row
  // overwrote the old choice rather than leaving it alone.
  s->app->config.dr.F2 = "Old Printer";
  DBCONFIG(*s->app);
  EXPECT_TRUE(s->app->config.dr.F2.blank());
}

TEST_F(PrinterListTest, PagesOfTen) {
  // 23 printers make two full pages and a third with three rows.
  printers = numbered_printers(23);
  EXPECT_EQ(list_rows(list_screen("")), numbered_names(1, 10));
  EXPECT_EQ(list_rows(list_screen("{PgDn}")), numbered_names(11, 20));
  Screen last = list_screen("{PgDn}{PgDn}");
  testing::expect_golden("config/printer_list_page3.txt", last.text_utf8());
  EXPECT_EQ(list_rows(last), numbered_names(21, 23));
  // Past the last page, and before the first, nothing moves.
  EXPECT_EQ(list_rows(list_screen("{PgDn}{PgDn}{PgDn}")), numbered_names(21, 23));
  EXPECT_EQ(list_rows(list_screen("{PgDn}{PgDn}{PgUp}")), numbered_names(11, 20));
  EXPECT_EQ(list_rows(list_screen("{PgUp}")), numbered_names(1, 10));
  // The bar stays on its row, and on a shorter page on the last printer.
  EXPECT_EQ(bar_row(list_screen("{End}{PgDn}")), 9);
  // End puts the bar on row 9. The third page has rows 0 to 2, so the bar is pulled up to row 2.
  EXPECT_EQ(bar_row(list_screen("{End}{PgDn}{PgDn}")), 2);
  EXPECT_EQ(bar_row(list_screen("{PgDn}{PgDn}{End}")), 2);
}

TEST_F(PrinterListTest, PageDownNeedsMoreThanTenPrinters) {
  // These are the two sides of the limit: ten printers fill one page and PgDn does nothing, while
  // the eleventh opens a second page that holds it alone.
  for (int count : {10, 11}) {
    SCOPED_TRACE(count);
    printers = numbered_printers(count);
    std::vector<std::string> rows = list_rows(list_screen("{PgDn}"));
    EXPECT_EQ(rows, count == 10 ? numbered_names(1, 10) : numbered_names(11, 11));
  }
}

TEST_F(PrinterListTest, EnterSelectsTheHighlightedPrinter) {
  printers = numbered_printers(12);
  // This name has 25 characters, the full width that list_rows reads, and is longer than the 20
  // that the configuration keeps.
  printers.push_back(make_printer("Epson LQ-2550 24-pin wide"));
  // In name order the Epson comes first.
  EXPECT_EQ(run("{Down}{Down}{Enter}").F2.clip(), "Printer 02");
  // The name is kept to 20 characters; on the second page.
  EXPECT_EQ(run("{Enter}").F2.clip(), "Epson LQ-2550 24-pin");
  // The added printer takes the first place, so the second page starts with Printer 10 and one
  // Down reaches Printer 11. The list opened at its top in each of these runs, even though an
  // earlier run had already stored a choice.
  EXPECT_EQ(run("{PgDn}{Down}{Enter}").F2.clip(), "Printer 11");
  // The main window shows the choice at once.
  auto shown = session("{Enter}{Down}{Enter}");
  Screen main = screen_where_keys_end(*shown, [&] { DBCONFIG(*shown->app); });
  EXPECT_EQ(testing::screen_text(main, 10, 41, 20), "Printer 01          ");
}

TEST_F(PrinterListTest, InsertNamesTheNewPrinterAfterTheHighlightedOne) {
  // The new name is the first ten characters of the highlighted one followed by "z". "Dot Matrix
  // Wide" gives "Dot Matrix" and then "z", which sorts after the original because "z" is greater
  // than the blank in the eleventh place. A two-letter name is filled up with eight blanks first.
  // An empty list has no name to build on and gives "z" alone.
  struct Case {
    std::vector<std::string> names;
    int bar;
    const char* added;
  } cases[] = {
      {{"Alpha", "Dot Matrix Wide", "Epson"}, 1, "Dot Matrixz"},
      {{"HP"}, 0, "HP        z"},  // the first 10 characters, blanks and all
      {{}, 0, "z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.added);
    printers.clear();
    for (const std::string& n : c.names) printers.push_back(make_printer(n));
    std::string downs;
    for (int i = 0; i < c.bar; ++i) downs += "{Down}";
    auto s = session("{Enter}" + downs + "{Ins}");
    Screen shown = screen_where_keys_end(*s, [&] { DBCONFIG(*s->app); });
    ASSERT_OK(s->app->commit());
    // Sorted directly after the highlighted printer, with the bar on it.
    std::vector<std::string> expected = c.names;
    // The new printer belongs one place below the bar: with the bar on 1 it goes to index 2. In an
    // empty list it is the first entry.
    expected.insert(expected.begin() + (c.names.empty() ? 0 : c.bar + 1), c.added);
    std::vector<PRT> on_disk = testing::read_printers(dir.path() + kPrintersFile);
    ASSERT_EQ(on_disk.size(), c.names.size() + 1);
    // read_printers returns record order, and a new printer is appended as the last record
    // wherever it sorts by name.
    EXPECT_EQ(on_disk.back().NAME.clip(), c.added);
    for (const auto& code : on_disk.back().CODES) EXPECT_TRUE(code.blank());
    EXPECT_EQ(names_in_order(s->app->config.printers), expected);
    EXPECT_EQ(bar_row(shown), c.names.empty() ? 0 : c.bar + 1);
  }
}

TEST_F(PrinterListTest, InsertOnTheLastRowOfAPageShowsTheNextPage) {
  printers = numbered_printers(10);
  // End stands on row 9 with "Printer 10". The inserted "Printer 10z" is eleventh in name order,
  // so the list must turn the page for the bar to stay on it.
  Screen shown = list_screen("{End}{Ins}");
  std::vector<std::string> expected = {"Printer 10z"};
  expected.resize(10);
  EXPECT_EQ(list_rows(shown), expected);
  EXPECT_EQ(bar_row(shown), 0);
}

TEST_F(PrinterListTest, SetupWindowShowsNameAndFifteenCodes) {
  // Each code differs from the others, so two fields shown in the wrong places would change the
  // golden screen. Indexes 0 to 6 are the left column and 7 to 14 the countries in the right one.
  printers = {make_printer("HP LaserJet PCL 5", {{0, "<27>E"},
                                                 {1, "<27>(s3B"},
                                                 {2, "<27>(s0B"},
                                                 {3, "<27>(s16.66H"},
                                                 {4, "<27>(s10H"},
                                                 {5, "<27>&l6D"},
                                                 {6, "<27>&l8D"},
                                                 {7, "<27>(0D"},
                                                 {8, "<27>(1F"},
                                                 {9, "<27>(1G"},
                                                 {10, "<27>(0I"},
                                                 {11, "<27>(2S"},
                                                 {12, "<27>(0S"},
                                                 {13, "<27>(1E"},
                                                 {14, "<27>(10U"}})};
  testing::expect_golden("config/printer_setup.txt", list_screen("{F3}").text_utf8());
}

TEST_F(PrinterListTest, EditWritesNameAndCodesBack) {
  printers = {make_printer("Alpha"), make_printer("Beta", {{0, "<27>@"}, {1, "<27>E"}}),
              make_printer("Gamma")};
  // Name, then Tab down the left column (Reset .. 8 LPI) into the right one (Denmark ..).
  run("{Down}{F3}Zeta{Tab}{Tab}<27>G{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}<27>R<4>{Esc}{Esc}");
  std::vector<PRT> on_disk = testing::read_printers(dir.path() + kPrintersFile);
  ASSERT_EQ(on_disk.size(), 3u);
  const PRT& edited = on_disk[1];  // the same record
  EXPECT_EQ(edited.NAME.clip(), "Zeta");
  EXPECT_EQ(edited.CODES[0].clip(), "<27>@");
  EXPECT_EQ(edited.CODES[1].clip(), "<27>G");
  EXPECT_EQ(edited.CODES[7].clip(), "<27>R<4>");
  EXPECT_EQ(names_on_disk(), (std::vector<std::string>{"Alpha", "Gamma", "Zeta"}));
  // The bar followed the printer to its new place.
  EXPECT_EQ(bar_row(list_screen("{Down}{F3}Zzz{Esc}")), 2);
}

TEST_F(PrinterListTest, SetupCursorWrapsFromUsaToTheName) {
  printers = {make_printer("Alpha")};
  std::string keys = "{F3}";
  // The name and fifteen codes make sixteen fields, so sixteen Tabs end on the name again. BackTab
  // from there wraps the other way, to CODES[14].
  for (int i = 0; i < 16; ++i) keys += "{Tab}";
  run(keys + "Omega{BackTab}<27>R<0>{Esc}{Esc}");
  std::vector<PRT> on_disk = testing::read_printers(dir.path() + kPrintersFile);
  EXPECT_EQ(on_disk[0].NAME.clip(), "Omega");
  EXPECT_EQ(on_disk[0].CODES[14].clip(), "<27>R<0>");
}

TEST_F(PrinterListTest, SetupPointsOutCodesAboveTwoFiftyFive) {
  printers = {make_printer("Alpha")};
  // Two Tabs reach CODES[1], which the message calls BoldOn. The Esc that leaves the setup window
  // is what brings up the message.
  auto s = session("{Enter}{F3}{Tab}{Tab}<27><256>E{Esc}");
  std::string shown = screen_where_keys_end(*s, [&] { DBCONFIG(*s->app); }).text_utf8();
  EXPECT_NE(shown.find("Codes above 255 are left out of: BoldOn"), std::string::npos) << shown;
  EXPECT_NE(shown.find("PRINTER SETUP"), std::string::npos) << "shown over the setup window";
  // The typed text is kept as typed, for the user to correct.
  ASSERT_OK(s->app->commit());
  EXPECT_EQ(testing::read_printers(dir.path() + kPrintersFile)[0].CODES[1].clip(), "<27><256>E");
}

TEST_F(PrinterListTest, DeleteAsksAndOnlyYDeletes) {
  printers = {make_printer("Alpha"), make_printer("Dot Matrix Wide 136 col"),
              make_printer("Gamma")};
  testing::expect_golden("config/printer_delete.txt", list_screen("{Down}{Del}").text_utf8());
  // Esc and Enter count as refusals just like any other key, so a deletion needs a deliberate Y.
  for (const char* answer : {"n", "{Esc}", "{Enter}", "x"}) {
    SCOPED_TRACE(answer);
    run(std::string("{Down}{Del}") + answer);
    EXPECT_EQ(testing::read_printers(dir.path() + kPrintersFile).size(), 3u);
  }
  for (const char* answer : {"y", "Y"}) {
    SCOPED_TRACE(answer);
    printers = {make_printer("Alpha"), make_printer("Beta"), make_printer("Gamma")};
    run(std::string("{Down}{Del}") + answer);
    // The two checks look at different things: names_on_disk goes through the name key,
    // read_printers through the live records. A deletion has to show in both.
    EXPECT_EQ(names_on_disk(), (std::vector<std::string>{"Alpha", "Gamma"}));
    EXPECT_EQ(testing::read_printers(dir.path() + kPrintersFile).size(), 2u);
  }
}

TEST_F(PrinterListTest, DeletingTheOnlyPrinterOfTheLastPageGoesBackAPage) {
  printers = numbered_printers(11);
  // The eleventh printer is alone on page two. Once it is gone that page no longer exists, so the
  // first page is shown with the bar still on row 0.
  Screen shown = list_screen("{PgDn}{Del}y");
  EXPECT_EQ(list_rows(shown), numbered_names(1, 10));
  EXPECT_EQ(bar_row(shown), 0);
  // Deleting the last printer leaves the bar on the new last one.
  printers = numbered_printers(3);
  shown = list_screen("{End}{Del}y");
  EXPECT_EQ(list_rows(shown), numbered_names(1, 2));
  EXPECT_EQ(bar_row(shown), 1);
}

// The installed copy ---------------------------------------------------------------------

class InstalledPrintersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    installed_printers = {make_printer("Epson 9-pin", {{0, "<27>@"}, {1, "<27>E"}}),
                          make_printer("Text Only")};
    testing::write_printers(installed_dir.path(), installed_printers);
    installed_path = installed_dir.path() + kPrintersFile;
    // The raw bytes are kept so that tests can prove the installed file was not touched, which
    // comparing records alone would not show.
    installed_bytes = testing::read_file(installed_path);
  }
  bool cwd_has_printers() {
    RealFileSystem fs;
    return fs.exists(dir.path() + kPrintersFile);
  }

  TempDir dir;  // the current directory: no PRINTERS.DAT
  TempDir installed_dir;
  // In record order; tests compare copied records with these by index.
  std::vector<PRT> installed_printers;
  std::string installed_path;
  std::string installed_bytes;
};

TEST_F(InstalledPrintersTest, ShownAndChosenWithoutWritingAnything) {
  // The session is built directly, without writing a printer file first, so the current directory
  // has none. select_printer is also called directly, which is why the keys start in the list
  // without an Enter to open it.
  Session s(dir.path(), "{Down}{Enter}");
  PrinterBook book(*s.app);
  ASSERT_OK(book.use_installed(installed_path));
  EXPECT_EQ(names_in_order(book.shown()), (std::vector<std::string>{"Epson 9-pin", "Text Only"}));
  select_printer(*s.app, book);
  ASSERT_OK(s.app->commit());
  EXPECT_EQ(s.app->config.dr.F2.clip(), "Text Only");
  // The codes come from the installed copy.
  s.app->config.dr.F2 = "Epson 9-pin";
  // The codes are looked up by the name in F2 within the table passed in, so handing over the
  // shown table is enough to use the installed definitions.
  prepare_printer_codes(book.shown(), &s.app->config.dr);
  EXPECT_EQ(s.app->config.dr.F7.clip(),
            "\x1b"
            "E");
  EXPECT_FALSE(cwd_has_printers());
  EXPECT_EQ(testing::read_file(installed_path), installed_bytes);
}

TEST_F(InstalledPrintersTest, FirstChangeWritesTheWholeTableIntoTheCurrentDirectory) {
  const char* changes[] = {"{Ins}", "{Del}y", "{F3}New name{Esc}"};
  // In the order of `changes`, each made on the first row. The inserted name is cut to ten
  // characters before the "z", so it ends in "piz" and sorts right after the original, "z" being
  // greater than "n".
  const std::vector<std::string> expected[] = {
      {"Epson 9-pin", "Epson 9-piz", "Text Only"}, {"Text Only"}, {"New name", "Text Only"}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(changes[i]);
    // Removes the file written by the previous change. If it stayed, it would take precedence over
    // the installed copy and the next change would start from the wrong table.
    std::remove((dir.path() + kPrintersFile).c_str());
    Session s(dir.path(), changes[i]);
    PrinterBook book(*s.app);
    ASSERT_OK(book.use_installed(installed_path));
    select_printer(*s.app, book);
    ASSERT_OK(s.app->commit());
    ASSERT_TRUE(cwd_has_printers());
    std::vector<PRT> written = testing::read_printers(dir.path() + kPrintersFile);
    Table<PRT> t = make_prt_table(dir.path() + kPrintersFile);
    RealFileSystem fs;
    ASSERT_OK(t.load(fs));
    EXPECT_EQ(names_in_order(t), expected[i]);
    // The untouched printers are copied whole.
    for (const PRT& p : written) {
      if (p.NAME == "Text Only") {
        // Compares the whole record, so a copy that carried over the name but lost a code would
        // fail.
        EXPECT_EQ(p, installed_printers[1]);
      }
    }
    EXPECT_EQ(testing::read_file(installed_path), installed_bytes);
  }
}

TEST_F(InstalledPrintersTest, EditWithoutChangeWritesNothing) {
  // Opening the setup window and moving through its fields is not a change, so the private copy
  // must not be created.
  Session s(dir.path(), "{F3}{Tab}{Tab}{Esc}");
  PrinterBook book(*s.app);
  ASSERT_OK(book.use_installed(installed_path));
  select_printer(*s.app, book);
  ASSERT_OK(s.app->commit());
  EXPECT_FALSE(cwd_has_printers());
}

TEST_F(InstalledPrintersTest, OwnFileOfTheCurrentDirectoryWins) {
  testing::write_printers(dir.path(), {make_printer("Mine")});
  Session s(dir.path(), "");
  PrinterBook book(*s.app);
  // Finding an own file is not an error: the call succeeds and leaves the shown table as it is.
  ASSERT_OK(book.use_installed(installed_path));
  EXPECT_EQ(names_in_order(book.shown()), (std::vector<std::string>{"Mine"}));
}

TEST_F(InstalledPrintersTest, DamagedInstalledCopyIsRefused) {
  testing::write_file(installed_path, "not a printer file");
  Session s(dir.path(), "");
  PrinterBook book(*s.app);
  Status st = book.use_installed(installed_path);
  EXPECT_FALSE(st.ok());
  // The message has to name the path, so the user can tell which of the two possible printer files
  // is damaged.
  EXPECT_NE(st.message().find(installed_path), std::string::npos) << st.message();
  // Nothing of the damaged file may be left in the shown table; the list stays empty.
  EXPECT_EQ(book.shown().count(), 0);
}

}  // namespace
}  // namespace kledg
