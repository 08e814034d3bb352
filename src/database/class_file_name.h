// The name a file made of the lists' class is offered under: it says what the file holds, the
// class of a data file or the students of one student disk.
#pragma once

#include <string>
#include <string_view>

namespace tw {

// The last name of a DOS path without its extension: "C:\CLASSES\HIST.SCO" gives "HIST", "A:"
// gives "".
std::string PathStem(std::string_view dos_path);

// Without an extension: the data file's name ("hist") while the data file is viewed, "student
// disk" and the disk's folder or drive ("student disk ANN", "student disk A") while the student
// disk is; "class" when there is no name to take.
std::string ClassFileStem();

}  // namespace tw
