// TextToInt: any text either fails at a position inside it or gives a 32-bit value that reads
// back the same from its decimal form.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "text/text_ops.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const tw::IntConversion result = tw::TextToInt(text);
  if (!result.ok()) {
    if (result.error_pos > text.size() + 1) std::abort();
    return 0;
  }
  const std::string decimal = std::to_string(result.value);
  const tw::IntConversion again = tw::TextToInt(decimal);
  if (!again.ok() || again.value != result.value) std::abort();
  return 0;
}
