// The two lists of the main window as the views, the report and the recorders reach them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text/short_text.h"
#include "win/controls.h"

namespace tw {

// The students list and the exercises list of the main window. Before the window exists (or after
// it is gone) each is an empty stand-in, so a view run without a window changes nothing and cannot
// crash.
win::Control& StudentsList();
win::Control& ExercisesList();

// The entries of a list in list order.
std::vector<std::string> ListEntries(const win::Control& list);
// A caption's count: "1 student", "25 students", "0 exercises".
Text CountCaption(int count, const char* noun);

// Fills the students list with the students of "Names" in the file at viewed, each in name case,
// after what the list already holds; returns how many were added.
int FillStudentsList(const Text& viewed);

// Adds text unless the list holds an entry equal to it in any letter case.
void AddStringOnce(win::Control& list, std::string_view text);

}  // namespace tw
