// The small parts of the front end: texts between the program and Qt, dialog-unit rounding, the
// accelerator table's keys, the hourglass and the screen-saver hold.
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QWidget>

#include "frontends/qt/accelerators.h"
#include "frontends/qt/dialog_units.h"
#include "install/installed_docs.h"
#include "frontends/qt/qt_text.h"
#include "frontends/qt/screen_saver.h"
#include "frontends/qt/qt_window_fixture.h"
#include "resources/templates.h"
#include "core/program_state.h"

namespace tw::testing {
namespace {

TEST(QtText, MessageTextsBreakLinesAsWindowsShowsThem) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"a\n\r\n\rb", "a\n\nb"},  // the program's paragraph break: one blank line
      {"a\r\nb", "a\nb"},
      {"a\nb", "a\nb"},
      {"a\rb", "a\nb"},
      {"a\n\nb", "a\n\nb"},
      {"end\n\r", "end\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(qt::MessageText(c.in).toStdString(), c.out) << c.in;
}

TEST(QtText, AnsiBytesRoundTripAndMnemonicsShowPlain) {
  std::string all;
  for (int c = 1; c < 256; ++c) all.push_back(static_cast<char>(c));
  EXPECT_EQ(qt::ToAnsi(qt::FromAnsi(all)), all);
  EXPECT_EQ(qt::FromAnsi("\x80\xe9").toStdString(), "\u20ac\u00e9");  // code page 1252
  EXPECT_EQ(qt::ToAnsi(QString::fromUtf8("\u4e2d")), "?");
  EXPECT_EQ(qt::WithoutMnemonics("A&utorecord").toStdString(), "Autorecord");
  EXPECT_EQ(qt::WithoutMnemonics("Tom && Jerry&").toStdString(), "Tom & Jerry");
}

TEST(QtDialogUnits, RoundAsMulDivDoes) {
  const qt::DialogBaseUnits units{7, 15};
  EXPECT_EQ(qt::DluToPixelsX(2, units), 4);   // 3.5 rounds up
  EXPECT_EQ(qt::DluToPixelsX(1, units), 2);   // 1.75
  EXPECT_EQ(qt::DluToPixelsY(1, units), 2);   // 1.875
  EXPECT_EQ(qt::DluToPixelsY(4, units), 8);   // 7.5 rounds up
  EXPECT_EQ(qt::DluToPixelsY(-4, units), -8); // halves away from zero
  EXPECT_EQ(qt::DluRectToPixels(4, 13, 106, 88, units), QRect(7, 24, 186, 165));
}

TEST(QtAccelerators, KeysFindTheirCommands) {
  const struct {
    int key;
    Qt::KeyboardModifiers modifiers;
    int command;
  } cases[] = {
      {Qt::Key_R, Qt::AltModifier, kRecordCommand},
      {Qt::Key_P, Qt::AltModifier, kPrintCommand},
      {Qt::Key_V, Qt::AltModifier, kAutorecordCheck},
      {Qt::Key_L, Qt::AltModifier, kVorendaleModeCommand},
      {Qt::Key_Q, Qt::AltModifier, kQuillfenModeCommand},
      {Qt::Key_N, Qt::AltModifier, kOneStudentRadio},
      {Qt::Key_Escape, Qt::NoModifier, kStopCopyingCommand},
      {Qt::Key_F1, Qt::NoModifier, kHelpCommand},
      {Qt::Key_Tab, Qt::NoModifier, kFocusForwardCommand},
      {Qt::Key_Backtab, Qt::ShiftModifier, kFocusBackCommand},
      {Qt::Key_R, Qt::NoModifier, 0},         {Qt::Key_R, Qt::AltModifier | Qt::ShiftModifier, 0},
      {Qt::Key_R, Qt::AltModifier | Qt::ControlModifier, 0},
      {Qt::Key_F, Qt::AltModifier, 0},  // the File menu's own letter
      {Qt::Key_Escape, Qt::ShiftModifier, 0}, {Qt::Key_Tab, Qt::ControlModifier, 0},
  };
  for (const auto& c : cases) {
    const QKeyEvent key(QEvent::KeyPress, c.key, c.modifiers);
    EXPECT_EQ(qt::AcceleratorCommand(res::MainAccelerators(), key), c.command)
        << "key " << c.key << " modifiers " << c.modifiers.toInt();
  }
}

using QtWindowState = QtWindowTest;

TEST_F(QtWindowState, BusyAndUpdatingShowTheHourglassOverTheWholeProgram) {
  ASSERT_TRUE(Start());
  auto hourglass = [] {
    return QApplication::overrideCursor() != nullptr &&
           QApplication::overrideCursor()->shape() == Qt::WaitCursor;
  };
  const struct {
    Status status;
    bool hourglass;
  } steps[] = {{Status::kBusy, true}, {Status::kNormal, false}, {Status::kUpdating, true},
               {Status::kNormal, false}};
  for (const auto& step : steps) {
    SetStatus(step.status);
    EXPECT_EQ(hourglass(), step.hourglass);
    EXPECT_EQ(MainView()->windowTitle().toStdString(), Caption());
  }
  SetStatus(Status::kBusy);
  desktop_.reset();  // a window that goes takes its hourglass with it
  EXPECT_FALSE(hourglass());
}

TEST_F(QtWindowState, AnAcceleratorKeyIsNotAlsoAWidgetsShortcut) {
  ASSERT_TRUE(Start());
  // Alt+R is the table's: the shortcut check is taken, so the Record button's own "&R" and the
  // menu do not act on it as well.
  QKeyEvent check(QEvent::ShortcutOverride, Qt::Key_R, Qt::AltModifier);
  QCoreApplication::sendEvent(Widget<QWidget>(kStudentDiskBox), &check);
  EXPECT_TRUE(check.isAccepted());
  QKeyEvent menu_key(QEvent::ShortcutOverride, Qt::Key_F, Qt::AltModifier);
  QCoreApplication::sendEvent(Widget<QWidget>(kStudentDiskBox), &menu_key);
  EXPECT_FALSE(menu_key.isAccepted());  // Alt+F stays the File menu's
}

TEST_F(QtWindowState, PumpingDuringALongOperationTurnsWaitingKeysIntoCommands) {
  WriteSettings("Quillfen=0\r\n");
  ASSERT_TRUE(Start());
  // A key that waits in Qt's queue while the program works: the pump of a long operation
  // translates it through the accelerator table and runs its command before it returns.
  QCoreApplication::postEvent(Widget<QWidget>(kStudentDiskBox),
                              new QKeyEvent(QEvent::KeyPress, Qt::Key_Q, Qt::AltModifier));
  EXPECT_TRUE(win::PumpMessages());
  EXPECT_EQ(State().mode, Mode::kQuillfen);
}

TEST_F(QtWindowState, SoundsNeverWaitAndAMissingFileIsSilent) {
  ASSERT_TRUE(Start());
  // A minute of silence as a WAV file: 8 kHz, 8 bits, mono. Played, it is not waited for: the
  // calls come back long before its end, however busy the machine.
  std::string wav = "RIFF";
  auto u32 = [&wav](std::uint32_t v) { for (int i = 0; i < 4; ++i) wav.push_back(static_cast<char>(v >> (8 * i))); };
  auto u16 = [&wav](std::uint16_t v) { wav.push_back(static_cast<char>(v)); wav.push_back(static_cast<char>(v >> 8)); };
  constexpr std::uint32_t kBytes = 60 * 8000;
  u32(36 + kBytes);
  wav += "WAVEfmt ";
  u32(16); u16(1); u16(1); u32(8000); u32(8000); u16(1); u16(8);
  wav += "data";
  u32(kBytes);
  wav += std::string(kBytes, '\x80');
  WriteHome("ALARM.WAV", wav);
  QElapsedTimer clock;
  clock.start();
  win::Services().PlaySound("C:\\ALARM.WAV", win::SND_ASYNC | win::SND_NODEFAULT);
  win::Services().PlaySound("C:\\MISSING.WAV", win::SND_ASYNC | win::SND_NODEFAULT);
  win::Services().PlaySound("", 0);
  Settle();
  EXPECT_LT(clock.elapsed(), 60 * 1000);
}

TEST(QtManual, TheBuildFolderHoldsTheManualWhereTheProgramLooks) {
  // The tests' own program folder is not the program's: the manual is that of the build's layout.
  const QString built = QString::fromStdString(
      InstalledDocPath(TALLWICK_PROGRAM_DIR, "manual.html"));
  ASSERT_FALSE(built.isEmpty());
  QFile source(TALLWICK_DOCS_DIR "/manual.html"), copy(built);
  ASSERT_TRUE(source.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly));
  EXPECT_EQ(copy.readAll(), source.readAll());
}

TEST(QtScreenSaver, WithoutASessionBusTheRequestIsRemembered) {
  const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  qputenv("XDG_RUNTIME_DIR", "/nonexistent-tallwick");
  {
    qt::ScreenSaverHold hold;
    EXPECT_TRUE(hold.active());
    hold.SetActive(false);
    EXPECT_FALSE(hold.active());
    EXPECT_FALSE(hold.held_on_bus());
    hold.SetActive(true);
    EXPECT_TRUE(hold.active());
  }
  if (!bus.isEmpty()) qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
  if (runtime.isEmpty()) qunsetenv("XDG_RUNTIME_DIR");
  else qputenv("XDG_RUNTIME_DIR", runtime);
}

}  // namespace
}  // namespace tw::testing
