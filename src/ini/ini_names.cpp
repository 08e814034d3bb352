/*
 * Trims, compares and hashes names, and places entries in two open-addressed hash tables. Both
 * tables use a power-of-two slot count, probe linearly from the hash and treat 0 as a free slot;
 * Find and Add are templates in the header because they fetch names through the caller's function.
 */
#include "ini/ini_names.h"

#include "text/ascii_case.h"

namespace tw::ini {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool StorableName(std::string_view name) {
  const std::string_view trimmed = TrimName(name);
  if (trimmed.empty() || trimmed.front() == '[' || trimmed.front() == ';') return false;
  return trimmed.find_first_of("=\r\n") == std::string_view::npos;
}

}  // namespace

std::string_view TrimName(std::string_view name) {
  std::size_t begin = 0;
  std::size_t end = name.size();
  while (begin < end && IsBlank(name[begin])) ++begin;
  while (end > begin && IsBlank(name[end - 1])) --end;
  return name.substr(begin, end - begin);
}

bool NamesEqual(std::string_view a, std::string_view b) {
  return a == b || EqualsIgnoreAsciiCase(a, b);  // the same spelling is the usual case, and fast
}

std::uint32_t NameHash(std::string_view name) { return HashIgnoreAsciiCase(name); }

// Without a NUL, find gives npos and substr keeps the whole text.
std::string_view UpToNul(std::string_view text) { return text.substr(0, text.find('\0')); }

bool StorableKeyName(std::string_view name) { return StorableName(name); }

bool StorableSectionName(std::string_view name) {
  return StorableName(name) && name.find(']') == std::string_view::npos;
}

void NameIndex::Grow() {
  std::vector<std::uint64_t> old;
  old.swap(slots_);
  // Sizes run 16, 32, 64, so size - 1 serves as a bit mask. Each slot carries its full hash, so
  // moving it needs no name.
  slots_.assign(old.empty() ? 16 : old.size() * 2, 0);
  for (const std::uint64_t slot : old) {
    if (slot != 0) Place(slot);
  }
}

// Add grows the table before it passes three quarters full, so this probe always meets a free
// slot.
void NameIndex::Place(std::uint64_t slot) {
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = static_cast<std::uint32_t>(slot >> 32) & mask;
  while (slots_[i] != 0) i = (i + 1) & mask;
  slots_[i] = slot;
}

// The slot holds only 8 bits of the hash, so the caller passes all of it.
void NameSpanIndex::Place(std::uint64_t slot, std::uint32_t hash) {
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = hash & mask;
  while (slots_[i] != 0) i = (i + 1) & mask;
  slots_[i] = slot;
}

}  // namespace tw::ini
