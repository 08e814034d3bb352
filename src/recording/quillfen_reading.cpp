/*
 * Maps the selection from set numbers to code indexes, and opens the score file with a fallback or
 * reports that there is none.
 */
#include "recording/quillfen_reading.h"

#include "core/profile.h"
#include "core/window_services.h"
#include "database/code_table.h"
#include "database/data_file.h"
#include "database/fallback_score_file.h"
#include "database/view_state.h"
#include "recording/record_state.h"

namespace tw {

void SelectByCodeIndex(std::string_view data_file) {
  ViewState& views = Views();
  views.viewed_selected.fill(false);
  const Text codes = ProfileRead(data_file, "Misc", "T", "", kSetStringSize);
  for (int n = 1; n <= kSetTableSize; ++n) {
    if (!views.data_selected[n] || static_cast<std::size_t>(n) > codes.size()) continue;
    // With "%" (37) as third character, selected set 3 flags index 4; "!" (33) gives 0 and is
    // dropped. The unsigned cast keeps characters above 127 from turning negative.
    const int k = static_cast<unsigned char>(codes.At(static_cast<std::size_t>(n))) - 33;
    if (k >= 1 && k <= kSetTableSize) views.viewed_selected[k] = true;
  }
}

int OpenScoreFile(const Text& viewed_file, dos::TextFileReader& reader, Text& opened) {
  opened = viewed_file;
  int error = reader.Open(viewed_file);
  if (error == dos::kOk) return error;
  const Text fallback = FallbackScoreFileName(viewed_file);
  // Without a fallback name the first error stands; otherwise the second try's result replaces it.
  if (fallback.empty()) return error;
  opened = fallback;
  return reader.Open(fallback);
}

void SayNoScoreFile(int error) {
  if (error != dos::kFileNotFound) ShowMessage("I can't read the files!");
  SetItemText(kStudentsCaption, "No SCORE file");
  SetItemText(kExercisesCaption, "");
  Text& message = Recording().result_message;
  // This also replaces a message from ReadNameFile, which runs before the score file is opened.
  if (!IsSwitchMarker(message)) message = "No SCORE file";
}

}  // namespace tw
