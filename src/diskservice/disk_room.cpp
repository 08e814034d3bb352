/*
 * Works out the drive to ask for free space, and compares sizes in signed 64-bit numbers so that
 * unknown space can be negative.
 */
#include "diskservice/disk_room.h"

#include <algorithm>
#include <limits>

#include "dos/dos_fs.h"
#include "text/ascii_case.h"

namespace tw {

int DestinationDrive(std::string_view destination_dir) {
  if (destination_dir.size() >= 2 && destination_dir[1] == ':')
    return AsciiUpper(destination_dir[0]) - 'A';
  return dos::CurrentDrive();
}

bool FileFits(std::optional<std::uint64_t> free_space, std::optional<std::uint32_t> present_size,
              std::uint32_t size) {
  constexpr std::uint64_t kMost = std::numeric_limits<std::int64_t>::max() / 2;
  const std::int64_t room =
      free_space ? static_cast<std::int64_t>(std::min(*free_space, kMost)) : -1;
  // With unknown space and no older copy, even an empty file fails (-1 < 0); over an older copy of
  // 500 bytes, up to 499 fit.
  return room + present_size.value_or(0) >= static_cast<std::int64_t>(size);
}

}  // namespace tw
