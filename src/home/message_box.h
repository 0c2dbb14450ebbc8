#pragma once
// A message in a small framed box that waits for any key.

#include <string>

#include "app/app.h"

namespace kledg {

// Shows the text (code page 437, at most 70 characters) centred and waits for a key.
void message_box(App& app, const std::string& text);
// The same in the dialog colours, for a report of what was done rather than a fault.
void notice_box(App& app, const std::string& text);

}  // namespace kledg
