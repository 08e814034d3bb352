// The lines of a Quillfen "score.qf": four check characters, two characters of the tutor's own, the
// student name (last name first), a space, the exercise code and the level digit.
//
// Check character r sums the line from position 5 modulo M[r], each position adding its code and
// the code before it divided by D[r]. A change of one byte moves the four sums by amounts that no
// byte change makes multiples of all four moduli at once (the tests try every pair of byte values),
// so every single changed byte fails the check. Check characters lie from "!" to "~".
#pragma once

#include <string>
#include <string_view>

#include "text/short_text.h"

namespace tw {

inline constexpr std::size_t kQuillfenLineMax = 40;

// A line that may hold a score: 5 to 40 characters, holding neither "SCORE.QF" nor "TEXTRPwk".
bool IsQuillfenScoreLine(std::string_view line);

struct QuillfenScore {
  Text student;      // positions 7 to p - 1 through NameCase: the student's key; may be empty
  ShortText<3> code; // positions p + 1 to L - 1
  char level = '0';  // position L
};
// The parts of a score line. p, the space before the code, is the last space among positions L - 1
// to L - 4, else L - 4.
QuillfenScore ParseQuillfenLine(std::string_view line);

// True when the four check characters match the rest of the line.
bool QuillfenLineCheck(std::string_view line);

// Sets the four check characters of a line of at least five characters.
void SignQuillfenLine(std::string& line);

// A signed line as the tutor writes it (without the line end): name as the tutor writes it
// ("Smith Ann"), code, level digit. With fake the line carries the check characters of another
// level, as a line whose level was edited by hand.
std::string MakeQuillfenLine(std::string_view name, std::string_view code, char level, bool fake);

}  // namespace tw
