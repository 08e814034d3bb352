#include "recording/left_out_scores.h"

#include "database/set_numbers.h"
#include "shell/text_ops.h"

namespace tw {

void LeftOutScores::Add(const Text& name, std::int64_t scores) {
  scores_ += scores;
  if (first_.empty()) {
    first_ = name;
  } else if (name != first_) {
    others_ = true;
  }
}

Text LeftOutScores::What() const {
  if (first_.empty()) return Text();
  Text text;
  // A student without any score is left out all the same: then the name alone is said.
  if (scores_ == 1) {
    text += "a score of ";
  } else if (scores_ > 1) {
    text += IntToText(scores_) + " scores of ";
  }
  const bool exercises = kind_ == NamesOf::kExercises;
  if (exercises) text += "the exercise ";
  text += first_;
  if (others_) text += exercises ? " and other exercises" : " and other students";
  return text;
}

Text LeftOutScores::Said(std::string_view verb, std::string_view because) const {
  if (first_.empty()) return Text();
  return "I didn't " + Text(verb) + " " + What() + " -- " + Text(because) + ".";
}

Text LeftOutScores::NoRoomMessage(std::string_view verb, std::string_view place) const {
  return Said(verb, Text(place) + " has no room for more student names");
}

Text LeftOutScores::UnstorableMessage(std::string_view verb) const {
  return Said(verb, "a name can't hold \"=\" or a line break, or begin with \"[\" or \";\"");
}

void ExercisesPastLimit::Add(std::string_view exercise) {
  if (first_.empty()) first_ = exercise;
  if (names_.size() < kCountedNames) {
    names_.insert(UpperCopy(exercise).str());
  } else if (!names_.count(UpperCopy(exercise).str())) {
    more_ = true;
  }
}

Text ExercisesPastLimit::What() const {
  if (first_.empty()) return Text();
  const auto others = static_cast<std::int64_t>(names_.size()) - 1;
  if (others == 0) return "the exercise " + first_;
  const Text count = more_ ? "more than " + IntToText(others + 1) : IntToText(others + 1);
  return count + " exercises, " + first_ + " and " +
         (more_ ? Text("others") : IntToText(others) + " other" + (others == 1 ? "" : "s"));
}

Text ExercisesPastLimit::Message() const {
  if (first_.empty()) return Text();
  if (names_.size() == 1) return SetLimitMessage(first_);
  return "I didn't record " + What() + " -- a score file can hold only " +
         IntToText(kMaxSetNumber) + " exercises.";
}

std::string LeftOutOfFile::Warning(std::string_view place) const {
  std::string text;
  for (const Text& part : {past_limit.Message(), no_room.NoRoomMessage("record", place),
                           unstorable_students.UnstorableMessage("record"),
                           unstorable_exercises.UnstorableMessage("record")}) {
    if (part.empty()) continue;
    if (!text.empty()) text += "\n\r\n\r";
    text += part.str();
  }
  return text;
}

Text LeftOutOfFile::What() const {
  Text text;
  for (const Text& part :
       {past_limit.What(), no_room.What(), unstorable_students.What(), unstorable_exercises.What()})
    text = JoinLeftOut(text, part);
  return text;
}

Text JoinLeftOut(const Text& first, const Text& second) {
  if (first.empty()) return second;
  if (second.empty()) return first;
  return first + ", and " + second;
}

}  // namespace tw
