#pragma once
// The "SELECT PRINTER" window: the printers in name order, ten a page.

#include "config/printer_book.h"
#include "core/app.h"

namespace kledg {

// Enter makes the highlighted printer the configured one (its first 20 characters, saved at
// once) and closes; F3 edits the highlighted printer, Ins adds one, Del deletes one; PgDn and
// PgUp page by ten; F1 help; Esc closes.
void select_printer(App& app, PrinterBook& book);

}  // namespace kledg
