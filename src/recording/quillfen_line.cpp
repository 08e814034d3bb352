#include "recording/quillfen_line.h"

#include <array>

#include "text/text_ops.h"

namespace tw {

namespace {

// The program's own constants, shared with the tutor simulator.
constexpr std::array<int, 4> kDivisors = {3, 5, 7, 11};
constexpr std::array<int, 4> kModuli = {94, 93, 91, 89};
constexpr int kOffset = 33;
constexpr std::size_t kCheckCount = 4;
// What the tutor puts in positions 5 and 6.
constexpr std::string_view kTutorMark = "qf";

int Code(std::string_view line, std::size_t pos) {
  return static_cast<unsigned char>(line[pos - 1]);
}

// The sum starts from character 5 reduced by the modulus, which changes nothing for lines of six
// characters or more and keeps the check characters of a five-character line in range too.
int ExpectedCode(std::string_view line, std::size_t r) {
  int v = Code(line, 5) % kModuli[r];
  for (std::size_t i = 6; i <= line.size(); ++i) {
    v = (Code(line, i) + v + Code(line, i - 1) / kDivisors[r]) % kModuli[r];
  }
  return v + kOffset;
}

}  // namespace

bool IsQuillfenScoreLine(std::string_view line) {
  return line.size() >= 5 && line.size() <= kQuillfenLineMax &&
         line.find("SCORE.QF") == std::string_view::npos &&
         line.find("TEXTRPwk") == std::string_view::npos;
}

QuillfenScore ParseQuillfenLine(std::string_view line) {
  QuillfenScore score;
  const std::size_t length = line.size();
  if (length < 5) return score;
  std::size_t p = length - 4;
  for (std::size_t at = length - 1; at >= length - 4; --at) {
    if (line[at - 1] == ' ') {
      p = at;
      break;
    }
  }
  if (p > 7) score.student = NameCase(line.substr(6, p - 7));
  score.code = line.substr(p, length - 1 - p);
  score.level = line[length - 1];
  return score;
}

bool QuillfenLineCheck(std::string_view line) {
  if (line.size() < 5) return false;
  for (std::size_t r = 0; r < kCheckCount; ++r) {
    if (Code(line, r + 1) != ExpectedCode(line, r)) return false;
  }
  return true;
}

void SignQuillfenLine(std::string& line) {
  if (line.size() < 5) return;
  // The sums start at position 5, so the check characters do not depend on each other.
  for (std::size_t r = 0; r < kCheckCount; ++r) line[r] = static_cast<char>(ExpectedCode(line, r));
}

std::string MakeQuillfenLine(std::string_view name, std::string_view code, char level, bool fake) {
  std::string line(kCheckCount, ' ');
  line.append(kTutorMark).append(name).append(1, ' ').append(code);
  line += fake ? (level == '1' ? '2' : '1') : level;
  SignQuillfenLine(line);
  line.back() = level;
  return line;
}

}  // namespace tw
