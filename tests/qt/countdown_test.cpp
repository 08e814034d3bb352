// The large countdown written across an open pop-up: dark type centred on white, nothing for the
// texts from 8:59 to 7:00, and the pop-up's own face again for a text without ":".
#include <QImage>

#include "platform/desktop.h"
#include "qt/qt_window_fixture.h"

namespace tw::testing {
namespace {

using QtBigCountdown = QtWindowTest;

bool Dark(QRgb pixel) { return qGray(pixel) < 96; }

// The dark pixels of an image: how many, and the middle of their bounding box.
struct Ink {
  int count = 0;
  QPoint centre;
};
Ink InkOf(const QImage& image) {
  Ink ink;
  int left = image.width(), right = -1, top = image.height(), bottom = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (Dark(image.pixel(x, y))) {
        ++ink.count;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  if (ink.count > 0) ink.centre = QPoint((left + right) / 2, (top + bottom) / 2);
  return ink;
}

TEST_F(QtBigCountdown, IsDrawnCentredOverTheOpenBoxAndCleanedAway) {
  ASSERT_TRUE(Start());
  QImage plain, drawn, skipped, cleaned;
  WhenModalOpens([&](QWidget* modal) {
    const win::Hwnd popup = desktop_->LastActivePopup(main_);
    ASSERT_NE(popup, main_);
    plain = modal->grab().toImage();
    win::Services().DrawBigCountdown(popup, "6:59");
    drawn = modal->grab().toImage();
    win::Services().DrawBigCountdown(popup, "8:30");  // the large type waits out these minutes
    skipped = modal->grab().toImage();
    win::Services().DrawBigCountdown(popup, "Time is up!");
    cleaned = modal->grab().toImage();
    qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
  });
  AskUser("Do you want to insert another disk and record more scores?", win::MB_OKCANCEL);

  ASSERT_FALSE(drawn.isNull());
  const Ink ink = InkOf(drawn);
  // The type covers the box's own face: its ink is the type's, in the middle of a white field.
  EXPECT_NE(drawn, plain);
  EXPECT_GT(ink.count, 1000);
  EXPECT_LE(std::abs(ink.centre.x() - drawn.width() / 2), drawn.width() / 20);
  EXPECT_LE(std::abs(ink.centre.y() - drawn.height() / 2), drawn.height() / 8);
  const QRect middle(drawn.width() / 2 - 60, drawn.height() / 2 - 40, 120, 80);
  EXPECT_GT(InkOf(drawn.copy(middle)).count, 120 * 80 / 10);  // the centre is dark with type
  EXPECT_EQ(drawn.pixel(2, 2), qRgb(255, 255, 255));
  // "8:30" leaves the drawing as it was; a text without ":" gives the box back its face.
  EXPECT_EQ(skipped, drawn);
  EXPECT_EQ(cleaned, plain);
}

TEST_F(QtBigCountdown, IsNeverDrawnOverTheMainWindow) {
  ASSERT_TRUE(Start());
  const QImage before = MainView()->grab().toImage();
  win::Services().DrawBigCountdown(main_, "6:59");
  EXPECT_EQ(MainView()->grab().toImage(), before);
}

}  // namespace
}  // namespace tw::testing
