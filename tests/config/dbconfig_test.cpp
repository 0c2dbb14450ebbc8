// The configuration window and its small choices: port, country, pedigree line character,
// user flags, and the printer codes prepared on leaving.

#include "config/dbconfig.h"

#include <gtest/gtest.h>

#include "config/printer_fixture.h"
#include "store/config.h"
#include "support/run_kledg.h"
#include "support/session.h"
#include "support/test_util.h"

namespace kledg {
namespace {

using testing::make_printer;
using testing::screen_where_keys_end;
using testing::Session;
using testing::TempDir;

constexpr int kValueCol = 41;  // screen column of the values in the main window
constexpr int kFirstChoiceRow = 10;

// The configuration as it is on disk now.
DR dr_on_disk(const std::string& dir) {
  RealFileSystem fs;
  Config c(fs, dir.substr(0, dir.size() - 1));
  Status s = c.load();
  EXPECT_TRUE(s.ok()) << s.message();
  return c.dr;
}

class DbconfigTest : public ::testing::Test {
 protected:
  // A session on the keys, with the printers of `printers` in the current directory.
  std::unique_ptr<Session> session(const std::string& keys) {
    testing::write_printers(dir.path(), printers);
    return std::make_unique<Session>(dir.path(), keys);
  }
  // Runs DBCONFIG to its end; the record is then as the program left it.
  DR run(const std::string& keys) {
    auto s = session(keys);
    DBCONFIG(*s->app);
    EXPECT_OK(s->app->commit());
    return s->app->config.dr;
  }

  TempDir dir;
  std::vector<PRT> printers;
};

TEST_F(DbconfigTest, MainWindowShowsTheCurrentValues) {
  auto s = session("");
  DR& dr = s->app->config.dr;
  dr.F2 = "HP LaserJet PCL 5";
  dr.F3 = "LPT2";
  dr.F5 = "7-United Kingdom";
  dr.F4 = "*";
  Screen shown = screen_where_keys_end(*s, [&] { DBCONFIG(*s->app); });
  testing::expect_golden("config/main.txt", shown.text_utf8());
}

TEST_F(DbconfigTest, BarMovesOverTheChoices) {
  const char* keys[] = {"",      "{Down}",    "{Down}{Down}{Down}{Down}{Down}",
                        "{End}", "{End}{Up}", "{End}{Home}"};
  int bar_row[] = {0, 1, 4, 4, 3, 0};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(keys[i]);
    auto s = session(keys[i]);
    Screen shown = screen_where_keys_end(*s, [&] { DBCONFIG(*s->app); });
    for (int r = 0; r < 5; ++r) {
      bool on_bar = shown.at(kFirstChoiceRow + r, 19).attr == attr(kBlack, kLightGrey);
      EXPECT_EQ(on_bar, r == bar_row[i]) << "choice " << r;
    }
  }
}

TEST_F(DbconfigTest, PortMenuStoresTheChosenPort) {
  {
    auto s = session("{Down}{Enter}");
    Screen shown = screen_where_keys_end(*s, [&] { DBCONFIG(*s->app); });
    testing::expect_golden("config/port_menu.txt", shown.text_utf8());
  }
  const char* ports[] = {"LPT1", "LPT2", "LPT3", "COM1", "COM2"};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(ports[i]);
    std::string downs;
    for (int k = 0; k < i; ++k) downs += "{Down}";
    auto s = session("{Down}{Enter}{Home}" + downs + "{Enter}");
    Screen shown = screen_where_keys_end(*s, [&] { DBCONFIG(*s->app); });
    // Back in the main window with the new value beside the choice, and on disk.
    EXPECT_EQ(testing::screen_text(shown, kFirstChoiceRow + 1, kValueCol, 20),
              std::string(ports[i]) + std::string(16, ' '));
    EXPECT_EQ(dr_on_disk(dir.path()).F3.clip(), ports[i]);
  }
  // The menu opens on the configured port; Esc keeps it.
  EXPECT_EQ(run("{Down}{Enter}{Home}{Down}{Enter}").F3.clip(), "LPT2");
  EXPECT_EQ(run("{Down}{Enter}{Down}{Down}{Esc}").F3.clip(), "LPT2");
  EXPECT_EQ(run("{Down}{Enter}{Down}{Enter}").F3.clip(), "LPT3");
}

TEST_F(DbconfigTest, CountryMenuStoresNumberAndName) {
  {
    auto s = session("{Down}{Down}{Enter}");
    Screen shown = screen_where_keys_end(*s, [&] { DBCONFIG(*s->app); });
    testing::expect_golden("config/country_menu.txt", shown.text_utf8());
  }
  const char* stored[] = {"1-Denmark", "2-France", "3-Germany",        "4-Italy",
                          "5-Spain",   "6-Sweden", "7-United Kingdom", "8-United States"};
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(stored[i]);
    std::string keys = "{Down}{Down}{Enter}{Home}";
    for (int k = 0; k < i; ++k) keys += "{Down}";
    EXPECT_EQ(run(keys + "{Enter}").F5.clip(), stored[i]);
    EXPECT_EQ(dr_on_disk(dir.path()).F5.clip(), stored[i]);
  }
  // The menu opens on the configured country (8 now): Up picks 7; Esc keeps it.
  EXPECT_EQ(run("{Down}{Down}{Enter}{Up}{Enter}").F5.clip(), "7-United Kingdom");
  EXPECT_EQ(run("{Down}{Down}{Enter}{Home}{Esc}").F5.clip(), "7-United Kingdom");
}

TEST_F(DbconfigTest, PedigreeLineCharacterIsKeptOnlyWithEnter) {
  {
    auto s = session("{Down}{Down}{Down}{Enter}");
    s->app->config.dr.F4 = "-";
    Screen shown = screen_where_keys_end(*s, [&] { DBCONFIG(*s->app); });
    testing::expect_golden("config/pedigree_line.txt", shown.text_utf8());
  }
  EXPECT_EQ(run("{Down}{Down}{Down}{Enter}*{Enter}").F4.str(), "*");
  EXPECT_EQ(dr_on_disk(dir.path()).F4.str(), "*");
  // Esc keeps the old character, even after one was typed.
  EXPECT_EQ(run("{Down}{Down}{Down}{Enter}#{Esc}").F4.str(), "*");
  EXPECT_EQ(run("{Down}{Down}{Down}{Enter}{Esc}").F4.str(), "*");
  EXPECT_EQ(run("{Down}{Down}{Down}{Enter}={Enter}").F4.str(), "=");
}

TEST_F(DbconfigTest, UserFlagsAreStoredOnEsc) {
  {
    auto s = session("{End}{Enter}");
    DR& dr = s->app->config.dr;
    dr.F13 = "BAP";
    dr.F14 = "Baptised in the parish";
    dr.F19 = "DNA";
    dr.F20 = "DNA test taken";
    Screen shown = screen_where_keys_end(*s, [&] { DBCONFIG(*s->app); });
    testing::expect_golden("config/user_flags.txt", shown.text_utf8());
  }
  DR dr =
      run("{End}{Enter}"
          "SRC{Tab}Source checked{Tab}"
          "MIL{Tab}Military service{Tab}"
          "EMI{Tab}Emigrated{Tab}"
          "CEN{Tab}In the 1881 census{Esc}");
  const std::pair<std::string, std::string> expected[] = {{"SRC", "Source checked"},
                                                          {"MIL", "Military service"},
                                                          {"EMI", "Emigrated"},
                                                          {"CEN", "In the 1881 census"}};
  DR disk = dr_on_disk(dir.path());
  const Str<4>* caps[] = {&disk.F13, &disk.F15, &disk.F17, &disk.F19};
  const Str<30>* descs[] = {&disk.F14, &disk.F16, &disk.F18, &disk.F20};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(caps[i]->clip(), expected[i].first) << "flag " << i + 1;
    EXPECT_EQ(descs[i]->clip(), expected[i].second) << "flag " << i + 1;
  }
  EXPECT_EQ(dr.F13.clip(), "SRC");
  // From the last description the cursor wraps to the first caption; Up from the first goes
  // to the last description.
  dr = run("{End}{Enter}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}NEW{Up}Last words{Esc}");
  EXPECT_EQ(dr.F13.clip(), "NEW");
  EXPECT_EQ(dr.F20.clip(), "Last words");
  EXPECT_EQ(dr.F14.clip(), "Source checked");
}

// Leaving ---------------------------------------------------------------------------------

const std::vector<std::pair<int, std::string>> kEpsonCodes = {
    {0, "<27>@"},     {1, "<27>E"},     {2, "<27>F"},     {3, "<15>"},      {4, "<18>"},
    {5, "<27>2"},     {6, "<27>0"},     {7, "<27>R<4>"},  {8, "<27>R<1>"},  {9, "<27>R<2>"},
    {10, "<27>R<6>"}, {11, "<27>R<7>"}, {12, "<27>R<5>"}, {13, "<27>R<3>"}, {14, "<27>R<0>"}};

TEST_F(DbconfigTest, LeavingPreparesTheSelectedPrintersCodes) {
  printers = {make_printer("Alpha", {{0, "<1>"}}), make_printer("Epson 9-pin", kEpsonCodes),
              make_printer("Zeta", {{0, "<2>"}})};
  auto s = session("");
  s->app->config.dr.F2 = "Epson 9-pin";
  s->app->config.dr.F5 = "7-United Kingdom";
  DBCONFIG(*s->app);
  ASSERT_OK(s->app->commit());
  DR dr = dr_on_disk(dir.path());
  // Reset followed by the U.K. character set.
  EXPECT_EQ(dr.F6.clip(), "\x1b@\x1bR\x03");
  EXPECT_EQ(dr.F7.clip(),
            "\x1b"
            "E");
  EXPECT_EQ(dr.F8.clip(),
            "\x1b"
            "F");
  EXPECT_EQ(dr.F9.clip(), "\x0f");
  EXPECT_EQ(dr.F10.clip(), "\x12");
  EXPECT_EQ(dr.F11.clip(),
            "\x1b"
            "2");
  EXPECT_EQ(dr.F12.clip(),
            "\x1b"
            "0");
}

TEST_F(DbconfigTest, EachCountrySelectsItsCodeAfterReset) {
  printers = {make_printer("Epson 9-pin", kEpsonCodes)};
  const char set[] = {4, 1, 2, 6, 7, 5, 3, 0};  // ESC R n of Denmark .. United States
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(n);
    auto s = session("");
    s->app->config.dr.F2 = "Epson 9-pin";
    s->app->config.dr.F5 = std::to_string(n) + "-whatever";
    DBCONFIG(*s->app);
    std::string expected = std::string("\x1b@\x1bR") + set[n - 1];
    EXPECT_EQ(s->app->config.dr.F6.view().substr(0, 5), expected);
  }
  // No country: the reset alone.
  auto s = session("");
  s->app->config.dr.F2 = "Epson 9-pin";
  s->app->config.dr.F5 = "";
  DBCONFIG(*s->app);
  EXPECT_EQ(s->app->config.dr.F6.clip(), "\x1b@");
}

// The codes are those of the printer the configuration names, or none: never those of a
// printer whose name is not the one shown.
TEST_F(DbconfigTest, OnlyThePrinterNamedGivesItsCodes) {
  printers = {make_printer("Brother", {{1, "<1>"}}),
              make_printer("Epson LQ-2550 24-pin wide", {{1, "<2>"}}),
              make_printer("Epson LQ-570", {{1, "<3>"}})};
  struct Case {
    const char* configured;
    const char* bold_on;
  } cases[] = {
      {"Epson LQ-2550 24-pin", "\x02"},  // the 25-character name as the 20 the record keeps
      {"epson lq-570", "\x03"},          // the key ignores case
      {"C", ""},                         // between Brother and Epson: none
      {"Epson", ""},                     // the start of a name is not the name
      {"", ""},                          // none chosen
      {"Zz", ""},                        // after every printer
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.configured);
    auto s = session("");
    s->app->config.dr.F2 = c.configured;
    s->app->config.dr.F7 = "old";
    DBCONFIG(*s->app);
    EXPECT_EQ(s->app->config.dr.F7.clip(), c.bold_on);
  }
}

TEST_F(DbconfigTest, NoPrinterAtAllGivesBlankCodes) {
  auto s = session("");
  s->app->config.dr.F2 = "Gone";
  s->app->config.dr.F6 = "stale";
  s->app->config.dr.F12 = "stale";
  DBCONFIG(*s->app);
  EXPECT_TRUE(s->app->config.dr.F6.blank());
  EXPECT_TRUE(s->app->config.dr.F12.blank());
}

TEST_F(DbconfigTest, CodeAboveTwoFiftyFiveIsLeftOutAndReported) {
  printers = {make_printer("Odd", {{0, "<27>@"}, {1, "<27,300>E"}, {13, "<27>R<999>"}})};
  auto s = session("");
  s->app->config.dr.F2 = "Odd";
  s->app->config.dr.F5 = "7-United Kingdom";
  DBCONFIG(*s->app);
  EXPECT_EQ(s->app->config.dr.F6.clip(), "\x1b@\x1bR");
  EXPECT_EQ(s->app->config.dr.F7.clip(),
            "\x1b"
            "E");
  EXPECT_NE(s->screen().find("Codes above 255 are left out of: BoldOn, U.K."), std::string::npos)
      << s->screen();
  s.reset();
  // Good codes leave without a message; a bad code of another country is not sent.
  printers = {make_printer("Odd", {{1, "<27>E"}, {7, "<999>"}})};
  auto quiet = session("");
  quiet->app->config.dr.F2 = "Odd";
  quiet->app->config.dr.F5 = "7-United Kingdom";
  DBCONFIG(*quiet->app);
  EXPECT_EQ(quiet->screen().find("Codes above 255"), std::string::npos) << quiet->screen();
}

}  // namespace
}  // namespace kledg
