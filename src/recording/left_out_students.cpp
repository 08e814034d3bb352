/*
 * Counts every line but keeps only the first student's name. The line count, not the name, tells
 * whether anything was left out, so a first student with an empty name is still reported.
 */
#include "recording/left_out_students.h"

#include "shell/text_ops.h"

namespace tw {

void LeftOutStudents::Add(const Text& student) {
  if (lines_++ == 0) {
    first_ = student;
  } else if (student != first_) {
    others_ = true;
  }
}

Text LeftOutStudents::Message(std::string_view verb, std::string_view place) const {
  if (lines_ == 0) return Text();
  Text text = "I didn't " + Text(verb) + " " +
              (lines_ == 1 ? Text("a score") : IntToText(lines_) + " scores") + " of " + first_;
  if (others_) text += " and other students";
  return text + " -- " + Text(place) + " has no room for more student names.";
}

}  // namespace tw
