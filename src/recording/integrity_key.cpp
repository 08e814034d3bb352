/*
 * Builds the key one character at a time, each a uniform draw with both ends included.
 */
#include "recording/integrity_key.h"

#include <random>

namespace tw {

Text MakeIntegrityKey() {
  std::random_device source;
  std::uniform_int_distribution<int> code('#', '~');
  Text key;
  while (key.size() < kIntegrityKeyLength) key += static_cast<char>(code(source));
  return key;
}

}  // namespace tw
