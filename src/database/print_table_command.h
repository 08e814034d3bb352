// The File menu's "Print the table...": the class as the lists show it, laid out as a table in
// the desktop's print preview, from which the teacher prints it or saves it as PDF.
#pragma once

namespace tw {

// What printing empty lists says.
inline constexpr const char* kNothingToPrintMessage =
    "I have nothing to print. Try clicking \"Record\" or \"Freshen\" first.";

void PrintClassTableCommand();

}  // namespace tw
