/*
 * Asks the heap for ever smaller blocks until one is granted, keeping the pointer and the size in
 * step.
 */
#include "diskservice/copy_buffer.h"

#include <new>

namespace tw {

namespace {

constexpr std::size_t kSizes[] = {64000, 10000, 2000};
long g_largest_for_tests = -1;

}  // namespace

void LimitCopyBufferForTests(long largest) { g_largest_for_tests = largest; }

bool CopyBuffer::Allocate() {
  // The old block goes first, so its memory can serve the new request and a failure leaves size 0.
  Free();
  for (const std::size_t size : kSizes) {
    if (g_largest_for_tests >= 0 && size > static_cast<std::size_t>(g_largest_for_tests)) continue;
    data_.reset(new (std::nothrow) char[size]);
    if (data_) {
      size_ = size;
      return true;
    }
  }
  return false;
}

void CopyBuffer::Free() {
  data_.reset();
  size_ = 0;
}

}  // namespace tw
