#include "platform/qt/countdown_overlay.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>

#include "platform/qt/qt_text.h"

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
    raise();
    show();
    update();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
      setGeometry(parentWidget()->rect());
    return false;
  }

  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // The palette's field colours: black on white in a light palette, and readable in a dark one.
    p.fillRect(rect(), palette().color(QPalette::Base));
    // 150 pixels high, or less when the pop-up is too small to show the whole of the type.
    QFont font = font_;
    const QFontMetrics full(font);
    const double fit = std::min({1.0, 0.95 * height() / std::max(1, full.height()),
                                 0.95 * width() / std::max(1, full.horizontalAdvance(text_))});
    if (fit < 1.0) font.setPixelSize(std::max(8, static_cast<int>(150 * fit)));
    p.setFont(font);
    p.setPen(palette().color(QPalette::Text));
    const int text_height = QFontMetrics(font).height();
    // Centred across, and its line box centred down the client area.
    p.drawText(QRect(0, (height() - text_height) / 2, width(), text_height),
               Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, text_);
  }

 private:
  QFont font_;
  QString text_;
};

}  // namespace

void DrawBigCountdownOn(QWidget* popup, std::string_view text) {
  if (popup == nullptr) return;
  if (!text.empty() && (text.front() == '8' || text.front() == '7')) return;
  auto* overlay = popup->findChild<CountdownOverlay*>(QLatin1String(kOverlayName),
                                                      Qt::FindDirectChildrenOnly);
  if (text.find(':') == std::string_view::npos) {
    delete overlay;  // the pop-up paints its own contents again
    popup->update();
    return;
  }
  if (overlay == nullptr) overlay = new CountdownOverlay(popup);
  overlay->SetText(FromAnsi(text));
}

}  // namespace tw::qt
