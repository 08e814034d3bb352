#include "diskservice/update_student_disk.h"

#include <cstdint>
#include <optional>
#include <string>

#include "core/program_state.h"
#include "core/window_services.h"
#include "diskservice/copy_buffer.h"
#include "diskservice/copy_file.h"
#include "diskservice/disk_room.h"
#include "diskservice/insert_disk_sound.h"
#include "diskservice/keep_copying.h"
#include "diskservice/never_copied.h"
#include "diskservice/pending_copies.h"
#include "dos/dos_fs.h"
#include "win/window_engine.h"

namespace tw {

namespace {

// kNotOnMedium: the copies were made but the folder's new entries could not be flushed.
enum class Outcome { kNone, kNoRoom, kCopyError, kTooManyPasses, kNotOnMedium };

constexpr int kMostPasses = 100;

struct Update {
  std::string source_dir;         // the update directory, ending in "\"
  std::string destination_dir;    // the student-disk path + "\"
  dos::SearchFolder destination;  // destination_dir, found once a pass
  CopyBuffer buffer;
  PendingCopies pending;  // copies made but not yet flushed
  Outcome outcome = Outcome::kNone;
  std::string failed_source;  // the full path of the file a copy error names
  bool flush_failed = false;  // a copy made was not taken by the medium
  bool copied = false;        // this pass copied a file
  bool copied_any = false;
};

bool FindsOrdinaryFile(const std::string& dos_pattern) {
  dos::DirSearch search;
  dos::FoundFile found;
  return search.First(dos_pattern, 0, found) == dos::kOk;
}

// A file is a candidate when it is absent on the disk or older there; any other search error
// makes it none. present_size is the older copy's size.
bool IsCandidate(const Update& update, const dos::FoundFile& source,
                 std::optional<std::uint32_t>& present_size) {
  dos::DirSearch search;
  dos::FoundFile there;
  const int error = search.First(update.destination, source.name, 0, there);
  win::PumpMessages();
  // DOS answered an absent file with error 18; this namespace with "file not found".
  if (error == dos::kNoMoreFiles || error == dos::kFileNotFound) return true;
  if (error != dos::kOk) return false;
  const std::uint32_t source_stamp = std::uint32_t{source.date} << 16 | source.time;
  const std::uint32_t there_stamp = std::uint32_t{there.date} << 16 | there.time;
  present_size = there.size;
  return source_stamp > there_stamp;
}

// Puts the copies made so far on the medium. One that did not get there is the copy error: it
// came before any outcome of the files after it.
void FlushCopies(Update& update) {
  if (std::optional<std::string> failed = update.pending.FlushAll(update.destination)) {
    update.outcome = Outcome::kCopyError;
    update.failed_source = std::move(*failed);
    update.flush_failed = true;
  }
}

void TakeFile(Update& update, const dos::FoundFile& source) {
  // A host name holding "\" is no DOS name: as a path it would lead into another folder.
  if (source.name.find('\\') != std::string::npos) return;
  std::optional<std::uint32_t> present_size;
  if (!IsCandidate(update, source, present_size) || IsNeverCopied(source.name)) return;
  const std::optional<std::uint64_t> free_space =
      dos::KnownFreeSpace(DestinationDrive(update.destination_dir));
  if (!FileFits(free_space, present_size, source.size)) {
    update.outcome = Outcome::kNoRoom;
    return;
  }
  std::string from = update.source_dir + source.name;
  // The copy goes beside the older one and takes its place once whole. Where only the older
  // one's room makes room, it goes first: a copy cut short then leaves the file missing, which
  // the next update copies, never a cut file that looks newer than its source. A place that no
  // copy may take (a read-only file, a link off the disk) is the copy error before any copying.
  const bool room_for_both = FileFits(free_space, std::nullopt, source.size);
  std::string entry;
  dos::File copy;
  std::string temporary_name;
  if (dos::PlaceOfFile(update.destination, source.name, entry) != dos::kOk ||
      (!room_for_both && dos::DeleteFile(update.destination_dir + entry) != dos::kOk) ||
      !CopyStudentFile(from, update.destination, source.name, update.buffer, copy,
                       temporary_name)) {
    update.outcome = Outcome::kCopyError;
    update.failed_source = std::move(from);
    return;
  }
  update.pending.Add(std::move(copy), std::move(temporary_name), std::move(entry), std::move(from));
  update.copied = update.copied_any = true;
  if (update.pending.Full()) FlushCopies(update);
}

// One pass over the update directory in directory order; false when Esc stopped it. Its copies
// are on the medium when it returns.
bool RunPass(Update& update) {
  update.outcome = Outcome::kNone;
  update.copied = false;
  update.destination.Find(update.destination_dir);
  dos::DirSearch search;
  dos::FoundFile source;
  bool go_on = true;
  for (int error = search.First(update.source_dir + "*.*", 0, source); error == dos::kOk;
       error = search.Next(source)) {
    TakeFile(update, source);
    if (!KeepCopying()) {
      go_on = false;
      break;
    }
    if (update.outcome != Outcome::kNone) break;
  }
  FlushCopies(update);
  return go_on;
}

void ReportOutcome(const Update& update) {
  switch (update.outcome) {
    case Outcome::kNoRoom:
      ShowMessage("The destination " + update.destination_dir + " didn't have enough room!");
      break;
    case Outcome::kCopyError:
      ShowMessage("Error in copying file " + update.failed_source + "!");
      break;
    case Outcome::kTooManyPasses:
    case Outcome::kNotOnMedium:
      ShowMessage("Error in copying files!");
      break;
    case Outcome::kNone:
      break;
  }
}

const Text& UpdateDirectoryOfMode() {
  const ProgramState& state = State();
  return state.mode == Mode::kQuillfen ? state.quillfen_update_dir : state.vorendale_update_dir;
}

}  // namespace

DiskUpdateEnd UpdateStudentDisk() {
  ReadStudentDisk();
  const ProgramState& state = State();
  const Text& update_dir = UpdateDirectoryOfMode();
  if (state.student_disk.empty() || update_dir.empty()) return DiskUpdateEnd::kRan;
  SetStatus(Status::kUpdating);
  StartCopying();

  Update update;
  update.source_dir = update_dir.str();
  if (update.source_dir.back() != '\\') update.source_dir += '\\';
  update.destination_dir = state.student_disk.str() + "\\";
  // What an interrupted update of this disk left goes first, before the disk is looked at.
  if (update.destination.Find(update.destination_dir) == dos::kOk)
    dos::RemoveLeftOverTemporaries(update.destination);
  if (state.comcom && !FindsOrdinaryFile(update.destination_dir + "command.com")) {
    ShowMessage("No command.com on this disk!\n\r\n\rSkipping this disk!");
    return DiskUpdateEnd::kRan;
  }
  if (state.mt && FindsOrdinaryFile(update.destination_dir + "*.*")) {
    ShowMessage("This disk not empty!\n\r\n\rSkipping this disk!");
    return DiskUpdateEnd::kRan;
  }
  if (!update.buffer.Allocate()) {
    ShowMessage("There's too little RAM to copy the files.");
    return DiskUpdateEnd::kRan;
  }
  // A folder that does not exist would fail every search in it: said, rather than an update
  // that seems to have found everything up to date.
  if (dos::SearchFolder source; source.Find(update.source_dir) != dos::kOk) {
    ShowMessage("I can't find the update directory " + update_dir.str() +
                ", so I didn't update the disk.");
    return DiskUpdateEnd::kNoUpdateDirectory;
  }
  if (update.destination.Find(update.destination_dir) != dos::kOk) {
    ShowMessage("I can't find the student disk " + update.destination_dir +
                " -- is the disk in its drive? I didn't update it.");
    return DiskUpdateEnd::kNoStudentDisk;
  }

  int passes = 0;
  bool stopped = false;
  do {
    if (!RunPass(update)) {
      stopped = true;
      break;
    }
    if (++passes > kMostPasses) update.outcome = Outcome::kTooManyPasses;
  } while (update.copied && update.outcome == Outcome::kNone && KeepCopying());

  // The new entries of the folder reach the medium too before the teacher is told or asked.
  const bool folder_flushed = !update.copied_any || dos::FlushFolder(update.destination_dir);
  if (stopped) {
    // A copy that did not reach the disk is said even after Esc: the teacher would take the disk
    // for updated.
    if (!update.flush_failed && folder_flushed) {
      update.buffer.Free();
      ShowMessage("Since you hit the ESCAPE key, I stopped copying files.");
      return DiskUpdateEnd::kRan;
    }
    if (!update.flush_failed) update.outcome = Outcome::kNotOnMedium;
  } else if (!folder_flushed && update.outcome == Outcome::kNone) {
    update.outcome = Outcome::kNotOnMedium;
  }
  ReportOutcome(update);
  update.buffer.Free();
  if (state.noisy) PlayInsertDiskSound();
  return DiskUpdateEnd::kRan;
}

}  // namespace tw
