#include "frontends/qt/countdown_overlay.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

#include "frontends/qt/countdown_accessibles.h"
#include "frontends/qt/qt_text.h"

namespace tw::qt {

namespace {

constexpr const char* kOverlayName = "tallwick_big_countdown";

class CountdownOverlay : public QWidget {
 public:
  explicit CountdownOverlay(QWidget* popup) : QWidget(popup) {
    setObjectName(QLatin1String(kOverlayName));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(popup->rect());
    popup->installEventFilter(this);
    font_.setFamily(QStringLiteral("Times New Roman"));
    font_.setStyleHint(QFont::Serif);
    font_.setPixelSize(150);  // a character height of 150, as the large type always had
    font_.setWeight(QFont::DemiBold);  // weight 600
  }

  void SetText(const QString& text) {
    text_ = text;
    LeaveButtonsOut();
    setProperty(kCountdownTextProperty, text);  // what assistive technology reads
    raise();
    show();
    update();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parentWidget() &&
        (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)) {
      setGeometry(parentWidget()->rect());
      LeaveButtonsOut();
    }
    return false;
  }

  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // The palette's field colours: black on white in a light palette, and readable in a dark one.
    p.fillRect(rect(), palette().color(QPalette::Base));
    // 150 pixels high, or less when the room is too small to show the whole of the type.
    const QRect room = type_room_.isEmpty() ? rect() : type_room_;
    QFont font = font_;
    const QFontMetrics full(font);
    const double fit = std::min({1.0, 0.95 * room.height() / std::max(1, full.height()),
                                 0.95 * room.width() / std::max(1, full.horizontalAdvance(text_))});
    if (fit < 1.0) font.setPixelSize(std::max(8, static_cast<int>(150 * fit)));
    p.setFont(font);
    p.setPen(palette().color(QPalette::Text));
    const int text_height = QFontMetrics(font).height();
    // Centred across, and its line box centred down the room.
    p.drawText(QRect(room.x(), room.y() + (room.height() - text_height) / 2, room.width(),
                     text_height),
               Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, text_);
  }

 private:
  // The pop-up's buttons stay visible through the type, so the teacher sees OK and Cancel (and
  // the focus on one of them) while the time counts down. The type stands in the widest band
  // across the pop-up that no button reaches into (above a message box's row of buttons), or
  // over the whole pop-up when no band is that tall.
  void LeaveButtonsOut() {
    QRegion shown(rect());
    std::vector<std::pair<int, int>> rows;  // the vertical spans of the buttons
    for (const QAbstractButton* button : parentWidget()->findChildren<QAbstractButton*>()) {
      if (!button->isVisibleTo(parentWidget())) continue;
      const QRect place(button->mapTo(parentWidget(), QPoint(0, 0)), button->size());
      shown -= place;
      rows.emplace_back(place.top(), place.bottom() + 1);
    }
    setMask(shown);
    std::sort(rows.begin(), rows.end());
    int free_from = 0, best_top = 0, best_height = 0;
    const auto consider = [&](int top, int bottom) {
      if (bottom - top > best_height) {
        best_top = top;
        best_height = bottom - top;
      }
    };
    for (const auto& [top, bottom] : rows) {
      consider(free_from, top);
      free_from = std::max(free_from, bottom);
    }
    consider(free_from, height());
    type_room_ = best_height * 5 >= height() * 2 ? QRect(0, best_top, width(), best_height) : QRect();
  }

  QRect type_room_;  // empty: the whole pop-up
  QFont font_;
  QString text_;
};

}  // namespace

void DrawBigCountdownOn(QWidget* popup, std::string_view text) {
  if (popup == nullptr) return;
  auto* overlay = popup->findChild<CountdownOverlay*>(QLatin1String(kOverlayName),
                                                      Qt::FindDirectChildrenOnly);
  // In the minutes that begin with 8 or 7 the large type is away, as at the end.
  const bool quiet = !text.empty() && (text.front() == '8' || text.front() == '7');
  if (quiet || text.find(':') == std::string_view::npos) {
    delete overlay;  // the pop-up paints its own contents again
    popup->update();
    return;
  }
  if (overlay == nullptr) overlay = new CountdownOverlay(popup);
  overlay->SetText(FromAnsi(text));
}

}  // namespace tw::qt
