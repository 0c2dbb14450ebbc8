#pragma once
// Cairo draws the letters of an SVG as shapes, which no browser can search or copy. This adds
// the text once more as invisible <text> elements over the drawing, so a name can be found in
// the picture and picked up with the mouse.

#include <string>

#include "pictures/picture.h"
#include "store/status.h"

namespace kledg {

// Text with &, <, > and " written as XML character references.
std::string xml_escaped(const std::string& text);

// Inserts the page's box lines and captions before the closing </svg> of the file cairo wrote.
Status add_svg_text_layer(const Page& page, const std::string& file);

}  // namespace kledg
