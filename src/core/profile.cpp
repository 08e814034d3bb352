#include "core/profile.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "dos/dos_fs.h"
#include "ini/ini_file.h"
#include "ini/ini_names.h"

namespace tw {
namespace {

std::unique_ptr<char[]> g_key_list_buffer;

constexpr const char* kNotAFileCause = "Something that is not a plain file has its name.";

// The open batches, by the DOS path they were opened with: the many reads of one operation on
// its file skip the path lookup, and a file the batch has not created yet is found by any
// spelling of its path.
struct OpenBatch {
  std::string dos_path;
  std::string host_path;
};
std::vector<const OpenBatch*> g_open_batches;

const std::string& HostPath(std::string_view dos_path, std::string& scratch) {
  for (const OpenBatch* open : g_open_batches) {
    if (ini::NamesEqual(open->dos_path, dos_path)) return open->host_path;
  }
  scratch = dos::ToHostFile(dos_path);
  return scratch;
}

bool Succeeded(ini::WriteStatus status) {
  return status == ini::WriteStatus::kWritten || status == ini::WriteStatus::kUnchanged;
}

// Lays names out as the key-list buffer receives them: each ended by a NUL, one more NUL after
// the last, and a list too long for the buffer cut so that it still ends in two NULs.
std::size_t FillKeyList(const std::vector<std::string>& names, char* buffer, std::size_t size) {
  const std::size_t room = size - 2;
  std::size_t used = 0;
  for (const std::string& name : names) {
    const std::size_t n = std::min(name.size(), room - used);
    std::copy_n(name.data(), n, buffer + used);
    used += n;
    if (used == room) break;
    buffer[used++] = '\0';
    if (used == room) break;
  }
  buffer[used] = '\0';
  buffer[used + 1] = '\0';
  return used;
}

}  // namespace

Text ProfileRead(std::string_view dos_path, std::string_view section, std::string_view key,
                 std::string_view default_value, std::size_t size) {
  std::string scratch;
  const std::string& host = HostPath(dos_path, scratch);
  std::optional<std::string> value =
      host.empty() ? std::nullopt : ini::ReadValue(host, section, key);
  const std::size_t room = size == 0 ? 0 : size - 1;
  if (value) {
    // Taken over rather than copied: the rows of a report read a long value per student.
    if (value->size() > room) value->resize(room);
    return Text(std::move(*value));
  }
  return Text(default_value.substr(0, default_value.find('\0')).substr(0, room));
}

std::vector<Text> ProfileListKeys(std::string_view dos_path, std::string_view section) {
  std::vector<Text> keys;
  std::string scratch;
  const std::string& host = HostPath(dos_path, scratch);
  if (host.empty()) return keys;
  const std::vector<std::string> names = ini::ListKeys(host, section);
  if (names.empty()) return keys;

  std::unique_ptr<char[]> temporary;
  char* buffer = g_key_list_buffer.get();
  if (buffer == nullptr) {
    temporary.reset(new (std::nothrow) char[kKeyListBufferSize]);
    buffer = temporary.get();
    if (buffer == nullptr) return keys;
  }
  const std::size_t used = FillKeyList(names, buffer, kKeyListBufferSize);
  // Walked as the callers walk it: names up to the first empty one.
  for (std::size_t pos = 0; pos < used && buffer[pos] != '\0';) {
    const std::string_view name(buffer + pos);
    keys.emplace_back(name);
    pos += name.size() + 1;
  }
  return keys;
}

std::vector<Text> ProfileEveryKey(std::string_view dos_path, std::string_view section) {
  std::vector<Text> keys;
  std::string scratch;
  const std::string& host = HostPath(dos_path, scratch);
  if (host.empty()) return keys;
  for (std::string& name : ini::ListKeys(host, section)) keys.emplace_back(std::move(name));
  return keys;
}

bool ProfileWrite(std::string_view dos_path, std::string_view section, std::string_view key,
                  std::string_view value) {
  std::string scratch;
  const std::string& host = HostPath(dos_path, scratch);
  return !host.empty() && Succeeded(ini::WriteValue(host, section, key, value));
}

bool ProfileDeleteKey(std::string_view dos_path, std::string_view section, std::string_view key) {
  std::string scratch;
  const std::string& host = HostPath(dos_path, scratch);
  return !host.empty() && Succeeded(ini::DeleteKey(host, section, key));
}

bool ProfileUnreadable(std::string_view dos_path) {
  std::string scratch;
  const std::string& host = HostPath(dos_path, scratch);
  return !host.empty() && ini::Unreadable(host);
}

ini::FileState ProfileView(std::string_view dos_path, std::string_view& bytes) {
  bytes = {};
  std::string scratch;
  const std::string& host = HostPath(dos_path, scratch);
  return host.empty() ? ini::FileState::kUnreadable : ini::ViewFile(host, bytes);
}

bool ProfileReplaceWhole(std::string_view dos_path, std::string_view bytes,
                         unsigned new_file_permissions) {
  std::string scratch;
  const std::string& host = HostPath(dos_path, scratch);
  return !host.empty() && Succeeded(ini::ReplaceWholeFile(host, bytes, new_file_permissions));
}

std::string ReadFailureCause(std::string_view dos_path) {
  std::string scratch;
  const std::string& host = HostPath(dos_path, scratch);
  struct stat st{};
  if (host.empty() || stat(host.c_str(), &st) != 0) return "It cannot be found.";
  if (!S_ISREG(st.st_mode)) return kNotAFileCause;
  if (st.st_size > ini::kMaxIniFileBytes)
    return "It is larger than 16 MiB, the largest file I can read.";
  return "You may not read it.";
}

std::string WriteFailureCause() {
  const ini::WriteFailure& failure = ini::LastWriteFailure();
  switch (failure.fault) {
    case ini::WriteFault::kNone:
      break;
    case ini::WriteFault::kTooLarge:
      return "The file would grow past 16 MiB, the largest I can write.";
    case ini::WriteFault::kReadOnlyFile:
      return "The file is read-only.";
    case ini::WriteFault::kNotAFile:
      return kNotAFileCause;
    case ini::WriteFault::kSystem:
      switch (failure.error) {
        case ENOSPC:
        case EDQUOT:
          return "The disk is full.";
        case EROFS:
          return "The disk is write-protected.";
        case EACCES:
        case EPERM:
          return "You may not write in its folder.";
        case ENOENT:
        case ENOTDIR:
          return "Its folder does not exist.";
        case 0:
          break;
        default:
          return std::string("The system said: ") + std::strerror(failure.error) + ".";
      }
      break;
  }
  return "Is the disk full or write-protected?";
}

struct ProfileBatch::Impl {
  OpenBatch open;
  std::optional<ini::Batch> batch;  // none when the path names no place
};

ProfileBatch::ProfileBatch(std::string_view dos_path) : impl_(new Impl) {
  impl_->open.dos_path = std::string(dos_path);
  // A batch inside another on the same file (a student's check inside a report) takes the outer
  // one's place instead of looking the DOS path up again.
  std::string scratch;
  impl_->open.host_path = HostPath(dos_path, scratch);
  if (impl_->open.host_path.empty()) return;
  impl_->batch.emplace(impl_->open.host_path);
  g_open_batches.push_back(&impl_->open);
}

ProfileBatch::~ProfileBatch() {
  Finish();
  delete impl_;
}

bool ProfileBatch::Finish() {
  if (!impl_->batch) return true;
  std::erase(g_open_batches, &impl_->open);
  const bool written = impl_->batch->Finish();
  impl_->batch.reset();
  return written;
}

bool AllocateKeyListBuffer() {
  if (!g_key_list_buffer) g_key_list_buffer.reset(new (std::nothrow) char[kKeyListBufferSize]);
  return g_key_list_buffer != nullptr;
}

void FreeKeyListBuffer() { g_key_list_buffer.reset(); }

}  // namespace tw
