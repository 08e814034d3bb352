#include "database/gradebook_fill.h"

#include <map>
#include <set>

#include "database/csv_export_text.h"
#include "database/score_string.h"

namespace tw {

namespace {

// The compared forms under which a line may name the student: "smith, ann" and "ann smith".
std::vector<std::string> StudentForms(const std::string& utf8_name) {
  const std::string key = ComparableText(utf8_name);
  std::vector<std::string> forms{key};
  if (const auto comma = key.find(", "); comma != std::string::npos)
    forms.push_back(ComparableText(key.substr(comma + 2) + ' ' + key.substr(0, comma)));
  return forms;
}

// The forms of the name a line gives: the whole name, or its first and last names both ways.
std::vector<std::string> LineForms(const GradebookDocument& document,
                                   const GradebookColumns& columns, std::size_t line) {
  const std::vector<std::string>& values = document.lines[line].values;
  const auto cell = [&](const std::optional<std::size_t>& column) {
    return column && *column < values.size() ? values[*column] : std::string();
  };
  if (columns.name) return {ComparableText(cell(columns.name))};
  const std::string first = cell(columns.first_name), last = cell(columns.last_name);
  return {ComparableText(first + ' ' + last), ComparableText(last + ", " + first)};
}

// The line of each student that exactly one line names, and that names no other student.
std::map<std::size_t, std::size_t> MatchLines(const ClassTable& table,
                                              const std::vector<std::string>& utf8_names,
                                              const GradebookDocument& document,
                                              const GradebookColumns& columns,
                                              GradebookFillResult& result) {
  std::map<std::string, std::set<std::size_t>> students_of_form;
  for (std::size_t s = 0; s < table.rows.size(); ++s)
    for (const std::string& form : StudentForms(utf8_names[s])) students_of_form[form].insert(s);

  std::map<std::size_t, std::vector<std::size_t>> lines_of_student;
  for (std::size_t line = 0; line < document.lines.size(); ++line) {
    const std::string written = GradebookLineName(document, columns, line);
    if (written.empty()) continue;
    std::set<std::size_t> named;
    for (const std::string& form : LineForms(document, columns, line))
      if (const auto it = students_of_form.find(form); it != students_of_form.end())
        named.insert(it->second.begin(), it->second.end());
    if (named.size() == 1)
      lines_of_student[*named.begin()].push_back(line);
    else
      result.lines_without_student.push_back(written);
  }
  std::map<std::size_t, std::size_t> line_of_student;
  for (std::size_t s = 0; s < table.rows.size(); ++s) {
    const auto it = lines_of_student.find(s);
    if (it == lines_of_student.end())
      result.students_without_line.push_back(utf8_names[s]);
    else if (it->second.size() > 1)
      result.named_twice.push_back(utf8_names[s]);
    else
      line_of_student[s] = it->second.front();
  }
  return line_of_student;
}

// The column of each exercise: the one its name heads, else a new one at the end of the heading.
std::vector<std::size_t> ExerciseColumns(const std::vector<std::string>& utf8_exercises,
                                         GradebookDocument& document,
                                         const GradebookColumns& columns,
                                         std::vector<bool>& added) {
  std::vector<std::size_t> placed;
  GradebookDocument::Line& header = document.lines[columns.header_line];
  for (const std::string& exercise : utf8_exercises) {
    const std::string wanted = ComparableText(exercise);
    std::size_t column = header.values.size();
    for (std::size_t i = 0; i < header.values.size(); ++i)
      if (ComparableText(header.values[i]) == wanted) column = i;
    added.push_back(column == header.values.size());
    // An exercise's name comes from a student disk: a spreadsheet must not run it as a formula.
    if (added.back())
      SetGradebookField(document, columns.header_line, column, SpreadsheetSafeText(exercise));
    placed.push_back(column);
  }
  return placed;
}

// The cell of a score, or nothing for work not done and faked scores.
std::optional<std::string> ScoreCell(std::int32_t value) {
  if (value == kFakedScore || value == kNotDoneScore) return std::nullopt;
  return std::to_string(value);
}

}  // namespace

bool FillGradebook(const ClassTable& table, GradebookDocument& document,
                   GradebookFillResult& result, std::string& error) {
  const std::optional<GradebookColumns> columns = FindGradebookColumns(document, error);
  if (!columns) return false;
  result.layout = columns->layout;

  std::vector<std::string> names, exercises;
  for (const ClassTable::Row& row : table.rows) names.push_back(Windows1252ToUtf8(row.name));
  for (const std::string& exercise : table.exercises) {
    exercises.push_back(Windows1252ToUtf8(exercise));
    if (!EncodableIn(document.encoding, exercises.back())) {
      error = "the exercise " + exercises.back() + " cannot be written in its encoding";
      return false;
    }
  }
  const std::map<std::size_t, std::size_t> line_of_student =
      MatchLines(table, names, document, *columns, result);
  const std::size_t width = document.lines[columns->header_line].raw.size();
  std::vector<bool> added;
  const std::vector<std::size_t> placed = ExerciseColumns(exercises, document, *columns, added);
  // Every line as wide as the heading was gets the new columns, empty, so that the file stays a
  // table; shorter lines (blank ones, notes) are left alone.
  const std::size_t new_width = document.lines[columns->header_line].raw.size();
  for (std::size_t line = columns->header_line + 1; line < document.lines.size(); ++line)
    if (new_width > width && document.lines[line].raw.size() >= width &&
        document.lines[line].raw.size() < new_width)
      SetGradebookField(document, line, new_width - 1, "");

  for (std::size_t line = columns->header_line + 1; line < document.lines.size(); ++line) {
    if (!IsPointsPossibleLine(document, *columns, line)) continue;
    for (std::size_t e = 0; e < placed.size(); ++e)
      if (added[e])
        SetGradebookField(document, line, placed[e], table.mode == Mode::kVorendale ? "100" : "9");
  }
  for (const auto& [student, line] : line_of_student) {
    const ClassTable::Row& row = table.rows[student];
    for (std::size_t e = 0; e < placed.size() && e < row.values.size(); ++e) {
      if (row.values[e] == kFakedScore)
        result.faked.push_back(names[student] + " (" + exercises[e] + ")");
      if (const std::optional<std::string> cell = ScoreCell(row.values[e]))
        SetGradebookField(document, line, placed[e], *cell);
    }
    ++result.filled;
  }
  return true;
}

}  // namespace tw
