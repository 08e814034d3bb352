/*
 * Picks a spoken name for one control in three steps, the first that applies winning: the table of
 * fixed names by id, then the control's own caption, then the nearest label before it. Names taken
 * from a template pass through WithoutMnemonic; the fixed ones are returned as they stand. An
 * index past the end gives an empty name.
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
    {kStudentDiskViewingLabel, "Student disk viewing mark"},
    {kDataFileViewingLabel, "Data file viewing mark"},
};

// "&Data file:" becomes "Data file": the marker goes first, then colons and blanks at the end.
std::string WithoutMnemonic(const char* text) {
  std::string plain;
  for (const char* p = text; *p != '\0'; ++p) {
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
      // Walks back from index - 1 to 0, so the order of the template decides: kOralSoundFileField
      // gets "WAV file".
      for (std::size_t i = index; i-- > 0;)
        if (controls[i].kind == ControlKind::kStatic && controls[i].text[0] != '\0')
          return WithoutMnemonic(controls[i].text);
      return {};
    case ControlKind::kStatic:
    case ControlKind::kBlackFrame: return {};
  }
  return {};
}

}  // namespace tw::res
