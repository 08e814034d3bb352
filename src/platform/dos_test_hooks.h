// Test-only controls of the DOS file namespace.
#pragma once

#include <cstdint>

namespace tw::dos {

// Makes File::Read fail (as a damaged disk does) once bytes more bytes have been read through any
// open file; the read that reaches the limit returns only the bytes before it. Reads keep failing
// until the hook is turned off with a negative count.
void FailReadsAfterForTests(std::int64_t bytes);

}  // namespace tw::dos
