/*
 * Converts text between UTF-8, UTF-16 and Windows-1252 one character at a time. UTF-8 is read
 * through NextCodePoint, which moves the position only past a well-formed character. On a
 * malformed one the strict functions return false, while Utf8ToUtf16 and Utf8ToWindows1252Shown
 * step over one byte and write a substitute.
 */
#include "database/text_encoding.h"

#include <array>
#include <cstdint>
#include <optional>

#include "database/csv_export_text.h"

namespace tw {

namespace {

// One past the highest character that Windows-1252 has a byte for (U+2122, the trade mark sign).
constexpr std::uint32_t kWindows1252Top = 0x2123;

// The next character of utf8 at pos (which it moves past it), or nullopt where the bytes there
// are no well-formed character.
std::optional<std::uint32_t> NextCodePoint(std::string_view utf8, std::size_t& pos) {
  // Plain char may be signed; without the cast, bytes from 0x80 up could turn negative and fail
  // the range tests below. The caller ensures that pos is inside the text.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
  const unsigned char lead = byte(pos);
  std::size_t length = 0;
  std::uint32_t code = 0, least = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    // least is the smallest character that needs this length; a lower result is an overlong form,
    // as C0 80 would be for 0.
    length = 2, code = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07, least = 0x10000;
  } else {
    // A continuation byte or a byte from F8 up cannot start a character.
    return std::nullopt;
  }
  // Must come before the loop, which reads up to length - 1 bytes past the lead.
  if (pos + length > utf8.size()) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) return std::nullopt;
    // Each continuation byte adds six bits: E2 84 A2 goes from 0x2 to 0x84 to 0x2122.
    code = (code << 6) | (byte(pos + i) & 0x3F);
  }
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
  pos += length;
  return code;
}

// Expects a code of at most 0x10FFFF. The branches write all but the last six bits, which the
// final line adds for every multi-byte length.
void AppendUtf8(std::uint32_t code, std::string& out) {
  if (code < 0x80) {
    out += static_cast<char>(code);
    return;
  }
  if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
  }
  out += static_cast<char>(0x80 | (code & 0x3F));
}

void AppendUnit(std::uint16_t unit, bool big_endian, std::string& out) {
  const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
  out += big_endian ? high : low;
  out += big_endian ? low : high;
}

}  // namespace

bool IsUtf8(std::string_view bytes) {
  for (std::size_t pos = 0; pos < bytes.size();)
    if (!NextCodePoint(bytes, pos)) return false;
  return true;
}

bool Utf16ToUtf8(std::string_view bytes, bool big_endian, std::string& utf8) {
  // An odd count leaves utf8 untouched; a later failure leaves the part converted so far.
  if (bytes.size() % 2 != 0) return false;
  utf8.clear();
  utf8.reserve(bytes.size());
  const auto unit = [&](std::size_t i) {
    const auto a = static_cast<unsigned char>(bytes[i]),
               b = static_cast<unsigned char>(bytes[i + 1]);
    return static_cast<std::uint32_t>(big_endian ? (a << 8) | b : (b << 8) | a);
  };
  for (std::size_t i = 0; i < bytes.size(); i += 2) {
    std::uint32_t code = unit(i);
    // A low surrogate is valid only after a high one, and the pair step below consumes it there,
    // so one met here stands alone.
    if (code >= 0xDC00 && code <= 0xDFFF) return false;
    if (code >= 0xD800 && code <= 0xDBFF) {
      if (i + 2 >= bytes.size()) return false;
      const std::uint32_t low = unit(i + 2);
      if (low < 0xDC00 || low > 0xDFFF) return false;
      // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
      i += 2;
    }
    AppendUtf8(code, utf8);
  }
  return true;
}

std::string Utf8ToUtf16(std::string_view utf8, bool big_endian) {
  std::string out;
  // Enough for any input: no UTF-8 byte, malformed ones included, accounts for more than two bytes
  // of output.
  out.reserve(utf8.size() * 2);
  for (std::size_t pos = 0; pos < utf8.size();) {
    // Text that is not UTF-8 never reaches here (it was read from UTF-16 or made by the program);
    // were it to, a byte would become the replacement character rather than stop the loop.
    const std::size_t start = pos;
    std::optional<std::uint32_t> next = NextCodePoint(utf8, pos);
    if (!next) pos = start + 1;
    const std::uint32_t code = next.value_or(0xFFFD);
    if (code < 0x10000) {
      AppendUnit(static_cast<std::uint16_t>(code), big_endian, out);
    } else {
      // The reverse of the pairing in Utf16ToUtf8: 0x1F600 less 0x10000 is 0xF600, whose upper
      // bits give D83D and lower ten DE00.
      AppendUnit(static_cast<std::uint16_t>(0xD800 + ((code - 0x10000) >> 10)), big_endian, out);
      AppendUnit(static_cast<std::uint16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)), big_endian, out);
    }
  }
  return out;
}

namespace {

// The byte of a character in Windows-1252, or -1.
int Windows1252ByteOf(std::uint32_t code) {
  // The inverse table, built once from the forward one so that the two cannot disagree.
  static const std::array<std::int16_t, kWindows1252Top> kByteOf = [] {
    std::array<std::int16_t, kWindows1252Top> table;
    // -1 marks a character without a byte, because 0 is itself a valid byte.
    table.fill(-1);
    for (int b = 0; b < 256; ++b) {
      const std::string one = Windows1252ToUtf8(std::string(1, static_cast<char>(b)));
      std::size_t pos = 0;
      // Relies on Windows1252ToUtf8 giving a well-formed character below kWindows1252Top for all
      // 256 bytes.
      table[*NextCodePoint(one, pos)] = static_cast<std::int16_t>(b);
    }
    return table;
  }();
  // Characters run up to 0x10FFFF, so the bound is checked before indexing.
  return code < kWindows1252Top ? kByteOf[code] : -1;
}

}  // namespace

bool Utf8ToWindows1252(std::string_view utf8, std::string& bytes) {
  bytes.clear();
  bytes.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::optional<std::uint32_t> code = NextCodePoint(utf8, pos);
    const int byte = code ? Windows1252ByteOf(*code) : -1;
    // On failure bytes holds the characters converted before this one.
    if (byte < 0) return false;
    bytes += static_cast<char>(byte);
  }
  return true;
}

std::string Utf8ToWindows1252Shown(std::string_view utf8) {
  std::string bytes;
  bytes.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::size_t start = pos;
    const std::optional<std::uint32_t> code = NextCodePoint(utf8, pos);
    if (!code) pos = start + 1;
    const int byte = code ? Windows1252ByteOf(*code) : -1;
    bytes += byte < 0 ? '?' : static_cast<char>(byte);
  }
  return bytes;
}

}  // namespace tw
