/*
 * Spreads a bulk job over threads and works out how many pieces it is worth.
 */
#include "store/at_once.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace kledg {

void run_at_once(size_t count, const std::function<void(size_t)>& work) {
  std::vector<std::thread> threads;
  for (size_t k = 1; k < count; ++k) threads.emplace_back(work, k);
  if (count > 0) work(0);
  for (std::thread& t : threads) t.join();
}

size_t pieces_worth(size_t size, size_t least_share) {
  constexpr size_t kMostThreads = 8;
  // hardware_concurrency may return 0 when the number is unknown.
  const size_t cores = std::max<size_t>(1, std::thread::hardware_concurrency());
  // Size 250 with least_share 100 gives at most 2; least_share must not be 0.
  return std::max<size_t>(1, std::min({cores, kMostThreads, size / least_share}));
}

}  // namespace kledg
