// The program-wide state record of the shell: the mode, the two boxes' values, the teacher's
// options and expectations, the usage counters, and the run-time fields of start-up. Other
// subsystems keep their own program-wide fields beside their code.
#pragma once

#include <cstdint>

#include "text/short_text.h"

namespace tw {

enum class Mode : std::uint8_t { kVorendale = 0, kQuillfen = 1 };
enum class ViewSource : std::uint8_t { kDataFile, kStudentDisk };

struct ProgramState {
  // Persistent fields (the settings file); the initialisers are the built-in values.
  Mode mode = Mode::kVorendale;            // "Quillfen"; written at exit and by mode switches
  Text student_disk;                       // "Student disk": the student-disk box trimmed; at exit
  Text vorendale_update_dir;               // "Update directory"; directories dialog
  Text quillfen_update_dir;                // "QF Update directory"; directories dialog
  Text oral_sound_file;                    // "Oral sound file"; timer dialog
  bool update_on = false;                  // "Update ON": update the disk after each recording
  bool noisy = false;                      // "Noisy": insert-disk voice after an update
  bool comcom = false;                     // "Comcom": a disk must hold command.com to be updated
  bool mt = false;                         // "Mt": a disk must be empty to be updated
  bool eraze = false;                      // "Eraze": erase name and score files before an update
  Text data_file_name;                     // "Data file" / "QF Data file": data-file box, no extension
  std::int16_t expected_level = 6;         // "Expected": Quillfen, 0 to 9
  std::int16_t expected_percent = 85;      // "VExpected": Vorendale, 70 to 100
  bool orals = false;                      // "Orals": start the oral timer at every recording
  std::int16_t oral_minutes = 8;           // "Oral time": 0 to 99
  std::uint16_t win_vd = 0;                // "WIN-VD": Windows-edition Vorendale files recorded
  std::uint16_t dos_vd = 0;                // "DOS-VD"
  std::uint16_t win_qf = 0;                // "WIN-QF"
  std::uint16_t dos_qf = 0;                // "DOS-QF"

  // Run-time fields.
  ShortText<81> settings_path;             // C:\TALLWICK.INI, derived at start-up
  Text program_folder;                     // C:\ , derived at start-up; ends in "\"
  ViewSource view_source = ViewSource::kDataFile;  // kStudentDiskRadio / kDataFileRadio
  bool data_file_edited = false;           // data-file box typed in or picked since the last rebuild
  Text last_listed_name;                   // data-file name the box's list was last filled for
  Text old_file_in_question;               // the old data file whose conversion question is open
  // The data-file name, upper-cased and without extension, as it came from outside the box (a
  // file the system named, the settings): its folder may hold dots, which a typed name may not.
  Text data_file_from_outside;
  int screen_width = 1024;                 // read once at start-up; used to centre windows
  int screen_height = 768;
  unsigned autoplay_message = 0;           // number of the registered "QueryCancelAutoPlay"
  bool autorecord_on = false;              // Autorecord: command 500; never saved
};

// The one program-wide record.
ProgramState& State();
// Back to the built-in values (start-up, and tests between cases).
void ResetState();

// The mode titles: the main window's caption and every message box's caption.
const char* ModeTitle(Mode mode);
inline const char* ModeTitle() { return ModeTitle(State().mode); }
// "Vorendale" or "Quillfen".
const char* TutorName(Mode mode);

}  // namespace tw
