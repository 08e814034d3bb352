#include "diskservice/never_copied.h"

#include <string>

#include "ini/temporary_names.h"
#include "text/ascii_case.h"

namespace tw {

namespace {

// Entries must be in upper case, or they would never match.
constexpr std::string_view kNeverCopied[] = {
    "VD.INI",   "VD.VD",    "SCORE.VD", "TEMP",     "TEMP.URL",
    "TEMP.HTM", "EMPTY.VD", "NAME.QF",  "SCORE.QF", "EMPTY.QF",
};

}  // namespace

bool IsNeverCopied(std::string_view name) {
  // The program's own temporary files: on a disk, one of that name is taken for a left-over.
  if (temporary::IsTemporaryName(name)) return true;
  std::string upper(name);
  for (char& c : upper) c = AsciiUpper(c);
  for (const std::string_view listed : kNeverCopied)
    if (upper == listed) return true;
  return upper.find(".LNK") != std::string::npos || upper.find(".PIF") != std::string::npos;
}

}  // namespace tw
