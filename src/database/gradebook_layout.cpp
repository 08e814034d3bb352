/*
 * Works out which line of a parsed gradebook is the heading, which columns hold the names, and
 * what name a given line carries. The columns found by FindGradebookColumns are indexes into that
 * document and are handed back to the other functions along with it. Headings and labels are
 * matched in the form ComparableText gives, so the literals here must be in lower case with single
 * spaces.
 */
#include "database/gradebook_layout.h"

#include <array>
#include <string_view>

namespace tw {

namespace {

// Line breaks count as blanks because a quoted field can contain them.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The order of names is an order of preference and outranks the order of columns: with the
// headings "first" and "first name", the second is taken, as "first name" is asked for earlier. Of
// two equal headings the leftmost wins. The header must already be in compared form.
std::optional<std::size_t> ColumnNamed(const std::vector<std::string>& header,
                                       std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names)
    for (std::size_t i = 0; i < header.size(); ++i)
      if (header[i] == name) return i;
  return std::nullopt;
}

// Names that systems give the lines of points or averages among their students' lines.
constexpr std::array<std::string_view, 7> kNotStudentNames = {
    "points possible", "points", "class average", "average", "date", "due date", "max points"};

}  // namespace

std::string ComparableText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  bool blank = false;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    if (IsBlank(c)) {
      // A blank is only remembered here and written when a later character needs it, so leading
      // and trailing blanks vanish and a run becomes one space.
      blank = true;
      continue;
    }
    if (c == ',') {
      // The comma brings its own space and drops a blank waiting before it: " SMITH ,ann " becomes
      // "smith, ann".
      out += ", ";
      blank = false;
      continue;
    }
    if (blank && !out.empty() && !out.ends_with(' ')) out += ' ';
    blank = false;
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 'A' && byte <= 'Z') {
      out += static_cast<char>(c + ('a' - 'A'));
    } else if (byte == 0xC3 && i + 1 < utf8.size()) {
      // U+00C0 to U+00DE, but for the multiplication sign U+00D7, have small letters 0x20 above.
      auto next = static_cast<unsigned char>(utf8[i + 1]);
      if (next >= 0x80 && next <= 0x9E && next != 0x97) next += 0x20;
      // Both bytes of the letter are written here and the second is skipped, so É (C3 89) comes
      // out as é (C3 A9). ß (C3 9F) lies just past the range and stays as it is.
      out += c;
      out += static_cast<char>(next);
      ++i;
    } else {
      out += c;
    }
  }
  // Only a comma at the end can leave a space here: "Smith, " ends as "smith,".
  if (out.ends_with(' ')) out.pop_back();
  return out;
}

std::optional<GradebookColumns> FindGradebookColumns(const GradebookDocument& document,
                                                     std::string& error) {
  GradebookColumns columns;
  // Lines whose fields are all empty or blank are passed over, so a heading may stand below them.
  // A document without lines ends in the error below.
  while (columns.header_line < document.lines.size()) {
    bool any = false;
    for (const std::string& value : document.lines[columns.header_line].values)
      any = any || !ComparableText(value).empty();
    if (any) break;
    ++columns.header_line;
  }
  if (columns.header_line == document.lines.size()) {
    error = "it holds no heading line";
    return std::nullopt;
  }
  // One entry is kept for each field, empty ones too, so that an index here is also the column's
  // index in the file.
  std::vector<std::string> header;
  for (const std::string& value : document.lines[columns.header_line].values)
    header.push_back(ComparableText(value));

  const auto email = ColumnNamed(header, {"email address"});
  const auto sis = ColumnNamed(header, {"sis user id", "sis login id"});
  columns.first_name = ColumnNamed(header, {"first name", "given name", "forename", "first"});
  columns.last_name = ColumnNamed(header, {"surname", "last name", "family name", "last"});
  if (!header.empty() && header[0] == "student" && sis) {
    columns.layout = GradebookLayout::kCanvas;
  } else if (email && columns.first_name && columns.last_name) {
    // Both layouts have the same three headings and are told apart by order: first name in column
    // 0 and last name in column 1 means Moodle, the reverse Google Classroom.
    columns.layout = *columns.first_name < *columns.last_name ? GradebookLayout::kMoodle
                                                              : GradebookLayout::kGoogleClassroom;
  }
  // A pair of columns is preferred to one of whole names. Half a pair is dropped, so that either
  // name or both of the others are set; code that reads names tests name first and relies on this.
  if (!(columns.first_name && columns.last_name)) {
    columns.first_name.reset();
    columns.last_name.reset();
    columns.name = ColumnNamed(
        header, {"student", "name", "student name", "full name", "pupil", "pupil name", "learner"});
    if (!columns.name) {
      error =
          "I found no column of student names in its first line (\"Name\", \"Student\", or "
          "\"First name\" and \"Last name\")";
      return std::nullopt;
    }
  }
  return columns;
}

std::string GradebookLineName(const GradebookDocument& document, const GradebookColumns& columns,
                              std::size_t line) {
  // This also leaves out the blank lines above the heading.
  if (line <= columns.header_line) return "";
  const std::vector<std::string>& values = document.lines[line].values;
  const auto cell = [&](const std::optional<std::size_t>& column) {
    // A line may be shorter than the heading; a cell it lacks reads as empty.
    return column && *column < values.size() ? ComparableText(values[*column]) : std::string();
  };
  std::string name;
  if (columns.name) {
    name = cell(columns.name);
  } else {
    const std::string first = cell(columns.first_name), last = cell(columns.last_name);
    // The space is added only between two filled cells, so that a label matches whether it stands
    // in one cell or is split, as "Class" and "Average".
    name = first.empty() || last.empty() ? first + last : first + ' ' + last;
  }
  // MatchLines skips a line for which this function returns nothing. A label not in the list is
  // taken for a name and ends up among the lines without a student.
  for (const std::string_view label : kNotStudentNames)
    if (name == label) return "";
  if (name.empty()) return "";
  // The name as the file writes it, not its compared form.
  const auto written = [&](const std::optional<std::size_t>& column) {
    return column && *column < values.size() ? values[*column] : std::string();
  };
  if (columns.name) return written(columns.name);
  const std::string first = written(columns.first_name), last = written(columns.last_name);
  return first.empty() || last.empty() ? first + last : first + ' ' + last;
}

bool IsPointsPossibleLine(const GradebookDocument& document, const GradebookColumns& columns,
                          std::size_t line) {
  if (columns.layout != GradebookLayout::kCanvas || line <= columns.header_line) return false;
  const std::vector<std::string>& values = document.lines[line].values;
  // The first cell is the right one to read because the Canvas layout is chosen only when column 0
  // is headed "student".
  return !values.empty() && ComparableText(values[0]) == "points possible";
}

const char* GradebookLayoutName(GradebookLayout layout) {
  switch (layout) {
    case GradebookLayout::kMoodle:
      return "Moodle";
    case GradebookLayout::kCanvas:
      return "Canvas";
    case GradebookLayout::kGoogleClassroom:
      return "Google Classroom";
    case GradebookLayout::kPlain:
      return "plain";
  }
  // Reached only by a value outside the enumeration; the cases above cover all of its names.
  return "plain";
}

}  // namespace tw
