#include "database/report_layout.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "database/score_string.h"
#include "database/summary_sentence.h"
#include "text/text_ops.h"

namespace tw {

namespace {

constexpr const char* kMonths[] = {"January", "February", "March",     "April",
                                   "May",     "June",     "July",      "August",
                                   "September", "October", "November", "December"};
constexpr std::size_t kExerciseLineWidth = 50;

// Appends value right-aligned in width.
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

// The text of every value from -99 to 100 (every percent and level a file can give) as a column
// shows it, so that a row copies its values' texts instead of formatting each one: 250 000 of
// them for a class of 1000 students and 249 exercises.
constexpr std::int32_t kFirstTabled = kFakedScore;
constexpr std::int32_t kLastTabled = 100;
constexpr std::size_t kMaxColumnText = 4;
struct ColumnTexts {
  char text[kLastTabled - kFirstTabled + 1][kMaxColumnText] = {};
  std::uint8_t size[kLastTabled - kFirstTabled + 1] = {};
};

constexpr ColumnTexts MakeColumnTexts(ReportColumns style) {
  ColumnTexts texts;
  const std::size_t width = style == ReportColumns::kPercent           ? 4
                            : style == ReportColumns::kLevelRightAligned ? 2
                                                                         : 0;
  for (std::int32_t value = kFirstTabled; value <= kLastTabled; ++value) {
    char digits[kMaxColumnText] = {};
    std::size_t n = 0;
    for (std::int32_t rest = value < 0 ? -value : value; n == 0 || rest != 0; rest /= 10) {
      digits[n++] = static_cast<char>('0' + rest % 10);
    }
    if (value < 0) digits[n++] = '-';
    if (style == ReportColumns::kLevelAfterSpace) digits[n++] = ' ';
    while (n < width) digits[n++] = ' ';
    const auto at = static_cast<std::size_t>(value - kFirstTabled);
    for (std::size_t i = 0; i < n; ++i) texts.text[at][i] = digits[n - 1 - i];
    texts.size[at] = static_cast<std::uint8_t>(n);
  }
  return texts;
}

constexpr ColumnTexts kPercentTexts = MakeColumnTexts(ReportColumns::kPercent);
constexpr ColumnTexts kLevelAfterSpaceTexts = MakeColumnTexts(ReportColumns::kLevelAfterSpace);
constexpr ColumnTexts kLevelRightAlignedTexts = MakeColumnTexts(ReportColumns::kLevelRightAligned);

constexpr bool EverySizeIs(const ColumnTexts& texts, std::size_t size) {
  for (const std::uint8_t n : texts.size) {
    if (n != size) return false;
  }
  return true;
}
static_assert(EverySizeIs(kPercentTexts, kMaxColumnText));

// A value outside the table, as the style shows it.
void AppendColumn(std::string& out, ReportColumns style, std::int32_t value) {
  switch (style) {
    case ReportColumns::kPercent: AppendRightAligned(out, value, 4); break;
    case ReportColumns::kLevelAfterSpace:
      out += ' ';
      AppendRightAligned(out, value, 0);
      break;
    case ReportColumns::kLevelRightAligned: AppendRightAligned(out, value, 2); break;
  }
}

std::string Average(std::int32_t a, std::int32_t b, std::int32_t expected_level,
                    bool with_comparison) {
  ShortText<5> comparison;
  const Text average = AverageTextFor(a, b, expected_level, comparison);
  std::string text = average.str();
  if (with_comparison) text += comparison.str();
  return text;
}

// What CopyTabledColumns did: up to where it copied and wrote, and the sum of the values copied.
struct ColumnsCopied {
  const std::int32_t* next;
  char* write;
  std::int32_t sum;
  bool cheater;  // one of them was kFakedScore
};

// Copies the texts of the values from next on to write, up to end or to a value outside the
// table. Each copy writes all four bytes of its entry (write has room for four a value) and moves
// on by the text's size, which is four for every entry when all_four.
template <bool all_four>
ColumnsCopied CopyTabledColumns(const ColumnTexts& texts, const std::int32_t* next,
                                const std::int32_t* end, char* write) {
  std::int32_t sum = 0;
  // The lowest entry copied: entry 0 is kFakedScore.
  std::size_t lowest = kLastTabled - kFirstTabled + 1;
#pragma GCC unroll 4
  for (; next != end; ++next) {
    const std::int32_t value = *next;
    // Unsigned: a value below the table wraps past its end instead of overflowing.
    const std::size_t k =
        static_cast<std::uint32_t>(value) - static_cast<std::uint32_t>(kFirstTabled);
    if (k > static_cast<std::size_t>(kLastTabled - kFirstTabled)) break;
    std::memcpy(write, texts.text[k], kMaxColumnText);
    write += all_four ? kMaxColumnText : texts.size[k];
    sum += value;
    lowest = std::min(lowest, k);
  }
  return {next, write, sum, lowest == 0};
}

}  // namespace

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
  std::string& row = out.StartLine();
  row += name;
  if (name.size() < name_width) row.append(name_width - name.size(), ' ');
  const ColumnTexts& texts = style == ReportColumns::kPercent           ? kPercentTexts
                             : style == ReportColumns::kLevelAfterSpace ? kLevelAfterSpaceTexts
                                                                        : kLevelRightAlignedTexts;
  // Room for every column at its widest tabled text. A value outside the table is appended on
  // its own, and the room made again for the columns after it.
  std::size_t at = row.size();
  row.resize(at + kMaxColumnText * values.size());
  std::int32_t sum = 0;
  bool cheater = false;
  const std::int32_t* next = values.data();
  const std::int32_t* const end = next + values.size();
  for (;;) {
    char* const write = row.data() + at;
    const ColumnsCopied copied = style == ReportColumns::kPercent
                                     ? CopyTabledColumns<true>(kPercentTexts, next, end, write)
                                     : CopyTabledColumns<false>(texts, next, end, write);
    sum += copied.sum;
    cheater |= copied.cheater;
    at = static_cast<std::size_t>(copied.write - row.data());
    next = copied.next;
    if (next == end) break;
    row.resize(at);
    AppendColumn(row, style, *next);
    sum += *next;
    ++next;
    at = row.size();
    row.resize(at + kMaxColumnText * static_cast<std::size_t>(end - next));
  }
  row.resize(at);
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
