#include "core/setting_rules.h"

#include <cstdint>
#include <iterator>
#include <type_traits>

#include "text/text_ops.h"

namespace tw {

namespace {

// Acceptance rules: text and flag fields accept any text (a flag is on only for "1"); numbers
// and levels accept only their own range.
template <Text ProgramState::*Field>
void AcceptText(ProgramState& s, const Text& v) {
  s.*Field = v;
}

template <Text ProgramState::*Field>
Text TextOf(const ProgramState& s) {
  return s.*Field;
}

template <bool ProgramState::*Field>
void AcceptFlag(ProgramState& s, const Text& v) {
  s.*Field = v == "1";
}

template <bool ProgramState::*Field>
Text FlagText(const ProgramState& s) {
  return s.*Field ? "1" : "0";
}

// 1 to max_digits characters that convert as a whole to an integer within [lo, hi].
template <auto Field, std::size_t MaxDigits, std::int32_t Lo, std::int32_t Hi>
void AcceptNumber(ProgramState& s, const Text& v) {
  if (v.empty() || v.size() > MaxDigits) return;
  const IntConversion n = TextToInt(v);
  using Value = std::remove_reference_t<decltype(s.*Field)>;
  if (n.ok() && n.value >= Lo && n.value <= Hi) s.*Field = static_cast<Value>(n.value);
}

template <auto Field>
Text NumberText(const ProgramState& s) {
  return IntToText(s.*Field);
}

// A counter: up to 5 digits, 0 to 29999.
template <std::uint16_t ProgramState::*Field>
void AcceptCounter(ProgramState& s, const Text& v) {
  AcceptNumber<Field, 5, 0, 29999>(s, v);
}

// A level: the first character, when it is a digit.
void AcceptLevel(ProgramState& s, const Text& v) {
  const char first = v.At(1);
  if (first >= '0' && first <= '9') s.expected_level = static_cast<std::int16_t>(first - '0');
}

void AcceptMode(ProgramState& s, const Text& v) {
  s.mode = v == "1" ? Mode::kQuillfen : Mode::kVorendale;
}

Text ModeText(const ProgramState& s) { return s.mode == Mode::kQuillfen ? "1" : "0"; }

using S = Setting;
using W = Written;
using P = ProgramState;

// In the order start-up reads them, which is the order of the enum.
constexpr SettingRule kRules[] = {
    {S::kStudentDisk, "Student disk", "A:\\", &AcceptText<&P::student_disk>,
     &TextOf<&P::student_disk>, W::kAtExit},
    {S::kUpdateDirectory, "Update directory", "", &AcceptText<&P::vorendale_update_dir>,
     &TextOf<&P::vorendale_update_dir>, W::kWhenSet},
    {S::kQfUpdateDirectory, "QF Update directory", "", &AcceptText<&P::quillfen_update_dir>,
     &TextOf<&P::quillfen_update_dir>, W::kWhenSet},
    {S::kOralSoundFile, "Oral sound file", "", &AcceptText<&P::oral_sound_file>,
     &TextOf<&P::oral_sound_file>, W::kWhenSet},
    {S::kQuillfen, "Quillfen", "1", &AcceptMode, &ModeText, W::kAtExit},
    {S::kUpdateOn, "Update ON", "0", &AcceptFlag<&P::update_on>, &FlagText<&P::update_on>,
     W::kWhenSet},
    {S::kNoisy, "Noisy", "0", &AcceptFlag<&P::noisy>, &FlagText<&P::noisy>, W::kWhenSet},
    {S::kComcom, "Comcom", "0", &AcceptFlag<&P::comcom>, &FlagText<&P::comcom>, W::kWhenSet},
    {S::kMt, "Mt", "0", &AcceptFlag<&P::mt>, &FlagText<&P::mt>, W::kWhenSet},
    {S::kEraze, "Eraze", "0", &AcceptFlag<&P::eraze>, &FlagText<&P::eraze>, W::kWhenSet},
    // A mode's data-file name: read at start-up for the mode just loaded, written at exit for
    // the current mode and by a mode switch for the mode being left.
    {S::kDataFile, "Data file", "Scores", &AcceptText<&P::data_file_name>,
     &TextOf<&P::data_file_name>, W::kBoth},
    {S::kQfDataFile, "QF Data file", "Data", &AcceptText<&P::data_file_name>,
     &TextOf<&P::data_file_name>, W::kBoth},
    {S::kExpected, "Expected", "6", &AcceptLevel, &NumberText<&P::expected_level>, W::kWhenSet},
    {S::kVExpected, "VExpected", "85", &AcceptNumber<&P::expected_percent, 3, 70, 100>,
     &NumberText<&P::expected_percent>, W::kWhenSet},
    {S::kOrals, "Orals", "0", &AcceptFlag<&P::orals>, &FlagText<&P::orals>, W::kWhenSet},
    {S::kOralTime, "Oral time", "8", &AcceptNumber<&P::oral_minutes, 2, 0, 99>,
     &NumberText<&P::oral_minutes>, W::kWhenSet},
    {S::kWinVd, "WIN-VD", "0", &AcceptCounter<&P::win_vd>, &NumberText<&P::win_vd>, W::kAtExit},
    {S::kDosVd, "DOS-VD", "0", &AcceptCounter<&P::dos_vd>, &NumberText<&P::dos_vd>, W::kAtExit},
    {S::kWinQf, "WIN-QF", "0", &AcceptCounter<&P::win_qf>, &NumberText<&P::win_qf>, W::kAtExit},
    {S::kDosQf, "DOS-QF", "0", &AcceptCounter<&P::dos_qf>, &NumberText<&P::dos_qf>, W::kAtExit},
    {S::kAll, "All", "", nullptr, nullptr, W::kAtExit},
};

constexpr bool RowsFollowTheEnum() {
  for (std::size_t i = 0; i < std::size(kRules); ++i)
    if (static_cast<std::size_t>(kRules[i].setting) != i) return false;
  return true;
}
static_assert(std::size(kRules) == static_cast<std::size_t>(Setting::kAll) + 1 &&
                  RowsFollowTheEnum(),
              "one row for every setting, in the order of the enum");

}  // namespace

const SettingRule& RuleOf(Setting setting) { return kRules[static_cast<std::size_t>(setting)]; }
const SettingRule* RulesBegin() { return std::begin(kRules); }
const SettingRule* RulesEnd() { return std::end(kRules); }

}  // namespace tw
