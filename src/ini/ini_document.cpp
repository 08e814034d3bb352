#include "ini/ini_document.h"

#include <algorithm>
#include <cstring>

namespace tw::ini {
namespace {

// Superseded lines that Set lets pile up before it parses the file afresh, beyond the file's size.
constexpr std::size_t kGarbageAllowance = std::size_t{1} << 20;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// The length of the line end that closes text: 0 to 2. A CR before a final LF is always its pair.
std::uint32_t FinalLineEnd(std::string_view text) {
  if (text.ends_with("\r\n")) return 2;
  return !text.empty() && IsLineEnd(text.back()) ? 1 : 0;
}

// The trimmed name of a section line (a "[" first after blanks, then a "]"), or nullopt.
std::optional<std::string_view> SectionLineName(std::string_view line) {
  std::size_t first = 0;
  while (first < line.size() && IsBlank(line[first])) ++first;
  if (first == line.size() || line[first] != '[') return std::nullopt;
  const std::size_t close = line.find(']', first + 1);
  if (close == std::string_view::npos) return std::nullopt;
  return TrimName(line.substr(first + 1, close - first - 1));
}

// Where the run of blank lines that ends text begins (text.size() when its last line has content).
std::size_t TrailingBlankLinesStart(std::string_view text) {
  std::size_t last = text.size();
  while (last > 0 && (IsBlank(text[last - 1]) || IsLineEnd(text[last - 1]))) --last;
  if (last == 0) return 0;
  std::size_t end = last;
  while (end < text.size() && !IsLineEnd(text[end])) ++end;
  if (end == text.size()) return end;
  return end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
}

}  // namespace

// Finds the ends of the lines of a text, one line after another, with memchr. The next LF is
// remembered, so a walk through the text reads each byte about twice whatever its line ends are.
class LineEnds {
 public:
  explicit LineEnds(std::string_view text) : text_(text) {}
  std::string_view text() const { return text_; }

  // Where the content of the line that starts at start ends: at its CR or LF, or the text's end.
  std::size_t ContentEnd(std::size_t start) {
    if (lf_ == std::string_view::npos || lf_ < start) lf_ = Find('\n', start, text_.size());
    return Find('\r', start, lf_);
  }
  // Where the line whose content ends at end is followed by the next one.
  std::size_t NextLine(std::size_t end) const {
    if (end >= text_.size()) return end;
    return end + (text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n' ? 2 : 1);
  }

 private:
  std::size_t Find(char c, std::size_t from, std::size_t to) const {
    const void* at = from < to ? std::memchr(text_.data() + from, c, to - from) : nullptr;
    return at != nullptr ? static_cast<std::size_t>(static_cast<const char*>(at) - text_.data())
                         : to;
  }

  std::string_view text_;
  std::size_t lf_ = std::string_view::npos;
};

Document::Document() = default;
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;
Document::~Document() = default;

// Only section lines are looked at here: the lines of a section wait for the first look into it.
Document::Document(std::string bytes) : text_(std::move(bytes)) {
  if (text_.size() > kMaxBytes) std::string().swap(text_);
  // An editor that saved the file as UTF-8 may have put a byte-order mark before its first
  // section line (one editor after another, several); it is no part of the file, and a write
  // leaves it out.
  while (text_.starts_with(kByteOrderMark)) text_.erase(0, kByteOrderMark.size());
  size_ = text_.size();
  const std::string_view text = text_;
  auto view = [this](std::uint32_t offset, std::size_t length) { return View(offset, length); };
  LineEnds ends(text);
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t end = ends.ContentEnd(pos);
    if (const auto name = SectionLineName(text.substr(pos, end - pos))) {
      sections_.Add(*name, static_cast<std::uint32_t>(name->data() - text.data()), view);
    }
    pos = ends.NextLine(end);
  }
}

std::string_view Document::View(std::size_t offset, std::size_t length) const {
  if (offset < text_.size()) return std::string_view(text_).substr(offset, length);
  return std::string_view(added_).substr(offset - text_.size(), length);
}

std::string_view Document::Bytes(const Piece& piece) const {
  return View(piece.offset, piece.length);
}

std::string_view Document::KeyName(const Piece& piece) const {
  return Bytes(piece).substr(piece.name, piece.name_length);
}

// Only blanks lie between a key's name and the first "=".
std::size_t Document::EqualsSign(const Piece& piece) const {
  return Bytes(piece).find('=', piece.name + piece.name_length);
}

std::string_view Document::Value(const Piece& piece) const {
  const std::size_t equals = EqualsSign(piece);
  return Bytes(piece).substr(equals + 1, piece.length - piece.line_end - equals - 1);
}

// The line of ends' text that starts at start, as a piece at base + start. With keys, a line with
// a name before its first "=" is a key line; comments, lines that begin with "[" and all else are
// other lines.
Document::Piece Document::LineAt(LineEnds& ends, std::size_t start, std::size_t base, bool keys) {
  const std::size_t end = ends.ContentEnd(start);
  const std::size_t next = ends.NextLine(end);
  Piece piece;
  piece.offset = static_cast<std::uint32_t>(base + start);
  piece.length = static_cast<std::uint32_t>(next - start);
  piece.line_end = static_cast<std::uint32_t>(next - end);
  if (!keys) return piece;
  const std::string_view line = ends.text().substr(start, end - start);
  std::size_t first = 0;
  while (first < line.size() && IsBlank(line[first])) ++first;
  if (first == line.size() || line[first] == ';' || line[first] == '[' || line[first] == '=') {
    return piece;
  }
  const std::size_t equals = line.find('=', first);
  if (equals != std::string_view::npos) {
    piece.name = static_cast<std::uint32_t>(first);
    const std::string_view name = TrimName(line.substr(first, equals - first));
    piece.name_length = static_cast<std::uint32_t>(name.size());
  }
  return piece;
}

std::optional<std::uint32_t> Document::FindSection(std::string_view name) const {
  return sections_.Find(TrimName(name), [this](std::uint32_t offset, std::size_t length) {
    return View(offset, length);
  });
}

std::optional<std::uint32_t> Document::FindKey(const Body& body, std::string_view key) const {
  return body.keys.Find(TrimName(key), [&](std::uint32_t i) { return KeyName(body.lines[i]); });
}

// The pieces of the section whose name lies at name, made at the first look into it: its
// section line, and its lines up to the next section line of any name. A key line whose name an
// earlier key line of the section has is no key: the first wins, so only erasing that one
// uncovers it.
Document::Body& Document::Cut(std::uint32_t name) {
  const auto [it, added] = bodies_.try_emplace(name);
  Body& body = it->second;
  if (!added) return body;
  const std::string_view text = text_;
  std::size_t start = name;
  while (start > 0 && !IsLineEnd(text[start - 1])) --start;
  body.start = static_cast<std::uint32_t>(start);
  LineEnds ends(text);
  body.header = LineAt(ends, start, 0, false);
  auto name_of = [&](std::uint32_t i) { return KeyName(body.lines[i]); };
  std::size_t pos = start + body.header.length;
  while (pos < text.size()) {
    Piece piece = LineAt(ends, pos, 0, true);
    if (!piece.IsKey() && SectionLineName(Bytes(piece).substr(0, piece.length - piece.line_end))) {
      break;
    }
    pos += piece.length;
    if (piece.IsKey() &&
        !body.keys.Add(KeyName(piece), static_cast<std::uint32_t>(body.lines.size()), name_of)) {
      piece.name = piece.name_length = 0;
    }
    if (!piece.IsKey() && !body.lines.empty() && !body.lines.back().IsKey()) {
      body.lines.back().length += piece.length;  // a run of other lines is one piece
      body.lines.back().line_end = piece.line_end;
    } else {
      body.lines.push_back(piece);
    }
  }
  body.end = static_cast<std::uint32_t>(pos);
  return body;
}

void Document::IndexKeys(Body& body) const {
  body.keys = NameIndex();
  auto name_of = [&](std::uint32_t i) { return KeyName(body.lines[i]); };
  for (std::size_t i = 0; i < body.lines.size(); ++i) {
    const auto item = static_cast<std::uint32_t>(i);
    if (body.lines[i].IsKey()) body.keys.Add(name_of(item), item, name_of);
  }
}

// After the key of name was erased: its next line of that name, within a run from piece from on,
// becomes a key line of its own.
void Document::Uncover(Body& body, std::size_t from, std::string_view name) const {
  for (std::size_t i = from; i < body.lines.size(); ++i) {
    const Piece run = body.lines[i];
    if (run.IsKey()) continue;
    const std::size_t run_end = run.offset + run.length;
    LineEnds ends(Bytes(run));
    for (std::size_t pos = run.offset; pos < run_end;) {
      const Piece line = LineAt(ends, pos - run.offset, run.offset, true);
      if (!line.IsKey() || !NamesEqual(KeyName(line), name)) {
        pos += line.length;
        continue;
      }
      std::vector<Piece> parts;
      if (pos > run.offset) {
        Piece before = run;
        before.length = static_cast<std::uint32_t>(pos - run.offset);
        before.line_end = FinalLineEnd(Bytes(before));
        parts.push_back(before);
      }
      parts.push_back(line);
      if (pos + line.length < run_end) {
        Piece after = run;  // keeps the run's last line end
        after.offset = static_cast<std::uint32_t>(pos + line.length);
        after.length = static_cast<std::uint32_t>(run_end - after.offset);
        parts.push_back(after);
      }
      const auto at = body.lines.begin() + static_cast<std::ptrdiff_t>(i);
      body.lines.insert(body.lines.erase(at), parts.begin(), parts.end());
      return;
    }
  }
}

std::optional<std::string_view> Document::Find(std::string_view section, std::string_view key) {
  const auto name = FindSection(section);
  if (!name) return std::nullopt;
  const Body& body = Cut(*name);
  const auto index = FindKey(body, key);
  if (!index) return std::nullopt;
  return Value(body.lines[*index]);
}

std::vector<std::string> Document::Keys(std::string_view section) {
  std::vector<std::string> keys;
  const auto name = FindSection(section);
  if (!name) return keys;
  const Body& body = Cut(*name);
  keys.reserve(body.keys.size());
  for (const Piece& piece : body.lines) {
    if (piece.IsKey()) keys.emplace_back(KeyName(piece));
  }
  return keys;
}

Document::Piece Document::AppendLine(std::string_view line, std::uint32_t name,
                                     std::uint32_t name_length) {
  Piece piece;
  piece.offset = static_cast<std::uint32_t>(text_.size() + added_.size());
  piece.length = static_cast<std::uint32_t>(line.size());
  piece.line_end = line.ends_with("\r\n") ? 2 : 0;
  piece.name = name;
  piece.name_length = name_length;
  added_.append(line);
  return piece;
}

void Document::EnsureLineEnd(Piece& piece) {
  if (piece.line_end != 0 || piece.length == 0) return;
  std::string line(Bytes(piece));
  line += "\r\n";
  piece = AppendLine(line, piece.name, piece.name_length);
  size_ += 2;
}

// As above for lines[i], copying only its last line: a run splits before that line. Gives the
// index of the piece that now holds it.
std::size_t Document::EnsureLineEnd(std::vector<Piece>& lines, std::size_t i) {
  if (lines[i].line_end == 0 && !lines[i].IsKey()) {
    const std::size_t last = Bytes(lines[i]).find_last_of("\r\n");
    if (last != std::string_view::npos) {
      Piece tail = lines[i];
      tail.offset += static_cast<std::uint32_t>(last + 1);
      tail.length -= static_cast<std::uint32_t>(last + 1);
      lines[i].length = static_cast<std::uint32_t>(last + 1);
      lines[i].line_end = FinalLineEnd(Bytes(lines[i]));
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(++i), tail);
    }
  }
  EnsureLineEnd(lines[i]);
  return i;
}

// Before a section is added: the last line of the file gets a line end.
void Document::EnsureFinalLineEnd() {
  if (!bodies_.empty()) {
    if (bodies_.rbegin()->first >= text_.size()) return;  // an added section ends in CR LF
    Body& last = bodies_.rbegin()->second;
    if (last.end == text_.size()) {
      if (last.lines.empty()) {
        EnsureLineEnd(last.header);
      } else {
        EnsureLineEnd(last.lines, last.lines.size() - 1);
      }
      return;
    }
  }
  const std::string_view text = text_;
  if (text.empty() || IsLineEnd(text.back())) return;
  // The last line lies in bytes that no edit has touched. It is cut with the section it belongs
  // to if a lookup can reach that one, so that each section stays one stretch; else it becomes a
  // stretch of its own.
  const std::size_t last_line = text.find_last_of("\r\n") + 1;  // npos + 1 is 0
  for (std::size_t line = last_line, end = text.size();;) {
    if (const auto name = SectionLineName(text.substr(line, end - line))) {
      const auto offset = static_cast<std::uint32_t>(name->data() - text.data());
      if (FindSection(*name) == offset) {
        Body& body = Cut(offset);
        if (body.lines.empty()) {
          EnsureLineEnd(body.header);
        } else {
          EnsureLineEnd(body.lines, body.lines.size() - 1);
        }
        return;
      }
      break;
    }
    if (line == 0) break;
    end = line - 1;  // the line before ends there
    if (text[end] == '\n' && end > 0 && text[end - 1] == '\r') --end;
    line = end;
    while (line > 0 && !IsLineEnd(text[line - 1])) --line;
  }
  Body& tail = bodies_[static_cast<std::uint32_t>(last_line)];
  tail.start = static_cast<std::uint32_t>(last_line);
  tail.end = static_cast<std::uint32_t>(text.size());
  Piece line;
  line.offset = tail.start;
  line.length = tail.end - tail.start;
  tail.lines.push_back(line);
  EnsureLineEnd(tail.lines.back());
}

// A new key goes after the last line of its section that is not blank, so blank lines that
// separate it from the next section stay in front of that section.
std::size_t Document::InsertionPoint(Body& body) {
  std::vector<Piece>& lines = body.lines;
  std::size_t at = lines.size();
  while (at > 0 && !lines[at - 1].IsKey()) {
    Piece& other = lines[at - 1];
    const std::size_t split = TrailingBlankLinesStart(Bytes(other));
    if (split == 0) {
      --at;
      continue;
    }
    if (split < other.length) {
      Piece blank = other;
      blank.offset += static_cast<std::uint32_t>(split);
      blank.length = static_cast<std::uint32_t>(other.length - split);
      other.length = static_cast<std::uint32_t>(split);
      other.line_end = FinalLineEnd(Bytes(other));  // the split follows a line end
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), blank);
    }
    break;
  }
  return at;
}

void Document::AppendSection(std::string_view section, std::string_view key,
                             std::string_view value) {
  EnsureFinalLineEnd();
  const Piece header = AppendLine("[" + std::string(section) + "]\r\n", 0, 0);
  const std::uint32_t name = header.offset + 1;
  Body& body = bodies_[name];
  body.header = header;
  body.lines.push_back(AppendLine(std::string(key) + "=" + std::string(value) + "\r\n", 0,
                                  static_cast<std::uint32_t>(key.size())));
  IndexKeys(body);
  size_ += header.length + body.lines.back().length;
  sections_.Add(section, name, [this](std::uint32_t offset, std::size_t length) {
    return View(offset, length);
  });
}

Document::SetResult Document::Set(std::string_view section, std::string_view key,
                                  std::string_view value) {
  section = TrimName(section);
  key = TrimName(key);
  // At most the new lines and one copied line join the document; that copy is within size_.
  if (size_ + section.size() + key.size() + value.size() + 16 > kMaxBytes ||
      section.size() > NameSpanIndex::kMaxLength) {
    return SetResult::kTooLarge;
  }
  if (text_.size() + added_.size() - size_ > std::max(size_, kGarbageAllowance)) {
    *this = Document(Serialize());
  }

  const auto name = FindSection(section);
  if (!name) {
    AppendSection(section, key, value);
    return SetResult::kChanged;
  }
  Body& body = Cut(*name);
  if (const auto index = FindKey(body, key)) {
    const Piece old = body.lines[*index];
    if (Value(old) == value) return SetResult::kUnchanged;
    std::string line(Bytes(old).substr(0, EqualsSign(old) + 1));  // the name as it was spelt
    line += value;
    line += Bytes(old).substr(old.length - old.line_end);
    Piece changed = AppendLine(line, old.name, old.name_length);
    changed.line_end = old.line_end;
    size_ = size_ - old.length + changed.length;
    body.lines[*index] = changed;
    return SetResult::kChanged;
  }
  std::size_t at = InsertionPoint(body);
  if (at == 0) {
    EnsureLineEnd(body.header);
  } else {
    at = EnsureLineEnd(body.lines, at - 1) + 1;
  }
  const Piece added = AppendLine(std::string(key) + "=" + std::string(value) + "\r\n", 0,
                                 static_cast<std::uint32_t>(key.size()));
  size_ += added.length;
  body.lines.insert(body.lines.begin() + static_cast<std::ptrdiff_t>(at), added);
  // Only lines without keys follow the new one, so the index stays valid.
  body.keys.Add(key, static_cast<std::uint32_t>(at),
                [&](std::uint32_t i) { return KeyName(body.lines[i]); });
  return SetResult::kChanged;
}

bool Document::Erase(std::string_view section, std::string_view key) {
  const auto name = FindSection(section);
  if (!name) return false;
  Body& body = Cut(*name);
  const auto index = FindKey(body, key);
  if (!index) return false;
  const std::string_view erased = KeyName(body.lines[*index]);  // nothing is appended below
  size_ -= body.lines[*index].length;
  body.lines.erase(body.lines.begin() + *index);
  Uncover(body, *index, erased);
  IndexKeys(body);  // positions moved
  return true;
}

std::string Document::Serialize() const {
  std::string out;
  out.reserve(size_);
  std::size_t read_up_to = 0;  // of text_
  for (const auto& [name, body] : bodies_) {
    if (name < text_.size()) {
      out.append(text_, read_up_to, body.start - read_up_to);
      read_up_to = body.end;
    } else if (read_up_to < text_.size()) {
      out.append(text_, read_up_to);
      read_up_to = text_.size();
    }
    out += Bytes(body.header);
    for (const Piece& piece : body.lines) out += Bytes(piece);
  }
  if (read_up_to < text_.size()) out.append(text_, read_up_to);
  return out;
}

std::optional<std::string_view> Document::UneditedBytes() const {
  // Edits either add lines or take some away; neither leaves both as they were.
  if (!added_.empty() || size_ != text_.size()) return std::nullopt;
  return std::string_view(text_);
}

std::size_t Document::HeldBytes() const {
  std::size_t bytes = text_.capacity() + added_.capacity() + sections_.HeldBytes();
  for (const auto& [name, body] : bodies_) {
    bytes += sizeof(body) + 32 /* the map's node */ + body.lines.capacity() * sizeof(Piece) +
             body.keys.HeldBytes();
  }
  return bytes;
}

}  // namespace tw::ini
