// The text-file reader that every student-disk and old-data-file reader shares.
#include "dos/dos_fs.h"

namespace tw::dos {

namespace {
constexpr std::size_t kChunkBytes = 64 * 1024;
constexpr char kCr = '\r';
constexpr char kLf = '\n';
constexpr char kEndOfFile = 26;  // Ctrl-Z
}  // namespace

// Close comes first to reset the position and skip_lf_; if opening then fails, ended_ stays true
// and ReadLine returns false.
int TextFileReader::Open(std::string_view dos_path) {
  Close();
  if (const int error = file_.Open(dos_path, File::Mode::kRead); error != kOk) return error;
  buffer_.resize(kChunkBytes);
  ended_ = false;
  failed_ = false;
  return kOk;
}

void TextFileReader::Close() {
  file_.Close();
  buffer_.clear();
  buffer_.shrink_to_fit();
  pos_ = filled_ = 0;
  ended_ = true;
  skip_lf_ = false;
}

// Overwrites the buffer from its start, so it may be called only when everything in it has been
// consumed.
bool TextFileReader::Fill() {
  if (ended_) return false;
  const long n = file_.Read(buffer_.data(), buffer_.size());
  if (n <= 0) {  // the end, or a read error, which ends the file too
    ended_ = true;
    failed_ = n < 0;
    pos_ = filled_ = 0;
    return false;
  }
  pos_ = 0;
  filled_ = static_cast<std::size_t>(n);
  return true;
}

// A line ends at CR, and an LF after it is dropped by the next call, even when the pair straddles
// two chunks. "A\r\n\r\nB" gives "A", "", "B", then false.
bool TextFileReader::ReadLine(Text& line) {
  line.Clear();
  if (skip_lf_) {
    skip_lf_ = false;
    if ((pos_ < filled_ || Fill()) && buffer_[pos_] == kLf) ++pos_;
  }
  bool any = false;
  for (;;) {
    if (pos_ >= filled_ && !Fill()) return any;
    std::size_t stop = pos_;
    while (stop < filled_ && buffer_[stop] != kCr && buffer_[stop] != kEndOfFile) ++stop;
    if (stop > pos_) {
      any = true;
      // Once line is full, the rest is still consumed up to the CR, so the next call starts on the
      // next line.
      if (line.size() < Text::kMax) line += std::string_view(buffer_.data() + pos_, stop - pos_);
    }
    pos_ = stop;
    if (stop == filled_) continue;
    if (buffer_[stop] == kEndOfFile) {
      // Stops Fill for good, so bytes after the Ctrl-Z are never returned.
      ended_ = true;
      pos_ = filled_ = 0;
      return any;
    }
    ++pos_;
    skip_lf_ = true;
    return true;
  }
}

}  // namespace tw::dos
