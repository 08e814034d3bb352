// The short text type: a counted string of at most Max single-byte characters.
//
// Every text field of the program has a maximum length, and that maximum is part of the field's
// type, so cutting cannot be forgotten: constructing, assigning and appending all keep only the
// first Max characters, silently. Joining two texts with + gives a Text of at most 255 characters.
// Comparison is byte-wise with exact case (bytes compare as unsigned values). A NUL byte has no
// special meaning inside a text. Positions handed to At() are 1-based, as everywhere in the program.
#pragma once

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace tw {

inline constexpr std::size_t kTextMax = 255;

template <std::size_t Max = kTextMax>
class ShortText {
  static_assert(Max >= 1 && Max <= kTextMax, "a short text holds 1 to 255 characters");

 public:
  static constexpr std::size_t kMax = Max;

  ShortText() = default;
  ShortText(std::string_view text) : s_(text.substr(0, Max)) {}  // NOLINT: implicit by design
  ShortText(const char* text) : ShortText(std::string_view(text)) {}  // NOLINT
  ShortText(const std::string& text) : ShortText(std::string_view(text)) {}  // NOLINT
  ShortText(std::string&& text) : s_(std::move(text)) {  // NOLINT: takes the bytes, no copy
    if (s_.size() > Max) s_.resize(Max);
  }
  template <std::size_t M>
  ShortText(const ShortText<M>& other) : ShortText(other.view()) {}  // NOLINT

  ShortText& operator+=(std::string_view more) {
    if (s_.size() < Max) s_.append(more.substr(0, Max - s_.size()));
    return *this;
  }
  ShortText& operator+=(char c) {
    if (s_.size() < Max) s_.push_back(c);
    return *this;
  }
  template <std::size_t M>
  ShortText& operator+=(const ShortText<M>& more) {
    return *this += more.view();
  }

  std::string_view view() const { return s_; }
  const std::string& str() const { return s_; }
  const char* c_str() const { return s_.c_str(); }
  operator std::string_view() const { return s_; }  // NOLINT: texts go wherever a view does
  std::size_t size() const { return s_.size(); }
  bool empty() const { return s_.empty(); }

  // The character at 1-based position pos, or NUL when pos lies outside the text.
  char At(std::size_t pos) const { return pos >= 1 && pos <= s_.size() ? s_[pos - 1] : '\0'; }
  // Sets the character at 1-based position pos; nothing happens outside the text.
  void SetAt(std::size_t pos, char c) {
    if (pos >= 1 && pos <= s_.size()) s_[pos - 1] = c;
  }
  // Appends c until the text has length characters (or is full).
  void PadTo(std::size_t length, char c) {
    const std::size_t target = length < Max ? length : Max;
    if (s_.size() < target) s_.append(target - s_.size(), c);
  }
  // Keeps the first length characters.
  void Truncate(std::size_t length) {
    if (length < s_.size()) s_.resize(length);
  }
  void Clear() { s_.clear(); }
  char Last() const { return s_.empty() ? '\0' : s_.back(); }
  void DropLast() {
    if (!s_.empty()) s_.pop_back();
  }
  void DropFirst() {
    if (!s_.empty()) s_.erase(0, 1);
  }

  friend bool operator==(const ShortText& a, const ShortText& b) { return a.s_ == b.s_; }
  friend bool operator==(const ShortText& a, std::string_view b) { return a.view() == b; }
  friend bool operator==(const ShortText& a, const char* b) { return a.view() == b; }
  friend bool operator==(const ShortText& a, const std::string& b) { return a.view() == b; }
  friend auto operator<=>(const ShortText& a, const ShortText& b) { return a.s_ <=> b.s_; }

 private:
  std::string s_;
};

using Text = ShortText<kTextMax>;

// Joining keeps the first 255 characters of the result.
template <std::size_t A>
Text operator+(const ShortText<A>& a, std::string_view b) {
  Text out(a);
  out += b;
  return out;
}
template <std::size_t A, std::size_t B>
Text operator+(const ShortText<A>& a, const ShortText<B>& b) {
  return a + b.view();
}
template <std::size_t B>
Text operator+(std::string_view a, const ShortText<B>& b) {
  Text out(a);
  out += b.view();
  return out;
}
template <std::size_t A>
Text operator+(const ShortText<A>& a, const char* b) {
  return a + std::string_view(b);
}
template <std::size_t B>
Text operator+(const char* a, const ShortText<B>& b) {
  return std::string_view(a) + b;
}
template <std::size_t A>
Text operator+(const ShortText<A>& a, char c) {
  Text out(a);
  out += c;
  return out;
}

}  // namespace tw
