// Disks going in and out of removable drives, and the file a person picks in the open-file
// dialog.
//
// A removable drive given as a folder holds a disk while that folder exists. "eject" moves the
// folder aside (back where an inserted disk came from, or beside it as ".NAME.ejected"), so the
// disk keeps its files and nothing is deleted; "insert" moves it back, or moves a named folder in.
#include <filesystem>

#include "dos/dos_fs.h"
#include "frontends/script/runner.h"

namespace tw::headless {

namespace fs = std::filesystem;

namespace {

// The drive letter of "A", "A:" or "a:"; 0 when the text is none.
char DriveLetter(std::string_view text) {
  if (text.size() == 2 && text[1] == ':') text.remove_suffix(1);
  if (text.size() != 1) return 0;
  char c = text[0];
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return (c >= 'A' && c <= 'Z') ? c : 0;
}

std::string Lookup(const std::vector<std::pair<char, std::string>>& table, char letter) {
  for (const auto& [l, path] : table)
    if (l == letter) return path;
  return "";
}

void Forget(std::vector<std::pair<char, std::string>>& table, char letter) {
  std::erase_if(table, [&](const auto& e) { return e.first == letter; });
}

}  // namespace

namespace {

// The host folder of a removable drive; "" when the drive is no removable drive with a folder.
std::string RemovableFolder(char letter) {
  if (dos::GetDriveType(letter - 'A') != dos::kDriveRemovable) return "";
  std::string host = dos::ToHost(std::string(1, letter) + ":\\");
  while (host.size() > 1 && host.back() == '/') host.pop_back();
  return host;
}

}  // namespace

void Runner::Insert(Words& args) {
  std::string drive;
  args.Next(drive);
  const std::string from = args.Rest();
  const char letter = DriveLetter(drive);
  if (!letter) Fail("insert needs a drive letter, like A:");
  const std::string folder = RemovableFolder(letter);
  if (folder.empty()) Fail(std::string("drive ") + letter + ": is no removable drive of a folder");
  std::error_code ec;
  if (fs::exists(folder, ec)) Fail(std::string("drive ") + letter + ": already holds a disk");
  if (!from.empty()) {
    const fs::path source = fs::absolute(from, ec);
    if (!fs::is_directory(source, ec)) Fail("there is no folder " + Quote(from) + " to insert");
    fs::rename(source, folder, ec);
    if (ec) Fail("cannot move " + Quote(from) + " into drive " + letter + ": " + ec.message());
    Forget(inserted_from_, letter);
    inserted_from_.emplace_back(letter, source.string());
    return;
  }
  const std::string aside = Lookup(ejected_, letter);
  if (!aside.empty() && fs::is_directory(aside, ec)) {
    fs::rename(aside, folder, ec);
    Forget(ejected_, letter);
  } else {
    fs::create_directories(folder, ec);  // a fresh, empty disk
  }
  if (ec) Fail(std::string("cannot insert a disk into drive ") + letter + ": " + ec.message());
}

void Runner::Eject(Words& args) {
  std::string drive;
  args.Next(drive);
  const char letter = DriveLetter(drive);
  if (!letter) Fail("eject needs a drive letter, like A:");
  const std::string folder = RemovableFolder(letter);
  if (folder.empty()) Fail(std::string("drive ") + letter + ": is no removable drive of a folder");
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) Fail(std::string("drive ") + letter + ": holds no disk");
  std::string target = Lookup(inserted_from_, letter);
  const bool back_home = !target.empty();
  if (!back_home) {
    const fs::path p(folder);
    target = (p.parent_path() / ("." + p.filename().string() + ".ejected")).string();
  }
  if (fs::exists(target, ec)) Fail("cannot eject: " + Quote(target) + " is in the way");
  fs::rename(folder, target, ec);
  if (ec) Fail(std::string("cannot eject the disk of drive ") + letter + ": " + ec.message());
  if (back_home) {
    Forget(inserted_from_, letter);
  } else {
    Forget(ejected_, letter);
    ejected_.emplace_back(letter, target);
  }
}

namespace {

// The extension of a pattern such as "*.csv" (".csv"), or "" when it has none of its own.
std::string PatternExtension(const std::string& pattern) {
  const std::size_t dot = pattern.rfind('.');
  if (dot == std::string::npos || pattern.find('*', dot) != std::string::npos) return "";
  return pattern.substr(dot);
}

}  // namespace

std::string Runner::InSaveFolder(const win::SaveFileRequest& request, const std::string& name) {
  std::string folder = request.initial_dir;
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  return folder + name;
}

void Runner::ChooseFile(Words& args) {
  const std::string written = args.Rest();
  if (written.empty()) Fail("file needs a path");
  const win::SaveFileRequest* save = modals_.back().save_request;
  std::string dos_form = DosFormOf(written);
  // A name without a folder is looked for where the dialog opened: the current directory of the
  // open-file dialog, the request's folder of the save-file dialog.
  if (save && dos_form.find_first_of(":\\") == std::string::npos)
    dos_form = InSaveFolder(*save, dos_form);
  const std::string full = dos::FullDosPath(dos_form);
  if (full.empty()) Fail(Quote(written) + " is no path on a drive");
  const std::size_t slash = full.rfind('\\');
  const std::string folder = full.substr(0, slash + 1);
  std::error_code ec;
  const std::string host = dos::ToHost(folder);
  // The dialog takes only a path whose folder exists.
  if (host.empty() || !fs::is_directory(host, ec)) Fail("the folder " + Quote(folder) + " does not exist");
  if (save) return ChooseSaveFile(full);
  Modal& dialog = modals_.back();
  dialog.answered = true;
  dialog.answer = win::IDOK;
  dialog.chosen_path = full;
}

void Runner::ChooseSaveFile(std::string full) {
  const win::SaveFileRequest& request = *modals_.back().save_request;
  // A name typed without an extension gets the filter's, as the dialog on the screen does.
  std::error_code ec;
  const auto refuse_folder = [&] {
    if (fs::is_directory(dos::ToHost(full), ec))
      Fail(Quote(full) + " is a folder: the save-file dialog needs a file name");
  };
  refuse_folder();
  const std::string name = full.substr(full.rfind('\\') + 1);
  if (name.find('.') == std::string::npos) full += PatternExtension(request.filter_pattern);
  refuse_folder();
  if (request.refusal) {
    // Told over the dialog, which stays open for another name.
    if (const std::string refused = request.refusal(full); !refused.empty()) {
      MessageBox(0, refused, request.title, win::MB_OK | win::MB_ICONEXCLAMATION);
      return;
    }
  }
  const std::string host = dos::ToHost(full);
  if (fs::exists(host, ec)) {
    // The dialog's own question: No leaves the dialog open for another name.
    const std::string shown = full.substr(full.rfind('\\') + 1);
    if (MessageBox(0, shown + " already exists.\nDo you want to replace it?", request.title,
                   win::MB_YESNO | win::MB_ICONEXCLAMATION) != win::IDYES)
      return;
  }
  Modal& dialog = modals_.back();
  dialog.answered = true;
  dialog.answer = win::IDOK;
  dialog.chosen_path = full;
}

}  // namespace tw::headless
