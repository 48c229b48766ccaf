// Helpers shared by the fuzz targets: a scratch folder for the files a target writes, splitting
// one input into fields, and a check that stops the run when a promise of a reader is broken.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kbx::fuzz {

// Stops the run (the fuzzer reports it as a crash and keeps the input) when `ok` is false.
inline void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "broken promise: %s\n", what);
  std::abort();
}

// Splits the input at NUL bytes into `count` fields; the last field takes the rest, NULs
// included. Fields the input does not reach are empty.
inline std::vector<std::string_view> Split(const uint8_t* data, size_t size, size_t count) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> fields;
  while (fields.size() + 1 < count) {
    const size_t nul = rest.find('\0');
    if (nul == std::string_view::npos) break;
    fields.push_back(rest.substr(0, nul));
    rest.remove_prefix(nul + 1);
  }
  fields.push_back(rest);
  fields.resize(count);
  return fields;
}

// A folder for the whole run, removed when the program ends. It lies in memory (/dev/shm)
// where the machine has one, so that writing files for every input costs little.
class ScratchFolder {
 public:
  static const std::filesystem::path& Path() {
    static ScratchFolder folder;
    return folder.path_;
  }

 private:
  ScratchFolder() {
    std::error_code ec;
    std::filesystem::path base = "/dev/shm";
    if (!std::filesystem::is_directory(base, ec)) base = std::filesystem::temp_directory_path();
    std::string pattern = (base / "kbx-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      std::perror("mkdtemp");
      std::abort();
    }
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::filesystem::path path_;
};

// Writes `bytes` to `path` exactly as given. The file is dated an hour back, as a kbx.ini
// or a name file left alone for a while is, so the game may remember its parsed contents;
// every write gets a time of its own, so a remembered file is never taken for the new one.
inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  Check(file != nullptr, "the scratch folder can be written");
  if (!bytes.empty())
    Check(std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size(),
          "the scratch file is written whole");
  std::fclose(file);
  static const time_t kHourAgo = time(nullptr) - 3600;
  static int64_t writes = 0;
  ++writes;
  timespec times[2];
  times[0].tv_sec = times[1].tv_sec = kHourAgo - static_cast<time_t>(writes / 1000000000);
  times[0].tv_nsec = times[1].tv_nsec = static_cast<long>(writes % 1000000000);
  Check(utimensat(AT_FDCWD, path.c_str(), times, 0) == 0, "the scratch file can be dated");
}

// A small number drawn from the input, for seeding the game's generator.
inline uint64_t Hash(std::string_view bytes) {
  uint64_t h = 1469598103934665603ull;
  for (char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return h;
}

}  // namespace kbx::fuzz
