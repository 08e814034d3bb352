// "drives.ini" in the home fixes drive letters to host folders:
//   [Drives]
//   A=~/floppy,removable
//   E=/srv/class disks,fixed
//   B=~/small floppy,removable,free=1000
// A value is a folder, optionally followed by ",removable" or ",fixed" (removable when omitted),
// then optionally by ",free=BYTES", the free space that the drive reports.
// C: and Z: cannot be remapped. A relative folder is taken from the home.
#include <cstdint>

#include "dos/dos_internal.h"
#include "ini/ini_file.h"
#include "text/ascii_case.h"

namespace tw::dos {

namespace {

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

std::optional<std::uint64_t> TakeFreeSpaceSuffix(std::string_view& value) {
  const std::size_t comma = value.rfind(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const std::string_view rest = Trimmed(value.substr(comma + 1));
  if (rest.size() < 6 || !EqualsIgnoreAsciiCase(rest.substr(0, 5), "free=")) return std::nullopt;
  std::uint64_t bytes = 0;
  for (const char c : rest.substr(5)) {
    if (c < '0' || c > '9' || bytes > (UINT64_MAX - 9) / 10) return std::nullopt;
    bytes = bytes * 10 + static_cast<std::uint64_t>(c - '0');
  }
  value = value.substr(0, comma);
  return bytes;
}

namespace internal {

std::vector<DriveSetting> ReadDriveSettings(const std::string& ini_host_path,
                                            const std::string& home) {
  std::vector<DriveSetting> settings;
  bool seen[kDriveCount] = {};
  for (const std::string& key : ini::ListKeys(ini_host_path, "Drives")) {
    if (key.size() != 1) continue;
    const char letter = static_cast<char>(key[0] & ~0x20);
    if (letter < 'A' || letter > 'Y' || letter == 'C' || seen[letter - 'A']) continue;
    seen[letter - 'A'] = true;
    const std::optional<std::string> value = ini::ReadValue(ini_host_path, "Drives", key);
    if (!value) continue;
    DriveSetting setting;
    setting.drive = letter - 'A';
    std::string_view folder = *value;
    setting.free_space = TakeFreeSpaceSuffix(folder);
    // Only a known type word after the last comma is a type: "/srv/a,b" is a folder.
    if (const std::size_t comma = folder.rfind(','); comma != std::string_view::npos) {
      const std::string_view type = Trimmed(folder.substr(comma + 1));
      if (EqualsIgnoreAsciiCase(type, "removable") || EqualsIgnoreAsciiCase(type, "fixed")) {
        setting.type = EqualsIgnoreAsciiCase(type, "fixed") ? kDriveFixed : kDriveRemovable;
        folder = folder.substr(0, comma);
      }
    }
    folder = Trimmed(folder);
    if (folder.empty() || folder.find('\0') != std::string_view::npos) continue;
    const bool absolute = folder.front() == '/' || folder == "~" || folder.starts_with("~/");
    setting.folder = absolute ? AbsoluteHostPath(folder)
                         : AbsoluteHostPath(JoinHost(home, folder));
    settings.push_back(setting);
  }
  return settings;
}

}  // namespace internal

}  // namespace tw::dos
