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

// Reads a whole file; false when it does not exist, is not a file (a folder, for example) or
// cannot be read to its end. `contents` is changed only when the whole file was read.
bool ReadWholeFile(const std::filesystem::path& path, std::string& contents);

// What a replacement did.
enum class Replaced {
  kNo,         // failed; the old file (or its absence) is exactly as it was
  kYes,        // the new contents are in place and on the disk
  kUnflushed,  // the new contents are in place, but the folder could not be flushed to the
               // disk, so a power cut right now could still bring the old file back
};

// Replaces `path` by `contents`. No temporary file is ever left behind. `error` (when given)
// says what went wrong for kNo and kUnflushed.
Replaced ReplaceFile(const std::filesystem::path& path, std::string_view contents,
                     std::string* error = nullptr, WriteFaults* faults = nullptr);

// True when the new contents are in place, flushed or not: what a player needs to know.
inline bool Written(Replaced replaced) { return replaced != Replaced::kNo; }

}  // namespace kbx
