#pragma once
// Cairo draws the letters of an SVG as shapes, which no browser can search or copy. This adds
// the text once more as invisible <text> elements over the drawing, so a name can be found in
// the picture and picked up with the mouse.

#include <string>

#include "pictures/picture.h"

namespace kledg {

// Text with &, <, > and " written as XML character references.
std::string xml_escaped(const std::string& text);

// Inserts the page's box lines and captions before the closing </svg> of the SVG cairo wrote;
// false when it has none.
bool add_svg_text_layer(const Page& page, std::string* svg);

}  // namespace kledg
