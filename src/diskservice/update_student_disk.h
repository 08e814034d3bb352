// Bringing a student disk up to date from the update directory of the current mode: every
// ordinary file that is missing on the disk or older there is copied, with its date and time;
// the students' own name and score files never are.
#pragma once

namespace tw {

// Reads the student-disk box, the mode's update directory and the options "Comcom", "Mt" and
// "Noisy"; tells the teacher of a skipped disk, an Esc stop and a failed copy. Leaves the
// updating caption for the caller to replace.
void UpdateStudentDisk();

}  // namespace tw
