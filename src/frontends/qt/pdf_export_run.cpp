#include "frontends/qt/pdf_export_run.h"

#include <QGuiApplication>
#include <functional>
#include <memory>

#include "frontends/batch/export_run.h"
#include "frontends/qt/report_card_painter.h"
#include "frontends/qt/table_painter.h"

namespace tw::qt {

namespace {

// Runs export with an application for fonts and pages, never a screen: the run opens no window.
int WithPages(const std::function<int()>& export_run) {
  static int argc = 1;
  static char name[] = "tallwick";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  std::unique_ptr<QGuiApplication> app;
  if (QCoreApplication::instance() == nullptr) app = std::make_unique<QGuiApplication>(argc, argv);
  return export_run();
}

}  // namespace

int RunPdfExport(const LaunchOptions& options) {
  return WithPages([&] { return batch::RunTableExport(options, *options.pdf, "--pdf", &TablePdf); });
}

int RunReportCardsPdf(const LaunchOptions& options) {
  return WithPages([&] { return batch::RunReportCardsExport(options, &ReportCardsPdf); });
}

}  // namespace tw::qt
