#pragma once
// Work done at once on several threads, for the large bulk jobs (an import of a large file):
// each piece on a thread of its own, the first on the calling thread, all joined before the
// call returns.

#include <cstddef>
#include <functional>

namespace kledg {

// Runs work(0), ..., work(count - 1) at once.
void run_at_once(size_t count, const std::function<void(size_t)>& work);

// How many pieces a job of this size is worth cutting into: one a least share of it, no more
// than the machine's cores and eight (beyond that, starting threads and joining their work
// costs what they save); at least one.
size_t pieces_worth(size_t size, size_t least_share);

}  // namespace kledg
