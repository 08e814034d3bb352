// Bringing a student disk up to date from the update directory of the current mode: every
// ordinary file that is missing on the disk or older there is copied, with its date and time;
// the students' own name and score files never are.
#pragma once

namespace tw {

// How an update ended, for the loop of disks.
enum class DiskUpdateEnd {
  kRan,                // the update ran (whatever it copied, skipped or said)
  kNoUpdateDirectory,  // the update directory named by the settings does not exist: said
  kNoStudentDisk,      // the student disk's folder does not exist (a drive without a disk): said
};

// Reads the student-disk box, the mode's update directory and the options "Comcom", "Mt" and
// "Noisy"; tells the teacher of a skipped disk, an Esc stop, a failed copy and a folder of the
// settings that does not exist. Leaves the updating caption for the caller to replace.
DiskUpdateEnd UpdateStudentDisk();

}  // namespace tw
