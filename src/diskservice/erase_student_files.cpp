/*
 * Erases a fixed list of files, chosen by mode, from the student disk. The disk path is read
 * first, because each single erase builds its path from that shared state; the keeper then copies
 * each tutor file before it is deleted, and its closing step runs after the last one.
 */
#include "diskservice/erase_student_files.h"

#include <span>
#include <string>

#include "core/program_state.h"
#include "core/window_services.h"
#include "diskservice/kept_erased_files.h"
#include "dos/dos_fs.h"

namespace tw {

namespace {

constexpr std::string_view kBothModes[] = {"temp.url", "temp.htm"};
constexpr std::string_view kQuillfen[] = {"name.qf", "score.qf", "empty.qf"};
constexpr std::string_view kVorendale[] = {"vd.ini", "vd.vd", "score.vd", "empty.vd"};

}  // namespace

void EraseStudentFile(std::string_view name, ErasedFilesKeeper* keeper) {
  const Text& disk = State().student_disk;
  if (disk.empty()) return;
  std::string path = disk.str();
  if (path.back() != '\\') path += '\\';
  path += name;
  dos::File file;
  if (file.Open(path, dos::File::Mode::kRead) != dos::kOk) return;
  file.Close();
  if (keeper) {
    dos::DirSearch search;
    dos::FoundFile found;
    // Hidden and system files are asked for as well; otherwise a hidden score file would open
    // above but not be found here, and so would stay on the disk.
    if (search.First(path, dos::kHidden | dos::kSystem, found) != dos::kOk) return;
    if (found.attributes & dos::kReadOnly) return;  // it survives the erase: nothing to keep
    if (!keeper->Keep(path, found)) return;
  }
  dos::DeleteFile(path);
}

void EraseStudentFiles() {
  ReadStudentDisk();
  // The two web files are the program's own: only the tutor's files are worth keeping.
  for (const std::string_view name : kBothModes) EraseStudentFile(name);
  // Made only after ReadStudentDisk, so that its note names the disk being erased now.
  ErasedFilesKeeper keeper(State().student_disk.view());
  using Names = std::span<const std::string_view>;
  for (const std::string_view name :
       State().mode == Mode::kQuillfen ? Names(kQuillfen) : Names(kVorendale))
    EraseStudentFile(name, &keeper);
  keeper.Finish();
}

}  // namespace tw
