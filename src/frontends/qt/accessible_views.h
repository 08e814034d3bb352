// What the window tells assistive technology where Qt's own accounts fall short for the
// program's controls: its radio buttons (not exclusive for Qt, as the program sets their marks)
// are radio buttons, and its drop-down boxes are named by their fixed names, not by their text.
#pragma once

namespace tw::qt {

// Installs the accessibility factory for the control views (once; later calls do nothing).
void InstallAccessibleViews();

}  // namespace tw::qt
