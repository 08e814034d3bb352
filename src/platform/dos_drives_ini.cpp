// "drives.ini" in the home fixes drive letters to host folders:
//   [Drives]
//   A=~/floppy,removable
//   E=/srv/class disks,fixed
// A value is a folder, optionally followed by ",removable" or ",fixed" (removable when omitted).
// C: and Z: cannot be remapped. A relative folder is taken from the home.
#include <fstream>

#include "platform/dos_internal.h"

namespace tw::dos::internal {

namespace {

// The teacher writes this file by hand; anything longer than this is not a drive list.
constexpr std::size_t kMaxFileBytes = 1 << 20;

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::vector<std::string> Lines(const std::string& host_path) {
  std::ifstream in(host_path, std::ios::binary);
  std::string text(kMaxFileBytes, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The first key of each name in the first [Drives] section, as (key, value).
std::vector<std::pair<std::string, std::string>> DrivesSection(const std::string& host_path) {
  std::vector<std::pair<std::string, std::string>> keys;
  bool inside = false;
  bool seen = false;
  for (const std::string& raw : Lines(host_path)) {
    const std::string_view line = Trimmed(raw);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      if (inside) break;
      const std::size_t close = line.find(']');
      inside = !seen && close != std::string_view::npos &&
               EqualsIgnoringCase(Trimmed(line.substr(1, close - 1)), "Drives");
      seen = seen || inside;
      continue;
    }
    const std::size_t eq = raw.find('=');
    if (!inside || eq == std::string::npos) continue;
    const std::string key(Trimmed(std::string_view(raw).substr(0, eq)));
    bool duplicate = false;
    for (const auto& k : keys) duplicate = duplicate || EqualsIgnoringCase(k.first, key);
    if (!duplicate) keys.emplace_back(key, raw.substr(eq + 1));
  }
  return keys;
}

}  // namespace

std::vector<DriveSetting> ReadDriveSettings(const std::string& ini_host_path,
                                            const std::string& home) {
  std::vector<DriveSetting> settings;
  for (const auto& [key, value] : DrivesSection(ini_host_path)) {
    if (key.size() != 1) continue;
    const char letter = static_cast<char>(key[0] & ~0x20);
    if (letter < 'A' || letter > 'Y' || letter == 'C') continue;
    DriveSetting setting;
    setting.drive = letter - 'A';
    std::string_view folder = value;
    // Only a known type word after the last comma is a type: "/srv/a,b" is a folder.
    if (const std::size_t comma = folder.rfind(','); comma != std::string_view::npos) {
      const std::string_view type = Trimmed(folder.substr(comma + 1));
      if (EqualsIgnoringCase(type, "removable") || EqualsIgnoringCase(type, "fixed")) {
        setting.type = EqualsIgnoringCase(type, "fixed") ? kDriveFixed : kDriveRemovable;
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

}  // namespace tw::dos::internal
