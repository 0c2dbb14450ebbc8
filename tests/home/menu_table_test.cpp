// The menu tables: a choice is one row, carrying its text, help topic and procedure.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "home/menus.h"
#include "ui/help_index.h"

namespace kledg {
namespace {

std::vector<const Menu*> every_menu() {
  std::vector<const Menu*> menus;
  for (const Menu& m : home_menus()) menus.push_back(&m);
  menus.push_back(&search_menu());
  menus.push_back(&tools_menu());
  return menus;
}

// A row added without its procedure would do nothing (or, in the search menu, call nothing);
// a topic outside the help index would open no help.
TEST(MenuTableTest, EveryChoiceRunsOneProcedureAndHasAHelpTopic) {
  int choices = 0;
  for (const Menu* menu : every_menu()) {
    for (const MenuLine& line : menu->lines) {
      const std::string where = std::string(menu->name) + ": " + line.text;
      if (line.kind != MenuLine::kChoice) {
        EXPECT_TRUE(line.run == nullptr && line.run_command == nullptr) << where;
        continue;
      }
      ++choices;
      EXPECT_NE(line.run == nullptr, line.run_command == nullptr) << where;
      EXPECT_GE(line.help, 1) << where;
      EXPECT_LE(line.help, kHelpTopics) << where;
    }
  }
  EXPECT_GT(choices, 0);
}

// The search menu's rows run their procedures directly, so none may change what MENUS returns.
TEST(MenuTableTest, TheSearchMenuHasOnlyPlainChoices) {
  for (const MenuLine& line : search_menu().lines) {
    if (line.kind != MenuLine::kChoice) continue;
    EXPECT_NE(line.run, nullptr) << line.text;
  }
}

}  // namespace
}  // namespace kledg
