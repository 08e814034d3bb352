// Clicks as real X events: xdotool moves the X server's pointer and clicks, and the events come
// to the window as a person's do, through the window system and Qt's own hit test. Runs only
// under the virtual X server that tests/frontends/qt/real_x_clicks.sh starts (it sets
// TALLWICK_REAL_X), at the scale QT_SCALE_FACTOR gives; it writes screenshots where
// TALLWICK_SCREENSHOT_DIR says.
#include <QComboBox>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <string>

#include "frontends/qt/charts_window.h"
#include "frontends/qt/real_x_fixture.h"
#include "resources/ids.h"
#include "win/desktop.h"

namespace tw::testing {
namespace {

// Generous bounds for a busy machine: each wait ends as soon as its event has come.
constexpr int kMapMs = 30000;
constexpr int kClickMs = 30000;

using qt::ChartsWindow;

class QtRealXClicks : public RealXWindowTest {
 protected:
  static void XDo(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start("xdotool", arguments);
    ASSERT_TRUE(xdotool.waitForFinished(kClickMs)) << "xdotool did not finish";
    ASSERT_EQ(xdotool.exitCode(), 0) << xdotool.readAllStandardError().toStdString();
  }
  static void XClick(QPoint at) {
    XDo({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
  }

  // Lets events in until done() holds or the time is up.
  static bool WaitUntil(const std::function<bool()>& done, int ms) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
      if (deadline.hasExpired()) return false;
      QTest::qWait(10);
    }
    return true;
  }

  static void Screenshot(const std::string& name) {
    const QByteArray dir = qgetenv("TALLWICK_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    const QString scale = qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")
                              ? QStringLiteral("1")
                              : qEnvironmentVariable("QT_SCALE_FACTOR");
    const QString file = QString::fromLocal8Bit(dir) + "/scale-" + scale + "-" +
                         QString::fromStdString(name) + ".png";
    EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(file)) << file.toStdString();
  }
};

TEST_F(QtRealXClicks, RecordBrowseAndAutorecordAnswerClicksAtTheirPlaces) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(MainView(), kMapMs)) << "the window was not mapped";
  Screenshot("window");
  CommandSpy spy(main_);
  for (const int id : {kRecordCommand, kBrowseCommand, kAutorecordCheck}) {
    SCOPED_TRACE("control " + std::to_string(id));
    spy.Take();
    XClick(ScreenPoint(id));
    std::vector<std::pair<int, int>> seen;
    const bool came = WaitUntil(
        [&] {
          for (const auto& command : spy.Take()) seen.push_back(command);
          return std::find(seen.begin(), seen.end(), std::pair<int, int>{id, win::BN_CLICKED}) !=
                 seen.end();
        },
        kClickMs);
    EXPECT_TRUE(came) << "no BN_CLICKED from the control";
    for (const auto& [from, code] : seen) {
      if (from == id) continue;
      EXPECT_EQ(code, win::CBN_KILLFOCUS) << "a command of control " << from;  // a box left
    }
    Screenshot("after-" + std::to_string(id));
  }
}

// The program itself answers the real click: Record with no student disk explains.
TEST_F(QtRealXClicks, ARealClickOnRecordReachesTheProgram) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(MainView(), kMapMs)) << "the window was not mapped";
  Model(kStudentDiskBox).SetText("");
  std::string text;
  bool answered = false;
  WhenModalOpens(
      [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(box, kMapMs));
        Screenshot("record-box");
        text = box->text().toStdString();
        box->button(QMessageBox::Ok)->click();
        answered = true;
      },
      kClickMs / 10);
  XClick(ScreenPoint(kRecordCommand));
  EXPECT_TRUE(WaitUntil([&] { return answered; }, kClickMs));
  EXPECT_EQ(text, "Type a path in the student disk box, like \"A:\\\"!");
}

// Made larger through the window system, the window's controls answer real clicks at the places
// they moved to.
TEST_F(QtRealXClicks, InALargerWindowRecordAndPrintAnswerAtTheirNewPlaces) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(MainView(), kMapMs)) << "the window was not mapped";
  // Within a screen of 1280 by 1024 at either scale; at 1.75 the server may round a pixel.
  const QSize larger = MainView()->size() + QSize(120, 40);
  MainView()->resize(larger);
  ASSERT_TRUE(WaitUntil(
      [&] {
        const QSize now = MainView()->size();
        return std::abs(now.width() - larger.width()) <= 1 &&
               std::abs(now.height() - larger.height()) <= 1;
      },
      kMapMs))
      << MainView()->width() << "x" << MainView()->height();
  QTest::qWait(50);  // painted at the new size
  Screenshot("larger-window");
  CommandSpy spy(main_);
  for (const int id : {kRecordCommand, kPrintCommand}) {
    SCOPED_TRACE("control " + std::to_string(id));
    spy.Take();
    QWidget* control = Widget<QWidget>(id);
    const QPointF global = control->mapToGlobal(QPointF(control->rect().center()));
    XClick((global * control->devicePixelRatioF()).toPoint());
    std::vector<std::pair<int, int>> seen;
    EXPECT_TRUE(WaitUntil(
        [&] {
          for (const auto& command : spy.Take()) seen.push_back(command);
          return std::find(seen.begin(), seen.end(), std::pair<int, int>{id, win::BN_CLICKED}) !=
                 seen.end();
        },
        kClickMs))
        << "no BN_CLICKED from the control";
  }
}

// The charts window opens within the screen's available area at either scale (its close box on
// the screen), and beside the main window where there is room for it, not over the students.
// With TALLWICK_PICTURES set, the screen at 1.75 is the manual's picture of it.
TEST_F(QtRealXClicks, TheChartsWindowFitsTheScreenAndOpensBesideTheMainWindow) {
  WriteSettings("Quillfen=0\r\nData file=class\r\n");
  WriteHome("class.sco", "[Sets]\r\nEx 1=1\r\nEx 2=2\r\n[Names]\r\nLee, Bo=\x82\x8c\r\n"
                         "Smith, Ann=\x87\x8c\r\n");
  ASSERT_TRUE(Start());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(MainView(), kMapMs)) << "the window was not mapped";
  auto* students = Widget<QListWidget>(kStudentsList);
  ClickListItem(students, students->item(0));  // Lee, Bo
  ClickFileItem(kChartsCommand);
  ChartsWindow* charts = desktop_->charts();
  ASSERT_NE(charts, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(charts, kMapMs)) << "the charts were not mapped";
  QTest::qWait(100);  // drawn
  const QRect area = charts->screen()->availableGeometry();
  const QRect main = MainView()->frameGeometry();
  EXPECT_TRUE(area.contains(charts->frameGeometry()))
      << "the charts window leaves the screen's area at " << charts->frameGeometry().x() << ","
      << charts->frameGeometry().y() << " " << charts->frameGeometry().width() << "x"
      << charts->frameGeometry().height();
  const bool room_beside = std::max(area.right() - main.right(), main.left() - area.left()) >= 380;
  if (room_beside) {
    EXPECT_FALSE(charts->frameGeometry().intersects(main)) << "over the main window";
  }
  Screenshot("charts");
  const QByteArray pictures = qgetenv("TALLWICK_PICTURES");
  if (!pictures.isEmpty() && qEnvironmentVariable("QT_SCALE_FACTOR") == QStringLiteral("1.75")) {
    EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(
        QString::fromLocal8Bit(pictures) + QStringLiteral("/charts-at-1.75.png")));
  }
}

// While the countdown's type stands over the question box, a real click where Cancel is drawn
// presses Cancel.
TEST_F(QtRealXClicks, ARealClickOnTheQuestionsCancelThroughTheCountdownPressesIt) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(MainView(), kMapMs)) << "the window was not mapped";
  WhenModalOpens(
      [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(box, kMapMs));
        win::Services().DrawBigCountdown(desktop_->LastActivePopup(main_), "6:30");
        QTest::qWait(50);  // the type is painted
        Screenshot("countdown-question");
        QAbstractButton* cancel = box->button(QMessageBox::Cancel);
        const QPointF global = cancel->mapToGlobal(QPointF(cancel->rect().center()));
        XClick((global * cancel->devicePixelRatioF()).toPoint());
      },
      kClickMs / 10);
  EXPECT_EQ(AskUser("I recorded the scores. \n\r\n\rDo you want to insert another disk and "
                    "record more scores?\n\r\n\r",
                    win::MB_OKCANCEL),
            win::IDCANCEL);
}

// A data-file name typed, then a real click elsewhere: the refresh that leaving the box posts
// runs before the button comes up; when that refresh opens a message box, the button comes up
// while the box is open and the click never reaches the window.
TEST_F(QtRealXClicks, LeavingTheDataFileBoxRefreshesBeforeTheClickAndABoxTakesTheClick) {
  WriteHome("class.sco", "[Names]\r\nEve Jones=d\r\n[Sets]\r\nLesson 1=1\r\n");
  WriteHome("other.sco", "[Names]\r\nZed Quinn=d\r\n[Sets]\r\nLesson 9=1\r\n");
  WriteSettings("Quillfen=0\r\nData file=class\r\n");
  ASSERT_TRUE(Start());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(MainView(), kMapMs)) << "the window was not mapped";
  CommandSpy spy(main_, /*pass_on=*/true);
  std::vector<std::pair<int, int>> seen;
  const auto take = [&] {
    for (const auto& command : spy.Take())
      if (command.first != kDataFileBox || command.second == win::CBN_KILLFOCUS)
        seen.push_back(command);
  };
  const auto type_data_file = [&](const char* name) {
    XClick(ScreenPoint(kDataFileBox));
    ASSERT_TRUE(WaitUntil([&] { return win::GetWindow(main_)->focus == kDataFileBox; }, kClickMs));
    auto* box = Widget<QComboBox>(kDataFileBox);
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), name);
    Settle();
    spy.Take();
    seen.clear();
  };
  const std::pair<int, int> clicked{kEveryStudentRadio, win::BN_CLICKED};

  type_data_file("other");
  XClick(ScreenPoint(kEveryStudentRadio));
  EXPECT_TRUE(WaitUntil(
      [&] {
        take();
        return std::find(seen.begin(), seen.end(), clicked) != seen.end();
      },
      kClickMs));
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{
                      {kDataFileBox, win::CBN_KILLFOCUS}, {kDataFileRadio, 0}, clicked}));
  EXPECT_EQ(Model(kStudentsList).GetItemText(0), "Zed Quinn");

  type_data_file("class1.txt");
  const QPoint radio = ScreenPoint(kEveryStudentRadio);
  std::string text;
  bool answered = false;
  WhenModalOpens(
      [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        text = box->text().toStdString();
        XDo({"mouseup", "1"});
        QTest::qWait(100);  // the button-up reaches the window system while the box is open
        Screenshot("box-over-a-click");
        box->button(QMessageBox::Ok)->click();
        answered = true;
      },
      kClickMs / 10);
  XDo({"mousemove", QString::number(radio.x()), QString::number(radio.y()), "mousedown", "1"});
  ASSERT_TRUE(WaitUntil([&] { return answered; }, kClickMs)) << "no message box came";
  EXPECT_NE(text.find("filename"), std::string::npos) << text;
  QTest::qWait(200);
  take();
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(seen[0], (std::pair<int, int>{kDataFileBox, win::CBN_KILLFOCUS}));
  EXPECT_EQ(seen[1], (std::pair<int, int>{kDataFileRadio, 0}));
  for (const auto& command : seen)
    EXPECT_NE(command.first, kEveryStudentRadio) << "the click reached the window";
}

}  // namespace
}  // namespace tw::testing
