// Runs a test program under a player's language. When KBX_TEST_LOCALE names a locale (the
// locale tests set it to de_DE.UTF-8 and fr_FR.UTF-8, which write numbers with a decimal
// comma), the whole C locale is switched to it before the first test, as the windows'
// toolkit does at start-up, and left so: the game's numbers must not care. A locale that
// cannot be set, or one without a decimal comma, fails the program instead of passing
// quietly under the C locale.
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace kbx::test {

// The locale the program runs under: KBX_TEST_LOCALE, or "" for the C locale.
inline std::string PlayerLocale() {
  const char* name = std::getenv("KBX_TEST_LOCALE");
  return name == nullptr ? "" : name;
}

class PlayerLocaleEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    const std::string name = PlayerLocale();
    if (name.empty()) return;
    ASSERT_NE(std::setlocale(LC_ALL, name.c_str()), nullptr)
        << "the locale " << name << " is not available (LOCPATH "
        << (std::getenv("LOCPATH") ? std::getenv("LOCPATH") : "unset") << ")";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << name;
  }
};

inline ::testing::Environment* const kPlayerLocaleEnvironment =
    ::testing::AddGlobalTestEnvironment(new PlayerLocaleEnvironment);

// Switches the C locale for the life of the object.
class ScopedLocale {
 public:
  explicit ScopedLocale(const char* name) : old_(std::setlocale(LC_ALL, nullptr)) {
    ok_ = std::setlocale(LC_ALL, name) != nullptr;
  }
  ~ScopedLocale() { std::setlocale(LC_ALL, old_.c_str()); }
  bool ok() const { return ok_; }

 private:
  std::string old_;
  bool ok_ = false;
};

}  // namespace kbx::test
