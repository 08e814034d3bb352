// The files the program keeps for itself: data files, old data files, the settings, the drive
// letters of the home and everything in the backup folder. A file the teacher asks for (an
// export, a printed table) is never written onto one of them, however its name is spelt.
#pragma once

#include <string>
#include <string_view>

namespace tw {

// Empty when a file the teacher asked for may be written at dos_path; else the message that says
// why not. The place is looked at as a write reaches it: letter case, host or DOS form, ".." and
// links (of the file and of its folders) make no difference.
std::string KeptFileRefusal(std::string_view dos_path);

}  // namespace tw
