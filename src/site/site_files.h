#pragma once
// Writing the site into its directory as one step: the pages go into a new directory beside it,
// which takes the old one's place only when every page is written and flushed. A directory is
// replaced only when it is empty or holds a site this program wrote (its marker file), so a
// mistyped name such as a home directory is never touched.

#include <functional>
#include <string>

#include "site/site_model.h"
#include "store/data_set.h"
#include "store/status.h"

namespace kledg {

// The file that marks a directory as a site written by the program.
inline constexpr const char* kSiteMarker = ".kledg-site";

struct SiteResult {
  int pages = 0;
  int people = 0;
  int hidden = 0;  // living people whose details were left out
};

// Called now and then while the pages are written: pages done, pages in all.
using SiteProgress = std::function<void(int done, int total)>;

// Writes the site of the data set to dir (a path, absolute or relative to the current
// directory). On failure nothing at dir has changed and the status says why.
Status write_site(const DataSet& d, const SiteOptions& options, const std::string& dir,
                  const SiteProgress& progress, SiteResult* result);

}  // namespace kledg
