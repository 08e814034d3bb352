// The command-line filling of a gradebook: the way of the exports, with a summary at the end.
#include <cstdio>

#include "database/gradebook_file.h"
#include "dos/dos_fs.h"
#include "frontends/batch/export_run.h"
#include "frontends/batch/gradebook_run.h"

namespace tw::batch {

namespace {

// On standard error every list is given whole: nothing there needs to fit a box.
constexpr std::size_t kAllNames = static_cast<std::size_t>(-1);

}  // namespace

int RunGradebookFill(const LaunchOptions& options) {
  const LaunchOptions::Gradebook& files = *options.fill_gradebook;
  GradebookFillResult result;
  std::string gradebook;
  const int status =
      RunDataFileExport(options, files.out, "--fill-gradebook", [&](const std::string& out) {
        // The drives are set up by now, so the gradebook's DOS path names the file given.
        gradebook = dos::HostArgumentToDos(files.gradebook);
        return FillGradebookFile(gradebook, out, result);
      });
  if (status == 0)
    std::fprintf(stderr, "tallwick: %s\n", GradebookSummary(result, kAllNames).c_str());
  return status;
}

}  // namespace tw::batch
