/*
 * Locates files beside the score file by swapping the end of its path, and turns four lines of
 * name.qf into the recorded student and the result message.
 */
#include "recording/quillfen_name_file.h"

#include "core/program_state.h"
#include "database/view_state.h"
#include "dos/dos_fs.h"
#include "dos/dos_plain_file.h"
#include "recording/record_state.h"
#include "text/text_ops.h"

namespace tw {

Text BesideScoreFile(std::string_view score_path, std::string_view name) {
  // "C:\QF\score.qf" has 14 characters, so the first 6, "C:\QF\", are kept; a bare "score.qf"
  // leaves just name.
  if (score_path.size() < 8) return Text();
  return Text(score_path.substr(0, score_path.size() - 8)) + name;
}

bool IsWindowsEdition(std::string_view edition_line) {
  // The size test comes first, so index 6 is in range.
  return edition_line.size() >= 200 && edition_line[6] == 'W';
}

void ReadNameFile() {
  const Text path = BesideScoreFile(Views().viewed_file, "name.qf");
  dos::FoundFile found;
  if (!dos::FindPlainFile(path, found) || found.size == 0) return;
  dos::TextFileReader reader;
  if (reader.Open(path) != dos::kOk) return;
  Text first, last, origin, edition;
  for (Text* line : {&first, &last, &origin, &edition}) reader.ReadLine(*line);
  reader.Close();

  RecordState& record = Recording();
  // Last name first, because RecordedSummary looks the student up by this key under "Names".
  record.recorded_student = last + " " + first;
  record.recorded_display_name = NameCase(first + " " + last);
  Text text = record.recorded_display_name + " from " + origin + " used ";
  if (IsWindowsEdition(edition)) {
    text += "Windows";
    ++State().win_qf;
  } else {
    text += "DOS";
    ++State().dos_qf;
  }
  text += " Quillfen.";
  if (dos::FileExists(BesideScoreFile(Views().viewed_file, "screen.txt"))) {
    text += " There's a SCREEN.TXT file.";
  }
  record.result_message = text;
}

}  // namespace tw
