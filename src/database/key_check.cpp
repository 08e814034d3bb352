/*
 * Fills the check flags of one student by computing afresh the character that vouches for each
 * stored score and comparing it with the one in "Verify". ReadKeyCheckSets gathers what is common
 * to the students, the key and the numbered exercises, and KeyCheck then reads the current
 * student's own lines. The set number links the three strings: position v of current_scores, of
 * "Verify" and of check_flags belongs to the same exercise.
 */
#include "database/key_check.h"

#include "core/profile.h"
#include "database/data_file.h"
#include "database/pair_packing.h"
#include "database/set_numbers.h"
#include "database/view_state.h"
#include "text/text_ops.h"

namespace tw {

namespace {

// The program's own constants: index offsets into the exercise, the name and the key; the modulus
// and addend that keep check characters within "#" to "{" (never "!", the filler of check strings,
// and never a control character); and the penalty of a failed line, not a multiple of kModulus.
constexpr int kExerciseOffset = 2;
constexpr int kNameOffset = 7;
constexpr int kKeyOffset = 13;
constexpr int kModulus = 89;
constexpr int kAddend = 35;
constexpr int kFailedLinePenalty = 7;

// The index wraps round the text, so text must not be empty. The unsigned cast keeps bytes above
// 127 positive, and with them the remainder taken in ScoreCheckChar.
int CodeAtCycled(std::string_view text, int p, int offset) {
  return static_cast<unsigned char>(text[static_cast<std::size_t>(p + offset) % text.size()]);
}

}  // namespace

char ScoreCheckChar(std::string_view student, std::string_view exercise, std::string_view key,
                    int p, bool line_passed) {
  const Text name = WithoutBlanks(UpperCopy(student));
  const Text exer = WithoutBlanks(UpperCopy(exercise));
  if (name.empty() || exer.empty() || key.empty() || p < 0) return '\0';
  int h = p + CodeAtCycled(exer, p, kExerciseOffset) + CodeAtCycled(name, p, kNameOffset) +
          CodeAtCycled(key, p, kKeyOffset);
  if (!line_passed) h += kFailedLinePenalty;
  // Student "Ann", exercise "Scale", key "K7" and p 80 pick "A" (65), "A" (65) and "7" (55): h is
  // 265, 265 % 89 is 87, and 87 + 35 gives "z". A failed line makes h 272 and gives "(".
  return static_cast<char>(h % kModulus + kAddend);
}

KeyCheckSets ReadKeyCheckSets() {
  const Text& file = Views().viewed_file;
  KeyCheckSets read;
  read.checked = TextPos(".INI", UpperCopy(file)) != 0;
  if (!read.checked) return read;
  const ProfileBatch reading(file);
  read.key = ProfileRead(file, "Misc", "SKey", "", kSetStringSize);
  for (const Text& exercise : ProfileListKeys(file, "Sets")) {
    const int v = SetNumberOf(ProfileRead(file, "Sets", exercise, "", 200));
    // An exercise without a set number has no position in the score string, so it is left out
    // here.
    if (v != 0) read.sets.emplace_back(exercise, v);
  }
  return read;
}

void KeyCheck(const KeyCheckSets& sets) {
  ViewState& views = Views();
  const Text& file = views.viewed_file;
  const Text& student = views.current_student;
  views.current_scores = ProfileRead(file, "Names", student, "", kSetStringSize);
  UnpackPairsInPlace(views.current_scores, State().mode);
  const Text& scores = views.current_scores;
  Text& flags = views.check_flags;
  flags.Clear();
  if (!sets.checked) {
    flags.PadTo(scores.size(), '1');
    return;
  }
  flags.PadTo(scores.size(), '!');
  const Text verify = ProfileRead(file, "Verify", student, "", kSetStringSize);
  for (const auto& [exercise, v] : sets.sets) {
    if (static_cast<std::size_t>(v) > scores.size()) continue;
    // A score is stored as the character of code 50 + score, so 80 is code 130. Codes outside 50
    // to 150 hold no score and keep the "!" set above.
    const int s = static_cast<unsigned char>(scores.At(static_cast<std::size_t>(v))) - 50;
    if (s < 0 || s > 100) continue;
    const char expected = ScoreCheckChar(student, exercise, sets.key, s, true);
    const bool genuine = expected != '\0' && verify.At(static_cast<std::size_t>(v)) == expected;
    flags.SetAt(static_cast<std::size_t>(v), genuine ? '1' : '0');
  }
}

void KeyCheck() {
  const ProfileBatch reading(Views().viewed_file);
  KeyCheck(ReadKeyCheckSets());
}

}  // namespace tw
