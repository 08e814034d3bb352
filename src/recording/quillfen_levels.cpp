#include "recording/quillfen_levels.h"

#include "database/code_table.h"

namespace tw {

Text EmptyLevelString() { return Text(std::string(kCodeCount, '0')); }

bool RaiseLevel(Text& levels, int k, char level) {
  if (k < 1 || k > kCodeCount) return false;
  levels.PadTo(kCodeCount, '0');
  const auto pos = static_cast<std::size_t>(k);
  if (static_cast<unsigned char>(level) <= static_cast<unsigned char>(levels.At(pos))) return false;
  levels.SetAt(pos, level);
  return true;
}

}  // namespace tw
