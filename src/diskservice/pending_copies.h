// The copies of a disk update that are still on their way to the medium. A flush after every
// file makes the disk finish each file before the next one starts; flushed together, a few dozen
// at a time, the writes overlap and each flush finds little left to wait for.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/dos_fs.h"

namespace tw {

class PendingCopies {
 public:
  // Takes a copy that is written whole but may not be on the medium yet (still open).
  void Add(dos::File file, std::string destination, std::string source);
  // True when the copies held should be flushed before another is made.
  bool Full() const;
  // Flushes and closes every copy held, in the order they were made. A copy that the medium did
  // not take is removed, so that the next update makes it again; the source of the first such
  // comes back.
  std::optional<std::string> FlushAll();

 private:
  struct Copy {
    dos::File file;
    std::string destination;
    std::string source;
  };
  std::vector<Copy> copies_;
};

}  // namespace tw
