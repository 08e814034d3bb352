// The oral countdown of the program as it shows in the Qt window: the time left in large type
// across the open question box and in the box's title, and the box's own face again when the
// time is up.
#include <QImage>
#include <QMessageBox>

#include "frontends/qt/qt_window_fixture.h"
#include "resources/ids.h"
#include "timer/countdown.h"
#include "timer/oral_timer_state.h"

namespace tw::testing {
namespace {

class QtOralCountdown : public QtWindowTest {
 protected:
  void SetUp() override {
    QtWindowTest::SetUp();
    ResetOralTimerState();
  }
  void TearDown() override {
    ResetOralTimerState();
    QtWindowTest::TearDown();
  }
};

bool Dark(QRgb pixel) { return qGray(pixel) < 96; }

int DarkPixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += Dark(image.pixel(x, y));
  return count;
}

// The middle of the box, where the type stands.
QImage Middle(const QImage& image) {
  return image.copy(image.width() / 2 - 50, image.height() / 2 - 30, 100, 60);
}

TEST_F(QtOralCountdown, IsDrawnOnTheOpenQuestionBoxAndTakenAwayWhenTheTimeIsUp) {
  // Five minutes: whatever the clock says between the start and the tick, the time left begins
  // with 5 or 4, never with the quiet 8 or 7.
  WriteSettings("Quillfen=0\r\nOral time=5\r\n");
  ASSERT_TRUE(Start());
  win::SendCommand(main_, kBeginOralTimerCommand);
  ASSERT_EQ(Caption().find(" left for the oral exam"), 4u) << Caption();

  QImage plain, drawn, cleaned;
  QString title_while_drawn, title_at_end;
  WhenModalOpens([&](QWidget* modal) {
    plain = modal->grab().toImage();
    win::SendMessage(main_, win::WM_TIMER, kOralTimer);  // the next second's tick
    drawn = modal->grab().toImage();
    title_while_drawn = modal->windowTitle();
    State().oral_minutes = 0;
    StartOralTimer();  // a restart with no minutes left ends at its first tick
    cleaned = modal->grab().toImage();
    title_at_end = modal->windowTitle();
    qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
  });
  AskUser(
      "I recorded the scores. \n\r\n\rDo you want to insert another disk and record more "
      "scores?\n\r\n\r",
      win::MB_OKCANCEL);

  ASSERT_FALSE(drawn.isNull());
  EXPECT_TRUE(title_while_drawn.endsWith(QStringLiteral(" left for the oral exam")))
      << title_while_drawn.toStdString();
  EXPECT_GT(DarkPixels(Middle(drawn)), 100 * 60 / 10);  // the type fills the middle
  EXPECT_GT(DarkPixels(Middle(drawn)), 3 * DarkPixels(Middle(plain)));
  EXPECT_EQ(drawn.pixel(2, 2), qRgb(255, 255, 255));  // on white, corner to corner
  EXPECT_EQ(title_at_end, QStringLiteral("Time is up!"));
  EXPECT_EQ(cleaned, plain);
  EXPECT_EQ(Caption(), "Time is up!");
  EXPECT_FALSE(win::TimerExists(main_, kOralTimer));
}

}  // namespace
}  // namespace tw::testing
