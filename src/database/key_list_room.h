// The room a section's key list has left in the key-list buffer. Every key list is read through
// that buffer, so a key past its end could never be listed, viewed or recorded: a writer that
// adds keys from outside input asks here first, which also bounds what such input can add.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>

namespace tw {

class KeyListRoom {
 public:
  // The room of a list that starts empty.
  KeyListRoom();
  // Counts the keys that section of the file at dos_path lists now.
  KeyListRoom(std::string_view dos_path, std::string_view section);

  // True when key is in the list already (in any letter case) or still fits in it.
  bool Fits(std::string_view key) const;
  // Counts key in once it has been written; a key already in the list changes nothing.
  void Add(std::string_view key);

 private:
  static std::string Folded(std::string_view key);

  std::size_t left_;
  std::unordered_set<std::string> keys_;  // upper case, without the blanks around them
};

}  // namespace tw
