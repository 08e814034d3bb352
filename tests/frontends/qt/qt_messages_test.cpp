// Qt's messages as the user meets them: the dropped runtime-folder notice, every other message
// passed on, and the environments in which the window front end finds a display.
#include <gtest/gtest.h>

#include <QtGlobal>

#include <optional>
#include <string>
#include <vector>

#include "frontends/qt/qt_messages.h"

namespace tw::testing {
namespace {

std::vector<QString> passed_on;
QtMessageHandler original_handler = nullptr;

void Capture(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  passed_on.push_back(message);
  if (original_handler) original_handler(type, context, message);
}

// Capture below the filter, once for the whole test binary: installed a second time, Capture
// would pass on to the filter and the filter back to Capture, without end.
void InstallCaptureUnderTheFilter() {
  static const bool installed = [] {
    original_handler = qInstallMessageHandler(&Capture);
    qt::InstallQtMessageFilter();
    return true;
  }();
  (void)installed;
}

TEST(QtMessages, OnlyTheRuntimeFolderNoticeIsDropped) {
  InstallCaptureUnderTheFilter();
  passed_on.clear();
  qWarning("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-someone'");
  qWarning("QStandardPaths: wrong permissions on runtime directory /tmp/r, 0755 instead of 0700");
  qWarning("a notice of the program's");
  ASSERT_EQ(passed_on.size(), 2u);
  EXPECT_TRUE(passed_on[0].startsWith("QStandardPaths: wrong permissions"));
  EXPECT_EQ(passed_on[1], "a notice of the program's");
}

TEST(QtMessages, NoticesWhileStartingAreHeldAndThenPassedOn) {
  InstallCaptureUnderTheFilter();
  passed_on.clear();
  {
    const qt::StartGuard guard;
    qWarning("said while the application is made");
    EXPECT_TRUE(passed_on.empty());
  }
  ASSERT_EQ(passed_on.size(), 1u);
  EXPECT_EQ(passed_on[0], "said while the application is made");
}

// Sets or clears environment variables for one test and puts them back afterwards.
class ScopedEnv {
 public:
  void Set(const char* name, const char* value) {
    saved_.push_back({name, qEnvironmentVariableIsSet(name)
                                ? std::optional<QByteArray>(qgetenv(name))
                                : std::nullopt});
    if (value)
      qputenv(name, value);
    else
      qunsetenv(name);
  }
  ~ScopedEnv() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second)
        qputenv(it->first, *it->second);
      else
        qunsetenv(it->first);
    }
  }

 private:
  std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

TEST(QtMessages, ADisplayIsNamedByAPlatformOrAnX11OrWaylandDisplay) {
  const struct {
    const char* platform;
    const char* display;
    const char* wayland;
    bool named;
  } cases[] = {
      {nullptr, nullptr, nullptr, false},
      {"", "", "", false},  // set but empty names nothing
      {nullptr, ":0", nullptr, true},
      {nullptr, nullptr, "wayland-0", true},
      {"offscreen", nullptr, nullptr, true},
  };
  for (const auto& c : cases) {
    ScopedEnv env;
    env.Set("QT_QPA_PLATFORM", c.platform);
    env.Set("DISPLAY", c.display);
    env.Set("WAYLAND_DISPLAY", c.wayland);
    EXPECT_EQ(qt::DisplayNamed(), c.named)
        << (c.platform ? c.platform : "-") << " " << (c.display ? c.display : "-") << " "
        << (c.wayland ? c.wayland : "-");
  }
}

TEST(QtMessages, TheNoDisplayTextSaysWhyAndHowToWorkWithoutAWindow) {
  ScopedEnv env;
  env.Set("TALLWICK_COMMAND", nullptr);
  const std::string none = qt::NoDisplayText("");
  EXPECT_NE(none.find("no display found"), std::string::npos) << none;
  const std::string unreachable = qt::NoDisplayText("could not connect to display :7");
  EXPECT_NE(unreachable.find("(could not connect to display :7)"), std::string::npos)
      << unreachable;
  for (const std::string& text : {none, unreachable})
    EXPECT_NE(text.find(": tallwick --script FILE"), std::string::npos) << text;
}

TEST(QtMessages, TheNoDisplayTextNamesTheCommandThatStartedTheProgram) {
  const struct {
    const char* command;
    const char* hint;
  } cases[] = {
      {"./run", ": ./run --script FILE"},                // from a clone
      {"./run --demo", ": ./run --demo --script FILE"},  // its demo home
      {"", ": tallwick --script FILE"},                  // installed
  };
  for (const auto& c : cases) {
    ScopedEnv env;
    env.Set("TALLWICK_COMMAND", c.command);
    const std::string text = qt::NoDisplayText("");
    EXPECT_NE(text.find(c.hint), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace tw::testing
