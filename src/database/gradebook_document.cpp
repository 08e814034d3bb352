/*
 * Turns the bytes of a CSV file into lines of fields and back again. Parsing decodes the bytes to
 * UTF-8, chooses a separator from the first line, then reads field by field, keeping both the raw
 * spelling and the unquoted value. Writing joins the raw spellings alone and ignores the values,
 * so a cell has to be changed through SetGradebookField, which keeps the two in step.
 */
#include "database/gradebook_document.h"

#include <array>

#include "database/csv_export_text.h"
#include "database/text_encoding.h"

namespace tw {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

// The text of bytes in UTF-8, and the encoding it was in.
bool DecodeText(std::string_view bytes, TextEncoding& encoding, std::string& text) {
  if (bytes.starts_with(kUtf8Mark)) {
    encoding = TextEncoding::kUtf8WithMark;
    text = bytes.substr(kUtf8Mark.size());
    return IsUtf8(text);
  }
  // UTF-16 is recognised by its mark alone. Without one, the zero bytes of its ASCII characters
  // get the file refused below.
  if (bytes.starts_with(kUtf16LeMark) || bytes.starts_with(kUtf16BeMark)) {
    const bool big = bytes.starts_with(kUtf16BeMark);
    encoding = big ? TextEncoding::kUtf16Be : TextEncoding::kUtf16Le;
    return Utf16ToUtf8(bytes.substr(2), big, text);
  }
  // A NUL is in no text of a one-byte encoding.
  if (bytes.find('\0') != std::string_view::npos) return false;
  // UTF-8 has to be tried first, since the Windows-1252 branch has no test that could fail. A file
  // of plain ASCII counts as UTF-8, so accented text added to it later is written as UTF-8.
  if (IsUtf8(bytes)) {
    encoding = TextEncoding::kUtf8;
    text = bytes;
  } else {
    encoding = TextEncoding::kWindows1252;
    text = Windows1252ToUtf8(bytes);
  }
  return true;
}

// The separator of the first line: the one of comma, semicolon and tab that it holds most often
// outside quotes; a comma where it holds none.
char DetectSeparator(std::string_view text) {
  constexpr std::array<char, 3> kCandidates = {',', ';', '\t'};
  std::array<int, 3> counts{};
  bool quoted = false;
  for (const char c : text) {
    // A doubled quote flips this twice and so changes nothing. In "Smith, Ann";Add;Sub the comma
    // is passed over and the two semicolons win. Line breaks inside quotes are passed over as
    // well.
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\r' || c == '\n') break;
    for (std::size_t i = 0; i < kCandidates.size(); ++i) counts[i] += c == kCandidates[i];
  }
  std::size_t best = 0;
  // Only a strictly higher count replaces the best so far, so a tie goes to the earlier candidate,
  // comma first.
  for (std::size_t i = 1; i < kCandidates.size(); ++i)
    if (counts[i] > counts[best]) best = i;
  return kCandidates[best];
}

// Reads the field that begins at pos up to (not past) the separator or line end after it.
bool ReadField(std::string_view text, char separator, std::size_t& pos, std::string& raw,
               std::string& value) {
  const std::size_t start = pos;
  value.clear();
  // A quote opens a quoted field only as its first character; further on it is ordinary text, as
  // in 5" disk.
  if (pos < text.size() && text[pos] == '"') {
    for (++pos;; ++pos) {
      if (pos >= text.size()) return false;
      if (text[pos] != '"') {
        value += text[pos];
      } else if (pos + 1 < text.size() && text[pos + 1] == '"') {
        value += '"';
        ++pos;
      } else {
        ++pos;
        break;
      }
    }
  }
  // Unquoted text, or what a sloppy writer left after the closing quote, up to the separator.
  while (pos < text.size() && text[pos] != separator && text[pos] != '\r' && text[pos] != '\n')
    value += text[pos++];
  // The raw text is cut from the input rather than rebuilt, so odd quoting survives a rewrite:
  // "Ann" x has the value Ann x but keeps its quotes here.
  raw = text.substr(start, pos - start);
  return true;
}

// Takes the line end at pos and steps past it. It doesn't check that a line break stands there:
// the caller comes here only after a field that stopped at one or at the end of the text.
std::string LineEndAt(std::string_view text, std::size_t& pos) {
  if (pos >= text.size()) return "";
  if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') {
    pos += 2;
    return "\r\n";
  }
  return std::string(1, text[pos++]);
}

bool NeedsQuotes(std::string_view value, char separator) {
  for (const char c : value)
    if (c == separator || c == '"' || c == '\r' || c == '\n') return true;
  return false;
}

}  // namespace

std::optional<GradebookDocument> ParseGradebookDocument(std::string_view bytes,
                                                        std::string& error) {
  GradebookDocument document;
  std::string text;
  if (!DecodeText(bytes, document.encoding, text)) {
    error = "it is not a text file";
    return std::nullopt;
  }
  document.separator = DetectSeparator(text);
  std::size_t pos = 0;
  while (pos < text.size()) {
    GradebookDocument::Line line;
    // Each line gets at least one field, a blank line one empty field. A separator at the very end
    // still yields an empty last field, while a final line break starts no further line.
    for (;;) {
      std::string raw, value;
      if (!ReadField(text, document.separator, pos, raw, value)) {
        error =
            "a quoted field of line " + std::to_string(document.lines.size() + 1) + " never ends";
        return std::nullopt;
      }
      line.raw.push_back(std::move(raw));
      line.values.push_back(std::move(value));
      if (pos >= text.size() || text[pos] != document.separator) break;
      ++pos;
    }
    line.end = LineEndAt(text, pos);
    document.lines.push_back(std::move(line));
  }
  if (!document.lines.empty()) {
    const std::vector<std::string>& header = document.lines.front().raw;
    // One unquoted heading is enough to clear this, and an empty heading without quotes counts as
    // unquoted.
    document.quotes_every_field = true;
    for (const std::string& raw : header)
      if (!raw.starts_with('"')) document.quotes_every_field = false;
  }
  return document;
}

std::string WriteGradebookDocument(const GradebookDocument& document) {
  std::string text;
  for (const GradebookDocument::Line& line : document.lines) {
    for (std::size_t i = 0; i < line.raw.size(); ++i) {
      if (i > 0) text += document.separator;
      text += line.raw[i];
    }
    text += line.end;
  }
  // Decoding removed the byte order mark, so it is put back here for the encodings that had one.
  switch (document.encoding) {
    case TextEncoding::kUtf8:
      return text;
    case TextEncoding::kUtf8WithMark:
      return std::string(kUtf8Mark) + text;
    case TextEncoding::kUtf16Le:
      return std::string(kUtf16LeMark) + Utf8ToUtf16(text, false);
    case TextEncoding::kUtf16Be:
      return std::string(kUtf16BeMark) + Utf8ToUtf16(text, true);
    case TextEncoding::kWindows1252: {
      // Every field read came from Windows-1252 and every field set was checked to fit.
      std::string bytes;
      Utf8ToWindows1252(text, bytes);
      return bytes;
    }
  }
  return text;
}

// The line must exist, as its index is not checked; the column may lie past the line's end.
void SetGradebookField(GradebookDocument& document, std::size_t line, std::size_t column,
                       std::string_view utf8) {
  GradebookDocument::Line& l = document.lines[line];
  if (l.raw.size() <= column) {
    // Both vectors grow to the same length. Setting column 4 of a line with two fields makes five,
    // with columns 2 and 3 left empty in the file's quoting style.
    l.raw.resize(column + 1, document.quotes_every_field ? "\"\"" : "");
    l.values.resize(column + 1);
  }
  l.values[column] = utf8;
  if (document.quotes_every_field || NeedsQuotes(utf8, document.separator)) {
    std::string quoted = "\"";
    for (const char c : utf8) {
      // A quote inside the text is doubled, the form ReadField undoes: 5" disk becomes "5"" disk".
      if (c == '"') quoted += '"';
      quoted += c;
    }
    l.raw[column] = quoted + '"';
  } else {
    l.raw[column] = utf8;
  }
}

// The Unicode encodings can hold any character, so only Windows-1252 needs a trial conversion,
// whose bytes are thrown away. FillGradebook asks this about exercise names before it changes the
// document.
bool EncodableIn(TextEncoding encoding, std::string_view utf8) {
  if (encoding != TextEncoding::kWindows1252) return true;
  std::string bytes;
  return Utf8ToWindows1252(utf8, bytes);
}

}  // namespace tw
