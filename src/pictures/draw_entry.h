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

// Draws the pages into the files at paths (a PDF: all of them into paths[0]; SVG and PNG: page
// i into paths[i]); messages name a file as shown[i]. The outcome goes into *result.
using DrawPictureEntry = void (*)(const Picture& picture, PictureFormat format, int dpi,
                                  const std::vector<std::string>& paths,
                                  const std::vector<std::string>& shown, Status* result);

}  // namespace kledg
