/*
 * Copies one file piece by piece through the shared buffer into a temporary file, handling window
 * messages after each read and write. A failure after the temporary was created closes and deletes
 * it; success hands the open file to the caller.
 */
#include "diskservice/copy_file.h"

#include <cstdint>
#include <utility>

#include "dos/dos_fs.h"
#include "text/text_ops.h"
#include "win/window_engine.h"

namespace tw {

namespace {

// Reads and writes until the source ends; false on a read error or a short write.
bool CopyContents(dos::File& from, dos::File& to, CopyBuffer& buffer) {
  for (;;) {
    const long got = from.Read(buffer.data(), buffer.size());
    win::PumpMessages();
    if (got < 0) return false;
    if (got == 0) return true;
    const long put = to.Write(buffer.data(), static_cast<std::size_t>(got));
    win::PumpMessages();
    // A full disk can show as a short count rather than an error: 64000 bytes read but 20000
    // written ends the copy. A negative result is caught too, since got is above zero here.
    if (put < got) return false;
  }
}

}  // namespace

bool CopyStudentFile(const std::string& source, const dos::SearchFolder& folder,
                     const std::string& name, CopyBuffer& buffer, dos::File& copy,
                     std::string& temporary_name) {
  dos::File from;
  if (from.Open(source, dos::File::Mode::kRead) != dos::kOk) return false;
  std::uint16_t date = 0, time = 0;
  const bool dated = from.GetDateTime(date, time);
  dos::File to;
  if (to.CreateTemporary(folder, temporary_name) != dos::kOk) return false;

  win::SetCaption(win::MainWindow(), "Hit ESC to cancel. Copying file " + UpperCopy(name));
  win::PumpMessages();
  const bool copied = CopyContents(from, to, buffer);
  from.Close();
  if (!copied) {
    to.Close();
    dos::DeleteTemporary(folder, temporary_name);
    return false;
  }
  // The stamp comes after the last write, because writing would set the file's time to now.
  if (dated) to.SetDateTime(date, time);
  copy = std::move(to);
  return true;
}

}  // namespace tw
