/*
 * Builds a default file name from the path of whatever is being viewed: the data file and the
 * student disk both go through PathStem, and each has its own fallback when no stem is left.
 */
#include "database/class_file_name.h"

#include "core/program_state.h"
#include "database/data_file.h"
#include "dos/dos_fs.h"

namespace tw {

namespace {

constexpr const char* kFallbackStem = "class";

}  // namespace

std::string PathStem(std::string_view dos_path) {
  // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole text is
  // kept.
  std::string_view name = dos_path.substr(dos_path.find_last_of(":\\") + 1);
  return std::string(name.substr(0, name.rfind('.')));
}

std::string ClassFileStem() {
  const ProgramState& s = State();
  if (s.view_source != ViewSource::kStudentDisk) {
    const std::string stem = PathStem(dos::FullDosPath(DataFilePath().view()));
    return stem.empty() ? kFallbackStem : stem;
  }
  const std::string_view disk = s.student_disk.view();
  std::string where = PathStem(disk);
  if (where.empty() && disk.size() >= 2 && disk[1] == ':') where = std::string(1, disk[0]);
  return where.empty() ? std::string("student disk") : "student disk " + where;
}

}  // namespace tw
