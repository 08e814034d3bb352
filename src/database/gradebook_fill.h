// Filling a course system's gradebook file with the class's scores: each student of the data file
// is matched to the one line that names them, and every listed exercise gets a column.
#pragma once

#include <string>
#include <vector>

#include "database/class_table.h"
#include "database/gradebook_document.h"
#include "database/gradebook_layout.h"

namespace tw {

struct GradebookFillResult {
  GradebookLayout layout = GradebookLayout::kPlain;
  int filled = 0;                                  // students whose line got their scores
  std::vector<std::string> students_without_line;  // names as the data file has them, UTF-8
  std::vector<std::string> lines_without_student;  // names as the gradebook writes them
  std::vector<std::string> named_twice;  // students that more than one line names: none filled
  std::vector<std::string> faked;        // "Smith, Ann (Add)": left empty
};

// Matches by name alone (letter case and extra blanks aside): "Smith, Ann" is the line of "Smith,
// Ann" or "Ann Smith", or of first name Ann and last name Smith. A line that names two students,
// or a student that two lines name, is filled for none. An exercise fills the column of its name
// where the heading has one, else a new column at the end; a score fills only the line of its
// student (Vorendale percent, Quillfen level); work not done and faked scores leave the cell as
// it was. False, with error set, where the file has no column of names.
bool FillGradebook(const ClassTable& table, GradebookDocument& document,
                   GradebookFillResult& result, std::string& error);

}  // namespace tw
