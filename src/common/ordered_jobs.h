#pragma once
// Runs jobs 0..count-1 on worker threads; each result lands at its job's
// index, so the order is the input order whatever the thread timing.

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace nuv {

// `job` must not throw and must share no mutable state with other jobs.
template <typename Result>
std::vector<Result> run_ordered_jobs(int count, int workers, const std::function<Result(int)>& job) {
    std::vector<Result> results(static_cast<size_t>(std::max(count, 0)));
    std::atomic<int> next{0};
    const auto work = [&] {
        for (int i = next++; i < count; i = next++) results[static_cast<size_t>(i)] = job(i);
    };
    std::vector<std::thread> threads;
    for (int w = 1; w < std::min(workers, count); ++w) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    return results;
}

}  // namespace nuv
