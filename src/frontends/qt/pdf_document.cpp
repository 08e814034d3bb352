/*
 * Collects a PDF in memory: the caller's function paints on a prepared writer, and the finished
 * bytes are returned.
 */
#include "frontends/qt/pdf_document.h"

#include <QBuffer>
#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>

namespace tw::qt {

std::string PdfDocument(const QString& title, const std::function<bool(QPdfWriter&)>& paint) {
  QByteArray bytes;
  // The buffer writes into bytes, which must therefore outlive it.
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) return "";
  {
    QPdfWriter pdf(&buffer);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Tallwick"));
    pdf.setResolution(300);
    pdf.setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm),
        QPageLayout::Millimeter));
    if (!paint(pdf)) return "";
  }  // the writer ends the document as it goes
  // The size is passed because PDF data can contain null bytes.
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace tw::qt
