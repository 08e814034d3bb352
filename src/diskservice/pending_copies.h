// The copies of a disk update that are still on their way to the medium, each in a temporary file
// beside its destination. A flush after every file makes the disk finish each file before the next
// one starts; flushed together, a few dozen at a time, the writes overlap and each flush finds
// little left to wait for. A copy takes its destination's place once it is on the medium.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dos/dos_fs.h"

namespace tw {

class PendingCopies {
 public:
  // Takes a copy that is written whole but may not be on the medium yet (still open), in the
  // temporary file temporary_name of the destination's folder; entry is the destination's name
  // there (dos::PlaceOfFile).
  void Add(dos::File file, std::string temporary_name, std::string entry, std::string source);
  // True when the copies held should be flushed before another is made.
  bool Full() const;
  // Flushes and closes every copy held, in the order they were made, and puts each in its
  // destination's place; folder is the destinations' folder. A copy that the medium did not take,
  // or that could not take its place, is removed and its destination left as it was, so that the
  // next update makes it again; the source of the first such comes back.
  std::optional<std::string> FlushAll(const dos::SearchFolder& folder);

 private:
  struct Copy {
    dos::File file;
    std::string temporary_name;
    std::string entry;
    std::string source;
  };
  std::vector<Copy> copies_;
};

}  // namespace tw
