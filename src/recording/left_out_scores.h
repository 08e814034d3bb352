// What a reading or a recording left out, and the teacher's word about it: scores of names that a
// list had no room for or that cannot be keys of an ini file, and exercises past the limit of set
// numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "text/short_text.h"

namespace tw {

// A warning in two forms: naming the first of what was left out, and with counts alone, for when
// the names leave the message box no room. Both are whole sentences; both are empty for none.
struct WarningSentence {
  std::string named;
  std::string counted;
  bool empty() const { return named.empty(); }
};

// The sentences in as few message boxes as hold them whole (a box shows kTextMax characters), in
// their order and separated by "\n\r\n\r". Names give way first, the longest sentence's first:
// "Lee, Bo and 2 more" becomes "3 students". Empty sentences are passed over.
std::vector<Text> FitWarnings(const std::vector<WarningSentence>& sentences);
// Shows each of FitWarnings' boxes.
void ShowWarnings(const std::vector<WarningSentence>& sentences);

// Names counted once each whatever their letter case, in bounded memory: a hostile disk may bring
// endless names, and past kCounted the count says "more than".
class DistinctNames {
 public:
  void Add(std::string_view name);
  bool empty() const { return !any_; }
  const std::string& first() const { return first_; }
  std::int64_t count() const { return static_cast<std::int64_t>(upper_.size()); }
  bool more() const { return more_; }
  // "3", or "more than 10000"
  std::string CountText() const;
  // "" for one name, " and 2 more", or " and many more"
  std::string OthersText() const;

 private:
  static constexpr std::size_t kCounted = 10000;
  bool any_ = false;
  std::string first_;
  std::unordered_set<std::string> upper_;  // at most kCounted
  bool more_ = false;
};

enum class NamesOf : std::uint8_t { kStudents, kExercises };

class LeftOutScores {
 public:
  explicit LeftOutScores(NamesOf kind = NamesOf::kStudents) : kind_(kind) {}

  // Counts scores (one line of a score file, or one student's recorded scores) of name.
  void Add(const Text& name, std::int64_t scores = 1);
  bool empty() const { return names_.empty(); }

  // Named: "3 scores of Lee, Bo and 1 more", "a score of Lee, Bo", "the exercise Add=1";
  // counted: "3 scores of 2 students", "1 exercise"; "" when none was left out.
  std::string What(bool named) const;
  // "I didn't record 3 scores of Lee, Bo and 1 more -- the data file has no room for more student
  // names." with verb "record" and place "the data file".
  WarningSentence NoRoomMessage(std::string_view verb, std::string_view place) const;
  // "I didn't record a score of the exercise Add=1 -- a name can't hold "=" or a line break, or
  // begin with "[" or ";".".
  WarningSentence UnstorableMessage(std::string_view verb) const;

 private:
  WarningSentence Said(std::string_view verb, std::string_view because) const;

  NamesOf kind_;
  std::int64_t scores_ = 0;
  DistinctNames names_;
};

// Exercises that found no set number because the file holds as many as it can.
class ExercisesPastLimit {
 public:
  void Add(std::string_view exercise) { names_.Add(exercise); }
  bool empty() const { return names_.empty(); }
  // Named: "3 exercises, Verbs and 2 more", "the exercise Verbs"; counted: "3 exercises"; ""
  // when none was left out.
  std::string What(bool named) const;
  // "I didn't record 3 exercises, Verbs and 2 more -- a score file can hold only 249
  // exercises.".
  WarningSentence Message() const;

 private:
  DistinctNames names_;
};

// Everything a recording into one file left out, for the teacher's warning and for the closing
// words of the recording.
struct LeftOutOfFile {
  ExercisesPastLimit past_limit;
  LeftOutScores no_room;
  LeftOutScores unstorable_students;
  LeftOutScores unstorable_exercises{NamesOf::kExercises};

  // The warnings, one a message box (FitWarnings), none when nothing was left out; place is the
  // file ("the data file", "a score file").
  std::vector<Text> Warnings(std::string_view place) const;
  // What was left out, the parts joined by ", and "; "" when nothing was. Names only while the
  // whole stays short enough to close a recording's message, else counts.
  Text What() const;
};

// Joins two accounts of what was left out with ", and ".
Text JoinLeftOut(const Text& first, const Text& second);

}  // namespace tw
