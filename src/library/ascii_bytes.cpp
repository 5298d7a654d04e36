#include "ascii_bytes.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace tolvane {
namespace {

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

std::uint64_t Load(const char* p) {
  std::uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return word;
}

void Store(char* p, std::uint64_t word) { std::memcpy(p, &word, sizeof word); }

// A high bit in every byte that is zero; bytes above a zero byte may be
// flagged too, so callers check each flagged place.
std::uint64_t ZeroBytes(std::uint64_t x) { return (x - kOnes) & ~x & kHighBits; }

constexpr bool kLittleEndian = std::endian::native == std::endian::little;

}  // namespace

bool CopyIfAscii(std::string_view bytes, std::string& out) {
  out.resize(bytes.size());
  char* w = out.data();
  std::uint64_t any = 0;
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    const std::uint64_t word = Load(bytes.data() + i);
    any |= word;
    Store(w + i, word);
  }
  for (; i < bytes.size(); ++i) {
    any |= static_cast<unsigned char>(bytes[i]);
    w[i] = bytes[i];
  }
  return (any & kHighBits) == 0;
}

void LowerAscii(char* bytes, std::size_t size) {
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    // With every byte below 0x80 nothing carries from byte to byte: a high
    // bit after adding 0x3F marks bytes from "A" on, after 0x25 beyond "Z".
    const std::uint64_t w = Load(bytes + i);
    const std::uint64_t fromA = w + 0x3F * kOnes;
    const std::uint64_t pastZ = w + 0x25 * kOnes;
    Store(bytes + i, w | ((fromA & ~pastZ & kHighBits) >> 2));
  }
  for (; i < size; ++i) {
    if (static_cast<unsigned char>(bytes[i] - 'A') < 26u) bytes[i] += 32;
  }
}

bool ContainsBytes(std::string_view haystack, std::string_view needle) {
  const std::size_t m = needle.size();
  const std::size_t n = haystack.size();
  if (m == 0) return true;
  if (m > n) return false;
  const char* h = haystack.data();
  std::size_t i = 0;
  if constexpr (kLittleEndian) {
    // Places where both the needle's first and last byte match, eight at a
    // time; only those are compared in full.
    const std::uint64_t first = static_cast<unsigned char>(needle[0]) * kOnes;
    const std::uint64_t last = static_cast<unsigned char>(needle[m - 1]) * kOnes;
    // A needle of up to eight bytes is compared as one word where the
    // haystack has eight bytes from the place on.
    std::uint64_t word = 0, mask = 0;
    if (m <= 8) {
      std::memcpy(&word, needle.data(), m);
      mask = m == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * m)) - 1;
    }
    for (; i + m - 1 + 8 <= n; i += 8) {
      std::uint64_t hits =
          ZeroBytes((Load(h + i) ^ first) | (Load(h + i + m - 1) ^ last));
      while (hits != 0) {
        const std::size_t at = i + static_cast<std::size_t>(std::countr_zero(hits)) / 8;
        if (mask != 0 && at + 8 <= n ? ((Load(h + at) ^ word) & mask) == 0
                                     : std::memcmp(h + at, needle.data(), m) == 0) {
          return true;
        }
        hits &= hits - 1;
      }
    }
  }
  return haystack.substr(i).find(needle) != std::string_view::npos;
}

}  // namespace tolvane
