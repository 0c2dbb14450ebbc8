#pragma once
// Tools menu "Web Site": the directory, title, whether living people are shown and the home
// person; F9 writes the site, with a progress line, and a box tells how many pages were
// written and where.

#include "core/app.h"

namespace kledg {

void WEBSITE(App& app);

}  // namespace kledg
