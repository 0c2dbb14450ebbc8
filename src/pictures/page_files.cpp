/*
 * Puts the page number before the extension, so page 2 of chart.svg is chart-2.svg; a dot in a
 * directory name is ignored.
 */
#include "pictures/draw_picture.h"

namespace kledg {

std::string page_file_name(const std::string& file, int page, int pages) {
  if (pages <= 1) return file;
  size_t slash = file.rfind('/');
  size_t dot = file.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) dot = file.size();
  return file.substr(0, dot) + "-" + std::to_string(page) + file.substr(dot);
}

}  // namespace kledg
