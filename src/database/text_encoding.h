// Text in the encodings that files from other programs come in, to and from UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace tw {

// Whether bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool IsUtf8(std::string_view bytes);

// UTF-16 code units of bytes (an even count) as UTF-8; false on an odd count or an unpaired
// surrogate.
bool Utf16ToUtf8(std::string_view bytes, bool big_endian, std::string& utf8);
std::string Utf8ToUtf16(std::string_view utf8, bool big_endian);

// Windows-1252 bytes of UTF-8 text, the inverse of Windows1252ToUtf8; false where a character has
// no byte.
bool Utf8ToWindows1252(std::string_view utf8, std::string& bytes);
// The same for text shown to the teacher: a character without a byte (or a byte that is no UTF-8)
// becomes "?".
std::string Utf8ToWindows1252Shown(std::string_view utf8);

}  // namespace tw
