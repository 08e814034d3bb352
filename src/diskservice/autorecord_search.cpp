#include "diskservice/autorecord_search.h"

#include <string>

#include "core/program_state.h"
#include "core/window_services.h"
#include "diskservice/autorecord_state.h"
#include "diskservice/autorecord_switch.h"
#include "dos/dos_fs.h"
#include "dos/dos_plain_file.h"
#include "recording/record_state.h"
#include "resources/ids.h"
#include "text/text_ops.h"
#include "win/desktop.h"
#include "win/window_engine.h"

namespace tw {

namespace {

// After each recording the window gets this long to show it before the search goes on.
constexpr std::int64_t kPauseAfterRecordMs = 100;

const char* ModeScoreFile() { return State().mode == Mode::kQuillfen ? "score.qf" : "score.vd"; }

// A data file that cannot be saved, or boxes that the check refused, fail the next folder the same
// way: going on would repeat the failure's message for every folder and end in a line that calls
// them all processed. The teacher has been told why; Autorecord goes off as command 500 switches
// it off.
void StopSearch() {
  Autorecord().search_stopped = true;
  if (State().autorecord_on) SwitchAutorecord();
}

// Puts the folder into the student-disk box and its list and records it; Record runs to its end
// (with Autorecord on it asks nothing) before the pause.
void RecordFolder(const Text& folder) {
  const win::Hwnd main = win::MainWindow();
  if (win::Control* box = win::GetControl(main, kStudentDiskBox)) {
    box->SetText(folder);
    box->AddString(folder);
  }
  win::SendCommand(main, kRecordCommand);
  const RecordOutcome outcome = Recording().outcome;
  if (outcome == RecordOutcome::kNotSaved || outcome == RecordOutcome::kRefused) {
    StopSearch();
    return;
  }
  const std::int64_t returned = win::Services().MonotonicMs();
  while (win::Services().MonotonicMs() - returned <= kPauseAfterRecordMs)
    if (!win::PumpMessages()) break;
  ++Autorecord().score_files_found;
}

// A folder is recorded only under its own path: the score file's path must fit a short text
// (which also keeps it within the student-disk box), and the box's trimming must leave it as it is.
bool Recordable(const Text& folder, const std::string& score_path) {
  return score_path.size() <= kTextMax && TrimmedStudentDisk(folder) == folder;
}

// A subfolder is searched under its lower-cased path only when that path names it and no other
// folder (a disk that is not FAT may hold "Ann" beside "ann"), and only when the path fits whole.
bool Searchable(const Text& folder, const dos::FoundFile& entry) {
  if (!(entry.attributes & dos::kDirectory)) return false;
  if (entry.attributes & (dos::kHidden | dos::kSystem)) return false;  // links count as system
  if (entry.name.find('\\') != std::string::npos) return false;
  const std::string path = folder.str() + "\\" + entry.name;
  if (path.size() > kTextMax) return false;
  Text lowered(path);
  LowerInPlace(lowered);
  return lowered.str() == path || dos::ToHost(lowered) == dos::ToHost(path);
}

bool SearchOver() {
  return win::QuitPosted() || win::MainWindow() == 0 || Autorecord().search_stopped;
}

}  // namespace

void SearchFolder(const Text& path) {
  if (SearchOver()) return;
  Text folder(path);
  LowerInPlace(folder);
  SetItemText(kExercisesCaption, Text("Searching ") + folder);
  // The search pumps only after a recording: between folders the window repaints, and a person's
  // input waits for the end of the search.
  win::Services().RepaintHoldingInput();
  AutorecordState& autorecord = Autorecord();
  ++autorecord.search_depth;
  ++autorecord.folders_searched;
  const std::string score_path = folder.str() + "\\" + ModeScoreFile();
  if (Recordable(folder, score_path) && dos::FileExists(score_path)) RecordFolder(folder);
  dos::DirSearch search;
  dos::FoundFile entry;
  for (int rc = search.First(folder.str() + "\\*", dos::kDirectory, entry); rc == dos::kOk;
       rc = search.Next(entry)) {
    if (SearchOver()) break;
    if (Searchable(folder, entry)) SearchFolder(Text(folder.str() + "\\" + entry.name));
  }
  if (autorecord.search_depth > 0) --autorecord.search_depth;
}

}  // namespace tw
