#pragma once
// Sheets of paper and the frame every page of a chart has: margins, a title at the top and the
// page number at the foot.

#include <string>

#include "pictures/chart_options.h"
#include "pictures/picture.h"

namespace kledg {

inline constexpr double kMargin = 28;
inline constexpr double kHeaderHeight = 34;  // title and subtitle above the content
inline constexpr double kFooterHeight = 14;  // page number below it

// The content area of a sheet of the paper asked for; a poster grows to fit, so it has none
// (width and height 0).
Rect sheet_content(const ChartOptions& o);

// A page with its title and subtitle, of the paper's size or, for a poster, just large enough
// for content of the given size.
Page new_page(const ChartOptions& o, double content_w, double content_h, const std::string& title,
              const std::string& subtitle);

// Adds "page N of M" to every page when there is more than one.
void number_pages(Picture* picture);

}  // namespace kledg
