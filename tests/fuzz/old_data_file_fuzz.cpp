// An old Quillfen data file (.TH), whatever it holds, converted when it is named in the data-file
// box and the teacher agrees; the class it becomes is then listed.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_program.h"

namespace {

constexpr const char* kSettings = "[Tallwick]\r\nQuillfen=1\r\nQF Data file=CLASS\r\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string old_file(reinterpret_cast<const char*>(data), size);
  tw::fuzz::RunProgram({{"TALLWICK.INI", kSettings}, {"CLASS1.TH", old_file}},
                       "type 203 CLASS1.TH\nfocus 202\nanswer Yes\nanswer OK\nanswer OK\n"
                       "answer OK\n");
  tw::fuzz::RunAgain("click 402\nselect 171 #1\nanswer OK\nanswer OK\n");
  return 0;
}
