// A Quillfen disk's name.qf, whatever it holds, read when a recording has exercises selected.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_program.h"
#include "recording/quillfen_line.h"

namespace {

constexpr const char* kSettings =
    "[Tallwick]\r\nQuillfen=1\r\nQF Data file=CLASS\r\nStudent disk=C:\\DISK\r\nExpected=3\r\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string score_qf = tw::MakeQuillfenLine("Smith Ann", "AEM", '3', false) +
                                      "\r\n" +
                                      tw::MakeQuillfenLine("Smith Ann", "AET", '4', false) + "\r\n";
  const std::string name_qf(reinterpret_cast<const char*>(data), size);
  tw::fuzz::RunProgram({{"TALLWICK.INI", kSettings},
                        {"CLASS.qfo", "[Misc]\r\nNumber of sets=0\r\n"},
                        {"DISK/score.qf", score_qf},
                        {"DISK/name.qf", name_qf}},
                       "click 305\nanswer OK\n");
  // Now the class holds both exercises: select one and record again, which reads name.qf.
  tw::fuzz::RunAgain(
      "click 402\nhighlight 172 #1\nclick 404\nclick 305\nanswer OK\nanswer OK\nanswer OK\n");
  return 0;
}
