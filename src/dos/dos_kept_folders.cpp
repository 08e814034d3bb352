// Folders whose names are kept while a SearchFolder of them lives: a pass that looks up many
// names in one folder (a disk update asks after each file it may copy, then creates it) reads the
// folder once instead of once a name. The namespace's own creations and deletions there are
// entered as they happen; a name a look-up finds by its exact spelling is looked at on the disk
// first, so only the search for another spelling of it relies on the kept names.
#include <dirent.h>

#include <algorithm>
#include <memory>

#include "dos/dos_internal.h"
#include "text/ascii_case.h"

namespace tw::dos::internal {

namespace {

std::vector<KeptFolder*>& Kept() {
  static std::vector<KeptFolder*> kept;
  return kept;
}

std::string Folded(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) c = AsciiLower(c);
  return folded;
}

// The folder of a host path and the name in it: "/a/b" gives "/a" and "b", "/b" gives "/" and "b".
std::pair<std::string, std::string_view> SplitHost(const std::string& host_path) {
  const std::size_t slash = host_path.rfind('/');
  if (slash == std::string::npos) return {std::string(), std::string_view()};
  return {host_path.substr(0, slash == 0 ? 1 : slash),
          std::string_view(host_path).substr(slash + 1)};
}

}  // namespace

KeptFolder::KeptFolder(std::string host_dir) : host_dir_(std::move(host_dir)) {
  Kept().push_back(this);
}

KeptFolder::~KeptFolder() { std::erase(Kept(), this); }

bool KeptFolder::Read() {
  names_.clear();
  std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(host_dir_.c_str()), closedir);
  if (!dir) return false;
  while (const dirent* entry = readdir(dir.get())) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") Add(name);
  }
  read_ = true;
  return true;
}

std::optional<std::string> KeptFolder::Find(std::string_view name) {
  if (!read_ && !Read()) return std::nullopt;
  // Within one folded spelling the set orders the names bytewise: the first is the one wanted.
  const std::string folded = Folded(name);
  const auto it = names_.lower_bound({folded, std::string()});
  if (it == names_.end() || it->first != folded) return std::nullopt;
  return it->second;
}

void KeptFolder::Add(std::string_view name) { names_.emplace(Folded(name), std::string(name)); }

void KeptFolder::Remove(std::string_view name) {
  names_.erase({Folded(name), std::string(name)});
}

KeptFolder* KeptFolderOf(const std::string& host_dir) {
  // The newest first: it was read last.
  for (auto it = Kept().rbegin(); it != Kept().rend(); ++it)
    if ((*it)->host_dir() == host_dir) return *it;
  return nullptr;
}

void NoteCreated(const std::string& host_path) {
  if (Kept().empty()) return;
  const auto [folder, name] = SplitHost(host_path);
  for (KeptFolder* kept : Kept())
    if (kept->host_dir() == folder && kept->read()) kept->Add(name);
}

void NoteRemoved(const std::string& host_path) {
  if (Kept().empty()) return;
  const auto [folder, name] = SplitHost(host_path);
  for (KeptFolder* kept : Kept())
    if (kept->host_dir() == folder) kept->Remove(name);
}

}  // namespace tw::dos::internal
