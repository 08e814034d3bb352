// The one buffer that a disk update copies through: 64000 bytes, else 10000, else 2000 when
// memory is short. Freed when the update ends.
#pragma once

#include <cstddef>
#include <memory>

namespace tw {

class CopyBuffer {
 public:
  // False when not even the smallest size could be had.
  bool Allocate();
  void Free();
  char* data() { return data_.get(); }
  std::size_t size() const { return size_; }

 private:
  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0;
};

// Tests: sizes above largest fail as an exhausted heap would (0 makes every size fail); a
// negative value lifts the limit.
void LimitCopyBufferForTests(long largest);

}  // namespace tw
