/*
 * Looks in a score file's folder for the first file that matches the path's stem plus "*.mac".
 */
#include "database/fallback_score_file.h"

#include "dos/dos_fs.h"
#include "text/text_ops.h"

namespace tw {

Text FallbackScoreFileName(std::string_view score_path) {
  if (TextPos(".qf", score_path) == 0) return Text();
  const Text path(score_path);
  const Text stem = CopyText(path, 1, path.size() - 3);  // without ".qf"
  // Both cuts go by length alone: A:\score.qf gives the stem A:\score and the folder A:\.
  const Text folder = CopyText(stem, 1, stem.size() >= 5 ? stem.size() - 5 : 0);  // without "score"
  dos::DirSearch search;
  dos::FoundFile found;
  if (search.First(stem + "*.mac", dos::kArchive, found) != dos::kOk) return Text();
  return folder + found.name;
}

}  // namespace tw
