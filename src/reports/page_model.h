#pragma once
// The page model every report shares. A page is the header lines, exactly body_length body
// lines (detail blocks, then blank lines when the next block does not fit or the report ends)
// and the footer lines. A detail block never breaks across pages. With a body length of 0 the
// report is not divided into pages: no blank filling, footer or further header is written.
//
//   PageModel pages(run.output(), {66, [&](int) { return header(); },
//                                  [&](int page) { return footer(page); }});
//   pages.detail(line);   // for every record
//   pages.finish();       // completes the last page

#include <functional>
#include <string>
#include <vector>

#include "reports/report_line.h"

namespace kledg {

// The lines of a header or footer block for a page number (from 1).
using PageBlock = std::function<std::vector<std::string>(int page)>;

struct PageLayout {
  int body_length = 0;  // detail lines on a page; 0 = not divided into pages
  PageBlock header;     // may be empty: no header lines
  PageBlock footer;     // may be empty: no footer lines
};

class PageModel {
 public:
  PageModel(LineSink& out, PageLayout layout);

  // Writes a detail block: on the current page when it fits, else after a page break. The
  // first page's header is written before the first block.
  void detail(const std::vector<std::string>& block);
  void detail(const std::string& line);
  void detail(const ReportLine& line) { detail(line.str()); }
  // Writes the header here, as a report that starts its own pages does: the page number goes
  // up by one and the body starts empty; no footer is written before it.
  void new_page();
  // Completes the last page (blank lines to the body length, then the footer). A report
  // without any page writes nothing. Later calls do nothing.
  void finish();

  // The page being written; 0 before the first header.
  int page() const { return page_; }
  // Lines in the body of the current page.
  int body_lines() const { return body_; }

 private:
  void write_block(const PageBlock& block);
  void complete_page();
  // Starts the page a block of n lines goes on.
  void make_room(int n);

  LineSink& out_;
  PageLayout layout_;
  int page_ = 0;
  int body_ = 0;
  bool finished_ = false;
};

}  // namespace kledg
