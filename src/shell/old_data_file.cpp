#include "shell/old_data_file.h"

#include <cstdio>

#include "database/pair_packing.h"
#include "platform/dos_fs.h"
#include "platform/dos_plain_file.h"
#include "shell/profile.h"
#include "shell/program_state.h"
#include "shell/text_ops.h"
#include "shell/window_services.h"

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

// Program folder + base + ".QFO"; when that file exists, the first free numbered name made of the
// base cut to 6 characters and a three-digit number (after the 99th the 99th is taken anyway).
Text NewDataFilePath(const Text& base) {
  const Text& folder = State().program_folder;
  const Text plain = folder + base + ".QFO";
  if (!dos::FileExists(plain)) return plain;
  const Text stem = CopyText(base, 1, 6);
  Text numbered;
  for (int n = 1; n <= kLastNumberedName; ++n) {
    char digits[4];
    std::snprintf(digits, sizeof digits, "%03d", n);
    numbered = folder + stem + digits + ".QFO";
    if (!dos::FileExists(numbered)) break;
  }
  return numbered;
}

}  // namespace

Text ConvertOldDataFile(std::string_view old_name) {
  const Text name(old_name);
  if (!dos::FileExists(name)) {
    ShowMessage("I can't find file " + name);
    return Text();
  }
  const Text new_path = NewDataFilePath(WithoutFolder(CopyText(name, 1, name.size() - 3)));

  dos::TextFileReader old_file;
  if (old_file.Open(name) != dos::kOk) return Text();
  Text line;
  for (std::size_t i = 0; i < kHeaderLines && old_file.ReadLine(line); ++i) {
  }

  Text done_flags;
  done_flags.PadTo(kDoneFlags, '0');
  ProfileBatch batch(new_path);
  Text student;
  while (old_file.ReadLine(student)) {
    Text scores;
    old_file.ReadLine(scores);  // a file that ends after a name gives an empty scores line
    for (std::size_t k = 1; k <= kDoneFlags && k <= scores.size(); ++k)
      if (scores.At(k) != '0') done_flags.SetAt(k, '1');
    // The result is a Quillfen data file whatever the mode in force.
    ProfileWrite(new_path, "Names", NameCase(student), PackPairs(scores, Mode::kQuillfen));
  }
  old_file.Close();
  ProfileWrite(new_path, "Misc", "Exercises", PackPairs(done_flags, Mode::kQuillfen));
  batch.Finish();
  return WithoutFolder(new_path);
}

}  // namespace tw
