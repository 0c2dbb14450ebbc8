#pragma once
// What the site shows of the sources, citations and added events kept beside the records: a
// person's citations as numbered endnotes (each fact marked with the numbers of its own), the
// events beside the fixed ones, and a page per source.

#include <string>
#include <vector>

#include "site/site_model.h"
#include "tools/kept_view.h"
#include "tools/sources.h"

namespace kledg {

// The citations of one page, numbered in the order the page meets them.
class PageCitations {
 public:
  // The HTML marks ("<sup>...1, 2</sup>") of the citations kept under the slot's lines of tree.
  std::string marks_at(const std::vector<KeptNode>& tree, int slot);
  // The marks of these citation lines.
  std::string marks_of(const std::vector<const KeptNode*>& sours);
  // The endnotes section; "" when the page cites nothing.
  std::string endnotes(const SiteModel& m) const;

 private:
  std::vector<KeptCitation> citations_;
};

// The added events (residence, census, titles...) of a kept tree as a table, in date order with
// their citations marked; "" when there are none.
std::string added_events_table(const std::vector<KeptNode>& tree, const std::string& caption,
                               PageCitations* cites);

// The page of a source ("sources/S3.html") and the page itself: its details, then who cites it
// for what (people kept private left out).
std::string source_file(int number);
std::string source_page(const SiteModel& m, const KeptSource& s, const std::vector<Citing>& cited);

}  // namespace kledg
