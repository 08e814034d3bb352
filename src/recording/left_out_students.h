// The lines of students left out of a reading because a list of names had no room for them, and
// the teacher's word about them.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/short_text.h"

namespace tw {

class LeftOutStudents {
 public:
  // Counts one line of student.
  void Add(const Text& student);
  bool empty() const { return lines_ == 0; }

  // "I didn't record 3 scores of Lee, Bo and other students -- the data file has no room for
  // more student names." with verb "record" and place "the data file"; "" when none was left out.
  Text Message(std::string_view verb, std::string_view place) const;

 private:
  std::int64_t lines_ = 0;
  Text first_;
  bool others_ = false;
};

}  // namespace tw
