/*
 * Offers the printer ports in the shared pick menu and saves the chosen name, which is compared as
 * text to place the bar next time.
 */
#include "config/port_menu.h"

#include <string>
#include <vector>

#include "config/pick_menu.h"

namespace kledg {

namespace {

// The bar starts on the configured port.
int current_port(const App& app) {
  for (size_t i = 0; i < kPrinterPorts.size(); ++i) {
    if (app.config.dr.F3 == kPrinterPorts[i]) return static_cast<int>(i);
  }
  // A stored port not in the list starts on LPT1.
  return 0;
}

}  // namespace

void select_port(App& app, Position at) {
  const std::vector<std::string> ports(kPrinterPorts.begin(), kPrinterPorts.end());
  int chosen = pick_menu(app, at, "SELECT PRINTER PORT", ports, current_port(app));
  if (chosen < 0) return;
  app.config.dr.F3 = kPrinterPorts[chosen];
  app.config.save();
}

}  // namespace kledg
