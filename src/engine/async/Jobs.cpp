/*
 * Spreads a counted loop over threads that claim batches from one shared atomic counter, the
 * calling thread among them.
 */
#include "engine/async/Jobs.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <future>
#include <thread>
#include <vector>

namespace Engine::Jobs {

void ParallelFor(int count, int batchSize, const std::function<void(int)>& job) {
  const std::int64_t batch = std::max(batchSize, 1);
  std::atomic<std::int64_t> next = 0;
  const auto work = [&] {
    for (std::int64_t first; (first = next.fetch_add(batch)) < count;) {
      for (auto i = first; i < std::min<std::int64_t>(first + batch, count); ++i) job(static_cast<int>(i));
    }
  };

  // Batches are rounded up: 10 items in batches of 4 make 3, so at most 3 threads, the caller
  // included. An unknown hardware count reads 0 and leaves all the work to the caller.
  const auto threads = std::min<std::int64_t>((count + batch - 1) / batch, std::thread::hardware_concurrency());
  std::vector<std::future<void>> workers;
  for (int i = 1; i < threads; ++i) workers.push_back(std::async(std::launch::async, work));
  work();
  for (auto& worker : workers) worker.get();
}

}  // namespace Engine::Jobs
