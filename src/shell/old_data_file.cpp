#include "shell/old_data_file.h"

#include <cstdio>

#include "core/data_file_lock.h"
#include "core/profile.h"
#include "core/program_state.h"
#include "core/window_services.h"
#include "database/data_file.h"
#include "database/data_file_backups.h"
#include "database/pair_packing.h"
#include "dos/dos_fs.h"
#include "dos/dos_plain_file.h"
#include "ini/ini_names.h"
#include "recording/left_out_scores.h"
#include "text/text_ops.h"

namespace tw {

namespace {

constexpr std::size_t kHeaderLines = 9;
constexpr std::size_t kDoneFlags = 109;
constexpr int kLastNumberedName = 99;

// The text with its first character removed while it still holds a "\" or a ":".
Text WithoutFolder(Text path) {
  while (CharPos('\\', path) != 0 || CharPos(':', path) != 0) path.DropFirst();
  return path;
}

// Program folder + stem + n in three digits + ".QFO".
Text NumberedPath(const Text& stem, int n) {
  char digits[12];  // room for any int, so the compiler sees no cut; n is 1 to 99
  std::snprintf(digits, sizeof digits, "%03d", n);
  return State().program_folder + stem + digits + ".QFO";
}

// The base cut to the 6 characters that a numbered name keeps of it.
Text NumberedStem(const Text& base) { return CopyText(base, 1, 6); }

// Program folder + base + ".QFO"; when that file exists, the first free numbered name. Empty when
// all 99 numbered names are taken as well: another class's data file is never written into.
Text NewDataFilePath(const Text& base) {
  const Text plain = State().program_folder + base + ".QFO";
  if (!dos::FileExists(plain)) return plain;
  for (int n = 1; n <= kLastNumberedName; ++n) {
    Text numbered = NumberedPath(NumberedStem(base), n);
    if (!dos::FileExists(numbered)) return numbered;
  }
  return Text();
}

void SayNamesTaken(const Text& base, const Text& old_name) {
  const Text stem = NumberedStem(base);
  ShowMessage("All the names from " + WithoutFolder(NumberedPath(stem, 1)) + " to " +
              WithoutFolder(NumberedPath(stem, kLastNumberedName)) +
              " are taken, so I didn't convert " + old_name + ".");
}

// Converts name into new_path under new_path's lock; false (and nothing done) when another copy
// of the program made that file between the choice of the name and the lock.
bool ConvertInto(const Text& name, const Text& new_path, Text& converted) {
  const DataFileLock lock(new_path, "convert " + name);
  if (!lock.ok()) return true;
  if (dos::FileExists(new_path)) return false;

  dos::TextFileReader old_file;
  if (old_file.Open(name) != dos::kOk) return true;
  Text line;
  for (std::size_t i = 0; i < kHeaderLines && old_file.ReadLine(line); ++i) {
  }

  Text done_flags;
  done_flags.PadTo(kDoneFlags, '0');
  // Nothing reaches the disk before the batch ends, so a file that cannot be written leaves no
  // trace of the conversion.
  ProfileBatch batch(new_path);
  DataFileBackup backup(new_path, BackupOperation::kConvert, WithoutFolder(name));
  if (!backup.Kept()) {
    ShowMessage(backup.FailureMessage("convert " + name));
    return true;
  }
  bool written = true;
  LeftOutScores unstorable;
  Text student;
  while (old_file.ReadLine(student)) {
    Text scores;
    old_file.ReadLine(scores);  // a file that ends after a name gives an empty scores line
    student = NameCase(student);
    if (!StorableName(student)) {
      // An empty name line stands for nobody; any other is named to the teacher.
      if (!ini::TrimName(student).empty()) unstorable.Add(student);
      continue;
    }
    for (std::size_t k = 1; k <= kDoneFlags && k <= scores.size(); ++k)
      if (scores.At(k) != '0') done_flags.SetAt(k, '1');
    // The result is a Quillfen data file whatever the mode in force.
    written &= ProfileWrite(new_path, "Names", student, PackPairs(scores, Mode::kQuillfen));
  }
  old_file.Close();
  written &= ProfileWrite(new_path, "Misc", "Exercises", PackPairs(done_flags, Mode::kQuillfen));
  // Finish writes even after a refused value; a refused one fails the conversion all the same.
  written &= batch.Finish();
  backup.Finish();
  if (!written) {
    ShowMessage("I couldn't write the file " + new_path + ", so I didn't convert " + name + ".");
    return true;
  }
  ShowWarnings({unstorable.UnstorableMessage("convert")});
  converted = WithoutFolder(new_path);
  return true;
}

}  // namespace

Text ConvertOldDataFile(std::string_view old_name) {
  const Text name(old_name);
  if (!dos::FileExists(name)) {
    ShowMessage("I can't find file " + name);
    return Text();
  }
  const Text base = WithoutFolder(CopyText(name, 1, name.size() - 3));
  Text converted;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const Text new_path = NewDataFilePath(base);
    if (new_path.empty()) break;
    if (ConvertInto(name, new_path, converted)) return converted;
  }
  SayNamesTaken(base, name);
  return Text();
}

}  // namespace tw
