#include "database/report_layout.h"

#include <algorithm>
#include <cstdint>

#include "database/score_string.h"
#include "database/summary_sentence.h"
#include "shell/text_ops.h"

namespace tw {

namespace {

constexpr const char* kMonths[] = {"January", "February", "March",     "April",
                                   "May",     "June",     "July",      "August",
                                   "September", "October", "November", "December"};
constexpr std::size_t kExerciseLineWidth = 50;

// Appends value right-aligned in width; a row appends one for every column of every student.
void AppendRightAligned(std::string& out, std::int64_t value, std::size_t width) {
  char text[32];
  char* const end = text + sizeof text;
  char* first = end;
  std::uint64_t n = value < 0 ? 0 - static_cast<std::uint64_t>(value) : value;
  do {
    *--first = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  if (value < 0) *--first = '-';
  while (static_cast<std::size_t>(end - first) < std::min(width, sizeof text)) *--first = ' ';
  out.append(first, static_cast<std::size_t>(end - first));
}

std::string RightAligned(std::int64_t value, std::size_t width) {
  std::string text;
  AppendRightAligned(text, value, width);
  return text;
}

std::string Average(std::int32_t a, std::int32_t b, std::int32_t expected_level,
                    bool with_comparison) {
  ShortText<5> comparison;
  const Text average = AverageTextFor(a, b, expected_level, comparison);
  std::string text = average.str();
  if (with_comparison) text += comparison.str();
  return text;
}

}  // namespace

std::string ReportLines::Bytes() const {
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  std::string bytes;
  bytes.reserve(size);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) bytes += "\r\n";
    bytes += lines[i];
  }
  return bytes;
}

std::string ReportTitleLine(Mode mode, int day, int month, int year) {
  std::string line = mode == Mode::kQuillfen ? "Quillfen Scores  -  " : "Vorendale Scores  -  ";
  line += std::to_string(day);
  line += ' ';
  line += month >= 1 && month <= 12 ? kMonths[month - 1] : "";
  line += ' ';
  line += std::to_string(year);
  return line;
}

void AddExerciseBlock(Mode mode, const std::vector<std::string>& entries, ReportLines& out) {
  if (mode == Mode::kVorendale) {
    for (const std::string& entry : entries) out.Add(entry);
    return;
  }
  std::string line;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    line += entries[i];
    line += ' ';
    if (line.size() > kExerciseLineWidth || i + 1 == entries.size()) {
      out.Add(std::move(line));
      line.clear();
    }
  }
}

void AddStudentRow(Mode mode, ReportColumns style, std::string_view name, std::size_t name_width,
                   const std::vector<std::int32_t>& values, std::int32_t expected_level,
                   ReportTotals& totals, ReportLines& out) {
  std::string row;
  row.reserve(std::max(name.size(), name_width) + 4 * values.size() + 32);
  row += name;
  if (row.size() < name_width) row.append(name_width - row.size(), ' ');
  std::int32_t sum = 0;
  bool cheater = false;
  for (const std::int32_t value : values) {
    switch (style) {
      case ReportColumns::kPercent: AppendRightAligned(row, value, 4); break;
      case ReportColumns::kLevelAfterSpace:
        row += ' ';
        AppendRightAligned(row, value, 0);
        break;
      case ReportColumns::kLevelRightAligned: AppendRightAligned(row, value, 2); break;
    }
    if (value == kFakedScore) cheater = true;
    sum += value;
  }
  const auto count = static_cast<std::int32_t>(values.size());
  if (count == 0) {
    row += " No scores are listed.";
  } else if (mode == Mode::kQuillfen) {
    row += "  > " + Average(sum, count, expected_level, true);
    totals.class_sum += sum;
    totals.class_count += count;
  } else {
    const std::int32_t average = sum / count;
    row += "  > " + RightAligned(average, 3) + "%";
    totals.class_sum += average;
    totals.class_count += 1;
    if (!cheater) totals.honest_sum += average;
  }
  if (count > 0) {
    totals.students_with_columns += 1;
    if (!cheater) totals.honest_count += 1;
  }
  out.Add(std::move(row));
  if (cheater) out.Add(" " + std::string(name) + " faked the \"-99\" scores!");
}

void AddClassLines(Mode mode, const ReportTotals& totals, std::int32_t expected_level,
                   ReportLines& out) {
  if (totals.class_count <= 0) return;
  out.Add("");
  std::string line =
      "Average of " + std::to_string(totals.students_with_columns) + " students  >  ";
  if (mode == Mode::kQuillfen) {
    out.Add(line + Average(totals.class_sum, totals.class_count, expected_level, false));
    return;
  }
  out.Add(line + std::to_string(totals.class_sum / totals.class_count) + "%");
  if (totals.honest_count > 0 && totals.honest_count != totals.class_count) {
    out.Add("Average of " + std::to_string(totals.honest_count) + " non-cheaters  >  " +
            std::to_string(totals.honest_sum / totals.honest_count) + "%");
  }
}

std::optional<std::int32_t> OneStudentEntryValue(Mode mode, std::string_view entry) {
  // Vorendale entries end in "%" or in the "!" of " > score faked!".
  if (mode == Mode::kVorendale && !entry.empty()) entry.remove_suffix(1);
  if (const auto eq = entry.rfind('='); eq != std::string_view::npos) entry.remove_prefix(eq + 1);
  if (const auto sp = entry.rfind(' '); sp != std::string_view::npos) entry.remove_prefix(sp + 1);
  if (entry.empty()) return std::nullopt;
  std::int32_t value;
  if (entry == "faked") {
    value = kFakedScore;
  } else {
    const IntConversion n = TextToInt(entry);
    if (!n.ok()) return std::nullopt;
    value = n.value;
  }
  if (value == kFakedScore || (value >= 0 && value <= 100)) return value;
  return std::nullopt;
}

void AddOneStudentAverage(Mode mode, std::int32_t sum, std::int32_t number,
                          std::int32_t expected_level, ReportLines& out) {
  out.Add("");
  std::string line = "Average on " + std::to_string(number) + " exercises  >  ";
  if (mode == Mode::kQuillfen) {
    line += Average(sum, number, expected_level, true);
  } else {
    // Nothing usable listed: "0%", as the Quillfen form shows "0" for an empty average.
    line += std::to_string(number == 0 ? 0 : sum / number) + "%";
  }
  out.Add(std::move(line));
}

}  // namespace tw
