/*
 * Runs PlayGame over a list of options on a pool of threads. Each thread pulls the next run index
 * from a shared atomic counter and writes only its own slot of the pre-sized results vector. One
 * mutex serialises the `done` calls and the recording of the first exception. Any failure sets
 * `stop`, so each thread finishes its current game and takes no new run.
 */
#include "tools/autoplay/play_many.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace kbx::autoplay {

int AllCores() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

std::vector<PlayResult> PlayGames(const std::vector<PlayOptions>& runs, int jobs,
                                  const std::function<void(PlayResult&)>& done) {
  std::vector<PlayResult> results(runs.size());
  std::atomic<size_t> next{0};
  std::atomic<bool> stop{false};
  std::exception_ptr failure;
  std::mutex mutex;  // guards `failure` and the calls of `done`
  auto play = [&] {
    // Each post-increment hands an index to exactly one thread, and an index past the end stops
    // that thread.
    for (size_t r = next++; r < runs.size() && !stop; r = next++) {
      try {
        results[r] = PlayGame(runs[r]);
        if (done) {
          std::lock_guard<std::mutex> lock(mutex);
          done(results[r]);
        }
      } catch (...) {
        std::lock_guard<std::mutex> lock(mutex);
        if (!failure) failure = std::current_exception();
        stop = true;
      }
    }
  };
  // A job count of 0 or less counts as 1, and there are never more threads than runs: 8 jobs on 3
  // runs start 3 threads.
  const size_t threads = std::min(static_cast<size_t>(std::max(jobs, 1)), runs.size());
  if (threads <= 1) {
    play();  // one job plays on the calling thread
  } else {
    std::vector<std::thread> pool;
    for (size_t t = 0; t < threads; ++t) pool.emplace_back(play);
    for (std::thread& t : pool) t.join();
  }
  if (failure) std::rethrow_exception(failure);
  return results;
}

}  // namespace kbx::autoplay
