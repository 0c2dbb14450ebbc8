#pragma once
// Replacing a whole file so that a failure or a crash leaves either the old file or the whole
// new one, never a part: the new contents go to a temporary file beside it, are flushed, and
// the temporary file is renamed over the old name, then the directory is flushed.

#include <string>
#include <string_view>

#include "store/file_system.h"
#include "store/status.h"

namespace kledg {

// The temporary name the new contents of path are written under, in the same directory.
std::string replacement_path(const std::string& path);

// The last steps of a replacement, for a new file written and flushed under another name in
// the same directory (temp): renames it over path and flushes the directory.
Status install_file(FileSystem& fs, const std::string& temp, const std::string& path);

// Writes bytes as the new contents of path. On failure the file at path is as it was (or still
// missing), the temporary file is removed, and the status says what failed. A name that holds
// something other than a regular file (a FIFO, a directory) is refused and left alone.
Status replace_file(FileSystem& fs, const std::string& path, std::string_view bytes);

}  // namespace kledg
