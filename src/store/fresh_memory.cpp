#include "store/fresh_memory.h"

#include <algorithm>

#include "store/at_once.h"

namespace kledg {

namespace {

constexpr size_t kPage = 4096;
constexpr size_t kLeastBytes = 1 << 20;  // a thread's least share: below it, starting it costs more

// Touches the pages that start in [first, end) of the blocks laid end to end.
void touch_share(const std::vector<FreshBlock>& blocks, size_t first, size_t end) {
  size_t at = 0;  // where the block starts, laid end to end
  for (const FreshBlock& b : blocks) {
    char* data = static_cast<char*>(b.data);
    for (size_t p = std::max(first, at); p < std::min(end, at + b.bytes); p += kPage) {
      data[p - at] = 0;
    }
    at += b.bytes;
  }
}

}  // namespace

void touch_fresh_memory(const std::vector<FreshBlock>& blocks) {
  size_t bytes = 0;
  for (const FreshBlock& b : blocks) bytes += b.bytes;
  const size_t threads = pieces_worth(bytes, kLeastBytes);
  if (threads < 2) return;
  const size_t share = (bytes / threads + kPage - 1) / kPage * kPage;
  run_at_once(threads, [&](size_t t) {
    touch_share(blocks, t * share, t + 1 == threads ? bytes : (t + 1) * share);
  });
}

}  // namespace kledg
