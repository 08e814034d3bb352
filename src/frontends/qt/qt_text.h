// Texts between the program and Qt. The program's texts are single-byte Windows ANSI (code page
// 1252); host paths are the file system's bytes.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace tw::qt {

QString FromAnsi(std::string_view text);
// Characters outside code page 1252 become "?".
std::string ToAnsi(const QString& text);

QString FromHostPath(std::string_view path);
std::string ToHostPath(const QString& path);

// A message-box text: any of CR LF, LF CR, LF and CR is one line break, so "\n\r\n\r" leaves one
// blank line as it does on Windows.
QString MessageText(std::string_view text);

// A static text as Windows draws it: "&&" is "&", a single "&" only marks the next letter.
QString WithoutMnemonics(std::string_view text);

}  // namespace tw::qt
