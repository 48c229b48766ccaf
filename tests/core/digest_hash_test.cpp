#include "core/digest_hash.h"

#include <gtest/gtest.h>

#include <string>

namespace kbx {
namespace {

// The digest is taken as the saved game's values come, a number or a text at a time; however
// the same bytes are cut up, the hash is the hash of all of them.
TEST(DigestHash, IsTheSameHoweverTheBytesArrive) {
  std::string bytes;
  for (int i = 0; i < 101; ++i) bytes += static_cast<char>(i * 37 + 11);
  const uint64_t whole = DigestHash(bytes);
  for (size_t cut : {0, 1, 3, 7, 8, 9, 31, 32, 33, 100}) {
    DigestHasher hasher;
    hasher.Add(std::string_view(bytes).substr(0, cut));
    hasher.Add(std::string_view(bytes).substr(cut));
    EXPECT_EQ(hasher.Finish(), whole) << "cut at " << cut;
  }
  // Numbers are their bytes, low byte first, wherever they fall in a word.
  for (size_t before : {0, 1, 2, 5, 6, 7}) {
    DigestHasher numbers;
    numbers.Add(std::string(before, 'x'));
    numbers.AddNumber(int16_t{-2});
    numbers.AddNumber(int32_t{0x01020304});
    numbers.AddNumber(uint8_t{0xff});
    const std::string same = std::string(before, 'x') + "\xfe\xff\x04\x03\x02\x01\xff";
    EXPECT_EQ(numbers.Finish(), DigestHash(same)) << before << " bytes before";
  }
}

TEST(DigestHash, TellsApartWhatAJournalMustTellApart) {
  // Length counts: trailing zero bytes are not the same as none.
  EXPECT_NE(DigestHash(std::string("ab")), DigestHash(std::string("ab\0", 3)));
  EXPECT_NE(DigestHash(""), DigestHash(std::string(1, '\0')));
  // Order counts, in every lane.
  EXPECT_NE(DigestHash("0123456789abcdefghijklmnopqrstuvABCD"),
            DigestHash("1023456789abcdefghijklmnopqrstuvABCD"));
  EXPECT_NE(DigestHash(std::string(64, 'a') + "b"), DigestHash(std::string(64, 'a') + "c"));
}

// Pinned: a journal written on one machine is played again on another, and a journal already
// written must keep its meaning, so the hash never changes.
TEST(DigestHash, IsPinned) {
  EXPECT_EQ(DigestHash("kbx"), 0x59606ffe928a28f4u);
  EXPECT_EQ(DigestHash(std::string(40, 'k')), 0x8c2c9644b1eb3181u);
}

}  // namespace
}  // namespace kbx
