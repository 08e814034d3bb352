/*
 * Lays out report cards on a paged device, one card to a page, and offers the same pages as a PDF.
 * PaintReportCards opens the painter and turns the pages; DrawCard works down each page with a
 * running y and hands regions to DrawScores and DrawBars. DrawScores returns the height it used,
 * which places the summary and chart below it, while the comment block is fixed to the page
 * bottom. Text is measured on the painting device, so the layout follows its resolution.
 */
#include "frontends/qt/report_card_painter.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "frontends/qt/pdf_document.h"
#include "frontends/qt/qt_text.h"

namespace tw::qt {

namespace {

const QColor kBarColour(0x3b, 0x6e, 0xa8);  // as the charts window's bars
const QColor kLineColour(0xd9, 0x5f, 0x02);
const QColor kFakedColour(0xb0, 0x00, 0x20);

QFont CardFont(double points, bool bold = false) {
  QFont font(QStringLiteral("Arial"));  // falls back to a metric-compatible face
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// Draws text in rect, on one line, cut with "..." where it does not fit.
void DrawLine(QPainter& p, const QRectF& rect, const QString& text, Qt::Alignment align) {
  // Measured with the painter's current font on its own device, so the caller must set the font
  // first; screen metrics would cut printed text at the wrong width.
  const QString shown =
      QFontMetricsF(p.font(), p.device()).elidedText(text, Qt::ElideRight, rect.width());
  p.drawText(rect, static_cast<int>(align | Qt::AlignVCenter), shown);
}

// The table of the card's exercises, in as many columns as its lines need at the smallest type,
// within area; returns the height it took.
double DrawScores(QPainter& p, const QRectF& area, const win::ReportCards& cards,
                  const win::ReportCard& card) {
  const std::size_t lines = card.lines.size() + 1;  // and the heading
  double points = 10;
  // Captures points by reference, so the loop below sees the new height after each half-point
  // step. The type stops shrinking at 6 points, and what still does not fit goes into further
  // columns.
  const auto row_height = [&] {
    return QFontMetricsF(CardFont(points), p.device()).height() * 1.4;
  };
  while (points > 6 && row_height() * static_cast<double>(lines) > area.height()) points -= 0.5;
  const double h = row_height();
  // Rows in a column, heading included; at least 2, so that each column holds a line and the
  // divisor below is not zero.
  const auto per_column =
      std::max<std::size_t>(2, static_cast<std::size_t>(std::floor(area.height() / h)));
  // Rounds up over the lines a column holds besides its heading: 45 lines at 31 rows give (45 +
  // 29) / 30 = 2 columns, of 30 and 15 lines. No lines give 0, which the uses below raise to 1.
  const std::size_t columns = (card.lines.size() + per_column - 2) / (per_column - 1);
  const double width = area.width() / static_cast<double>(std::max<std::size_t>(1, columns));
  const QFont body = CardFont(points), bold = CardFont(points, true);
  std::size_t rows_used = 0;
  for (std::size_t c = 0; c < std::max<std::size_t>(1, columns); ++c) {
    const double left = area.left() + width * static_cast<double>(c);
    // The shares add up to 0.97 of the column, as does the rule under the heading; the rest is the
    // gap before the next column.
    const double name_w = width * 0.5, score_w = width * 0.25, mean_w = width * 0.22;
    p.setFont(bold);
    p.setPen(Qt::black);
    DrawLine(p, QRectF(left, area.top(), name_w, h), "Exercise", Qt::AlignLeft);
    DrawLine(p, QRectF(left + name_w, area.top(), score_w, h), FromAnsi(cards.score_heading),
             Qt::AlignRight);
    DrawLine(p, QRectF(left + name_w + score_w, area.top(), mean_w, h), "Class mean",
             Qt::AlignRight);
    p.drawLine(QPointF(left, area.top() + h), QPointF(left + width * 0.97, area.top() + h));
    const std::size_t first = c * (per_column - 1);
    const std::size_t end = std::min(card.lines.size(), first + per_column - 1);
    for (std::size_t i = first; i < end; ++i) {
      const win::ReportCard::Line& line = card.lines[i];
      const double y = area.top() + h * static_cast<double>(i - first + 1);
      // Set again for each row, because a faked score leaves the bold font and its colour behind.
      p.setFont(body);
      p.setPen(Qt::black);
      DrawLine(p, QRectF(left, y, name_w, h), FromAnsi(line.exercise), Qt::AlignLeft);
      // Drawn before the score, so that the faked style touches the score alone.
      DrawLine(p, QRectF(left + name_w + score_w, y, mean_w, h), FromAnsi(line.class_mean),
               Qt::AlignRight);
      if (line.faked) {
        p.setFont(bold);
        p.setPen(kFakedColour);
      }
      DrawLine(p, QRectF(left + name_w, y, score_w, h), FromAnsi(line.score), Qt::AlignRight);
    }
    // The heading counts as a row, so a card without lines still reports one.
    rows_used = std::max(rows_used, end - first + 1);
  }
  p.setPen(Qt::black);
  return h * static_cast<double>(rows_used);
}

// The scores as bars against the expected level, in area.
void DrawBars(QPainter& p, const QRectF& area, const win::ReportCards& cards,
              const win::ReportCard& card) {
  const QFont small = CardFont(7);
  p.setFont(small);
  const double text_h = QFontMetricsF(small, p.device()).height();
  // Leaves three text heights at the left for the tick numbers, one above, and two below for the
  // exercise names and the expected level's label.
  const QRectF plot(area.left() + text_h * 3, area.top() + text_h, area.width() - text_h * 3,
                    area.height() - text_h * 3);
  p.setPen(QPen(Qt::black, text_h / 12));
  p.drawLine(plot.bottomLeft(), plot.topLeft());
  p.drawLine(plot.bottomLeft(), plot.bottomRight());
  // Maps a value to a height on the page, where y grows downwards. With axis_max 100 and a plot
  // 400 high, 75 lies 300 above the bottom; 120 is clamped to the top edge.
  const auto y_of = [&](double value) {
    return plot.bottom() - plot.height() * std::clamp(value / cards.axis_max, 0.0, 1.0);
  };
  for (const double tick : {0.0, cards.axis_max / 2, cards.axis_max})
    p.drawText(QRectF(area.left(), y_of(tick) - text_h / 2, text_h * 2.7, text_h),
               static_cast<int>(Qt::AlignRight | Qt::AlignVCenter), QString::number(tick));
  const std::size_t n = card.lines.size();
  if (n > 0) {
    // Each exercise gets an equal slot with its bar in the middle 70 percent: 12 exercises over a
    // width of 1200 give slots of 100 and bars from 15 to 85.
    const double slot = plot.width() / static_cast<double>(n);
    const bool labelled = n <= 24;
    for (std::size_t i = 0; i < n; ++i) {
      const win::ReportCard::Line& line = card.lines[i];
      const double x = plot.left() + slot * static_cast<double>(i);
      // A line that is not drawn keeps its slot and its name, so the other bars stay above their
      // own names.
      if (line.drawn)
        p.fillRect(
            QRectF(x + slot * 0.15, y_of(line.value), slot * 0.7, plot.bottom() - y_of(line.value)),
            kBarColour);
      if (labelled)
        DrawLine(p, QRectF(x, plot.bottom() + text_h * 0.2, slot, text_h), FromAnsi(line.exercise),
                 Qt::AlignHCenter);
    }
  }
  // Drawn after the bars, so the expected level stays visible across them.
  p.setPen(QPen(kLineColour, text_h / 8, Qt::DashLine));
  p.drawLine(QPointF(plot.left(), y_of(cards.expected)),
             QPointF(plot.right(), y_of(cards.expected)));
  p.setPen(kLineColour);
  DrawLine(p, QRectF(plot.left(), area.bottom() - text_h, plot.width(), text_h),
           FromAnsi(cards.expected_label), Qt::AlignRight);
  p.setPen(Qt::black);
}

void DrawCard(QPainter& p, const QRectF& page, const win::ReportCards& cards,
              const win::ReportCard& card) {
  double y = page.top();
  const auto line_of = [&](const QFont& font) { return QFontMetricsF(font, p.device()).height(); };
  const QFont head = CardFont(10), name = CardFont(20, true), body = CardFont(11);
  p.setFont(head);
  DrawLine(p, QRectF(page.left(), y, page.width() / 2, line_of(head)), FromAnsi(cards.class_name),
           Qt::AlignLeft);
  DrawLine(p, QRectF(page.center().x(), y, page.width() / 2, line_of(head)), FromAnsi(cards.title),
           Qt::AlignRight);
  y += line_of(head) * 1.6;
  p.setFont(name);
  DrawLine(p, QRectF(page.left(), y, page.width(), line_of(name)), FromAnsi(card.student),
           Qt::AlignLeft);
  y += line_of(name) * 1.4;

  // The table takes what it needs, up to what leaves the chart a fifth of the page; the chart
  // takes the room between the summary and the comment, up to two fifths.
  const double comment_h = line_of(body) * 7;
  // The three body lines taken off here cover the 0.8 and 1.8 line heights that y advances around
  // the summary.
  const double table_room = page.bottom() - y - comment_h - page.height() * 0.2 - line_of(body) * 3;
  y += DrawScores(p, QRectF(page.left(), y, page.width(), table_room), cards, card);
  y += line_of(body) * 0.8;
  p.setFont(body);
  DrawLine(p, QRectF(page.left(), y, page.width(), line_of(body)), FromAnsi(card.summary),
           Qt::AlignLeft);
  y += line_of(body) * 1.8;
  // The second bound keeps two body lines free above the comment block when a long table has
  // pushed y down.
  const double chart_h =
      std::min(page.height() * 0.4, page.bottom() - comment_h - y - line_of(body) * 2);
  DrawBars(p, QRectF(page.left(), y, page.width(), chart_h), cards, card);

  // The teacher's comment, written by hand on the printed page.
  double line_y = page.bottom() - comment_h;
  p.setFont(body);
  DrawLine(p, QRectF(page.left(), line_y, page.width(), line_of(body)),
           "Teacher's comment:", Qt::AlignLeft);
  p.setPen(QPen(Qt::gray, line_of(body) / 20));
  // Rules fall 2, 4 and 6 line heights below the caption's top; of the 7 reserved, one stays free
  // at the bottom.
  for (int i = 0; i < 3; ++i) {
    line_y += line_of(body) * 2;
    p.drawLine(QPointF(page.left(), line_y), QPointF(page.right(), line_y));
  }
  p.setPen(Qt::black);
}

}  // namespace

bool PaintReportCards(QPagedPaintDevice& device, const win::ReportCards& cards) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setRenderHint(QPainter::Antialiasing);
  // Only the size is used: the painter's origin is already the corner of the printable area, so
  // adding the margins' offset would shift the page.
  const QRect paint = device.pageLayout().paintRectPixels(device.logicalDpiX());
  const QRectF page(0, 0, paint.width(), paint.height());
  for (std::size_t i = 0; i < cards.cards.size(); ++i) {
    // Beginning the painter has already opened the first page, so a new one is needed only between
    // cards. A failed page turn abandons the remaining cards.
    if (i > 0 && !device.newPage()) return false;
    DrawCard(painter, page, cards, cards.cards[i]);
  }
  return painter.end();
}

std::string ReportCardsPdf(const win::ReportCards& cards) {
  return PdfDocument(FromAnsi(cards.class_name),
                     [&cards](QPdfWriter& pdf) { return PaintReportCards(pdf, cards); });
}

}  // namespace tw::qt
