// tallwick: the program's entry, and the one place that chooses among the front ends.
#include "frontends/batch/export_run.h"
#include "frontends/batch/gradebook_run.h"
#include "frontends/script/headless_runner.h"
#include "shell/startup.h"

#ifdef TALLWICK_WITH_QT
#include "frontends/qt/pdf_export_run.h"
#include "frontends/qt/qt_front_end.h"
#endif

// Registers the entry points of the front ends and leaves the choice to RunProgram, whose result
// is the exit code. Without TALLWICK_WITH_QT, window, pdf and report_cards are not assigned here
// and keep their state from FrontEnds.
int main(int argc, char** argv) {
  tw::FrontEnds front_ends;
  front_ends.script = &tw::headless::RunHeadless;
  front_ends.export_csv = &tw::batch::RunCsvExport;
  front_ends.fill_gradebook = &tw::batch::RunGradebookFill;
#ifdef TALLWICK_WITH_QT
  front_ends.window = &tw::qt::RunQtFrontEnd;
  front_ends.pdf = &tw::qt::RunPdfExport;
  front_ends.report_cards = &tw::qt::RunReportCardsPdf;
#endif
  return tw::RunProgram(argc, argv, front_ends);
}
