// Test-only controls of the DOS file namespace.
#pragma once

#include <cstdint>

namespace tw::dos {

// Makes File::Read fail (as a damaged disk does) once bytes more bytes have been read through any
// open file; the read that reaches the limit returns only the bytes before it. Reads keep failing
// until the hook is turned off with a negative count.
void FailReadsAfterForTests(std::int64_t bytes);

// Makes File::Write store nothing more (as a full or pulled disk does) once bytes more bytes have
// been written through any open file; off again with a negative count.
void FailWritesAfterForTests(std::int64_t bytes);

// Makes every File::Flush and FlushFolder fail (true) or work again (false).
void FailFlushesForTests(bool fail);
// Makes one flush fail, the one after the next `flushes` that work; off again with a negative
// count.
void FailOneFlushAfterForTests(int flushes);
// How many File::Flush and FlushFolder calls succeeded since the start.
int FlushCountForTests();

}  // namespace tw::dos
