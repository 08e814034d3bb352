// The lines of a Vorendale "score.vd": five check characters, four characters of the tutor's own,
// the score as the character of code p + 33, then first name, TAB, last name, TAB, exercise name.
//
// Pass j (1 to 5) checks position k = 6 - j over everything behind it, the later check characters
// included. Each pass sums modulo its own of five consecutive moduli (94 to 90), and a change of
// one byte moves every sum by 1 to 255 either way, which is never a multiple of all five: a changed
// byte behind position 5 fails some pass, and a changed check character fails its own.
// Check characters lie from "!" to "~".
#pragma once

#include <string>
#include <string_view>

namespace tw {

// True when the five check characters match the rest of the line.
bool VorendaleLineCheck(std::string_view line);

// Sets the five check characters of a line of at least five characters.
void SignVorendaleLine(std::string& line);

// A signed line as the tutor writes it (without the line end), percent 0 to 100. With fake the line
// carries the check characters of another score, as a line whose score was edited by hand.
std::string MakeVorendaleLine(std::string_view first, std::string_view last,
                              std::string_view exercise, int percent, bool fake);

}  // namespace tw
