/*
 * Carries out the filling from one file to another and words its outcome. The checks come first,
 * then the gradebook is read, parsed and filled in memory, and the output is written last, so an
 * earlier failure leaves no file behind. Messages are passed back as strings, where an empty one
 * means that all went well.
 */
#include "database/gradebook_file.h"

#include "core/profile.h"
#include "database/class_table.h"
#include "database/kept_files.h"
#include "dos/dos_fs.h"
#include "text/ascii_case.h"
#include "text/text_ops.h"

namespace tw {

namespace {

std::string NameList(const std::vector<std::string>& names, std::size_t max_names) {
  std::string list;
  const std::size_t shown = names.size() > max_names ? max_names : names.size();
  for (std::size_t i = 0; i < shown; ++i) {
    // The closing " and " is used only when no name is cut, since a cut list ends in its own:
    // three names give "A, B and C", five with room for three give "A, B, C and 2 more".
    if (i > 0) list += i + 1 == shown && shown == names.size() ? " and " : ", ";
    list += names[i];
  }
  if (shown < names.size()) list += " and " + std::to_string(names.size() - shown) + " more";
  return list;
}

void AddList(std::string& text, const char* lead, const std::vector<std::string>& names,
             std::size_t max_names) {
  // An empty list adds no line at all, so the summary names only what needs attention.
  if (names.empty()) return;
  text += "\n\r";
  text += lead;
  text += NameList(names, max_names) + ".";
}

}  // namespace

std::string FilledGradebookRefusal(std::string_view gradebook_path, std::string_view out_path) {
  const std::string reached = dos::ReachedPath(out_path);
  // Paths are compared by where they lead, letter case aside. An empty result is left out, or two
  // paths that both gave none would count as the same file.
  if (!reached.empty() && EqualsIgnoreAsciiCase(reached, dos::ReachedPath(gradebook_path)))
    return "I won't write over the gradebook " + dos::FullDosPath(gradebook_path) +
           ": choose another name for the filled one.";
  return KeptFileRefusal(out_path);
}

// The result should come in fresh: FillGradebook adds to its lists and its count without clearing
// them.
std::string FillGradebookFile(std::string_view gradebook_path, std::string_view out_path,
                              GradebookFillResult& result) {
  const std::string in = std::string(gradebook_path), out = std::string(out_path);
  if (std::string refusal = FilledGradebookRefusal(in, out); !refusal.empty()) return refusal;
  if (!ClassListed()) return kNothingToFillMessage;
  if (std::string incomplete = IncompleteClassMessage(); !incomplete.empty()) return incomplete;
  std::string bytes, error;
  if (!dos::ReadWholeFile(in, bytes)) return "I can't read the gradebook " + in + ".";
  std::optional<GradebookDocument> document = ParseGradebookDocument(bytes, error);
  // The test of document must stand first, as the filling dereferences it. Either step leaves its
  // reason in error, worded to follow the colon: "it is not a text file".
  if (!document || !FillGradebook(ReadClassTable(), *document, result, error))
    return "I can't fill in the gradebook " + in + ": " + error + ".";
  if (!dos::ReplaceFile(out, WriteGradebookDocument(*document)))
    return "I couldn't write " + out + ". " + WriteFailureCause();
  return "";
}

std::string GradebookSummary(const GradebookFillResult& result, std::size_t max_names) {
  // The count takes in each student matched to a single line, even one whose scores were all faked
  // or not done.
  std::string text = std::to_string(result.filled) + " student" + PluralSuffix(result.filled) +
                     " filled in (a " + GradebookLayoutName(result.layout) + " gradebook).";
  AddList(text, "Not in the gradebook: ", result.students_without_line, max_names);
  AddList(text, "Not in the class: ", result.lines_without_student, max_names);
  AddList(text, "In the gradebook twice, so left empty: ", result.named_twice, max_names);
  AddList(text, "Faked scores left empty: ", result.faked, max_names);
  return text;
}

}  // namespace tw
