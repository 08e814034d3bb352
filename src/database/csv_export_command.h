// The File menu's export of the class: a save-file dialog, then the CSV file of the lists.
#pragma once

#include <string>
#include <string_view>

namespace tw {

// The name the dialog offers for the class's CSV file: the data file's name with ".csv".
std::string CsvNameForDataFile(std::string_view data_file_path);

// Asks where to save the class as the lists show it, offering a name that says what it holds,
// and writes it there; a failure is said in a message box, a written file on the status line
// (caption 190).
void ExportClassCommand();

}  // namespace tw
