#include "diskservice/pending_copies.h"

#include <utility>
#include <vector>

namespace tw {

namespace {

// Each copy held keeps its file open: well below the open files a process may have.
constexpr std::size_t kMostHeld = 32;

}  // namespace

void PendingCopies::Add(dos::File file, std::string temporary_name, std::string entry,
                        std::string source) {
  file.StartFlush();
  copies_.push_back(
      {std::move(file), std::move(temporary_name), std::move(entry), std::move(source)});
}

bool PendingCopies::Full() const { return copies_.size() >= kMostHeld; }

std::optional<std::string> PendingCopies::FlushAll(const dos::SearchFolder& folder) {
  // All flushes first, then the renames: a rename between two flushes would make each flush
  // commit the file system's journal again, and the disk would wait once a file.
  std::vector<bool> on_medium;
  on_medium.reserve(copies_.size());
  for (Copy& copy : copies_) {
    const bool flushed = copy.file.Flush();
    on_medium.push_back(copy.file.Close() && flushed);
  }
  std::optional<std::string> first_failed;
  for (std::size_t i = 0; i < copies_.size(); ++i) {
    Copy& copy = copies_[i];
    if (on_medium[i] && dos::ReplaceFileWith(folder, copy.entry, copy.temporary_name) == dos::kOk)
      continue;
    dos::DeleteTemporary(folder, copy.temporary_name);
    if (!first_failed) first_failed = std::move(copy.source);
  }
  copies_.clear();
  return first_failed;
}

}  // namespace tw
