// The program's own command-line argument, and a path typed into a field: a path in host form,
// or a DOS path.
#include <sys/stat.h>

#include "dos/dos_fs.h"
#include "dos/dos_internal.h"

namespace tw::dos {

namespace {

bool IsHostFile(const std::string& host_path) {
  struct stat st {};
  return stat(host_path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

}  // namespace

std::string NativeArgumentToDos(std::string_view argument) {
  if (IsNativePath(argument)) return ToDos(argument);
  // "\" or ":" are DOS: C:\CLASSES\HIST.SCO, A:HIST.SCO, CLASSES\HIST.SCO.
  if (argument.empty() || argument.find_first_of("\\:") != std::string_view::npos ||
      argument.find('\0') != std::string_view::npos)
    return std::string(argument);
  const std::string host = internal::AbsoluteHostPath(argument);
  // A bare name is the shell's only when such a file is there; otherwise the program looks for it
  // in its own current directory, as a DOS name.
  if (argument.find('/') == std::string_view::npos && !IsHostFile(host)) return std::string(argument);
  return ToDos(host);
}

std::string TypedPathToDos(std::string_view typed) {
  const std::size_t first = typed.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::string(typed);
  const std::string_view path = typed.substr(first, typed.find_last_not_of(' ') - first + 1);
  return IsNativePath(path) ? ToDos(path) : std::string(typed);
}

std::string HostArgumentToDos(std::string_view argument) {
  if (argument.empty() || argument.find('\0') != std::string_view::npos) return "";
  return ToDos(IsNativePath(argument) ? std::string(argument)
                                      : internal::AbsoluteHostPath(argument));
}

}  // namespace tw::dos
