// The headless runner's script language, whatever a script says, run against a class and a
// student disk of each tutor in the sandbox. Scripts that name drive Z: (the whole computer) or
// a path of the computer are passed over, so the run stays inside the sandbox.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_program.h"
#include "recording/quillfen_line.h"

namespace {

constexpr std::size_t kMaxScript = 4096;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxScript) return 0;
  const std::string script(reinterpret_cast<const char*>(data), size);
  if (!tw::fuzz::StaysInSandbox(script)) return 0;
  static const std::string score_qf = tw::MakeQuillfenLine("Smith Ann", "AEM", '3', false) + "\r\n";
  tw::fuzz::RunProgram(
      {{"TALLWICK.INI", "[Tallwick]\r\nData file=CLASS\r\nStudent disk=C:\\DISK\r\n"},
       {"CLASS.sco", "[Misc]\r\nNumber of sets=0\r\n"},
       {"CLASS.qfo", "[Misc]\r\nNumber of sets=0\r\n"},
       {"DISK/score.qf", score_qf},
       {"VD/score.vd", "Ann\tLee\tADD1\t90\r\n"}},
      script);
  return 0;
}
