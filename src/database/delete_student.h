#pragma once

namespace tw {

// Command 310: removes the highlighted student from the data file after asking.
void DeleteStudent();

}  // namespace tw
