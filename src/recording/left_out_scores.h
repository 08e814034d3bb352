// What a reading or a recording left out, and the teacher's word about it: scores of names that a
// list had no room for or that cannot be keys of an ini file, and exercises past the limit of set
// numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/short_text.h"

namespace tw {

enum class NamesOf : std::uint8_t { kStudents, kExercises };

class LeftOutScores {
 public:
  explicit LeftOutScores(NamesOf kind = NamesOf::kStudents) : kind_(kind) {}

  // Counts scores (one line of a score file, or one student's recorded scores) of name.
  void Add(const Text& name, std::int64_t scores = 1);
  bool empty() const { return first_.empty(); }

  // "3 scores of Lee, Bo and other students", "a score of Lee, Bo", "the exercise Add=1"; ""
  // when none was left out.
  Text What() const;
  // "I didn't record 3 scores of Lee, Bo and other students -- the data file has no room for more
  // student names." with verb "record" and place "the data file"; "" when none was left out.
  Text NoRoomMessage(std::string_view verb, std::string_view place) const;
  // "I didn't record a score of the exercise Add=1 -- a name can't hold "=" or a line break, or
  // begin with "[" or ";"."; "" when none was left out.
  Text UnstorableMessage(std::string_view verb) const;

 private:
  Text Said(std::string_view verb, std::string_view because) const;

  NamesOf kind_;
  std::int64_t scores_ = 0;
  Text first_;
  bool others_ = false;
};

// Exercises that found no set number because the file holds as many as it can: the first, and
// how many different ones.
class ExercisesPastLimit {
 public:
  void Add(std::string_view exercise);
  bool empty() const { return first_.empty(); }
  // "3 exercises, Verbs and 2 others", "the exercise Verbs"; "" when none was left out.
  Text What() const;
  // "I didn't record 3 exercises, Verbs and 2 others -- a score file can hold only 249
  // exercises."; "" when none was left out.
  Text Message() const;

 private:
  // A hostile disk may name endless new exercises: past this many the count says "more than".
  static constexpr std::size_t kCountedNames = 10000;

  Text first_;
  std::unordered_set<std::string> names_;  // upper case, at most kCountedNames of them
  bool more_ = false;
};

// Everything a recording into one file left out, for the teacher's warning and for the closing
// words of the recording.
struct LeftOutOfFile {
  ExercisesPastLimit past_limit;
  LeftOutScores no_room;
  LeftOutScores unstorable_students;
  LeftOutScores unstorable_exercises{NamesOf::kExercises};

  // The warnings, "\n\r\n\r" between them, "" when nothing was left out; place is the file
  // ("the data file", "a score file").
  std::string Warning(std::string_view place) const;
  // What was left out, the parts joined by ", and "; "" when nothing was.
  Text What() const;
};

// Joins two accounts of what was left out with ", and ".
Text JoinLeftOut(const Text& first, const Text& second);

}  // namespace tw
