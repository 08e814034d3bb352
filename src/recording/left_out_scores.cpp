/*
 * Collects the names that a recording leaves out and words them as warnings and closing words.
 * DistinctNames counts names for LeftOutScores and ExercisesPastLimit, which phrase each sentence
 * twice: named, with the first name in it, and counted, with numbers only. LeftOutOfFile joins the
 * four kinds, and FitWarnings packs the sentences into message boxes, choosing between the two
 * forms by the room left.
 */
#include "recording/left_out_scores.h"

#include <algorithm>

#include "core/window_services.h"
#include "database/set_numbers.h"
#include "text/text_ops.h"

namespace tw {

namespace {

constexpr std::string_view kBreak = "\n\r\n\r";
// The most that the names of what was left out may take in the words that close a recording,
// which share their message box with the student's name, the summary and the question for the
// next disk.
constexpr std::size_t kClosingRoom = 60;

// more() means that further names came than were counted, so the noun is plural whatever the
// count.
std::string Plural(const DistinctNames& names, std::string_view noun) {
  return std::string(noun) + (names.count() == 1 && !names.more() ? "" : "s");
}

}  // namespace

std::vector<Text> FitWarnings(const std::vector<WarningSentence>& sentences) {
  std::vector<const WarningSentence*> given;
  for (const WarningSentence& s : sentences)
    if (!s.empty()) given.push_back(&s);
  std::vector<Text> boxes;
  std::size_t next = 0;
  while (next < given.size()) {
    // The box takes sentences while their counted forms fit; then names go back in while the
    // whole still fits, the shortest named sentences first.
    std::size_t end = next;
    std::size_t length = 0;
    while (end < given.size()) {
      const std::size_t more = (end > next ? kBreak.size() : 0) + given[end]->counted.size();
      // The first sentence is taken whatever its length, so each round moves next forward and the
      // loop ends.
      if (end > next && length + more > kTextMax) break;
      length += more;
      ++end;
    }
    std::vector<bool> named(end - next, false);
    std::vector<std::size_t> order(end - next);
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Only the order of trying is sorted; the box is still written in the order given, and equal
    // lengths keep their order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      return given[next + a]->named.size() < given[next + b]->named.size();
    });
    for (const std::size_t i : order) {
      const WarningSentence& s = *given[next + i];
      // Swaps one form for the other in the running length: at 200, a counted form of 80 and a
      // named one of 110 give 230. One that doesn't fit stays counted, and the later ones are
      // still tried.
      const std::size_t grown = length - s.counted.size() + s.named.size();
      if (grown <= kTextMax) {
        named[i] = true;
        length = grown;
      }
    }
    std::string box;
    for (std::size_t i = 0; i < named.size(); ++i) {
      if (i > 0) box += kBreak;
      box += named[i] ? given[next + i]->named : given[next + i]->counted;
    }
    boxes.emplace_back(box);
    next = end;
  }
  return boxes;
}

void ShowWarnings(const std::vector<WarningSentence>& sentences) {
  for (const Text& box : FitWarnings(sentences)) ShowMessage(box);
}

void DistinctNames::Add(std::string_view name) {
  if (!any_) {
    any_ = true;
    first_ = std::string(name);
  }
  // Names that differ only in case count as one, while first_ keeps the spelling that came first.
  std::string upper = UpperCopy(name).str();
  if (upper_.size() < kCounted) {
    upper_.insert(std::move(upper));
  } else if (!upper_.count(upper)) {
    // Once the set is full no name is stored, which bounds its size; a new name only sets this
    // flag, and a repeat of a stored one changes nothing.
    more_ = true;
  }
}

std::string DistinctNames::CountText() const {
  return (more_ ? "more than " : "") + IntToText(count()).str();
}

std::string DistinctNames::OthersText() const {
  if (more_) return " and many more";
  if (count() <= 1) return "";
  return " and " + IntToText(count() - 1).str() + " more";
}

void LeftOutScores::Add(const Text& name, std::int64_t scores) {
  scores_ += scores;
  names_.Add(name.view());
}

// Two scores of one student give "2 scores of " and the name, or, counted, "2 scores of 1
// student".
std::string LeftOutScores::What(bool named) const {
  if (names_.empty()) return {};
  std::string text;
  // A student without any score is left out all the same: then the name alone is said.
  if (scores_ == 1) {
    text += "a score of ";
  } else if (scores_ > 1) {
    text += IntToText(scores_).str() + " scores of ";
  }
  const bool exercises = kind_ == NamesOf::kExercises;
  if (!named)
    return text + names_.CountText() + " " + Plural(names_, exercises ? "exercise" : "student");
  return text + (exercises ? "the exercise " : "") + names_.first() + names_.OthersText();
}

// Without names both forms are empty, and FitWarnings drops the sentence.
WarningSentence LeftOutScores::Said(std::string_view verb, std::string_view because) const {
  if (names_.empty()) return {};
  const std::string lead = "I didn't " + std::string(verb) + " ";
  const std::string tail = " -- " + std::string(because) + ".";
  return {lead + What(true) + tail, lead + What(false) + tail};
}

WarningSentence LeftOutScores::NoRoomMessage(std::string_view verb, std::string_view place) const {
  return Said(verb, std::string(place) + " has no room for more student names");
}

WarningSentence LeftOutScores::UnstorableMessage(std::string_view verb) const {
  return Said(verb, "a name can't hold \"=\" or a line break, or begin with \"[\" or \";\"");
}

std::string ExercisesPastLimit::What(bool named) const {
  if (names_.empty()) return {};
  if (!named) return names_.CountText() + " " + Plural(names_, "exercise");
  if (names_.count() == 1 && !names_.more()) return "the exercise " + names_.first();
  // Three exercises read "3 exercises, ", the first name, then " and 2 more".
  return names_.CountText() + " exercises, " + names_.first() + names_.OthersText();
}

WarningSentence ExercisesPastLimit::Message() const {
  if (names_.empty()) return {};
  const std::string limit =
      " -- a score file can hold only " + IntToText(kMaxSetNumber).str() + " exercises.";
  return {"I didn't record " + What(true) + limit, "I didn't record " + What(false) + limit};
}

std::vector<Text> LeftOutOfFile::Warnings(std::string_view place) const {
  return FitWarnings({past_limit.Message(), no_room.NoRoomMessage("record", place),
                      unstorable_students.UnstorableMessage("record"),
                      unstorable_exercises.UnstorableMessage("record")});
}

// Tries the named form of all parts first and falls back to the counted form of all when the text
// passes kClosingRoom: 60 characters stay named, 61 do not. The counted text is returned whatever
// its length.
Text LeftOutOfFile::What() const {
  for (const bool named : {true, false}) {
    std::string text;
    for (const std::string& part :
         {past_limit.What(named), no_room.What(named), unstorable_students.What(named),
          unstorable_exercises.What(named)}) {
      if (part.empty()) continue;
      if (!text.empty()) text += ", and ";
      text += part;
    }
    if (!named || text.size() <= kClosingRoom) return Text(text);
  }
  return Text();
}

// Joins with the same words as LeftOutOfFile::What, so the result reads as one list.
Text JoinLeftOut(const Text& first, const Text& second) {
  if (first.empty()) return second;
  if (second.empty()) return first;
  return first + ", and " + second;
}

}  // namespace tw
