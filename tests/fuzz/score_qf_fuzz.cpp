// A Quillfen student disk's score.qf, whatever it holds, read in each of its forms: listed, one
// student shown, recorded into the class file, and the class report made from it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_program.h"

namespace {

constexpr const char* kSettings =
    "[Tallwick]\r\nQuillfen=1\r\nQF Data file=CLASS\r\nStudent disk=C:\\DISK\r\nExpected=3\r\n";
constexpr const char* kAnswers = "answer OK\nanswer OK\nanswer OK\nanswer OK\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string score_qf(reinterpret_cast<const char*>(data), size);
  tw::fuzz::RunProgram({{"TALLWICK.INI", kSettings},
                        {"CLASS.qfo", "[Misc]\r\nNumber of sets=0\r\n"},
                        {"DISK/score.qf", score_qf}},
                       std::string("click 401\n") + kAnswers);
  tw::fuzz::RunAgain(std::string("click 401\nselect 171 #1\n") + kAnswers);
  tw::fuzz::RunAgain(std::string("click 401\nclick 303\n") + kAnswers);
  tw::fuzz::RunAgain(std::string("click 305\n") + kAnswers);
  tw::fuzz::RunAgain(std::string("click 402\nclick 303\n") + kAnswers);
  return 0;
}
