/*
 * Deletes a fixed set of names under the student-disk path held in the shared program state. The
 * path is refreshed once from its box, then the web files go in either mode, and the mode picks
 * one further list.
 */
#include "diskservice/erase_student_files.h"

#include <string>

#include "platform/dos_fs.h"
#include "shell/program_state.h"
#include "shell/window_services.h"

namespace tw {

namespace {

constexpr std::string_view kBothModes[] = {"temp.url", "temp.htm"};
constexpr std::string_view kQuillfen[] = {"name.qf", "score.qf", "empty.qf"};
constexpr std::string_view kVorendale[] = {"vd.ini", "vd.vd", "score.vd", "empty.vd"};

}  // namespace

void EraseStudentFile(std::string_view name) {
  const Text& disk = State().student_disk;
  if (disk.empty()) return;
  std::string path = disk.str();
  if (path.back() != '\\') path += '\\';
  path += name;
  dos::File file;
  if (file.Open(path, dos::File::Mode::kRead) != dos::kOk) return;
  // Closed first, so that the deletion does not meet this function's own open handle.
  file.Close();
  dos::DeleteFile(path);
}

void EraseStudentFiles() {
  ReadStudentDisk();
  for (const std::string_view name : kBothModes) EraseStudentFile(name);
  if (State().mode == Mode::kQuillfen) {
    for (const std::string_view name : kQuillfen) EraseStudentFile(name);
  } else {
    for (const std::string_view name : kVorendale) EraseStudentFile(name);
  }
}

}  // namespace tw
