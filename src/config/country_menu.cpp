/*
 * Offers the printer countries in the shared pick menu and saves the choice as text whose leading
 * digit finds it again.
 */
#include "config/country_menu.h"

#include <string>
#include <vector>

#include "config/pick_menu.h"

namespace kledg {

namespace {

// The bar starts on the configured country.
int current_country(const App& app) {
  char n = app.config.dr.F5[0];
  // "7-United Kingdom" gives row 6; a blank or unknown value gives row 0.
  return n >= '1' && n <= '8' ? n - '1' : 0;
}

}  // namespace

void select_country(App& app, Position at) {
  const std::vector<std::string> countries(kPrinterCountries.begin(), kPrinterCountries.end());
  int chosen = pick_menu(app, at, "SELECT COUNTRY", countries, current_country(app));
  if (chosen < 0) return;
  app.config.dr.F5 = std::to_string(chosen + 1) + "-" + kPrinterCountries[chosen];
  app.config.save();
}

}  // namespace kledg
