// The File menu's filling of a course system's gradebook: an open-file dialog for the gradebook
// the teacher downloaded, a save-file dialog for the filled copy, then a summary box.
#pragma once

#include <string>
#include <string_view>

namespace tw {

// The name the save dialog offers for the filled copy of the gradebook at path: "grades.csv"
// gives "grades filled.csv".
std::string FilledGradebookName(std::string_view gradebook_path);

void FillGradebookCommand();

}  // namespace tw
