// The room test of a disk update: whether a file fits on the destination's drive.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tw {

// The drive of a destination folder: its letter when the second character is ":", else the
// current drive (0 is A:).
int DestinationDrive(std::string_view destination_dir);

// A file of size bytes fits when the free space, plus the size of the older copy it replaces,
// is at least its size; a free space that cannot be found out counts as -1 bytes.
bool FileFits(std::optional<std::uint64_t> free_space, std::optional<std::uint32_t> present_size,
              std::uint32_t size);

}  // namespace tw
