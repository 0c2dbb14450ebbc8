#pragma once
// Memory fresh from the system costs a page fault at the first touch of each of its pages; on a
// virtual machine that can cost as much as the work done in it, and several threads take such
// faults at once. A bulk job (a large import) makes its big blocks ready this way before it
// fills them on one thread.

#include <cstddef>
#include <vector>

namespace kledg {

struct FreshBlock {
  void* data = nullptr;
  size_t bytes = 0;
};

// Touches every page of the blocks from a few threads at once, writing a zero to one byte of
// each. Only for storage that holds no objects yet (a vector's room past its size); a little
// memory is left alone.
void touch_fresh_memory(const std::vector<FreshBlock>& blocks);

}  // namespace kledg
