/*
 * Raises single characters inside packed strings of an ini file: read, unpack, change, pack,
 * write. Both updates write only after a real change and leave alone a string that did not unpack
 * whole, since packing a partial result could lose the rest.
 */
#include "database/score_merge.h"

#include "core/profile.h"
#include "database/data_file.h"
#include "database/pair_packing.h"

namespace tw {

char EmptyScoreChar(Mode mode) { return mode == Mode::kQuillfen ? '0' : '!'; }

bool MergeScoreChar(Text& scores, std::size_t n, char c, char filler) {
  if (n < 1 || n > Text::kMax) return false;
  scores.PadTo(n, filler);
  // Compared unsigned because Vorendale codes reach 150 for 100%, which a signed char holds as
  // -106, below every lower score.
  if (static_cast<unsigned char>(c) <= static_cast<unsigned char>(scores.At(n))) return false;
  scores.SetAt(n, c);
  return true;
}

bool MergeScore(std::string_view dos_path, std::string_view student, std::size_t n, char c,
                Mode mode) {
  const Text stored = ProfileRead(dos_path, "Names", student, "", kSetStringSize);
  if (!UnpacksWhole(stored, mode)) return false;
  Text scores = UnpackPairs(stored, mode);
  if (!MergeScoreChar(scores, n, c, EmptyScoreChar(mode))) return false;
  ProfileWrite(dos_path, "Names", student, PackPairs(scores, mode));
  return true;
}

DoneFlags ReadDoneFlags(std::string_view dos_path) {
  const Text stored = ProfileRead(dos_path, "Misc", "Exercises", "", 240);
  return DoneFlags{UnpackPairs(stored, Mode::kQuillfen), UnpacksWhole(stored, Mode::kQuillfen)};
}

bool UpdateDoneFlags(std::string_view dos_path, DoneFlags& done_flags, std::size_t k) {
  Text& digits = done_flags.digits;
  // The range tests come before At(k), so a k of 0 or past the end never reaches the string.
  if (!done_flags.writable || k < 1 || k > digits.size() || digits.At(k) == '1') return false;
  digits.SetAt(k, '1');
  ProfileWrite(dos_path, "Misc", "Exercises", PackPairs(digits, Mode::kQuillfen));
  return true;
}

}  // namespace tw
