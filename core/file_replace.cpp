/*
 * Reads a whole regular file and replaces a file in one step. ReplaceFile writes the contents to a
 * hidden temporary beside the target, flushes and closes it, renames it over the target and then
 * flushes the folder. A failure before the rename removes the temporary and leaves the old file as
 * it was; after the rename only the folder flush can fail, and it is reported as kUnflushed. A
 * WriteFaults counter lets a test fail the nth checked system call.
 */
#include "core/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace kbx {

namespace {

// Counts a system call and reports whether a test asked for it to fail.
bool Injected(WriteFaults* faults) {
  if (faults == nullptr) return false;
  ++faults->calls;
  // Calls are counted from one in the order ReplaceFile makes them (mkstemp, fchmod, each write,
  // fsync, close, rename, open, fsync), so failAtCall 2 fails the fchmod; 0 never fails.
  if (faults->failAtCall == 0 || faults->calls != faults->failAtCall) return false;
  errno = EIO;
  return true;
}

Replaced Fail(std::string* error, const std::string& what, int err,
              Replaced result = Replaced::kNo) {
  if (error != nullptr) *error = what + ": " + std::strerror(err);
  return result;
}

}  // namespace

bool ReadWholeFile(const std::filesystem::path& path, std::string& contents) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  std::string text;
  // Only a regular file is read; a directory or device is refused.
  bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  char buffer[65536];
  while (ok) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  // On any failure `contents` keeps what it held.
  if (ok) contents = std::move(text);
  return ok;
}

Replaced ReplaceFile(const std::filesystem::path& path, std::string_view contents,
                     std::string* error, WriteFaults* faults) {
  const std::filesystem::path folder =
      path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  // The temporary sits in the target's folder, because rename replaces a file in one step only
  // within one filesystem.
  std::string tempName = ".";
  tempName.append(path.filename().string()).append(".XXXXXX");
  std::string pattern = (folder / tempName).string();

  int fd = Injected(faults) ? -1 : mkstemp(pattern.data());
  if (fd < 0) return Fail(error, "Cannot create a temporary file in " + folder.string(), errno);
  // mkstemp has replaced the XXXXXX in `pattern` with the name it created.
  const std::string temp = pattern;
  auto abandon = [&](const std::string& what, int err) {
    if (fd >= 0) close(fd);
    unlink(temp.c_str());
    return Fail(error, what + " " + path.string(), err);
  };

  // Keep the permissions of the file being replaced, or the usual ones for a new file.
  struct stat old {};
  // The mask keeps the permission bits with setuid, setgid and sticky and drops the file type;
  // without fchmod the file would keep mkstemp's 0600.
  const mode_t mode = stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
  if (Injected(faults) || fchmod(fd, mode) != 0) return abandon("Cannot write", errno);

  size_t written = 0;
  while (written < contents.size()) {
    ssize_t n = Injected(faults) ? (errno = ENOSPC, -1)
                                 : write(fd, contents.data() + written, contents.size() - written);
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes is taken as a full disk, so the loop cannot spin.
    if (n <= 0) return abandon("Cannot write", n == 0 ? ENOSPC : errno);
    written += static_cast<size_t>(n);
  }
  if (Injected(faults) || fsync(fd) != 0) return abandon("Cannot write", errno);
  const int closed = Injected(faults) ? (close(fd), errno = EIO, -1) : close(fd);
  // Cleared before abandon so that it does not close the descriptor a second time.
  fd = -1;
  if (closed != 0) return abandon("Cannot write", errno);
  if (Injected(faults) || rename(temp.c_str(), path.c_str()) != 0)
    return abandon("Cannot replace", errno);

  // Make the rename itself durable. The new file is in place by now, so a failure here is
  // reported as what it is, and nothing is undone.
  const std::string unflushed = path.string() + " is written, but the folder " + folder.string() +
                                " cannot be flushed to the disk";
  int dir = Injected(faults) ? -1 : open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dir < 0) return Fail(error, unflushed, errno, Replaced::kUnflushed);
  const bool synced = !Injected(faults) && fsync(dir) == 0;
  // Saved before close(dir), which may change errno.
  const int err = errno;
  close(dir);
  if (!synced) return Fail(error, unflushed, err, Replaced::kUnflushed);
  return Replaced::kYes;
}

}  // namespace kbx
