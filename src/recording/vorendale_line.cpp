#include "recording/vorendale_line.h"

namespace tw {

namespace {

// The program's own constants, shared with the tutor simulator: pass j starts at kBase + j and
// works modulo kModulusBase - j (94 down to 90); the check character is the accumulator plus
// kOffset, so "!" to "~".
constexpr int kBase = 17;
constexpr int kModulusBase = 95;
constexpr int kOffset = 33;
constexpr std::size_t kCheckCount = 5;
// What the tutor puts in positions 6 to 9.
constexpr std::string_view kTutorMark = "vdt1";

char ExpectedChar(std::string_view line, int pass) {
  const std::size_t k = kCheckCount + 1 - static_cast<std::size_t>(pass);
  const int modulus = kModulusBase - pass;
  int accumulator = kBase + pass;
  for (std::size_t i = k + 1; i <= line.size(); ++i) {
    accumulator =
        (accumulator + static_cast<int>(i) + static_cast<unsigned char>(line[i - 1])) % modulus;
  }
  return static_cast<char>((accumulator + kOffset) & 0xFF);
}

}  // namespace

bool VorendaleLineCheck(std::string_view line) {
  if (line.size() < kCheckCount) return false;
  for (int pass = 1; pass <= static_cast<int>(kCheckCount); ++pass) {
    const std::size_t k = kCheckCount + 1 - static_cast<std::size_t>(pass);
    if (line[k - 1] != ExpectedChar(line, pass)) return false;
  }
  return true;
}

void SignVorendaleLine(std::string& line) {
  if (line.size() < kCheckCount) return;
  for (int pass = 1; pass <= static_cast<int>(kCheckCount); ++pass) {
    line[kCheckCount - static_cast<std::size_t>(pass)] = ExpectedChar(line, pass);
  }
}

std::string MakeVorendaleLine(std::string_view first, std::string_view last,
                              std::string_view exercise, int percent, bool fake) {
  const int signed_percent = fake ? (percent > 0 ? percent - 1 : 1) : percent;
  std::string line(kCheckCount, ' ');
  line += kTutorMark;
  line += static_cast<char>(signed_percent + 33);
  line.append(first).append(1, '\t').append(last).append(1, '\t').append(exercise);
  SignVorendaleLine(line);
  line[9] = static_cast<char>(percent + 33);
  return line;
}

}  // namespace tw
