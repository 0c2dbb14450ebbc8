/*
 * Counts body lines so that headers, blocks, filler and footers reach the sink in page order. Both
 * detail overloads ask make_room first, which may close one page and open the next; finish closes
 * the last.
 */
#include "reports/page_model.h"

#include <utility>

namespace kledg {

PageModel::PageModel(LineSink& out, PageLayout layout) : out_(out), layout_(std::move(layout)) {}

void PageModel::write_block(const PageBlock& block) {
  if (!block) return;
  for (const std::string& line : block(page_)) out_.line(line);
}

void PageModel::new_page() {
  ++page_;
  body_ = 0;
  write_block(layout_.header);
}

void PageModel::complete_page() {
  for (; body_ < layout_.body_length; ++body_) out_.line("");
  write_block(layout_.footer);
}

void PageModel::make_room(int n) {
  if (page_ == 0) {
    // With a body length of 66 and 60 lines written, 6 more fit but 7 break. Requiring body_ > 0
    // avoids a blank page before an oversized block.
    new_page();
  } else if (layout_.body_length > 0 && body_ > 0 && body_ + n > layout_.body_length) {
    // A block longer than a whole body goes on a fresh page and runs over its end.
    complete_page();
    new_page();
  }
}

void PageModel::detail(const std::vector<std::string>& block) {
  const int n = static_cast<int>(block.size());
  make_room(n);
  for (const std::string& line : block) out_.line(line);
  body_ += n;
}

void PageModel::detail(const std::string& line) {
  make_room(1);
  out_.line(line);
  ++body_;
}

void PageModel::finish() {
  if (finished_) return;
  finished_ = true;
  if (page_ > 0 && layout_.body_length > 0) complete_page();
}

}  // namespace kledg
