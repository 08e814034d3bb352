#include "database/score_merge.h"

#include "database/data_file.h"
#include "database/pair_packing.h"
#include "shell/profile.h"

namespace tw {

char EmptyScoreChar(Mode mode) { return mode == Mode::kQuillfen ? '0' : '!'; }

bool MergeScoreChar(Text& scores, std::size_t n, char c, char filler) {
  if (n < 1 || n > Text::kMax) return false;
  scores.PadTo(n, filler);
  if (static_cast<unsigned char>(c) <= static_cast<unsigned char>(scores.At(n))) return false;
  scores.SetAt(n, c);
  return true;
}

bool MergeScore(std::string_view dos_path, std::string_view student, std::size_t n, char c,
                Mode mode) {
  Text scores = UnpackPairs(ProfileRead(dos_path, "Names", student, "", kSetStringSize), mode);
  if (!MergeScoreChar(scores, n, c, EmptyScoreChar(mode))) return false;
  ProfileWrite(dos_path, "Names", student, PackPairs(scores, mode));
  return true;
}

bool UpdateDoneFlags(std::string_view dos_path, Text& done_flags, std::size_t k) {
  if (k < 1 || k > done_flags.size() || done_flags.At(k) == '1') return false;
  done_flags.SetAt(k, '1');
  ProfileWrite(dos_path, "Misc", "Exercises", PackPairs(done_flags, Mode::kQuillfen));
  return true;
}

}  // namespace tw
