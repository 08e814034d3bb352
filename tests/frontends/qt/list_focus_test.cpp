// Where the keyboard is in a list shows plainly: a solid outline in the entry's text colour around
// the current entry, in a light palette and a dark one, on a plain entry and on a selected one.
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPalette>

#include "frontends/qt/qt_window_fixture.h"
#include "resources/ids.h"

namespace tw::testing {
namespace {

using QtListFocus = QtWindowTest;

// The share of the entry's top and bottom edges (one pixel in) drawn in the colour.
double OutlineShare(const QImage& image, const QRect& entry, const QColor& colour) {
  int hits = 0, all = 0;
  for (int x = entry.left() + 3; x <= entry.right() - 3; ++x) {
    for (const int y : {entry.top() + 1, entry.bottom() - 1}) {
      ++all;
      const QColor seen = image.pixelColor(x, y);
      hits += std::abs(seen.red() - colour.red()) + std::abs(seen.green() - colour.green()) +
                  std::abs(seen.blue() - colour.blue()) <
              60;
    }
  }
  return all == 0 ? 0 : static_cast<double>(hits) / all;
}

TEST_F(QtListFocus, TheCurrentEntryHasASolidOutlineInBothPalettes) {
  WriteSettings("Quillfen=0\r\nData file=class\r\n");
  WriteHome("class.sco", "[Sets]\r\nLesson 1=1\r\nLesson 2=2\r\n[Names]\r\nLee, Bo=x\r\nSmith, Ann=x\r\n");
  ASSERT_TRUE(Start());
  auto* exercises = Widget<QListWidget>(kExercisesList);
  ASSERT_EQ(exercises->count(), 2);
  const QPalette light = QApplication::palette();
  struct Case {
    const char* name;
    QPalette palette;
    bool selected;
  } cases[] = {{"light", light, false}, {"light, selected", light, true},
               {"dark", DarkPalette(), false}, {"dark, selected", DarkPalette(), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QApplication::setPalette(c.palette);
    exercises->setFocus(Qt::TabFocusReason);
    exercises->setCurrentRow(0, c.selected ? QItemSelectionModel::ClearAndSelect
                                           : QItemSelectionModel::Clear);
    Settle();
    ASSERT_TRUE(exercises->hasFocus());
    const QImage image = exercises->viewport()->grab().toImage();
    const QRect entry = exercises->visualItemRect(exercises->item(0));
    const QColor outline =
        c.palette.color(c.selected ? QPalette::HighlightedText : QPalette::Text);
    EXPECT_GT(OutlineShare(image, entry, outline), 0.9) << "no plain outline on the entry";
    // The entry below, without the focus, has none.
    if (!c.selected) {
      EXPECT_LT(OutlineShare(image, exercises->visualItemRect(exercises->item(1)), outline), 0.3);
    }
  }
  QApplication::setPalette(light);
  Settle();
}

}  // namespace
}  // namespace tw::testing
