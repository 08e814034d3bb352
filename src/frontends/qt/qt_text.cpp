/*
 * Converts between the program's single-byte strings and QString, with one table for the bytes
 * where code page 1252 differs from Latin-1. ToAnsi restores every byte that FromAnsi decoded, the
 * undefined ones included. MessageText and WithoutMnemonics decode with the same table, while the
 * host path pair uses the local 8-bit encoding instead.
 */
#include "frontends/qt/qt_text.h"

#include <QHash>

namespace tw::qt {

namespace {

// Code page 1252 at 0x80 to 0x9F; 0 marks the five bytes it leaves undefined (kept as C1 codes).
constexpr char16_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Takes an unsigned byte, as a negative char would miss the table: 0x80 gives U+20AC, 0x81 has a 0
// entry and stays U+0081.
char16_t AnsiToUnicode(unsigned char c) {
  if (c >= 0x80 && c < 0xA0 && kHighControls[c - 0x80] != 0) return kHighControls[c - 0x80];
  return c;
}

}  // namespace

QString FromAnsi(std::string_view text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (const char c : text) out.append(QChar(AnsiToUnicode(static_cast<unsigned char>(c))));
  return out;
}

std::string ToAnsi(const QString& text) {
  static const QHash<char16_t, char> reverse = [] {
    QHash<char16_t, char> table;
    for (int i = 0; i < 32; ++i)
      if (kHighControls[i] != 0) table.insert(kHighControls[i], static_cast<char>(0x80 + i));
    return table;
  }();
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (const QChar ch : text) {
    const char16_t u = ch.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF) || (u >= 0x80 && u < 0xA0 && kHighControls[u - 0x80] == 0)) {
      out.push_back(static_cast<char>(u));
    } else if (const auto it = reverse.constFind(u); it != reverse.constEnd()) {
      out.push_back(it.value());
    } else {
      // The loop goes by UTF-16 unit, so a character stored as a surrogate pair yields two
      // question marks.
      out.push_back('?');
    }
  }
  return out;
}

QString FromHostPath(std::string_view path) {
  return QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size()));
}

std::string ToHostPath(const QString& path) { return path.toLocal8Bit().toStdString(); }

QString MessageText(std::string_view text) {
  QString out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n' || c == '\r') {
      const char other = c == '\n' ? '\r' : '\n';
      // Only the opposite character is swallowed: "\r\n" gives one break, "\n\n" two.
      if (i + 1 < text.size() && text[i + 1] == other) ++i;
      out.append(QChar('\n'));
    } else {
      out.append(QChar(AnsiToUnicode(static_cast<unsigned char>(c))));
    }
  }
  return out;
}

QString WithoutMnemonics(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The character after a marker is taken literally, so "&File" gives "File"; a lone "&" at the
    // end is dropped.
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    else if (text[i] == '&') continue;
    plain.push_back(text[i]);
  }
  return FromAnsi(plain);
}

}  // namespace tw::qt
