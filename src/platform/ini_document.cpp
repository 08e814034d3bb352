/*
 * Cuts ini text into pieces that point into one buffer, finds names through hash indexes, and
 * joins the pieces again on output. The parsing constructor classifies the text line by line and
 * indexes the sections; a section's keys are indexed at their first lookup. An edit appends its
 * new line to text_ and redirects or inserts a piece, so replaced bytes stay in the buffer but no
 * longer reach Serialize. Because an append may move the buffer, a view from Bytes, KeyName or
 * Find must not be used after an edit.
 */
#include "platform/ini_document.h"

#include <cstring>
#include <limits>

namespace tw::ini {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// Where the run of blank lines that ends text begins (text.size() when its last line has content).
std::size_t TrailingBlankLinesStart(std::string_view text) {
  std::size_t last = text.size();
  while (last > 0 && (IsBlank(text[last - 1]) || IsLineEnd(text[last - 1]))) --last;
  if (last == 0) return 0;
  // The line end after the last content stays with that line: in "; a\r\n\r\n" content stops at 3,
  // so the blank run starts at 5.
  std::size_t end = last;
  while (end < text.size() && !IsLineEnd(text[end])) ++end;
  if (end == text.size()) return end;
  return end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
}

}  // namespace

// Element 0 exists even in an empty file, so real sections are numbered from 1.
Document::Document() { sections_.emplace_back(); }
// Pieces hold offsets rather than pointers, so they stay right when text_ moves to another object.
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;
Document::~Document() = default;

// The line that starts at start, classified: a section line begins with "[" and holds a "]"; a
// key line (only under a section) has a name before its first "="; comments and all else are other.
Document::Piece Document::LineAt(std::size_t start, bool under_section) const {
  const char* const base = text_.data();
  const std::size_t size = text_.size();
  std::size_t end = start;
  while (end < size && !IsLineEnd(base[end])) ++end;
  std::size_t next = end;
  if (next < size) {
    next += (base[next] == '\r' && next + 1 < size && base[next + 1] == '\n') ? 2 : 1;
  }

  // For "a=1\r\n" the loop stops at 3 and next is 5, which gives length 5 and line_end 2.
  Piece piece;
  piece.offset = start;
  piece.length = static_cast<std::uint32_t>(next - start);
  piece.line_end = next - end;
  std::size_t first = start;
  while (first < end && IsBlank(base[first])) ++first;
  if (first == end || base[first] == ';') return piece;
  // A "[" line without "]" ends up as an other line even if it holds "=", so "[a=b" is no key.
  if (base[first] == '[') {
    if (std::memchr(base + first + 1, ']', end - first - 1) != nullptr) {
      piece.kind = Kind::kSectionLine;
    }
    return piece;
  }
  const void* equals = std::memchr(base + first, '=', end - first);
  // Lines before the first section stay other lines, so element 0 gets no keys. The position
  // counts from the line start, indentation included: "  a=1" gives 3.
  if (under_section && base[first] != '=' && equals != nullptr) {
    piece.kind = Kind::kKey;
    piece.equals = static_cast<std::uint32_t>(static_cast<const char*>(equals) - (base + start));
  }
  return piece;
}

Document::Document(std::string bytes) : text_(std::move(bytes)) {
  sections_.emplace_back();
  for (std::size_t pos = 0; pos < text_.size();) {
    const Piece piece = LineAt(pos, sections_.size() > 1);
    pos += piece.length;
    if (piece.kind == Kind::kSectionLine) {
      Section& section = sections_.emplace_back();
      section.header = piece;
      SetSectionName(section);
      continue;
    }
    std::vector<Piece>& body = sections_.back().body;
    // The length is checked before joining so that the 32-bit sum cannot wrap; a run that would
    // grow too long starts another piece.
    if (piece.kind == Kind::kOther && !body.empty() && body.back().kind == Kind::kOther &&
        body.back().length <= std::numeric_limits<std::uint32_t>::max() - piece.length) {
      body.back().length += piece.length;  // a run of other lines is one piece
      body.back().line_end = piece.line_end;
    } else {
      body.push_back(piece);
    }
  }
  auto name_of = [this](std::uint32_t i) { return SectionName(sections_[i]); };
  // Sections with an empty name are left out of the index and so cannot be found, and a repeated
  // name leads to its first section. Both kinds are still written back by Serialize.
  for (std::size_t i = 1; i < sections_.size(); ++i) {
    const std::string_view name = name_of(static_cast<std::uint32_t>(i));
    if (!name.empty()) section_index_.Add(name, static_cast<std::uint32_t>(i), name_of);
  }
}

std::string_view Document::Bytes(const Piece& piece) const {
  return std::string_view(text_).substr(piece.offset, piece.length);
}

std::string_view Document::KeyName(const Piece& piece) const {
  return TrimName(Bytes(piece).substr(0, piece.equals));
}

void Document::SetSectionName(Section& section) const {
  const std::string_view line = Bytes(section.header);
  const std::size_t open = line.find('[');
  const std::size_t close = line.find(']', open + 1);
  // In "[ Class ]" the brackets are at 0 and 8, so the name starts at 2 with length 5. These
  // positions are relative to the header, so they still hold after EnsureLineEnd has copied the
  // header elsewhere.
  const std::string_view name = TrimName(line.substr(open + 1, close - open - 1));
  section.name_start = static_cast<std::uint32_t>(name.data() - line.data());
  section.name_length = static_cast<std::uint32_t>(name.size());
}

std::string_view Document::SectionName(const Section& section) const {
  return Bytes(section.header).substr(section.name_start, section.name_length);
}

Document::Section* Document::FindSection(std::string_view name) {
  const auto found = section_index_.Find(
      TrimName(name), [this](std::uint32_t i) { return SectionName(sections_[i]); });
  // The pointer goes into sections_ and is no longer valid once AppendSection adds an element.
  return found ? &sections_[*found] : nullptr;
}

NameIndex& Document::KeyIndex(Section& section) {
  // The index stores positions in body, so whoever shifts a key line must drop it.
  if (!section.keys) {
    section.keys = std::make_unique<NameIndex>();
    auto name_of = [&](std::uint32_t i) { return KeyName(section.body[i]); };
    for (std::size_t i = 0; i < section.body.size(); ++i) {
      if (section.body[i].kind != Kind::kKey) continue;
      section.keys->Add(name_of(static_cast<std::uint32_t>(i)), static_cast<std::uint32_t>(i),
                        name_of);
    }
  }
  return *section.keys;
}

std::optional<std::uint32_t> Document::FindKey(Section& section, std::string_view key) {
  return KeyIndex(section).Find(TrimName(key),
                                [&](std::uint32_t i) { return KeyName(section.body[i]); });
}

std::optional<std::string_view> Document::Find(std::string_view section, std::string_view key) {
  Section* found = FindSection(section);
  if (found == nullptr) return std::nullopt;
  const auto index = FindKey(*found, key);
  if (!index) return std::nullopt;
  const Piece& piece = found->body[*index];
  // For "a=1\r\n" this takes 5 - 2 - 1 - 1 = 1 byte from position 2. Blanks around the value are
  // kept.
  return Bytes(piece).substr(piece.equals + 1, piece.length - piece.line_end - piece.equals - 1);
}

std::vector<std::string> Document::Keys(std::string_view section) {
  std::vector<std::string> keys;
  Section* found = FindSection(section);
  if (found == nullptr) return keys;
  const NameIndex& index = KeyIndex(*found);
  auto name_of = [&](std::uint32_t i) { return KeyName(found->body[i]); };
  for (std::size_t i = 0; i < found->body.size(); ++i) {
    if (found->body[i].kind != Kind::kKey) continue;
    const std::string_view name = name_of(static_cast<std::uint32_t>(i));
    if (index.Find(name, name_of) == i) keys.emplace_back(name);  // later duplicates are hidden
  }
  return keys;
}

Document::Piece Document::AppendLine(std::string_view line, Kind kind, std::uint32_t equals) {
  Piece piece;
  piece.offset = text_.size();
  piece.length = static_cast<std::uint32_t>(line.size());
  piece.equals = equals;
  piece.kind = kind;
  // Only CR LF is recognised here; a caller that appends a line with a single-byte end has to set
  // line_end itself.
  piece.line_end = line.size() >= 2 && line.substr(line.size() - 2) == "\r\n" ? 2 : 0;
  text_.append(line);
  return piece;
}

void Document::EnsureLineEnd(Piece& piece) {
  // Without a line end, "a=1" and a following "b=2" would be written as one line. The absent
  // header of element 0 has length 0 and is left alone.
  if (piece.line_end != 0 || piece.length == 0) return;
  std::string line(Bytes(piece));
  line += "\r\n";
  piece = AppendLine(line, piece.kind, piece.equals);
}

// A new key goes after the last line of its section that is not blank, so blank lines that
// separate it from the next section stay in front of that section.
std::size_t Document::InsertionPoint(Section& section) {
  std::vector<Piece>& body = section.body;
  std::size_t at = body.size();
  while (at > 0 && body[at - 1].kind == Kind::kOther) {
    Piece& other = body[at - 1];
    // With a key and then "; x\r\n\r\n" as the body, split is 5: the run is cut into pieces of 5
    // and 2 bytes, and the new key goes between them at index 2. A wholly blank piece gives 0 and
    // is stepped over.
    const std::size_t split = TrailingBlankLinesStart(Bytes(other));
    if (split == 0) {
      --at;
      continue;
    }
    if (split < other.length) {
      Piece blank = other;
      blank.offset += split;
      blank.length = static_cast<std::uint32_t>(other.length - split);
      other.length = static_cast<std::uint32_t>(split);
      other.line_end = Bytes(other).ends_with("\r\n") ? 2 : 1;  // the split follows a line end
      // Only pieces behind the last key shift here, so the key index stays right.
      body.insert(body.begin() + static_cast<std::ptrdiff_t>(at), blank);
    }
    break;
  }
  return at;
}

void Document::AppendSection(std::string_view section, std::string_view key,
                             std::string_view value) {
  // Walks back to the last piece that has bytes, since the new header must start on its own line.
  // In an empty file there is none, and nothing is added in front.
  for (auto it = sections_.rbegin(); it != sections_.rend(); ++it) {
    if (!it->body.empty()) {
      EnsureLineEnd(it->body.back());
      break;
    }
    if (it->header.length != 0) {
      EnsureLineEnd(it->header);
      break;
    }
  }
  Section added;
  added.header = AppendLine("[" + std::string(section) + "]\r\n", Kind::kSectionLine, 0);
  SetSectionName(added);
  added.body.push_back(AppendLine(std::string(key) + "=" + std::string(value) + "\r\n", Kind::kKey,
                                  static_cast<std::uint32_t>(key.size())));
  sections_.push_back(std::move(added));
  // The item number is the section's position, so the section has to be in sections_ first.
  section_index_.Add(section, static_cast<std::uint32_t>(sections_.size() - 1),
                     [this](std::uint32_t i) { return SectionName(sections_[i]); });
}

bool Document::Set(std::string_view section, std::string_view key, std::string_view value) {
  section = TrimName(section);
  key = TrimName(key);
  Section* found = FindSection(section);
  if (found == nullptr) {
    AppendSection(section, key, value);
    return true;
  }
  if (const auto index = FindKey(*found, key)) {
    const Piece old = found->body[*index];
    const std::string_view bytes = Bytes(old);
    // An equal value leaves the document untouched, and false tells the caller so.
    if (bytes.substr(old.equals + 1, old.length - old.line_end - old.equals - 1) == value) {
      return false;
    }
    // The line is put together in its own string because bytes looks into text_, which the append
    // may move.
    std::string line(bytes.substr(0, old.equals + 1));  // the name as it was spelt
    line += value;
    line += bytes.substr(old.length - old.line_end);
    Piece changed = AppendLine(line, Kind::kKey, old.equals);
    // Keeps an end of a single LF or CR, which AppendLine records as 0: "a=1\n" set to 22 becomes
    // "a=22\n" with line_end 1.
    changed.line_end = old.line_end;
    found->body[*index] = changed;
    return true;
  }
  const std::size_t at = InsertionPoint(*found);
  // At position 0 the new line directly follows the header, so that is the line that needs an end.
  EnsureLineEnd(at == 0 ? found->header : found->body[at - 1]);
  const Piece added = AppendLine(std::string(key) + "=" + std::string(value) + "\r\n", Kind::kKey,
                                 static_cast<std::uint32_t>(key.size()));
  found->body.insert(found->body.begin() + static_cast<std::ptrdiff_t>(at), added);
  // Only lines without keys follow the new one, so the index stays valid.
  KeyIndex(*found).Add(key, static_cast<std::uint32_t>(at),
                       [&](std::uint32_t i) { return KeyName(found->body[i]); });
  return true;
}

bool Document::Erase(std::string_view section, std::string_view key) {
  Section* found = FindSection(section);
  if (found == nullptr) return false;
  const auto index = FindKey(*found, key);
  if (!index) return false;
  // Runs of other lines on both sides may now be neighbours without being joined; InsertionPoint
  // steps back piece by piece and copes with that.
  found->body.erase(found->body.begin() + *index);
  found->keys.reset();  // positions moved, and a later line of the same name now counts
  return true;
}

std::string Document::Serialize() const {
  std::size_t total = 0;
  for (const Section& section : sections_) {
    // Adds up the pieces instead of taking the size of text_, which also counts replaced and
    // erased lines.
    total += section.header.length;
    for (const Piece& piece : section.body) total += piece.length;
  }
  std::string out;
  out.reserve(total);
  for (const Section& section : sections_) {
    out += Bytes(section.header);
    for (const Piece& piece : section.body) out += Bytes(piece);
  }
  return out;
}

}  // namespace tw::ini
