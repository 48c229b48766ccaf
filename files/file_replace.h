// Replacing a file whole: write a temporary file in the same folder, flush it to disk and
// rename it over the old one, so a crash or a full disk never leaves half a file behind.
#pragma once

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace kbx {

// Lets a test make the n-th system call of a replacement fail (1 = the first call).
struct WriteFaults {
  int failAtCall = 0;  // 0: nothing fails
  int calls = 0;       // system calls made so far
  int error = EIO;     // the error number the failing call leaves; 0: it fails without saying
                       // why (a write then writes nothing)
};

// Counts a system call and reports whether the test's fault plan makes it fail; errno is then
// the plan's error. Without a plan nothing fails.
bool FaultInjected(WriteFaults* faults);

// The cause of a failed call: the system's own words when it gave an error number, else what
// the program knows of the step, so a message never ends with "Success".
std::string FailureCause(int err, std::string_view known);

// True when `path` names a regular file (a link is followed). Files handed to a reader that
// would wait on them (a named pipe, a device) are checked with this first.
bool IsRegularFile(const std::filesystem::path& path);

// Reads a whole file of at most `limit` bytes; false when it does not exist, is not a regular
// file (a folder, a named pipe, a device: such a file is never waited on), is larger than
// `limit` (it is not read at all) or cannot be read to its end. `contents` is changed only
// when the whole file was read. `why` (when given) gets the cause of a failure, in the
// system's words or saying what the file is: "it is a named pipe, not a file", "it is
// 3221225472 bytes, more than the 67108864 it may be".
bool ReadWholeFile(const std::filesystem::path& path, std::string& contents, uint64_t limit,
                   std::string* why = nullptr);

// What a replacement did.
enum class Replaced {
  kNo,         // failed; the old file (or its absence) is exactly as it was
  kYes,        // the new contents are in place and on the disk
  kUnflushed,  // the new contents are in place, but the folder could not be flushed to the
               // disk, so a power cut right now could still bring the old file back
};

// Replaces `path` by `contents`. No temporary file is ever left behind. When `path` is a
// symbolic link, the file it names is replaced and the link stays; a link that names nothing is
// a failure. The new file keeps the old file's permissions; a file made anew gets those the
// umask allows. `error` (when given) says what went wrong for kNo and kUnflushed, ending with
// the cause.
Replaced ReplaceFile(const std::filesystem::path& path, std::string_view contents,
                     std::string* error = nullptr, WriteFaults* faults = nullptr);

// True when the new contents are in place, flushed or not: what a player needs to know.
inline bool Written(Replaced replaced) { return replaced != Replaced::kNo; }

}  // namespace kbx
