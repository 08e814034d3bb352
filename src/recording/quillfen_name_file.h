// "name.qf" and "screen.txt" beside a Quillfen score file.
#pragma once

#include <string_view>

#include "text/short_text.h"

namespace tw {

// The file name in the folder of score_path (normally ...\score.qf): score_path with its last 8
// characters replaced by name; "" when score_path is shorter than 8 characters.
Text BesideScoreFile(std::string_view score_path, std::string_view name);

// The fourth line of "name.qf" stands for the Windows edition when it has at least 200 characters
// and its seventh is "W"; anything else stands for the DOS edition.
bool IsWindowsEdition(std::string_view edition_line);

// Reads "name.qf" beside the viewed file: sets the recorded student name (last name, " ", first
// name), the display name (first, " ", last, through NameCase) and the result message ("Ann Smith
// from Room 4 used Windows Quillfen."), and counts the edition in "WIN-QF" or "DOS-QF". A missing,
// empty or unreadable file changes nothing.
void ReadNameFile();

}  // namespace tw
