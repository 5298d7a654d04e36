#include "ascii_bytes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace tolvane {
namespace {

// The word-at-a-time routines agree with the plain byte loops on every
// length and alignment, needles that straddle words and end at the last
// byte included.
TEST(AsciiBytes, AgreeWithPlainLoopsOnRandomText) {
  std::mt19937 rng(7);
  const std::string alphabet = "aAbBzZ@[`{ ";
  auto random_text = [&](std::size_t max) {
    std::string t(std::uniform_int_distribution<std::size_t>(0, max)(rng), ' ');
    for (auto& c : t) c = alphabet[rng() % alphabet.size()];
    return t;
  };
  for (int i = 0; i < 20000; ++i) {
    const std::string hay = random_text(40);
    const std::string needle = random_text(5);
    ASSERT_EQ(ContainsBytes(hay, needle), hay.find(needle) != std::string::npos)
        << "'" << hay << "' / '" << needle << "'";

    std::string lowered = hay;
    LowerAscii(lowered.data(), lowered.size());
    std::string expected = hay;
    for (char& c : expected) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
    ASSERT_EQ(lowered, expected);
  }
}

TEST(AsciiBytes, CopyIfAsciiFindsAHighByteAnywhere) {
  std::string copy;
  for (std::size_t at = 0; at < 20; ++at) {
    std::string text(20, 'x');
    EXPECT_TRUE(CopyIfAscii(text, copy));
    EXPECT_EQ(copy, text);
    text[at] = '\x80';
    EXPECT_FALSE(CopyIfAscii(text, copy)) << at;
  }
  EXPECT_TRUE(CopyIfAscii("", copy));
  EXPECT_EQ(copy, "");
}

}  // namespace
}  // namespace tolvane
