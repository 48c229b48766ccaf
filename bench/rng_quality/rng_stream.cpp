// Writes the game's random numbers to standard output as raw bytes, for a statistical test
// suite that reads a generator's output from a pipe:
//
//   kbx_rng_stream [seed] | dieharder -g 200 -a
//
// Each 64-bit number goes out whole, low byte first, in the order the game draws them, so the
// suite sees every bit the game uses (R takes the top 53 bits, RF the top 24).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/random.h"

int main(int argc, char** argv) {
  uint64_t seed = 1;
  if (argc > 1) {
    char* end = nullptr;
    seed = std::strtoull(argv[1], &end, 10);
    if (end == argv[1] || *end != '\0') {
      std::fprintf(stderr, "usage: %s [seed]\n", argv[0]);
      return 2;
    }
  }
  kbx::Random rng(seed);
  std::vector<uint64_t> block(1 << 14);
  for (;;) {
    for (uint64_t& number : block) number = rng.Next();
    if (std::fwrite(block.data(), sizeof(uint64_t), block.size(), stdout) != block.size())
      return 0;  // the reader has closed the pipe: the test is done
  }
}
