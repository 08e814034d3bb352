// The pictures in docs/, each written only when its variable names the file to write:
// the main window with a class recorded from three student disks, one student shown, and the
// oral countdown on the question for the next disk, e.g.
//   TALLWICK_SCREENSHOT=docs/screenshot.png TALLWICK_COUNTDOWN_SCREENSHOT=docs/pictures/countdown.png \
//     build/tests/qt/tallwick_qt_tests --gtest_filter='Screenshot*'
#include <QFontMetrics>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QTest>

#include <cstdlib>
#include <filesystem>

#include "platform/dos_fs.h"
#include "platform/qt/app_icon.h"
#include "resources/ids.h"
#include "timer/oral_timer_state.h"
#include "qt/qt_window_fixture.h"

namespace tw::testing {
namespace {

// Wraps an argument in single quotes for the shell. A quote inside it closes the string, adds an
// escaped quote and opens the string again, so it's becomes 'it'\''s'.
std::string Quoted(const std::string& arg) {
  std::string out = "'";
  for (const char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

class Screenshot : public QtWindowTest {
 protected:
  // Runs the tutor program through the shell with its output thrown away. Each argument is quoted,
  // so "Lesson 1" arrives as one argument. An exit code other than 0 fails and shows the whole
  // command.
  void Tutor(std::initializer_list<std::string> args) {
    std::string command = Quoted(TALLWICK_TUTOR_BIN);
    for (const std::string& arg : args) command += " " + Quoted(arg);
    ASSERT_EQ(std::system((command + " >/dev/null").c_str()), 0) << command;
  }
  // Enters the disk and clicks Record. The answer to the message box has to be arranged before the
  // click, because the box is modal and appears while the click is being handled.
  void Record(const std::string& disk) {
    Model(kStudentDiskBox).SetText(disk);
    std::string text;
    AnswerNextBox(QMessageBox::Ok, &text);
    QTest::mouseClick(Widget<QWidget>(kRecordCommand), Qt::LeftButton);
    Settle();
    // rfind with start 0 finds the words only at the very beginning, so a summary may follow them.
    EXPECT_EQ(text.rfind("I recorded the scores.", 0), 0u) << text;
  }
};

// The window with a caption strip above it, as a window manager would frame it.
QImage Framed(QWidget* window) {
  const QPixmap client = window->grab();
  QFont font = window->font();
  font.setBold(true);
  // The strip is the bold font's height plus 10. With a height of 16 it is 26 pixels, and the icon
  // below is 20, which leaves 3 above it and 3 beneath.
  const int bar = QFontMetrics(font).height() + 10;
  // One pixel more at the left, right and bottom lets the fill colour show as a thin frame around
  // the window.
  QImage image(client.width() + 2, client.height() + bar + 1, QImage::Format_RGB32);
  image.fill(QColor(0x1f, 0x3a, 0x68));
  QPainter p(&image);
  p.drawPixmap(1, bar, client);
  const int icon = bar - 6;
  p.drawPixmap(5, 3, qt::TallwickIcon().pixmap(icon, icon));
  p.setPen(Qt::white);
  p.setFont(font);
  p.drawText(QRect(icon + 12, 0, image.width() - icon - 12, bar), Qt::AlignVCenter,
             window->windowTitle());
  return image;
}

TEST_F(Screenshot, MainWindowWithARecordedClass) {
  const char* target = std::getenv("TALLWICK_SCREENSHOT");
  // An ordinary test run leaves the variable unset and is skipped here, so it writes no picture.
  if (target == nullptr || !std::filesystem::exists(TALLWICK_TUTOR_BIN))
    GTEST_SKIP() << "set TALLWICK_SCREENSHOT to the file to write (tallwick-tutor must be built)";
  // The folder lies under the test's home, which the program sees as drive C:, so disks/ann is the
  // C:\DISKS\ANN recorded below.
  const std::string disks = temp_.File("home/disks");
  Tutor({"vd", disks + "/ann", "Ann", "Smith", "Lesson 1", "92"});
  Tutor({"vd", disks + "/ann", "Ann", "Smith", "Lesson 2", "88"});
  Tutor({"vd", disks + "/ann", "Ann", "Smith", "Lesson 3", "75"});
  Tutor({"vd", disks + "/bo", "Bo", "Lee", "Lesson 1", "64"});
  Tutor({"vd", disks + "/bo", "Bo", "Lee", "Lesson 2", "81"});
  Tutor({"vd", disks + "/bo", "Bo", "Lee", "Lesson 4", "97"});
  Tutor({"vd", disks + "/cy", "Cy", "Park", "Lesson 1", "70"});
  Tutor({"vd", "--fake", disks + "/cy", "Cy", "Park", "Lesson 2", "100"});
  WriteSettings("Quillfen=0\r\nData file=class\r\n");
  ASSERT_TRUE(Start());
  for (const char* disk : {"C:\\DISKS\\ANN", "C:\\DISKS\\BO", "C:\\DISKS\\CY"}) Record(disk);
  // Recording shows the disk; the class is the data file's view.
  QTest::mouseClick(Widget<QWidget>(kDataFileRadio), Qt::LeftButton);
  Settle();
  auto* students = Widget<QListWidget>(kStudentsList);
  ASSERT_EQ(students->count(), 3);
  // Item rectangles are relative to the list's viewport, so the click goes there and not to the
  // list widget.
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
  // The timer's state outlives a single test, so it is cleared before the countdown starts and
  // again once the picture is taken.
  ResetOralTimerState();
  const std::string disk = temp_.File("floppy");
  Tutor({"vd", disk, "Ann", "Smith", "Lesson 1", "92"});
  Tutor({"vd", disk, "Ann", "Smith", "Lesson 2", "88"});
  // The folder the tutor filled becomes removable drive A:, the student disk named in the
  // settings.
  dos::MapDrive('A', disk, dos::kDriveRemovable);
  WriteSettings("Quillfen=0\r\nData file=class\r\nStudent disk=A:\\\r\nOrals=1\r\nOral time=5\r\n");
  ASSERT_TRUE(Start());
  QImage image;
  // Runs while the question is open, inside the click on Record further down. Both windows must be
  // grabbed here, since the question is gone when that click returns.
  WhenModalOpens([&](QWidget* box) {
    // The tick is sent by hand, so the picture doesn't depend on how long the test has been
    // running.
    win::SendMessage(main_, win::WM_TIMER, kOralTimer);  // a second has passed
    Settle();
    image = Framed(MainView());
    const QImage framed_box = Framed(box);
    QPainter p(&image);
    // Centres the question on the main window: a box 400 wide on a window 800 wide starts at x =
    // 200.
    p.drawImage((image.width() - framed_box.width()) / 2, (image.height() - framed_box.height()) / 2,
                framed_box);
    p.end();
    qobject_cast<QMessageBox*>(box)->button(QMessageBox::Cancel)->click();
  });
  QTest::mouseClick(Widget<QWidget>(kRecordCommand), Qt::LeftButton);
  Settle();
  ResetOralTimerState();
  // The image stays null if no question opened, and then nothing is saved.
  ASSERT_FALSE(image.isNull());
  ASSERT_TRUE(image.save(QString::fromLocal8Bit(target)));
}

}  // namespace
}  // namespace tw::testing
