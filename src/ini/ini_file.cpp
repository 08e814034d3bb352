// The cache of parsed files, batches, and the engine's public operations.
#include "ini/ini_file.h"

#include <cstdint>
#include <unordered_map>

#include "ini/ini_disk.h"
#include "ini/ini_document.h"
#include "ini/ini_names.h"
#include "ini/ini_test_hooks.h"

namespace tw::ini {
namespace {

enum class EntryState { kStale, kMissing, kUnreadable, kLoaded };

struct Entry {
  EntryState state = EntryState::kStale;
  Document doc;  // what the file holds, with the open batch's changes
  FileIdentity identity;
  int batch_depth = 0;
  bool dirty = false;         // the batch changed doc
  bool batch_failed = false;  // a write inside the batch was refused or failed: none of it is kept
  std::uint64_t last_use = 0;
};

// Enough for the files one operation touches; an old entry costs a parse when it comes back.
constexpr std::size_t kMaxCachedFiles = 16;
constexpr std::size_t kCachedBytesBudget = std::size_t{256} << 20;
static_assert(Document::kMaxBytes >= 2 * kMaxIniFileBytes);

std::unordered_map<std::string, Entry>& Cache() {
  static std::unordered_map<std::string, Entry> cache;
  return cache;
}

// The entry used last: an operation's reads go to one file, and this skips hashing its path.
std::pair<const std::string, Entry>* g_last_used = nullptr;
std::uint64_t g_use_clock = 0;
unsigned long g_file_writes = 0;

std::unordered_map<std::string, unsigned long>& FileReads() {
  static std::unordered_map<std::string, unsigned long> reads;
  return reads;
}

// Forgets the least recently used files that no batch holds, keeping keep.
void Evict(const std::string& keep) {
  auto& cache = Cache();
  for (;;) {
    std::size_t bytes = 0;
    auto oldest = cache.end();
    for (auto it = cache.begin(); it != cache.end(); ++it) {
      bytes += it->second.doc.HeldBytes();
      if (it->second.batch_depth == 0 && it->first != keep &&
          (oldest == cache.end() || it->second.last_use < oldest->second.last_use)) {
        oldest = it;
      }
    }
    if (oldest == cache.end() || (cache.size() <= kMaxCachedFiles && bytes <= kCachedBytesBudget)) {
      return;
    }
    g_last_used = nullptr;
    cache.erase(oldest);
  }
}

void Forget(Entry& entry, EntryState state) {
  entry.doc = Document();
  entry.state = state;
  entry.dirty = false;
}

// A write that did not happen: inside a batch it fails the whole batch, so that its end cannot
// report as saved a file that lacks one of its changes.
WriteStatus NotWritten(const std::string& path, WriteStatus status) {
  const auto it = Cache().find(path);
  if (it != Cache().end() && it->second.batch_depth > 0) it->second.batch_failed = true;
  return status;
}

// Brings entry up to the file on disk, reading it again only when its identity changed.
void Refresh(const std::string& path, Entry& entry) {
  FileIdentity now;
  const FileState state = StatFile(path, now);
  if (state == FileState::kMissing) {
    if (entry.state != EntryState::kMissing) Forget(entry, EntryState::kMissing);
    return;
  }
  if (state == FileState::kUnreadable) {
    Forget(entry, EntryState::kUnreadable);
    return;
  }
  if (entry.state == EntryState::kLoaded && entry.identity.settled && now == entry.identity) return;
  std::string bytes;
  switch (LoadFile(path, bytes, entry.identity)) {
    case FileState::kPresent:
      ++FileReads()[path];
      entry.doc = Document(std::move(bytes));
      entry.state = EntryState::kLoaded;
      break;
    case FileState::kMissing:
      Forget(entry, EntryState::kMissing);
      break;
    case FileState::kUnreadable:
      Forget(entry, EntryState::kUnreadable);
      break;
  }
}

// The entry of path, as the cache holds it.
Entry& Held(const std::string& path) {
  if (g_last_used == nullptr || g_last_used->first != path) {
    auto [it, added] = Cache().try_emplace(path);
    if (added) Evict(path);
    g_last_used = &*it;
  }
  Entry& entry = g_last_used->second;
  entry.last_use = ++g_use_clock;
  return entry;
}

// The entry of path, current with the disk unless a batch holds it.
Entry& Use(const std::string& path) {
  Entry& entry = Held(path);
  if (entry.batch_depth == 0) Refresh(path, entry);
  return entry;
}

bool Flush(const std::string& path, Entry& entry,
           unsigned new_file_permissions = kNewFilePermissions) {
  std::string bytes = entry.doc.Serialize();
  FileIdentity identity;
  if (!WriteFileAtomically(path, bytes, identity, new_file_permissions)) {
    Forget(entry, EntryState::kStale);  // the next look reads what the disk still holds
    return false;
  }
  ++g_file_writes;
  entry.doc = Document();  // first let go of the superseded lines kept for the edits
  entry.doc = Document(std::move(bytes));
  entry.identity = identity;
  entry.state = EntryState::kLoaded;
  entry.dirty = false;
  return true;
}

WriteStatus Commit(const std::string& path, Entry& entry) {
  if (entry.batch_depth > 0) {
    entry.dirty = true;
    return WriteStatus::kWritten;
  }
  return Flush(path, entry) ? WriteStatus::kWritten : WriteStatus::kFailed;
}

}  // namespace

std::optional<std::string> ReadValue(const std::string& host_path, std::string_view section,
                                     std::string_view key) {
  const auto value = Use(host_path).doc.Find(UpToNul(section), UpToNul(key));
  if (!value) return std::nullopt;
  return std::string(UpToNul(*value));
}

std::vector<std::string> ListKeys(const std::string& host_path, std::string_view section) {
  return Use(host_path).doc.Keys(UpToNul(section));
}

WriteStatus WriteValue(const std::string& host_path, std::string_view section, std::string_view key,
                       std::string_view value) {
  section = UpToNul(section);
  key = UpToNul(key);
  value = UpToNul(value);
  if (!StorableSectionName(section) || !StorableKeyName(key) ||
      value.find_first_of("\r\n") != std::string_view::npos) {
    return NotWritten(host_path, WriteStatus::kRefusedName);
  }
  Entry& entry = Use(host_path);
  if (entry.state == EntryState::kUnreadable || entry.state == EntryState::kStale) {
    return NotWritten(host_path, WriteStatus::kFailed);
  }
  switch (entry.doc.Set(section, key, value)) {
    case Document::SetResult::kUnchanged:
      return WriteStatus::kUnchanged;
    case Document::SetResult::kTooLarge:  // could never be written
      NoteWriteFailure(WriteFault::kTooLarge);
      return NotWritten(host_path, WriteStatus::kFailed);
    case Document::SetResult::kChanged:
      break;
  }
  return Commit(host_path, entry);
}

WriteStatus DeleteKey(const std::string& host_path, std::string_view section,
                      std::string_view key) {
  section = UpToNul(section);
  key = UpToNul(key);
  if (!StorableSectionName(section) || !StorableKeyName(key)) {
    return NotWritten(host_path, WriteStatus::kRefusedName);
  }
  Entry& entry = Use(host_path);
  if (entry.state == EntryState::kUnreadable || entry.state == EntryState::kStale) {
    return NotWritten(host_path, WriteStatus::kFailed);
  }
  if (!entry.doc.Erase(section, key)) return WriteStatus::kUnchanged;
  return Commit(host_path, entry);
}

Batch::Batch(std::string host_path) : path_(std::move(host_path)) { ++Use(path_).batch_depth; }

Batch::~Batch() { Finish(); }

bool Batch::Finish() {
  if (!open_) return true;
  open_ = false;
  const auto it = Cache().find(path_);
  if (it == Cache().end()) return false;
  Entry& entry = it->second;
  if (--entry.batch_depth > 0) return !entry.batch_failed;
  if (entry.batch_failed) {
    entry.batch_failed = false;
    Forget(entry, EntryState::kStale);  // the next look reads what the disk still holds
    return false;
  }
  if (!entry.dirty) return true;
  return Flush(path_, entry);
}

FileState ViewFile(const std::string& host_path, std::string_view& bytes) {
  static std::string edited;  // the bytes of an edited document, for the view
  bytes = {};
  Entry& entry = Use(host_path);
  if (entry.state == EntryState::kMissing && !entry.dirty) return FileState::kMissing;
  if (entry.state != EntryState::kLoaded && entry.state != EntryState::kMissing) {
    return FileState::kUnreadable;
  }
  if (const auto unedited = entry.doc.UneditedBytes()) {
    bytes = *unedited;
  } else {
    edited = entry.doc.Serialize();
    bytes = edited;
  }
  return FileState::kPresent;
}

WriteStatus ReplaceWholeFile(const std::string& host_path, std::string_view bytes,
                             unsigned new_file_permissions) {
  Entry& entry = Held(host_path);  // what the file holds now does not matter
  if (entry.batch_depth > 0) return NotWritten(host_path, WriteStatus::kFailed);
  if (bytes.size() > static_cast<std::size_t>(kMaxIniFileBytes)) {
    NoteWriteFailure(WriteFault::kTooLarge);
    return NotWritten(host_path, WriteStatus::kFailed);
  }
  entry.doc = Document(std::string(bytes));
  return Flush(host_path, entry, new_file_permissions) ? WriteStatus::kWritten
                                                        : WriteStatus::kFailed;
}

bool Unreadable(const std::string& host_path) {
  return Use(host_path).state == EntryState::kUnreadable;
}

unsigned long FileWriteCount() { return g_file_writes; }

unsigned long FileReadsForTests(const std::string& host_path) {
  const auto it = FileReads().find(host_path);
  return it == FileReads().end() ? 0 : it->second;
}

void DropCacheForTests() {
  g_last_used = nullptr;
  auto& cache = Cache();
  for (auto it = cache.begin(); it != cache.end();) {
    it = it->second.batch_depth == 0 ? cache.erase(it) : std::next(it);
  }
}

}  // namespace tw::ini
