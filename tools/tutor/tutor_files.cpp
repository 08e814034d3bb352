/*
 * Finds characters that would break a line, writes CR LF files in binary mode so that no line end
 * is translated, and supplies the fixed lines of two file kinds.
 */
#include "tutor_files.h"

#include <fstream>

namespace tw::tutor {

bool FitsInLine(std::string_view text) {
  return text.find_first_of("\r\n\x1a") == std::string_view::npos;
}

bool AppendLine(const std::string& path, std::string_view line) {
  std::ofstream out(path, std::ios::binary | std::ios::app);
  out << line << "\r\n";
  // Closing flushes the buffer, so a late write error still reaches fail().
  out.close();
  return !out.fail();
}

bool WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const std::string& line : lines) out << line << "\r\n";
  out.close();
  return !out.fail();
}

std::string EditionLine(bool windows) {
  if (!windows) return "Build D 4.2 for DOS";
  // The W is at index 6, the seventh character.
  std::string line = "Build W 4.2 for Windows ";
  while (line.size() < 210) line += '.';
  return line;
}

std::vector<std::string> OldDataFileHeader() {
  return {"Quillfen class file", "Version 2", "", "Teacher:", "Class:", "Term:", "", "Students:",
          "----"};
}

}  // namespace tw::tutor
