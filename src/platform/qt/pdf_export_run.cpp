#include "platform/qt/pdf_export_run.h"

#include <QGuiApplication>
#include <memory>

#include "platform/headless/headless_runner.h"
#include "platform/qt/table_painter.h"

namespace tw::qt {

int RunPdfExport(const LaunchOptions& options) {
  static int argc = 1;
  static char name[] = "tallwick";
  static char* argv[] = {name, nullptr};
  // Fonts and pages need an application, never a screen: the run opens no window.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  std::unique_ptr<QGuiApplication> app;
  if (QCoreApplication::instance() == nullptr) app = std::make_unique<QGuiApplication>(argc, argv);
  return headless::RunTableExport(options, *options.pdf, "--pdf", &TablePdf);
}

}  // namespace tw::qt
