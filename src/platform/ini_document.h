// One ini file in memory: its bytes, cut into pieces (section lines, key lines, and runs of other
// lines), with indexes for the first section and the first key of each name.
//
// The bytes are kept as read; a changed or added line is appended to them and its piece points
// there, so an edit never moves the rest of the file and Serialize() gives back every untouched
// byte as it was. Callers check names and values for storability first (ini_names.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ini_names.h"

namespace tw::ini {

class Document {
 public:
  Document();  // an empty file
  explicit Document(std::string bytes);
  Document(Document&&) noexcept;
  Document& operator=(Document&&) noexcept;
  ~Document();

  // The whole value (line end excluded) of the first matching key of the first matching section.
  std::optional<std::string_view> Find(std::string_view section, std::string_view key);
  // The key names of the first matching section in file order, each name once (its first line).
  std::vector<std::string> Keys(std::string_view section);

  // Both return false when the file stays as it was. Set writes new lines as key=value CR LF.
  bool Set(std::string_view section, std::string_view key, std::string_view value);
  bool Erase(std::string_view section, std::string_view key);

  std::string Serialize() const;
  // Bytes held, for the cache's budget.
  std::size_t HeldBytes() const { return text_.capacity(); }

 private:
  enum class Kind : std::uint8_t { kOther, kKey, kSectionLine };
  struct Piece {  // 16 bytes: a file of short lines has many
    std::uint64_t offset : 56 = 0;   // into text_
    std::uint64_t line_end : 2 = 0;  // length of the line end of the piece's last line: 0 to 2
    Kind kind : 2 = Kind::kOther;
    std::uint32_t length = 0;  // line end included
    std::uint32_t equals = 0;  // key lines: position of the first "=" within the piece
  };
  static_assert(sizeof(Piece) == 16);
  struct Section {
    Piece header;               // absent (length 0) for the lines before the first section line
    std::uint32_t name_start = 0;   // the trimmed name within the header line
    std::uint32_t name_length = 0;
    std::vector<Piece> body;
    std::unique_ptr<NameIndex> keys;  // built at the first lookup, dropped when keys are removed
  };

  Piece LineAt(std::size_t start, bool under_section) const;
  std::string_view Bytes(const Piece& piece) const;
  std::string_view KeyName(const Piece& piece) const;
  std::string_view SectionName(const Section& section) const;
  void SetSectionName(Section& section) const;
  Section* FindSection(std::string_view name);
  std::optional<std::uint32_t> FindKey(Section& section, std::string_view key);
  NameIndex& KeyIndex(Section& section);
  std::size_t InsertionPoint(Section& section);
  void EnsureLineEnd(Piece& piece);
  Piece AppendLine(std::string_view line, Kind kind, std::uint32_t equals);
  void AppendSection(std::string_view section, std::string_view key, std::string_view value);

  std::string text_;
  std::vector<Section> sections_;  // [0]: the lines before the first section line
  NameIndex section_index_;
};

}  // namespace tw::ini
