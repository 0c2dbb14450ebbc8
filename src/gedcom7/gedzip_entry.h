#pragma once
// The entry of the GEDZIP module, lib/kledg/gedzip.so (see home/modules.h).

#include <cstddef>
#include <string>

#include "store/status.h"

namespace kledg {

inline constexpr const char* kGedzipModule = "gedzip";
inline constexpr const char* kGedzipEntry = "kledg_read_gedzip";

// Reads the archive of size bytes as read_gedzip does, the outcome into *result.
using ReadGedzipEntry = void (*)(const char* archive, size_t size, std::string* gedcom,
                                 Status* result);

}  // namespace kledg
