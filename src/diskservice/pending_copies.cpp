#include "diskservice/pending_copies.h"

#include <utility>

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
  std::optional<std::string> first_failed;
  for (Copy& copy : copies_) {
    bool on_medium = copy.file.Flush();
    on_medium = copy.file.Close() && on_medium;
    if (on_medium && dos::ReplaceFileWith(folder, copy.entry, copy.temporary_name) == dos::kOk)
      continue;
    dos::DeleteTemporary(folder, copy.temporary_name);
    if (!first_failed) first_failed = std::move(copy.source);
  }
  copies_.clear();
  return first_failed;
}

}  // namespace tw
