#pragma once
// The entry of the drawing module, lib/kledg/draw.so (see home/modules.h).

#include <string>
#include <vector>

#include "pictures/chart_options.h"
#include "pictures/picture.h"
#include "store/status.h"

namespace kledg {

inline constexpr const char* kDrawModule = "draw";
inline constexpr const char* kDrawEntry = "kledg_draw_picture";

// Draws the pages as the contents of the files named (a PDF: all of them into the one file;
// SVG and PNG: page i into file i), into *contents in the same order; messages name the files.
// The outcome goes into *result.
using DrawPictureEntry = void (*)(const Picture& picture, PictureFormat format, int dpi,
                                  const std::vector<std::string>& files,
                                  std::vector<std::string>* contents, Status* result);

}  // namespace kledg
