// The pictures in docs/, each written only when its variable names the file to write:
// the main window with a class recorded from three student disks, one student shown, and the
// oral countdown on the question for the next disk, e.g. (one command line)
//   TALLWICK_SCREENSHOT=docs/screenshot.png TALLWICK_COUNTDOWN_SCREENSHOT=docs/pictures/countdown.png
//     build/tests/frontends/qt/tallwick_qt_tests --gtest_filter='Screenshot*'
#include <QListWidget>

#include <cstdlib>
#include <filesystem>

#include "dos/dos_fs.h"
#include "frontends/qt/picture_fixture.h"
#include "resources/ids.h"
#include "timer/oral_timer_state.h"

namespace tw::testing {
namespace {

using Screenshot = PictureTest;

TEST_F(Screenshot, MainWindowWithARecordedClass) {
  const char* target = std::getenv("TALLWICK_SCREENSHOT");
  if (target == nullptr || !std::filesystem::exists(TALLWICK_TUTOR_BIN))
    GTEST_SKIP() << "set TALLWICK_SCREENSHOT to the file to write (tallwick-tutor must be built)";
  WriteClassDisks();
  ASSERT_TRUE(Start());
  for (const char* disk : {"C:\\DISKS\\ANN", "C:\\DISKS\\BO", "C:\\DISKS\\CY"}) Record(disk);
  // Recording shows the disk; the class is the data file's view.
  QTest::mouseClick(Widget<QWidget>(kDataFileRadio), Qt::LeftButton);
  Settle();
  auto* students = Widget<QListWidget>(kStudentsList);
  ASSERT_EQ(students->count(), 3);
  QTest::mouseClick(students->viewport(), Qt::LeftButton, {},
                    students->visualItemRect(students->item(0)).center());
  Settle();
  const QImage image = Framed(MainView());
  ASSERT_TRUE(image.save(QString::fromLocal8Bit(target)));
}

TEST_F(Screenshot, OralCountdownOnTheQuestionForTheNextDisk) {
  const char* target = std::getenv("TALLWICK_COUNTDOWN_SCREENSHOT");
  if (target == nullptr || !std::filesystem::exists(TALLWICK_TUTOR_BIN))
    GTEST_SKIP() << "set TALLWICK_COUNTDOWN_SCREENSHOT to the file to write (tallwick-tutor must be built)";
  ResetOralTimerState();
  const std::string disk = temp_.File("floppy");
  Tutor({"vd", disk, "Ann", "Smith", "Lesson 1", "92"});
  Tutor({"vd", disk, "Ann", "Smith", "Lesson 2", "88"});
  dos::MapDrive('A', disk, dos::kDriveRemovable);
  WriteSettings("Quillfen=0\r\nData file=class\r\nStudent disk=A:\\\r\nOrals=1\r\nOral time=5\r\n");
  ASSERT_TRUE(Start());
  QImage image;
  WhenModalOpens([&](QWidget* box) {
    win::SendMessage(main_, win::WM_TIMER, kOralTimer);  // a second has passed
    Settle();
    image = WithBoxOver(MainView(), box);
    qobject_cast<QMessageBox*>(box)->button(QMessageBox::Cancel)->click();
  });
  QTest::mouseClick(Widget<QWidget>(kRecordCommand), Qt::LeftButton);
  Settle();
  ResetOralTimerState();
  ASSERT_FALSE(image.isNull());
  ASSERT_TRUE(image.save(QString::fromLocal8Bit(target)));
}

}  // namespace
}  // namespace tw::testing
