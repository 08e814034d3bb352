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
// fetched through name_of(item), so a name costs 8 bytes here, and up to twice that in free slots.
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

  // Adds item under name unless an earlier item already has that name; true when it was added.
  template <class NameOf>
  bool Add(std::string_view name, std::uint32_t item, NameOf&& name_of) {
    if (Find(name, name_of)) return false;
    if ((used_ + 1) * 4 > slots_.size() * 3) Grow();
    Place((static_cast<std::uint64_t>(NameHash(name)) << 32) | (item + 1ull));
    ++used_;
    return true;
  }

  std::size_t size() const { return used_; }
  std::size_t HeldBytes() const { return slots_.capacity() * sizeof(std::uint64_t); }

 private:
  void Grow();
  void Place(std::uint64_t slot);

  std::vector<std::uint64_t> slots_;  // hash << 32 | (item + 1); 0 is a free slot
  std::size_t used_ = 0;
};

// First-wins index from names to where they lie in a text that holds them: a slot of 8 bytes is
// all that a name costs, so a file of many short sections stays small. Empty names and names
// longer than kMaxLength are not taken.
class NameSpanIndex {
 public:
  static constexpr std::size_t kMaxLength = (std::size_t{1} << 24) - 1;

  // text(offset, length) gives the bytes that lie there.
  template <class Text>
  std::optional<std::uint32_t> Find(std::string_view name, Text&& text) const {
    if (slots_.empty() || name.empty() || name.size() > kMaxLength) return std::nullopt;
    const std::uint32_t hash = NameHash(name);
    const std::uint64_t tag = Tag(name.size(), hash);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const std::uint64_t slot = slots_[i];
      if (slot == 0) return std::nullopt;
      if ((slot >> 32) == tag && NamesEqual(text(Offset(slot), name.size()), name)) {
        return Offset(slot);
      }
    }
  }

  // Adds the name at offset unless it is not taken or an earlier one has it; true when added.
  template <class Text>
  bool Add(std::string_view name, std::uint32_t offset, Text&& text) {
    if (name.empty() || name.size() > kMaxLength || Find(name, text)) return false;
    if ((used_ + 1) * 4 > slots_.size() * 3) {
      std::vector<std::uint64_t> old;
      old.swap(slots_);
      slots_.assign(old.empty() ? 16 : old.size() * 2, 0);
      for (const std::uint64_t slot : old) {
        if (slot != 0) Place(slot, NameHash(text(Offset(slot), Length(slot))));
      }
    }
    const std::uint32_t hash = NameHash(name);
    Place(Tag(name.size(), hash) << 32 | offset, hash);
    ++used_;
    return true;
  }

  std::size_t HeldBytes() const { return slots_.capacity() * sizeof(std::uint64_t); }

 private:
  // The upper half of a slot: the name's length, and 8 bits of its hash that tell most names of
  // that length apart without a look at the text. Names are never empty, so 0 is a free slot.
  static std::uint64_t Tag(std::size_t length, std::uint32_t hash) {
    return static_cast<std::uint64_t>(length) << 8 | hash >> 24;
  }
  static std::uint32_t Offset(std::uint64_t slot) { return static_cast<std::uint32_t>(slot); }
  static std::size_t Length(std::uint64_t slot) { return static_cast<std::size_t>(slot >> 40); }
  void Place(std::uint64_t slot, std::uint32_t hash);

  std::vector<std::uint64_t> slots_;
  std::size_t used_ = 0;
};

}  // namespace tw::ini
