// The Qt tests' entry. The application is made in the environment's SetUp, so that listing the
// tests (at build time, without a display) needs no window system.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

namespace {

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Each test process keeps Qt's own settings (the file dialog's history among them) apart, so
    // tests that run side by side cannot see each other's.
    config_ = std::make_unique<QTemporaryDir>();
    if (config_->isValid()) {
      qputenv("XDG_CONFIG_HOME", config_->filePath("config").toLocal8Bit());
      qputenv("XDG_CACHE_HOME", config_->filePath("cache").toLocal8Bit());
    }
    static int argc = 1;
    static char name[] = "tallwick_qt_tests";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QApplication>(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
  }
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<QTemporaryDir> config_;
  std::unique_ptr<QApplication> app_;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new QtEnvironment);
  return RUN_ALL_TESTS();
}
