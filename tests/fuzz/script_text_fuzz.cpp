// The script language's words: any line splits into words without running past its end, and a
// text quoted the runner's way reads back as the one word it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "frontends/script/script_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  tw::headless::Words words(text);
  std::string word;
  std::size_t count = 0;
  while (words.Next(word))
    if (++count > size) std::abort();  // every word takes at least one byte of the line
  tw::headless::Words rest(text);
  rest.Rest();
  tw::headless::ParseDuration(text);

  const std::string quoted_text = tw::headless::Quote(text);
  tw::headless::Words quoted(quoted_text);
  if (!quoted.Next(word) || word != text || !quoted.AtEnd()) std::abort();
  tw::headless::Words whole(quoted_text);
  if (whole.Rest() != text) std::abort();
  return 0;
}
