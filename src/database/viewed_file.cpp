/*
 * Decides what a path stands for from its characters, its length and the mode, without looking at
 * the disk.
 */
#include "database/viewed_file.h"

#include "database/data_file.h"
#include "text/text_ops.h"

namespace tw {

DiskPathKind KindOfDiskPath(std::string_view disk_path) {
  // The dot is tested first, so a short name such as "a.b" is a file of its own and not the data
  // file.
  if (CharPos('.', disk_path) != 0) return DiskPathKind::kFileNamed;
  // An empty path counts as the data file too, while "E:" goes on as a folder.
  if (CharPos(':', disk_path) == 0 && disk_path.size() <= 8) return DiskPathKind::kDataFile;
  return DiskPathKind::kDiskFolder;
}

Text StudentDiskFile(std::string_view disk_path, Mode mode) {
  switch (KindOfDiskPath(disk_path)) {
    case DiskPathKind::kFileNamed: return Text(disk_path);
    case DiskPathKind::kDataFile: return DataFilePath();
    case DiskPathKind::kDiskFolder: break;
  }
  return Text(disk_path) + (mode == Mode::kQuillfen ? "\\score.qf" : "\\vd.vd");
}

bool IsQuillfenScoreFile(std::string_view viewed_file, Mode mode) {
  if (mode != Mode::kQuillfen || viewed_file.size() <= 2) return false;
  const Text upper = UpperCopy(viewed_file);
  return upper.view().ends_with(".QF");
}

}  // namespace tw
