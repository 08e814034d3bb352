// Names in ini files: how they are trimmed and compared, which ones can be stored, and a compact
// index from names to the items that carry them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tw::ini {

// Blanks and tabs around a name are not part of it.
std::string_view TrimName(std::string_view name);
// Equal without regard to the case of the 26 ASCII letters.
bool NamesEqual(std::string_view a, std::string_view b);
// A hash that agrees with NamesEqual.
std::uint32_t NameHash(std::string_view name);

// The part of a name a C caller would pass: everything before the first NUL.
std::string_view UpToNul(std::string_view text);

// Names that can be written without changing how the file reads: not empty after trimming, no
// "=" and no line break, not beginning with "[" or ";"; a section name also holds no "]".
bool StorableKeyName(std::string_view name);
bool StorableSectionName(std::string_view name);

// First-wins index from names to item numbers. The names themselves stay with the items and are
// fetched through name_of(item), so a file of many short lines costs about 16 bytes per name here.
class NameIndex {
 public:
  template <class NameOf>
  std::optional<std::uint32_t> Find(std::string_view name, NameOf&& name_of) const {
    if (slots_.empty()) return std::nullopt;
    const std::uint32_t hash = NameHash(name);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const std::uint64_t slot = slots_[i];
      if (slot == 0) return std::nullopt;
      const auto item = static_cast<std::uint32_t>(slot) - 1;
      if (static_cast<std::uint32_t>(slot >> 32) == hash && NamesEqual(name_of(item), name)) {
        return item;
      }
    }
  }

  // Adds item under name unless an earlier item already has that name.
  template <class NameOf>
  void Add(std::string_view name, std::uint32_t item, NameOf&& name_of) {
    if (Find(name, name_of)) return;
    if ((used_ + 1) * 2 > slots_.size()) Grow();
    Place((static_cast<std::uint64_t>(NameHash(name)) << 32) | (item + 1ull));
    ++used_;
  }

 private:
  void Grow();
  void Place(std::uint64_t slot);

  std::vector<std::uint64_t> slots_;  // hash << 32 | (item + 1); 0 is a free slot
  std::size_t used_ = 0;
};

}  // namespace tw::ini
