// One ini file in memory: its bytes, an index of the first section line of each name, and for each
// section that was looked into its lines cut into pieces (key lines, and runs of other lines) with
// an index of its keys.
//
// Only what a lookup can reach costs memory beyond the bytes, so hostile files of many short lines
// stay small. Reading a file indexes section names and nothing else; a section whose name repeats
// an earlier one (the first wins, so nothing reaches it) or is empty is not indexed, and it and its
// lines are kept as one run of bytes that is never looked into. Within a section that is looked
// into, a key line whose name repeats an earlier one stays within a run of other lines until the
// key before it is erased.
//
// The bytes are kept as read, but for UTF-8 byte-order marks at the start, which are left out; a
// changed or added line goes to a second buffer and its piece points there, so an edit never moves
// nor copies the rest of the file and Serialize() gives back every untouched byte as it was. Once
// the superseded lines outweigh the file, Set parses the file afresh. Callers check names and
// values for storability first (ini_names.h), and pass none that lies in the document itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ini/ini_names.h"

namespace tw::ini {

class LineEnds;

class Document {
 public:
  // The most a document holds, well above any file the engine reads or writes: larger bytes read
  // as an empty file, and a Set that could pass it is refused.
  static constexpr std::size_t kMaxBytes = std::size_t{256} << 20;

  Document();  // an empty file
  explicit Document(std::string bytes);
  Document(Document&&) noexcept;
  Document& operator=(Document&&) noexcept;
  ~Document();

  // The whole value (line end excluded) of the first matching key of the first matching section.
  std::optional<std::string_view> Find(std::string_view section, std::string_view key);
  // The key names of the first matching section in file order, each name once (its first line).
  std::vector<std::string> Keys(std::string_view section);

  enum class SetResult { kUnchanged, kChanged, kTooLarge };
  // Writes new lines as key=value CR LF. kTooLarge (the document could not hold the change)
  // leaves the document as it was.
  SetResult Set(std::string_view section, std::string_view key, std::string_view value);
  // False when the document stays as it was.
  bool Erase(std::string_view section, std::string_view key);

  std::string Serialize() const;
  // What Serialize() gives, without a copy, while no edit was made since the document took its
  // bytes in; nullopt once one was.
  std::optional<std::string_view> UneditedBytes() const;
  // The bytes Serialize() gives.
  std::size_t Size() const { return size_; }
  // Bytes held, for the cache's budget.
  std::size_t HeldBytes() const;

 private:
  // Offsets run through text_ and on through added_; no piece spans both.
  struct Piece {                     // 16 bytes: a section of many short keys has many
    std::uint32_t offset = 0;
    std::uint32_t length : 30 = 0;   // line end included
    std::uint32_t line_end : 2 = 0;  // length of the line end of the piece's last line: 0 to 2
    std::uint32_t name = 0;          // key lines: where the trimmed name begins in the piece
    std::uint32_t name_length = 0;   // key lines: its length (never 0); 0 for other lines
    bool IsKey() const { return name_length != 0; }
  };
  static_assert(sizeof(Piece) == 16);

  // The lines of a section that was looked into, or of a stretch without a section line that an
  // edit changed (the last line of the file, given a line end).
  struct Body {
    std::uint32_t start = 0;  // the stretch of text_ it stands for; none for an added section
    std::uint32_t end = 0;
    Piece header;  // absent (length 0) in a stretch without a section line
    std::vector<Piece> lines;
    NameIndex keys;  // every key piece, each with a name of its own
  };

  std::string_view View(std::size_t offset, std::size_t length) const;
  std::string_view Bytes(const Piece& piece) const;
  std::string_view KeyName(const Piece& piece) const;
  std::size_t EqualsSign(const Piece& piece) const;
  std::string_view Value(const Piece& piece) const;
  static Piece LineAt(LineEnds& ends, std::size_t start, std::size_t base, bool keys);
  std::optional<std::uint32_t> FindSection(std::string_view name) const;
  std::optional<std::uint32_t> FindKey(const Body& body, std::string_view key) const;
  Body& Cut(std::uint32_t name);
  void IndexKeys(Body& body) const;
  void Uncover(Body& body, std::size_t from, std::string_view name) const;
  std::size_t InsertionPoint(Body& body);
  void EnsureLineEnd(Piece& piece);
  std::size_t EnsureLineEnd(std::vector<Piece>& lines, std::size_t i);
  void EnsureFinalLineEnd();
  Piece AppendLine(std::string_view line, std::uint32_t name, std::uint32_t name_length);
  void AppendSection(std::string_view section, std::string_view key, std::string_view value);

  std::string text_;   // the bytes as read
  std::string added_;  // the lines that edits wrote
  std::size_t size_ = 0;
  NameSpanIndex sections_;  // to where the name of each section's first section line lies
  // By where their section's name lies (a stretch without one: where it begins), so in file
  // order: those of text_ first, then the added sections.
  std::map<std::uint32_t, Body> bodies_;
};

}  // namespace tw::ini
