#include "recording/quillfen_scores.h"

#include "core/window_services.h"
#include "database/code_table.h"
#include "database/data_file.h"
#include "database/key_list_room.h"
#include "database/main_lists.h"
#include "database/student_view.h"
#include "database/view_state.h"
#include "recording/left_out_scores.h"
#include "recording/quillfen_form.h"
#include "recording/quillfen_levels.h"
#include "recording/quillfen_walk.h"
#include "recording/warning_budget.h"
#include "text/text_ops.h"

namespace tw {

namespace {

// Both lists from the file: every student, and the codes shown (all of the selection).
void ReadListing() {
  Reading reading;
  reading.Begin(DataFilePath(), false);
  reading.TakeLists(false);
  WarningBudget budget;
  dos::TextFileReader reader;
  bool warns = false;
  if (!OpenViewed(reader, true, warns)) return;
  // New students only while a list of the disk's students has room: past it a student could
  // not be listed, and a hostile disk of endless names would grow the list without end.
  KeyListRoom room;
  LeftOutScores left_out;
  const auto takes = [&](const QuillfenScore& score) {
    if (!room.Fits(score.student)) {
      left_out.Add(score.student);
      return false;
    }
    reading.views.current_student = score.student;
    return true;
  };
  WalkCheckedLines(reader, warns, takes, EveryLine, [&](const QuillfenScore&, int k) {
    reading.ListCurrentStudent(&room);
    if (reading.Shown(k)) AddStringOnce(*reading.exercises, CodeAt(k));
  });
  reader.Close();
  budget.Close();

  if (reading.selection) {
    for (int k = 1; k <= kCodeCount; ++k)
      if (reading.views.viewed_selected[k]) AddStringOnce(*reading.exercises, CodeAt(k));
  }
  SetItemText(kStudentsCaption, CountCaption(reading.students->Count(), "student"));
  SetItemText(kExercisesCaption, CountCaption(reading.exercises->Count(), "exercise"));
  ShowWarnings({left_out.NoRoomMessage("list", "the students list")});
}

// The viewed student's levels in the exercises list ("AEM = 3"), the summary in its caption.
void ReadOneStudent() {
  Reading reading;
  reading.Begin(DataFilePath(), true);
  reading.TakeLists(true);
  WarningBudget budget;
  dos::TextFileReader reader;
  bool warns = false;
  if (!OpenViewed(reader, true, warns)) return;
  ViewState& views = reading.views;
  const auto takes = [&](const QuillfenScore& score) {
    views.current_student = score.student;
    NoteRecordedStudent(reading);
    return true;
  };
  // Only the viewed student's lines count, and only they warn.
  const auto viewed = [&](const QuillfenScore&) {
    return views.current_student == reading.viewed_student;
  };
  WalkCheckedLines(reader, warns, takes, viewed, [&](const QuillfenScore& score, int k) {
    if (!viewed(score)) return;
    RaiseLevel(reading.levels, k, score.level);
    reading.ListCurrentStudent(nullptr);
  });
  reader.Close();
  budget.Close();

  views.current_student = reading.viewed_student;
  std::int32_t sum = 0, done = 0;
  for (int k = 1; k <= kCodeCount; ++k) {
    const char level = reading.levels.At(static_cast<std::size_t>(k));
    if (reading.selection ? !views.viewed_selected[k] : level <= '0') continue;
    if (level > '0') {
      ++done;
      sum += level - '0';
    }
    reading.exercises->AddString(Text(CodeAt(k)) + " = " + level);
  }
  SetItemText(kStudentsCaption, CountCaption(reading.students->Count(), "student"));
  SetItemText(kExercisesCaption, views.current_student + "  -  " + SummarySentence(sum, done));
}

}  // namespace

void ReadQuillfenScores(QuillfenForm form) {
  switch (form) {
    case QuillfenForm::kListing:
      ReadListing();
      return;
    case QuillfenForm::kRecording:
      ReadQuillfenRecording();
      return;
    case QuillfenForm::kOneStudent:
      ReadOneStudent();
      return;
    case QuillfenForm::kReport:
      Views().current_scores = ReadQuillfenClassLevels({Views().current_student.str()}).front();
      return;
  }
}

}  // namespace tw
