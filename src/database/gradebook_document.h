// A CSV file as another program wrote it (a course system's gradebook), kept so that writing it
// back changes nothing but the cells that were filled in: every field's own bytes and quoting, the
// separator, each line's end and the text encoding.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

enum class TextEncoding { kUtf8, kUtf8WithMark, kUtf16Le, kUtf16Be, kWindows1252 };

struct GradebookDocument {
  TextEncoding encoding = TextEncoding::kUtf8;
  char separator = ',';
  bool quotes_every_field = false;    // the header's fields are all quoted: new fields are too
  std::string new_line_end = "\r\n";  // the end a line that had none gets when cells follow it
  struct Line {
    std::vector<std::string> raw;     // each field as it stands in the file, quotes included
    std::vector<std::string> values;  // each field's text, unquoted, in UTF-8
    std::string end;                  // "\r\n", "\n", "\r", or empty on a last line without one
  };
  std::vector<Line> lines;
};

// Reads the bytes of a CSV file; nullopt, with error set, when they are no text in any of the
// encodings above or a quoted field never ends.
std::optional<GradebookDocument> ParseGradebookDocument(std::string_view bytes, std::string& error);

// The file again, in the encoding it came in; lines and fields that were not set are byte for byte
// as read.
std::string WriteGradebookDocument(const GradebookDocument& document);

// Sets a field of a line (UTF-8), with empty fields before it where the line is shorter, quoted
// where its text needs it or the file quotes every field.
void SetGradebookField(GradebookDocument& document, std::size_t line, std::size_t column,
                       std::string_view utf8);

// Whether every character of utf8 can be written in the document's encoding.
bool EncodableIn(TextEncoding encoding, std::string_view utf8);

}  // namespace tw
