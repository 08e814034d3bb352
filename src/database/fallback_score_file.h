#pragma once

#include <string_view>

#include "text/short_text.h"

namespace tw {

// Where a Quillfen score file may stand instead of score_path (normally ...\score.qf): the first
// file matching score*.mac in its folder (folder + file name), or "" when score_path holds no ".qf"
// (small letters) or no such file exists.
Text FallbackScoreFileName(std::string_view score_path);

}  // namespace tw
