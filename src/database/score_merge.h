// Merging one result into a score string: a stored result never goes down.
#pragma once

#include <cstddef>
#include <string_view>

#include "core/program_state.h"
#include "text/short_text.h"

namespace tw {

// The filler of positions without a result: "!" for Vorendale, "0" for Quillfen.
char EmptyScoreChar(Mode mode);

// Pads scores with filler up to position n and puts c there when its code is higher than the one
// there. True when c was put there (padding alone does not count).
bool MergeScoreChar(Text& scores, std::size_t n, char c, char filler);

// Merges c at set number n into the score string of student in "Names" of the file at dos_path
// (unpacked and packed again in Quillfen mode); the string is written back only when c raised it.
// A stored string that does not unpack whole (UnpacksWhole) is left alone: false.
bool MergeScore(std::string_view dos_path, std::string_view student, std::size_t n, char c,
                Mode mode);

// The done-flags string of a Quillfen file: "Misc" "Exercises" unpacked, and whether it may be
// written back (it unpacked whole).
struct DoneFlags {
  Text digits;
  bool writable = true;
};
DoneFlags ReadDoneFlags(std::string_view dos_path);

// Marks the exercise of code index k as done in the done-flags string, when the string reaches
// position k and holds no "1" there; the string is then packed and written back to the file at
// dos_path. The string is never lengthened, and one that is not writable is never changed. True
// when it changed.
bool UpdateDoneFlags(std::string_view dos_path, DoneFlags& done_flags, std::size_t k);

}  // namespace tw
