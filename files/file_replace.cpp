#include "files/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <utility>

namespace kbx {

namespace {

Replaced Fail(std::string* error, const std::string& what, int err, std::string_view known,
              Replaced result = Replaced::kNo) {
  if (error != nullptr) *error = what + ": " + FailureCause(err, known);
  return result;
}

// Creates a new, empty temporary file ".<name>.XXXXXX" in `folder` for writing. It is created
// with the permissions a new file gets (0666 less the umask), which a replacement then sets to
// the old file's. -1 with errno set when no file can be created.
int CreateTemporary(const std::filesystem::path& folder, const std::string& name,
                    std::string& temp) {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::atomic<uint64_t> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    uint64_t bits = (static_cast<uint64_t>(getpid()) << 40) ^ static_cast<uint64_t>(now.tv_nsec) ^
                    static_cast<uint64_t>(now.tv_sec) ^
                    (counter.fetch_add(1) * 0x9E3779B97F4A7C15ull);
    std::string suffix;
    for (int i = 0; i < 6; ++i) {
      suffix += kLetters[bits % (sizeof kLetters - 1)];
      bits /= sizeof kLetters - 1;
    }
    temp = (folder / ("." + name + "." + suffix)).string();
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

bool FaultInjected(WriteFaults* faults) {
  if (faults == nullptr) return false;
  ++faults->calls;
  if (faults->failAtCall == 0 || faults->calls != faults->failAtCall) return false;
  errno = faults->error;
  return true;
}

std::string FailureCause(int err, std::string_view known) {
  return err != 0 ? std::string(std::strerror(err)) : std::string(known);
}

bool IsRegularFile(const std::filesystem::path& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

namespace {

// Why a file of this kind is not read.
std::string NotAFileCause(mode_t mode) {
  if (S_ISDIR(mode)) return std::strerror(EISDIR);
  if (S_ISFIFO(mode)) return "it is a named pipe, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
  if (S_ISSOCK(mode)) return "it is a socket, not a file";
  return "it is not a regular file";
}

}  // namespace

bool ReadWholeFile(const std::filesystem::path& path, std::string& contents, uint64_t limit,
                   std::string* why) {
  auto fail = [why](std::string cause) {
    if (why != nullptr) *why = std::move(cause);
    return false;
  };
  auto tooLarge = [&](uint64_t size) {
    return fail("it is " + std::to_string(size) + " bytes, more than the " + std::to_string(limit) +
                " it may be");
  };
  // Opened without waiting: opening a named pipe for reading would otherwise wait for a
  // writer that never comes. Only a regular file is read.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return fail(std::strerror(errno));
  struct stat info {};
  if (fstat(fd, &info) != 0) {
    const int err = errno;
    close(fd);
    return fail(std::strerror(err));
  }
  if (!S_ISREG(info.st_mode)) {
    close(fd);
    return fail(NotAFileCause(info.st_mode));
  }
  // A file past its limit is not read at all: a huge (or sparse) file would fill the memory.
  if (static_cast<uint64_t>(info.st_size) > limit) {
    close(fd);
    return tooLarge(static_cast<uint64_t>(info.st_size));
  }
  // A regular file is read as usual, without the non-blocking mode.
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    const int err = errno;
    close(fd);
    return fail(std::strerror(err));
  }
  std::string text;
  text.reserve(static_cast<size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int err = errno;
      close(fd);
      return fail(std::strerror(err));
    }
    if (n == 0) break;
    // A file that grows while it is read stops at its limit all the same.
    if (text.size() + static_cast<size_t>(n) > limit) {
      close(fd);
      return tooLarge(text.size() + static_cast<uint64_t>(n));
    }
    text.append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  contents = std::move(text);
  return true;
}

Replaced ReplaceFile(const std::filesystem::path& path, std::string_view contents,
                     std::string* error, WriteFaults* faults) {
  // A symbolic link is written through: the file it names is replaced, beside itself, and
  // the link stays as the player made it.
  std::filesystem::path target = path;
  std::string named = path.string();  // the file as messages name it
  struct stat link {};
  if (lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    std::error_code ec;
    target = std::filesystem::canonical(path, ec);
    if (ec) {
      std::error_code ignored;
      const std::string to = std::filesystem::read_symlink(path, ignored).string();
      if (error != nullptr)
        *error = "Cannot write " + named + ": it is a link to " + to +
                 (ec == std::errc::no_such_file_or_directory
                      ? ", which names no file"
                      : ", which cannot be followed (" + ec.message() + ")");
      return Replaced::kNo;
    }
    named += " (a link to " + target.string() + ")";
  }
  const std::filesystem::path folder =
      target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");

  // Keep the permissions of the file being replaced; a new file keeps those it is made with.
  struct stat old {};
  const bool replacing = stat(target.c_str(), &old) == 0;

  std::string temp;
  int fd = FaultInjected(faults) ? -1 : CreateTemporary(folder, target.filename().string(), temp);
  if (fd < 0)
    return Fail(error,
                "Cannot create a temporary file in " + folder.string() + " to write " + named,
                errno, "the file could not be created");
  auto abandon = [&](const std::string& what, int err, std::string_view known) {
    if (fd >= 0) close(fd);
    unlink(temp.c_str());
    return Fail(error, what + " " + named, err, known);
  };

  if (FaultInjected(faults) || (replacing && fchmod(fd, old.st_mode & 07777) != 0))
    return abandon("Cannot write", errno, "its permissions could not be set");

  size_t written = 0;
  while (written < contents.size()) {
    const bool injected = FaultInjected(faults);
    const ssize_t n = injected ? (errno != 0 ? -1 : 0)
                               : write(fd, contents.data() + written, contents.size() - written);
    if (n < 0 && errno == EINTR) continue;
    // A write that takes nothing sets no error number: say how far it got.
    if (n == 0)
      return abandon("Cannot write", 0,
                     "only " + std::to_string(written) + " of " + std::to_string(contents.size()) +
                         " bytes could be written");
    if (n < 0) return abandon("Cannot write", errno, "writing failed");
    written += static_cast<size_t>(n);
  }
  if (FaultInjected(faults) || fsync(fd) != 0)
    return abandon("Cannot write", errno, "it could not be flushed to the disk");
  const bool closeInjected = FaultInjected(faults);
  const int saved = errno;
  int closed = close(fd);
  if (closeInjected) {
    errno = saved;
    closed = -1;
  }
  fd = -1;
  if (closed != 0) return abandon("Cannot write", errno, "it could not be closed");
  if (FaultInjected(faults) || rename(temp.c_str(), target.c_str()) != 0)
    return abandon("Cannot replace", errno, "the new file could not be renamed over it");

  // Make the rename itself durable. The new file is in place by now, so a failure here is
  // reported as what it is, and nothing is undone.
  const std::string unflushed =
      named + " is written, but the folder " + folder.string() + " cannot be flushed to the disk";
  const int dir =
      FaultInjected(faults) ? -1 : open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return Fail(error, unflushed, errno, "it could not be opened", Replaced::kUnflushed);
  const bool synced = !FaultInjected(faults) && fsync(dir) == 0;
  const int err = errno;
  close(dir);
  if (!synced) return Fail(error, unflushed, err, "flushing it failed", Replaced::kUnflushed);
  return Replaced::kYes;
}

}  // namespace kbx
