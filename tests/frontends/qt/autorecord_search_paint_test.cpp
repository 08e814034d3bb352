// A long search of an inserted disk with the Qt front end: between folders the window goes on
// painting, while a person's click, which came in as a real X event, waits in the window system's
// queue until the search has ended. Runs only under the virtual X server that
// tests/frontends/qt/real_x_clicks.sh starts (it sets TALLWICK_REAL_X): only a real window system
// queues input that can be held back.
#include <QDeadlineTimer>
#include <QEvent>
#include <QObject>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <string>

#include "diskservice/autorecord_switch.h"
#include "dos/dos_fs.h"
#include "frontends/qt/real_x_fixture.h"
#include "resources/ids.h"

namespace tw::testing {
namespace {

// Generous bounds for a busy machine: each wait ends as soon as its event has come.
constexpr int kWaitMs = 30000;

// Counts the paint events of one widget.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

class QtRealXSearch : public RealXWindowTest {};

TEST_F(QtRealXSearch, BetweenFoldersTheWindowPaintsWhileAClickWaitsForTheEnd) {
  constexpr int kFolders = 60;
  for (int i = 0; i < kFolders - 1; ++i)
    std::filesystem::create_directories(temp_.File("stick/p" + std::to_string(i)));
  dos::MapDrive('E', temp_.File("stick"), dos::kDriveRemovable);
  WriteSettings("Quillfen=0\r\nData file=CLASS\r\n");
  ASSERT_TRUE(Start());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(MainView(), kWaitMs)) << "the window was not mapped";

  // A click on Record, then a move of the window, both as X events. The X server sends them in
  // that order, so once the move has arrived the click waits in the queue, behind the input that
  // is held back.
  const QPoint start = MainView()->pos();
  const QPoint record = ScreenPoint(kRecordCommand);
  QProcess xdotool;
  xdotool.start("xdotool", {"mousemove", QString::number(record.x()), QString::number(record.y()),
                            "click", "1", "windowmove", QString::number(MainView()->winId()),
                            QString::number(start.x() + 20), QString::number(start.y() + 20)});
  ASSERT_TRUE(xdotool.waitForFinished(kWaitMs)) << "xdotool did not finish";
  ASSERT_EQ(xdotool.exitCode(), 0) << xdotool.readAllStandardError().toStdString();
  QDeadlineTimer deadline(kWaitMs);
  while (MainView()->pos() == start && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  ASSERT_NE(MainView()->pos(), start) << "the window was not moved";

  CommandSpy spy(main_);
  PaintCounter status_paints;
  Widget<QWidget>(kExercisesCaption)->installEventFilter(&status_paints);
  SwitchAutorecord();  // the disk in E: is searched before this returns
  EXPECT_EQ(Model(kExercisesCaption).text(), "0 score files found and processed (" +
                                                 std::to_string(kFolders) + " folders searched)");
  // Each folder's "Searching" line was painted, and the click had not come through.
  EXPECT_GE(status_paints.paints, kFolders);
  const std::vector<std::pair<int, int>> during = spy.Take();
  EXPECT_TRUE(during.empty()) << "a command came through during the search";
  Widget<QWidget>(kExercisesCaption)->removeEventFilter(&status_paints);
  if (!during.empty()) return;

  // Once the program waits for input again, the click arrives.
  std::vector<std::pair<int, int>> seen;
  const std::pair<int, int> click{kRecordCommand, win::BN_CLICKED};
  QDeadlineTimer click_deadline(kWaitMs);
  while (std::find(seen.begin(), seen.end(), click) == seen.end() && !click_deadline.hasExpired()) {
    QTest::qWait(10);
    for (const auto& command : spy.Take()) seen.push_back(command);
  }
  EXPECT_NE(std::find(seen.begin(), seen.end(), click), seen.end()) << "the click was lost";
}

}  // namespace
}  // namespace tw::testing
