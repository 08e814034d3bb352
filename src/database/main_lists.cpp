#include "database/main_lists.h"

#include "core/profile.h"
#include "core/window_services.h"
#include "resources/templates.h"
#include "text/text_ops.h"
#include "win/window_engine.h"

namespace tw {

namespace {

// One stand-in per list, built from the list's own template so that it sorts as the list does.
template <int kId>
win::Control& ListOrStandIn() {
  if (win::Control* list = win::GetControl(win::MainWindow(), kId)) return *list;
  static win::Control stand_in(*res::FindControlTemplate(res::kMainDialog, kId));
  stand_in.ResetContent();
  return stand_in;
}

}  // namespace

win::Control& StudentsList() { return ListOrStandIn<kStudentsList>(); }
win::Control& ExercisesList() { return ListOrStandIn<kExercisesList>(); }

std::vector<std::string> ListEntries(const win::Control& list) {
  std::vector<std::string> entries;
  entries.reserve(static_cast<std::size_t>(list.Count()));
  for (int i = 0; i < list.Count(); ++i) entries.push_back(list.GetItemText(i));
  return entries;
}

Text CountCaption(int count, const char* noun) {
  return IntToText(count) + " " + noun + PluralSuffix(count);
}

int FillStudentsList(const Text& viewed) {
  win::Control& students = StudentsList();
  const win::HeldChanges filling(students);
  int count = 0;
  for (const Text& key : ProfileListKeys(viewed, "Names")) {
    students.AddString(NameCase(key));
    ++count;
  }
  return count;
}

void AddStringOnce(win::Control& list, std::string_view text) {
  // A start index of -1 makes the search cover the whole list.
  if (list.FindStringExact(-1, text) == win::LB_ERR) list.AddString(text);
}

}  // namespace tw
