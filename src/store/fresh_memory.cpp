#include "store/fresh_memory.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace kledg {

namespace {

constexpr size_t kPage = 4096;
constexpr size_t kLeastBytes = 1 << 20;  // below this, starting threads costs more
constexpr size_t kMostThreads = 8;

void touch_pages(char* first, char* end) {
  for (char* p = first; p < end; p += kPage) *p = 0;
}

}  // namespace

void touch_fresh_memory(void* data, size_t bytes) {
  const size_t cores = std::max<size_t>(1, std::thread::hardware_concurrency());
  const size_t threads = std::min({cores, kMostThreads, bytes / kLeastBytes});
  if (threads < 2) return;
  char* start = static_cast<char*>(data);
  const size_t slice = (bytes / threads + kPage - 1) / kPage * kPage;
  std::vector<std::thread> running;
  for (size_t t = 1; t < threads; ++t) {
    char* first = start + std::min(bytes, t * slice);
    char* end = start + std::min(bytes, (t + 1) * slice);
    running.emplace_back(touch_pages, first, end);
  }
  touch_pages(start, start + std::min(bytes, slice));
  for (std::thread& t : running) t.join();
}

}  // namespace kledg
