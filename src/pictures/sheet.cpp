/*
 * Works out paper sizes and builds the frame of a chart page. A layout takes its content area from
 * sheet_content, starts each page with new_page and calls number_pages last, because the total is
 * written into every caption.
 */
#include "pictures/sheet.h"

#include <utility>

namespace kledg {

namespace {

// Width and height of the paper in points, portrait.
std::pair<double, double> paper_points(PaperSize paper) {
  switch (paper) {
    case PaperSize::kA4:
      return {595.28, 841.89};
    case PaperSize::kLetter:
      return {612, 792};
    case PaperSize::kPoster:
      return {0, 0};
  }
  return {0, 0};
}

}  // namespace

Rect sheet_content(const ChartOptions& o) {
  auto [w, h] = paper_points(o.paper);
  // A width of 0 marks the poster, which returns before the swap, so landscape has no effect on
  // it.
  if (w == 0) return Rect{kMargin, kMargin + kHeaderHeight, 0, 0};
  if (o.landscape) std::swap(w, h);
  // A4 upright leaves 539.28 by 737.89 points.
  return Rect{kMargin, kMargin + kHeaderHeight, w - 2 * kMargin,
              h - 2 * kMargin - kHeaderHeight - kFooterHeight};
}

Page new_page(const ChartOptions& o, double content_w, double content_h, const std::string& title,
              const std::string& subtitle) {
  Page page;
  page.content = sheet_content(o);
  if (o.paper == PaperSize::kPoster) {
    page.content.w = content_w;
    page.content.h = content_h;
  }
  // Reverses the subtraction in sheet_content, so A4 comes back to 595.28 points wide, while a
  // poster grows from its content.
  page.width = page.content.w + 2 * kMargin;
  page.height = page.content.h + 2 * kMargin + kHeaderHeight + kFooterHeight;
  page.captions.push_back(Caption{kMargin, kMargin, 13, true, false, Align::kLeft, title});
  if (!subtitle.empty()) {
    page.captions.push_back(
        Caption{kMargin, kMargin + 17, 8.5, false, false, Align::kLeft, subtitle});
  }
  return page;
}

void number_pages(Picture* picture) {
  const size_t count = picture->pages.size();
  if (count < 2) return;
  for (size_t i = 0; i < count; ++i) {
    Page& p = picture->pages[i];
    p.captions.push_back(Caption{p.width - kMargin, p.height - kMargin - 9, 7.5, false, false,
                                 Align::kRight,
                                 "page " + std::to_string(i + 1) + " of " + std::to_string(count)});
  }
}

}  // namespace kledg
