// Finds the mounted removable volumes without any desktop daemon: the mounts table names the
// device of each mount point, and the block device's "removable" flag in sysfs (a partition has
// none, its disk has) says whether it can be taken out.
#include <climits>
#include <cstdlib>
#include <fstream>

#include "dos/dos_internal.h"

namespace tw::dos::internal {

namespace {

// The mounts table writes space, tab, newline and backslash in a name as \040, \011, \012, \134.
std::string DecodeMountField(std::string_view field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    const auto is_octal = [&](std::size_t k) {
      return k < field.size() && field[k] >= '0' && field[k] <= '7';
    };
    if (field[i] == '\\' && is_octal(i + 1) && is_octal(i + 2) && is_octal(i + 3)) {
      const int code = (field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0');
      out += static_cast<char>(code);
      i += 3;
    } else {
      out += field[i];
    }
  }
  return out;
}

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  while (!line.empty()) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) break;
    line.remove_prefix(start);
    const std::size_t end = line.find_first_of(" \t");
    fields.push_back(line.substr(0, end));
    line.remove_prefix(end == std::string_view::npos ? line.size() : end);
  }
  return fields;
}

std::string BaseName(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string RealPath(const std::string& path) {
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

// 1 or 0 from a sysfs flag file, -1 when it cannot be read.
int ReadFlag(const std::string& path) {
  std::ifstream in(path);
  char c = 0;
  if (!(in >> c)) return -1;
  return c == '1' ? 1 : 0;
}

// "sdb1" -> "sdb", "mmcblk0p1" -> "mmcblk0", "nvme0n1p2" -> "nvme0n1".
std::string DiskOfPartition(std::string name) {
  const std::size_t size = name.size();
  while (!name.empty() && name.back() >= '0' && name.back() <= '9') name.pop_back();
  if (name.size() == size) return {};
  if (name.size() >= 2 && name.back() == 'p' && name[name.size() - 2] >= '0' &&
      name[name.size() - 2] <= '9')
    name.pop_back();
  return name;
}

bool IsRemovableDevice(const std::string& sys_block_dir, const std::string& device_name) {
  const std::string entry = JoinHost(sys_block_dir, device_name);
  if (const int flag = ReadFlag(JoinHost(entry, "removable")); flag >= 0) return flag == 1;
  // In sysfs a partition's folder sits inside its disk's folder.
  if (const std::string real = RealPath(entry); !real.empty()) {
    const std::string parent = real.substr(0, real.rfind('/'));
    if (const int flag = ReadFlag(JoinHost(parent, "removable")); flag >= 0) return flag == 1;
  }
  const std::string disk = DiskOfPartition(device_name);
  return !disk.empty() &&
         ReadFlag(JoinHost(JoinHost(sys_block_dir, disk), "removable")) == 1;
}

}  // namespace

std::vector<std::string> RemovableMountPoints(const std::string& mounts_file,
                                              const std::string& sys_block_dir) {
  std::vector<std::string> out;
  std::ifstream in(mounts_file);
  std::string line;
  while (std::getline(in, line)) {
    const std::vector<std::string_view> fields = Fields(line);
    if (fields.size() < 2) continue;
    const std::string device = DecodeMountField(fields[0]);
    const std::string mount_point = DecodeMountField(fields[1]);
    if (!device.starts_with("/dev/") || !mount_point.starts_with("/")) continue;
    if (mount_point.find('\0') != std::string::npos) continue;
    std::string name = BaseName(device);
    if (name.empty() || name == "." || name == "..") continue;
    // /dev/disk/by-label/STICK and /dev/mapper/x are links to the kernel's own device name.
    if (!IsHostDirectory(JoinHost(sys_block_dir, name))) {
      const std::string real = RealPath(device);
      if (!real.empty()) name = BaseName(real);
    }
    if (!IsRemovableDevice(sys_block_dir, name)) continue;
    std::string folder = AbsoluteHostPath(mount_point);
    bool seen = false;
    for (const std::string& f : out) seen = seen || f == folder;
    if (!seen) out.push_back(std::move(folder));
  }
  return out;
}

}  // namespace tw::dos::internal
