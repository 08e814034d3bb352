#include "recording/convert_score_file.h"

#include "core/profile.h"
#include "core/program_state.h"
#include "core/window_services.h"
#include "database/data_file.h"
#include "database/key_check.h"
#include "database/key_list_room.h"
#include "database/score_merge.h"
#include "database/set_numbers.h"
#include "database/viewed_file.h"
#include "dos/dos_fs.h"
#include "ini/ini_names.h"
#include "recording/integrity_key.h"
#include "recording/left_out_scores.h"
#include "recording/vorendale_line.h"
#include "recording/warning_budget.h"
#include "text/text_ops.h"

namespace tw {

namespace {

struct VorendaleScore {
  int percent = 0;
  Text first;
  Text last;
  Text exercise;
};

// Takes a line apart: score character at position 10, then first name, TAB, last name, TAB,
// exercise name. False for a line that records nothing.
bool SplitScoreLine(std::string_view line, VorendaleScore& score) {
  if (line.size() < 10) return false;
  score.percent = static_cast<unsigned char>(line[9]) - 33;
  if (score.percent < 0 || score.percent > 100) return false;
  std::string_view rest = line.substr(10);
  const std::size_t first_tab = rest.find('\t');
  if (first_tab == std::string_view::npos) return false;
  score.first = rest.substr(0, first_tab);
  rest.remove_prefix(first_tab + 1);
  const std::size_t second_tab = rest.find('\t');
  if (second_tab == std::string_view::npos) return false;
  score.last = rest.substr(0, second_tab);
  // The key as the ini file keeps it: listing gives it back without blanks and tabs around it, and
  // the key check works from the listed name.
  score.exercise = ini::TrimName(rest.substr(second_tab + 1));
  return !WithoutBlanks(score.exercise).empty();
}

class LineFolder {
 public:
  LineFolder(const Text& vd_path, const Text& key)
      : vd_(vd_path), key_(key), count_(ReadSetCount(vd_path)), names_(vd_path, "Names") {}

  void FoldLine(std::string_view line) {
    if (line.empty()) return;
    const bool passed = VorendaleLineCheck(line);
    VorendaleScore score;
    if (!SplitScoreLine(line, score)) return;
    const Text student = NameCase(score.last + ", " + score.first);
    if (!StorableName(student)) {
      left_out_.unstorable_students.Add(student);
      return;
    }
    if (!StorableName(score.exercise)) {
      left_out_.unstorable_exercises.Add(score.exercise);
      return;
    }
    // Past the room of the names list a student could not even be listed: the line is passed
    // over, so a hostile disk of endless names cannot grow the file without end.
    if (!names_.Fits(student)) {
      left_out_.no_room.Add(student);
      return;
    }

    const int n = SetNumberFor(score.exercise);
    if (n == 0) return;
    const auto pos = static_cast<std::size_t>(n);
    Text scores = ProfileRead(vd_, "Names", student, "", kSetStringSize);
    if (!MergeScoreChar(scores, pos, static_cast<char>(score.percent + 50), '!')) return;
    ProfileWrite(vd_, "Names", student, scores);
    names_.Add(student);

    Text verify = ProfileRead(vd_, "Verify", student, "", kSetStringSize);
    verify.PadTo(pos, '!');
    const char check = ScoreCheckChar(student, score.exercise, key_, score.percent, passed);
    verify.SetAt(pos, check != '\0' ? check : '!');
    ProfileWrite(vd_, "Verify", student, verify);
  }

  // The teacher's warnings: the exercises that found no set number, and the scores left out for
  // their names.
  std::vector<Text> Warnings() const { return left_out_.Warnings("a score file"); }
  // What never reached "vd.vd", and so will not reach the data file either.
  Text What() const { return left_out_.What(); }

 private:
  // The exercise's set number, a new one when it has none (or one no reader accepts); 0 when the
  // file is full.
  int SetNumberFor(const Text& exercise) {
    const int n = SetNumberOf(ProfileRead(vd_, "Sets", exercise, "", 200));
    if (n != 0) return n;
    const int added = AddSet(vd_, exercise, count_, true, 0);
    if (added == 0) left_out_.past_limit.Add(exercise);
    return added;
  }

  const Text& vd_;
  const Text& key_;
  int count_;
  KeyListRoom names_;
  LeftOutOfFile left_out_;
};

// A path with "." names a score file and a short bare name stands for the data file: neither
// has a score.vd beside it.
bool ConversionApplies(const ProgramState& state) {
  return state.mode == Mode::kVorendale && state.view_source == ViewSource::kStudentDisk &&
         KindOfDiskPath(state.student_disk) == DiskPathKind::kDiskFolder;
}

}  // namespace

std::vector<Text> ConvertScoreFile(FoldOutcome& outcome, Text& left_out) {
  outcome = FoldOutcome::kDone;
  left_out.Clear();
  const ProgramState& state = State();
  if (!ConversionApplies(state)) return {};
  const Text score_vd = state.student_disk + "\\score.vd";
  const Text vd = state.student_disk + "\\vd.vd";
  dos::TextFileReader reader;
  if (const int error = reader.Open(score_vd); error != dos::kOk) {
    if (error == dos::kFileNotFound || error == dos::kPathNotFound) return {};
    outcome = FoldOutcome::kNotTakenIn;
    return {"I can't read " + score_vd + ", so its new scores are not taken in."};
  }

  // A vd.vd that is a link could lead the fold into any file of the teacher's (a folder of a
  // fixed drive follows links), so the disk's scores are not taken in rather than written there.
  ProfileBatch batch(vd);
  if (dos::IsSymbolicLink(vd) || ProfileUnreadable(vd)) {
    outcome = FoldOutcome::kNotTakenIn;
    return {Text("I can't read " + vd.str() + ", so the new scores of " + score_vd.str() +
                 " are not taken in.")};
  }
  Text key = ProfileRead(vd, "Misc", "SKey", "", kSetStringSize);
  if (key.empty()) {
    key = MakeIntegrityKey();
    ProfileWrite(vd, "Misc", "SKey", key);
  }
  LineFolder folder(vd, key);
  Text line;
  while (reader.ReadLine(line)) folder.FoldLine(line);
  reader.Close();
  if (!batch.Finish()) {
    outcome = FoldOutcome::kNotTakenIn;
    return {Text("I couldn't write the new scores of " + score_vd.str() + " into " + vd.str() +
                 ". Is the disk write-protected or full?")};
  }
  // What was read before the error is folded in; the rest of the file is not.
  if (reader.Failed()) {
    outcome = FoldOutcome::kNotTakenIn;
    return {Text("I can't read all of " + score_vd.str() +
                 ", so some of its new scores are not taken in.")};
  }
  left_out = folder.What();
  return folder.Warnings();
}

std::vector<Text> ConvertScoreFile() {
  FoldOutcome ignored;
  Text left_out;
  return ConvertScoreFile(ignored, left_out);
}

FoldOutcome FoldScoreFile(FoldFor purpose, Text* left_out) {
  // The command's budget: a fold run again within the command (the view of the student just
  // recorded) says nothing again.
  WarningBudget budget;
  FoldOutcome outcome = FoldOutcome::kDone;
  Text what;
  const std::vector<Text> warnings = ConvertScoreFile(outcome, what);
  if (left_out) *left_out = what;
  const bool says = purpose == FoldFor::kRecord || outcome == FoldOutcome::kNotTakenIn;
  if (warnings.empty() || !says || !FirstReadingOf(State().student_disk + "\\score.vd")) {
    return outcome;
  }
  for (const Text& warning : warnings) ShowMessage(warning);
  return outcome;
}

}  // namespace tw
