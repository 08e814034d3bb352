/*
 * Derives the spoken names of controls and keys by scanning constant tables and the caller's
 * templates; nothing is kept between calls. A control's id is tried against the fixed names first
 * and its kind decides only after that, so a listed id wins over its own caption. Button captions
 * and label texts pass through the same stripping.
 */
#include "resources/accessible_names.h"

#include "resources/ids.h"

namespace tw::res {

namespace {

struct FixedName {
  int id;
  const char* name;
};

constexpr FixedName kFixedNames[] = {
    {kStudentsList, "Students"},
    {kExercisesList, "Exercises"},
    {kStudentDiskBox, "Student disk"},
    {kDataFileBox, "Data file"},
};

struct LabelFor {
  int label;
  int control;
};

constexpr LabelFor kLabels[] = {
    {kStudentsCaption, kStudentsList},
    {kExercisesCaption, kExercisesList},
    {kStudentDiskViewingLabel, kStudentDiskRadio},
    {kDataFileViewingLabel, kDataFileRadio},
};

// Turns "&Student disk:" into "Student disk": the marker goes first, then colons and spaces at the
// end.
std::string WithoutMnemonic(const char* text) {
  std::string plain;
  for (const char* p = text; *p != '\0'; ++p) {
    // A "&" that ends the text is kept: skipping it would land on the terminator, and the loop
    // would run on past it.
    if (*p == '&' && p[1] != '\0') ++p;  // "&&" stands for one "&"
    plain.push_back(*p);
  }
  while (!plain.empty() && (plain.back() == ':' || plain.back() == ' ')) plain.pop_back();
  return plain;
}

}  // namespace

std::string AccessibleName(std::span<const ControlTemplate> controls, std::size_t index) {
  if (index >= controls.size()) return {};
  const ControlTemplate& control = controls[index];
  if (control.id >= 0)
    for (const FixedName& fixed : kFixedNames)
      if (fixed.id == control.id) return fixed.name;
  switch (control.kind) {
    case ControlKind::kPushButton:
    case ControlKind::kDefPushButton:
    case ControlKind::kRadioButton:
    case ControlKind::kCheckBox: return WithoutMnemonic(control.text);
    case ControlKind::kEdit:
    case ControlKind::kListBox:
    case ControlKind::kComboBox:
      // The nearest earlier static with text wins, whatever lies between: "WAV file:" names the
      // oral timer's sound field "WAV file". Testing i before lowering it ends the walk after
      // entry 0, and index 0 makes no pass.
      for (std::size_t i = index; i-- > 0;)
        if (controls[i].kind == ControlKind::kStatic && controls[i].text[0] != '\0')
          return WithoutMnemonic(controls[i].text);
      return {};
    case ControlKind::kStatic:
    case ControlKind::kBlackFrame: return {};
  }
  return {};
}

int LabelledControl(int label) {
  for (const LabelFor& l : kLabels)
    if (l.label == label) return l.control;
  return 0;
}

std::string AcceleratorKeyName(std::span<const Accelerator> table, int command) {
  for (const Accelerator& a : table) {
    if (a.command != command) continue;
    switch (a.key) {
      // For 'v', 118 - 97 + 65 = 86 is 'V', giving "Alt+V".
      case Accelerator::Key::kAltLetter:  // the table holds lower-case letters
                                          // only
        return std::string("Alt+") + static_cast<char>(a.letter - 'a' + 'A');
      case Accelerator::Key::kEscape: return "Esc";
      case Accelerator::Key::kF1: return "F1";
      case Accelerator::Key::kTab: return "Tab";
      case Accelerator::Key::kShiftTab: return "Shift+Tab";
    }
  }
  return {};
}

}  // namespace tw::res
