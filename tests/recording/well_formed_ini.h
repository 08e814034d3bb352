// Whether an ini file written from a hostile disk still reads as it was meant to: every line is
// one of the expected section headings, or key=value with a key that reads back as written.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "database/data_file.h"

namespace tw::testing {

inline void ExpectWellFormedIni(const std::string& bytes,
                                std::initializer_list<std::string_view> sections) {
  std::size_t begin = 0;
  while (begin < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", begin);
    ASSERT_NE(end, std::string::npos) << "unterminated line";
    const std::string line = bytes.substr(begin, end - begin);
    begin = end + 2;
    if (std::find(sections.begin(), sections.end(), line) != sections.end()) continue;
    const std::size_t equals = line.find('=');
    ASSERT_NE(equals, std::string::npos) << line;
    ASSERT_TRUE(StorableName(line.substr(0, equals))) << line;
  }
}

}  // namespace tw::testing
