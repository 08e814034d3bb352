#include "database/key_list_room.h"

#include "core/profile.h"
#include "ini/ini_names.h"
#include "text/text_ops.h"

namespace tw {

// The buffer ends its list with two NULs; every key takes its length and one NUL.
KeyListRoom::KeyListRoom() : left_(kKeyListBufferSize - 2) {}

KeyListRoom::KeyListRoom(std::string_view dos_path, std::string_view section) : KeyListRoom() {
  for (const Text& key : ProfileListKeys(dos_path, section)) Add(key);
}

std::string KeyListRoom::Folded(std::string_view key) {
  return UpperCopy(ini::TrimName(key)).str();
}

bool KeyListRoom::Fits(std::string_view key) const {
  const std::string folded = Folded(key);
  return keys_.contains(folded) || folded.size() + 1 <= left_;
}

void KeyListRoom::Add(std::string_view key) {
  std::string folded = Folded(key);
  const std::size_t needed = folded.size() + 1;
  if (keys_.contains(folded)) return;
  left_ = needed <= left_ ? left_ - needed : 0;
  keys_.insert(std::move(folded));
}

}  // namespace tw
