// Replacing a file whole: write a temporary file in the same folder, flush it to disk and
// rename it over the old one, so a crash or a full disk never leaves half a file behind.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kbx {

// Lets a test make the n-th system call of a replacement fail (1 = the first call).
struct WriteFaults {
  int failAtCall = 0;  // 0: nothing fails
  int calls = 0;       // system calls made so far
};

// Reads a whole file; false when it does not exist or cannot be read.
bool ReadWholeFile(const std::filesystem::path& path, std::string& contents);

// Replaces `path` by `contents`. On failure the old file is left exactly as it was, no
// temporary file is left behind, and `error` (when given) says what went wrong.
bool ReplaceFile(const std::filesystem::path& path, std::string_view contents,
                 std::string* error = nullptr, WriteFaults* faults = nullptr);

}  // namespace kbx
