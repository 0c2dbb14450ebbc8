#pragma once
// The pages of the site as HTML text. Each page sits one folder below the top (people/,
// surnames/, places/) or at the top (the index and the list of places); links are relative, so
// the site works from a folder as well as from a web server.

#include <string>

#include "site/site_model.h"
#include "store/data_set.h"

namespace kledg {

// Where a page sits: at the top of the site, in people/ beside the other person pages, or in
// another folder.
enum class PageDepth { kTop, kPeople, kFolder };

// The page around a body: the head with the page's title, the site's header with its
// navigation, the main landmark holding `main_html`, and the footer.
std::string page_html(const SiteModel& m, PageDepth depth, const std::string& title,
                      const std::string& main_html, const std::string& scripts = "");

// A link to the person's page with the years beside it; from a page at `depth`.
std::string person_link(const SiteModel& m, PageDepth depth, int rin);

std::string index_page(const SiteModel& m);
std::string person_page(const DataSet& d, const SiteModel& m, int rin);
std::string surname_page(const SiteModel& m, size_t surname);
std::string place_page(const DataSet& d, const SiteModel& m, int place);
std::string places_page(const DataSet& d, const SiteModel& m);

// names.js: the search's name index, loaded as a script so that it works from file://.
std::string names_script(const DataSet& d, const SiteModel& m);
// The site's style sheet (screen and print) and the search script.
const char* site_style();
const char* search_script();

}  // namespace kledg
