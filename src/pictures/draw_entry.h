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

// Draws as draw_picture does, the outcome into *result.
using DrawPictureEntry = void (*)(const Picture& picture, PictureFormat format, int dpi,
                                  const std::string& file, std::vector<std::string>* files,
                                  Status* result);

}  // namespace kledg
