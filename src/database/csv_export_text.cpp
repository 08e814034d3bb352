/*
 * Converts Windows-1252 bytes to UTF-8 and builds CSV rows from fields. CsvRow passes each field
 * to CsvField, which first lets SpreadsheetSafeText add an apostrophe and then decides on quotes.
 * Conversion is a separate step for the caller to do first, since CsvRow takes its fields as UTF-8
 * already.
 */
#include "database/csv_export_text.h"

#include <algorithm>
#include <cstdint>

namespace tw {

namespace {

// Windows-1252 0x80 to 0x9F; 0 where the table assigns nothing.
constexpr std::uint16_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98
};

// Writes one to three bytes, which covers codes up to 0xFFFF; the largest in the table above is
// 0x2122. For example, 0x20AC becomes E2 82 AC.
void AppendUtf8(std::uint32_t code, std::string& out) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "-49", "2.50": a number as the table writes one, which a spreadsheet reads as a number.
bool IsPlainNumber(std::string_view text) {
  // One minus is taken off and no plus, so "--5" and "+5" both fail the digit test and count as
  // formulas.
  if (text.starts_with('-')) text.remove_prefix(1);
  const std::size_t dot = text.find('.');
  const std::string_view whole = text.substr(0, dot);
  const std::string_view fraction = dot == std::string_view::npos ? "" : text.substr(dot + 1);
  const auto digits = [](std::string_view part) {
    return !part.empty() && std::all_of(part.begin(), part.end(), IsDigit);
  };
  // A dot needs digits on both sides, so "5." and "-.5" are no plain numbers; "1.2.3" fails
  // because its fraction "2.3" holds a dot.
  return digits(whole) && (dot == std::string_view::npos || digits(fraction));
}

// A text that a spreadsheet would take for a formula: one that begins with "=", "+", "-", "@",
// a tab or a carriage return, and is not a plain number.
bool RunsAsFormula(std::string_view text) {
  constexpr std::string_view kFormulaStarts = "=+-@\t\r";
  return !text.empty() && kFormulaStarts.find(text.front()) != std::string_view::npos &&
         !IsPlainNumber(text);
}

}  // namespace

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) {
    // char may be signed; without this cast a byte from 0x80 up could widen to a huge code instead
    // of 128 to 255.
    const auto byte = static_cast<unsigned char>(c);
    std::uint32_t code = byte;
    if (byte >= 0x80 && byte <= 0x9F && kHighControls[byte - 0x80] != 0)
      code = kHighControls[byte - 0x80];
    AppendUtf8(code, out);
  }
  return out;
}

std::string SpreadsheetSafeText(std::string_view utf8) {
  std::string text;
  text.reserve(utf8.size() + 1);
  if (RunsAsFormula(utf8)) text.push_back('\'');
  text.append(utf8);
  return text;
}

std::string CsvField(std::string_view utf8) {
  // The apostrophe goes in before the quoting test and so ends up inside the quotes: =A1,B1
  // becomes "'=A1,B1".
  const std::string text = SpreadsheetSafeText(utf8);
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string field = "\"";
  for (const char c : text) {
    if (c == '"') field += '"';
    field += c;
  }
  field += '"';
  return field;
}

std::string CsvRow(const std::vector<std::string>& utf8_fields) {
  std::string row;
  for (std::size_t i = 0; i < utf8_fields.size(); ++i) {
    if (i > 0) row += ',';
    row += CsvField(utf8_fields[i]);
  }
  row += "\r\n";
  return row;
}

}  // namespace tw
