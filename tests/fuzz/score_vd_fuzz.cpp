// A Vorendale student disk's score.vd, whatever it holds: viewing the disk folds it into vd.vd,
// a second fold changes nothing, and recording it into the class file ends normally.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_program.h"

namespace {

constexpr const char* kSettings =
    "[Tallwick]\r\nQuillfen=0\r\nData file=CLASS\r\nStudent disk=C:\\DISK\r\nExpected=3\r\n";
constexpr const char* kClass = "[Misc]\r\nNumber of sets=0\r\n[Names]\r\n";
constexpr const char* kAnswers = "answer OK\nanswer OK\nanswer OK\nanswer OK\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string score_vd(reinterpret_cast<const char*>(data), size);
  const std::string view = std::string("click 401\n") + kAnswers;
  tw::fuzz::RunProgram({{"TALLWICK.INI", kSettings}, {"CLASS.sco", kClass}, {"DISK/score.vd", score_vd}},
                       view);
  const std::string folded = tw::fuzz::ReadHomeFile("DISK/vd.vd");
  tw::fuzz::RunAgain(view);
  if (tw::fuzz::ReadHomeFile("DISK/vd.vd") != folded) std::abort();
  tw::fuzz::RunAgain(std::string("click 305\n") + kAnswers);
  return 0;
}
