#pragma once
// Runs fn(0) .. fn(n - 1) on a few threads and returns when all are done. The calls must
// not share anything mutable; the caller collects their results afterwards.
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace art {

template <typename Fn>
void parallel_for(size_t n, Fn&& fn, size_t max_threads = 8) {
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i; (i = next++) < n;) fn(i);
  };
  const size_t helpers =
      std::min({n, max_threads, size_t(std::max(1u, std::thread::hardware_concurrency()))});
  std::vector<std::thread> threads;
  for (size_t t = 1; t < helpers; ++t) threads.emplace_back(work);
  work();
  for (auto& t : threads) t.join();
}

}  // namespace art
