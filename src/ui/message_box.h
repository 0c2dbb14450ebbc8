#pragma once
// A message in a small framed box that waits for any key.

#include <string>

#include "core/app.h"

namespace kledg {

// Shows the text (code page 437) centred and waits for a key; a text longer than 70
// characters is shown on several lines.
void message_box(App& app, const std::string& text);
// The same, returning the key that closed the box, for a caller that acts on it.
Key message_box_key(App& app, const std::string& text);
// The same in the dialog colours, for a report of what was done rather than a fault.
void notice_box(App& app, const std::string& text);

}  // namespace kledg
