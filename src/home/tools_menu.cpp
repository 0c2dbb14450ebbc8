// The Tools menu: features beyond the six menus of the command bar. Each feature adds one row
// here, naming the procedure the choice runs; the menu comes back after it, like the others.

#include "home/menus.h"
#include "pictures/draw_chart.h"
#include "site/web_site.h"
#include "tools/date_check.h"
#include "tools/duplicates.h"
#include "tools/merge.h"
#include "tools/relate.h"
#include "tools/source_reports.h"
#include "tools/sources.h"
#include "tools/undo.h"

namespace kledg {

namespace {

MenuLine tool(const char* text, void (*run)(App&), const char* hint = "") {
  return {MenuLine::kChoice, text, hint, 1, run};
}

}  // namespace

const Menu& tools_menu() {
  static const Menu menu = {"F8-Tools",
                            -1,
                            {
                                tool("Date Check", DATECHECK),
                                tool("Draw Chart", DRAWCHART),
                                tool("Undo last change", UNDO, "Ctrl-Z"),
                                tool("Redo", REDO, "Ctrl-Y"),
                                tool("Web Site", WEBSITE),
                                tool("Merge Individuals", MERGE),
                                tool("Possible Duplicates", DUPLICATES),
                                tool("How are they related?", RELATE),
                                tool("Sources", SOURCES),
                                tool("Merge Sources", MERGESOURCES),
                                tool("Individual Summary", SUMMARYREPORT),
                                tool("Source List", SOURCEREPORT),
                                tool("Facts Without Sources", NOSOURCEREPORT),
                                tool("Find in Sources and Events", FINDKEPT),
                            }};
  return menu;
}

}  // namespace kledg
