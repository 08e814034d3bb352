// Which course system wrote a gradebook file, and where its students' names stand.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "database/gradebook_document.h"

namespace tw {

enum class GradebookLayout { kMoodle, kCanvas, kGoogleClassroom, kPlain };

struct GradebookColumns {
  GradebookLayout layout = GradebookLayout::kPlain;
  std::size_t header_line = 0;  // the first line that holds any text
  // One column of whole names, or a column of first names and one of last names.
  std::optional<std::size_t> name, first_name, last_name;
};

// The layout of the header line and its name columns; nullopt, with error set, where the file has
// no header or no column of names.
std::optional<GradebookColumns> FindGradebookColumns(const GradebookDocument& document,
                                                     std::string& error);

// The name of a student line as it stands (the name column, or the first and last names joined
// by a space); empty for the header, a blank line, a line whose name cells are empty, and lines
// of points or averages that some systems put among the students.
std::string GradebookLineName(const GradebookDocument& document, const GradebookColumns& columns,
                              std::size_t line);

// Whether line is the row where the layout keeps each column's points possible (Canvas).
bool IsPointsPossibleLine(const GradebookDocument& document, const GradebookColumns& columns,
                          std::size_t line);

// "Moodle", "Canvas", "Google Classroom", "plain".
const char* GradebookLayoutName(GradebookLayout layout);

// Text with its outer blanks removed, every run of blanks inside as one space, no space before a
// comma and one after it, and letters in lower case (ASCII and Latin-1): the form in which names
// and headings are compared.
std::string ComparableText(std::string_view utf8);

}  // namespace tw
