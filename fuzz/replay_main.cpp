// Replays a fuzz target's inputs as an ordinary test: every file in the folders (or the files)
// named on the command line is handed to the target once. A folder that does not exist is
// skipped (a target with no regressions has none), but some input must be found.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

void Replay(const std::filesystem::path& file, int& count) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::printf("%s\n", file.filename().c_str());
  std::fflush(stdout);
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  ++count;
}

}  // namespace

int main(int argc, char** argv) {
  int count = 0;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path path = argv[i];
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
      std::vector<std::filesystem::path> files;
      // A folder that cannot be read (or stops being readable) replays what was found.
      std::filesystem::directory_iterator entry(path, ec);
      for (; !ec && entry != std::filesystem::directory_iterator(); entry.increment(ec)) {
        std::error_code kind;
        if (entry->is_regular_file(kind)) files.push_back(entry->path());
      }
      std::sort(files.begin(), files.end());
      for (const auto& file : files) Replay(file, count);
    } else if (std::filesystem::is_regular_file(path, ec)) {
      Replay(path, count);
    }
  }
  if (count == 0) {
    std::fprintf(stderr, "no inputs found\n");
    return 1;
  }
  std::printf("%d inputs replayed\n", count);
  return 0;
}
