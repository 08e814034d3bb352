// The large countdown written across an open pop-up: dark type centred on white with the pop-up's
// buttons on top, and the pop-up's own face in the minutes from 8:59 to 7:00 and for a text
// without ":".
#include <QImage>
#include <QPainter>

#include <vector>

#include "frontends/qt/qt_window_fixture.h"
#include "win/desktop.h"

namespace tw::testing {
namespace {

using QtBigCountdown = QtWindowTest;

// The question of the recording loop with a countdown running, and its room for the type.
constexpr char kQuestion[] =
    "I recorded the scores. \n\r\n\rDo you want to insert another disk and record more "
    "scores?\n\r\n\r";

bool Dark(QRgb pixel) { return qGray(pixel) < 96; }

// The dark pixels of an image: how many, and the middle of their bounding box.
struct Ink {
  int count = 0;
  QPoint centre;
  QRect bounds;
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
  if (ink.count > 0) {
    ink.centre = QPoint((left + right) / 2, (top + bottom) / 2);
    ink.bounds = QRect(QPoint(left, top), QPoint(right, bottom));
  }
  return ink;
}

// The box's buttons, where they are drawn on it.
std::vector<QRect> ButtonPlaces(QWidget* box) {
  std::vector<QRect> places;
  for (const QAbstractButton* button : box->findChildren<QAbstractButton*>())
    if (button->isVisible()) places.emplace_back(button->mapTo(box, QPoint(0, 0)), button->size());
  return places;
}

// What a teacher sees of the question box at each moment of a countdown: the type in its
// minutes, the box's own face in the quiet minutes and at the end, and the buttons throughout.
TEST_F(QtBigCountdown, ShowsInItsMinutesGivesTheBoxItsFaceInTheQuietOnesAndKeepsTheButtons) {
  struct Moment {
    const char* text;
    bool type_shown;
  };
  const Moment kMoments[] = {{"9:59", true},  {"9:30", true},  {"9:00", true},
                             {"8:59", false}, {"8:30", false}, {"7:00", false},
                             {"6:59", true},  {"6:30", true},  {"0:01", true},
                             {"Time is up!", false}};
  ASSERT_TRUE(Start());
  QImage plain;
  std::vector<QRect> buttons;
  std::vector<QImage> seen;
  WhenModalOpens([&](QWidget* modal) {
    const win::Hwnd popup = desktop_->LastActivePopup(main_);
    ASSERT_NE(popup, main_);
    plain = modal->grab().toImage();
    buttons = ButtonPlaces(modal);
    for (const Moment& moment : kMoments) {
      win::Services().DrawBigCountdown(popup, moment.text);
      seen.push_back(modal->grab().toImage());
    }
    qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
  });
  AskUser(kQuestion, win::MB_OKCANCEL);

  ASSERT_EQ(seen.size(), std::size(kMoments));
  ASSERT_EQ(buttons.size(), 2u);  // OK and Cancel
  for (std::size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(kMoments[i].text);
    const QImage& image = seen[i];
    if (!kMoments[i].type_shown) {
      EXPECT_EQ(image, plain) << "the box does not show its own contents";
      continue;
    }
    // The type covers the box's own face: apart from the buttons, its ink is the type's, centred
    // across a white field and standing clear above the row of buttons.
    QImage type = image;
    int buttons_top = image.height();
    for (const QRect& place : buttons) {
      QPainter(&type).fillRect(place, Qt::white);
      buttons_top = std::min(buttons_top, place.top());
    }
    const Ink ink = InkOf(type);
    EXPECT_GT(ink.count, 1000);
    EXPECT_LE(std::abs(ink.centre.x() - image.width() / 2), image.width() / 20);
    EXPECT_GT(ink.bounds.height(), buttons_top / 2) << "the type is not large";
    EXPECT_LT(ink.bounds.bottom(), buttons_top);
    EXPECT_EQ(image.pixel(2, 2), qRgb(255, 255, 255));
    // The buttons stand on top of the type, as they look without it.
    for (const QRect& place : buttons)
      EXPECT_EQ(image.copy(place), plain.copy(place)) << "a button is covered";
  }
}

// A click where Cancel is drawn, while the type stands over the box, presses Cancel.
TEST_F(QtBigCountdown, AClickOnAButtonThroughTheTypePressesIt) {
  ASSERT_TRUE(Start());
  WhenModalOpens([&](QWidget* modal) {
    win::Services().DrawBigCountdown(desktop_->LastActivePopup(main_), "6:30");
    QAbstractButton* cancel = qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Cancel);
    const QPoint at = cancel->mapTo(modal, cancel->rect().center());
    QWidget* under = modal->childAt(at);
    ASSERT_EQ(under, cancel) << "the click lands on something else";
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(modal, at));
  });
  EXPECT_EQ(AskUser(kQuestion, win::MB_OKCANCEL), win::IDCANCEL);
}

TEST_F(QtBigCountdown, IsNeverDrawnOverTheMainWindow) {
  ASSERT_TRUE(Start());
  const QImage before = MainView()->grab().toImage();
  win::Services().DrawBigCountdown(main_, "6:59");
  EXPECT_EQ(MainView()->grab().toImage(), before);
}

}  // namespace
}  // namespace tw::testing
