/*
 * Measures a table's texts on a paged device, has win::PlanTablePages divide its rows and columns
 * into pages at one common scale, and draws those pages one after another. Measuring and drawing
 * share a regular and a bold text cache, so a width found while planning is the width used when a
 * cell is drawn. FitOrientation has to run before PaintTable, which reads the page layout once and
 * keeps those metrics for every page.
 */
#include "frontends/qt/table_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPageLayout>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "frontends/qt/pdf_document.h"
#include "frontends/qt/qt_text.h"

namespace tw::qt {

namespace {

QFont TableFont(double points, bool bold = false) {
  QFont font(QStringLiteral("Arial"));  // falls back to a metric-compatible face
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

QFont BodyFont() { return TableFont(10); }
QFont BoldFont() { return TableFont(10, true); }

// A table's texts repeat (a column of scores holds at most some hundred different ones): each is
// measured, and laid out into glyphs, once a font, and drawn from its glyphs from then on.
class TextCache {
 public:
  // Keeps the bare device pointer, so the device must outlive the cache. Widths and glyphs hold
  // only for this font on this device.
  TextCache(const QFont& font, QPaintDevice* device) : font_(font), device_(device) {}

  struct Laid {
    QList<QGlyphRun> runs;  // placed as in a line whose top left is at (0, 0)
    double width = 0;       // as QFontMetricsF::horizontalAdvance measures it
    double height = 0;      // of the line
  };
  // The reference points into the hash, and a later Get that inserts a new text may move it. Use
  // it before asking for another text.
  const Laid& Get(const QString& text) {
    auto it = laid_.find(text);
    if (it == laid_.end()) it = laid_.insert(text, LayOut(text));
    return *it;
  }
  double Width(const QString& text) { return Get(text).width; }

 private:
  // No line width is set, so the text is laid out as one line without wrapping. An invalid line
  // leaves no glyph runs and a height of 0, while the width is still measured.
  Laid LayOut(const QString& text) const {
    Laid laid;
    QTextLayout layout(text, font_, device_);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (line.isValid()) {
      laid.runs = layout.glyphRuns();
      laid.height = line.height();
    }
    laid.width = QFontMetricsF(font_, device_).horizontalAdvance(text);
    return laid;
  }

  QFont font_;
  QPaintDevice* device_;
  QHash<QString, Laid> laid_;
};

// What every page has, measured on the device.
struct Metrics {
  QFont title = TableFont(14, true), subtitle = TableFont(9), body = BodyFont(), bold = BoldFont(),
        footer = TableFont(8);
  // In device pixels before the table's scale: top is the room for title and subtitle, bottom that
  // for the footer.
  double row_height = 0, padding = 0, top = 0, bottom = 0;
  QSizeF page;                 // the paint area
  std::vector<double> widths;  // one a column, padding included
};

// The layout is passed in rather than read from the device, so that FitOrientation can measure an
// upright page without turning the device first.
Metrics Measure(QPaintDevice& device, const QPageLayout& layout, const win::PrintedTable& table,
                TextCache& body_texts, TextCache& bold_texts) {
  Metrics m;
  const QRect paint = layout.paintRectPixels(device.logicalDpiX());
  m.page = QSizeF(paint.size());
  const QFontMetricsF body(m.body, &device);
  m.row_height = body.height() * 1.5;
  m.padding = body.averageCharWidth();
  m.top = QFontMetricsF(m.title, &device).height() * 1.3 +
          QFontMetricsF(m.subtitle, &device).height() * 1.8;
  m.bottom = QFontMetricsF(m.footer, &device).height() * 2;
  m.widths.assign(table.heading.size(), 0);
  for (std::size_t c = 0; c < table.heading.size(); ++c)
    m.widths[c] = bold_texts.Width(FromAnsi(table.heading[c]));
  // A marked cell is drawn bold, so it is measured bold too. Cells beyond the last heading have no
  // column and are passed over.
  for (const auto& row : table.rows)
    for (std::size_t c = 0; c < row.size() && c < m.widths.size(); ++c) {
      TextCache& texts = row[c].marked ? bold_texts : body_texts;
      m.widths[c] = std::max(m.widths[c], texts.Width(FromAnsi(row[c].text)));
    }
  // Whole units and one more, so that a text measured to fit is never cut when drawn.
  for (double& w : m.widths) w = std::ceil(w) + 1 + 2 * m.padding;
  return m;
}

// Counts rows at scale 1. With a page 1000 high, top 100, bottom 50 and rows of 30, 850 / 30 gives
// 28 whole rows, less the heading 27. On a page too low for any row it still answers 1, which also
// keeps a negative number out of the unsigned cast.
std::size_t RowsPerPage(const Metrics& m) {
  const double room = m.page.height() - m.top - m.bottom;
  const double rows = std::floor(room / m.row_height) - 1;  // under the heading row
  return rows < 1 ? 1 : static_cast<std::size_t>(rows);
}

// The text centred upright in the cell, at its left or right less the padding; a text too wide is
// cut with an ellipsis.
void DrawCell(QPainter& painter, TextCache& texts, const QRectF& cell, double padding,
              const QString& text, bool right) {
  // Takes off the padding Measure added: a text 40.2 wide with padding 6 gets a column of 41 + 1 +
  // 12 = 54, so 42 remain here and it fits.
  const QRectF inner = cell.adjusted(padding, 0, -padding, 0);
  const TextCache::Laid& laid = texts.Get(text);
  if (laid.width <= inner.width()) {
    const QPointF at(right ? inner.right() - laid.width : inner.left(),
                     inner.top() + (inner.height() - laid.height) / 2);
    for (const QGlyphRun& run : laid.runs) painter.drawGlyphRun(at, run);
    return;
  }
  // This path uses the painter's current font, not the cache's, so callers set the matching font
  // before each cell.
  const QString shown = painter.fontMetrics().elidedText(
      text, Qt::ElideRight, static_cast<int>(std::ceil(inner.width())));
  painter.drawText(inner, Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft), shown);
}

// The columns of a page: the kept ones, then the page's band.
std::vector<std::size_t> PageColumns(const win::PrintedTable& table, const win::TablePage& page) {
  // These are indexes into the heading: with one kept column and a band from 4 up to 7 they are 0,
  // 4, 5, 6.
  std::vector<std::size_t> columns;
  for (std::size_t c = 0; c < std::min(table.kept_columns, table.heading.size()); ++c)
    columns.push_back(c);
  for (std::size_t c = page.first_column; c < page.end_column; ++c) columns.push_back(c);
  return columns;
}

void DrawPage(QPainter& painter, const Metrics& m, const win::PrintedTable& table,
              const win::TablePlan& plan, std::size_t index, TextCache& body_texts,
              TextCache& bold_texts) {
  const win::TablePage& page = plan.pages[index];
  const double width = m.page.width();
  painter.setPen(Qt::black);
  painter.setFont(m.title);
  // Must be the same 1.3 line heights Measure counted into top, as the subtitle gets what is left
  // of it.
  const double title_height = QFontMetricsF(m.title, painter.device()).height() * 1.3;
  painter.drawText(QRectF(0, 0, width, title_height), Qt::AlignLeft | Qt::AlignTop,
                   FromAnsi(table.title));
  painter.setFont(m.subtitle);
  painter.drawText(QRectF(0, title_height, width, m.top - title_height),
                   Qt::AlignLeft | Qt::AlignTop, FromAnsi(table.subtitle));
  painter.setFont(m.footer);
  painter.drawText(QRectF(0, m.page.height() - m.bottom, width, m.bottom),
                   Qt::AlignRight | Qt::AlignBottom,
                   QStringLiteral("Page %1 of %2").arg(index + 1).arg(plan.pages.size()));

  // Only the table is scaled; title, subtitle and footer above are drawn at full size.
  painter.save();
  painter.translate(0, m.top);
  painter.scale(plan.scale, plan.scale);
  // The page width in unscaled table units: 600 pixels at a scale of 0.75 hold 800.
  const double room = width / plan.scale;
  const std::vector<std::size_t> columns = PageColumns(table, page);
  std::vector<double> lefts, widths;
  double x = 0;
  for (const std::size_t c : columns) {
    lefts.push_back(x);
    // With room for 800, columns of 500 and 400 become 500 and 300, and any column after them gets
    // 0.
    widths.push_back(
        std::min(m.widths[c], std::max(0.0, room - x)));  // a column wider than the page is cut
    x += widths.back();
  }
  const double table_width = x;
  const double h = m.row_height;
  // The heading, on every page, over a rule.
  painter.setFont(m.bold);
  for (std::size_t i = 0; i < columns.size(); ++i)
    DrawCell(painter, bold_texts, QRectF(lefts[i], 0, widths[i], h), m.padding,
             FromAnsi(table.heading[columns[i]]), table.right_aligned[columns[i]]);
  painter.setPen(QPen(Qt::black, h / 20));
  painter.drawLine(QPointF(0, h), QPointF(table_width, h));
  // One row a student, every other one shaded to guide the eye across.
  for (std::size_t r = page.first_row; r < page.end_row; ++r) {
    // The 1 added leaves the first place to the heading row.
    const double y = h * static_cast<double>(r - page.first_row + 1);
    if ((r - page.first_row) % 2 == 1)
      painter.fillRect(QRectF(0, y, table_width, h), QColor(235, 235, 235));
    painter.setPen(Qt::black);
    const auto& row = table.rows[r];
    for (std::size_t i = 0; i < columns.size(); ++i) {
      // A row shorter than the heading leaves its remaining cells blank.
      if (columns[i] >= row.size()) continue;
      const win::PrintedTable::Cell& cell = row[columns[i]];
      painter.setFont(cell.marked ? m.bold : m.body);
      DrawCell(painter, cell.marked ? bold_texts : body_texts, QRectF(lefts[i], y, widths[i], h),
               m.padding, FromAnsi(cell.text), table.right_aligned[columns[i]]);
    }
  }
  // The closing rule lies under the last row: rows 27 up to 54 are 27 rows and a heading, so it is
  // drawn at 28 row heights.
  const double end = h * static_cast<double>(page.end_row - page.first_row + 1);
  painter.setPen(QPen(Qt::black, h / 40));
  painter.drawLine(QPointF(0, end), QPointF(table_width, end));
  painter.restore();
}

}  // namespace

void FitOrientation(QPagedPaintDevice& device, const win::PrintedTable& table) {
  QPageLayout layout = device.pageLayout();
  // Judged upright whatever way the device is turned now, so a second call with the same table
  // decides alike.
  layout.setOrientation(QPageLayout::Portrait);
  TextCache body_texts(BodyFont(), &device), bold_texts(BoldFont(), &device);
  const Metrics m = Measure(device, layout, table, body_texts, bold_texts);
  double total = 0;
  for (const double w : m.widths) total += w;
  // If the smallest scale were 0.5, columns totalling 1300 would still need 650, too wide for a
  // page of 600.
  const bool wide = total * win::kSmallestTableScale > m.page.width();
  device.setPageOrientation(wide ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool PaintTable(QPagedPaintDevice& device, const win::PrintedTable& table) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setRenderHint(QPainter::Antialiasing);
  TextCache body_texts(BodyFont(), &device), bold_texts(BoldFont(), &device);
  const Metrics m = Measure(device, device.pageLayout(), table, body_texts, bold_texts);
  const win::TablePlan plan = win::PlanTablePages(m.widths, table.kept_columns, m.page.width(),
                                                  table.rows.size(), RowsPerPage(m));
  for (std::size_t i = 0; i < plan.pages.size(); ++i) {
    // Painting begins on the device's current page, so a new one is asked for only from the second
    // on; otherwise a blank page would come first.
    if (i > 0 && !device.newPage()) return false;
    DrawPage(painter, m, table, plan, i, body_texts, bold_texts);
  }
  return painter.end();
}

std::string TablePdf(const win::PrintedTable& table) {
  return PdfDocument(FromAnsi(table.title), [&table](QPdfWriter& pdf) {
    FitOrientation(pdf, table);
    return PaintTable(pdf, table);
  });
}

}  // namespace tw::qt
