/*
 * Builds one group of transparent text elements from a page's boxes and captions, then splices it
 * into the finished SVG in a single insert, so a string without a closing tag comes back
 * untouched.
 */
#include "pictures/svg_text.h"

#include <cstdio>

namespace kledg {

namespace {

void add_text(double x, double y, double size, const std::string& text, std::string* out) {
  char pos[96];
  // SVG's y is the baseline while callers pass the top of the text, so the size is added: top
  // 112.5 at size 7.5 gives y 120.
  std::snprintf(pos, sizeof pos, "<text x=\"%.2f\" y=\"%.2f\" font-size=\"%.2f\">", x, y + size,
                size);
  *out += pos;
  *out += xml_escaped(text);
  *out += "</text>\n";
}

}  // namespace

std::string xml_escaped(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  // A single pass, so the & of an inserted reference is not escaped again.
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

bool add_svg_text_layer(const Page& page, std::string* svg) {
  // The last closing tag, so the layer lies over everything drawn before it.
  const size_t end = svg->rfind("</svg>");
  if (end == std::string::npos) return false;
  std::string layer = "<g id=\"text\" fill-opacity=\"0\" font-family=\"DejaVu Sans\">\n";
  for (const Box& box : page.boxes) {
    for (size_t i = 0; i < box.lines.size(); ++i) {
      add_text(box.r.x + kBoxPadding,
               box.r.y + kBoxPadding + static_cast<double>(i) * box_line_height(box.text_size),
               box.text_size, box.lines[i], &layer);
    }
  }
  for (const Caption& c : page.captions) add_text(c.x, c.y, c.size, c.text, &layer);
  layer += "</g>\n";
  svg->insert(end, layer);
  return true;
}

}  // namespace kledg
