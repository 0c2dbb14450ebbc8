#pragma once
// The four-generation pedigree of a person page: the chart layout's first chart, written as
// inline SVG whose boxes link to the people's pages.

#include <string>

#include "pictures/picture.h"
#include "site/site_model.h"
#include "store/data_set.h"

namespace kledg {

inline constexpr int kSiteGenerations = 4;

// The pedigree of rin as an <svg> element for a page in people/; "" when the layout fails.
// A person kept private shows as "Living SURNAME" in a box of its own.
std::string pedigree_svg(const DataSet& d, const SiteModel& m, int rin);

// A page of a picture as SVG text: boxes (linked to `link(rin)` when that is not empty) and
// lines, without the page's captions, fitted to the boxes.
std::string picture_svg(const Page& page, const std::string& label, std::string (*link)(int rin));

}  // namespace kledg
