// What the forms of the Quillfen score-file view share besides the walk over the lines
// (recording/quillfen_walk.h): the state of one reading, opening the viewed file, the recorded
// student. Only the readers of recording/quillfen_scores.h use it.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "database/key_list_room.h"
#include "database/view_state.h"
#include "dos/dos_fs.h"
#include "recording/quillfen_levels.h"
#include "recording/quillfen_line.h"
#include "text/short_text.h"
#include "win/controls.h"

namespace tw {

// What every form keeps while it reads the viewed file: the selection, the student being viewed
// when the reading began, the levels gathered, the two lists, and the students listed so far.
struct Reading {
  ViewState& views = Views();
  const bool selection = Views().selected_count > 0;
  const Text viewed_student = Views().current_student;
  Text levels = EmptyLevelString();
  win::Control* students = nullptr;
  win::Control* exercises = nullptr;
  std::unordered_set<std::string> listed;  // students put in the students list by this reading

  // The first step of every form: the selection by code index from data_file; the one-student
  // mark is cleared but by the one-student form.
  void Begin(std::string_view data_file, bool one_student);
  // The two lists, emptied (the students list only when it is not kept).
  void TakeLists(bool keep_students);
  // Puts the current student into the students list once; room, when given, counts a new name.
  void ListCurrentStudent(KeyListRoom* room);
  // Whether code index k is shown: every code without a selection, else the selected ones.
  bool Shown(int k) const { return !selection || views.viewed_selected[k]; }
};

// Opens the viewed file (only when score_file is set), or says there is none; warns is set when
// its faked lines warn.
bool OpenViewed(dos::TextFileReader& reader, bool score_file, bool& warns);

// The recorded student: the first student of the file, when exercises are selected.
void NoteRecordedStudent(const Reading& reading);

// For the walk: every line counts, every faked line warns.
inline bool EveryLine(const QuillfenScore&) { return true; }

// The recording form (recording/quillfen_recording.cpp).
void ReadQuillfenRecording();

}  // namespace tw
