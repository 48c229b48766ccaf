// Checking that a read never waits on a named pipe in a file's place.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <thread>

namespace kbx::test {

// Runs `read` (on the calling thread, as windows need) while `pipe` is a named pipe no one
// writes. A read that waits for a writer is the fault this looks for: after a generous while a
// watchdog opens the pipe for writing, again and again as long as the read keeps waiting, so
// that the read comes back and the check fails instead of hanging.
inline ::testing::AssertionResult ComesBackWithoutAWriter(const std::filesystem::path& pipe,
                                                          const std::function<void()>& read) {
  std::promise<void> finished;
  std::future<void> done = finished.get_future();
  std::atomic<bool> waited{false};
  std::thread watchdog([&] {
    if (done.wait_for(std::chrono::seconds(15)) == std::future_status::ready) return;
    waited = true;
    while (done.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
      const int fd = open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) close(fd);
    }
  });
  read();
  finished.set_value();
  watchdog.join();
  if (waited) return ::testing::AssertionFailure() << "the read waited on the named pipe " << pipe;
  return ::testing::AssertionSuccess();
}

}  // namespace kbx::test
