#pragma once
// Replacing a whole file so that a failure or a crash leaves either the old file or the whole
// new one, never a part: the new contents go to a temporary file beside it, are flushed, and
// the temporary file is renamed over the old name, then the directory is flushed.

#include <string>
#include <string_view>

#include "store/file_system.h"
#include "store/status.h"

namespace kledg {

// A temporary name for the new contents of path, in the same directory: the name of path,
// ".kledg-new-" and random letters, new at each call so that no link can be laid for it.
std::string replacement_path(const std::string& path);
// The name every temporary name of path begins with (without the directory).
std::string replacement_prefix(const std::string& path);
// Makes a new file under a temporary name of path (never opened through anything already
// there) holding bytes; *temp receives its name.
Status create_temporary(FileSystem& fs, const std::string& path, std::string_view bytes,
                        std::string* temp);

// The last steps of a replacement, for a new file written and flushed under another name in
// the same directory (temp): renames it over path and flushes the directory.
Status install_file(FileSystem& fs, const std::string& temp, const std::string& path);

// Writes bytes as the new contents of path. On failure the file at path is as it was (or still
// missing), the temporary file is removed, and the status says what failed. A name that holds
// something other than a regular file (a FIFO, a directory) is refused and left alone.
Status replace_file(FileSystem& fs, const std::string& path, std::string_view bytes);

// Finds out, before long work, whether path could be replaced: a temporary file can be made
// beside it (and is removed again) and the name is not taken by something else.
Status try_replacement(FileSystem& fs, const std::string& path);

// Removes the temporary files of path that an interrupted replacement left behind.
void remove_leftovers(FileSystem& fs, const std::string& path);

}  // namespace kledg
