// Letter case of names on disks and in ini files: only the 26 ASCII letters change case, whatever
// the locale (std::tolower would follow it); every other byte stays as it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tw {

constexpr char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

// Three-way comparison (negative, 0, positive) of the lower-cased bytes taken as unsigned; a
// prefix comes first.
constexpr int CompareIgnoreAsciiCase(std::string_view a, std::string_view b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto ca = static_cast<unsigned char>(AsciiLower(a[i]));
    const auto cb = static_cast<unsigned char>(AsciiLower(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// FNV-1a over the lower-cased bytes: names that EqualsIgnoreAsciiCase takes as equal hash alike.
constexpr std::uint32_t HashIgnoreAsciiCase(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(AsciiLower(c))) * 16777619u;
  return hash;
}

}  // namespace tw
