// The file writing of tallwick-tutor: lines end with CR LF, as the tutors write them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tw::tutor {

// False when text holds a CR, an LF or a Ctrl-Z, which would end its line or the file early.
bool FitsInLine(std::string_view text);
// Appends line and CR LF to the file at host path (created when missing).
bool AppendLine(const std::string& path, std::string_view line);
// Writes the lines, each with CR LF, as the whole file.
bool WriteLines(const std::string& path, const std::vector<std::string>& lines);
// The fourth line of name.qf: the Windows edition writes at least 200 characters with "W" as the
// seventh; the DOS edition a short line.
std::string EditionLine(bool windows);
// The nine header lines of an old Quillfen data file (the program skips them unread).
std::vector<std::string> OldDataFileHeader();

}  // namespace tw::tutor
