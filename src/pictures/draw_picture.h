#pragma once
// Draws a picture into files through cairo, with pango setting the text: one drawing path for
// PDF, SVG and PNG.

#include <string>
#include <vector>

#include "pictures/chart_options.h"
#include "pictures/picture.h"
#include "store/file_system.h"
#include "store/status.h"

namespace kledg {

// The file of page `page` (from 1) of `pages`: the file itself for a single page, else the name
// with "-N" before its extension (tree.svg gives tree-1.svg, tree-2.svg, ...).
std::string page_file_name(const std::string& file, int page, int pages);

// The largest PNG side cairo can make, in pixels.
inline constexpr int kMaxPngPixels = 32767;

// The files a picture of `pages` pages is written to: a PDF holds them all in one file; SVG and
// PNG are one file a page, named by page_file_name.
std::vector<std::string> picture_files(PictureFormat format, const std::string& file, int pages);

// Writes the pages into the files picture_files names; PNG pages are dpi pixels to the inch.
// Each file is drawn whole in memory and only then put in place of the old one (as an export
// is), so a failure or a kill leaves the previous chart as it was. *files gets every file
// written.
Status draw_picture(FileSystem& fs, const Picture& picture, PictureFormat format, int dpi,
                    const std::string& file, std::vector<std::string>* files);

}  // namespace kledg
