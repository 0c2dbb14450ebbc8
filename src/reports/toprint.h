#pragma once
// Printing a finished report file on the configured printer port, line by line exactly as
// stored: the printer codes the report needs are already in its lines.

#include <string>
#include <string_view>

namespace kledg {

class App;

// Prints the report file of a catalogue title; "S" stops it with a page eject. A missing
// report, or a destination that cannot be opened or written, is told in a message box.
void TOPRINT(App& app, const std::string& title);

// What is sent for one report line (140 characters): a page end (a line starting with the
// form-feed character) becomes the new eject string and is sent as 30 characters and a
// carriage return; a line of at most 80 characters without its trailing blanks is sent as
// 80 characters, a longer one as 132, each with carriage return and line feed.
std::string printed_line(std::string_view line, std::string* eject);
// The eject string as sent: 30 characters and a carriage return.
std::string eject_bytes(std::string_view eject);

}  // namespace kledg
